#pragma once

#include <string>

#include "adapterside/logging_service.h"

namespace CLI {
class App;
}

namespace zpk::adapterside {

// The options every adapter daemon takes: where the store and the runtime directory are
// (ZPK_REGISTRY, ZPK_RUNTIME_DIR by default) and where the logging service writes.
struct DaemonOptions {
  std::string registryPath;
  std::string runtimeDir;
  std::string logPath;  // empty: RUNTIME_DIR/IB_Queue.log
  bool logToStdout = false;

  LoggingOptions Logging() const;
};

// Adds --registry, --runtime-dir, --log-file and --log-stdout to `app`, with the defaults filled
// into `options`.
void AddDaemonOptions(CLI::App& app, DaemonOptions* options);

}  // namespace zpk::adapterside
