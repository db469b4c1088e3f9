#pragma once

#include "adapter/driver_commands.h"
#include "platform/clock.h"
#include "store/config_store.h"
#include "store/global_settings.h"

// Switching the adapter's radio: the lasting RadioState setting plus the live command to the
// driver. Switching on also activates the configuration in force again so that the driver
// reconnects with it.

namespace zpk::adapter {

// How long the driver needs to settle after a switch before it takes new settings.
inline constexpr platform::Clock::Duration kRadioSettleTime{3000};

class RadioControl {
 public:
  RadioControl(store::ConfigStore& store, store::GlobalSettings& globals, DriverCommands& driver,
               platform::Clock& clock)
      : store_(store), globals_(globals), driver_(driver), clock_(clock) {}

  // 1 when the driver accepted the switch (after the settle time), 0 when it refused (at once).
  // The stored RadioState changes either way when GlobalConfig can be read.
  int RadioOff();
  int RadioOn();

 private:
  int Switch(uint32_t state);

  store::ConfigStore& store_;
  store::GlobalSettings& globals_;
  DriverCommands& driver_;
  platform::Clock& clock_;
};

}  // namespace zpk::adapter
