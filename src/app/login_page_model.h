#pragma once

#include <string>
#include <string_view>

#include "app/admin_mode.h"
#include "app/prompt.h"
#include "app/text_source.h"

// The "Admin Login" page: its texts, which controls are enabled, and the Login/Logout button.
// The stored password is read from the registry, which may wait, so a typed password is checked
// off the window thread: a press that needs a check says so, and the view hands the answer back.

namespace zpk::app {

class LoginPageModel {
 public:
  // Starts from CanWriteConfig: without write access the page explains why and stays disabled.
  LoginPageModel(AdminMode& adminMode, AdminChecks& checks, Prompt& prompt,
                 const TextSource& texts);

  std::string explanation() const;
  std::string label() const;
  std::string buttonCaption() const;
  bool controlsEnabled() const { return hasAccess_; }
  // The answer of a fresh probe of write access (the page shows again).
  void SetAccess(bool hasAccess) { hasAccess_ = hasAccess; }

  // In admin mode logs out without a password and returns false. Otherwise returns true: the
  // typed password is to be checked and the answer given to PasswordChecked. Presses while a
  // check runs are ignored (false).
  bool PressButton();
  // Enter in the page: presses the button when the page has access. The key then acts as Tab.
  bool PressEnter();
  // Logs in, or shows "Incorrect Password" and changes nothing.
  void PasswordChecked(bool correct);
  bool checking() const { return checking_; }

 private:
  AdminMode& adminMode_;
  AdminChecks& checks_;
  Prompt& prompt_;
  const TextSource& texts_;
  bool hasAccess_;
  bool checking_ = false;
};

// The small prompt that other dialogs raise before an administrator's action.
class PasswordPromptModel {
 public:
  PasswordPromptModel(AdminMode& adminMode, AdminChecks& checks, Prompt& prompt,
                      const TextSource& texts)
      : adminMode_(adminMode), checks_(checks), prompt_(prompt), texts_(texts) {}

  // OK pressed: true when the typed password is to be checked (no check is running yet).
  bool Accept();
  // True (admin mode switched on, the prompt closes) for the right password; otherwise shows
  // "Incorrect Password" and the prompt stays open.
  bool PasswordChecked(bool correct);
  bool checking() const { return checking_; }

 private:
  AdminMode& adminMode_;
  AdminChecks& checks_;
  Prompt& prompt_;
  const TextSource& texts_;
  bool checking_ = false;
};

}  // namespace zpk::app
