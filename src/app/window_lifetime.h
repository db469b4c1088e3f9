#pragma once

// The window's lifetime as its workers see it. Once the window is going away (the user closed it,
// or a signal asked it to quit) nothing may wait for the window thread any more: a worker that
// asks the user gets its refusal at once. Work still running on a worker is counted, so that the
// window can end without waiting for it.

namespace zpk::app {

// Set once, first thing on the way out, before anything closes; wakes every worker waiting for
// the window thread.
void SetWindowGoingAway();
bool WindowGoingAway();
// Tests only: the next test's window is a new one.
void ResetWindowGoingAwayForTests();

// One call a worker hands to the window thread and waits for.
class WindowCall {
 public:
  // Window thread, just before the call runs: false when its worker no longer waits for it.
  bool Begin();
  // Window thread, once the call has stored its answer.
  void End();
  // Worker: true once the call has ended; false at once when the window is going away first (the
  // worker then answers for itself and the call's answer, should it still come, is ignored).
  bool Wait();

 private:
  enum class State { kQueued, kRunning, kAnswered, kAbandoned };
  State state_ = State::kQueued;
};

// Marks work queued for or running on a worker while it lives.
class WorkInFlight {
 public:
  WorkInFlight();
  ~WorkInFlight();
  WorkInFlight(const WorkInFlight&) = delete;
  WorkInFlight& operator=(const WorkInFlight&) = delete;
};

// How much work is queued or running on workers right now.
int WorkInFlightCount();

}  // namespace zpk::app
