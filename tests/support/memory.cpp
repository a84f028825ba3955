/*
 * Reads a process's peak resident size from its /proc status file and resets this process's own
 * peak through /proc/self/clear_refs.
 */
#include "memory.h"

#include <fstream>
#include <string>

long peakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  long kb = -1;
  while (status >> field)
    if (field == "VmHWM:" && status >> kb) return kb;
  return -1;
}

void resetPeakResident() {
  // 5 resets the peak resident set (proc(5), clear_refs).
  std::ofstream("/proc/self/clear_refs") << "5\n";
}
