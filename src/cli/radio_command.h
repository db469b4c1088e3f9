#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// radio on|off|show: switching stores RadioState, tells the driver and, when switching on,
// activates the configuration in force again.
class RadioCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "radio"; }
  std::string Description() const override {
    return "Switch the radio on or off, or show its state";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string action_;
};

}  // namespace zpk::cli
