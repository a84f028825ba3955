// The peak resident memory of a process, as the kernel counts it (VmHWM).
#pragma once

#include <sys/types.h>

// In KiB; -1 when the process is gone or has no memory left to count.
long peakResidentKb(pid_t pid);

// Lowers this process's peak to what it holds now, so that a later
// peakResidentKb(getpid()) counts only what came after.
void resetPeakResident();
