#pragma once

#include <QDialog>
#include <QTabWidget>

#include "app/admin_mode.h"
#include "app/message_prompt.h"
#include "app/preferences.h"
#include "app/text_source.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/globals_page.h"
#include "pages/profiles/profile_editor_page.h"

namespace zpk::app {

// "Manage Profiles": the profile and global settings editors and, unless AdminOverride is set,
// the "Admin Login" page, in that order. Run modally over the main window each time its button is
// pressed; the pages live as long as the sheet, so their working copies survive between openings.
// Leaving an edited page or closing the sheet asks whether to commit first.
class ManageProfilesSheet : public QDialog, private pages::profiles::EditorDialogs {
  Q_OBJECT

 public:
  ManageProfilesSheet(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
                      const Preferences& preferences, bool adminOverride,
                      pages::EditorServices& editors, pages::profiles::EditorSettings settings,
                      QWidget* parent);

  QTabWidget& tabs() { return *tabs_; }
  pages::profiles::ProfileEditorPage& editorPage() { return *editor_; }
  pages::profiles::GlobalsPage& globalsPage() { return *globals_; }
  // Sizes and centres the sheet, then runs it modally; `scanCreated` shows the profile the scan
  // dialog has just made.
  int Run(bool scanCreated);

 public slots:
  // Esc and the window's close button: an edited page may keep the sheet open.
  void reject() override;

 private:
  bool AddProfile(QWidget* parent) override;
  std::optional<pages::ChooserResult> ChooseCertificate(pages::ChooserMode mode,
                                                        const pages::ChooserResult& current,
                                                        QWidget* parent) override;
  // Asks the page being left about its uncommitted changes; false keeps it in front.
  bool Leave(QWidget* page);
  void TabChanged(int index);

  const TextSource& texts_;
  const Preferences& preferences_;
  pages::EditorServices& editors_;
  MessagePrompt prompt_;
  QTabWidget* tabs_;
  pages::profiles::ProfileEditorPage* editor_;
  pages::profiles::GlobalsPage* globals_;
  int currentTab_ = 0;
};

}  // namespace zpk::app
