#pragma once

#include "cli/command.h"

namespace zpk::cli {

// reg import FILE: applies a registry-editor file whole, or nothing of it.
class RegImportCommand : public Command {
 public:
  std::string Group() const override { return "reg"; }
  std::string Name() const override { return "import"; }
  std::string Description() const override {
    return "Apply a registry-editor file (UTF-16 or UTF-8); nothing is applied when any line "
           "is malformed";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string file_;
};

}  // namespace zpk::cli
