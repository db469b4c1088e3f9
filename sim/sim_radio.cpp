/*
 * Computes the simulated radio's answers from the environment, the shared adapter state and the
 * clock. A scan completes after a fixed delay and then lists the networks reachable under the
 * current radio mode. Status records are filled from the current association, with signal and
 * beacon figures derived from the time now. SimRadio reads the state only through snapshots and
 * forwards radio, profile and configuration changes to the connection service. Release and Renew
 * act on the lease, and only for the simulated interface.
 */
#include "sim/sim_radio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "adapterside/daemon_log.h"
#include "platform/ip_interfaces.h"
#include "sim/radio_bands.h"
#include "sim/sim_wlan.h"

namespace zpk::sim {

namespace {

using adapter::StatusRecord;

// Signal drift: a slow swing of this many dB around the network's value.
constexpr double kRssiSwingDb = 3.0;
constexpr double kRssiSwingPeriodSeconds = 20.0;
constexpr double kMicrosecondsPerTimeUnit = 1024.0;

// Zero-fills the fixed-width field and copies at most width - 1 bytes, so the text always ends in
// a NUL and longer text is cut. `width` must be at least 1.
void PutText(char* field, size_t width, const std::string& text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// The rate the adapter picks by itself, in 500 kbit/s units.
uint32_t AutomaticRate(const Network& network, int32_t rssi) {
  // Rates by signal: above -70 gives 108. From -79 to -70 gives 72 on channels above 14 and 48
  // otherwise. At -80 and below the rate is 22.
  if (rssi > -70)
    return 108;  // 54 Mbit/s
  if (rssi > -80)
    return network.channel > 14 ? 72 : 48;
  return 22;
}

std::string Dotted(const Ipv4Address& address) {
  return std::to_string(address[0]) + "." + std::to_string(address[1]) + "." +
         std::to_string(address[2]) + "." + std::to_string(address[3]);
}

}  // namespace

uint32_t ChannelFrequencyKhz(uint32_t channel) {
  uint32_t mhz = 0;
  // Examples: channel 6 gives 2437 MHz, channel 14 gives 2484, channel 184 gives 4920 and channel
  // 36 gives 5180. Any other number, including 0, takes the 5 GHz formula.
  if (channel >= 1 && channel <= 13)
    mhz = 2407 + 5 * channel;
  else if (channel == 14)
    mhz = 2484;
  else if (channel >= 184 && channel <= 216)
    mhz = 4000 + 5 * channel;
  else
    mhz = 5000 + 5 * channel;
  return mhz * 1000;
}

void StartScan(SimContext& context) {
  // Only the done time is stored; ScannedNetworks compares the clock against it, so a new request
  // empties the list until it elapses.
  context.state.StartScan(context.clock.Now() + kScanDuration);
}

std::vector<const Network*> ScannedNetworks(SimContext& context) {
  AdapterSnapshot snapshot = context.state.Snapshot();
  std::vector<const Network*> networks;
  // Empty while the radio is off, before any scan and until the done time. The pointers refer into
  // the environment's network vector, which must outlive the returned list.
  if (!snapshot.radioOn || !snapshot.scanDoneAt || context.clock.Now() < *snapshot.scanDoneAt)
    return networks;
  for (const Network& network : context.environment.networks) {
    if (NetworkReachable(context.environment.adapter.radioType, snapshot.radioMode, network))
      networks.push_back(&network);
  }
  return networks;
}

int32_t LiveRssi(const Network& network, platform::Clock& clock) {
  double seconds = std::chrono::duration<double>(clock.Now().time_since_epoch()).count();
  // The swing is sinusoidal with a 20 s period. At 5 s it is +3, so a -60 network reads -57; at 15
  // s the same network reads -63.
  double swing = kRssiSwingDb * std::sin(2.0 * M_PI * seconds / kRssiSwingPeriodSeconds);
  return network.rssi + static_cast<int32_t>(std::lround(swing));
}

adapterside::NdisVersion SimRadio::DriverNdisVersion() {
  const AdapterSpec& adapter = context_.environment.adapter;
  return {adapter.ndisMajor, adapter.ndisMinor};
}

uint16_t SimRadio::RegulatoryDomain() {
  return context_.environment.adapter.regDomain;
}

StatusRecord SimRadio::Status() {
  AdapterSnapshot snapshot = context_.state.Snapshot();
  const AdapterSpec& adapter = context_.environment.adapter;
  // Value-initialised, so every field not set below reads as zero, including clientIp while no
  // address is leased.
  StatusRecord status{};
  status.cardState = adapter::kCardNotAssociated;
  std::memcpy(status.clientMac, adapter.mac.data(), sizeof(status.clientMac));
  status.driverVersion = adapter.driverVersion;
  status.radioType = adapter.radioType;
  // With the radio off or unassociated, only identity fields and the adapter's full transmit power
  // are reported.
  if (!snapshot.radioOn || !snapshot.association) {
    status.txPower = adapter.txPower;
    return status;
  }
  const Association& association = *snapshot.association;
  // The association's network is an index into the environment's network list.
  const Network& network = context_.environment.networks[association.network];
  status.cardState = association.cardState;
  PutText(status.configName, sizeof(status.configName), association.configName);
  PutText(status.clientName, sizeof(status.clientName), association.clientName);
  if (auto address = context_.lease.Address())
    std::memcpy(status.clientIp, address->data(), sizeof(status.clientIp));
  std::memcpy(status.apMac, network.bssid.data(), sizeof(status.apMac));
  std::memcpy(status.apIp, network.apIp.data(), sizeof(status.apIp));
  PutText(status.apName, sizeof(status.apName), network.apName);
  status.eapType = association.eapType;
  status.channel = network.channel;
  status.rssi = LiveRssi(network, context_.clock);
  // A stored value of 0 means automatic: bitRate then follows AutomaticRate on the live signal. A
  // txPower of 0 means the adapter maximum, and a nonzero value is capped at it, so 200 on a 100
  // adapter reports 100.
  status.bitRate =
      association.bitRate != 0 ? association.bitRate : AutomaticRate(network, status.rssi);
  status.txPower =
      association.txPower != 0 ? std::min(association.txPower, adapter.txPower) : adapter.txPower;
  status.dtimPeriod = network.dtimPeriod;
  status.beaconPeriod = network.beaconPeriod;
  // Worked example: a beacon period of 100 units is 102400 µs, so 10 s since association gives
  // about 97.6, reported as 97. With power save and DTIM 3 it becomes 32. The max with 0 covers a
  // clock earlier than `since`.
  double elapsedUs =
      std::chrono::duration<double, std::micro>(context_.clock.Now() - association.since).count();
  double beacons = elapsedUs / (network.beaconPeriod * kMicrosecondsPerTimeUnit);
  // Under power save the adapter wakes only for the DTIM beacons.
  if (association.powerSave != 0)
    beacons /= network.dtimPeriod;
  status.beaconCount = static_cast<uint32_t>(std::max(0.0, beacons));
  return status;
}

std::string SimRadio::CurrentSsid() {
  AdapterSnapshot snapshot = context_.state.Snapshot();
  if (!snapshot.association)
    return {};
  return context_.environment.networks[snapshot.association->network].ssid;
}

bool SimRadio::RadioOn() {
  return context_.state.Snapshot().radioOn;
}

void SimRadio::SetRadio(bool on) {
  connection_.SetRadio(on);
}

void SimRadio::StartScan() {
  sim::StartScan(context_);
}

std::vector<platform::WlanBssEntry> SimRadio::ScanResults() {
  std::vector<platform::WlanBssEntry> list;
  for (const Network* network : ScannedNetworks(context_))
    list.push_back(BssEntryOf(*network, context_.clock));
  return list;
}

void SimRadio::ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record) {
  connection_.ApplyProfile(index, record);
}

void SimRadio::ApplyGlobal(const store::GlobalConfig& global) {
  connection_.ApplyGlobal(global);
}

void SimRadio::ApplyFromRegistry() {
  connection_.ApplyFromRegistry();
}

uint32_t SimRadio::Release(std::string_view name) {
  // Names other than the simulated interface get file-not-found. An interface without an address
  // gets not-associated and leaves the lease untouched.
  if (name != kSimInterfaceName)
    return platform::kIpFileNotFound;
  const auto address = context_.lease.Address();
  if (!address)
    return platform::kIpAddressNotAssociated;
  context_.lease.Release();
  LogLine("dhcp: released " + Dotted(*address));
  return platform::kIpSuccess;
}

uint32_t SimRadio::Renew(std::string_view name) {
  if (name != kSimInterfaceName)
    return platform::kIpFileNotFound;
  // Renewing needs an association. The address is derived from the MAC again, so renewing on the
  // same network yields the same address.
  const auto association = context_.state.Snapshot().association;
  if (!association)
    return platform::kIpAddressNotAssociated;
  const Ipv4Address address =
      context_.lease.Acquire(context_.environment.networks[association->network]);
  LogLine("dhcp: renewed " + Dotted(address));
  return platform::kIpSuccess;
}

}  // namespace zpk::sim
