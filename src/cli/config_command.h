#pragma once

#include <string>

#include "cli/admin_gate.h"
#include "cli/command.h"

// The shape every configuration command shares: check the command line, open the session, enter
// administrator mode (or, for a command that needs only write access, check that), then let the
// command apply its change and report. A command only writes its Apply.

namespace zpk::cli {

class ConfigCommand : public Command {
 public:
  void Configure(CLI::App& app) final;
  int Execute(CliContext& context) final;

 protected:
  enum class Access { kAdministrator, kWriteAccess };

  // Adds the command's own options and positionals.
  virtual void ConfigureOptions(CLI::App& app) = 0;
  virtual Access NeededAccess() const { return Access::kAdministrator; }
  // Checks of the command line before the session opens: kExitOk, or kExitUsage after writing
  // the reason.
  virtual int CheckUsage(CliContext&) { return kExitOk; }
  // How many of the command's own options read standard input.
  virtual int StandardInputUses() const { return 0; }
  // Applies the change in the open session, already in administrator mode where needed, and
  // reports it; returns the exit status.
  virtual int Apply(CliContext& context, session::Session& session) = 0;

  // The end of a change of the Configs tree: flushes it whatever the result, then reports the
  // result (ReportOutcome).
  static int FlushAndReport(CliContext& context, session::Session& session, int resultCode);

 private:
  bool EnterAccess(CliContext& context, session::Session& session);

  AdminGate admin_;
};

}  // namespace zpk::cli
