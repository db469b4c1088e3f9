/*
 * Builds the modal admin password dialog and runs the check on the checker_ worker, so the window
 * thread never waits for it. accept takes the typed text out of the edit box and lets the model
 * refuse while a check runs. Otherwise it disables the box and, on the answer, either closes with
 * Accepted or gives the focus back for another try.
 */
#include "app/password_prompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "app/app_texts.h"
#include "controls/secret_text.h"

namespace zpk::app {

namespace {

// The edit box stays this much narrower than a prompt squeezed to its parent's width.
constexpr int kEditInset = 25;

}  // namespace

PasswordPrompt::PasswordPrompt(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts,
                               QWidget* parent)
    : QDialog(parent),
      checks_(checks),
      prompt_(this),
      model_(adminMode, checks, prompt_, texts),
      password_(new QLineEdit(this)),
      checker_(QStringLiteral("password check")) {
  setWindowTitle(QString::fromStdString(texts.Load(kTextAdminLoginTab)));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QString::fromStdString(texts.Load(kTextEnterPasswordToConfigure)), this);
  text->setBuddy(password_);
  password_->setEchoMode(QLineEdit::Password);
  password_->setAccessibleName(QString::fromStdString(texts.Load(kTextPassword)));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QString::fromStdString(texts.Load(kTextOk)), QDialogButtonBox::AcceptRole);
  buttons->addButton(QString::fromStdString(texts.Load(kTextCancel)), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &PasswordPrompt::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PasswordPrompt::reject);
  layout->addWidget(text);
  layout->addWidget(password_);
  layout->addWidget(buttons);
  // Only a parent narrower than the dialog's natural width squeezes it; e.g. a 200-pixel parent
  // gives a 200-pixel dialog and a 175-pixel edit box.
  if (parent != nullptr && parent->width() < sizeHint().width()) {
    setFixedWidth(parent->width());
    password_->setFixedWidth(parent->width() - kEditInset);
  }
}

void PasswordPrompt::accept() {
  // Shared by the closures and wiped when the last one goes; the box is emptied and wiped now.
  auto typed = std::make_shared<platform::SecretBytes>(controls::TakeSecretText(*password_));
  // The secret is taken before this test, so a press during a running check still empties the box.
  if (!model_.Accept())
    return;
  password_->setEnabled(false);
  checker_.Post<bool>(
      [&checks = checks_, typed] { return checks.CheckAdminPassword(typed->text()); }, this,
      [this](bool correct) {
        password_->setEnabled(true);
        if (model_.PasswordChecked(correct))
          QDialog::accept();
        else
          password_->setFocus();
      });
}

}  // namespace zpk::app
