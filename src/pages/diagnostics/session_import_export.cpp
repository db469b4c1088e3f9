/*
 * Implements the import/export backend over a session. The install directory is read from the
 * registry parameters key. File info, export and import are handed to the settings-file and
 * session helpers, and Import reloads the configuration cache after every attempt.
 */
#include "pages/diagnostics/session_import_export.h"

#include <array>

#include "session/settings_transfer.h"
#include "session/text_narrowing.h"
#include "store/registry_access.h"

namespace zpk::diagnostics {

namespace {

constexpr std::string_view kInstallDirValue = "InstallDir";
// The path edit holds at most this many characters, terminator included.
constexpr size_t kPathWidth = 260;

}  // namespace

std::optional<std::string> SessionImportExport::InstallDir() {
  // The buffer is zero-filled and as wide as the path edit. Any nonzero result from the read gives
  // nullopt instead of a directory.
  std::array<char, kPathWidth> text{};
  if (session_.access().ReadTextValue(store::kParmsKey, kInstallDirValue, text.data(),
                                      text.size()) != 0)
    return std::nullopt;
  return session::WidenField(text.data(), text.size());
}

int SessionImportExport::FileInfo(const std::string& path, settingsfile::SettingsFileInfo* info) {
  return settingsfile::ReadSettingsFileInfo(path, info);
}

int SessionImportExport::Export(const std::string& path, const ExportParts& parts) {
  // The count of exported items is filled in but not passed back; callers get only the status
  // code.
  uint32_t count = 0;
  return session::ExportStoredSettings(session_, path, parts, &count);
}

settingsfile::ImportOutcome SessionImportExport::Import(
    const std::string& path, const settingsfile::ImportChoices& choices) {
  settingsfile::ImportOutcome outcome = session::ImportIntoStore(session_, path, choices);
  // Whatever the outcome, the cache must not disagree with the store.
  session_.cache().ReloadConfigs();
  return outcome;
}

}  // namespace zpk::diagnostics
