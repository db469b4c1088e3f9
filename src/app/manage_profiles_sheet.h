#pragma once

#include <QDialog>
#include <QTabWidget>

#include "app/admin_mode.h"
#include "app/message_prompt.h"
#include "app/preferences.h"
#include "app/text_source.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/globals_page.h"

namespace zpk::app {

// "Manage Profiles": the profile and global settings editors and, unless AdminOverride is set,
// the "Admin Login" page. Run modally over the main window each time its button is pressed; the
// pages live as long as the sheet, so their working copies survive between openings. Leaving an
// edited page or closing the sheet asks whether to commit first.
class ManageProfilesSheet : public QDialog {
  Q_OBJECT

 public:
  ManageProfilesSheet(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
                      const Preferences& preferences, bool adminOverride,
                      pages::EditorServices& editors, QWidget* parent);

  QTabWidget& tabs() { return *tabs_; }
  pages::profiles::GlobalsPage& globalsPage() { return *globals_; }
  // Sizes and centres the sheet, then runs it modally.
  int Run();

 public slots:
  // Esc and the window's close button: the globals page may keep the sheet open.
  void reject() override;

 private:
  void TabChanged(int index);

  const Preferences& preferences_;
  MessagePrompt prompt_;
  QTabWidget* tabs_;
  pages::profiles::GlobalsPage* globals_;
  int currentTab_ = 0;
};

}  // namespace zpk::app
