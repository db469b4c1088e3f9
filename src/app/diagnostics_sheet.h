#pragma once

#include <QDialog>
#include <QTabWidget>

#include "app/preferences.h"
#include "app/text_source.h"

namespace zpk::app {

// "Diagnostics": the modeless sheet of the detailed diagnostics page, opened by "Advanced" on
// the summary page and kept beside the main window until the user closes it.
class DiagnosticsSheet : public QDialog {
  Q_OBJECT

 public:
  // The title always comes from the program's own table.
  DiagnosticsSheet(const OwnTexts& ownTexts, const Preferences& preferences, QWidget* parent);

  QTabWidget& tabs() { return *tabs_; }
  bool HasPages() const { return tabs_->count() > 0; }
  // Opens the sheet beside its parent unless it is visible already.
  void Open();

 private:
  const Preferences& preferences_;
  QTabWidget* tabs_;
};

}  // namespace zpk::app
