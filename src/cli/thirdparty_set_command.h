/*
 * Declares the thirdparty set command, whose parser gathers the FIELD=VALUE words that Apply then
 * uses.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/config_command.h"

namespace zpk::cli {

// thirdparty set FIELD=VALUE...: ClientName, TxPower, PowerSave, BitRate, RadioMode.
class ThirdPartySetCommand : public ConfigCommand {
 public:
  std::string Group() const override { return "thirdparty"; }
  std::string Name() const override { return "set"; }
  std::string Description() const override {
    return "Change the third-party record (administrator)";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, session::Session& session) override;

 private:
  // Applied in command-line order, so a later assignment to the same field wins.
  std::vector<std::string> assignments_;
};

}  // namespace zpk::cli
