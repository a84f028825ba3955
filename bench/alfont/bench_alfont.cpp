// A briefing-sized text drawn into the game's world bitmap: glyphs from the
// cache against glyphs rendered afresh by FreeType for every character; and
// one line at the largest size in a font whose W spans twelve cells.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "alfont.h"
#include "console.h"
#include "font_patch.h"
#include "text.h"

namespace {

// 430 characters on 19 lines.
const char kBriefing[] =
    "Commander, listen well now.\n"
    "The harbour is mined again.\n"
    "Boats patrol the strait.\n"
    "Sink every tanker you see.\n"
    "Mind their depth charges.\n"
    "Decoys draw the torpedoes.\n"
    "Reloads take time.\n"
    "Your hull is thin.\n"
    "Surface when it is clear.\n"
    "The convoy sails today.\n"
    "Two destroyers guard it.\n"
    "A cruiser follows.\n"
    "Strike, then dive deep.\n"
    "Money buys repairs.\n"
    "Spend it in the shop.\n"
    "Fuel is short.\n"
    "Do not waste shots.\n"
    "Good hunting, sir.\n"
    "The sea is yours.";
// Stops the build if the briefing is edited to another length, so the 430 items each run reports
// stay true to the text; the count includes the 18 line breaks.
static_assert(sizeof kBriefing - 1 == 430, "the briefing text is 430 characters");

constexpr int kSize = 20;
// Pixels that y moves down for each line, in both ways of drawing the briefing.
constexpr int kPitch = 25;

struct Scene {
  std::unique_ptr<BITMAP, decltype(&destroy_bitmap)> world{create_bitmap_ex(16, 1024, 768),
                                                           destroy_bitmap};
  std::unique_ptr<ALFONT_FONT, decltype(&alfont_destroy_font)> font{
      alfont_load_font(DRAVUNEL_BENCH_FONT), alfont_destroy_font};
  std::vector<std::string> lines;
  int color = makecol16(255, 255, 0);

  Scene() {
    alfont_set_font_size(font.get(), kSize);
    // Splits the text at line breaks without keeping the breaks. The step skips a break only when
    // there is one, so after the last line, which has none, it lands on the terminator and the
    // loop ends. For "Fuel is short.\n" the length is 14 and the step is 15.
    for (const char *line = kBriefing; *line;) {
      const size_t length = std::strcspn(line, "\n");
      lines.emplace_back(line, length);
      line += length + (line[length] == '\n');
    }
    clear_to_color(world.get(), 0);
  }
};

// Draws the split lines through drawText with the given background mode and glyph lookup; the mode
// goes both to alfont_text_mode and to drawText.
void drawBriefing(benchmark::State &state, int mode, GlyphLookup lookup) {
  Scene scene;
  if (!scene.font) {
    state.SkipWithError("font not loaded");
    return;
  }
  alfont_text_mode(mode);
  for (auto _ : state) {
    int y = 100;
    for (const std::string &line : scene.lines) {
      drawText(scene.world.get(), *scene.font, line.c_str(), 100, y, scene.color, mode, lookup);
      y += kPitch;
    }
    // Makes the writes into the world bitmap count as observed, so the drawing is not dropped as
    // unused work.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(sizeof kBriefing - 1));
}

void BM_CachedTransparent(benchmark::State &state) {
  drawBriefing(state, -1, cachedGlyph);
}
void BM_CachedOpaque(benchmark::State &state) {
  drawBriefing(state, 0, cachedGlyph);
}
void BM_UncachedTransparent(benchmark::State &state) {
  drawBriefing(state, -1, freshGlyph);
}

// As the briefing screen draws: one printf and one measurement per character.
void BM_CachedCharacterByCharacter(benchmark::State &state) {
  Scene scene;
  alfont_text_mode(-1);
  for (auto _ : state) {
    int x = 100, y = 100;
    for (const char *c = kBriefing; *c; ++c) {
      if (*c == '\n') {
        x = 100;
        y += kPitch;
        continue;
      }
      alfont_textprintf_aa(scene.world.get(), scene.font.get(), x, y, scene.color, "%c", *c);
      // Measures the same single character that was just drawn, so x advances by its own width; a
      // line break instead resets x and moves down one pitch.
      const char one[2] = {*c, '\0'};
      x += alfont_text_length(scene.font.get(), one);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(sizeof kBriefing - 1));
}

// The W is measured and left blank; the rest renders at 1024 pixels.
void BM_TwelveCellGlyphAtTheLargestSize(benchmark::State &state) {
  std::ifstream in(DRAVUNEL_BENCH_FONT, std::ios::binary);
  const std::string path = "/tmp/bench_alfont_twelve_cells.ttf";
  // Writes the benchmark font, with its W scaled to twelve cells by fontWithGlyphScaled, to a
  // temporary file for the loader to read.
  std::ofstream(path, std::ios::binary)
      << fontWithGlyphScaled(std::string(std::istreambuf_iterator<char>(in), {}), 'W', 12);
  std::unique_ptr<ALFONT_FONT, decltype(&alfont_destroy_font)> font(alfont_load_font(path.c_str()),
                                                                    alfont_destroy_font);
  // The temporary file is deleted whether or not the load succeeded.
  std::remove(path.c_str());
  if (!font) {
    state.SkipWithError("the patched font did not load");
    return;
  }
  alfont_set_font_size(font.get(), 1024);
  // Only the scene's world bitmap and colour are used here; the line is drawn in the patched font.
  Scene scene;
  for (auto _ : state)
    drawText(scene.world.get(), *font, "Welcome, W", 0, 0, scene.color, -1, freshGlyph);
}

// Times are reported in microseconds, except for the single large line, which is reported in
// milliseconds.
BENCHMARK(BM_CachedTransparent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedOpaque)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UncachedTransparent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedCharacterByCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwelveCellGlyphAtTheLargestSize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  // Starts Allegro with no system driver, since no screen is needed, and then the text layer; if
  // either fails, the program ends before any benchmark runs.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0 || alfont_init() != 0) {
    std::fprintf(stderr, "bench_alfont: Allegro or the text layer could not start\n");
    return 1;
  }
  return runBenchmarks(argc, argv);
}
END_OF_MAIN()
