#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "app/admin_mode.h"
#include "app/message_prompt.h"
#include "app/preferences.h"
#include "app/text_source.h"
#include "diag/diag_engine.h"
#include "pages/diagnostics/diagnostics_page.h"
#include "session/session.h"

namespace zpk::app {

// What the sheet's page works with; all of it outlives the sheet.
struct DiagnosticsSheetServices {
  const TextSource& texts;
  AdminMode& adminMode;
  AdminChecks& checks;
  session::Session& session;
  diag::DiagEngine& engine;
};

// "Diagnostics": the modeless sheet of the detailed diagnostics page, opened by "Advanced" on
// the summary page and kept beside the main window until the user closes it. While it shows, its
// page is refreshed every 1500 ms.
class DiagnosticsSheet : public QDialog {
  Q_OBJECT

 public:
  // The title always comes from the program's own table.
  DiagnosticsSheet(const OwnTexts& ownTexts, const Preferences& preferences, QWidget* parent);
  ~DiagnosticsSheet() override;

  // Adds the diagnostics page.
  void AddPage(const DiagnosticsSheetServices& services);

  QTabWidget& tabs() { return *tabs_; }
  bool HasPages() const { return tabs_->count() > 0; }
  diagnostics::DiagnosticsPage* page() { return page_; }
  // Opens the sheet beside its parent unless it is visible already.
  void Open();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  const Preferences& preferences_;
  QTabWidget* tabs_;
  QDialogButtonBox* buttons_;
  QTimer refresh_;
  std::unique_ptr<MessagePrompt> prompt_;
  std::unique_ptr<PasswordGate> gate_;
  diagnostics::DiagnosticsPage* page_ = nullptr;
};

}  // namespace zpk::app
