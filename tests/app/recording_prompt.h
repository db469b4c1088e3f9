#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/prompt.h"

namespace zpk::app {

// Answers message boxes and questions from a script and records what the user would have seen.
class RecordingPrompt : public Prompt {
 public:
  struct Message {
    std::string text;
    MessageIcon icon;
    bool operator==(const Message&) const = default;
  };

  void Show(const std::string& text, MessageIcon icon) override {
    messages.push_back({text, icon});
    if (icon == MessageIcon::kError)
      errors.push_back(text);
  }
  Answer AskYesNoCancel(const std::string& question) override {
    questions.push_back(question);
    return NextAnswer();
  }
  bool AskYesNo(const std::string& question, const std::string& title) override {
    questions.push_back(question);
    titles.push_back(title);
    return NextAnswer() == Answer::kYes;
  }
  void InformationSound() override { ++sounds; }

  // Questions asked without a scripted answer get Cancel (No for a Yes/No question).
  std::deque<Answer> answers;
  std::vector<Message> messages;
  std::vector<std::string> errors;
  std::vector<std::string> questions;
  std::vector<std::string> titles;
  int sounds = 0;

 private:
  Answer NextAnswer() {
    if (answers.empty())
      return Answer::kCancel;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Grants or refuses an administrator's action as the test says, counting the requests.
class ScriptedAdminGate : public AdminGate {
 public:
  bool Request() override {
    ++requests;
    return grant;
  }
  bool grant = true;
  int requests = 0;
};

}  // namespace zpk::app
