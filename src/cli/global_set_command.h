#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/admin_gate.h"
#include "cli/command.h"

namespace zpk::cli {

// global set FIELD=VALUE... [--new-admin-password-file F]: checks every range, stores the record
// and tells the driver.
class GlobalSetCommand : public Command {
 public:
  std::string Group() const override { return "global"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override { return "Change global settings (administrator)"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::vector<std::string> assignments_;
  std::string newPasswordFile_;
  AdminGate admin_;
};

}  // namespace zpk::cli
