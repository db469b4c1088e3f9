#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "sim/radio_bands.h"

// The simulated adapter's live state, shared by its services: radio, association and the fault
// switches of the driver. Every access takes the lock; readers work on a snapshot.

namespace zpk::sim {

enum class Fault {
  kNone,
  kRefuse,     // reject every command
  kZeroBytes,  // accept every command and answer with no bytes
  kSilent,     // accept connections and never answer
};

struct Association {
  size_t network = 0;  // index into Environment::networks
  uint32_t cardState = 0;
  platform::Clock::TimePoint since{};
  std::string configName;
  std::string clientName;
  uint32_t eapType = 0;
  uint32_t powerSave = 0;
  uint32_t bitRate = 0;  // 0: automatic
  uint32_t txPower = 0;  // 0: no cap
};

struct AdapterSnapshot {
  bool radioOn = true;
  // The RadioMode of the configuration in force: the bands the radio scans and joins on.
  uint32_t radioMode = kRadioModeAllBands;
  // When the last scan requested completes; none before the first request.
  std::optional<platform::Clock::TimePoint> scanDoneAt;
  Fault fault = Fault::kNone;
  std::optional<Association> association;
};

class AdapterState {
 public:
  AdapterSnapshot Snapshot() const;
  void SetRadio(bool on);
  void SetRadioMode(uint32_t radioMode);
  // A scan was requested; it completes at `doneAt`.
  void StartScan(platform::Clock::TimePoint doneAt);
  void SetFault(Fault fault);
  void SetAssociation(std::optional<Association> association);

 private:
  mutable std::mutex mutex_;
  AdapterSnapshot state_;
};

// "none", "refuse", "zero-bytes", "silent"; nullopt for anything else.
std::optional<Fault> ParseFault(std::string_view name);

}  // namespace zpk::sim
