#pragma once

#include "pages/diagnostics/import_export_model.h"
#include "session/session.h"

namespace zpk::diagnostics {

// The import/export dialog over the session, writing and reading files as the command line
// does; the configuration cache is reloaded after an import. Blocking: the window
// calls it off its own thread.
class SessionImportExport : public ImportExportBackend {
 public:
  explicit SessionImportExport(session::Session& session) : session_(session) {}

  std::optional<std::string> InstallDir() override;
  uint32_t CachedProfileCount() override { return session_.cache().profileCount(); }
  int FileInfo(const std::string& path, settingsfile::SettingsFileInfo* info) override;
  int Export(const std::string& path, const ExportParts& parts) override;
  settingsfile::ImportOutcome Import(const std::string& path,
                                     const settingsfile::ImportChoices& choices) override;

 private:
  session::Session& session_;
};

}  // namespace zpk::diagnostics
