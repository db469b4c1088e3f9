#pragma once

#include <string>

#include "cli/command.h"
#include "platform/registry.h"

// The shape of the registry commands that work on one key: read the KEY argument, check the
// rest of the command line, open the registry and hand both to the command.

namespace zpk::cli {

class RegKeyCommand : public Command {
 public:
  std::string Group() const override { return "reg"; }
  void Configure(CLI::App& app) final;
  int Execute(CliContext& context) final;

 protected:
  // Adds the command's options and positionals after KEY.
  virtual void ConfigureOptions(CLI::App& app) = 0;
  // Checks before the registry opens: kExitOk, or kExitUsage after writing the reason.
  virtual int CheckUsage(CliContext&) { return kExitOk; }
  // Works on the key at `path` (below HKEY_LOCAL_MACHINE); returns the exit status.
  virtual int Apply(CliContext& context, platform::Registry& registry, const std::string& path) = 0;

  // The end of a change: FailOnStatus for a failure, else {"result": 0} with --json.
  static int ReportStatus(CliContext& context, platform::RegStatus status);

 private:
  std::string key_;
};

}  // namespace zpk::cli
