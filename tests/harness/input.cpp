// Inputs checked by their effect: a busy program may miss a short press.
#include <thread>

#include "harness.h"

namespace harness {

testing::AssertionResult giveUntilSeen(const std::function<void()>& press, const Effect& effect,
                                       const std::function<void()>& release, Millis patience,
                                       int attempts) {
  // Starts as a failure, so attempts of 0 or less returns a failure without giving any input.
  testing::AssertionResult seen = testing::AssertionFailure();
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    press();
    seen = effect(patience);
    // Release follows the wait even on success, so no key or button is left held.
    if (release) release();
    if (seen) return seen;
  }
  // Adds the attempt count to the last effect's own failure message.
  return seen << "\n(the input was given " << attempts << " times)";
}

testing::AssertionResult holdKeyUntil(Display& display, unsigned long keysym, const Effect& effect,
                                      Millis patience) {
  // The key stays down through the whole wait, and is released before the next attempt.
  return giveUntilSeen([&] { display.keyDown(keysym); }, effect, [&] { display.keyUp(keysym); },
                       patience);
}

testing::AssertionResult tapKeyUntil(Display& display, unsigned long keysym, const Effect& effect,
                                     Millis patience) {
  // holdKey's default 150 ms tap is over before the effect is awaited.
  return giveUntilSeen([&] { display.holdKey(keysym); }, effect, {}, patience);
}

testing::AssertionResult holdButtonUntil(Display& display, int x, int y, const Effect& effect,
                                         Millis patience) {
  // The pointer is moved once, and every attempt presses at that position.
  display.moveMouse(x, y);
  return giveUntilSeen([&] { display.buttonDown(); }, effect, [&] { display.buttonUp(); },
                       patience);
}

testing::AssertionResult clickUntil(Display& display, int x, int y, const Effect& effect,
                                    Millis patience) {
  // Each attempt moves to (x, y) again and holds the button for 200 ms, twice click's default
  // hold.
  return giveUntilSeen([&] { display.click(x, y, 1, 200ms); }, effect, {}, patience);
}

}  // namespace harness
