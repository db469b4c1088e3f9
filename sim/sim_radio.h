#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "adapterside/radio.h"
#include "sim/connection_service.h"
#include "sim/sim_context.h"

// The simulated radio: the environment file's networks, heard and joined as the connection
// service decides. Status figures move with the clock: the signal drifts a few dB around the
// network's value and beacons accumulate by the beacon period.

namespace zpk::sim {

class SimRadio : public adapterside::Radio {
 public:
  SimRadio(SimContext& context, ConnectionService& connection)
      : context_(context), connection_(connection) {}

  adapterside::NdisVersion DriverNdisVersion() override;
  uint16_t RegulatoryDomain() override;
  adapter::StatusRecord Status() override;
  std::string CurrentSsid() override;
  bool RadioOn() override;
  void SetRadio(bool on) override;
  void StartScan() override;
  std::vector<platform::WlanBssEntry> ScanResults() override;
  void ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record) override;
  void ApplyGlobal(const store::GlobalConfig& global) override;
  void ApplyFromRegistry() override;
  // Only the simulated adapter's interface ("mrw0"): releasing drops its address, renewing takes
  // one again from the associated network's subnet.
  uint32_t Release(std::string_view name) override;
  uint32_t Renew(std::string_view name) override;

 private:
  SimContext& context_;
  ConnectionService& connection_;
};

// How long a scan takes. From a scan request until then the BSS list is empty, as it is before
// the first scan.
inline constexpr std::chrono::milliseconds kScanDuration{1200};

// Records a scan request made now.
void StartScan(SimContext& context);
// The networks the BSS list holds now: the environment's, once a scan has completed with the
// radio on; none otherwise.
std::vector<const Network*> ScannedNetworks(SimContext& context);
// A network's signal now: its value in the environment, drifting a few dB with the clock.
int32_t LiveRssi(const Network& network, platform::Clock& clock);

// Centre frequency in kHz of a channel number (2.4 GHz, 5 GHz and the 4.9 GHz channels).
uint32_t ChannelFrequencyKhz(uint32_t channel);

}  // namespace zpk::sim
