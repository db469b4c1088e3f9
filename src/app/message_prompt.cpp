#include "app/message_prompt.h"

#include <QMessageBox>

namespace zpk::app {

void MessagePrompt::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kWindowTitle),
                  QString::fromStdString(text), QMessageBox::Ok, parent_);
  box.setAccessibleName(QString::fromStdString(text));
  box.exec();
}

}  // namespace zpk::app
