#pragma once

#include <cstdint>

#include "adapter/driver_commands.h"
#include "session/config_cache.h"
#include "store/config_store.h"
#include "store/global_settings.h"

// The parts of the core the editors of the Manage Profiles sheet work through. The window's
// session owns them; tests build them over an in-memory registry and a fake driver.

namespace zpk::pages {

struct EditorServices {
  store::GlobalSettings& globals;
  store::ConfigStore& store;
  session::wifiManager& cache;
  adapter::DriverCommands& driver;  // the service level
  uint32_t radioChipSet;            // RadioChipSet, read at start-up
};

}  // namespace zpk::pages
