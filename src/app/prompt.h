#pragma once

#include <string>

// How models talk to the user: message boxes, questions and the administrator's password go
// through these interfaces, so tests answer them without a window. Texts arrive already loaded
// from the numbered table (UTF-8); arguments are filled in by the model, never by a format.

namespace zpk::app {

enum class MessageIcon { kNone, kInformation, kExclamation, kError };

enum class Answer { kYes, kNo, kCancel };

class Prompt {
 public:
  virtual ~Prompt() = default;

  // A message box with an OK button.
  virtual void Show(const std::string& text, MessageIcon icon) = 0;
  // A question with Yes, No and Cancel and the question icon.
  virtual Answer AskYesNoCancel(const std::string& question) = 0;
  // A question with Yes and No, the question icon and a title; true for Yes.
  virtual bool AskYesNo(const std::string& question, const std::string& title) = 0;
  // The system's information sound that confirms a saved change.
  virtual void InformationSound() = 0;

  void ShowError(const std::string& text) { Show(text, MessageIcon::kError); }
};

// Guards an administrator's action: true when administrator mode is on, switching it on with the
// password prompt first when it is off; false when the user cancels the prompt.
class AdminGate {
 public:
  virtual ~AdminGate() = default;
  virtual bool Request() = 0;
};

}  // namespace zpk::app
