/*
 * Wraps Unix domain sockets in non-blocking, close-on-exec descriptors owned by Fd. Each blocking
 * wait becomes a poll bounded by a steady-clock deadline. SendAll and ReceiveAtLeast first try the
 * call with MSG_DONTWAIT and fall into WaitFor only on EAGAIN. One deadline therefore caps the
 * total time across any number of partial transfers.
 */
#include "platform/unix_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zpk::platform {

namespace {

bool FillAddress(const std::string& path, sockaddr_un* address) {
  std::memset(address, 0, sizeof(*address));
  address->sun_family = AF_UNIX;
  // sun_path must keep a terminating zero, so a path as long as the field itself or longer is
  // refused.
  if (path.empty() || path.size() >= sizeof(address->sun_path))
    return false;
  std::memcpy(address->sun_path, path.data(), path.size());
  return true;
}

Fd NewSocket(int type) {
  return Fd(socket(AF_UNIX, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

Fd Connect(const std::string& path, int type) {
  sockaddr_un address;
  if (!FillAddress(path, &address))
    return {};
  Fd fd = NewSocket(type);
  if (!fd.valid())
    return {};
  if (connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    return {};
  return fd;
}

Fd Bind(const std::string& path, int type) {
  sockaddr_un address;
  if (!FillAddress(path, &address))
    return {};
  Fd fd = NewSocket(type);
  if (!fd.valid())
    return {};
  // Removes whatever file sits at the path so bind does not fail with the address in use; since
  // this runs before bind, a socket still being served there is replaced as well.
  unlink(path.c_str());
  if (bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    return {};
  return fd;
}

int MillisecondsLeft(Deadline deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // A passed deadline gives 0, so poll returns at once; a negative timeout would make poll wait
  // without limit.
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

bool WaitFor(int fd, short events, Deadline deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    int ready = poll(&entry, 1, MillisecondsLeft(deadline));
    if (ready > 0)
      return true;
    // A signal interrupting poll restarts the wait with the time that remains; a timeout (0) or
    // any other error ends it.
    if (ready == 0 || errno != EINTR)
      return false;
  }
}

}  // namespace

Deadline DeadlineIn(std::chrono::milliseconds timeout) {
  return std::chrono::steady_clock::now() + timeout;
}

Fd::~Fd() {
  if (fd_ >= 0)
    close(fd_);
}

// The self check keeps the descriptor from being closed and then taken back as if it were still
// open.
Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0)
      close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

int Fd::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

Fd ConnectStream(const std::string& path) {
  return Connect(path, SOCK_STREAM);
}

Fd ListenStream(const std::string& path) {
  Fd fd = Bind(path, SOCK_STREAM);
  if (!fd.valid() || listen(fd.get(), 16) != 0)
    return {};
  return fd;
}

Fd BindDatagram(const std::string& path) {
  return Bind(path, SOCK_DGRAM);
}

Fd ConnectDatagram(const std::string& path) {
  return Connect(path, SOCK_DGRAM);
}

bool SendAll(int fd, const uint8_t* data, size_t size, Deadline deadline) {
  // Try first and wait only when the socket is not ready: most exchanges never wait.
  while (size > 0) {
    // MSG_NOSIGNAL makes a peer that has gone away show up as an error here rather than as
    // SIGPIPE.
    ssize_t sent = send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (errno == EINTR)
        continue;
      if (errno != EAGAIN || !WaitFor(fd, POLLOUT, deadline))
        return false;
      continue;
    }
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

bool ReceiveAll(int fd, uint8_t* data, size_t size, Deadline deadline) {
  return ReceiveAtLeast(fd, data, size, size, deadline).has_value();
}

std::optional<size_t> ReceiveAtLeast(int fd, uint8_t* data, size_t capacity, size_t minimum,
                                     Deadline deadline) {
  size_t got = 0;
  // With minimum 0 nothing is read and 0 is returned; each recv asks for all the free capacity, so
  // more than minimum may arrive.
  while (got < minimum) {
    ssize_t n = recv(fd, data + got, capacity - got, MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      if (errno != EAGAIN || !WaitFor(fd, POLLIN, deadline))
        return std::nullopt;
      continue;
    }
    // Zero bytes means the peer closed the stream before enough arrived.
    if (n == 0)
      return std::nullopt;
    got += static_cast<size_t>(n);
  }
  return got;
}

bool WaitReadable(int fd, Deadline deadline) {
  return WaitFor(fd, POLLIN, deadline);
}

}  // namespace zpk::platform
