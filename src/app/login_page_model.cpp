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

void LoginPageModel::PressButton(std::string_view typed) {
  if (adminMode_.on()) {
    adminMode_.Set(false);
    return;
  }
  if (!checks_.CheckAdminPassword(typed)) {
    prompt_.ShowError(texts_.Load(kTextIncorrectPassword));
    return;
  }
  adminMode_.Set(true);
}

void LoginPageModel::PressEnter(std::string_view typed) {
  if (hasAccess_)
    PressButton(typed);
}

bool PasswordPromptModel::Accept(std::string_view typed) {
  if (!checks_.CheckAdminPassword(typed)) {
    prompt_.ShowError(texts_.Load(kTextIncorrectPassword));
    return false;
  }
  adminMode_.Set(true);
  return true;
}

}  // namespace zpk::app
