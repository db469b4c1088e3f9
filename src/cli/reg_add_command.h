#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/reg_key_command.h"

namespace zpk::cli {

// reg add KEY [VALUE] [--type dword|sz|binary] [--data D]: creates the key when missing and
// stores the value.
class RegAddCommand : public RegKeyCommand {
 public:
  std::string Name() const override { return "add"; }
  std::string Description() const override { return "Create a key or store a value"; }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int CheckUsage(CliContext& context) override;
  int Apply(CliContext& context, platform::Registry& registry, const std::string& path) override;

 private:
  std::string value_;
  std::string typeWord_ = "sz";
  std::string dataText_;
  std::optional<platform::RegType> type_;  // from the words, by CheckUsage
  std::vector<uint8_t> data_;
  CLI::Option* valueOption_ = nullptr;
};

}  // namespace zpk::cli
