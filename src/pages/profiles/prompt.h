#pragma once

#include "pages/profiles/ui_text.h"

// How page models talk to the user: message boxes and questions. The window answers them with
// dialogs; tests answer them from a script.

namespace zpk::pages {

enum class MessageIcon { kNone, kInformation, kExclamation, kError };

enum class Answer { kYes, kNo, kCancel };

class Prompt {
 public:
  virtual ~Prompt() = default;

  // A message box with an OK button.
  virtual void Show(const UiText& message, MessageIcon icon) = 0;
  // A question with Yes, No and Cancel and the question icon.
  virtual Answer AskYesNoCancel(const UiText& question) = 0;
  // A question with Yes and No, the question icon and a title; true for Yes.
  virtual bool AskYesNo(const UiText& question, const UiText& title) = 0;
  // The system's information sound that confirms a saved change.
  virtual void InformationSound() = 0;
};

}  // namespace zpk::pages
