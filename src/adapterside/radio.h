#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adapter/status_record.h"
#include "platform/wlan_api.h"
#include "store/records.h"

// What stands behind the adapter side: the radio that the driver's commands, the settings
// announcements and the DHCP requests reach. The adapter side turns its answers into the
// driver's buffer layouts; a radio only knows plain values.

namespace zpk::adapterside {

struct NdisVersion {
  uint8_t major = 0;
  uint8_t minor = 0;
};

class Radio {
 public:
  virtual ~Radio() = default;

  virtual NdisVersion DriverNdisVersion() = 0;
  virtual uint16_t RegulatoryDomain() = 0;
  // The status snapshot; a radio that cannot tell leaves fields zero.
  virtual adapter::StatusRecord Status() = 0;
  // The SSID of the network the adapter is associated with; empty when it is not.
  virtual std::string CurrentSsid() = 0;

  virtual bool RadioOn() = 0;
  virtual void SetRadio(bool on) = 0;

  virtual void StartScan() = 0;
  // The networks of the last completed scan, as the WLAN service lists them; none before one
  // has completed.
  virtual std::vector<platform::WlanBssEntry> ScanResults() = 0;

  // The configuration `index` (a profile 1..20, or 0 for ThirdPartyConfig, whose record is then
  // ignored) is now in force.
  virtual void ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record) = 0;
  virtual void ApplyGlobal(const store::GlobalConfig& global) = 0;
  // Reads the configuration in force from the registry and applies it, as after a bare
  // settings-changed event.
  virtual void ApplyFromRegistry() = 0;

  // Release and renew of the interface `name`, with the IP helper's result codes
  // (platform/ip_interfaces.h); kIpFileNotFound for an interface the radio does not serve.
  virtual uint32_t Release(std::string_view name) = 0;
  virtual uint32_t Renew(std::string_view name) = 0;
};

}  // namespace zpk::adapterside
