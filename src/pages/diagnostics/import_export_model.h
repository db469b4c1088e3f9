#pragma once

#include <optional>
#include <string>

#include "app/prompt.h"
#include "app/text_source.h"
#include "session/settings_transfer.h"
#include "settingsfile/import_procedure.h"
#include "settingsfile/settings_import.h"

// The "Import/Export" dialog: a settings file, import or export, the parts that take part, and
// for imported profiles adding or replacing. Both directions need administrator mode: an import
// replaces profiles and the administrator password, an export carries every secret.

namespace zpk::diagnostics {

inline constexpr std::string_view kDefaultSettingsName = "PelvarSettings.mrw";
inline constexpr std::string_view kDefaultSettingsPath =
    "c:\\Program Files\\Pelvar\\PelvarSettings.mrw";

using ExportParts = session::SettingsFileParts;

// The settings file a path names: a folder (an empty path, or one ending in '/') stands for the
// default file name in it.
std::string InFolder(std::string path);

// What the dialog works with; the window answers each call off its own thread.
class ImportExportBackend {
 public:
  virtual ~ImportExportBackend() = default;
  // The installation directory the path starts from; none when it cannot be read.
  virtual std::optional<std::string> InstallDir() = 0;
  virtual uint32_t CachedProfileCount() = 0;
  // ReadSettingsFileInfo.
  virtual int FileInfo(const std::string& path, settingsfile::SettingsFileInfo* info) = 0;
  // Writes the chosen parts of the stored configuration; 0 when done.
  virtual int Export(const std::string& path, const ExportParts& parts) = 0;
  virtual settingsfile::ImportOutcome Import(const std::string& path,
                                             const settingsfile::ImportChoices& choices) = 0;
};

class ImportExportModel {
 public:
  enum class Mode { kImport, kExport };

  ImportExportModel(const app::TextSource& texts, ImportExportBackend& backend, app::Prompt& prompt,
                    app::AdminGate& adminGate);

  void SetMode(Mode mode);
  // File Info (import mode only): the three info texts, or "Invalid config file".
  void ShowFileInfo();
  // Runs the import or export; true when the dialog is to close with OK.
  bool Go();

  Mode mode() const { return mode_; }
  // The path as the user typed or chose it (UTF-8); it reaches the file system unchanged but for
  // a folder, which gets the default file name.
  std::string path;
  bool global = true;
  bool thirdParty = true;
  bool profiles = true;
  bool replace = true;

  bool importChoicesShown() const { return mode_ == Mode::kImport; }
  std::string goText() const;
  // The info texts and whether each is shown.
  const std::string& globalInfo() const { return globalInfo_; }
  const std::string& thirdPartyInfo() const { return thirdPartyInfo_; }
  const std::string& profileInfo() const { return profileInfo_; }
  bool globalInfoShown() const { return fileInfoShown_; }
  bool thirdPartyInfoShown() const { return fileInfoShown_; }
  bool profileInfoShown() const { return fileInfoShown_ || mode_ == Mode::kExport; }

 private:
  void ApplyMode();
  bool Export();
  bool Import();
  std::string Presence(bool present) const;
  std::string CountText(uint32_t count, int suffix) const;

  const app::TextSource& texts_;
  ImportExportBackend& backend_;
  app::Prompt& prompt_;
  app::AdminGate& adminGate_;
  Mode mode_ = Mode::kImport;
  bool fileInfoShown_ = false;
  std::string globalInfo_;
  std::string thirdPartyInfo_;
  std::string profileInfo_;
};

}  // namespace zpk::diagnostics
