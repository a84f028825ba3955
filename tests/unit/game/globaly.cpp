// The screen globals each program defines for itself, here for the tests.
#include "briefing.h"

int width = 1024;
int height = 768;
std::atomic<int> ms{0};
