#pragma once

#include <CLI/CLI.hpp>

#include "cli/reg_key_command.h"

namespace zpk::cli {

// reg delete KEY [VALUE]: one value, or the key with everything below it.
class RegDeleteCommand : public RegKeyCommand {
 public:
  std::string Name() const override { return "delete"; }
  std::string Description() const override {
    return "Delete a value, or a key with all its subkeys";
  }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Apply(CliContext& context, platform::Registry& registry, const std::string& path) override;

 private:
  std::string value_;
  CLI::Option* valueOption_ = nullptr;
};

}  // namespace zpk::cli
