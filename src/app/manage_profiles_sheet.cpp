#include "app/manage_profiles_sheet.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/login_page.h"
#include "app/sheet_style.h"
#include "pages/profiles/profiles_texts.h"

namespace zpk::app {

ManageProfilesSheet::ManageProfilesSheet(AdminMode& adminMode, AdminChecks& checks,
                                         const TextSource& texts, const Preferences& preferences,
                                         bool adminOverride, pages::EditorServices& editors,
                                         QWidget* parent)
    : QDialog(parent),
      preferences_(preferences),
      prompt_(this),
      tabs_(new QTabWidget(this)),
      globals_(new pages::profiles::GlobalsPage(editors, texts, prompt_, adminMode, tabs_)) {
  setWindowTitle(QString::fromStdString(texts.Load(kTextManageProfiles)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  StyleSheetTabs(*tabs_, preferences);
  if (!adminOverride) {
    tabs_->addTab(new LoginPage(adminMode, checks, texts, tabs_),
                  QString::fromStdString(texts.Load(kTextAdminLoginTab)));
  }
  tabs_->addTab(globals_, QString::fromStdString(texts.Load(pages::profiles::kTextGlobalsTab)));
  connect(tabs_, &QTabWidget::currentChanged, this, &ManageProfilesSheet::TabChanged);
}

int ManageProfilesSheet::Run() {
  QWidget* owner = parentWidget();
  Rect parent = owner ? Rect{owner->x(), owner->y(), owner->width(), owner->height()} : Rect{};
  ApplyRect(*this, PlaceSecondarySheet(UsableScreen(*this), parent, {parent.width, parent.height},
                                       preferences_, false));
  tabs_->setCurrentIndex(0);
  return exec();
}

void ManageProfilesSheet::reject() {
  if (!globals_->ConfirmLeave())
    return;
  QDialog::reject();
}

void ManageProfilesSheet::TabChanged(int index) {
  if (tabs_->widget(currentTab_) == globals_ && !globals_->ConfirmLeave()) {
    QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(currentTab_);
    return;
  }
  currentTab_ = index;
}

}  // namespace zpk::app
