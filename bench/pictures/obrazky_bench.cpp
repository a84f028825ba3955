// Every picture the run folder ships (each .tga and .bmp under gfx/ and
// media/), loaded through nacitajBitmapu as both programs load them, one pass
// over all per iteration; and the header check alone over the same files, to
// show its share of the loader's time.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "hlavicka.h"
#include "subory.h"

namespace {

namespace fs = std::filesystem;

// Found anew on every run, so that a picture added to the assets joins the
// pass without a change here. Sorted, so that every run reads them in one
// order.
const std::vector<std::string> &obrazky() {
  static const std::vector<std::string> najdene = [] {
    std::vector<std::string> cesty;
    for (const char *priecinok : {"gfx", "media"}) {
      std::error_code chyba;
      for (fs::recursive_directory_iterator it(priecinok, chyba), koniec; !chyba && it != koniec;
           it.increment(chyba)) {
        const std::string pripona = it->path().extension().string();
        if (it->is_regular_file() && (pripona == ".tga" || pripona == ".bmp"))
          cesty.push_back(it->path().string());
      }
    }
    std::sort(cesty.begin(), cesty.end());
    return cesty;
  }();
  return najdene;
}

// False, with the reason in the table, when there is nothing to time: a pass
// over no pictures would pass for a cheap one.
bool najdiObrazky(benchmark::State &state) {
  if (!obrazky().empty()) return true;
  state.SkipWithError("no .tga or .bmp under gfx/ or media/ of the run folder");
  return false;
}

void pocetSuborov(benchmark::State &state) {
  state.counters["files"] = static_cast<double>(obrazky().size());
}

// A picture refused or unreadable ends the run: a pass that loads fewer
// pictures than were shipped is not the pass being measured. Each bitmap is
// destroyed within the pass, as the screens free theirs.
void BM_NacitajBitmapu(benchmark::State &state) {
  if (!najdiObrazky(state)) return;
  for (auto _ : state) {
    for (const std::string &cesta : obrazky()) {
      BITMAP *obrazok = nacitajBitmapu(cesta.c_str());
      if (!obrazok) {
        state.SkipWithError((cesta + " did not load").c_str());
        return;
      }
      benchmark::DoNotOptimize(obrazok);
      destroy_bitmap(obrazok);
    }
  }
  pocetSuborov(state);
}
BENCHMARK(BM_NacitajBitmapu)->Unit(benchmark::kMillisecond);

void BM_OverHlavicku(benchmark::State &state) {
  if (!najdiObrazky(state)) return;
  for (auto _ : state) {
    for (const std::string &cesta : obrazky()) {
      if (!overHlavicku(cesta.c_str())) {
        state.SkipWithError((cesta + " was refused by the header check").c_str());
        return;
      }
    }
  }
  pocetSuborov(state);
}
BENCHMARK(BM_OverHlavicku)->Unit(benchmark::kMicrosecond);

}  // namespace
