/*
 * Named events over Unix datagram sockets: EventWaiter binds a socket at the event's path and
 * reads from it, while the handle from OpenForModify sends one byte for each Set. Several sets
 * before a Wait collapse into a single wake-up, because Wait drains every queued datagram.
 */
#include "platform/named_event.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths.h"

namespace zpk::platform {

namespace {

class SocketEventHandle : public EventHandle {
 public:
  explicit SocketEventHandle(Fd fd) : fd_(std::move(fd)) {}
  bool Set() override {
    // MSG_NOSIGNAL stops a departed waiter from raising SIGPIPE, and MSG_DONTWAIT stops Set from
    // blocking.
    const char signal = 1;
    return send(fd_.get(), &signal, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1 ||
           errno == EAGAIN;  // a full queue already holds a set
  }

 private:
  Fd fd_;
};

}  // namespace

std::unique_ptr<EventHandle> SocketNamedEvents::OpenForModify(std::string_view name) {
  std::string dir = runtimeDir_.empty() ? RuntimeDir() : runtimeDir_;
  Fd fd = ConnectDatagram(EventSocketPath(dir, name));
  if (!fd.valid())
    return nullptr;
  return std::make_unique<SocketEventHandle>(std::move(fd));
}

EventWaiter::EventWaiter(const std::string& runtimeDir, std::string_view name)
    : path_(EventSocketPath(runtimeDir, name)) {
  // Binds only if the runtime directory can be prepared; otherwise fd_ stays invalid and valid()
  // is false.
  if (EnsureRuntimeDir(runtimeDir, "event"))
    fd_ = BindDatagram(path_);
}

EventWaiter::~EventWaiter() {
  if (fd_.valid())
    unlink(path_.c_str());
}

bool EventWaiter::Wait(std::chrono::milliseconds timeout) {
  if (!fd_.valid() || !WaitReadable(fd_.get(), DeadlineIn(timeout)))
    return false;
  char drain[16];
  bool set = false;
  // Reads until the non-blocking recv fails, normally with EAGAIN once the queue is empty.
  while (recv(fd_.get(), drain, sizeof(drain), MSG_DONTWAIT) >= 0)
    set = true;
  return set;
}

}  // namespace zpk::platform
