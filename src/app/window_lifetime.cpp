/*
 * Coordinates calls queued for the window thread with the window's shutdown. Each WindowCall moves
 * from queued to running to answered, or to abandoned when the window goes away first, all under
 * one mutex and one condition variable. Separately, WorkInFlight counts active worker jobs in an
 * atomic counter.
 */
#include "app/window_lifetime.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace zpk::app {

namespace {

// One lock and one wake-up for every call in flight: the window going away must reach them all.
std::mutex gMutex;
std::condition_variable gChanged;
bool gGoingAway = false;
std::atomic<int> gWorkInFlight{0};

}  // namespace

void SetWindowGoingAway() {
  {
    std::lock_guard lock(gMutex);
    gGoingAway = true;
  }
  gChanged.notify_all();
}

bool WindowGoingAway() {
  std::lock_guard lock(gMutex);
  return gGoingAway;
}

void ResetWindowGoingAwayForTests() {
  std::lock_guard lock(gMutex);
  gGoingAway = false;
}

bool WindowCall::Begin() {
  std::lock_guard lock(gMutex);
  // Only a queued call may start, so a call that Wait has abandoned never runs after its waiter
  // has given up.
  if (state_ != State::kQueued)
    return false;
  state_ = State::kRunning;
  return true;
}

void WindowCall::End() {
  {
    std::lock_guard lock(gMutex);
    if (state_ == State::kRunning)
      state_ = State::kAnswered;
  }
  gChanged.notify_all();
}

bool WindowCall::Wait() {
  std::unique_lock lock(gMutex);
  gChanged.wait(lock, [this] { return state_ == State::kAnswered || gGoingAway; });
  // When the call is answered and the window is also going away, the answer wins.
  if (state_ == State::kAnswered)
    return true;
  state_ = State::kAbandoned;
  return false;
}

WorkInFlight::WorkInFlight() {
  ++gWorkInFlight;
}

WorkInFlight::~WorkInFlight() {
  --gWorkInFlight;
}

int WorkInFlightCount() {
  return gWorkInFlight.load();
}

}  // namespace zpk::app
