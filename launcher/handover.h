// The hand-over to the game: New Game and Load Game end the launcher, and
// its exit handler runs the game program and waits for it.
#pragma once

// The game program, run from the working directory.
constexpr const char *LEVELS_PROGRAM = "./levels";

// Closes the menu music, writes "1" into cfg/level.cfg, ends the process
// with status 0 through the exit handler `levels`.
void NewGame();
// As NewGame without the file.
void LoadGame();

// The exit handler: shuts Allegro down, runs the game and waits for its end.
void levels();
