/*
 * Answers the query and set requests of a simulated adapter in place in the caller's buffer.
 * Handle reads the request code from the first little-endian word and hands it to Query or Set;
 * replies are written right after the command header in fixed little-endian layouts. Queries read
 * one snapshot of the shared adapter state plus the static environment, while sets go to the
 * connection service or record a scan. A requested scan only stores its completion time, and
 * ScannedNetworks shows networks only once that time has passed. Reported signal levels drift with
 * the clock through LiveRssi.
 */
#include "sim/adapter_driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "adapter/driver_commands.h"
#include "adapter/status_record.h"
#include "sim/radio_bands.h"

namespace zpk::sim {

namespace {

using namespace zpk::adapter;

// Both the reply fields and the set arguments start right after the command header.
constexpr size_t kPayload = kCommandHeaderSize;
constexpr uint32_t kRadioOff = 0;
constexpr uint32_t kRadioOn = 1;
// A SettingsChanged index of -1 selects the global record instead of a profile.
constexpr int32_t kSettingsGlobalIndex = -1;

// NDIS_WLAN_BSSID_EX, as the list reply carries it.
constexpr size_t kBssidListCountOffset = kPayload;
// The list reply is a count word followed by variable-length entries.
constexpr size_t kBssidListFirstEntry = kPayload + 4;
// This is the fixed part of each entry before its IEs; the offsets written below (length 0, bssid
// 4, SSID 12, privacy 48, RSSI 52, and so on) all lie inside it.
constexpr size_t kBssidFixedSize = 116;
// The fixed fields are an 8-byte time stamp, then the interval at +8 and the capabilities at +10.
constexpr size_t kBeaconFixedFields = 12;  // time stamp, beacon interval, capabilities
constexpr uint32_t kConfigurationLength = 32;
constexpr uint32_t kInfrastructure = 1;
constexpr uint32_t kNetworkTypeDs = 1;
constexpr uint32_t kNetworkTypeOfdm5 = 2;
constexpr uint32_t kNetworkTypeOfdm24 = 3;
constexpr uint16_t kCapabilityEss = 0x0001;
constexpr uint16_t kCapabilityPrivacy = 0x0010;

// Signal drift: a slow swing of this many dB around the network's value.
constexpr double kRssiSwingDb = 3.0;
constexpr double kRssiSwingPeriodSeconds = 20.0;
// Beacon periods are counted in time units of 1024 µs.
constexpr double kMicrosecondsPerTimeUnit = 1024.0;

// Little-endian: 0x01020304 is stored as 04 03 02 01.
void PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void PutU16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

uint32_t GetU32(const uint8_t* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

// Zero-fills the field and copies at most width - 1 bytes, so the field always ends in a NUL; a
// 20-character name in a 16-byte field keeps its first 15 characters.
void PutText(char* field, size_t width, const std::string& text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// The rate the adapter picks by itself, in 500 kbit/s units.
uint32_t AutomaticRate(const Network& network, int32_t rssi) {
  // The comparisons are strict: -70 itself falls to the middle tier, which gives 72 (36 Mbit/s) on
  // channels above 14 and 48 (24 Mbit/s) otherwise; -80 and below give 22.
  if (rssi > -70)
    return 108;  // 54 Mbit/s
  if (rssi > -80)
    return network.channel > 14 ? 72 : 48;
  return 22;
}

}  // namespace

// Channel 6 gives 2437 MHz, 14 gives 2484, 184 gives 4920, and 36 falls to the last branch for
// 5180. Channel 0 also takes that branch and gives 5000.
uint32_t ChannelFrequencyKhz(uint32_t channel) {
  uint32_t mhz = 0;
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

// bytesReturned is cleared first, so every rejection reports zero bytes; a buffer shorter than the
// minimum command is rejected before any word is read.
bool AdapterDriver::Handle(uint32_t controlCode, std::vector<uint8_t>& buffer,
                           uint32_t* bytesReturned) {
  *bytesReturned = 0;
  if (buffer.size() < kMinCommandSize)
    return false;
  uint32_t code = GetU32(buffer.data());
  if (controlCode == kControlCodeQuery)
    return Query(code, buffer, bytesReturned);
  if (controlCode == kControlCodeSet)
    return Set(code, buffer);  // a set answers with no bytes
  return false;
}

bool AdapterDriver::Query(uint32_t code, std::vector<uint8_t>& buffer, uint32_t* bytesReturned) {
  uint8_t* payload = buffer.data() + kPayload;
  // One snapshot per query, so a reply is never built from two different states.
  AdapterSnapshot snapshot = context_.state.Snapshot();
  const AdapterSpec& adapter = context_.environment.adapter;
  switch (code) {
    case kOidGenDriverVersion:
      if (buffer.size() < kDriverVersionSize)
        return false;
      payload[0] = adapter.ndisMinor;
      payload[1] = adapter.ndisMajor;
      *bytesReturned = kDriverVersionSize;
      return true;
    case kOid80211Ssid: {
      if (buffer.size() < kSsidQuerySize)
        return false;
      // The reply is zeroed first, so with no association it carries length 0 and an empty SSID.
      std::memset(payload, 0, kSsidQuerySize - kPayload);
      if (snapshot.association) {
        const std::string& ssid = context_.environment.networks[snapshot.association->network].ssid;
        PutU32(payload, static_cast<uint32_t>(ssid.size()));
        std::memcpy(payload + 4, ssid.data(), ssid.size());
      }
      *bytesReturned = kSsidQuerySize;
      return true;
    }
    case kOid80211BssidList:
      return FillBssidList(buffer, bytesReturned);
    case kCmdRadioControl:
      PutU32(payload, snapshot.radioOn ? kRadioOn : kRadioOff);
      *bytesReturned = kRadioControlSize;
      return true;
    case kCmdRegulatoryDomain:
      PutU16(payload, adapter.regDomain);
      *bytesReturned = kRegulatoryDomainSize;
      return true;
    case kCmdAdapterStatus:
      if (buffer.size() < kAdapterStatusSize)
        return false;
      FillStatus(payload);
      *bytesReturned = kAdapterStatusSize;
      return true;
    default:
      return false;
  }
}

// Arguments are read after the header. Returning true means the change was applied; a set never
// returns reply bytes.
bool AdapterDriver::Set(uint32_t code, const std::vector<uint8_t>& buffer) {
  const uint8_t* payload = buffer.data() + kPayload;
  switch (code) {
    case kOid80211BssidListScan:
      LogLine("scan requested");
      // Only the completion time is stored; results show up later through ScannedNetworks.
      StartScan(context_);
      return true;
    case kCmdRadioControl: {
      uint32_t value = GetU32(payload);
      // A value other than 0 or 1 is rejected and changes nothing.
      if (value != kRadioOn && value != kRadioOff)
        return false;
      connection_.SetRadio(value == kRadioOn);
      return true;
    }
    case kCmdSettingsChanged: {
      // The word is read as signed, so 0xFFFFFFFF becomes -1, the global index.
      auto index = static_cast<int32_t>(GetU32(payload));
      if (index == kSettingsGlobalIndex) {
        if (buffer.size() < kSettingsChangedGlobalSize)
          return false;
        store::GlobalConfig global;
        std::memcpy(&global, payload + 4, sizeof(global));
        connection_.ApplyGlobal(global);
        return true;
      }
      // The profile record is copied only after the size check and only for the third-party index
      // or a profile index.
      if (buffer.size() < kSettingsChangedProfileSize ||
          (index != store::kThirdPartyIndex && !store::IsProfileIndex(index)))
        return false;
      store::ProfileRecord record;
      std::memcpy(&record, payload + 4, sizeof(record));
      LogLine("SettingsChanged for configuration " + std::to_string(index));
      connection_.ApplyProfile(index, record);
      return true;
    }
    default:
      return false;
  }
}

// Each request moves the completion to now + kScanDuration, so a request made during a scan hides
// the results until the new time.
void StartScan(SimContext& context) {
  context.state.StartScan(context.clock.Now() + kScanDuration);
}

// Empty while the radio is off, before the first scan, or while a scan is running; otherwise every
// network reachable with the adapter's radio type under the current radio mode. The pointers point
// into environment.networks.
std::vector<const Network*> ScannedNetworks(SimContext& context) {
  AdapterSnapshot snapshot = context.state.Snapshot();
  std::vector<const Network*> networks;
  if (!snapshot.radioOn || !snapshot.scanDoneAt || context.clock.Now() < *snapshot.scanDoneAt)
    return networks;
  for (const Network& network : context.environment.networks) {
    if (NetworkReachable(context.environment.adapter.radioType, snapshot.radioMode, network))
      networks.push_back(&network);
  }
  return networks;
}

// A sine of the clock's absolute seconds with a 20 s period and 3 dB amplitude, rounded: at 5 s
// the sine is 1, so a network at -60 reads -57.
int32_t LiveRssi(const Network& network, platform::Clock& clock) {
  double seconds = std::chrono::duration<double>(clock.Now().time_since_epoch()).count();
  double swing = kRssiSwingDb * std::sin(2.0 * M_PI * seconds / kRssiSwingPeriodSeconds);
  return network.rssi + static_cast<int32_t>(std::lround(swing));
}

// The record starts zeroed, and the adapter fields are always filled. Association details are
// filled only when the radio is on and there is an association; otherwise the card reads
// not-associated with the adapter's own transmit power.
void AdapterDriver::FillStatus(uint8_t* payload) {
  AdapterSnapshot snapshot = context_.state.Snapshot();
  const AdapterSpec& adapter = context_.environment.adapter;
  StatusRecord status{};
  status.cardState = kCardNotAssociated;
  std::memcpy(status.clientMac, adapter.mac.data(), sizeof(status.clientMac));
  status.driverVersion = adapter.driverVersion;
  status.radioType = adapter.radioType;
  if (snapshot.radioOn && snapshot.association) {
    const Association& association = *snapshot.association;
    const Network& network = context_.environment.networks[association.network];
    status.cardState = association.cardState;
    PutText(status.configName, sizeof(status.configName), association.configName);
    PutText(status.clientName, sizeof(status.clientName), association.clientName);
    // The client IP stays zero when the lease has no address.
    if (auto address = context_.lease.Address())
      std::memcpy(status.clientIp, address->data(), sizeof(status.clientIp));
    std::memcpy(status.apMac, network.bssid.data(), sizeof(status.apMac));
    std::memcpy(status.apIp, network.apIp.data(), sizeof(status.apIp));
    PutText(status.apName, sizeof(status.apName), network.apName);
    status.eapType = association.eapType;
    status.channel = network.channel;
    status.rssi = LiveRssi(network, context_.clock);
    status.bitRate =
        association.bitRate != 0 ? association.bitRate : AutomaticRate(network, status.rssi);
    // A nonzero profile power is capped at the adapter's; 0 takes the adapter's.
    status.txPower =
        association.txPower != 0 ? std::min(association.txPower, adapter.txPower) : adapter.txPower;
    status.dtimPeriod = network.dtimPeriod;
    status.beaconPeriod = network.beaconPeriod;
    double elapsedUs =
        std::chrono::duration<double, std::micro>(context_.clock.Now() - association.since).count();
    // Worked example: 10 s at a beacon period of 100 gives 10,000,000 / 102,400 ≈ 97.7 beacons,
    // stored as 97; with power save and DTIM 3 it is 32.
    double beacons = elapsedUs / (network.beaconPeriod * kMicrosecondsPerTimeUnit);
    // Under power save the adapter wakes only for the DTIM beacons.
    if (association.powerSave != 0)
      beacons /= network.dtimPeriod;
    // The clamp keeps a negative count, from a clock earlier than the association, at zero.
    status.beaconCount = static_cast<uint32_t>(std::max(0.0, beacons));
  } else {
    status.txPower = adapter.txPower;
  }
  std::memcpy(payload, &status, sizeof(status));
}

// Zeroes the whole payload first, so fields and padding not written below read zero. If an entry
// does not fit, it returns false and Handle's cleared bytesReturned stays 0.
bool AdapterDriver::FillBssidList(std::vector<uint8_t>& buffer, uint32_t* bytesReturned) {
  if (buffer.size() < kBssidListFirstEntry)
    return false;
  std::fill(buffer.begin() + kPayload, buffer.end(), 0);
  size_t pos = kBssidListFirstEntry;
  uint32_t count = 0;
  for (const Network* scanned : ScannedNetworks(context_)) {
    const Network& network = *scanned;
    size_t ieLength = kBeaconFixedFields + network.ies.size();
    // Rounded up to 4 bytes: 5 IE bytes give 116 + 12 + 5 = 133, so the entry takes 136.
    size_t length = (kBssidFixedSize + ieLength + 3) & ~size_t{3};
    // pos never exceeds buffer.size(): it starts at a checked value and grows only by lengths that
    // fit, so this subtraction cannot wrap.
    if (buffer.size() - pos < length)
      return false;  // too small: the caller grows its buffer and asks again
    uint8_t* entry = buffer.data() + pos;
    PutU32(entry, static_cast<uint32_t>(length));
    std::memcpy(entry + 4, network.bssid.data(), 6);
    // A hidden network keeps SSID length 0 and no SSID bytes.
    if (!network.hidden) {
      PutU32(entry + 12, static_cast<uint32_t>(network.ssid.size()));
      std::memcpy(entry + 16, network.ssid.data(), network.ssid.size());
    }
    PutU32(entry + 48, network.privacy ? 1 : 0);
    // A negative RSSI is stored as its two's-complement word.
    PutU32(entry + 52, static_cast<uint32_t>(LiveRssi(network, context_.clock)));
    // Channels above 14 are 5 GHz OFDM, channels 1 to 14 are 2.4 GHz OFDM, and 0 is DS.
    PutU32(entry + 56, network.channel > 14  ? kNetworkTypeOfdm5
                       : network.channel > 0 ? kNetworkTypeOfdm24
                                             : kNetworkTypeDs);
    PutU32(entry + 60, kConfigurationLength);
    PutU32(entry + 64, network.beaconPeriod);
    PutU32(entry + 72, ChannelFrequencyKhz(network.channel));
    PutU32(entry + 92, kInfrastructure);
    // The same rate set is written for every network.
    const uint8_t rates[] = {0x82, 0x84, 0x8b, 0x96, 0x0c, 0x12,
                             0x18, 0x24, 0x30, 0x48, 0x60, 0x6c};
    std::memcpy(entry + 96, rates, sizeof(rates));
    // The IE length counts the fixed fields and the network's IEs, but not the padding.
    PutU32(entry + 112, static_cast<uint32_t>(ieLength));
    uint8_t* ies = entry + kBssidFixedSize;
    // The 8-byte time stamp stays zero from the fill above.
    PutU16(ies + 8, static_cast<uint16_t>(network.beaconPeriod));
    PutU16(ies + 10, kCapabilityEss | (network.privacy ? kCapabilityPrivacy : 0));
    std::copy(network.ies.begin(), network.ies.end(), ies + kBeaconFixedFields);
    pos += length;
    ++count;
  }
  // The count is written after the loop. bytesReturned is pos, which includes the header, the
  // count word and the padding of each entry.
  PutU32(buffer.data() + kBssidListCountOffset, count);
  *bytesReturned = static_cast<uint32_t>(pos);
  return true;
}

}  // namespace zpk::sim
