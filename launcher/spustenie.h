// Runs another program of the run folder and waits for it: the game after the
// hand-over, the launcher again after a change of mode.
#pragma once

// Runs `program` directly (no arguments, no shell) and waits for its end;
// one console line naming it when it cannot be started. While it waits,
// SIGINT and SIGQUIT are ignored, as the command interpreter does for its
// caller: Ctrl-C in the terminal ends the program, and this process still
// ends with its own status. The program gets them as this process had them
// before (an ignored one stays ignored, any other is the default).
void spustiACakaj(const char *program);
