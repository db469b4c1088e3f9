#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "adapter/bss_list.h"
#include "adapter/driver_commands.h"
#include "platform/clock.h"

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

// What the scan's wait time depends on.
struct ScanWaitFacts {
  bool statusRead = false;   // the adapter status could be taken
  uint32_t cardState = 0;    // StatusRecord cardState
  uint32_t radioType = 0;    // StatusRecord radioType
  uint32_t radioMode = 0;    // RadioMode of the active profile (0 for ThirdPartyConfig)
  uint32_t dfsChannels = 0;  // GlobalConfig DFSchannels
};

// 0 when no scan is possible (status unreadable, radio disabled from outside), 3000 for a
// radio without the 5 GHz band, else 3000, 5000 or 7000 by the profile's radio mode and DFS.
uint32_t ScanWaitTimeFor(const ScanWaitFacts& facts);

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
