#pragma once

#include <QDialog>
#include <QTabWidget>

#include "app/admin_mode.h"
#include "app/preferences.h"
#include "app/text_source.h"

namespace zpk::app {

// "Manage Profiles": the profile and global settings editors and, unless AdminOverride is set,
// the "Admin Login" page. Run modally over the main window each time its button is pressed; the
// pages live as long as the sheet, so their working copies survive between openings.
class ManageProfilesSheet : public QDialog {
  Q_OBJECT

 public:
  ManageProfilesSheet(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
                      const Preferences& preferences, bool adminOverride, QWidget* parent);

  QTabWidget& tabs() { return *tabs_; }
  // Sizes and centres the sheet, then runs it modally.
  int Run();

 private:
  const Preferences& preferences_;
  QTabWidget* tabs_;
};

}  // namespace zpk::app
