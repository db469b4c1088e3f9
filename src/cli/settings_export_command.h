#pragma once

#include <string>

#include "cli/admin_gate.h"
#include "cli/command.h"
#include "cli/settings_parts.h"

namespace zpk::cli {

// export FILE [--global] [--thirdparty] [--profiles]: writes the chosen records of the store to
// a settings file. The file carries every secret (scrambled, which is reversible), so exporting
// needs administrator mode.
class SettingsExportCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "export"; }
  std::string Description() const override {
    return "Write the configuration to a settings file (all parts unless some are named)";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string file_;
  SettingsParts parts_;
  AdminGate admin_;
};

}  // namespace zpk::cli
