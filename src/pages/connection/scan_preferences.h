#pragma once

#include <cstdint>
#include <string_view>

#include "pages/connection/scan_list.h"
#include "store/registry_access.h"

// The scan dialog's preference values: list behaviour under "Software\Kestu\ZPK", the Refresh
// button under the window's preferences key, and the automatic scan interval in the GlobalConfig
// key.

namespace zpk::connection {

inline constexpr std::string_view kScanPreferencesKey = "Software\\Kestu\\ZPK";

struct ScanPreferences {
  ScanListOptions list;
  bool refreshButton = false;    // "WifiRefreshBtnEnable"
  uint32_t intervalSeconds = 5;  // "scanInterval"; 0: no automatic scans
};

// Reads every value with its default; "WifiRefreshBtnEnable" and "scanInterval" are written with
// their defaults when missing (write failures are ignored).
ScanPreferences ReadScanPreferences(store::RegistryAccess& access);

// The timer interval for `seconds` in milliseconds, capped to what a timer takes; 0 for none.
int ScanTimerMs(uint32_t seconds);

}  // namespace zpk::connection
