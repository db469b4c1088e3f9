#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "cli/command.h"

namespace zpk::cli {

// ping [DEST] [--count N] [--delay MS] [--timeout MS] [--payload BYTES]: a ping series as the
// diagnostics page runs it. Changed parameters are saved into GlobalConfig first, by the page's
// rules. Runs until N echoes were sent or Ctrl-C; exits 1 when no echo was answered.
class PingCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "ping"; }
  std::string Description() const override {
    return "Ping DEST (default: the access point) with the diagnostics ping engine";
  }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  std::string destination_;
  unsigned count_ = 0;  // 0: until interrupted
  std::optional<std::string> delay_;
  std::optional<std::string> timeout_;
  std::optional<uint32_t> payload_;
};

}  // namespace zpk::cli
