#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// log-level show: the driver debug entry in force, as the diagnostics page selects it.
class LogLevelShowCommand : public Command {
 public:
  std::string Group() const override { return "log-level"; }
  std::string Name() const override { return "show"; }
  std::string Description() const override {
    return "Show the driver debug level (logging service level and output)";
  }
  void Configure(CLI::App&) override {}
  int Execute(CliContext& context) override;
};

// log-level set LEVEL: one of the seven driver debug entries, by name or number 0..6.
class LogLevelSetCommand : public Command {
 public:
  std::string Group() const override { return "log-level"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override {
    return "Set the driver debug level: Disabled, Text(Low), Text(Medium), Text(High), "
           "Serial(Low), Serial(Medium), Serial(High), or its number 0..6";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string level_;
};

}  // namespace zpk::cli
