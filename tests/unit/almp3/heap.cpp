#include "heap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define DRAVUNEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVUNEL_ASAN 1
#endif
#endif

#ifdef DRAVUNEL_ASAN
// AddressSanitizer keeps its own heap, which malloc's statistics do not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t heapInUse() {
  return __sanitizer_get_current_allocated_bytes();
}
#else
std::size_t heapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif
