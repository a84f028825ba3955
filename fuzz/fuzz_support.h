// What the fuzz targets share: Allegro without a system driver, a private
// working folder for code that opens fixed relative paths, and the fuzzer's
// input split into the blocks a reader would be handed.
#pragma once

#include <cstddef>
#include <cstdint>

// Allegro with SYSTEM_NONE at depth 16; once per process.
void startAllegro();

// Moves into a new folder under the temporary folder, with a cfg/ inside,
// and sends the programs' console lines to /dev/null; once per process.
void workInTempFolder();

// Writes `size` bytes to `path` (created or emptied); stops the process
// with a message when it cannot, since every later input would be wasted.
void writeFile(const char *path, const std::uint8_t *data, std::size_t size);

// The input read front to back.
struct Vstup {
  const std::uint8_t *data;
  std::size_t left;

  // The next byte, 0 once the input is used up.
  std::uint8_t bajt();
  // Up to `n` bytes from the front; how many were taken.
  std::size_t vezmi(const std::uint8_t **start, std::size_t n);
};

// The block size a target feeds its reader in: 1 to 8192, from the first two
// input bytes, big end first.
std::size_t velkostBloku(Vstup &vstup);
