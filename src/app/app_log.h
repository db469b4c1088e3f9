#pragma once

#include <cstdint>
#include <cstdio>

#include "diag/event_log_client.h"

// The program's own log lines: to the standard output while a debug level is set, otherwise to
// the logging service at level 1, otherwise nowhere.

namespace zpk::app {

class AppLog {
 public:
  AppLog(uint32_t debugLevel, diag::EventLogClient* client, FILE* out = stdout)
      : debugLevel_(debugLevel), client_(client), out_(out) {}

  void SetClient(diag::EventLogClient* client) { client_ = client; }
  void LogMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));

 private:
  uint32_t debugLevel_;
  diag::EventLogClient* client_;
  FILE* out_;
};

}  // namespace zpk::app
