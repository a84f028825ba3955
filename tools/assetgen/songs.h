// The six pieces of music: the menu theme, the credits beat, three mixes
// for the jukebox and a calm piece. Rendered side by side, one thread each.
#pragma once

bool composeMusic();
