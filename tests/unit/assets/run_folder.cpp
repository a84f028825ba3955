/*
 * Builds paths inside the run folder named by DRAVUNEL_RUN_DIR and reads the files generated
 * there. It returns raw bytes, pictures loaded by the programs' own loader, or the length of an
 * MP3 found by decoding it fully with mpg123. Pictures come back owned by a unique_ptr whose
 * deleter is destroy_bitmap.
 */
#include "run_folder.h"

#include <mpg123.h>

#include <fstream>
#include <iterator>

#include "subory.h"

std::string inRunFolder(const std::string& relative) {
  return std::string(DRAVUNEL_RUN_DIR) + "/" + relative;
}

Picture loadPicture(const std::string& relative) {
  return Picture(nacitajBitmapu(inRunFolder(relative).c_str()), destroy_bitmap);
}

std::vector<unsigned char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, because the stream reads nothing.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
}

double mp3Seconds(const std::string& path, long* rate, int* channels) {
  mpg123_init();
  int err = 0;
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> h(mpg123_new(nullptr, &err),
                                                             mpg123_delete);
  if (!h || mpg123_open(h.get(), path.c_str()) != MPG123_OK) return -1;
  int encoding = 0;
  if (mpg123_getformat(h.get(), rate, channels, &encoding) != MPG123_OK) return -1;
  std::vector<unsigned char> buf(65536);
  size_t bytes = 0, total = 0;
  while (true) {
    int r = mpg123_read(h.get(), buf.data(), buf.size(), &bytes);
    // The final read that reports MPG123_DONE can still deliver bytes, so they are added before
    // the loop checks for the end.
    total += bytes;
    if (r == MPG123_DONE) break;
    if (r != MPG123_OK) return -1;
  }
  mpg123_close(h.get());
  // Bytes per sample frame times the rate gives bytes per second; for example, stereo 16-bit audio
  // is 2 * 2 = 4, and 176400 bytes at 44100 Hz come to 1 second.
  int frame = *channels * mpg123_encsize(encoding);
  return frame > 0 ? double(total) / frame / double(*rate) : -1;
}
