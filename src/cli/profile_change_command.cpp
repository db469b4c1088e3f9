/*
 * Reads the named profile, hands it to the subclass's Change, and commits the result under the
 * name as given. A failed read is reported by ReportProfileRead, and a failing Change ends the
 * command before anything is committed.
 */
#include "cli/profile_change_command.h"

#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "store/store_results.h"

namespace zpk::cli {

int ProfileChangeCommand::Apply(CliContext& context, session::Session& session) {
  std::optional<std::string> name = NameArgument(context, "profile name", name_);
  if (!name)
    return kExitUsage;
  store::ProfileRecord profile{};
  int result = session.store().ReadProfileByName(name->c_str(), &profile);
  if (result != store::kResultDone)
    return ReportProfileRead(context, session.store(), *name, result);
  int status = Change(context, &profile);
  if (status != kExitOk)
    return status;
  return FlushAndReport(context, session, session.store().CommitProfile(name->c_str(), &profile));
}

}  // namespace zpk::cli
