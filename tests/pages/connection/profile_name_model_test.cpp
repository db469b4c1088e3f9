/*
 * Tests ProfileNameModel, which takes an optional preset (SSID, WEP type, EAP type), proposes a
 * profile name and, on Accept, either adds the profile to the store or reports why it cannot
 * through the prompt. Start returns whether the preset can be added at once without asking the
 * user for a name. Every case runs against the fixture's shared store, cache, prompt and texts, so
 * a case first resets the stored profile count and then seeds only the profiles it needs. Messages
 * gathers the texts the prompt was given, in order, for comparison with the expected messages.
 */
#include "pages/connection/profile_name_model.h"

#include <gtest/gtest.h>

#include "connection_fixture.h"

namespace zpk::connection {
namespace {

class ProfileNameModelTest : public testing::ConnectionFixture {
 protected:
  // Builds a fresh model over the fixture's shared objects, so it sees whatever profiles were
  // seeded before it was made.
  ProfileNameModel Model() { return ProfileNameModel(store_, Cache(), prompt_, texts_); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& message : prompt_.messages)
      texts.push_back(message.text);
    return texts;
  }
};

TEST_F(ProfileNameModelTest, PresetNetworkGetsItsProfileAtOnceWhenTheNameIsFree) {
  // A preset is added at once only when its SSID is non-empty and no existing profile has exactly
  // that name. The comparison is case-sensitive, so "guest" does not block "Guest". A 40-byte SSID
  // is proposed cut to 32, and the 8-bit SSID byte is proposed re-encoded as UTF-8.
  struct Case {
    const char* name;
    std::vector<const char*> profiles;
    std::string ssid;
    bool atOnce;
    std::string proposal;
  } cases[] = {
      {"free name", {"Office"}, "Guest", true, "Guest"},
      {"no profiles at all", {}, "Guest", true, "Guest"},
      {"name taken", {"Office", "Guest"}, "Guest", false, "Guest"},
      {"differs in case only", {"guest"}, "Guest", true, "Guest"},
      {"empty SSID", {"Office"}, "", false, ""},
      {"longer than 32", {}, std::string(40, 'x'), true, std::string(32, 'x')},
      {"8-bit SSID", {}, "Caf\xe9", true, "Caf\xc3\xa9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting the profile count resets the store before each case is seeded.
    registry_.DeleteValue(store::kConfigsKey, store::kNumConfigsValue);
    if (!c.profiles.empty()) {
      uint32_t index = 0;
      for (const char* name : c.profiles) {
        store::ProfileRecord record = Profile(name);
        // The pre-increment makes the first record index 1. After the loop, index equals the
        // number of profiles written, which becomes the stored count. WriteProfile returns 0 on
        // success.
        ASSERT_EQ(store_.WriteProfile(static_cast<store::ConfigIndex>(++index), &record), 0);
      }
      SetConfigsDword(store::kNumConfigsValue, index);
    }
    ProfileNameModel model = Model();
    EXPECT_EQ(model.Start(ProfilePreset{c.ssid, 5, 0}), c.atOnce);
    EXPECT_EQ(model.proposal(), c.proposal);
    // The record holds the raw SSID cut to 32 bytes, unlike the proposal, which is re-encoded for
    // the 8-bit case.
    EXPECT_EQ(std::string(model.profile().SSID), c.ssid.substr(0, 32));
    uint32_t wepType = model.profile().WEPType;  // a copy: the record is packed
    EXPECT_EQ(wepType, 5u);
  }
}

// With one profile stored, accepting the unchanged proposal writes the preset's SSID, WEP type and
// EAP type as profile 2. It raises the count to 2, reloads the cache so index 2 shows the new
// name, and shows no message.
TEST_F(ProfileNameModelTest, AcceptAddsTheProfile) {
  Seed({"Office"}, 1);
  ProfileNameModel model = Model();
  ASSERT_TRUE(model.Start(ProfilePreset{"Corp", 6, 3}));
  EXPECT_EQ(model.Accept(model.proposal()), NameOutcome::kAdded);
  EXPECT_EQ(ConfigsDword(store::kNumConfigsValue), 2u);
  store::ProfileRecord added{};
  ASSERT_EQ(store_.ReadProfileByName("Corp", &added), 0);
  EXPECT_STREQ(added.SSID, "Corp");
  uint32_t wepType = added.WEPType;  // copies: the record is packed
  uint32_t eapType = added.EAPType;
  EXPECT_EQ(wepType, 6u);
  EXPECT_EQ(eapType, 3u);
  EXPECT_STREQ(Cache().GetProfile(2).ConfigName, "Corp") << "the cache is reloaded";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ProfileNameModelTest, RefusalsAndFailures) {
  // An empty or duplicate name keeps the dialog open with the uniqueness message. A 33-character
  // name is cut and added. A name that differs only in case is added. A store holding 20 profiles
  // fails with the maximum message. A name of spaces passes the model's own checks, but the store
  // refuses it.
  struct Case {
    const char* name;
    uint32_t profiles;
    std::string typed;
    NameOutcome outcome;
    std::vector<std::string> messages;
  } cases[] = {
      {"empty name with no profiles",
       0,
       "",
       NameOutcome::kStay,
       {"Create a unique name for the profile."}},
      {"empty name", 2, "", NameOutcome::kStay, {"Create a unique name for the profile."}},
      {"duplicate name", 2, "P2", NameOutcome::kStay, {"Create a unique name for the profile."}},
      {"a long name is cut to 32", 0, std::string(33, 'n'), NameOutcome::kAdded, {}},
      {"differs in case only", 2, "p2", NameOutcome::kAdded, {}},
      {"store full", 20, "New", NameOutcome::kFailed, {"ERROR: Max amount of profiles reached."}},
      {"the store refuses a blank name",
       2,
       "   ",
       NameOutcome::kFailed,
       {"ERROR: adding new profile."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    registry_.DeleteValue(store::kConfigsKey, store::kNumConfigsValue);
    // The duplicate case relies on the seeded names including "P2" when two profiles are seeded.
    if (c.profiles > 0)
      SeedProfiles(c.profiles);
    // Clears the previous case's messages and answers, so Messages shows only this case's output.
    prompt_ = {};
    ProfileNameModel model = Model();
    // With no preset there is no SSID to propose, and Accept decides on the typed name alone.
    model.Start(std::nullopt);
    EXPECT_EQ(model.Accept(c.typed), c.outcome);
    EXPECT_EQ(Messages(), c.messages);
  }
}

}  // namespace
}  // namespace zpk::connection
