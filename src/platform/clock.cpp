/*
 * Provides the real Clock: a steady clock whose sleeps block the calling thread.
 */
#include "platform/clock.h"

#include <thread>

namespace zpk::platform {

namespace {

class SteadyClock : public Clock {
 public:
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepFor(Duration duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

// A single function-local instance, created on the first call and shared by every caller.
Clock& SystemClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace zpk::platform
