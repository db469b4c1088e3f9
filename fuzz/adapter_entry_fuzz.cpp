// A simulated adapter's entry file in the runtime directory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "adapter/adapter_status.h"
#include "platform/network_adapters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto adapter =
      zpk::platform::ParseAdapterEntry(std::string_view(reinterpret_cast<const char*>(data), size));
  if (adapter)
    zpk::adapter::ParseIpv4Octets(adapter->firstIpv4);
  // The whole input also goes straight to the IPv4 parser, not only a parsed entry's address, so
  // that parser sees arbitrary text.
  zpk::adapter::ParseIpv4Octets(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
