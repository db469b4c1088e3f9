#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "app/login_page_model.h"
#include "app/message_prompt.h"
#include "controls/off_thread.h"

namespace zpk::app {

// The "Admin Login" page of the Manage Profiles sheet. Enter in the page presses the button and
// then moves the focus on, as Tab does; it never closes the sheet.
class LoginPage : public QWidget {
  Q_OBJECT

 public:
  LoginPage(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
            QWidget* parent = nullptr);
  ~LoginPage() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Looks again, on the page's worker, whether the user may write the configuration.
  void showEvent(QShowEvent* event) override;

 private:
  void Press(bool byEnter);
  void ShowModel();

  AdminMode& adminMode_;
  AdminChecks& checks_;
  MessagePrompt prompt_;
  LoginPageModel model_;
  int subscription_;
  QLabel* explanation_;
  QLabel* label_;
  QLineEdit* password_;
  QPushButton* button_;
  controls::OffThread checker_;
};

}  // namespace zpk::app
