#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/admin_gate.h"
#include "cli/command.h"

namespace zpk::cli {

// profile rename OLD NEW.
class ProfileRenameCommand : public Command {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "rename"; }
  std::string Description() const override { return "Rename a profile (administrator)"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string oldName_;
  std::string newName_;
  AdminGate admin_;
};

}  // namespace zpk::cli
