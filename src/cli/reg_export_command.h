#pragma once

#include "cli/reg_key_command.h"

namespace zpk::cli {

// reg export KEY FILE: writes the key and everything below it as a registry-editor file.
class RegExportCommand : public RegKeyCommand {
 public:
  std::string Name() const override { return "export"; }
  std::string Description() const override {
    return "Write a key and its subkeys to a registry-editor file (UTF-16 with byte-order mark)";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, platform::Registry& registry, const std::string& path) override;

 private:
  std::string file_;
};

}  // namespace zpk::cli
