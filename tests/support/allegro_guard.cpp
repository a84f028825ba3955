/*
 * Replaces Allegro's allocator with guarded blocks. Each block gets its own anonymous mapping,
 * with an inaccessible page before and after its readable pages. The block is placed so that it
 * ends exactly at the upper guard page. A mutex-protected map from block pointer to mapping lets
 * `_al_free` unmap it and `_al_realloc` learn its size. `drzane` counts the bytes held.
 */
#include "allegro_guard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// A block of `size` bytes placed so that it ends at the page after it, which
// like the page before the mapping is left inaccessible.
struct Mapa {
  char *zaciatok;
  std::size_t dlzka, velkost;
};

std::mutex zamok;
std::unordered_map<void *, Mapa> &bloky() {
  // Leaked on purpose, so frees that come during exit still find their blocks.
  static auto *mapy = new std::unordered_map<void *, Mapa>;  // outlives Allegro's exit
  return *mapy;
}
std::size_t drzane = 0;

std::size_t strana() {
  static const std::size_t s = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return s;
}

void *strazeny(std::size_t velkost) {
  const std::size_t s = strana();
  // The size is rounded up to whole pages. For 5000 bytes with 4096-byte pages, `data` is 8192 and
  // `dlzka` is 16384, and the block starts 3192 bytes into the readable part.
  const std::size_t data = (velkost + s - 1) / s * s;
  const std::size_t dlzka = data + 2 * s;
  void *m = mmap(nullptr, dlzka, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  char *zaciatok = static_cast<char *>(m);
  // A zero size maps no readable pages, so the block points straight at the upper guard page.
  if (data && mprotect(zaciatok + s, data, PROT_READ | PROT_WRITE) != 0) {
    munmap(m, dlzka);
    return nullptr;
  }
  void *blok = zaciatok + s + data - velkost;
  std::lock_guard<std::mutex> z(zamok);
  bloky()[blok] = {zaciatok, dlzka, velkost};
  drzane += velkost;
  return blok;
}

// False for a block that _al_malloc did not give.
bool uvolni(void *blok) {
  Mapa mapa;
  {
    std::lock_guard<std::mutex> z(zamok);
    auto it = bloky().find(blok);
    if (it == bloky().end()) return false;
    mapa = it->second;
    bloky().erase(it);
    drzane -= mapa.velkost;
  }
  munmap(mapa.zaciatok, mapa.dlzka);
  return true;
}

std::size_t velkostBloku(void *blok) {
  std::lock_guard<std::mutex> z(zamok);
  auto it = bloky().find(blok);
  return it == bloky().end() ? 0 : it->second.velkost;
}

}  // namespace

std::size_t allegroGuardedBytes() {
  std::lock_guard<std::mutex> z(zamok);
  return drzane;
}

extern "C" {

void *_al_malloc(std::size_t velkost) {
  return strazeny(velkost);
}

void _al_free(void *blok) {
  if (blok && !uvolni(blok)) {
    std::fprintf(stderr, "allegro_guard: _al_free of %p, which _al_malloc did not give\n", blok);
    std::abort();
  }
}

void *_al_realloc(void *blok, std::size_t velkost) {
  if (!blok) return strazeny(velkost);
  // `_al_realloc` always moves the block to a new mapping and copies the smaller of the two sizes.
  const std::size_t stara = velkostBloku(blok);
  void *novy = strazeny(velkost);
  if (!novy) return nullptr;
  std::memcpy(novy, blok, stara < velkost ? stara : velkost);
  _al_free(blok);
  return novy;
}

}  // extern "C"
