#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// profile show NAME: every field with its label, the credentials by name, secrets hidden.
class ProfileShowCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "show"; }
  std::string Description() const override {
    return "Show a profile with every field and its credentials";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string name_;
};

}  // namespace zpk::cli
