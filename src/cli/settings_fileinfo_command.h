#pragma once

#include <string>

#include "cli/command.h"

namespace zpk::cli {

// fileinfo FILE: what a settings file holds, as the File Info button shows it.
class SettingsFileInfoCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "fileinfo"; }
  std::string Description() const override { return "Show which parts a settings file holds"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string file_;
};

}  // namespace zpk::cli
