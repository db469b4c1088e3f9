// Reads one buffer as the attributes of an nl80211 reply (station, interface, regulatory
// domain) and as an rfkill event.
#include <cstddef>
#include <cstdint>
#include <span>

#include "mrwd/rfkill.h"
#include "mrwd/station_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  zpk::mrwd::ParseStationAttributes(bytes);
  zpk::mrwd::ParseInterfaceAttributes(bytes);
  zpk::mrwd::ParseRegulatoryAttributes(bytes);
  zpk::mrwd::ParseRfkillEvent(bytes);
  return 0;
}
