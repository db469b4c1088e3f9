/*
 * Narrates a reconnect to the sink. With a non-zero radio state it switches the radio off, waits
 * kReconnectPause, switches it on and waits again, ignoring both switch results.
 */
#include "diag/reconnect.h"

namespace zpk::diag {

void RunReconnect(uint32_t radioState, const RadioSwitches& radio, platform::Clock& clock,
                  LineSink& sink) {
  sink.DeliverLine("---Reconnect---");
  if (radioState != 0) {
    sink.DeliverLine("disabling radio");
    radio.radioOff();
    clock.SleepFor(kReconnectPause);
    sink.DeliverLine("enabling radio");
    radio.radioOn();
    clock.SleepFor(kReconnectPause);
  } else {
    sink.DeliverLine("Radio is disabled");
  }
  sink.DeliverLine("---End Reconnect---");
}

}  // namespace zpk::diag
