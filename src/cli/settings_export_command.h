#pragma once

#include <string>

#include "cli/config_command.h"
#include "cli/settings_parts.h"

namespace zpk::cli {

// export FILE [--global] [--thirdparty] [--profiles]: writes the chosen records of the store to
// a settings file. The file carries every secret (scrambled, which is reversible), so exporting
// needs administrator mode.
class SettingsExportCommand : public ConfigCommand {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "export"; }
  std::string Description() const override {
    return "Write the configuration to a settings file (all parts unless some are named)";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, session::Session& session) override;

 private:
  std::string file_;
  SettingsParts parts_;
};

}  // namespace zpk::cli
