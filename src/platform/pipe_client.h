#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

// The writing end of a message pipe: a Unix sequenced-packet socket in the runtime directory
// ("\\.\pipe\NAME" maps to <runtime>/pipe/NAME). One write is one message; messages never
// interleave.

namespace zpk::platform {

// How long a write waits for the reader to make room before the message is dropped.
inline constexpr std::chrono::milliseconds kPipeWriteWait{50};

class PipeClient {
 public:
  PipeClient() = default;
  // Connects to the pipe at `socketPath`; the result is closed when nobody serves it.
  static PipeClient Connect(const std::string& socketPath);
  // Adopts a connected sequenced-packet socket (a socketpair end in tests).
  explicit PipeClient(int fd) : fd_(fd) {}
  ~PipeClient();
  PipeClient(PipeClient&& other) noexcept;
  PipeClient& operator=(PipeClient&& other) noexcept;
  PipeClient(const PipeClient&) = delete;
  PipeClient& operator=(const PipeClient&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Writes one message. False when the pipe is closed, the reader is gone, or no room appeared
  // within `wait`; the message is then dropped. Safe to call from several threads at once.
  bool Write(std::span<const uint8_t> message,
             std::chrono::milliseconds wait = kPipeWriteWait) const;

 private:
  int fd_ = -1;
};

}  // namespace zpk::platform
