/*
 * Builds the adapter's status from raw driver command replies and adds host fields from the
 * registry and the host's adapter list. GetAdapterStatus is the core: GetRadioType and
 * IsRadioDisabled each take a full snapshot, and its host fields come from the active
 * configuration record. The other getters each make one driver query or registry read and decode a
 * fixed payload offset past the command header.
 */
#include "adapter/adapter_status.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "store/records.h"

namespace zpk::adapter {

namespace {

constexpr std::string_view kThirdPartyName = "ThirdPartyConfig";
constexpr std::string_view kClientNameValue = "ClientName";
constexpr std::string_view kConfigNameValue = "ConfigName";
constexpr std::string_view kEapTypeValue = "EAPType";
constexpr size_t kPayloadOffset = kCommandHeaderSize;
// A supplicant driver name shorter than this falls back to kDefaultAdapterPrefix.
constexpr size_t kMinPrefixLength = 2;
constexpr uint32_t kRegDomainCodeLimit = 64;
constexpr uint32_t kChipSetReadingAAsAN = 5;

// Little-endian: least significant byte first.
uint32_t ReadU32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

bool IsAsciiLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Casting to unsigned char keeps tolower defined for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

// Reads a text value into a record field of `width` bytes; the field keeps its content when the
// value cannot be read, and is otherwise cleared past the text.
void ReadTextField(store::RegistryAccess& registry, store::ConfigIndex index, std::string_view name,
                   char* field, size_t width) {
  // Reading into a zeroed temporary leaves the field untouched on failure, and copying the full
  // width clears every byte past the text.
  std::vector<char> text(width, '\0');
  if (registry.ReadRecordText(index, name, text.data(), width) == 0)
    std::memcpy(field, text.data(), width);
}

bool IsNonZero(const uint8_t* bytes, size_t size) {
  return std::any_of(bytes, bytes + size, [](uint8_t b) { return b != 0; });
}

}  // namespace

std::array<uint8_t, 4> ParseIpv4Octets(std::string_view text) {
  std::array<uint8_t, 4> octets{};
  size_t octet = 0;
  uint32_t value = 0;
  for (char c : text) {
    if (c == '.') {
      octets[octet] = static_cast<uint8_t>(value);
      value = 0;
      if (++octet == octets.size())
        return octets;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + static_cast<uint32_t>(c - '0');
    }
  }
  octets[octet] = static_cast<uint8_t>(value);
  return octets;
}

uint32_t AdapterStatus::GetAdapterStatus(StatusRecord* record) {
  if (record == nullptr)
    return kStatusNoRecord;
  // Zeroing first means any field not set below reads 0.
  std::memset(record, 0, sizeof(*record));
  std::array<uint8_t, kAdapterStatusSize> reply{};
  // A non-zero result means the driver answered; its record starts after the command header.
  if (driver_.QueryCommand(kCmdAdapterStatus, reply.data(), kAdapterStatusSize) != 0) {
    std::memcpy(record, reply.data() + kPayloadOffset, sizeof(*record));
    // An all-zero AP MAC skips the adapter lookup, leaving clientIp at 0.
    if (IsNonZero(record->apMac, sizeof(record->apMac))) {
      if (auto ip = LookUpAdapterIp())
        std::memcpy(record->clientIp, ip->data(), ip->size());
    }
  } else {
    // Without a driver answer, the registry's driver version is the only adapter fact reported
    // besides the host fields.
    record->cardState = kCardDown;
    uint32_t version = 0;
    if (registry_.ReadDwordValue(store::kParmsKey, store::kDriverVersionValue, &version) == 0)
      record->driverVersion = version;
  }
  FillHostFields(record);
  return kStatusFilled;
}

void AdapterStatus::FillHostFields(StatusRecord* record) {
  uint32_t active = 0;
  bool read = registry_.ReadDwordValue(store::kConfigsKey, store::kActiveConfigValue, &active) == 0;
  // An unreadable active-config value is treated like the third-party index.
  if (!read || active == store::kThirdPartyIndex) {
    std::memset(record->configName, 0, sizeof(record->configName));
    std::memcpy(record->configName, kThirdPartyName.data(), kThirdPartyName.size());
    std::memset(record->clientName, 0, sizeof(record->clientName));
    ReadTextField(registry_, store::kThirdPartyIndex, kClientNameValue, record->clientName,
                  sizeof(record->clientName));
    return;
  }
  auto index = static_cast<store::ConfigIndex>(active);
  // Other indexes leave configName, clientName and eapType as GetAdapterStatus zeroed them.
  if (!store::IsProfileIndex(index))
    return;
  ReadTextField(registry_, index, kConfigNameValue, record->configName, sizeof(record->configName));
  ReadTextField(registry_, index, kClientNameValue, record->clientName, sizeof(record->clientName));
  uint32_t eapType = 0;
  if (registry_.ReadRecordDword(index, kEapTypeValue, &eapType) == 0)
    record->eapType = eapType;
}

std::optional<std::array<uint8_t, 4>> AdapterStatus::LookUpAdapterIp() {
  char prefixText[store::kMaxTextValueBytes / 2] = {};
  std::string_view prefix = kDefaultAdapterPrefix;
  // A failed read or a too-short name keeps the default prefix; prefix then views prefixText,
  // which lives until return.
  if (registry_.ReadTextValue(store::kSupplicantKey, kSupplicantDriverValue, prefixText,
                              sizeof(prefixText)) == 0 &&
      std::strlen(prefixText) >= kMinPrefixLength) {
    prefix = prefixText;
  }
  std::vector<platform::NetworkAdapter> adapters;
  if (!adapters_.List(&adapters))
    return std::nullopt;
  for (const auto& adapter : adapters) {
    if (!StartsWithNoCase(adapter.description, prefix))
      continue;
    // Only the first matching adapter counts; one without an address ends the search.
    if (adapter.firstIpv4.empty())
      return std::nullopt;
    return ParseIpv4Octets(adapter.firstIpv4);
  }
  return std::nullopt;
}

uint32_t AdapterStatus::GetCurrentSsid(uint8_t* ssid) {
  std::memset(ssid, 0, kCurrentSsidSize);
  std::array<uint8_t, kSsidQuerySize> reply{};
  if (driver_.QueryCommand(kOid80211Ssid, reply.data(), kSsidQuerySize) == 0)
    return 0;
  // The reported length is clamped, so a reported 40 copies only 32 bytes.
  uint32_t length = std::min<uint32_t>(ReadU32(reply.data() + kPayloadOffset), kMaxSsidLength);
  ssid[0] = static_cast<uint8_t>(length);
  std::memcpy(ssid + 1, reply.data() + kPayloadOffset + 4, length);
  return 0;
}

int32_t AdapterStatus::GetRegulatoryDomain() {
  std::array<uint8_t, kRegulatoryDomainSize> reply{};
  if (driver_.QueryCommand(kCmdRegulatoryDomain, reply.data(), kRegulatoryDomainSize) == 0)
    return kRegDomainNone;
  uint8_t low = reply[kPayloadOffset];
  uint8_t high = reply[kPayloadOffset + 1];
  uint32_t value = uint32_t{low} | uint32_t{high} << 8;
  // 0 through 64 pass as codes, 64 itself being kRegDomainNone.
  if (value <= kRegDomainCodeLimit)
    return static_cast<int32_t>(value);
  // Above 64 both bytes must be ASCII letters, so low 'A' and high 'B' give 0x4241; anything else
  // is reported as none.
  return IsAsciiLetter(low) && IsAsciiLetter(high) ? static_cast<int32_t>(value) : kRegDomainNone;
}

uint32_t AdapterStatus::GetRadioState(uint32_t* state) {
  std::array<uint8_t, kRadioControlSize> reply{};
  // A null `state` fails before the driver is asked.
  if (state == nullptr ||
      driver_.QueryCommand(kCmdRadioControl, reply.data(), kRadioControlSize) == 0)
    return kRadioStateFailed;
  *state = ReadU32(reply.data() + kPayloadOffset);
  return kRadioStateRead;
}

uint32_t AdapterStatus::GetRadioChipSet() {
  uint32_t chipSet = 0;
  std::optional<std::string> key = store::ConfigKeyPath(store::kGlobalIndex);
  if (!key || registry_.ReadDwordValue(*key, kRadioChipSetValue, &chipSet) != 0)
    return 0;
  return chipSet;
}

// Each call makes a full status query, including its registry reads and, when associated, an
// adapter listing.
uint32_t AdapterStatus::GetRadioType() {
  StatusRecord record;
  GetAdapterStatus(&record);
  return record.radioType;
}

bool AdapterStatus::IsRadioDisabled() {
  StatusRecord record;
  GetAdapterStatus(&record);
  return record.cardState == kCardRadioDisabled;
}

bool Supports5GHz(uint32_t radioType) {
  return radioType == 1 || radioType == 3 || radioType == 0x101 || radioType == 0x103;
}

bool SupportsNForEditor(uint32_t radioType, uint32_t radioChipSet) {
  // Only chip set 5 with type 1 is rewritten, which then passes the 802.11n test as type 3 does.
  if (radioChipSet == kChipSetReadingAAsAN && radioType == 1)
    radioType = 3;
  return Supports80211n(radioType);
}

bool Supports80211n(uint32_t radioType) {
  return radioType == 2 || radioType == 3 || radioType == 0x102 || radioType == 0x103;
}

}  // namespace zpk::adapter
