/*
 * Exports the chosen parts of the stored configuration to FILE through the session. On success
 * with --json it reports the file, the number of profiles written, and whether global and
 * third-party were chosen rather than found.
 */
#include "cli/settings_export_command.h"

#include <nlohmann/json.hpp>

#include "session/settings_transfer.h"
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
  // Chosen turns "no flag given" into all three parts.
  SettingsParts chosen = parts_.Chosen();
  uint32_t count = 0;
  int result = session::ExportStoredSettings(
      session, file_, {chosen.global, chosen.thirdParty, chosen.profiles}, &count);
  // Any result other than kResultDone fails with the fixed export text and that code.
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
