/*
 * Runs a network scan, where the wait time sets how many one-second polls follow the scan command.
 * That wait is chosen from the adapter status, or else from the active profile's RadioMode and the
 * global DFSchannels. Each poll queries the BSS list into a zeroed buffer that grows by a quarter,
 * up to 62500 bytes, while the query fails, and polling ends early once the list count is
 * non-zero. Each listed BSS then becomes a ScanEntry whose security starts as WEP when the privacy
 * bit is set and is refined by its WPA and RSN elements.
 */
#include "adapter/scan.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "adapter/channel_table.h"
#include "adapter/ie_classify.h"

namespace zpk::adapter {
namespace {

constexpr uint32_t kCardStateRadioDisabled = 6;
constexpr uint32_t kRadioModeAOnly = 4;
constexpr uint32_t kRadioModeAbgFull = 5;
constexpr uint32_t kRadioModeBgaFull = 6;
// The classification needs the fixed bytes and at least a few element bytes.
constexpr uint32_t kMinClassifiedLength = 124;
constexpr auto kPollInterval = std::chrono::milliseconds(1000);
constexpr uint32_t kMillisecondsPerPoll = 1000;
constexpr uint32_t kListCountOffset = kCommandHeaderSize;

// A zeroed command buffer that grows as the list query asks for more room.
class ListBuffer {
 public:
  bool Allocate(uint32_t size) {
    // The old buffer is freed and the new one zero-filled, so a grown buffer starts without the
    // previous reply; on failure the size drops to 0.
    data_.reset(new (std::nothrow) uint8_t[size]());
    size_ = data_ ? size : 0;
    return data_ != nullptr;
  }
  uint8_t* data() { return data_.get(); }
  uint32_t size() const { return size_; }
  std::span<const uint8_t> bytes() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<uint8_t[]> data_;
  uint32_t size_ = 0;
};

// 16384, 20480, 25600, 32000, 40000, 50000, 62500.
uint32_t GrownListSize(uint32_t size) {
  return std::min(size + size / 4, kBssidListMaxSize);
}

// One poll's query, growing the buffer while the query fails. False when memory runs out;
// `*listed` tells whether the last query succeeded.
bool QueryList(DriverCommands& driver, ListBuffer& buffer, bool* listed) {
  *listed = driver.QueryCommand(kOid80211BssidList, buffer.data(), buffer.size()) != 0;
  // At the maximum size a failing query ends the loop with *listed false and a true return.
  while (!*listed && buffer.size() < kBssidListMaxSize) {
    if (!buffer.Allocate(GrownListSize(buffer.size())))
      return false;
    *listed = driver.QueryCommand(kOid80211BssidList, buffer.data(), buffer.size()) != 0;
  }
  return true;
}

void CopySsid(std::span<const uint8_t> ssidBytes, char* out) {
  auto end = std::find(ssidBytes.begin(), ssidBytes.end(), uint8_t{0});
  // No terminator is written; this relies on the zeroed entry of ScanEntryFromBss for the
  // terminating zero.
  std::copy(ssidBytes.begin(), end, out);
}

}  // namespace

std::optional<uint32_t> ScanWaitByStatus(bool statusRead, uint32_t cardState, uint32_t radioType) {
  if (!statusRead || cardState == kCardStateRadioDisabled)
    return kScanWaitNone;
  if (!Supports5GHz(radioType))
    return kScanWaitShort;
  return std::nullopt;
}

uint32_t ScanWaitByProfile(uint32_t radioMode, uint32_t dfsChannels) {
  const bool dfs = dfsChannels != 0;
  switch (radioMode) {
    case kRadioModeAOnly:
      // For example RadioMode 5 with DFS channels waits 7000 and RadioMode 4 without them waits
      // 3000; any other mode, 0 included, waits 3000.
      return dfs ? kScanWaitMedium : kScanWaitShort;
    case kRadioModeAbgFull:
    case kRadioModeBgaFull:
      return dfs ? kScanWaitLong : kScanWaitMedium;
    default:
      return kScanWaitShort;
  }
}

uint32_t GetScanWaitTime(AdapterStatus& status, store::ConfigStore& store,
                         store::GlobalSettings& globals) {
  StatusRecord record{};
  const bool statusRead = status.GetAdapterStatus(&record) == kStatusFilled;
  if (auto decided = ScanWaitByStatus(statusRead, record.cardState, record.radioType))
    return *decided;
  store::ConfigIndex active = 0;
  char name[store::kNameWidth] = {};
  store.GetActiveConfig(&active, name);
  // ThirdPartyConfig has no profile: every field counts as 0.
  store::ProfileRecord profile{};
  // Index 0 leaves the profile zeroed, so its RadioMode of 0 gives the short wait.
  if (active != 0)
    store.ReadProfileByName(name, &profile);
  store::GlobalConfig global{};
  globals.ReadGlobalConfigLive(&global);
  return ScanWaitByProfile(profile.RadioMode, global.DFSchannels);
}

ScanEntry ScanEntryFromBss(const BssEntryView& bss) {
  ScanEntry entry{};
  CopySsid(bss.SsidBytes(), entry.ssid);
  const auto mac = bss.Mac();
  std::snprintf(entry.bssidText, sizeof entry.bssidText, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0],
                mac[1], mac[2], mac[3], mac[4], mac[5]);
  entry.rssi = bss.Rssi();
  entry.frequencyKhz = bss.DsConfig();
  // DsConfig is in kHz and the channel lookup is given MHz: 2412000 becomes 2412.
  entry.channel = ChannelFromFrequency(entry.frequencyKhz / 1000);
  entry.privacy = bss.Privacy();
  entry.adHoc = bss.InfrastructureMode() == kInfrastructureIbss ? 1 : 0;
  Security security;
  if (entry.privacy != 0)
    security.securityType = kSecurityWep;
  // Shorter entries keep the privacy-bit result; the elements start after the fixed bytes.
  if (bss.Length() >= kMinClassifiedLength && bss.IeLength() >= kIeFixedSize)
    ClassifyElements(bss.Ies().subspan(kIeFixedSize), &security);
  entry.securityType = security.securityType;
  entry.eapRequired = security.eapRequired;
  return entry;
}

uint32_t ConvertBssList(std::span<const uint8_t> list, uint32_t capacity,
                        std::vector<ScanEntry>* entries) {
  BssListWalker walker(list);
  uint32_t total = 0;
  while (auto bss = walker.Next()) {
    // Entries past the capacity are still counted: with capacity 2 and five entries, two are
    // stored and 5 is returned.
    if (total < capacity)
      entries->push_back(ScanEntryFromBss(*bss));
    ++total;
  }
  return total;
}

uint32_t ScanNetworks(const ScanContext& context, ScanResult* result, uint32_t* capacity) {
  if (result == nullptr || capacity == nullptr || *capacity < 1)
    return kScanBadArgument;
  const uint32_t waitTime = context.waitTime();
  if (waitTime == kScanWaitNone)
    return kScanNotPossible;
  // One poll per whole second, at least one: 7000 gives 7 polls and 500 gives 1.
  const uint32_t polls = std::max(waitTime / kMillisecondsPerPoll, 1u);

  ListBuffer buffer;
  if (!buffer.Allocate(kBssidListInitialSize))
    return kScanNotPossible;
  if (context.driver.SendCommand(Direction::kSet, kOid80211BssidListScan, buffer.data(),
                                 buffer.size()) == 0)
    return kScanNotPossible;

  bool listed = false;
  for (uint32_t poll = 0; poll < polls; ++poll) {
    // The sleep comes first, so the first list query follows the scan command by one interval.
    context.clock.SleepFor(kPollInterval);
    if (!QueryList(context.driver, buffer, &listed))
      return kScanNotPossible;
    // The item count sits right after the header; a zero count keeps polling until the polls run
    // out.
    if (listed &&
        platform::ByteCursor::At(buffer.bytes(), kListCountOffset).ReadU32().value_or(0) != 0)
      break;
  }

  // The result is cleared only here, so every earlier return leaves it untouched.
  result->count = 0;
  result->entries.clear();
  if (!listed)
    return kScanDone;
  const uint32_t total =
      ConvertBssList(buffer.bytes().subspan(kListCountOffset), *capacity, &result->entries);
  result->count = static_cast<uint32_t>(result->entries.size());
  if (total > *capacity) {
    *capacity = total;
    return kScanMoreNetworks;
  }
  return kScanDone;
}

}  // namespace zpk::adapter
