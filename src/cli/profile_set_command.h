#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/admin_gate.h"
#include "cli/command.h"
#include "cli/profile_edit.h"

namespace zpk::cli {

// profile set NAME FIELD=VALUE... [credential options]: changes a stored profile and tells the
// driver when it is the active one.
class ProfileSetCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override { return "Change a profile (administrator)"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string name_;
  ProfileEditOptions edit_;
  AdminGate admin_;
};

}  // namespace zpk::cli
