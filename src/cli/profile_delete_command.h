#pragma once

#include <string>

#include "cli/config_command.h"

namespace zpk::cli {

// profile delete NAME: the active profile and the only profile cannot be deleted.
class ProfileDeleteCommand : public ConfigCommand {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "delete"; }
  std::string Description() const override {
    return "Delete a profile; the ones above it move down (administrator)";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, session::Session& session) override;

 private:
  std::string name_;
};

}  // namespace zpk::cli
