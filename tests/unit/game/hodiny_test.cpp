/*
 * Tests the clock functions. pockaj resets timer to zero and waits until it reaches its argument.
 * dalsia advances both ido and timer. A second thread stands in for the timer.
 */
#include "hodiny.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A thread stands in for the 1 ms timer, ticking `dalsia` once `pockaj` has
// reset the counter.
TEST(Clock, PockajReturnsOnlyOnceTheCounterHasReachedItsValue) {
  for (int n : {15, 1}) {
    // Starting at 1 keeps the thread from ticking until pockaj has zeroed the counter.
    timer = 1;
    std::atomic<bool> koniec{false};
    std::thread hodiny([&] {
      while (timer.load() != 0) std::this_thread::yield();
      while (!koniec) {
        dalsia();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
    pockaj(n);
    const int videne = timer.load();
    koniec = true;
    hodiny.join();
    EXPECT_GE(videne, n);
  }
}

TEST(Clock, PockajOfNothingReturnsAtOnce) {
  for (int n : {0, -3}) {
    timer = 5;
    // A count of zero or below still resets timer to 0 before returning.
    pockaj(n);
    EXPECT_EQ(timer.load(), 0);
  }
}

TEST(Clock, DalsiaCountsBothClocks) {
  ido = 0;
  timer = 0;
  for (int i = 0; i < 3; i++) dalsia();
  EXPECT_EQ(ido.load(), 3);
  EXPECT_EQ(timer.load(), 3);
}

}  // namespace
