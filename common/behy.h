// Run-length picture data walked the way Allegro 4.4's decoders will walk
// it, before they do: they write every packet or code where it points, with
// no check against the row or the picture, so a file whose data would step
// outside the picture is refused instead of decoded.
#pragma once

#include <cstdint>
#include <cstdio>

// The pixels of a picture `sirka` x `vyska` (both at least 1), from byte
// `od` of a file of `dlzka` bytes. True when every packet stays inside its
// row and the data holds every packet that the decoder will read.
bool tgaBehySedia(std::FILE *subor, std::int64_t od, std::int64_t dlzka, std::int64_t sirka,
                  std::int64_t vyska, int bajtovPixela);
bool bmpBehySedia(std::FILE *subor, std::int64_t od, std::int64_t dlzka, std::int64_t sirka,
                  std::int64_t vyska, bool rle4);
