#include "adapterside/daemon_options.h"

#include <CLI/CLI.hpp>

#include "platform/paths.h"

namespace zpk::adapterside {

// Turns the parsed options into logging settings; AddDaemonOptions registers them with CLI11.
// Defaults are filled in before parsing, so options not given keep them.
LoggingOptions DaemonOptions::Logging() const {
  // With no --log-file, the path comes from the runtime directory, e.g. "rt" gives
  // "rt/IB_Queue.log".
  return {logPath.empty() ? runtimeDir + "/IB_Queue.log" : logPath, logToStdout};
}

void AddDaemonOptions(CLI::App& app, DaemonOptions* options) {
  options->registryPath = platform::DefaultRegistryPath();
  options->runtimeDir = platform::DefaultRuntimeDir();
  app.add_option("--registry", options->registryPath, "registry store (ZPK_REGISTRY)");
  app.add_option("--runtime-dir", options->runtimeDir, "runtime directory (ZPK_RUNTIME_DIR)");
  app.add_option("--log-file", options->logPath,
                 "where the logging service writes the messages it receives "
                 "(default: RUNTIME_DIR/IB_Queue.log)");
  app.add_flag("--log-stdout", options->logToStdout,
               "the logging service also writes each message to standard output");
}

}  // namespace zpk::adapterside
