#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "adapterside/service.h"
#include "adapterside/stream_listener.h"
#include "platform/unix_socket.h"

// Serves the driver's control device "\\.\mrwIOCTL" as a socket in the runtime directory: one
// request per connection (framing in platform/device_frame.h), answered in place by a handler.

namespace zpk::adapterside {

enum class DeviceAnswer {
  kDone,      // the request succeeded; the reply holds the bytes returned
  kRejected,  // the control request failed
  kHeld,      // the connection stays open without an answer (a driver that hangs)
};

class DeviceHandler {
 public:
  virtual ~DeviceHandler() = default;
  // Answers one request in place; `*bytesReturned` is the length of the reply at the start of
  // `buffer` when the answer is kDone.
  virtual DeviceAnswer Answer(uint32_t controlCode, std::vector<uint8_t>& buffer,
                              uint32_t* bytesReturned) = 0;
};

class DeviceService : public Service {
 public:
  DeviceService(std::string runtimeDir, DeviceHandler& handler)
      : runtimeDir_(std::move(runtimeDir)),
        handler_(handler),
        listener_([this](platform::Fd connection) { ServeConnection(std::move(connection)); }) {}
  ~DeviceService() override { Stop(); }

  // Watches `fd` on the service's thread as well: `onReadable` runs there whenever it can be
  // read. Only before Start; Stop forgets the watches.
  void Watch(int fd, std::function<void()> onReadable) {
    listener_.Watch(fd, std::move(onReadable));
  }
  // Closes the connections held without an answer. Only from a watch's callback.
  void ReleaseHeld();

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void ServeConnection(platform::Fd connection);

  std::string runtimeDir_;
  DeviceHandler& handler_;
  std::deque<platform::Fd> held_;  // only the listener's thread touches them
  StreamListener listener_;
};

// Whether a daemon already serves the device in `runtimeDir`: a second one would take over its
// sockets.
bool DeviceAlreadyServed(const std::string& runtimeDir);

}  // namespace zpk::adapterside
