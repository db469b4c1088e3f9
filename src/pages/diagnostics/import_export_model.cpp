/*
 * Holds the Import/Export dialog's state and runs its file work through the backend. A mode change
 * hides any shown file info. File Info fills the three info texts from the chosen file. Go asks
 * the admin gate first, then exports or imports, and reports any error through the prompt.
 */
#include "pages/diagnostics/import_export_model.h"

#include "pages/diagnostics/diagnostics_texts.h"
#include "store/store_results.h"

namespace zpk::diagnostics {

// An empty path, or one ending in '/', gets the default file name appended. Any other path is kept
// unchanged, including one ending in a backslash.
std::string InFolder(std::string path) {
  if (path.empty() || path.back() == '/')
    path += kDefaultSettingsName;
  return path;
}

ImportExportModel::ImportExportModel(const app::TextSource& texts, ImportExportBackend& backend,
                                     app::Prompt& prompt, app::AdminGate& adminGate)
    : path(InFolder(backend.InstallDir().value_or(std::string(kDefaultSettingsPath)))),
      texts_(texts),
      backend_(backend),
      prompt_(prompt),
      adminGate_(adminGate) {
  ApplyMode();
}

void ImportExportModel::SetMode(Mode mode) {
  if (mode == mode_)
    return;
  mode_ = mode;
  ApplyMode();
}

void ImportExportModel::ApplyMode() {
  fileInfoShown_ = false;
  // In export mode the cached count shows at once, for example "[3" plus the kTextInNqa text plus
  // "]". In import mode the text stays empty until File Info reads a file.
  profileInfo_ =
      mode_ == Mode::kExport ? CountText(backend_.CachedProfileCount(), kTextInNqa) : std::string();
}

std::string ImportExportModel::goText() const {
  return texts_.Load(mode_ == Mode::kImport ? kTextImport : kTextExport);
}

std::string ImportExportModel::Presence(bool present) const {
  return texts_.Load(present ? kTextPresent : kTextAbsent);
}

std::string ImportExportModel::CountText(uint32_t count, int suffix) const {
  return "[" + std::to_string(count) + texts_.Load(suffix) + "]";
}

void ImportExportModel::ShowFileInfo() {
  if (mode_ != Mode::kImport)
    return;
  settingsfile::SettingsFileInfo info;
  // On a failed read the old info texts are kept but hidden.
  if (backend_.FileInfo(InFolder(path), &info) != store::kResultDone) {
    fileInfoShown_ = false;
    prompt_.ShowError(texts_.Load(kTextInvalidConfigFile));
    return;
  }
  profileInfo_ = CountText(info.profileCount, kTextInFile);
  globalInfo_ = Presence(info.globalPresent);
  thirdPartyInfo_ = Presence(info.thirdPartyPresent);
  fileInfoShown_ = true;
}

bool ImportExportModel::Go() {
  if (!adminGate_.Request())
    return false;
  return mode_ == Mode::kExport ? Export() : Import();
}

bool ImportExportModel::Export() {
  if (!global && !thirdParty && !profiles) {
    prompt_.ShowError(texts_.Load(kTextNothingToExport));
    return false;
  }
  if (backend_.Export(InFolder(path), {global, thirdParty, profiles}) != store::kResultDone) {
    prompt_.ShowError(texts_.Load(kTextExportError));
    return false;
  }
  return true;
}

bool ImportExportModel::Import() {
  const settingsfile::ImportOutcome outcome =
      backend_.Import(InFolder(path), {global, thirdParty, profiles, replace});
  // A non-empty message counts as a failure even when the result is kResultDone.
  if (outcome.result != store::kResultDone || !outcome.message.empty()) {
    prompt_.ShowError(TranslateCoreText(texts_, outcome.message));
    return false;
  }
  return true;
}

}  // namespace zpk::diagnostics
