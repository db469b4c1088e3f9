#pragma once

#include <string>

#include "adapterside/daemon_log.h"
#include "adapterside/service.h"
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

// The adapter side's log and services, which the simulator's services share.
using adapterside::LogLine;
using adapterside::Service;

}  // namespace zpk::sim
