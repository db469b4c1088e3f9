/*
 * Connects to a sequenced-packet Unix socket and writes whole messages into it. The client owns
 * the descriptor and closes it on destruction or move-assignment.
 */
#include "platform/pipe_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zpk::platform {

PipeClient PipeClient::Connect(const std::string& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for the terminating null byte, which the zeroed address supplies.
  if (socketPath.size() >= sizeof address.sun_path)
    return {};
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return {};
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return {};
  }
  return PipeClient(fd);
}

PipeClient::~PipeClient() {
  if (fd_ >= 0)
    ::close(fd_);
}

// The moved-from client is left holding -1, so its destructor closes nothing.
PipeClient::PipeClient(PipeClient&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

PipeClient& PipeClient::operator=(PipeClient&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool PipeClient::Write(std::span<const uint8_t> message, std::chrono::milliseconds wait) const {
  if (fd_ < 0)
    return false;
  // When the socket is full, the loop polls once for room for up to `wait`, then tries one more
  // send; if that also fails, the message is dropped.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Never blocks and never raises SIGPIPE: a reader that is gone or stuck must not stall the
    // writer.
    const ssize_t sent = ::send(fd_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0)
      return static_cast<size_t>(sent) == message.size();
    // EINTR is treated like a full buffer and leads to the same single wait.
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
      return false;
    if (attempt == 0) {
      pollfd pfd{fd_, POLLOUT, 0};
      // A poll timeout (0) or a poll error ends the write.
      if (::poll(&pfd, 1, static_cast<int>(wait.count())) <= 0)
        return false;
    }
  }
  return false;
}

}  // namespace zpk::platform
