/*
 * Keeps the simulated adapter's shared state behind one mutex. Each setter replaces one field
 * under the lock, and Snapshot copies the whole state under it, so no reader sees half an update.
 */
#include "sim/adapter_state.h"

namespace zpk::sim {

AdapterSnapshot AdapterState::Snapshot() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void AdapterState::SetRadio(bool on) {
  std::lock_guard lock(mutex_);
  state_.radioOn = on;
}

void AdapterState::SetRadioMode(uint32_t radioMode) {
  std::lock_guard lock(mutex_);
  state_.radioMode = radioMode;
}

void AdapterState::StartScan(platform::Clock::TimePoint doneAt) {
  std::lock_guard lock(mutex_);
  state_.scanDoneAt = doneAt;
}

void AdapterState::SetFault(Fault fault) {
  std::lock_guard lock(mutex_);
  state_.fault = fault;
}

void AdapterState::SetAssociation(std::optional<Association> association) {
  std::lock_guard lock(mutex_);
  state_.association = std::move(association);
}

// Exact, case-sensitive matches; "None" or "" give nullopt.
std::optional<Fault> ParseFault(std::string_view name) {
  if (name == "none")
    return Fault::kNone;
  if (name == "refuse")
    return Fault::kRefuse;
  if (name == "zero-bytes")
    return Fault::kZeroBytes;
  if (name == "silent")
    return Fault::kSilent;
  return std::nullopt;
}

}  // namespace zpk::sim
