#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// reg add KEY [VALUE] [--type dword|sz|binary] [--data D]: creates the key when missing and
// stores the value.
class RegAddCommand : public Command {
 public:
  std::string Group() const override { return "reg"; }
  std::string Name() const override { return "add"; }
  std::string Description() const override { return "Create a key or store a value"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string key_;
  std::string value_;
  std::string type_ = "sz";
  std::string data_;
  CLI::Option* valueOption_ = nullptr;
};

}  // namespace zpk::cli
