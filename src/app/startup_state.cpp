/*
 * Gathers admin mode, WAPI mode, debug level and MUI language from GlobalConfig and the global
 * record.
 */
#include "app/startup_state.h"

#include "app/language.h"

namespace zpk::app {

namespace {

constexpr uint32_t kWapiBit = 0x2;

}  // namespace

StartupState ReadStartupState(store::GlobalSettings& globals, store::RegistryAccess& access) {
  StartupState state;
  store::GlobalConfig global{};
  globals.ReadGlobalConfigLive(&global);
  state.adminMode = global.AdminOverride != 0;
  state.wapiMode = (global.suppInfo & kWapiBit) != 0;
  // A nonzero return means the read failed; the level is reset to 0 and written back so later
  // reads find it. The MUI language, by contrast, stays empty on failure rather than 0.
  if (access.ReadRecordDword(store::kGlobalIndex, kDebugLevelValue, &state.debugLevel) != 0) {
    state.debugLevel = 0;
    access.WriteRecordDword(store::kGlobalIndex, kDebugLevelValue, 0);
  }
  uint32_t mui = 0;
  if (access.ReadRecordDword(store::kGlobalIndex, kMuiLanguageValue, &mui) == 0)
    state.muiLanguage = mui;
  return state;
}

}  // namespace zpk::app
