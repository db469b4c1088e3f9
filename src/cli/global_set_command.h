#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/config_command.h"
#include "cli/secret_input.h"
#include "store/records.h"

namespace zpk::cli {

// global set FIELD=VALUE... [--new-admin-password-file F]: writes the named fields over the stored
// record in one transaction (so what another writer stored meanwhile is kept), checks every
// range and tells the driver.
class GlobalSetCommand : public ConfigCommand {
 public:
  std::string Group() const override { return "global"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override { return "Change global settings (administrator)"; }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int CheckUsage(CliContext& context) override;
  int StandardInputUses() const override { return newPasswordFile_ == kStandardInput; }
  int Apply(CliContext& context, session::Session& session) override;

 private:
  // The FIELD=VALUE assignments; kExitOk or the status after the reason.
  int Assign(CliContext& context, store::GlobalConfig* global) const;
  // The new password from its file, when one is named; kExitOk or the status after the reason.
  int ReadNewPassword(CliContext& context, std::string* password) const;

  std::vector<std::string> assignments_;
  std::string newPasswordFile_;
};

}  // namespace zpk::cli
