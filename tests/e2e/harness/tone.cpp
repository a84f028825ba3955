// Test program for the harness: a full screen of one colour and a steady
// tone until Enter is held, then a short silence and exit 0. It prints what
// it does, and where the left button goes down, so a test can follow it.
#include <allegro.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kToneHz = 440;
constexpr int kRate = 44100;

// One second of a sine at kToneHz, unsigned 16-bit as Allegro's samples are.
SAMPLE* makeTone() {
  SAMPLE* tone = create_sample(16, 0, kRate, kRate);
  if (!tone) return nullptr;
  auto* data = static_cast<unsigned short*>(tone->data);
  for (int i = 0; i < kRate; ++i)
    data[i] = static_cast<unsigned short>(32768 + 20000 * std::sin(2 * M_PI * kToneHz * i / kRate));
  return tone;
}

void reportClicks(bool& wasDown) {
  bool down = mouse_b & 1;
  if (down && !wasDown) std::printf("tone: click at %d %d\n", mouse_x, mouse_y);
  wasDown = down;
}

}  // namespace

int main() {
  if (allegro_init() != 0 || install_timer() != 0 || install_keyboard() != 0 ||
      install_mouse() < 0) {
    std::printf("tone: Allegro did not start: %s\n", allegro_error);
    return 1;
  }
  set_color_depth(16);
  if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 1024, 768, 0, 0) != 0) {
    std::printf("tone: no 1024x768 screen: %s\n", allegro_error);
    return 1;
  }
  clear_to_color(screen, makecol(255, 128, 0));
  SAMPLE* tone = nullptr;
  if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0 || !(tone = makeTone())) {
    std::printf("tone: no sound: %s\n", allegro_error);
    return 2;
  }
  play_sample(tone, 255, 128, 1000, 1);
  std::printf("tone: playing\n");
  for (bool wasDown = false; !key[KEY_ENTER]; rest(10)) reportClicks(wasDown);
  stop_sample(tone);
  std::printf("tone: stopped\n");
  rest(700);
  destroy_sample(tone);
  return 0;
}
END_OF_MAIN()
