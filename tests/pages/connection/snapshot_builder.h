#pragma once

#include <cstring>
#include <string>

#include "pages/connection/status_snapshot.h"

namespace zpk::connection {

// A snapshot of the Office network as the simulator reports it, to vary per case.
inline StatusSnapshot OfficeSnapshot(uint32_t cardState, int32_t rssi = -58,
                                     std::array<uint8_t, 4> ip = {127, 20, 0, 100}) {
  StatusSnapshot snapshot;
  snapshot.record.cardState = cardState;
  std::strcpy(snapshot.record.configName, "Office");
  std::memcpy(snapshot.record.clientIp, ip.data(), 4);
  snapshot.record.rssi = rssi;
  snapshot.profileHasSsid = true;
  return snapshot;
}

}  // namespace zpk::connection
