/*
 * Runs a daemon's services in the foreground. The stop signals are blocked so sigwait can take
 * them, and services start in order. After a start failure or a stop signal, only the services
 * that started are stopped, in reverse order.
 */
#include "adapterside/daemon_run.h"

#include <pthread.h>

#include <cstdio>

#include "adapterside/daemon_log.h"

namespace zpk::adapterside {

namespace {

constexpr int kExitFailure = 1;

}  // namespace

sigset_t BlockStopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  return stopSignals;
}

int ServeUntilStopped(const std::string& program, const std::vector<Service*>& services,
                      const sigset_t& stopSignals, const std::string& readyLine) {
  std::string error;
  size_t started = 0;
  for (; started < services.size(); ++started) {
    if (!services[started]->Start(&error)) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
      break;
    }
  }
  int exitCode = kExitFailure;
  if (started == services.size()) {
    LogLine(readyLine);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    LogLine("stopping");
    exitCode = 0;
  }
  // started counts only successful Starts, so a failed service is not stopped. If services[2]
  // fails, started is 2 and services[1] then services[0] are stopped.
  while (started > 0)
    services[--started]->Stop();
  return exitCode;
}

}  // namespace zpk::adapterside
