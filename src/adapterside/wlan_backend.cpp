/*
 * Keeps the WLAN client handles under one mutex, and builds interface GUIDs and SSIDs in the API's
 * form.
 */
#include "adapterside/wlan_backend.h"

#include <algorithm>
#include <cstring>

namespace zpk::adapterside {

uint32_t WlanBackend::OpenHandle(uint32_t clientVersion, uint32_t* negotiatedVersion,
                                 platform::WlanHandle* handle) {
  std::lock_guard lock(mutex_);
  *negotiatedVersion = std::min(clientVersion, platform::kWlanClientVersion);
  *handle = next_++;
  open_.insert(*handle);
  return platform::kWlanSuccess;
}

uint32_t WlanBackend::CloseHandle(platform::WlanHandle handle) {
  std::lock_guard lock(mutex_);
  return open_.erase(handle) != 0 ? platform::kWlanSuccess : platform::kWlanInvalidHandle;
}

bool WlanBackend::IsOpen(platform::WlanHandle handle) {
  std::lock_guard lock(mutex_);
  return open_.count(handle) != 0;
}

platform::WlanGuid InterfaceGuidOf(const std::array<uint8_t, 6>& mac) {
  platform::WlanGuid guid = {'M', 'R', 'W', '0'};
  // The MAC fills elements 10 through 15, after the four fixed letters at the start.
  std::copy(mac.begin(), mac.end(), guid.begin() + 10);
  return guid;
}

platform::WlanSsid SsidOf(std::string_view text) {
  platform::WlanSsid ssid;
  ssid.length = static_cast<uint32_t>(std::min(text.size(), ssid.bytes.size()));
  std::memcpy(ssid.bytes.data(), text.data(), ssid.length);
  return ssid;
}

}  // namespace zpk::adapterside
