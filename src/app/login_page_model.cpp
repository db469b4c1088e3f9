/*
 * Holds the Login/Logout state behind the admin login page and the password prompt. A press either
 * logs out at once or sets the checking flag; the view runs the check and reports back through
 * PasswordChecked, which clears the flag and then either switches admin mode on or shows the
 * incorrect-password error.
 */
#include "app/login_page_model.h"

#include "app/app_texts.h"

namespace zpk::app {

LoginPageModel::LoginPageModel(AdminMode& adminMode, AdminChecks& checks, Prompt& prompt,
                               const TextSource& texts)
    : adminMode_(adminMode),
      checks_(checks),
      prompt_(prompt),
      texts_(texts),
      hasAccess_(checks.CanWriteConfig()) {}

std::string LoginPageModel::explanation() const {
  return texts_.Load(hasAccess_ ? kTextLoginExplanation : kTextNoConfigAccess);
}

std::string LoginPageModel::label() const {
  return texts_.Load(kTextEnterAdminPassword);
}

std::string LoginPageModel::buttonCaption() const {
  return texts_.Load(adminMode_.on() ? kTextLogout : kTextLogin);
}

bool LoginPageModel::PressButton() {
  if (checking_)
    return false;
  if (adminMode_.on()) {
    adminMode_.Set(false);
    return false;
  }
  // Stays set until PasswordChecked, so a second press during the check returns false.
  checking_ = true;
  return true;
}

bool LoginPageModel::PressEnter() {
  return hasAccess_ && PressButton();
}

void LoginPageModel::PasswordChecked(bool correct) {
  checking_ = false;
  if (!correct) {
    prompt_.ShowError(texts_.Load(kTextIncorrectPassword));
    return;
  }
  adminMode_.Set(true);
}

bool PasswordPromptModel::Accept() {
  if (checking_)
    return false;
  checking_ = true;
  return true;
}

bool PasswordPromptModel::PasswordChecked(bool correct) {
  checking_ = false;
  if (!correct) {
    prompt_.ShowError(texts_.Load(kTextIncorrectPassword));
    return false;
  }
  adminMode_.Set(true);
  return true;
}

}  // namespace zpk::app
