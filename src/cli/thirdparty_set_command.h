#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/admin_gate.h"
#include "cli/command.h"

namespace zpk::cli {

// thirdparty set FIELD=VALUE...: ClientName, TxPower, PowerSave, BitRate, RadioMode.
class ThirdPartySetCommand : public Command {
 public:
  std::string Group() const override { return "thirdparty"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override {
    return "Change the third-party record (administrator)";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::vector<std::string> assignments_;
  AdminGate admin_;
};

}  // namespace zpk::cli
