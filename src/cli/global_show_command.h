#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// global show: every field of GlobalConfig; the administrator password hidden.
class GlobalShowCommand : public Command {
 public:
  std::string Group() const override { return "global"; }
  std::string Name() const override { return "show"; }
  std::string Description() const override { return "Show the global settings"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;
};

}  // namespace zpk::cli
