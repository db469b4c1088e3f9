#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "adapter/driver_commands.h"
#include "adapter/status_record.h"
#include "platform/network_adapters.h"
#include "store/adapter_facts.h"
#include "store/registry_access.h"

// Live facts of the adapter from the driver's raw answers. Nothing is cached: every call asks
// the driver (and the registry for the host fields) afresh.

namespace zpk::adapter {

inline constexpr uint32_t kStatusFilled = 0;
inline constexpr uint32_t kStatusNoRecord = 1;
using store::kRadioStateFailed;
using store::kRadioStateRead;

// Regulatory domain results: a code 0..63, 64 for none, or a two-letter country code (low byte
// first letter) above 64.
inline constexpr int32_t kRegDomainNone = 64;

// The current SSID: byte 0 the length (0..32), then the SSID bytes, zero past the length.
inline constexpr size_t kCurrentSsidSize = 33;
inline constexpr size_t kMaxSsidLength = 32;

// The adapter-description prefix used when the supplicant names no driver.
inline constexpr std::string_view kDefaultAdapterPrefix = "Pelvar";
inline constexpr std::string_view kSupplicantDriverValue = "Driver";
inline constexpr std::string_view kRadioChipSetValue = "RadioChipSet";

// Safe to call from any thread: it keeps no state of its own between calls.
class AdapterStatus : public store::AdapterFacts {
 public:
  AdapterStatus(DriverCommands& driver, store::RegistryAccess& registry,
                platform::NetworkAdapters& adapters)
      : driver_(driver), registry_(registry), adapters_(adapters) {}

  // Fills `record` from the driver and the host fields from the registry. Returns kStatusFilled
  // (also when the driver is unreachable: then cardState is 0 and only the host fields and the
  // stored driver version are set), kStatusNoRecord for a null record.
  uint32_t GetAdapterStatus(StatusRecord* record);
  // Fills the 33-byte `ssid`; length 0 when the driver cannot tell. Returns 0.
  uint32_t GetCurrentSsid(uint8_t* ssid);
  // The regulatory domain code, a two-letter country code, or kRegDomainNone (also on failure).
  int32_t GetRegulatoryDomain();
  // Writes 1 (on) or 0 (off); returns kRadioStateFailed, leaving `state` alone, on failure.
  uint32_t GetRadioState(uint32_t* state) override;
  // The RadioChipSet value of the GlobalConfig key, 0 when missing.
  uint32_t GetRadioChipSet() override;
  // radioType of a fresh snapshot (0 when the driver does not answer).
  uint32_t GetRadioType() override;
  // cardState of a fresh snapshot is kCardRadioDisabled.
  bool IsRadioDisabled() override;

  // The first IPv4 address of the first adapter whose description begins with the supplicant's
  // adapter prefix; nullopt when none is found.
  std::optional<std::array<uint8_t, 4>> LookUpAdapterIp();

 private:
  void FillHostFields(StatusRecord* record);

  DriverCommands& driver_;
  store::RegistryAccess& registry_;
  platform::NetworkAdapters& adapters_;
};

// Dotted-text address to octets: each part's decimal digits accumulate up to the next '.', each
// octet keeps its low 8 bits, an empty or missing part gives 0.
std::array<uint8_t, 4> ParseIpv4Octets(std::string_view text);

// Capability tests on a StatusRecord's radioType.
bool Supports5GHz(uint32_t radioType);
// 802.11n as the profile editor asks it: chip set 5 reads radioType 1 as 3.
bool SupportsNForEditor(uint32_t radioType, uint32_t radioChipSet);
bool Supports80211n(uint32_t radioType);

}  // namespace zpk::adapter
