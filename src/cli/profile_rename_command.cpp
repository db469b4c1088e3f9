#include "cli/profile_rename_command.h"

#include <CLI/CLI.hpp>

#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileRenameCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("OLD", name_, "Current name")->required();
  app.add_option("NEW", newName_, "New name (1..32 characters)")->required();
}

int ProfileRenameCommand::Change(CliContext& context, store::ProfileRecord* profile) {
  bool cut = false;
  if (!NarrowArgument(context, "new name", newName_, profile->ConfigName,
                      sizeof profile->ConfigName, &cut)) {
    return kExitUsage;
  }
  // A name that does not fit makes the record invalid, as the store would find it.
  return cut ? ReportStoreResult(context, store::kResultInvalidRecord) : kExitOk;
}

}  // namespace zpk::cli
