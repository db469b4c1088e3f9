#include "app/diagnostics_sheet.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/sheet_style.h"

namespace zpk::app {

DiagnosticsSheet::DiagnosticsSheet(const OwnTexts& ownTexts, const Preferences& preferences,
                                   QWidget* parent)
    : QDialog(parent), preferences_(preferences), tabs_(new QTabWidget(this)) {
  setWindowTitle(QString::fromStdString(ownTexts.Load(kTextDiagnostics)));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  StyleSheetTabs(*tabs_, preferences);
}

void DiagnosticsSheet::Open() {
  if (isVisible())
    return;
  QWidget* owner = parentWidget();
  Rect parent = owner ? Rect{owner->x(), owner->y(), owner->width(), owner->height()} : Rect{};
  ApplyRect(*this, PlaceSecondarySheet(UsableScreen(*this), parent, {parent.width, parent.height},
                                       preferences_, true));
  tabs_->setCurrentIndex(0);
  show();
}

}  // namespace zpk::app
