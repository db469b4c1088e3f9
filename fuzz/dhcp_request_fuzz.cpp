// Feeds arbitrary bytes to the simulator's DHCP request decoder; whatever it accepts must
// encode back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/ip_interfaces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto request = zpk::platform::DecodeDhcpRequest({data, size});
  if (!request)
    return 0;
  std::array<uint8_t, zpk::platform::kDhcpRequestSize> again{};
  if (!zpk::platform::EncodeDhcpRequest(*request, &again) ||
      std::memcmp(again.data(), data, size) != 0)
    __builtin_trap();
  return 0;
}
