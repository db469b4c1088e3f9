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

bool HasFiveGhzBand(uint32_t radioType) {
  return radioType == 0x1 || radioType == 0x3 || radioType == 0x101 || radioType == 0x103;
}

// A zeroed command buffer that grows as the list query asks for more room.
class ListBuffer {
 public:
  bool Allocate(uint32_t size) {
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
  while (!*listed && buffer.size() < kBssidListMaxSize) {
    if (!buffer.Allocate(GrownListSize(buffer.size())))
      return false;
    *listed = driver.QueryCommand(kOid80211BssidList, buffer.data(), buffer.size()) != 0;
  }
  return true;
}

void CopySsid(std::span<const uint8_t> ssidBytes, char* out) {
  auto end = std::find(ssidBytes.begin(), ssidBytes.end(), uint8_t{0});
  std::copy(ssidBytes.begin(), end, out);
}

}  // namespace

uint32_t ScanWaitTimeFor(const ScanWaitFacts& facts) {
  if (!facts.statusRead || facts.cardState == kCardStateRadioDisabled)
    return kScanWaitNone;
  if (!HasFiveGhzBand(facts.radioType))
    return kScanWaitShort;
  const bool dfs = facts.dfsChannels != 0;
  switch (facts.radioMode) {
    case kRadioModeAOnly:
      return dfs ? kScanWaitMedium : kScanWaitShort;
    case kRadioModeAbgFull:
    case kRadioModeBgaFull:
      return dfs ? kScanWaitLong : kScanWaitMedium;
    default:
      return kScanWaitShort;
  }
}

ScanEntry ScanEntryFromBss(const BssEntryView& bss) {
  ScanEntry entry{};
  CopySsid(bss.SsidBytes(), entry.ssid);
  const auto mac = bss.Mac();
  std::snprintf(entry.bssidText, sizeof entry.bssidText, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0],
                mac[1], mac[2], mac[3], mac[4], mac[5]);
  entry.rssi = bss.Rssi();
  entry.frequencyKhz = bss.DsConfig();
  entry.channel = ChannelFromFrequency(entry.frequencyKhz / 1000);
  entry.privacy = bss.Privacy();
  entry.adHoc = bss.InfrastructureMode() == kInfrastructureIbss ? 1 : 0;
  Security security;
  if (entry.privacy != 0)
    security.securityType = kSecurityWep;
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
  const uint32_t polls = std::max(waitTime / kMillisecondsPerPoll, 1u);

  ListBuffer buffer;
  if (!buffer.Allocate(kBssidListInitialSize))
    return kScanNotPossible;
  if (context.driver.SendCommand(Direction::kSet, kOid80211BssidListScan, buffer.data(),
                                 buffer.size()) == 0)
    return kScanNotPossible;

  bool listed = false;
  for (uint32_t poll = 0; poll < polls; ++poll) {
    context.clock.SleepFor(kPollInterval);
    if (!QueryList(context.driver, buffer, &listed))
      return kScanNotPossible;
    if (listed &&
        platform::ByteCursor::At(buffer.bytes(), kListCountOffset).ReadU32().value_or(0) != 0)
      break;
  }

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
