#include "mrwd/bss_translation.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace zpk::mrwd {
namespace {

constexpr uint16_t kCapabilityIbss = 0x0002;
constexpr uint8_t kElementSupportedRates = 1;
constexpr uint8_t kElementExtendedRates = 50;
constexpr uint8_t kElementHtCapabilities = 45;
constexpr uint8_t kElementVhtCapabilities = 191;
constexpr uint32_t kFirst5GhzMhz = 4900;
// An 802.11b rate set ends at 11 Mbit/s (22 in 500 kbit/s units); anything above is ERP/OFDM.
constexpr uint8_t kHighestDsssRate = 22;
constexpr uint8_t kBasicRateBit = 0x80;

// Calls `visit(id, data)` for each whole element; stops at one that runs past the end.
template <typename Visit>
void ForEachElement(std::span<const uint8_t> ies, Visit visit) {
  size_t position = 0;
  while (position + 2 <= ies.size()) {
    size_t length = ies[position + 1];
    if (position + 2 + length > ies.size())
      return;
    visit(ies[position], ies.subspan(position + 2, length));
    position += 2 + length;
  }
}

uint32_t PhyTypeOf(const BssInfo& bss, const std::vector<uint16_t>& rates) {
  bool ht = false;
  bool vht = false;
  ForEachElement(bss.ies, [&](uint8_t id, std::span<const uint8_t>) {
    ht = ht || id == kElementHtCapabilities;
    vht = vht || id == kElementVhtCapabilities;
  });
  if (vht)
    return platform::kPhyTypeVht;
  if (ht)
    return platform::kPhyTypeHt;
  if (bss.frequencyMhz >= kFirst5GhzMhz)
    return platform::kPhyTypeOfdm;
  bool ofdmRate = std::any_of(rates.begin(), rates.end(), [](uint16_t rate) {
    return (rate & ~kBasicRateBit) > kHighestDsssRate;
  });
  return ofdmRate ? platform::kPhyTypeErp : platform::kPhyTypeHrDsss;
}

}  // namespace

platform::WlanBssEntry EntryFromBss(const BssInfo& bss) {
  platform::WlanBssEntry entry;
  entry.ssid.length = static_cast<uint32_t>(std::min(bss.ssid.size(), entry.ssid.bytes.size()));
  std::memcpy(entry.ssid.bytes.data(), bss.ssid.data(), entry.ssid.length);
  entry.bssid = bss.bssid;
  entry.bssType = (bss.capabilities & kCapabilityIbss) ? platform::kBssTypeIndependent
                                                       : platform::kBssTypeInfrastructure;
  ForEachElement(bss.ies, [&](uint8_t id, std::span<const uint8_t> data) {
    if (id == kElementSupportedRates || id == kElementExtendedRates)
      entry.rates.insert(entry.rates.end(), data.begin(), data.end());
  });
  entry.phyType = PhyTypeOf(bss, entry.rates);
  entry.rssi = bss.levelDbm;
  entry.linkQuality = static_cast<uint32_t>(std::clamp(2 * (bss.levelDbm + 100), 0, 100));
  entry.beaconPeriod = bss.beaconInterval;
  entry.timestamp = bss.tsf;
  entry.capabilityInformation = bss.capabilities;
  entry.centerFrequencyKhz = bss.frequencyMhz * 1000;
  entry.ies = bss.ies;
  return entry;
}

std::vector<BssInfo> CollectBssList(const BssRequest& request, size_t limit) {
  std::vector<BssInfo> list;
  std::optional<uint32_t> lastId;
  while (list.size() < limit) {
    std::string command = lastId ? "BSS NEXT-" + std::to_string(*lastId) : "BSS FIRST";
    std::optional<std::string> reply = request(command);
    if (!reply)
      break;
    std::optional<BssInfo> bss = ParseBss(*reply);
    if (!bss || !bss->id || (lastId && *bss->id <= *lastId))
      break;
    lastId = bss->id;
    list.push_back(std::move(*bss));
  }
  return list;
}

}  // namespace zpk::mrwd
