#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "adapter/adapter_status.h"
#include "adapter/bss_list.h"
#include "adapter/driver_commands.h"
#include "platform/clock.h"
#include "store/config_store.h"
#include "store/global_settings.h"

// The network scan: start a scan, poll the driver's BSS list and turn each BSS into a ScanEntry
// with its security classified as a WEPType code.

namespace zpk::adapter {

// Result codes of ScanNetworks.
inline constexpr uint32_t kScanDone = 0;
inline constexpr uint32_t kScanNotPossible = 1;
inline constexpr uint32_t kScanBadArgument = 6;
inline constexpr uint32_t kScanMoreNetworks = 10;

// Wait times of GetScanWaitTime, milliseconds.
inline constexpr uint32_t kScanWaitNone = 0;
inline constexpr uint32_t kScanWaitShort = 3000;
inline constexpr uint32_t kScanWaitMedium = 5000;
inline constexpr uint32_t kScanWaitLong = 7000;

inline constexpr size_t kScanSsidSize = 40;
inline constexpr size_t kScanBssidTextSize = 20;

// One network found by a scan.
struct ScanEntry {
  char ssid[kScanSsidSize];
  char bssidText[kScanBssidTextSize];
  uint32_t frequencyKhz;
  uint32_t channel;
  int32_t rssi;
  uint32_t privacy;
  uint32_t eapRequired;
  uint32_t securityType;
  uint32_t adHoc;
};

struct ScanResult {
  uint32_t count = 0;
  std::vector<ScanEntry> entries;  // `count` entries
};

// The wait time as the adapter status decides it: 0 when no scan is possible (status not read,
// radio disabled from outside), 3000 for a radio without the 5 GHz band; nullopt when the active
// profile decides.
std::optional<uint32_t> ScanWaitByStatus(bool statusRead, uint32_t cardState, uint32_t radioType);
// The wait time for a 5 GHz radio: 3000, 5000 or 7000 by the active profile's RadioMode and the
// global DFSchannels.
uint32_t ScanWaitByProfile(uint32_t radioMode, uint32_t dfsChannels);

// The time a scan waits for its results, in milliseconds: 0 (no scan possible), 3000, 5000 or
// 7000, from a fresh adapter status, the active profile and the live global settings.
uint32_t GetScanWaitTime(AdapterStatus& status, store::ConfigStore& store,
                         store::GlobalSettings& globals);

// Fills a ScanEntry from one BSS of the list, classifying its security.
ScanEntry ScanEntryFromBss(const BssEntryView& bss);

// Converts every valid entry of a BSS list (from the item count on) while `capacity` allows;
// returns the number of valid entries, which may exceed what was stored.
uint32_t ConvertBssList(std::span<const uint8_t> list, uint32_t capacity,
                        std::vector<ScanEntry>* entries);

// What a scan needs: the command path, a clock for its waits and the source of its wait time
// (GetScanWaitTime in the product).
struct ScanContext {
  DriverCommands& driver;
  platform::Clock& clock;
  std::function<uint32_t()> waitTime;
};

// Scans and fills `result` with up to `*capacity` networks in the list's order. Returns
// kScanDone; kScanMoreNetworks with `*capacity` set to the total when more networks were found;
// kScanNotPossible when the wait time is 0, memory runs out or the scan command is refused;
// kScanBadArgument for a missing result or capacity, or a capacity below 1. A list query that
// fails at every poll gives kScanDone with no networks.
uint32_t ScanNetworks(const ScanContext& context, ScanResult* result, uint32_t* capacity);

}  // namespace zpk::adapter
