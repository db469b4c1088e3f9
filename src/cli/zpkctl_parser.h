#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// The options every command takes.
struct GlobalOptions {
  std::string registryPath;
  std::string runtimeDir;
  std::string adminPasswordFile;
  bool json = false;
};

// zpkctl's whole command line: the global options and every command under its group's parser.
// The dispatcher parses with it; completion and the manual page's check read it.
struct ZpkctlParser {
  CLI::App app{"Kestu Connection Manager, command line", "zpkctl"};
  GlobalOptions options;
  std::vector<std::unique_ptr<Command>> commands;
  std::vector<std::pair<Command*, CLI::App*>> parsers;  // each command with its own parser
};

std::unique_ptr<ZpkctlParser> MakeZpkctlParser();

}  // namespace zpk::cli
