#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "pages/connection/worker_slot.h"

namespace zpk::testing {

// The window thread's event queue as a test drives it: workers post into it from their threads,
// the test thread runs what arrived.
class WindowQueue {
 public:
  connection::WindowPost Post() {
    return [this](std::function<void()> call) {
      std::lock_guard lock(mutex_);
      calls_.push_back(std::move(call));
      arrived_.notify_all();
    };
  }

  // Waits for the next posted call and runs it on this thread.
  void RunNext() {
    std::function<void()> call;
    {
      std::unique_lock lock(mutex_);
      arrived_.wait(lock, [this] { return !calls_.empty(); });
      call = std::move(calls_.front());
      calls_.pop_front();
    }
    call();
  }

  // Runs whatever has arrived already, without waiting.
  int RunPending() {
    int ran = 0;
    for (;;) {
      std::function<void()> call;
      {
        std::lock_guard lock(mutex_);
        if (calls_.empty())
          return ran;
        call = std::move(calls_.front());
        calls_.pop_front();
      }
      call();
      ++ran;
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> calls_;
};

}  // namespace zpk::testing
