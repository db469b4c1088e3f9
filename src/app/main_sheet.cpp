/*
 * Builds the main window's three tabs, the Manage Profiles and Diagnostics sheets and a status
 * poller, and wires them together. The poller ticks only while the status or summary tab is
 * current. Each snapshot it delivers is drawn into whichever of those two is in front, and the
 * first one drawn raises firstRendered. Selecting the configuration tab activates that page
 * instead.
 */
#include "app/main_sheet.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/about_box.h"
#include "app/app_texts.h"
#include "app/message_prompt.h"
#include "app/sheet_style.h"
#include "controls/usable_screen.h"
#include "pages/connection/scan_job.h"

// Resources of a static library are registered by hand, outside any namespace.
static int RegisterAppResources() {
  Q_INIT_RESOURCE(app);
  return 0;
}

namespace zpk::app {

namespace {

constexpr int kRefreshMs = 3000;
constexpr uint32_t kDiagPageBit = 1;
// The window's own size before the screen and the preferences adjust it.
constexpr Size kNaturalSize = {520, 400};

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

// The editor reads the "Notification" preference at each commit, as it may have changed since.
pages::profiles::EditorSettings EditorSettings(const WindowServices& services) {
  pages::profiles::EditorSettings settings;
  settings.wapiMode = services.wapiMode;
  // The lambda holds the registry by reference, relying on WindowServices outliving the window and
  // its sheets.
  settings.notification = [&registry = services.registry] { return ReadNotification(registry); };
  return settings;
}

}  // namespace

// services_ is initialised first, so every page below takes its references from the stored copy,
// and prompt_ and gate_ already exist when the configuration page receives them.
MainSheet::MainSheet(WindowServices services)
    : services_(std::move(services)),
      prompt_(this),
      gate_(services_.adminMode, services_.checks, services_.texts, this),
      tabs_(new QTabWidget(this)),
      statusPage_(new connection::StatusPage(
          services_.texts, ValidSectionLayout(services_.preferences.status), tabs_)),
      configurationPage_(new connection::MainPage(
          {services_.session,
           [&session = services_.session] { return connection::ScanAround(session); },
           services_.texts, services_.preferences,
           [&checks = services_.checks] { return checks.ProbeWriteAccess(); }, prompt_, gate_},
          tabs_)),
      summaryPage_(new connection::SummaryPage(
          services_.texts, ValidSectionLayout(services_.preferences.diag), services_.pingRunning,
          ButtonHeight(services_.preferences.diagsButtonHeight), tabs_)),
      manageProfiles_(new ManageProfilesSheet(
          services_.adminMode, services_.checks, services_.texts, services_.preferences,
          services_.adminOverride, *services_.editors, EditorSettings(services_), this)),
      diagnostics_(new DiagnosticsSheet(services_.ownTexts, services_.preferences, this)),
      poller_(services_.takeSnapshot, kRefreshMs) {
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  // The function-local static makes registration run once, for the first window built, before the
  // icon's resource path is looked up.
  [[maybe_unused]] static const int registered = RegisterAppResources();
  setWindowIcon(QIcon(QStringLiteral(":/app/zpk.svg")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(tabs_);
  tabs_->addTab(statusPage_, ToQString(services_.texts.Load(kTextStatusTab)));
  tabs_->addTab(configurationPage_, ToQString(services_.texts.Load(kTextConfigurationTab)));
  tabs_->addTab(summaryPage_, ToQString(services_.texts.Load(kTextDiagnostics)));
  StyleSheetTabs(*tabs_, services_.preferences);
  if (services_.diagEngine != nullptr)
    diagnostics_->AddPage({services_.texts, services_.adminMode, services_.checks,
                           services_.session, *services_.diagEngine});
  // With no stored diag mask the default 1 has the bit set, so Advanced then depends only on the
  // Diagnostics sheet having a page; e.g. a stored mask of 2 gives 2 & 1 = 0 and disables it.
  bool diagPage = (services_.preferences.diag.mask.value_or(1) & kDiagPageBit) != 0;
  summaryPage_->SetAdvancedEnabled(diagPage && diagnostics_->HasPages());

  connect(&poller_, &StatusPoller::snapshotReady, this, &MainSheet::Render);
  connect(tabs_, &QTabWidget::currentChanged, this, &MainSheet::Refresh);
  connect(summaryPage_, &connection::SummaryPage::aboutRequested, this, &MainSheet::OpenAbout);
  connect(summaryPage_, &connection::SummaryPage::advancedRequested, diagnostics_,
          &DiagnosticsSheet::Open);
  connect(configurationPage_, &connection::MainPage::manageProfilesRequested, manageProfiles_,
          &ManageProfilesSheet::Run);
}

MainSheet::~MainSheet() {
  poller_.Stop();
}

void MainSheet::Start() {
  // The natural size is applied first so PlaceMainWindow can adjust from it against the usable
  // screen and the preferences.
  resize(kNaturalSize.width, kNaturalSize.height);
  ApplyRect(*this,
            PlaceMainWindow(controls::UsableScreen(*this), kNaturalSize, services_.preferences));
  show();
  // Called by hand because currentChanged was connected after the tabs were added, so no signal
  // reports the tab already current.
  Refresh();
}

void MainSheet::Raise() {
  if (isMinimized())
    showNormal();
  raise();
  activateWindow();
}

void MainSheet::closeEvent(QCloseEvent* event) {
  poller_.Stop();
  QWidget::closeEvent(event);
}

void MainSheet::Refresh() {
  QWidget* page = tabs_->currentWidget();
  if (page == configurationPage_)
    configurationPage_->Activate();
  // Any other tab turns ticking off; Request asks for a snapshot at once instead of waiting up to
  // 3000 ms.
  bool live = page == statusPage_ || page == summaryPage_;
  poller_.SetTicking(live);
  if (live)
    poller_.Request();
}

void MainSheet::Render(const connection::StatusSnapshot& snapshot) {
  QWidget* page = tabs_->currentWidget();
  if (page == statusPage_)
    statusPage_->Render(snapshot);
  else if (page == summaryPage_)
    summaryPage_->Render(snapshot);
  else
    return;
  if (!rendered_) {
    rendered_ = true;
    // repaint paints synchronously, so the page is on screen before firstRendered is emitted.
    repaint();
    emit firstRendered();
  }
}

void MainSheet::OpenAbout() {
  AboutBox about(services_.registry, services_.texts, this);
  about.exec();
}

}  // namespace zpk::app
