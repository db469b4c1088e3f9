/*
 * Shows modal Qt message boxes for the Prompt interface, mapping the app's icons and answers onto
 * QMessageBox ones, and raises the password prompt when an admin action needs it. Every box is
 * titled with the window title except in AskYesNo, which takes its own.
 */
#include "app/message_prompt.h"

#include <QApplication>
#include <QMessageBox>

#include "app/password_prompt.h"

namespace zpk::app {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return QMessageBox::NoIcon;
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kExclamation:
      return QMessageBox::Warning;
    case MessageIcon::kError:
      return QMessageBox::Critical;
  }
  // Reached only for a value outside the enum's listed cases.
  return QMessageBox::NoIcon;
}

int RunBox(QMessageBox::Icon icon, const QString& title, const std::string& text,
           QMessageBox::StandardButtons buttons, QWidget* parent) {
  QMessageBox box(icon, title, QString::fromStdString(text), buttons, parent);
  // The accessible name carries the whole message, so accessibility tools read it as the box's
  // name.
  box.setAccessibleName(QString::fromStdString(text));
  return box.exec();
}

}  // namespace

void MessagePrompt::Show(const std::string& text, MessageIcon icon) {
  RunBox(BoxIcon(icon), QString::fromLatin1(kWindowTitle), text, QMessageBox::Ok, parent_);
}

Answer MessagePrompt::AskYesNoCancel(const std::string& question) {
  switch (RunBox(QMessageBox::Question, QString::fromLatin1(kWindowTitle), question,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_)) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    // Any other result, including Cancel, becomes kCancel.
    default:
      return Answer::kCancel;
  }
}

bool MessagePrompt::AskYesNo(const std::string& question, const std::string& title) {
  return RunBox(QMessageBox::Question, QString::fromStdString(title), question,
                QMessageBox::Yes | QMessageBox::No, parent_) == QMessageBox::Yes;
}

void MessagePrompt::InformationSound() {
  QApplication::beep();
}

bool PasswordGate::Request() {
  if (adminMode_.on())
    return true;
  PasswordPrompt prompt(adminMode_, checks_, texts_, parent_);
  // Both must hold, the prompt accepted and the mode actually on, so a prompt closed any other way
  // counts as a refusal.
  return prompt.exec() == QDialog::Accepted && adminMode_.on();
}

}  // namespace zpk::app
