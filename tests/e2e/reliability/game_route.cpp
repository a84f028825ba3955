/*
 * Drives the game from its first briefing through mission 1 to the shop by flooding input rather
 * than aiming. Key sets are built from X keysyms and held together for ten seconds, and screens
 * are told apart by sampled pixels. preskocBriefing holds Enter while a caller's screen test is
 * retried. dobiMisiu holds every key, presses E if the console has not yet printed " Uber 1", then
 * waits for the sea colour to leave. The pixel checks assume the 1024x768 layout the header's
 * constants give.
 */
#include "game_route.h"

#include <thread>
#include <utility>

#include "reliability_support.h"

using namespace std::chrono_literals;

// Both corners must match exactly, so a hovered CONTINUE box or a screen that is grey in only one
// of those spots is not taken for the shop.
bool jeObchod(const harness::Image &obraz) {
  const std::uint16_t seda = harness::rgb565(128, 128, 128);
  return obraz.at(POKRACUJ_X1, POKRACUJ_Y1) == seda && obraz.at(POKRACUJ_X2, POKRACUJ_Y2) == seda;
}

bool jeMore(const harness::Image &obraz) {
  return obraz.at(5, 150) == MORE;
}

// The two Enter keys go last, after the whole list without them.
std::vector<unsigned long> vsetkyKlavesy() {
  std::vector<unsigned long> klavesy = vsetkyKlavesyOkremEnteru();
  klavesy.push_back(XK_Return);
  klavesy.push_back(XK_KP_Enter);
  return klavesy;
}

std::vector<unsigned long> vsetkyKlavesyOkremEnteru() {
  std::vector<unsigned long> klavesy;
  // These ranges rely on X defining consecutive keysym values for a–z, 0–9, F1–F12 and the keypad
  // digits.
  for (unsigned long k = XK_a; k <= XK_z; k++) klavesy.push_back(k);
  for (unsigned long k = XK_0; k <= XK_9; k++) klavesy.push_back(k);
  for (unsigned long k = XK_F1; k <= XK_F12; k++) klavesy.push_back(k);
  for (unsigned long k = XK_KP_0; k <= XK_KP_9; k++) klavesy.push_back(k);
  for (unsigned long k : {XK_Left,    XK_Right,       XK_Up,           XK_Down,      XK_space,
                          XK_Escape,  XK_Tab,         XK_BackSpace,    XK_Insert,    XK_Delete,
                          XK_Home,    XK_End,         XK_Prior,        XK_Next,      XK_minus,
                          XK_equal,   XK_bracketleft, XK_bracketright, XK_semicolon, XK_apostrophe,
                          XK_grave,   XK_backslash,   XK_comma,        XK_period,    XK_slash,
                          XK_KP_Add,  XK_KP_Subtract, XK_KP_Multiply,  XK_KP_Divide, XK_Shift_L,
                          XK_Shift_R, XK_Control_L,   XK_Control_R,    XK_Alt_L,     XK_Caps_Lock})
    klavesy.push_back(k);
  return klavesy;
}

void drzVsetky(harness::Display &display, const std::vector<unsigned long> &klavesy) {
  for (unsigned long k : klavesy) display.keyDown(k);
  // Every key stays down together for the full ten seconds, and the releases come only after that.
  std::this_thread::sleep_for(10s);
  for (unsigned long k : klavesy) display.keyUp(k);
}

testing::AssertionResult preskocBriefing(harness::Display &display, harness::Program &hra,
                                         std::function<bool(const harness::Image &)> dalsia,
                                         const std::string &co) {
  return harness::holdKeyUntil(
      display, XK_Return, [&](harness::Millis cas) { return hra.waitForScreen(dalsia, co, cas); },
      DLHO);
}

testing::AssertionResult dobiMisiu(harness::Display &display, harness::Program &hra) {
  drzVsetky(display, vsetkyKlavesy());
  // The blasts of the held keys have mostly sunk the only enemy by now.
  if (pocet(hra.output(), " Uber 1") == 0) {
    if (testing::AssertionResult potopena = reaguje(display, hra, XK_e, " Uber 1"); !potopena)
      return potopena;
  }
  // The mission counts as over once pixel (5, 150) no longer has the sea colour.
  return hra.waitForScreen([](const harness::Image &o) { return !jeMore(o); },
                           "the briefing after the mission", DLHO);
}
