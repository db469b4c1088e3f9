#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/unix_socket.h"

// Named events ("Global\NAME"). The waiter binds a datagram socket at the event's path in the
// runtime directory; setting the event sends it one datagram. Opening an event fails while
// nobody waits on it, as opening a missing named event does.

namespace zpk::platform {

class EventHandle {
 public:
  virtual ~EventHandle() = default;  // closes the event
  // Signals the event; false when the waiter is gone or the signal could not be sent.
  virtual bool Set() = 0;
};

class NamedEvents {
 public:
  virtual ~NamedEvents() = default;
  // Opens the event for modifying its state; nullptr when nobody waits on it.
  virtual std::unique_ptr<EventHandle> OpenForModify(std::string_view name) = 0;
};

class SocketNamedEvents : public NamedEvents {
 public:
  // An empty `runtimeDir` means the process-wide RuntimeDir() at each open.
  explicit SocketNamedEvents(std::string runtimeDir = {}) : runtimeDir_(std::move(runtimeDir)) {}
  std::unique_ptr<EventHandle> OpenForModify(std::string_view name) override;

 private:
  std::string runtimeDir_;
};

// The waiting side of a named event: exists (and can be opened by others) for its lifetime.
class EventWaiter {
 public:
  // Binds the event's socket; check valid() afterwards.
  EventWaiter(const std::string& runtimeDir, std::string_view name);
  ~EventWaiter();  // removes the socket
  EventWaiter(const EventWaiter&) = delete;
  EventWaiter& operator=(const EventWaiter&) = delete;

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }
  // Waits up to `timeout` for the event; true when it was set (every pending set is consumed,
  // as an auto-reset event collapses repeated sets).
  bool Wait(std::chrono::milliseconds timeout);

 private:
  std::string path_;
  Fd fd_;
};

}  // namespace zpk::platform
