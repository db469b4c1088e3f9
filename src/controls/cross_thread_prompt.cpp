#include "controls/cross_thread_prompt.h"

#include "controls/window_thread.h"

namespace zpk::controls {

// Each call takes copies of its texts: once the window goes away the worker no longer waits for
// a message still open on the window thread.

void CrossThreadPrompt::Show(const std::string& text, app::MessageIcon icon) {
  CallOnThreadOf(owner_, [this, text, icon] { windowPrompt_.Show(text, icon); });
}

app::Answer CrossThreadPrompt::AskYesNoCancel(const std::string& question) {
  return CallOnThreadOf(
      owner_, [this, question] { return windowPrompt_.AskYesNoCancel(question); },
      app::Answer::kCancel);
}

bool CrossThreadPrompt::AskYesNo(const std::string& question, const std::string& title) {
  return CallOnThreadOf(
      owner_, [this, question, title] { return windowPrompt_.AskYesNo(question, title); }, false);
}

void CrossThreadPrompt::InformationSound() {
  CallOnThreadOf(owner_, [this] { windowPrompt_.InformationSound(); });
}

bool CrossThreadGate::Request() {
  return CallOnThreadOf(
      owner_, [this] { return windowGate_.Request(); }, false);
}

}  // namespace zpk::controls
