// Bytes the process holds on the heap, under AddressSanitizer too.
#pragma once

#include <cstddef>

std::size_t heapInUse();
