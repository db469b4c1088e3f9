#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/admin_gate.h"
#include "cli/command.h"

namespace zpk::cli {

// profile delete NAME: the active profile and the only profile cannot be deleted.
class ProfileDeleteCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "delete"; }
  std::string Description() const override {
    return "Delete a profile; the ones above it move down (administrator)";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string name_;
  AdminGate admin_;
};

}  // namespace zpk::cli
