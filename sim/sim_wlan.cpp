/*
 * Answers WLAN-service calls for the simulated adapter and for a virtual interface whose GUID is
 * the adapter's with one element changed. Each call resolves the handle and interface first.
 * Unknown ones get an error, the virtual interface gets a fixed answer given by the caller, and
 * only the adapter's interface reaches the shared state, scan results and connection service.
 * BssEntryOf turns an environment network into a BSS entry with live signal, link quality and
 * timestamps; SimRadio's ScanResults uses it too.
 */
#include "sim/sim_wlan.h"

#include <algorithm>
#include <chrono>

#include "adapter/adapter_status.h"
#include "sim/sim_radio.h"

namespace zpk::sim {
namespace {

using adapterside::SsidOf;
using platform::WlanGuid;

// Capability bits: ESS is set on every entry, privacy only on networks that have it.
constexpr uint16_t kCapabilityEss = 0x0001;
constexpr uint16_t kCapabilityPrivacy = 0x0010;
// Matches the 2.4 GHz range ending at channel 14, so the PHY type and the band split agree.
constexpr uint32_t kFirst5GhzChannel = 15;
// The rates every simulated network offers, 500 kbit/s units (high bit: basic rate).
constexpr uint16_t kRates[] = {0x82, 0x84, 0x8b, 0x96, 0x0c, 0x12,
                               0x18, 0x24, 0x30, 0x48, 0x60, 0x6c};
constexpr const char* kVirtualDescription = "Virtual Wi-Fi Miniport Adapter (simulated)";

uint32_t PhyTypeOf(const Network& network) {
  // Channels 15 and up report OFDM, lower ones ERP.
  return network.channel >= kFirst5GhzChannel ? platform::kPhyTypeOfdm : platform::kPhyTypeErp;
}

}  // namespace

WlanGuid SimWlan::AdapterGuid() const {
  return adapterside::InterfaceGuidOf(context_.environment.adapter.mac);
}

WlanGuid SimWlan::VirtualGuid() const {
  WlanGuid guid = AdapterGuid();
  // Differs from the adapter GUID only in element 3. Resolve tests the adapter GUID first.
  guid[3] = '1';
  return guid;
}

SimWlan::Target SimWlan::Resolve(platform::WlanHandle handle, const WlanGuid& interface) {
  // A handle that is not open makes every interface unknown, including the adapter's own.
  if (!IsOpen(handle))
    return Target::kUnknown;
  if (interface == AdapterGuid())
    return Target::kAdapter;
  return interface == VirtualGuid() ? Target::kVirtual : Target::kUnknown;
}

// nullopt means the call is for the adapter and the caller goes on. Any other value is the whole
// answer: invalid-parameter for unknown interfaces, `virtualAnswer` for the virtual one.
std::optional<uint32_t> SimWlan::AnswerBesideAdapter(platform::WlanHandle handle,
                                                     const WlanGuid& interface,
                                                     uint32_t virtualAnswer) {
  switch (Resolve(handle, interface)) {
    case Target::kUnknown:
      return platform::kWlanInvalidParameter;
    case Target::kVirtual:
      return virtualAnswer;
    case Target::kAdapter:
      break;
  }
  return std::nullopt;
}

uint32_t SimWlan::EnumInterfaces(platform::WlanHandle handle,
                                 std::vector<platform::WlanInterfaceInfo>* list) {
  // Resolves against the adapter GUID only to test the handle; a closed handle gives
  // invalid-handle here rather than invalid-parameter.
  if (Resolve(handle, AdapterGuid()) == Target::kUnknown)
    return platform::kWlanInvalidHandle;
  // Two interfaces are always listed. The adapter shows connected while associated; the virtual
  // interface always shows disconnected.
  const bool associated = context_.state.Snapshot().association.has_value();
  *list = {{AdapterGuid(), description_,
            associated ? platform::kInterfaceConnected : platform::kInterfaceDisconnected},
           {VirtualGuid(), kVirtualDescription, platform::kInterfaceDisconnected}};
  return platform::kWlanSuccess;
}

uint32_t SimWlan::QueryRadioState(platform::WlanHandle handle, const WlanGuid& interface,
                                  std::vector<platform::WlanPhyRadioState>* phys) {
  // What the virtual interface answers (its radio is off); the adapter fills its own below.
  *phys = {{0, platform::kRadioOff, platform::kRadioOff}};
  if (auto answer = AnswerBesideAdapter(handle, interface, platform::kWlanSuccess))
    return *answer;
  // The switch is in software; the hardware switch stays on. One PHY per band the radio has.
  const uint32_t software =
      context_.state.Snapshot().radioOn ? platform::kRadioOn : platform::kRadioOff;
  const uint32_t radioType = context_.environment.adapter.radioType;
  phys->clear();
  // One PHY for 2.4 GHz, plus one if the radio type has 5 GHz and one if it has 802.11n. An
  // a/b/g/n type thus gets indices 0, 1 and 2, all sharing the software state.
  uint32_t index = 0;
  phys->push_back({index++, software, platform::kRadioOn});
  if (adapter::Supports5GHz(radioType))
    phys->push_back({index++, software, platform::kRadioOn});
  if (adapter::Supports80211n(radioType))
    phys->push_back({index++, software, platform::kRadioOn});
  return platform::kWlanSuccess;
}

uint32_t SimWlan::QueryCurrentConnection(platform::WlanHandle handle, const WlanGuid& interface,
                                         platform::WlanConnection* connection) {
  if (auto answer = AnswerBesideAdapter(handle, interface, platform::kWlanInvalidState))
    return *answer;
  const AdapterSnapshot snapshot = context_.state.Snapshot();
  // The virtual interface and an unassociated adapter both answer invalid-state.
  if (!snapshot.association)
    return platform::kWlanInvalidState;
  const Network& network = context_.environment.networks[snapshot.association->network];
  connection->state = platform::kInterfaceConnected;
  connection->ssid = SsidOf(network.ssid);
  connection->bssid = network.bssid;
  connection->phyType = PhyTypeOf(network);
  return platform::kWlanSuccess;
}

uint32_t SimWlan::SetRadioState(platform::WlanHandle handle, const WlanGuid& interface,
                                const platform::WlanPhyRadioState& state) {
  if (auto answer = AnswerBesideAdapter(handle, interface, platform::kWlanSuccess))
    return *answer;
  // Any software state other than on turns the radio off. The requested hardware state and PHY
  // index are not read.
  connection_.SetRadio(state.softwareState == platform::kRadioOn);
  return platform::kWlanSuccess;
}

uint32_t SimWlan::Scan(platform::WlanHandle handle, const WlanGuid& interface) {
  if (auto answer = AnswerBesideAdapter(handle, interface, platform::kWlanSuccess))
    return *answer;
  LogLine("scan requested through the WLAN service");
  StartScan(context_);
  return platform::kWlanSuccess;
}

uint32_t SimWlan::GetNetworkBssList(platform::WlanHandle handle, const WlanGuid& interface,
                                    uint32_t bssType, std::vector<platform::WlanBssEntry>* list) {
  // Cleared first, so every early return, error or not, leaves the list empty.
  list->clear();
  if (auto answer = AnswerBesideAdapter(handle, interface, platform::kWlanSuccess))
    return *answer;
  // Every simulated network is an infrastructure network.
  if (bssType == platform::kBssTypeIndependent)
    return platform::kWlanSuccess;
  for (const Network* network : ScannedNetworks(context_))
    list->push_back(BssEntryOf(*network, context_.clock));
  return platform::kWlanSuccess;
}

platform::WlanBssEntry BssEntryOf(const Network& network, platform::Clock& clock) {
  platform::WlanBssEntry bss;
  // Hidden networks leave the entry's SSID as default-constructed.
  if (!network.hidden)
    bss.ssid = SsidOf(network.ssid);
  bss.bssid = network.bssid;
  bss.bssType = platform::kBssTypeInfrastructure;
  bss.phyType = PhyTypeOf(network);
  bss.rssi = LiveRssi(network, clock);
  // Maps -100..-50 linearly onto 0..100: -60 gives 80. Values at -50 and above clamp to 100, and
  // -100 and below to 0.
  bss.linkQuality = static_cast<uint32_t>(std::clamp(2 * (bss.rssi + 100), 0, 100));
  bss.beaconPeriod = static_cast<uint16_t>(network.beaconPeriod);
  // Microseconds since the clock's epoch; the host timestamp is the same value.
  bss.timestamp = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(clock.Now().time_since_epoch())
          .count());
  bss.hostTimestamp = bss.timestamp;
  bss.capabilityInformation = kCapabilityEss | (network.privacy ? kCapabilityPrivacy : 0);
  bss.centerFrequencyKhz = ChannelFrequencyKhz(network.channel);
  bss.rates.assign(std::begin(kRates), std::end(kRates));
  // Information elements are copied as the environment gives them, without checking that they
  // match the SSID or privacy flag above.
  bss.ies = network.ies;
  return bss;
}

}  // namespace zpk::sim
