#pragma once

#include <string_view>

namespace zpk::diag {

// Receives the narration lines of the diagnostics actions (ping, release/renew, reconnect).
// Lines are delivered synchronously and in order: the caller waits until DeliverLine returns, so
// the line's storage need not outlive the call. The window hands them to its page; the command
// line prints them.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void DeliverLine(std::string_view line) = 0;
};

}  // namespace zpk::diag
