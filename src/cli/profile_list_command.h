#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// profile list: every profile with its number, SSID and security.
class ProfileListCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "list"; }
  std::string Description() const override { return "List the profiles; * marks the active one"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;
};

}  // namespace zpk::cli
