#include "cli/settings_export_command.h"

#include <array>
#include <nlohmann/json.hpp>

#include "settingsfile/settings_export.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

constexpr char kExportError[] = "Error in exporting file";

}  // namespace

void SettingsExportCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("FILE", file_, "Settings file to write")->required();
  parts_.Configure(app);
}

int SettingsExportCommand::Apply(CliContext& context, session::Session& session) {
  SettingsParts chosen = parts_.Chosen();
  // The records as the configuration cache holds them.
  std::array<store::ProfileRecord, store::kMaxProfiles> profiles{};
  uint32_t count = 0;
  store::GlobalConfig global{};
  store::ThirdPartyConfig thirdParty{};
  settingsfile::ExportRequest request;
  if (chosen.profiles) {
    session.store().ReadAllProfiles(profiles.data(), &count);
    request.profileCount = static_cast<int>(count);
    request.profiles = profiles.data();
  }
  if (chosen.global) {
    session.globals().ReadGlobalConfigLive(&global);
    request.global = &global;
  }
  if (chosen.thirdParty) {
    session.globals().ReadThirdPartyConfig(&thirdParty);
    request.thirdParty = &thirdParty;
  }
  settingsfile::StoreExportChecks checks(session.store());
  int result = settingsfile::ExportSettings(file_, &request, checks);
  if (result != store::kResultDone)
    return context.Fail(result, kExportError);
  if (context.json()) {
    context.PrintJson({{"result", result},
                       {"file", file_},
                       {"profiles", count},
                       {"global", chosen.global},
                       {"thirdParty", chosen.thirdParty}});
  }
  return kExitOk;
}

}  // namespace zpk::cli
