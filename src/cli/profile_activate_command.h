#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// profile activate NAME: writes ActiveConfig and tells the driver. Needs write access to the
// configuration, not administrator mode.
class ProfileActivateCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "activate"; }
  std::string Description() const override {
    return "Make a profile (or ThirdPartyConfig) the one in force";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string name_;
};

}  // namespace zpk::cli
