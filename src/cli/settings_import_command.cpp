#include "cli/settings_import_command.h"

#include <nlohmann/json.hpp>

#include "cli/store_session.h"
#include "settingsfile/import_procedure.h"
#include "store/store_results.h"

namespace zpk::cli {

void SettingsImportCommand::Configure(CLI::App& app) {
  app.add_option("FILE", file_, "Settings file to read")->required();
  parts_.Configure(app);
  CLI::Option* add = app.add_flag("--add", add_, "Add the file's profiles to the existing ones");
  app.add_flag("--replace", replace_, "Replace the profile list (the default)")->excludes(add);
}

int SettingsImportCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (session == nullptr)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  SettingsParts chosen = parts_.Chosen();
  settingsfile::ImportChoices choices{chosen.global, chosen.thirdParty, chosen.profiles, !add_};
  uint32_t cached = 0;
  session->store().GetProfileCount(&cached);
  settingsfile::ImportTarget target{session->store(), session->globals(), session->access(),
                                    cached};
  settingsfile::ImportOutcome outcome = settingsfile::ImportSettingsFile(file_, choices, target);
  session->store().FlushConfigs();
  if (outcome.result != store::kResultDone)
    return context.Fail(outcome.result, outcome.message);
  if (outcome.profilesStored == 0 && !outcome.global && !outcome.thirdParty)
    return context.Fail(store::kResultNoSettingsFile,
                        "nothing was imported: " + file_ + " has none of the parts asked for");
  if (context.json()) {
    context.PrintJson({{"result", outcome.result},
                       {"profiles", outcome.profilesStored},
                       {"global", outcome.global.has_value()},
                       {"thirdParty", outcome.thirdParty.has_value()}});
  }
  return kExitOk;
}

}  // namespace zpk::cli
