#pragma once

#include <CLI/CLI.hpp>

#include "cli/command.h"

namespace zpk::cli {

// renew: releases and renews the DHCP leases as the diagnostics page's "Renew IP" does.
class RenewCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "renew"; }
  std::string Description() const override {
    return "Release and renew the DHCP leases (the simulated adapter's; the machine's own "
           "interfaces are listed but never touched)";
  }
  void Configure(CLI::App&) override {}
  int Execute(CliContext& context) override;
};

// reconnect: switches the radio off and on again.
class ReconnectCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "reconnect"; }
  std::string Description() const override {
    return "Reconnect: switch the radio off and on again (about 9 seconds)";
  }
  void Configure(CLI::App&) override {}
  int Execute(CliContext& context) override;
};

}  // namespace zpk::cli
