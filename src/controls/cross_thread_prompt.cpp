#include "controls/cross_thread_prompt.h"

#include "controls/window_thread.h"

namespace zpk::controls {

void CrossThreadPrompt::Show(const std::string& text, app::MessageIcon icon) {
  CallOnThreadOf(owner_, [&] { windowPrompt_.Show(text, icon); });
}

app::Answer CrossThreadPrompt::AskYesNoCancel(const std::string& question) {
  return CallOnThreadOf(owner_, [&] { return windowPrompt_.AskYesNoCancel(question); });
}

bool CrossThreadPrompt::AskYesNo(const std::string& question, const std::string& title) {
  return CallOnThreadOf(owner_, [&] { return windowPrompt_.AskYesNo(question, title); });
}

void CrossThreadPrompt::InformationSound() {
  CallOnThreadOf(owner_, [&] { windowPrompt_.InformationSound(); });
}

bool CrossThreadGate::Request() {
  return CallOnThreadOf(owner_, [&] { return windowGate_.Request(); });
}

}  // namespace zpk::controls
