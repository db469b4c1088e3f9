#pragma once

#include <string>

// How models talk to the user: message boxes go through this interface, so tests answer them
// without a window.

namespace zpk::app {

class Prompt {
 public:
  virtual ~Prompt() = default;
  // A message box with an error icon and an OK button.
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace zpk::app
