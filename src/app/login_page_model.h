#pragma once

#include <string>
#include <string_view>

#include "app/admin_mode.h"
#include "app/prompt.h"
#include "app/text_source.h"

// The "Admin Login" page: its texts, which controls are enabled, and the Login/Logout button.

namespace zpk::app {

class LoginPageModel {
 public:
  // Asks CanWriteConfig once: without write access the page explains why and stays disabled.
  LoginPageModel(AdminMode& adminMode, AdminChecks& checks, Prompt& prompt,
                 const TextSource& texts);

  std::string explanation() const;
  std::string label() const;
  std::string buttonCaption() const;
  bool controlsEnabled() const { return hasAccess_; }

  // In admin mode logs out without a password; otherwise logs in with the typed password, or
  // shows "Incorrect Password" and changes nothing.
  void PressButton(std::string_view typed);
  // Enter in the page: presses the button when the page has access. The key then acts as Tab.
  void PressEnter(std::string_view typed);

 private:
  AdminMode& adminMode_;
  AdminChecks& checks_;
  Prompt& prompt_;
  const TextSource& texts_;
  bool hasAccess_;
};

// The small prompt that other dialogs raise before an administrator's action.
class PasswordPromptModel {
 public:
  PasswordPromptModel(AdminMode& adminMode, AdminChecks& checks, Prompt& prompt,
                      const TextSource& texts)
      : adminMode_(adminMode), checks_(checks), prompt_(prompt), texts_(texts) {}

  // True (admin mode switched on, the prompt closes) for the right password; otherwise shows
  // "Incorrect Password" and the prompt stays open.
  bool Accept(std::string_view typed);

 private:
  AdminMode& adminMode_;
  AdminChecks& checks_;
  Prompt& prompt_;
  const TextSource& texts_;
};

}  // namespace zpk::app
