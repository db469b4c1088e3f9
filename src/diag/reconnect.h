#pragma once

#include <cstdint>
#include <functional>

#include "diag/line_sink.h"
#include "platform/clock.h"

// Reconnecting the adapter by switching its radio off and on again, narrated line by line.

namespace zpk::diag {

// The pause after each radio switch.
inline constexpr platform::Clock::Duration kReconnectPause{1500};

struct RadioSwitches {
  // Each switches the radio and waits for the driver to settle; the result is not reported.
  std::function<int()> radioOff;
  std::function<int()> radioOn;
};

// With `radioState` non-zero switches the radio off and on with a pause after each; otherwise
// only says that the radio is disabled.
void RunReconnect(uint32_t radioState, const RadioSwitches& radio, platform::Clock& clock,
                  LineSink& sink);

}  // namespace zpk::diag
