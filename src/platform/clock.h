#pragma once

#include <chrono>

namespace zpk::platform {

// Time as the program's waits and timers see it. Every wait goes through a Clock, so tests use a
// fake that advances instantly instead of sleeping.
class Clock {
 public:
  using Duration = std::chrono::milliseconds;
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;
  virtual TimePoint Now() = 0;
  virtual void SleepFor(Duration duration) = 0;
};

// The real clock.
Clock& SystemClock();

// A clock that only moves when slept on or advanced; for tests.
class FakeClock : public Clock {
 public:
  TimePoint Now() override { return now_; }
  void SleepFor(Duration duration) override {
    now_ += duration;
    slept_ += duration;
  }
  void Advance(Duration duration) { now_ += duration; }
  Duration slept() const { return slept_; }

 private:
  TimePoint now_{};
  Duration slept_{0};
};

}  // namespace zpk::platform
