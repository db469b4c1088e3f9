#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "diag/line_sink.h"
#include "platform/ip_interfaces.h"
#include "platform/registry.h"
#include "store/records.h"
#include "store/registry_access.h"

// Releasing and renewing the workstation's DHCP leases, narrated line by line.

namespace zpk::diag {

// The static-address marker: EnableDHCP 0 under this key means a fixed address.
inline constexpr std::string_view kTcpIpParmsKey = "Comm\\ZODUZ10A1\\Parms\\TcpIp";
inline constexpr std::string_view kEnableDhcpValue = "EnableDHCP";
inline constexpr size_t kAdapterNameMaxLength = 199;

struct ReleaseRenewServices {
  platform::Registry* registry = nullptr;
  platform::IpInterfaces* interfaces = nullptr;
  // The current GlobalConfig (its RadioState is the live radio state where the driver tells).
  std::function<store::GlobalConfig()> readGlobalConfig;
  // The adapter's own address, shown after "Static Address".
  std::function<std::array<uint8_t, 4>()> clientAddress;
};

// The supplicant's adapter name (the Driver value, low byte of each unit, at most 199
// characters); "Pelvar" when the value is missing or shorter than 2 characters.
std::string ReadAdapterName(store::RegistryAccess& access);
// True only when EnableDHCP can be read and is 0.
bool IsStaticallyAddressed(store::RegistryAccess& access);

// Runs the release pass and the renew pass over every interface whose name does not begin with
// the adapter name, narrating to `sink`. Never stops on a failed call. Returns false when a
// release or renew call failed or the interfaces could not be listed.
bool RunReleaseRenew(const ReleaseRenewServices& services, LineSink& sink);

}  // namespace zpk::diag
