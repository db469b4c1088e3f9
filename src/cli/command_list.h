#pragma once

#include <memory>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// Every zpkctl command, in the order --help lists them. A new command is added here only.
std::vector<std::unique_ptr<Command>> AllCommands();

}  // namespace zpk::cli
