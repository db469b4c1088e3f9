#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "adapter/command_bridge.h"
#include "platform/named_event.h"
#include "platform/wlan_api.h"

// The WLAN service bridge: serves the settings-changed notice, the radio switch and state, the
// current SSID, the scan and the BSS list through the WLAN API, answering in the driver's buffer
// formats. Everything else, and every failure, is declined so the channel uses the device.

namespace zpk::adapter {

// Bridge results.
inline constexpr uint32_t kBridgeDeclined = 0;
inline constexpr uint32_t kBridgeServed = 1;

// The longest a caller waits for the shared client's lock.
inline constexpr std::chrono::milliseconds kClientLockWait{5000};

class WlanBridge : public CommandBridge {
 public:
  WlanBridge(platform::WlanApi& api, platform::NamedEvents& events,
             std::chrono::milliseconds lockWait = kClientLockWait)
      : api_(api), events_(events), lockWait_(lockWait) {}

  // kBridgeServed when the command was served in `buffer`, else kBridgeDeclined.
  uint32_t Offer(Direction direction, uint32_t code, uint8_t* buffer, uint32_t size) override;

  // Callers sharing the client right now; for tests.
  int users() const { return users_.load(); }

 private:
  struct Client {
    platform::WlanHandle handle = 0;
    std::vector<platform::WlanInterfaceInfo> interfaces;
    std::optional<platform::WlanGuid> interface;  // the first listed, none when the list is empty
  };

  uint32_t WithClient(const std::function<uint32_t(const Client&)>& service);
  bool AcquireClient();
  void ReleaseClient();
  bool OpenClient();

  uint32_t SettingsChanged();
  uint32_t SwitchRadio(const Client& client, uint8_t* buffer);
  uint32_t RadioState(const Client& client, uint8_t* buffer);
  uint32_t CurrentSsid(const Client& client, uint8_t* buffer, uint32_t size);
  uint32_t StartScan(const Client& client);
  uint32_t BssList(const Client& client, uint8_t* buffer, uint32_t size);

  platform::WlanApi& api_;
  platform::NamedEvents& events_;
  std::chrono::milliseconds lockWait_;
  // The client's lock and its user count, shared by overlapping callers.
  std::timed_mutex lock_;
  std::atomic<int> users_{0};
  std::optional<Client> client_;
};

}  // namespace zpk::adapter
