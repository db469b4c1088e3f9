#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// reg query KEY [VALUE]: one value, or a key's values and subkeys.
class RegQueryCommand : public Command {
 public:
  std::string Group() const override { return "reg"; }
  std::string Name() const override { return "query"; }
  std::string Description() const override {
    return "Show a key's values and subkeys, or one value";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string key_;
  std::string value_;
  CLI::Option* valueOption_ = nullptr;
};

}  // namespace zpk::cli
