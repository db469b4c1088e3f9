/*
 * Reads what a settings file holds for the fileinfo command. It prints whether global settings and
 * a third-party config are present and how many profiles the file has. The JSON form also gives
 * the SDK version recorded in the file.
 */
#include "cli/settings_fileinfo_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "settingsfile/settings_import.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

constexpr char kInvalidFile[] = "Invalid config file";

const char* Presence(bool present) {
  return present ? "[present]" : "[absent]";
}

}  // namespace

void SettingsFileInfoCommand::Configure(CLI::App& app) {
  app.add_option("FILE", file_, "Settings file to examine")->required();
}

int SettingsFileInfoCommand::Execute(CliContext& context) {
  settingsfile::SettingsFileInfo info;
  int result = settingsfile::ReadSettingsFileInfo(file_, &info);
  // Any result other than kResultDone gets the single text "Invalid config file" with that code,
  // whatever the cause.
  if (result != store::kResultDone)
    return context.Fail(result, kInvalidFile);
  if (context.json()) {
    context.PrintJson({{"result", result},
                       {"global", info.globalPresent},
                       {"thirdParty", info.thirdPartyPresent},
                       {"profiles", info.profileCount},
                       {"sdkVersion", info.sdkVersion}});
    return kExitOk;
  }
  // The text form leaves out the SDK version that --json includes.
  context.out() << "Global Settings: " << Presence(info.globalPresent) << '\n'
                << "Third Party Config: " << Presence(info.thirdPartyPresent) << '\n'
                << "Profiles: [" << info.profileCount << " in file]\n";
  return kExitOk;
}

}  // namespace zpk::cli
