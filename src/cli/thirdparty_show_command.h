#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// thirdparty show: the record in force while another supplicant is in charge.
class ThirdPartyShowCommand : public Command {
 public:
  std::string Group() const override { return "thirdparty"; }
  std::string Name() const override { return "show"; }
  std::string Description() const override { return "Show the third-party record"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;
};

}  // namespace zpk::cli
