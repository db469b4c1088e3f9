#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Small helpers over Unix domain sockets. Every blocking operation takes a deadline, so a peer
// that vanishes or stops answering costs at most that long.

namespace zpk::platform {

using Deadline = std::chrono::steady_clock::time_point;

Deadline DeadlineIn(std::chrono::milliseconds timeout);

// An owned file descriptor, closed on destruction.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd();
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_ = -1;
};

// Sockets are non-blocking and close-on-exec. Connects a stream socket to `path`; an invalid Fd
// when nobody listens there (or the listener's queue is full).
Fd ConnectStream(const std::string& path);
// Binds and listens on `path` (replacing a stale socket file); an invalid Fd on failure.
Fd ListenStream(const std::string& path);
// Binds a datagram socket on `path` (replacing a stale socket file); invalid on failure.
Fd BindDatagram(const std::string& path);
// Connects a datagram socket to `path`; invalid when no socket is bound there.
Fd ConnectDatagram(const std::string& path);

// Writes all `size` bytes; false on error or when the deadline passes.
bool SendAll(int fd, const uint8_t* data, size_t size, Deadline deadline);
// Reads exactly `size` bytes; false on error, end of stream or when the deadline passes.
bool ReceiveAll(int fd, uint8_t* data, size_t size, Deadline deadline);
// Reads whatever arrives, up to `capacity` bytes, until at least `minimum` (at most capacity)
// have come; the count read, or nullopt on error, end of stream before `minimum`, or when the
// deadline passes.
std::optional<size_t> ReceiveAtLeast(int fd, uint8_t* data, size_t capacity, size_t minimum,
                                     Deadline deadline);
// Waits until `fd` is readable; false on timeout or error.
bool WaitReadable(int fd, Deadline deadline);

}  // namespace zpk::platform
