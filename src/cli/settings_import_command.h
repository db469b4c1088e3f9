#pragma once

#include <string>

#include "cli/config_command.h"
#include "cli/settings_parts.h"

namespace zpk::cli {

// import FILE [--global] [--thirdparty] [--profiles] [--add|--replace]: runs the import of a
// settings file with the given choices (profiles replace the existing ones unless --add). It
// changes the whole configuration, so it needs administrator mode.
class SettingsImportCommand : public ConfigCommand {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "import"; }
  std::string Description() const override {
    return "Import a settings file (all parts unless some are named; profiles replace unless "
           "--add)";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, session::Session& session) override;

 private:
  std::string file_;
  SettingsParts parts_;
  bool add_ = false;
  bool replace_ = false;
};

}  // namespace zpk::cli
