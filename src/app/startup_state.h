#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "store/global_settings.h"
#include "store/registry_access.h"

// The process-wide values the application reads once at start-up.

namespace zpk::app {

inline constexpr std::string_view kDebugLevelValue = "NQAdbgLevel";

struct StartupState {
  bool adminMode = false;  // AdminOverride is set
  bool wapiMode = false;   // bit 1 of suppInfo
  uint32_t debugLevel = 0;
  std::optional<uint32_t> muiLanguage;
};

// Reads GlobalConfig (with the live radio state) for admin and WAPI mode, "NQAdbgLevel" (written
// as 0 when it cannot be read) and "MUILanguage".
StartupState ReadStartupState(store::GlobalSettings& globals, store::RegistryAccess& access);

}  // namespace zpk::app
