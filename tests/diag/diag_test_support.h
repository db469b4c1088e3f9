#pragma once

#include <chrono>
#include <climits>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "diag/line_sink.h"
#include "platform/clock.h"
#include "platform/icmp_echo.h"

namespace zpk::diag::testing {

// Collects lines and lets a test react to them on the delivering thread.
class RecordingSink : public LineSink {
 public:
  // Called after each line is recorded, on the delivering thread, with the lines so far.
  std::function<void(const std::string& line, size_t count)> onLine;

  void DeliverLine(std::string_view line) override {
    size_t count;
    {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
      count = lines_.size();
    }
    if (onLine)
      onLine(std::string(line), count);
    cv_.notify_all();
  }

  // Waits (generously) until a line containing `text` has arrived; false on time-out.
  bool WaitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(20)) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [&] {
      for (const auto& l : lines_) {
        if (l.find(text) != std::string::npos)
          return true;
      }
      return false;
    });
  }

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::string> lines_;
};

// An echo that answers from a script (the last entry repeats) and records what it was asked.
class ScriptedEcho : public platform::IcmpEcho {
 public:
  struct Call {
    uint32_t address;
    size_t size;
    uint32_t timeoutMs;
  };

  explicit ScriptedEcho(std::vector<platform::EchoReply> script, bool valid = true,
                        std::vector<Call>* calls = nullptr)
      : script_(std::move(script)), valid_(valid), calls_(calls) {}

  bool IsValid() const override { return valid_; }
  platform::EchoReply Send(uint32_t address, std::span<const uint8_t> data,
                           uint32_t timeoutMs) override {
    if (calls_)
      calls_->push_back({address, data.size(), timeoutMs});
    const auto reply = script_[std::min(next_, script_.size() - 1)];
    ++next_;
    return reply;
  }

 private:
  std::vector<platform::EchoReply> script_;
  bool valid_;
  std::vector<Call>* calls_;
  size_t next_ = 0;
};

// A clock whose sleeps block until the test allows them, so a test can act while the ping
// thread is inside a given pause slice. Sleeping advances the fake time.
class GatedClock : public platform::Clock {
 public:
  TimePoint Now() override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  void SleepFor(Duration duration) override {
    std::unique_lock lock(mutex_);
    const int mine = requested_++;
    cv_.notify_all();
    cv_.wait(lock, [&] { return allowed_ > mine; });
    now_ += duration;
    slept_ += duration;
  }
  // Waits until `count` sleeps have been asked for in total.
  void WaitForRequests(int count) {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return requested_ >= count; });
  }
  void Allow(int count) {
    std::lock_guard lock(mutex_);
    allowed_ = count;
    cv_.notify_all();
  }
  void AllowAll() { Allow(INT_MAX); }
  int requested() {
    std::lock_guard lock(mutex_);
    return requested_;
  }
  Duration slept() {
    std::lock_guard lock(mutex_);
    return slept_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  TimePoint now_{};
  Duration slept_{0};
  int requested_ = 0;
  int allowed_ = 0;
};

// Sleeps return at once; safe for the ping thread alone.
class InstantClock : public platform::Clock {
 public:
  TimePoint Now() override { return {}; }
  void SleepFor(Duration) override {}
};

}  // namespace zpk::diag::testing
