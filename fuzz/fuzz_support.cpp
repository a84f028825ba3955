/*
 * Sets up each fuzz process once, with Allegro and a private temporary folder, and slices every
 * input through a Vstup cursor. In that cursor, bajt and vezmi advance data and left together.
 */
#include "fuzz_support.h"

#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

void startAllegro() {
  // Allegro stores its error codes through the errno pointer, and atexit lets it shut down when
  // the process exits.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "fuzz: Allegro could not start: %s\n", allegro_error);
    exit(1);
  }
  set_color_depth(16);
}

void workInTempFolder() {
  const char *tmp = getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/dravunel-fuzz-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so chdir and mkdir act on the created folder.
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0 || mkdir("cfg", 0755) != 0) {
    perror(folder.c_str());
    exit(1);
  }
  if (!freopen("/dev/null", "w", stdout)) {
    perror("/dev/null");
    exit(1);
  }
}

void writeFile(const char *path, const std::uint8_t *data, std::size_t size) {
  FILE *f = fopen(path, "wb");
  if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
    perror(path);
    exit(1);
  }
}

std::uint8_t Vstup::bajt() {
  if (left == 0) return 0;
  --left;
  return *data++;
}

std::size_t Vstup::vezmi(const std::uint8_t **start, std::size_t n) {
  n = std::min(n, left);
  *start = data;
  data += n;
  left -= n;
  return n;
}

std::size_t velkostBloku(Vstup &vstup) {
  const std::size_t vysoky = vstup.bajt();
  // For example, bytes 0x03 0xff give 1023 % 8192 + 1 = 1024.
  return 1 + ((vysoky << 8) | vstup.bajt()) % 8192;
}
