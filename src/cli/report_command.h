#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// report FILE: writes the diagnostics report of the current state.
class ReportCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "report"; }
  std::string Description() const override {
    return "Write the diagnostics report (live state and stored configuration) to FILE";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string path_;
};

}  // namespace zpk::cli
