/*
 * Shows the administrator login tab: an explanation, a password box and a button whose caption the
 * model chooses. Presses go to the model first, and when it accepts, the password check runs on
 * the checker worker and its answer goes back to the model. Each showing probes write access the
 * same way, and every admin-mode change redraws the page through an AdminMode subscription.
 */
#include "app/login_page.h"

#include <QKeyEvent>
#include <memory>

#include "app/app_texts.h"
#include "controls/secret_text.h"

namespace zpk::app {

LoginPage::LoginPage(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
                     QWidget* parent)
    : QWidget(parent),
      adminMode_(adminMode),
      checks_(checks),
      prompt_(this),
      model_(adminMode, checks, prompt_, texts),
      subscription_(adminMode.Subscribe([this](bool) { ShowModel(); })),
      explanation_(new QLabel(this)),
      label_(new QLabel(QString::fromStdString(model_.label()), this)),
      password_(new QLineEdit(this)),
      button_(new QPushButton(this)),
      checker_(QStringLiteral("login check")) {
  explanation_->setWordWrap(true);
  label_->setBuddy(password_);
  password_->setEchoMode(QLineEdit::Password);
  password_->setAccessibleName(label_->text());
  // The filter sits on both the box and the page, so Return or Enter triggers a press from either.
  password_->installEventFilter(this);
  installEventFilter(this);
  button_->setAutoDefault(false);
  button_->setObjectName(QStringLiteral("loginButton"));
  connect(button_, &QPushButton::clicked, this, [this] { Press(false); });
  ShowModel();
}

LoginPage::~LoginPage() {
  adminMode_.Unsubscribe(subscription_);
}

void LoginPage::ShowModel() {
  // Controls are also disabled while a check is in flight, not only when the model turns them off.
  bool enabled = model_.controlsEnabled() && !model_.checking();
  label_->setEnabled(enabled);
  password_->setEnabled(enabled);
  button_->setEnabled(enabled);
  QString explanation = QString::fromStdString(model_.explanation());
  explanation_->setText(explanation);
  explanation_->setAccessibleName(explanation);
  QString caption = QString::fromStdString(model_.buttonCaption());
  button_->setText(caption);
  button_->setAccessibleName(caption);
}

void LoginPage::Press(bool byEnter) {
  // The box is emptied and wiped after every attempt, so a password never lingers in the window;
  // the copy for the check is shared by the closures and wiped when the last one goes.
  auto typed = std::make_shared<platform::SecretBytes>(controls::TakeSecretText(*password_));
  // The password is taken before the model decides, so the box is emptied even when the press is
  // refused.
  if (!(byEnter ? model_.PressEnter() : model_.PressButton()))
    return;
  ShowModel();
  checker_.Post<bool>(
      [&checks = checks_, typed] { return checks.CheckAdminPassword(typed->text()); }, this,
      [this](bool correct) {
        model_.PasswordChecked(correct);
        ShowModel();
      });
}

bool LoginPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Return and Enter are consumed here (true is returned), so no other handler sees them; focus
    // then moves to the next control.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Press(true);
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void LoginPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Access is probed again on each showing, on the worker, because ProbeWriteAccess may wait for
  // the registry.
  checker_.Post<bool>([&checks = checks_] { return checks.ProbeWriteAccess(); }, this,
                      [this](bool hasAccess) {
                        model_.SetAccess(hasAccess);
                        ShowModel();
                      });
}

void LoginPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int w = width();
  // The layout works in quarters of the height. For example, height 200 gives q = 50: explanation
  // at y 10 with height 50, box at y 60, and button at y 115 on the right half.
  int q = height() / 4;
  int row = std::max(q / 2, password_->sizeHint().height());
  explanation_->setGeometry(5, 10, w - 10, q);
  label_->setGeometry(5, q + 10 - label_->sizeHint().height(), w - 10, label_->sizeHint().height());
  password_->setGeometry(5, q + 10, w - 10, row);
  button_->setGeometry(w / 2, 2 * q + 15, w / 2 - 10,
                       std::max(q / 2, button_->sizeHint().height()));
}

}  // namespace zpk::app
