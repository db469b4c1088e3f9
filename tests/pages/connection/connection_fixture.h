#pragma once

#include <functional>
#include <memory>

#include "adapter/radio_control.h"
#include "app/recording_prompt.h"
#include "pages/connection/connection_texts.h"
#include "platform/clock.h"
#include "session/config_cache.h"
#include "store/store_fixture.h"

namespace zpk::testing {

// The store fixture with the configuration cache and what the connection models talk to the
// user with. The cache is built on first use, after the test has seeded the store.
class ConnectionFixture : public StoreFixture {
 protected:
  session::wifiManager& Cache() {
    if (!cache_)
      cache_ = std::make_unique<session::wifiManager>(store_, globals_, radio_, status_, 0);
    return *cache_;
  }

  void SetGlobal(const std::function<void(store::GlobalConfig&)>& change) {
    store::GlobalConfig global{};
    globals_.ReadGlobalConfig(&global);
    change(global);
    ASSERT_EQ(globals_.WriteGlobalConfig(global), 0);
  }

  void SeedProfiles(uint32_t count) {
    for (uint32_t i = 1; i <= count; ++i) {
      std::string name = "P" + std::to_string(i);
      store::ProfileRecord record = Profile(name.c_str());
      ASSERT_EQ(store_.WriteProfile(static_cast<store::ConfigIndex>(i), &record), 0);
    }
    SetConfigsDword(store::kNumConfigsValue, count);
    SetConfigsDword(store::kActiveConfigValue, 1);
  }

  platform::FakeClock clock_;
  adapter::RadioControl radio_{store_, globals_, driver_, clock_};
  app::RecordingPrompt prompt_;
  app::OwnTexts texts_{{connection::ConnectionTexts()}};

 private:
  std::unique_ptr<session::wifiManager> cache_;
};

}  // namespace zpk::testing
