#pragma once

#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/admin_mode.h"
#include "app/diagnostics_sheet.h"
#include "app/manage_profiles_sheet.h"
#include "app/message_prompt.h"
#include "app/preferences.h"
#include "app/status_poller.h"
#include "app/text_source.h"
#include "pages/connection/main_page.h"
#include "pages/connection/status_page.h"
#include "pages/connection/summary_page.h"
#include "platform/registry.h"

namespace zpk::app {

// What the main window works with; all of it outlives the window.
struct WindowServices {
  const TextSource& texts;
  const OwnTexts& ownTexts;
  const Preferences& preferences;
  AdminMode& adminMode;
  AdminChecks& checks;
  platform::Registry& registry;
  session::Session& session;
  bool adminOverride = false;
  std::function<bool()> pingRunning;
  // Runs on the poller's thread.
  std::function<connection::StatusSnapshot()> takeSnapshot;
  // What the Manage Profiles sheet's editors work through.
  pages::EditorServices* editors = nullptr;
  // The Diagnostics sheet has its page only with the engine.
  diag::DiagEngine* diagEngine = nullptr;
  bool wapiMode = false;  // bit 1 of suppInfo at start-up
};

// "Kestu Connection Manager": the status, configuration and summary pages. Every 3000 ms, and
// whenever it becomes active, the active status or summary page is refreshed from a snapshot
// taken off the window thread.
class MainSheet : public QWidget {
  Q_OBJECT

 public:
  explicit MainSheet(WindowServices services);
  // Stops and joins the poller before the pages go.
  ~MainSheet() override;

  // Sizes and places the window, shows it and asks for the first refresh.
  void Start();
  // Brings the window to the front (a second start asked for it).
  void Raise();

  QTabWidget& tabs() { return *tabs_; }
  connection::StatusPage& statusPage() { return *statusPage_; }
  connection::MainPage& mainPage() { return *configurationPage_; }
  connection::SummaryPage& summaryPage() { return *summaryPage_; }

 signals:
  // Once, after the first snapshot has been painted.
  void firstRendered();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Refresh();
  void Render(const connection::StatusSnapshot& snapshot);
  void OpenAbout();

  WindowServices services_;
  MessagePrompt prompt_;
  PasswordGate gate_;
  QTabWidget* tabs_;
  connection::StatusPage* statusPage_;
  connection::MainPage* configurationPage_;
  connection::SummaryPage* summaryPage_;
  ManageProfilesSheet* manageProfiles_;
  DiagnosticsSheet* diagnostics_;
  StatusPoller poller_;
  bool rendered_ = false;
};

}  // namespace zpk::app
