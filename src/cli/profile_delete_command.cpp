/*
 * Deletes a named profile and reports through FlushAndReport, except when the store refuses; a
 * refusal is explained from the profile count.
 */
#include "cli/profile_delete_command.h"

#include <CLI/CLI.hpp>

#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "session/result_texts.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileDeleteCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
}

int ProfileDeleteCommand::Apply(CliContext& context, session::Session& session) {
  std::optional<std::string> name = NameArgument(context, "profile name", name_);
  if (!name)
    return kExitUsage;
  int result = session.store().DeleteProfile(name->c_str());
  // Only a refusal gets the extra explanation below; every other result, success included, is
  // flushed and reported.
  if (result != store::kResultRefused)
    return FlushAndReport(context, session, result);
  uint32_t count = 0;
  session.store().GetProfileCount(&count);
  // Count 1 gives the only-profile text, and so does 0 when GetProfileCount leaves the count
  // unset; count 5 gives the active-profile text.
  return ReportMessage(context, result,
                       session::StoreResultText(result) + "\n" +
                           (count <= 1 ? "It is the only profile; add another one first."
                                       : "It is the active profile; activate another one first."));
}

}  // namespace zpk::cli
