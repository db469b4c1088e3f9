/*
 * Checks MainPageModel on top of the connection fixture: what ReadDisplay shows for each store
 * state, that Show picks up profiles changed outside the model, that Activate writes ActiveConfig
 * and signals the driver, and which warnings Warn raises. Model builds a fresh model for each case
 * and hands it lambdas that read canWrite_ and notification_ on every call, so tests can change
 * them after construction and see the effect.
 */
#include "pages/connection/main_page_model.h"

#include <gtest/gtest.h>

#include "connection_fixture.h"
#include "store/store_results.h"

namespace zpk::connection {
namespace {

using Names = std::vector<std::string>;

class MainPageModelTest : public testing::ConnectionFixture {
 protected:
  MainPageModel Model(uint32_t radioChipSet = 0) {
    return MainPageModel({store_, globals_, Cache(), [this] { return canWrite_; }, radioChipSet,
                          [this] { return notification_; }},
                         texts_, prompt_);
  }
  bool canWrite_ = true;
  uint32_t notification_ = 0;
};

TEST_F(MainPageModelTest, DisplayFollowsTheStore) {
  struct Case {
    const char* name;
    bool autoProfile;
    bool countStored;
    uint32_t active;
    bool canWrite;
    ProfileDisplay expected;
  } cases[] = {
      {"auto profile wins over ActiveConfig",
       true,
       true,
       2,
       true,
       {false, "Auto Profile", {}, {}, -1, false}},
      {"ActiveConfig 0", false, true, 0, true, {false, "ThirdPartyConfig", {}, {}, -1, false}},
      {"NumConfigs unreadable", false, false, 0, true, {false, "Default", {}, {}, -1, false}},
      {"a profile in force",
       false,
       true,
       2,
       true,
       {true, "", {"Home", "Office", "Lab"}, {"Home", "Office", "Lab"}, 1, true}},
      {"no write access",
       false,
       true,
       3,
       false,
       {true, "", {"Home", "Office", "Lab"}, {"Home", "Office", "Lab"}, 2, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seed rewrites the three profiles and the active index for each case, so cases do not carry
    // over; selected comes out as ActiveConfig minus one, 2 giving 1 and 3 giving 2.
    Seed({"Home", "Office", "Lab"}, c.active);
    if (!c.countStored)
      registry_.DeleteValue(store::kConfigsKey, store::kNumConfigsValue);
    SetGlobal([&](store::GlobalConfig& g) { g.autoProfile = c.autoProfile ? 1 : 0; });
    canWrite_ = c.canWrite;
    MainPageModel model = Model();
    ProfileDisplay shown = model.ReadDisplay();
    EXPECT_EQ(shown.choice, c.expected.choice);
    EXPECT_EQ(shown.text, c.expected.text);
    EXPECT_EQ(shown.names, c.expected.names);
    EXPECT_EQ(shown.storedNames, c.expected.storedNames);
    EXPECT_EQ(shown.selected, c.expected.selected);
    EXPECT_EQ(shown.choiceEnabled, c.expected.choiceEnabled);
  }
}

TEST_F(MainPageModelTest, RefreshShowsProfilesChangedFromOutside) {
  Seed({"Home", "Office"}, 1);
  MainPageModel model = Model();
  EXPECT_EQ(model.ReadDisplay().names, (Names{"Home", "Office"}));

  // Another program adds one profile and renames another meanwhile.
  store::ProfileRecord lab = Profile("Lab");
  // AddProfile appends Lab as the third profile and CommitProfile renames Office in place, which
  // gives the expected order Home, Work, Lab.
  ASSERT_EQ(store_.AddProfile(&lab), store::kResultDone);
  store::ProfileRecord renamed = Profile("Work");
  ASSERT_EQ(store_.CommitProfile("Office", &renamed), store::kResultDone);

  model.Show(model.ReadDisplay());
  EXPECT_EQ(model.display().names, (Names{"Home", "Work", "Lab"}));
  EXPECT_EQ(model.NameAt(1), "Work");
  // Activate stores the list position plus one: position 1 gives ActiveConfig 2, position 2 gives
  // 3.
  model.Activate(*model.NameAt(1));
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 2u);
  model.Activate(*model.NameAt(2));
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 3u);
}

TEST_F(MainPageModelTest, ChoiceActivatesAndWarns) {
  struct Case {
    const char* name;
    uint32_t notification;
    uint32_t ccxFeatures;
    uint32_t radioChipSet;
    uint32_t wepType;
    std::vector<app::RecordingPrompt::Message> messages;
  } cases[] = {
      {"no warnings", 0, 0, 5, 10, {}},
      {"reboot warning",
       1,
       0,
       0,
       0,
       {{"Warning: Reboot Required to change profile.", app::MessageIcon::kNone}}},
      {"reboot warning bit off", 2, 0, 0, 0, {}},
      {"CCKM with CCX off on chip set 5",
       0,
       2,
       5,
       10,
       {{"CCKM is disabled when CCX is Off. This will cause this profile to not work properly",
         app::MessageIcon::kExclamation}}},
      {"WPA CCKM too",
       0,
       2,
       5,
       7,
       {{"CCKM is disabled when CCX is Off. This will cause this profile to not work properly",
         app::MessageIcon::kExclamation}}},
      {"other chip set", 0, 2, 4, 10, {}},
      {"CCX on", 0, 1, 5, 10, {}},
      {"not CCKM", 0, 2, 5, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seed({"Home", "Corp"}, 1);
    // Profile 2 is rewritten with the case's wepType, which together with CCXfeatures and the chip
    // set decides whether the CCKM warning appears.
    store::ProfileRecord corp = Profile("Corp", c.wepType, c.wepType == 0 ? 0 : 1);
    ASSERT_EQ(store_.WriteProfile(2, &corp), 0);
    SetGlobal([&](store::GlobalConfig& g) { g.CCXfeatures = c.ccxFeatures; });
    prompt_.messages.clear();
    driver_.sent.clear();
    // Only bit 0 of the notification value asks for the reboot warning: 1 warns, 2 does not.
    notification_ = c.notification;
    MainPageModel model = Model(c.radioChipSet);
    model.Show(model.ReadDisplay());
    // Every case activates the profile and sends the settings-changed command; only the messages
    // differ.
    model.Warn(model.Activate(*model.NameAt(1)));
    EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 2u);
    EXPECT_FALSE(driver_.SetCommands(adapter::kCmdSettingsChanged).empty());
    EXPECT_EQ(prompt_.messages, c.messages);
  }
}

TEST_F(MainPageModelTest, PreferenceAndPermissionAreAskedAgainAtEachUse) {
  Seed({"Home", "Corp"}, 1);
  MainPageModel model = Model();
  notification_ = 1;
  model.Warn(model.Activate("Corp"));
  notification_ = 0;
  // The second activation runs with notification 0, so only the first one's warning is recorded.
  model.Warn(model.Activate("Home"));
  EXPECT_EQ(prompt_.messages.size(), 1u) << "the warning follows the setting of the moment";
  EXPECT_TRUE(model.ReadDisplay().choiceEnabled);
  canWrite_ = false;
  EXPECT_FALSE(model.ReadDisplay().choiceEnabled);
}

TEST_F(MainPageModelTest, NoNameOutsideTheList) {
  Seed({"Home"}, 1);
  MainPageModel model = Model();
  model.Show(model.ReadDisplay());
  // 1 is one past the end of the single-name list, so it is out of range like -1 and 20.
  for (int position : {-1, 1, 20})
    EXPECT_EQ(model.NameAt(position), std::nullopt);
}

}  // namespace
}  // namespace zpk::connection
