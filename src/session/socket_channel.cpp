#include "session/socket_channel.h"

#include "adapter/driver_channel.h"
#include "adapter/wlan_bridge.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/wlan_api.h"

namespace zpk::session {

namespace {

// What the channel stands on; a base class so that it is built before the channel and
// destroyed after it.
struct SocketParts {
  explicit SocketParts(const std::string& runtimeDir)
      : devices(runtimeDir),
        events(runtimeDir),
        wlan(platform::WlanServiceSocketPath(runtimeDir)) {}

  platform::SocketDeviceIo devices;
  platform::SocketNamedEvents events;
  platform::SocketWlanApi wlan;
  adapter::WlanBridge bridge{wlan, events};
};

class SocketChannel : private SocketParts, public adapter::DriverChannel {
 public:
  explicit SocketChannel(const std::string& runtimeDir)
      : SocketParts(runtimeDir), DriverChannel(devices, events, bridge) {}
};

}  // namespace

std::unique_ptr<adapter::DriverCommands> OpenSocketChannel(const std::string& runtimeDir) {
  return std::make_unique<SocketChannel>(runtimeDir);
}

}  // namespace zpk::session
