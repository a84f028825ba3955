/*
 * Keeps the output folder in one file-level string, which setOutputRoot must set before any write;
 * every path is built from it. writeBytes creates the missing folders, writes the file and reports
 * through announce or fail. fail returns false, so callers can chain steps with &&.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
std::string koren = ".";
}

void setOutputRoot(const std::string& folder) {
  koren = folder;
}

std::string outputPath(const std::string& relative) {
  return koren + "/" + relative;
}

bool makeFolderFor(const std::string& relative) {
  std::string full = outputPath(relative);
  // The search starts at index 1 so that a leading slash does not produce an empty folder name.
  // Each prefix up to a slash is created in turn, and folders that already exist are accepted
  // through EEXIST.
  for (size_t slash = full.find('/', 1); slash != std::string::npos;
       slash = full.find('/', slash + 1)) {
    std::string folder = full.substr(0, slash);
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      return fail(relative, "cannot create the folder " + folder + ": " + std::strerror(errno));
  }
  return true;
}

bool writeBytes(const std::string& relative, const std::vector<unsigned char>& bytes) {
  if (!makeFolderFor(relative)) return false;
  std::FILE* f = std::fopen(outputPath(relative).c_str(), "wb");
  if (!f)
    return fail(relative, std::string("cannot be opened for writing: ") + std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a short write, and its result counts too, since buffered data can fail
  // to reach the file there.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) return fail(relative, "cannot be written");
  announce(relative);
  return true;
}

void announce(const std::string& relative) {
  std::printf("wrote %s\n", relative.c_str());
  // Flushing shows the progress line at once, even when output is piped.
  std::fflush(stdout);
}

bool fail(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "assetgen: %s: %s\n", name.c_str(), why.c_str());
  return false;
}
