#pragma once

#include <CLI/CLI.hpp>

#include "cli/reg_key_command.h"

namespace zpk::cli {

// reg query KEY [VALUE]: one value, or a key's values and subkeys.
class RegQueryCommand : public RegKeyCommand {
 public:
  std::string Name() const override { return "query"; }
  std::string Description() const override {
    return "Show a key's values and subkeys, or one value";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, platform::Registry& registry, const std::string& path) override;

 private:
  std::string value_;
  CLI::Option* valueOption_ = nullptr;
};

}  // namespace zpk::cli
