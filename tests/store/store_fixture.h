#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "adapter/adapter_status.h"
#include "platform/memory_registry.h"
#include "store/config_store.h"
#include "store/fake_driver.h"
#include "store/global_settings.h"
#include "store/registry_access.h"

namespace zpk::testing {

// A store over an in-memory registry and a fake driver.
class StoreFixture : public ::testing::Test {
 protected:
  // A fresh configuration's password is the built-in one whatever the developer's environment says.
  StoreFixture() { ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD"); }

  platform::MemoryRegistry registry_;
  store::RegistryAccess access_{registry_};
  FakeDriver driver_;
  NoNetworkAdapters adapters_;
  adapter::AdapterStatus status_{driver_, access_, adapters_};
  store::GlobalSettings globals_{access_, driver_, status_};
  store::ConfigStore store_{access_, globals_, driver_, status_};

  static store::ProfileRecord Profile(const char* name, uint32_t wepType = 0,
                                      uint32_t eapType = 0) {
    store::ProfileRecord record{};
    // A name of 33 bytes fills the field without a terminator, as the bad-name cases need.
    std::memcpy(record.ConfigName, name, strnlen(name, sizeof record.ConfigName));
    std::memcpy(record.SSID, name, strnlen(name, sizeof record.SSID - 1));
    record.PowerSave = 2;
    record.RadioMode = 10;
    record.WEPType = wepType;
    record.EAPType = eapType;
    return record;
  }

  uint32_t ConfigsDword(std::string_view name) {
    uint32_t value = 0xDEAD;
    access_.ReadDwordValue(store::kConfigsKey, name, &value);
    return value;
  }
  void SetConfigsDword(std::string_view name, uint32_t value) {
    access_.CreateConfigKey(store::kConfigsKey);
    ASSERT_EQ(access_.WriteDwordValue(store::kConfigsKey, name, value), 0);
  }

  // Stores profiles named by `names` as 1..n with NumConfigs n and the given active profile.
  void Seed(std::initializer_list<const char*> names, uint32_t active = 1) {
    uint32_t index = 0;
    for (const char* name : names) {
      store::ProfileRecord record = Profile(name);
      ASSERT_EQ(store_.WriteProfile(static_cast<store::ConfigIndex>(++index), &record), 0);
    }
    SetConfigsDword(store::kNumConfigsValue, index);
    SetConfigsDword(store::kActiveConfigValue, active);
  }

  std::string NameOf(store::ConfigIndex index) {
    store::ProfileRecord record{};
    store_.ReadProfile(index, &record);
    return record.ConfigName;
  }

  // Every key and value of the tree, for comparing before and after a failed operation.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> out;
    Walk("SYSTEM", &out);
    return out;
  }

 private:
  void Walk(const std::string& key, std::map<std::string, std::string>* out) {
    std::vector<platform::RegValue> values;
    registry_.EnumValues(key, &values);
    (*out)[key] = "";
    for (const auto& value : values)
      (*out)[key + "/" + value.name] = std::string(value.data.begin(), value.data.end());
    std::vector<std::string> children;
    registry_.EnumSubkeys(key, &children);
    for (const auto& child : children)
      Walk(key + "\\" + child, out);
  }
};

}  // namespace zpk::testing
