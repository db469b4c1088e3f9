#pragma once

#include <cstring>

#include "adapter/scan.h"

namespace zpk::testing {

// A network as a scan reports it.
inline adapter::ScanEntry Network(const char* ssid, int32_t rssi, uint32_t privacy = 0,
                                  uint32_t securityType = 0) {
  adapter::ScanEntry entry{};
  std::strncpy(entry.ssid, ssid, sizeof entry.ssid - 1);
  entry.rssi = rssi;
  entry.privacy = privacy;
  entry.securityType = securityType;
  return entry;
}

}  // namespace zpk::testing
