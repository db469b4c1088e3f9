#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zpk::cli {

// Runs zpkctl with `args` (without the program name), writing to `out` and `err`. Returns the
// exit status: kExitOk, kExitFailed, or kExitUsage for a command line that does not parse.
int RunZpkctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zpk::cli
