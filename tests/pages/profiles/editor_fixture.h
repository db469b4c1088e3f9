#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adapter/radio_control.h"
#include "app/recording_prompt.h"
#include "app/text_source.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/profiles_texts.h"
#include "platform/clock.h"
#include "store/store_fixture.h"

namespace zpk::testing {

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

  // The texts of the messages shown so far, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const app::RecordingPrompt::Message& message : prompt_.messages)
      texts.push_back(message.text);
    return texts;
  }

  platform::FakeClock clock_;
  adapter::RadioControl radio_{store_, globals_, driver_, clock_};
  app::OwnTexts texts_{{pages::profiles::ProfilesTexts()}};
  app::RecordingPrompt prompt_;

 private:
  std::unique_ptr<session::wifiManager> cache_;
  std::unique_ptr<pages::EditorServices> services_;
};

}  // namespace zpk::testing
