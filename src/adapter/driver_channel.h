#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "adapter/command_bridge.h"
#include "adapter/driver_commands.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/os_version.h"

namespace zpk::adapter {

// The only path from the program to the adapter driver. Each command goes through the driver's
// control device, opened and closed per command; once the driver's NDIS version puts the service
// level at 2 or more, each command is first offered to the bridge.
//
// Safe to share between threads. The level is an atomic; the probe of the driver's version runs
// under a lock, so a caller that finds a probe due or running waits for it and sees the level it
// found instead of the stale one. Commands themselves run concurrently (one device connection
// each).
class DriverChannel : public DriverCommands {
 public:
  using OsVersionQuery = std::function<bool(platform::OsVersion*)>;

  DriverChannel(platform::DeviceIo& devices, platform::NamedEvents& events, CommandBridge& bridge,
                OsVersionQuery osVersion = platform::QueryOsVersion);

  uint32_t SendCommand(Direction direction, uint32_t code, uint8_t* buffer, uint32_t size) override;
  int GetServiceLevel() override;
  bool SignalAutoProfileEvent() override;

 private:
  void RunProbe();
  // The device part of SendCommand: the bridge is not offered the command.
  uint32_t SendToDevice(Direction direction, uint32_t code, uint8_t* buffer, uint32_t size);

  platform::DeviceIo& devices_;
  platform::NamedEvents& events_;
  CommandBridge& bridge_;
  OsVersionQuery osVersion_;
  std::atomic<int> level_{1};
  std::atomic<bool> probeDue_{true};
  // Set before a due probe is taken and cleared after it ends, so a caller that comes between
  // sees that it must wait.
  std::atomic<bool> probing_{false};
  std::mutex probeLock_;
};

// The bridge in force until the WLAN service bridge exists: it declines every command.
class DecliningBridge : public CommandBridge {
 public:
  uint32_t Offer(Direction, uint32_t, uint8_t*, uint32_t) override { return 0; }
};

// The service level for a driver NDIS version of major.minor; 0 when the version leaves the
// level unchanged (a major version other than 6).
int ServiceLevelForNdis(uint8_t major, uint8_t minor);

}  // namespace zpk::adapter
