/*
 * Implements the flow that every ConfigCommand shares. Execute runs the command's CheckUsage and
 * refuses a command line in which more than one secret reads standard input. It then opens the
 * session and gains the access that NeededAccess names. Only after all of these succeed does it
 * call the subclass's Apply.
 */
#include "cli/config_command.h"

#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "session/admin_check.h"
#include "store/store_results.h"

namespace zpk::cli {

void ConfigCommand::Configure(CLI::App& app) {
  ConfigureOptions(app);
}

bool ConfigCommand::EnterAccess(CliContext& context, session::Session& session) {
  switch (NeededAccess()) {
    case Access::kAdministrator:
      return admin_.Enter(context, session);
    case Access::kWriteAccess:
      // Write access is checked without asking for the administrator password. A refusal is
      // reported as a registry failure with the no-write-access text.
      if (session::CanWriteConfiguration(session))
        return true;
      ReportMessage(context, store::kResultRegistryFailure, session::kNoWriteAccessText);
      return false;
  }
  return false;
}

int ConfigCommand::Execute(CliContext& context) {
  int usage = CheckUsage(context);
  if (usage != kExitOk)
    return usage;
  bool passwordFromInput =
      NeededAccess() == Access::kAdministrator && context.admin_password_file() == kStandardInput;
  // A bool is added to an int here. For example, a command option reading "-" while the
  // administrator password file is also "-" gives 1 + 1 = 2, which is refused.
  if (StandardInputUses() + passwordFromInput > 1) {
    context.Error("only one secret can come from standard input");
    return kExitUsage;
  }
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  if (!EnterAccess(context, *session))
    return kExitFailed;
  return Apply(context, *session);
}

int ConfigCommand::FlushAndReport(CliContext& context, session::Session& session, int resultCode) {
  // The flush comes before the report, so the Configs tree is written even when resultCode is a
  // failure.
  session.store().FlushConfigs();
  return ReportOutcome(context, resultCode);
}

}  // namespace zpk::cli
