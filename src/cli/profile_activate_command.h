#pragma once

#include <string>

#include "cli/config_command.h"

namespace zpk::cli {

// profile activate NAME: writes ActiveConfig and tells the driver. Needs write access to the
// configuration, not administrator mode.
class ProfileActivateCommand : public ConfigCommand {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "activate"; }
  std::string Description() const override {
    return "Make a profile (or ThirdPartyConfig) the one in force";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  Access NeededAccess() const override { return Access::kWriteAccess; }
  int Apply(CliContext& context, session::Session& session) override;

 private:
  std::string name_;
};

}  // namespace zpk::cli
