#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// scan: the networks around, one row per network in the scan's order, with the security label
// the scan dialog shows and whether the network needs EAP. --json gives every field.
class ScanCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "scan"; }
  std::string Description() const override {
    return "Scan for networks: SSID, BSSID, channel, RSSI, security, EAP needed";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;
};

}  // namespace zpk::cli
