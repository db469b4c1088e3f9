/*
 * Shares one WpaControl behind a mutex, so requests from several threads run one at a time, while
 * a reader thread started by Start polls the monitor socket and passes each event line to the
 * callback.
 */
#include "mrwd/supplicant_channel.h"

#include <poll.h>

#include <vector>

namespace zpk::mrwd {

namespace {

constexpr auto kRequestTimeout = std::chrono::milliseconds(5000);
constexpr int kEventPollMs = 200;

}  // namespace

bool SupplicantChannel::Start() {
  {
    std::lock_guard lock(mutex_);
    if (!control_.Connect() ||
        control_.Request("PING", kRequestTimeout).value_or("").rfind("PONG", 0) != 0)
      return false;
  }
  stop_ = false;
  reader_ = std::thread([this] { ReadEvents(); });
  return true;
}

void SupplicantChannel::Stop() {
  stop_ = true;
  if (reader_.joinable())
    reader_.join();
  std::lock_guard lock(mutex_);
  control_.Disconnect();
}

std::optional<std::string> SupplicantChannel::Request(const std::string& command) {
  std::lock_guard lock(mutex_);
  return control_.Request(command, kRequestTimeout);
}

void SupplicantChannel::ReadEvents() {
  while (!stop_) {
    int fd = -1;
    {
      std::lock_guard lock(mutex_);
      // A dropped connection is made again here, and the monitor attached anew.
      if (!control_.Connected())
        control_.Connect();
      fd = control_.EventFd();
    }
    pollfd poller{fd, POLLIN, 0};
    // The socket is polled without the lock so requests are not held up; with no socket the loop
    // sleeps one poll interval and tries again.
    if (fd < 0 || poll(&poller, 1, kEventPollMs) <= 0) {
      if (fd < 0)
        poll(nullptr, 0, kEventPollMs);
      continue;
    }
    std::vector<std::string> lines;
    {
      std::lock_guard lock(mutex_);
      while (std::optional<std::string> line = control_.NextEvent(std::chrono::milliseconds(0)))
        lines.push_back(std::move(*line));
    }
    // Callbacks run after the lock is released, so a callback may call Request without
    // deadlocking.
    for (const std::string& line : lines)
      onEvent_(line);
  }
}

}  // namespace zpk::mrwd
