/*
 * Hosts the diagnostics page in a modeless dialog with one tab and OK/Cancel buttons. The
 * constructor builds the frame, AddPage creates the page together with its own prompt and password
 * gate, and Open places and shows the sheet. A 1500 ms timer asks the page to refresh while the
 * sheet shows, and hideEvent stops it.
 */
#include "app/diagnostics_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/sheet_style.h"
#include "controls/usable_screen.h"

namespace zpk::app {

namespace {

constexpr int kRefreshMs = 1500;

}  // namespace

DiagnosticsSheet::DiagnosticsSheet(const OwnTexts& ownTexts, const Preferences& preferences,
                                   QWidget* parent)
    : QDialog(parent),
      preferences_(preferences),
      tabs_(new QTabWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(QString::fromStdString(ownTexts.Load(kTextDiagnostics)));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons_);
  StyleSheetTabs(*tabs_, preferences);
  refresh_.setInterval(kRefreshMs);
  // The timer can exist before AddPage has run, so a null page is skipped.
  connect(&refresh_, &QTimer::timeout, this, [this] {
    if (page_ != nullptr)
      page_->RequestRefresh();
  });
}

// The page goes first: it detaches from the engine while the prompts it uses still exist.
DiagnosticsSheet::~DiagnosticsSheet() {
  // Deleting a QObject detaches it from its parent, so the tab widget's own child cleanup does not
  // delete the page a second time.
  delete page_;
}

void DiagnosticsSheet::AddPage(const DiagnosticsSheetServices& services) {
  // The prompt and the gate are owned here and built before the page, which is given references to
  // both.
  prompt_ = std::make_unique<MessagePrompt>(this);
  gate_ = std::make_unique<PasswordGate>(services.adminMode, services.checks, services.texts, this);
  page_ =
      new diagnostics::DiagnosticsPage({services.texts, services.session, services.engine, *prompt_,
                                        *gate_, ButtonHeight(preferences_.utilitiesButtonHeight)},
                                       tabs_);
  tabs_->addTab(page_, QString::fromStdString(services.texts.Load(kTextDiagnostics)));
  buttons_->button(QDialogButtonBox::Ok)
      ->setText(QString::fromStdString(services.texts.Load(kTextOk)));
  buttons_->button(QDialogButtonBox::Cancel)
      ->setText(QString::fromStdString(services.texts.Load(kTextCancel)));
}

void DiagnosticsSheet::Open() {
  if (isVisible())
    return;
  QWidget* owner = parentWidget();
  // Without a parent window, an empty Rect is used as the placement reference.
  Rect parent = owner ? Rect{owner->x(), owner->y(), owner->width(), owner->height()} : Rect{};
  ApplyRect(*this, PlaceSecondarySheet(controls::UsableScreen(*this), parent,
                                       {parent.width, parent.height}, preferences_, true));
  tabs_->setCurrentIndex(0);
  if (page_ != nullptr) {
    // Each opening starts on "Status", whichever view the sheet was closed on.
    page_->SelectView(diagnostics::View::kStatus);
    page_->Activate();
    page_->RequestRefresh();
    // The first refresh runs at once, and the timer then repeats it every 1500 ms.
    refresh_.start();
  }
  show();
}

void DiagnosticsSheet::hideEvent(QHideEvent* event) {
  // Stopping on hide ends the refreshes whether the sheet was closed by OK, Cancel or the window
  // frame.
  refresh_.stop();
  QDialog::hideEvent(event);
}

}  // namespace zpk::app
