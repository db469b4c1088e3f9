#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/dispatcher.h"

namespace zpk::cli::testing {

// The outcome of one in-process zpkctl run.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs zpkctl in this process with `args` (no program name) and captured streams.
inline CliRun RunCli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunZpkctl(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace zpk::cli::testing
