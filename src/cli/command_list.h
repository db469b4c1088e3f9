#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// Every zpkctl command, in the order --help lists them. A new command is added here only.
std::vector<std::unique_ptr<Command>> AllCommands();

// What --help says about a group of commands ("reg", "profile").
std::string GroupDescription(const std::string& group);

}  // namespace zpk::cli
