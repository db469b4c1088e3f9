/*
 * Reads the scan dialog's preferences through RegistryAccess, each value with its default, and
 * turns the scan interval into timer milliseconds. The list options are only read; the Refresh
 * button flag and the scan interval are written back with their defaults when reading them fails.
 */
#include "pages/connection/scan_preferences.h"

#include <algorithm>
#include <limits>

#include "app/preferences.h"

namespace zpk::connection {

namespace {

constexpr uint32_t kDefaultScanCount = 5;
constexpr uint32_t kDefaultIntervalSeconds = 5;
constexpr uint32_t kRefreshHidden = 0;
constexpr int64_t kMsPerSecond = 1000;

uint32_t ReadOr(store::RegistryAccess& access, std::string_view key, std::string_view name,
                uint32_t fallback) {
  uint32_t value = fallback;
  access.ReadDwordValue(key, name, &value);
  return value;
}

// The stored value, or `fallback` written in its place when missing.
uint32_t ReadOrCreate(store::RegistryAccess& access, std::string_view key, std::string_view name,
                      uint32_t fallback) {
  uint32_t value = fallback;
  // A non-zero result counts as missing; value is set back to fallback so that nothing a failed
  // read left in it is used.
  if (access.ReadDwordValue(key, name, &value) != 0) {
    value = fallback;
    access.WriteDwordValue(key, name, fallback);
  }
  return value;
}

}  // namespace

ScanPreferences ReadScanPreferences(store::RegistryAccess& access) {
  ScanPreferences preferences;
  // Any non-zero stored value turns a flag on.
  preferences.list.filter = ReadOr(access, kScanPreferencesKey, "ScanFilter", 1) != 0;
  preferences.list.missedLimit =
      ReadOr(access, kScanPreferencesKey, "ScanCount", kDefaultScanCount);
  preferences.list.showHidden = ReadOr(access, kScanPreferencesKey, "showNull", 0) != 0;
  preferences.refreshButton =
      ReadOrCreate(access, app::kPreferencesKey, "WifiRefreshBtnEnable", kRefreshHidden) != 0;
  preferences.intervalSeconds = ReadOrCreate(access, store::ConfigKeyPathView(store::kGlobalIndex),
                                             "scanInterval", kDefaultIntervalSeconds);
  return preferences;
}

int ScanTimerMs(uint32_t seconds) {
  // Widened to 64 bits before multiplying so large intervals cannot overflow; e.g. 5 s gives 5000,
  // while 4294967295 s is capped at the largest int.
  int64_t ms = static_cast<int64_t>(seconds) * kMsPerSecond;
  return static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max()));
}

}  // namespace zpk::connection
