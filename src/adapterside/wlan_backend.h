#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string_view>

#include "platform/wlan_api.h"

// What every backend of the WLAN service shares: the client handles it has handed out and not yet
// taken back, the GUID it gives an adapter's interface, and SSIDs in the API's form.

namespace zpk::adapterside {

// A backend of the WLAN service: the client handles are this class's; what the backend answers
// about its interfaces is its own.
class WlanBackend : public platform::WlanApi {
 public:
  // Negotiates the client version and hands out a new handle, open until CloseHandle.
  uint32_t OpenHandle(uint32_t clientVersion, uint32_t* negotiatedVersion,
                      platform::WlanHandle* handle) override;
  // kWlanInvalidHandle for a handle that is not open.
  uint32_t CloseHandle(platform::WlanHandle handle) override;

 protected:
  bool IsOpen(platform::WlanHandle handle);

 private:
  std::mutex mutex_;
  std::set<platform::WlanHandle> open_;
  platform::WlanHandle next_ = 1;
};

// "MRW0" and then the interface's MAC address in the last six bytes: stable for as long as the
// adapter is the same.
platform::WlanGuid InterfaceGuidOf(const std::array<uint8_t, 6>& mac);

// The SSID of `text`, cut to 32 bytes.
platform::WlanSsid SsidOf(std::string_view text);

}  // namespace zpk::adapterside
