#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "adapter/radio_control.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/prompt.h"
#include "platform/clock.h"
#include "store/store_fixture.h"

namespace zpk::testing {

// Answers questions from a script and records every message and question in English.
class ScriptedPrompt : public pages::Prompt {
 public:
  void Show(const pages::UiText& message, pages::MessageIcon icon) override {
    shown.push_back(message.English());
    icons.push_back(icon);
  }
  pages::Answer AskYesNoCancel(const pages::UiText& question) override {
    asked.push_back(question.English());
    return Next();
  }
  bool AskYesNo(const pages::UiText& question, const pages::UiText& title) override {
    asked.push_back(title.English() + ": " + question.English());
    return Next() == pages::Answer::kYes;
  }
  void InformationSound() override { ++sounds; }

  std::deque<pages::Answer> answers;
  std::vector<std::string> shown;
  std::vector<pages::MessageIcon> icons;
  std::vector<std::string> asked;
  int sounds = 0;

 private:
  pages::Answer Next() {
    EXPECT_FALSE(answers.empty()) << "unexpected question";
    if (answers.empty())
      return pages::Answer::kCancel;
    pages::Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// The editors' services over the store fixture; the cache is filled on first use, after the
// test has seeded the store.
class EditorFixture : public StoreFixture {
 protected:
  pages::EditorServices& Services(uint32_t radioChipSet = 0) {
    if (!cache_) {
      cache_ =
          std::make_unique<session::wifiManager>(store_, globals_, radio_, status_, radioChipSet);
      services_ = std::make_unique<pages::EditorServices>(
          pages::EditorServices{globals_, store_, *cache_, driver_, radioChipSet});
    }
    return *services_;
  }

  store::GlobalConfig StoredGlobal() {
    store::GlobalConfig global;
    globals_.ReadGlobalConfig(&global);
    return global;
  }

  platform::FakeClock clock_;
  adapter::RadioControl radio_{store_, globals_, driver_, clock_};
  ScriptedPrompt prompt_;

 private:
  std::unique_ptr<session::wifiManager> cache_;
  std::unique_ptr<pages::EditorServices> services_;
};

}  // namespace zpk::testing
