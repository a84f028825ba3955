// Copies a WAV stream from stdin to a file no faster than its byte rate, so
// a program whose ALSA device has no clock plays its sound in real time.
//   dravunel_pacer OUT.wav
// At the end the RIFF and data sizes are written into the header.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

namespace {

std::uint32_t littleEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t done = write(fd, data, size);
    if (done <= 0) return false;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

// Reads up to the start of the "data" chunk; returns its offset (0 if none)
// and the byte rate of the "fmt " chunk.
std::size_t readHeader(std::string& header, std::uint32_t& byteRate) {
  char c;
  while (read(0, &c, 1) == 1) {
    header += c;
    std::size_t n = header.size();
    if (n >= 28 + 8 && header.compare(12, 4, "fmt ") == 0) byteRate = littleEndian(header, 28);
    if (n >= 20 && header.compare(n - 8, 4, "data") == 0) return n;
    if (n > 4096) break;
  }
  return 0;
}

void putLittleEndian(int fd, off_t at, std::uint32_t value) {
  unsigned char bytes[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  (void)!pwrite(fd, bytes, 4, at);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dravunel_pacer OUT.wav\n");
    return 2;
  }
  fcntl(0, F_SETPIPE_SZ, 4096);  // a small pipe keeps the writer from running ahead
  // A new file rather than a truncated one: a pacer of an earlier opening of
  // the device, still finishing, then cannot write into this capture.
  unlink(argv[1]);
  int out = open(argv[1], O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (out < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::string header;
  std::uint32_t byteRate = 0;
  std::size_t dataAt = readHeader(header, byteRate);
  writeAll(out, header.data(), header.size());
  auto start = std::chrono::steady_clock::now();
  std::uint64_t copied = 0;
  char buffer[1024];
  ssize_t got;
  while ((got = read(0, buffer, sizeof buffer)) > 0) {
    if (!writeAll(out, buffer, static_cast<std::size_t>(got))) break;
    copied += static_cast<std::uint64_t>(got);
    if (byteRate > 0)
      std::this_thread::sleep_until(start + std::chrono::microseconds(copied * 1000000 / byteRate));
  }
  if (dataAt >= 8) {
    putLittleEndian(out, 4, static_cast<std::uint32_t>(dataAt - 8 + copied));
    putLittleEndian(out, static_cast<off_t>(dataAt - 4), static_cast<std::uint32_t>(copied));
  }
  close(out);
  return 0;
}
