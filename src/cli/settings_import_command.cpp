/*
 * Imports a settings file into the store for the import command. Chosen resolves the part flags,
 * and the replace choice is true unless --add was given, so replacing profiles is the default and
 * --replace changes nothing. A run that stores no profile, no global part and no third-party part
 * still fails. Otherwise the change lines are printed, or returned in JSON.
 */
#include "cli/settings_import_command.h"

#include <nlohmann/json.hpp>

#include "session/settings_transfer.h"
#include "store/store_results.h"

namespace zpk::cli {

void SettingsImportCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("FILE", file_, "Settings file to read")->required();
  parts_.Configure(app);
  CLI::Option* add = app.add_flag("--add", add_, "Add the file's profiles to the existing ones");
  // excludes makes the parser reject --add and --replace given together.
  app.add_flag("--replace", replace_, "Replace the profile list (the default)")->excludes(add);
}

int SettingsImportCommand::Apply(CliContext& context, session::Session& session) {
  SettingsParts chosen = parts_.Chosen();
  settingsfile::ImportChoices choices{chosen.global, chosen.thirdParty, chosen.profiles, !add_};
  settingsfile::ImportOutcome outcome = session::ImportIntoStore(session, file_, choices);
  if (outcome.result != store::kResultDone)
    return context.Fail(outcome.result, outcome.message);
  // This check follows a successful result: an import that found none of the requested parts is
  // turned into kResultNoSettingsFile.
  if (outcome.profilesStored == 0 && !outcome.global && !outcome.thirdParty)
    return context.Fail(store::kResultNoSettingsFile,
                        "nothing was imported: " + file_ + " has none of the parts asked for");
  if (context.json()) {
    context.PrintJson({{"result", outcome.result},
                       {"profiles", outcome.profilesStored},
                       {"global", outcome.global.has_value()},
                       {"thirdParty", outcome.thirdParty.has_value()},
                       {"changes", outcome.changes}});
  } else {
    for (const std::string& change : outcome.changes)
      context.out() << change << '\n';
  }
  return kExitOk;
}

}  // namespace zpk::cli
