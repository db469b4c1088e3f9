#pragma once

#include "cli/command.h"

namespace zpk::cli {

// reg export KEY FILE: writes the key and everything below it as a registry-editor file.
class RegExportCommand : public Command {
 public:
  std::string Group() const override { return "reg"; }
  std::string Name() const override { return "export"; }
  std::string Description() const override {
    return "Write a key and its subkeys to a registry-editor file (UTF-16 with byte-order mark)";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string key_;
  std::string file_;
};

}  // namespace zpk::cli
