#include "app/manage_profiles_sheet.h"

#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/login_page.h"
#include "app/sheet_style.h"

namespace zpk::app {

ManageProfilesSheet::ManageProfilesSheet(AdminMode& adminMode, AdminChecks& checks,
                                         const TextSource& texts, const Preferences& preferences,
                                         bool adminOverride, QWidget* parent)
    : QDialog(parent), preferences_(preferences), tabs_(new QTabWidget(this)) {
  setWindowTitle(QString::fromStdString(texts.Load(kTextManageProfiles)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  StyleSheetTabs(*tabs_, preferences);
  if (!adminOverride) {
    tabs_->addTab(new LoginPage(adminMode, checks, texts, tabs_),
                  QString::fromStdString(texts.Load(kTextAdminLoginTab)));
  }
}

int ManageProfilesSheet::Run() {
  QWidget* owner = parentWidget();
  Rect parent = owner ? Rect{owner->x(), owner->y(), owner->width(), owner->height()} : Rect{};
  ApplyRect(*this, PlaceSecondarySheet(UsableScreen(*this), parent, {parent.width, parent.height},
                                       preferences_, false));
  tabs_->setCurrentIndex(0);
  return exec();
}

}  // namespace zpk::app
