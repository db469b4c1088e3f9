#pragma once

#include <QDialog>
#include <QLineEdit>

#include "app/login_page_model.h"
#include "app/message_prompt.h"
#include "controls/off_thread.h"

namespace zpk::app {

// "Admin Login": the prompt other dialogs raise before an administrator's action. It closes with
// Accepted only after the right password, checked off the window thread.
class PasswordPrompt : public QDialog {
  Q_OBJECT

 public:
  PasswordPrompt(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
                 QWidget* parent = nullptr);

  void accept() override;

 private:
  AdminChecks& checks_;
  MessagePrompt prompt_;
  PasswordPromptModel model_;
  QLineEdit* password_;
  controls::OffThread checker_;
};

}  // namespace zpk::app
