// The invariant checker itself: a consistent tree passes, and each kind of damage a crash or a
// lost write could leave is named.
#include "reliability/tree_invariants.h"

#include <gmock/gmock.h>

#include <functional>

#include "store/store_fixture.h"

namespace zpk::reliability {
namespace {

// The pass phrase SetUp places in profile "Home"; Check lists it among the known secrets, so that
// block fails the unscramble check only when its content is changed.
constexpr const char* kPassphrase = "checker pass phrase";

using Damage = std::function<void(platform::Registry&, store::RegistryAccess&)>;

// One way to damage the tree. `damage` names the test case, `apply` edits the tree SetUp built,
// and `failure` must appear as a substring of at least one line CheckTree returns.
struct Case {
  const char* damage;
  Damage apply;
  const char* failure;
};

// Dereferences the path without a check, so it is only called with indices that have a key path:
// 2, 3 and the global index.
std::string Key(store::ConfigIndex index) {
  return *store::ConfigKeyPath(index);
}

// Overwrites one DWORD of the Configs key through the store's access layer and leaves every
// profile key as it is.
Damage ConfigsDword(std::string_view name, uint32_t value) {
  return [=](platform::Registry&, store::RegistryAccess& access) {
    access.WriteDwordValue(store::kConfigsKey, name, value);
  };
}

// Removes a value directly in the registry rather than through the store, so the key stays but the
// value is gone.
Damage DeleteValue(std::string key, std::string name) {
  return [=](platform::Registry& registry, store::RegistryAccess&) {
    registry.DeleteValue(key, name);
  };
}

// Every case starts from the tree SetUp builds, with NumConfigs 3, Config02 "Home" and Config03
// "Work". A count of 4 leaves Config04 counted but absent, and a count of 2 leaves Config03 beyond
// the count. The autoProfile value 0x11 is reported in decimal, as 17.
const Case kCases[] = {
    {"count above the keys", ConfigsDword(store::kNumConfigsValue, 4),
     "Config04 missing although counted"},
    {"count below the keys", ConfigsDword(store::kNumConfigsValue, 2),
     "Config03 present beyond NumConfigs"},
    {"active beyond the count", ConfigsDword(store::kActiveConfigValue, 4),
     "ActiveConfig 4 beyond NumConfigs 3"},
    {"count missing", DeleteValue(std::string(store::kConfigsKey), "NumConfigs"),
     "Configs\\NumConfigs missing"},
    {"value missing", DeleteValue(Key(2), "RadioMode"), "Config02\\RadioMode missing"},
    {"secret cut short",
     [](platform::Registry& registry, store::RegistryAccess&) {
       // An empty binary value keeps the secret's type but not the size the checker expects.
       registry.SetValue(Key(2), "Save3", platform::RegType::kBinary, {});
     },
     "Config02\\Save3 has the wrong type or size"},
    {"DWORD stored as text",
     [](platform::Registry&, store::RegistryAccess& access) {
       // The value keeps its name but is stored as text; the checker reports this with the same
       // message as a wrong size.
       access.WriteTextValue(Key(3), "TxPower", "0");
     },
     "Config03\\TxPower has the wrong type or size"},
    {"duplicate name",
     [](platform::Registry&, store::RegistryAccess& access) {
       // Config03 is given the name Config02 already has, so the pair is no longer unique.
       access.WriteTextValue(Key(3), "ConfigName", "Home");
     },
     "\"Home\" is not unique"},
    {"invalid record",
     [](platform::Registry&, store::RegistryAccess& access) {
       // This is a RadioMode the profile check refuses, and the failure names the profile by its
       // ConfigName.
       access.WriteDwordValue(Key(3), "RadioMode", 13);
     },
     "(\"Work\") is not a valid profile"},
    {"pass phrase from nowhere",
     [](platform::Registry&, store::RegistryAccess& access) {
       // The block is well formed and scrambled with the proper field key. Its text sits at offset
       // 4, where SetUp puts the pass phrase, but it is not among the known secrets, so only the
       // content check can catch it.
       uint8_t block[store::kSecretBlockSize] = {};
       std::strcpy(reinterpret_cast<char*>(block + 4), "garbage");
       access.WriteSecretValue(2, "Save3", block, *store::FieldKeyFor("Save3"));
     },
     "Config02\\Save3 unscrambles to no secret that was stored"},
    {"auto-profile beyond the count",
     [](platform::Registry&, store::RegistryAccess& access) {
       access.WriteRecordDword(store::kGlobalIndex, "autoProfile", 0x11);
     },
     "autoProfile 17 selects beyond 3 profiles"},
    {"global value missing", DeleteValue(Key(store::kGlobalIndex), "RoamTrigger"),
     "GlobalConfig\\RoamTrigger missing"},
};

class TreeInvariantsTest : public testing::StoreFixture,
                           public ::testing::WithParamInterface<Case> {
 protected:
  // Builds the consistent tree each case damages: the bootstrapped store, then "Home" with the
  // pass phrase at offset 4 of Save3, then "Work" without one. ASSERT_EQ stops the case if any
  // step fails.
  void SetUp() override {
    ASSERT_EQ(store_.BootstrapConfigStore(), 0);
    store::ProfileRecord psk = Profile("Home", 5);
    std::strcpy(reinterpret_cast<char*>(psk.Save3 + 4), kPassphrase);
    ASSERT_EQ(store_.AddProfile(&psk), 0);
    store::ProfileRecord open = Profile("Work");
    ASSERT_EQ(store_.AddProfile(&open), 0);
  }
  std::vector<std::string> Check() {
    // The default administrator password also counts as a stored secret.
    return CheckTree(registry_, {kPassphrase, store::DefaultAdminPassword()});
  }
};

TEST_F(TreeInvariantsTest, ConsistentTreePasses) {
  EXPECT_THAT(Check(), ::testing::IsEmpty());
}

// Each case damages a fresh tree once. CheckTree may return other lines too, as long as one of
// them holds the expected text.
TEST_P(TreeInvariantsTest, DamageIsNamed) {
  GetParam().apply(registry_, access_);
  EXPECT_THAT(Check(), ::testing::Contains(::testing::HasSubstr(GetParam().failure)));
}

INSTANTIATE_TEST_SUITE_P(Damages, TreeInvariantsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names may hold only letters, digits and underscores, so "count
                           // above the keys" becomes count_above_the_keys.
                           std::string name = info.param.damage;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c)))
                               c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace zpk::reliability
