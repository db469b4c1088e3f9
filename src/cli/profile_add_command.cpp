/*
 * Creates a profile from the store's new-profile defaults: writes NAME into ConfigName, applies
 * the edit options to the record, then adds it to the store and reports through FlushAndReport.
 */
#include "cli/profile_add_command.h"

#include <CLI/CLI.hpp>

#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileAddCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("NAME", name_, "Name of the new profile (1..32 characters)")->required();
  edit_.Configure(app);
}

int ProfileAddCommand::Apply(CliContext& context, session::Session& session) {
  store::ProfileRecord profile;
  session.store().NewProfileDefaults(&profile);
  bool nameCut = false;
  if (!NarrowArgument(context, "profile name", name_, profile.ConfigName, sizeof profile.ConfigName,
                      &nameCut)) {
    return kExitUsage;
  }
  int status = edit_.Apply(context, &profile);
  if (status != kExitOk)
    return status;
  // The count is read before adding, so that a registry failure can be told apart: at kMaxProfiles
  // profiles it means the list is full.
  uint32_t count = 0;
  session.store().GetProfileCount(&count);
  // A name that does not fit makes the record invalid, as the store would find it.
  int result = nameCut ? store::kResultInvalidRecord : session.store().AddProfile(&profile);
  // Only a registry failure with the list already full gets this message; FlushConfigs is called
  // here because this path skips FlushAndReport.
  if (result == store::kResultRegistryFailure &&
      count >= static_cast<uint32_t>(store::kMaxProfiles)) {
    session.store().FlushConfigs();
    return ReportMessage(context, result,
                         "Error: Unable to modify profile.\nThere are " +
                             std::to_string(store::kMaxProfiles) +
                             " profiles, as many as there can be: delete one first.");
  }
  return FlushAndReport(context, session, result);
}

}  // namespace zpk::cli
