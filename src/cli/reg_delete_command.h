#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// reg delete KEY [VALUE]: one value, or the key with everything below it.
class RegDeleteCommand : public Command {
 public:
  std::string Group() const override { return "reg"; }
  std::string Name() const override { return "delete"; }
  std::string Description() const override {
    return "Delete a value, or a key with all its subkeys";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string key_;
  std::string value_;
  CLI::Option* valueOption_ = nullptr;
};

}  // namespace zpk::cli
