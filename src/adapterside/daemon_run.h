#pragma once

#include <signal.h>

#include <string>
#include <vector>

#include "adapterside/service.h"

// How an adapter daemon runs: in the foreground, its services started in order and stopped in
// reverse order when SIGTERM or SIGINT arrives.

namespace zpk::adapterside {

// Blocks SIGTERM and SIGINT in the calling thread, so that every thread started afterwards leaves
// them to the wait below; the set to wait on.
sigset_t BlockStopSignals();

// Starts `services` in order, logs `readyLine`, waits for a signal of `stopSignals` and stops the
// started services in reverse order. Returns the exit status: 0 after a signal, 1 when a service
// could not start (its message on standard error, after `program`).
int ServeUntilStopped(const std::string& program, const std::vector<Service*>& services,
                      const sigset_t& stopSignals, const std::string& readyLine);

}  // namespace zpk::adapterside
