#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// status [--watch [SECONDS]]: the adapter's live state as the status page shows it, plus
// channel, bit rate, transmit power, access point, driver version and service level.
class StatusCommand : public Command {
 public:
  static constexpr int kDefaultWatchSeconds = 3;

  std::string Group() const override { return ""; }
  std::string Name() const override { return "status"; }
  std::string Description() const override { return "Show the adapter's live state"; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  int watchSeconds_ = kDefaultWatchSeconds;
  CLI::Option* watchOption_ = nullptr;
  int refreshes_ = 0;  // 0: until interrupted
};

}  // namespace zpk::cli
