#pragma once

#include <QObject>
#include <string>

#include "app/prompt.h"

// The prompt and the administrator's gate a page model gets when it runs on the page's worker
// thread: each message, question or password prompt is shown by the window's own on the window
// thread while the worker waits. Once the window is going away, each answers at once: a message
// is dropped, a question gets "Cancel" or "No", the gate stays shut.

namespace zpk::controls {

class CrossThreadPrompt : public app::Prompt {
 public:
  // `owner` is a widget of the window thread that outlives this prompt.
  CrossThreadPrompt(app::Prompt& windowPrompt, QObject& owner)
      : windowPrompt_(windowPrompt), owner_(owner) {}

  void Show(const std::string& text, app::MessageIcon icon) override;
  app::Answer AskYesNoCancel(const std::string& question) override;
  bool AskYesNo(const std::string& question, const std::string& title) override;
  void InformationSound() override;

 private:
  app::Prompt& windowPrompt_;
  QObject& owner_;
};

class CrossThreadGate : public app::AdminGate {
 public:
  // `owner` is a widget of the window thread that outlives this gate.
  CrossThreadGate(app::AdminGate& windowGate, QObject& owner)
      : windowGate_(windowGate), owner_(owner) {}

  bool Request() override;

 private:
  app::AdminGate& windowGate_;
  QObject& owner_;
};

}  // namespace zpk::controls
