#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "sim/connection_service.h"
#include "sim/sim_context.h"

// The simulated driver's answers to the control requests of its device: every command of the
// driver's command set with its exact buffer layout and size. Status figures move with the
// clock: the signal drifts a few dB around the network's value and beacons accumulate by the
// beacon period.

namespace zpk::sim {

class AdapterDriver {
 public:
  AdapterDriver(SimContext& context, ConnectionService& connection)
      : context_(context), connection_(connection) {}

  // Handles one request in place. Returns false to reject it; otherwise `*bytesReturned` is the
  // length of the reply at the start of `buffer`.
  bool Handle(uint32_t controlCode, std::vector<uint8_t>& buffer, uint32_t* bytesReturned);

 private:
  bool Query(uint32_t code, std::vector<uint8_t>& buffer, uint32_t* bytesReturned);
  bool Set(uint32_t code, const std::vector<uint8_t>& buffer);
  void FillStatus(uint8_t* payload);
  bool FillBssidList(std::vector<uint8_t>& buffer, uint32_t* bytesReturned);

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
