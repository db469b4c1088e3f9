#pragma once

#include <cstdint>

#include "adapter/driver_commands.h"

namespace zpk::adapter {

// Another path to the adapter that the driver channel offers each command to first, once the
// driver's service level is 2 or more (the WLAN service bridge). The channel sends the command
// to the device itself whenever the bridge declines.
class CommandBridge {
 public:
  virtual ~CommandBridge() = default;

  // Handles the command in place in `buffer` (header included, `size` bytes). Returns the
  // bridge's non-zero result when it handled the command, or 0 to decline (also on failure).
  virtual uint32_t Offer(Direction direction, uint32_t code, uint8_t* buffer, uint32_t size) = 0;
};

}  // namespace zpk::adapter
