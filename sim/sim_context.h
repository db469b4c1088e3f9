#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/registry.h"
#include "sim/adapter_state.h"
#include "sim/environment.h"
#include "sim/lease.h"

// What every service of the simulator shares: the environment, the registry the real driver and
// supplicant would read, the adapter's state and lease, the clock and the runtime directory.

namespace zpk::sim {

struct SimContext {
  Environment& environment;
  platform::Registry& registry;
  AdapterState& state;
  Lease& lease;
  platform::Clock& clock;
  std::string runtimeDir;
};

// Writes one line of the simulator's log (standard error), serialised across threads.
void LogLine(const std::string& line);

// A service of the simulator: started in order at start-up, stopped in reverse order.
class Service {
 public:
  virtual ~Service() = default;
  // False (with a message) when the service cannot start.
  virtual bool Start(std::string* error) = 0;
  virtual void Stop() = 0;
};

}  // namespace zpk::sim
