// Plays one music file the way a launcher screen does (open, play, poll on
// every pass, close) and says on the console when the poll reports the end.
//   music_player FILE
#include <allegro.h>

#include <chrono>
#include <cstdio>

#include "mp3file.h"

namespace {

using Clock = std::chrono::steady_clock;

bool startAllegro() {
  if (allegro_init() != 0 || install_timer() != 0) return false;
  set_color_depth(16);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 320, 200, 0, 0) != 0) return false;
  return install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Polls until the music ends (or a minute has gone), then a while longer to
// see that the end holds.
void playToTheEnd(MP3FILE *mp3) {
  play_mp3_file(mp3, 65536, 255, 128);
  Clock::time_point start = Clock::now();
  while (poll_mp3_file(mp3) == 0 && secondsSince(start) < 60) rest(1);
  std::printf("ended after %.2f s\n", secondsSince(start));
  int playing_again = 0;
  for (int i = 0; i < 300; ++i, rest(1)) playing_again += poll_mp3_file(mp3) == 0;
  std::printf("polls playing after the end: %d\n", playing_again);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2 || !startAllegro()) {
    std::printf("music_player: no sound (%s)\n", allegro_error);
    return 2;
  }
  MP3FILE *mp3 = open_mp3_file(argv[1]);
  std::printf(mp3 ? "opened %s\n" : "cannot open %s\n", argv[1]);
  playToTheEnd(mp3);
  close_mp3_file(mp3);
  std::printf("closed\n");
  return 0;
}
END_OF_MAIN()
