/*
 * Answers driver control requests in place from the radio's state. Answer turns Handle's success
 * into kDone or kRejected. Handle reads the command code from the first four bytes and dispatches
 * to Query or Set. Queries write their reply after the command header and set its length. Sets
 * change the radio and return no bytes. FillBssidList lays scan results out as NDIS BSSID entries.
 * Every multi-byte field is little-endian.
 */
#include "adapterside/driver_answers.h"

#include <algorithm>
#include <cstring>

#include "adapter/driver_commands.h"
#include "adapterside/daemon_log.h"

namespace zpk::adapterside {

namespace {

using namespace zpk::adapter;

constexpr size_t kPayload = kCommandHeaderSize;
constexpr uint32_t kRadioOff = 0;
constexpr uint32_t kRadioOn = 1;
// Settings-changed index meaning the payload carries global settings instead of a profile record.
constexpr int32_t kSettingsGlobalIndex = -1;

// NDIS_WLAN_BSSID_EX, as the list reply carries it.
constexpr size_t kBssidListCountOffset = kPayload;
constexpr size_t kBssidListFirstEntry = kPayload + 4;
// Fixed part of one BSSID entry before its IE area. Every offset written in FillBssidList below
// 116 falls inside it.
constexpr size_t kBssidFixedSize = 116;
constexpr size_t kBeaconFixedFields = 12;  // time stamp, beacon interval, capabilities
constexpr size_t kMaxSsidBytes = 32;
constexpr uint32_t kConfigurationLength = 32;
constexpr uint32_t kIndependent = 0;
constexpr uint32_t kInfrastructure = 1;
constexpr uint32_t kNetworkTypeDs = 1;
constexpr uint32_t kNetworkTypeOfdm5 = 2;
constexpr uint32_t kNetworkTypeOfdm24 = 3;
// The top of the 2.4 GHz band; higher frequencies are reported as 5 GHz OFDM.
constexpr uint32_t kLast24GhzKhz = 2484000;
constexpr size_t kMaxRates = 16;
constexpr uint16_t kCapabilityPrivacy = 0x0010;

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

// E.g. 5180000 gives kNetworkTypeOfdm5, 2412000 gives kNetworkTypeOfdm24, and 0 gives
// kNetworkTypeDs.
uint32_t NetworkTypeOf(uint32_t frequencyKhz) {
  return frequencyKhz > kLast24GhzKhz ? kNetworkTypeOfdm5
         : frequencyKhz > 0           ? kNetworkTypeOfdm24
                                      : kNetworkTypeDs;
}

}  // namespace

DeviceAnswer DriverAnswers::Answer(uint32_t controlCode, std::vector<uint8_t>& buffer,
                                   uint32_t* bytesReturned) {
  return Handle(controlCode, buffer, bytesReturned) ? DeviceAnswer::kDone : DeviceAnswer::kRejected;
}

// Zeroes the reply length first, so every rejection reports no bytes. Buffers shorter than
// kMinCommandSize are rejected before the code is read.
bool DriverAnswers::Handle(uint32_t controlCode, std::vector<uint8_t>& buffer,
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

bool DriverAnswers::Query(uint32_t code, std::vector<uint8_t>& buffer, uint32_t* bytesReturned) {
  uint8_t* payload = buffer.data() + kPayload;
  switch (code) {
    case kOidGenDriverVersion: {
      if (buffer.size() < kDriverVersionSize)
        return false;
      NdisVersion version = radio_.DriverNdisVersion();
      payload[0] = version.minor;
      payload[1] = version.major;
      *bytesReturned = kDriverVersionSize;
      return true;
    }
    case kOid80211Ssid: {
      if (buffer.size() < kSsidQuerySize)
        return false;
      // Clears the whole SSID area so bytes past a short SSID read as zero. An SSID longer than 32
      // bytes is cut to 32.
      std::memset(payload, 0, kSsidQuerySize - kPayload);
      std::string ssid = radio_.CurrentSsid();
      ssid.resize(std::min(ssid.size(), kMaxSsidBytes));
      PutU32(payload, static_cast<uint32_t>(ssid.size()));
      std::memcpy(payload + 4, ssid.data(), ssid.size());
      *bytesReturned = kSsidQuerySize;
      return true;
    }
    case kOid80211BssidList:
      return FillBssidList(buffer, bytesReturned);
    case kCmdRadioControl:
      PutU32(payload, radio_.RadioOn() ? kRadioOn : kRadioOff);
      *bytesReturned = kRadioControlSize;
      return true;
    case kCmdRegulatoryDomain:
      PutU16(payload, radio_.RegulatoryDomain());
      *bytesReturned = kRegulatoryDomainSize;
      return true;
    case kCmdAdapterStatus: {
      if (buffer.size() < kAdapterStatusSize)
        return false;
      // The whole packed record is copied in one piece right after the header.
      StatusRecord status = radio_.Status();
      std::memcpy(payload, &status, sizeof(status));
      *bytesReturned = kAdapterStatusSize;
      return true;
    }
    default:
      return false;
  }
}

bool DriverAnswers::Set(uint32_t code, const std::vector<uint8_t>& buffer) {
  const uint8_t* payload = buffer.data() + kPayload;
  switch (code) {
    case kOid80211BssidListScan:
      // The set succeeds as soon as the scan is started, without waiting for results.
      LogLine("scan requested");
      radio_.StartScan();
      return true;
    case kCmdRadioControl: {
      // Only 0 and 1 are accepted; any other value rejects the set without touching the radio.
      uint32_t value = GetU32(payload);
      if (value != kRadioOn && value != kRadioOff)
        return false;
      radio_.SetRadio(value == kRadioOn);
      return true;
    }
    case kCmdSettingsChanged: {
      // Index -1 carries a GlobalConfig. Any other index must be ThirdParty or a profile index and
      // carries a ProfileRecord. Each follows the 4-byte index and has its own minimum buffer
      // size.
      auto index = static_cast<int32_t>(GetU32(payload));
      if (index == kSettingsGlobalIndex) {
        if (buffer.size() < kSettingsChangedGlobalSize)
          return false;
        store::GlobalConfig global;
        std::memcpy(&global, payload + 4, sizeof(global));
        radio_.ApplyGlobal(global);
        return true;
      }
      if (buffer.size() < kSettingsChangedProfileSize ||
          (index != store::kThirdPartyIndex && !store::IsProfileIndex(index)))
        return false;
      store::ProfileRecord record;
      std::memcpy(&record, payload + 4, sizeof(record));
      LogLine("SettingsChanged for configuration " + std::to_string(index));
      radio_.ApplyProfile(index, record);
      return true;
    }
    default:
      return false;
  }
}

bool DriverAnswers::FillBssidList(std::vector<uint8_t>& buffer, uint32_t* bytesReturned) {
  // The buffer must reach the first entry. The payload is then zeroed so unwritten fields, padding
  // and the beacon time stamp read as zero.
  if (buffer.size() < kBssidListFirstEntry)
    return false;
  std::fill(buffer.begin() + kPayload, buffer.end(), 0);
  size_t pos = kBssidListFirstEntry;
  uint32_t count = 0;
  for (const platform::WlanBssEntry& bss : radio_.ScanResults()) {
    size_t ieLength = kBeaconFixedFields + bss.ies.size();
    // Rounded up to a multiple of 4: with 7 IE bytes, 116 + 12 + 7 = 135 becomes 136.
    size_t length = (kBssidFixedSize + ieLength + 3) & ~size_t{3};
    // pos never passes buffer.size(), so the subtraction cannot wrap.
    if (buffer.size() - pos < length)
      return false;  // too small: the caller grows its buffer and asks again
    uint8_t* entry = buffer.data() + pos;
    // The entry holds 32 SSID bytes at 16..47, so longer lengths are capped there.
    const uint32_t ssidLength = std::min<uint32_t>(bss.ssid.length, kMaxSsidBytes);
    const bool privacy = (bss.capabilityInformation & kCapabilityPrivacy) != 0;
    PutU32(entry, static_cast<uint32_t>(length));
    std::memcpy(entry + 4, bss.bssid.data(), bss.bssid.size());
    PutU32(entry + 12, ssidLength);
    std::memcpy(entry + 16, bss.ssid.bytes.data(), ssidLength);
    PutU32(entry + 48, privacy ? 1 : 0);
    // The signed RSSI is stored as its two's-complement bits.
    PutU32(entry + 52, static_cast<uint32_t>(bss.rssi));
    PutU32(entry + 56, NetworkTypeOf(bss.centerFrequencyKhz));
    PutU32(entry + 60, kConfigurationLength);
    PutU32(entry + 64, bss.beaconPeriod);
    PutU32(entry + 72, bss.centerFrequencyKhz);
    PutU32(entry + 92,
           bss.bssType == platform::kBssTypeIndependent ? kIndependent : kInfrastructure);
    // Up to 16 rates fill bytes 96..111, each cut to its low byte.
    for (size_t i = 0; i < std::min(bss.rates.size(), kMaxRates); ++i)
      entry[96 + i] = static_cast<uint8_t>(bss.rates[i]);
    PutU32(entry + 112, static_cast<uint32_t>(ieLength));
    // The IE area opens with the 12 fixed beacon fields: the zeroed time stamp, then the interval
    // at +8 and capabilities at +10. The raw IEs follow.
    uint8_t* ies = entry + kBssidFixedSize;
    PutU16(ies + 8, bss.beaconPeriod);
    PutU16(ies + 10, bss.capabilityInformation);
    std::copy(bss.ies.begin(), bss.ies.end(), ies + kBeaconFixedFields);
    pos += length;
    ++count;
  }
  // The count is written only after every entry fits. The returned length covers the header, the
  // count and all entries.
  PutU32(buffer.data() + kBssidListCountOffset, count);
  *bytesReturned = static_cast<uint32_t>(pos);
  return true;
}

}  // namespace zpk::adapterside
