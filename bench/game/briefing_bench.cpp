// The briefing under Xvfb at 1024x768 with the game's first text: the time of
// one pass once the whole text is shown, and the time the typing takes against
// its ideal of one character per 8 ms tick. A pass must stay well under the
// tick: the screen takes up at most one tick per pass, so a slower pass
// makes the typing fall behind.
//
// The program is linked with the briefing's calls of blit (the last call of a
// pass) and alfont_text_length (once per character typed) wrapped, so that it
// can tell where each pass ends and how much of the text it showed without a
// change to the screen.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "alfont.h"
#include "briefing.h"
#include "display.h"
#include "drzaky.h"
#include "scenar.h"

int width = 1024;
int height = 768;
std::atomic<int> ms{0};

extern "C" {
void __real_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
int __real_alfont_text_length(ALFONT_FONT *f, const char *s);
void __wrap_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
int __wrap_alfont_text_length(ALFONT_FONT *f, const char *s);
}

namespace {

constexpr double kTik = 8;  // ms per character typed

// What the wrapped calls observe during one briefing.
struct Meranie {
  int znakov = 0;              // characters to show: those of the text but line breaks
  int vPase = 0;               // characters drawn by the pass under way
  int pasov = 0, doPasov = 0;  // passes measured with the whole text, and how many
  bool napisane = false;
  BenchClock::time_point zaciatok, koniecPasu, napisaneO;
  std::vector<double> pasy;  // ms per pass with the whole text
};
Meranie meranie_;

int bezZalomeni(const char *text, int dlzka) {
  int n = 0;
  for (int i = 0; i < dlzka; i++) n += text[i] != '\n';
  return n;
}

void BM_Briefing(benchmark::State &state) {
  if (!setMode(state, 1024, 768)) return;
  Pismo pismo(alfont_load_font("data/fonts/trebuchet.ttf"));
  // The short run types the first line only.
  const int dlzka =
      briefRun() ? static_cast<int>(strcspn(kUvitanie, "\n")) : static_cast<int>(strlen(kUvitanie));
  const std::string text(kUvitanie, dlzka);
  for (auto _ : state) {
    meranie_ = Meranie{};
    meranie_.znakov = bezZalomeni(kUvitanie, dlzka);
    meranie_.doPasov = briefRun() ? 20 : static_cast<int>(state.range(0));
    meranie_.zaciatok = meranie_.koniecPasu = BenchClock::now();
    briefing(pismo.get(), makecol(176, 128, 128), text.c_str());
    key[KEY_ENTER] = 0;
  }
  const Meranie &m = meranie_;
  if (!ranToTheEnd(state, "the briefing", m.pasov, m.doPasov, "passes with the whole text")) return;
  const double pisanie = millisecondsBetween(m.zaciatok, m.napisaneO);
  state.SetIterationTime(pisanie / 1000);
  state.counters["pass_median_us"] = 1000 * quantile(m.pasy, 0.5);
  state.counters["pass_p95_us"] = 1000 * quantile(m.pasy, 0.95);
  state.counters["typing_ms"] = pisanie;
  state.counters["typing_of_ideal"] = pisanie / (dlzka * kTik);
}
BENCHMARK(BM_Briefing)->Arg(500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int __wrap_alfont_text_length(ALFONT_FONT *f, const char *s) {
  meranie_.vPase++;
  return __real_alfont_text_length(f, s);
}

// The pass ends with its copy to the screen; once enough passes with the
// whole text are measured, Enter ends the screen.
void __wrap_blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h) {
  __real_blit(source, dest, source_x, source_y, dest_x, dest_y, w, h);
  Meranie &m = meranie_;
  const BenchClock::time_point teraz = BenchClock::now();
  if (m.napisane) {
    m.pasy.push_back(millisecondsBetween(m.koniecPasu, teraz));
    if (++m.pasov == m.doPasov) key[KEY_ENTER] = 1;
  } else if (m.vPase == m.znakov) {
    m.napisane = true;
    m.napisaneO = teraz;
  }
  m.koniecPasu = teraz;
  m.vPase = 0;
}
