#include "adapter/radio_control.h"

#include <cstring>

#include "store/store_results.h"

namespace zpk::adapter {

namespace {

constexpr uint32_t kRadioOff = 0;
constexpr uint32_t kRadioOn = 1;

}  // namespace

int RadioControl::Switch(uint32_t state) {
  // A switch whose lasting setting cannot be stored is not made: the driver would take the
  // other state again at its next start.
  if (globals_.StoreRadioState(state) != store::kResultDone)
    return 0;
  uint8_t buffer[kRadioControlSize] = {};
  std::memcpy(buffer + kCommandHeaderSize, &state, sizeof state);
  if (driver_.SendCommand(Direction::kSet, kCmdRadioControl, buffer, sizeof buffer) == 0)
    return 0;
  clock_.SleepFor(kRadioSettleTime);
  return 1;
}

int RadioControl::RadioOff() {
  return Switch(kRadioOff);
}

int RadioControl::RadioOn() {
  if (Switch(kRadioOn) == 0)
    return 0;
  char name[store::kNameWidth];
  store_.GetActiveConfig(nullptr, name);
  store_.ActivateConfig(name);
  return 1;
}

}  // namespace zpk::adapter
