#pragma once

#include <string>

#include "cli/config_command.h"
#include "cli/profile_edit.h"

namespace zpk::cli {

// profile add NAME [FIELD=VALUE...] [credential options]: a new profile from the defaults of a
// new profile; it is not activated.
class ProfileAddCommand : public ConfigCommand {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "add"; }
  std::string Description() const override { return "Create a profile (administrator)"; }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int StandardInputUses() const override { return edit_.StandardInputUses(); }
  int Apply(CliContext& context, session::Session& session) override;

 private:
  std::string name_;
  ProfileEditOptions edit_;
};

}  // namespace zpk::cli
