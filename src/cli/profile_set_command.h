#pragma once

#include <string>

#include "cli/profile_change_command.h"
#include "cli/profile_edit.h"

namespace zpk::cli {

// profile set NAME FIELD=VALUE... [credential options]: changes a stored profile and tells the
// driver when it is the active one.
class ProfileSetCommand : public ProfileChangeCommand {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override { return "Change a profile (administrator)"; }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int CheckUsage(CliContext& context) override;
  int StandardInputUses() const override { return edit_.StandardInputUses(); }
  int Change(CliContext& context, store::ProfileRecord* profile) override {
    return edit_.Apply(context, profile);
  }

 private:
  ProfileEditOptions edit_;
};

}  // namespace zpk::cli
