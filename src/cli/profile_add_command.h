#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/admin_gate.h"
#include "cli/command.h"
#include "cli/profile_edit.h"

namespace zpk::cli {

// profile add NAME [FIELD=VALUE...] [credential options]: a new profile from the defaults of a
// new profile; it is not activated.
class ProfileAddCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "add"; }
  std::string Description() const override { return "Create a profile (administrator)"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string name_;
  ProfileEditOptions edit_;
  AdminGate admin_;
};

}  // namespace zpk::cli
