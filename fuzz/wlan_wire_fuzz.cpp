// Decodes the WLAN service's requests and replies; the first byte picks the message kind.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/wlan_wire.h"

namespace wire = zpk::platform::wlan_wire;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no byte to pick a message kind.
  if (size == 0)
    return 0;
  std::span<const uint8_t> body(data + 1, size - 1);
  // The remainder of the first byte picks the decoder; for example, 7 selects case 2. The body is
  // the rest, and it is empty for a one-byte input.
  switch (data[0] % 5) {
    case 0:
      // Results are discarded; only a crash or sanitizer report counts.
      wire::DecodeRequest(body);
      break;
    case 1: {
      std::vector<zpk::platform::WlanInterfaceInfo> list;
      wire::DecodeInterfaces(body, &list);
      break;
    }
    case 2: {
      std::vector<zpk::platform::WlanPhyRadioState> phys;
      wire::DecodeRadioState(body, &phys);
      break;
    }
    case 3: {
      zpk::platform::WlanConnection connection;
      wire::DecodeConnection(body, &connection);
      break;
    }
    case 4: {
      uint32_t version = 0;
      wire::DecodeVersion(body, &version);
      break;
    }
  }
  return 0;
}
