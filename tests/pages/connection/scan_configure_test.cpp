/*
 * Tests ConfigureFromRow, the flow that turns a scanned network into a new profile. It checks
 * write access, asks the admin gate, checks store capacity, refuses WPA2 with TKIP, asks a yes/no
 * question and then hands a preset to the name dialog. Each case makes one step fail or pass. The
 * test records where the flow stopped through the messages shown, the questions asked and the
 * presets given to the name dialog. CreateProfileQuestion is also checked for security and EAP
 * codes outside its tables.
 */
#include "pages/connection/scan_configure.h"

#include <gtest/gtest.h>

#include <cstring>

#include "connection_fixture.h"

namespace zpk::connection {
namespace {

// Privacy is set whenever the security type is non-zero, so type 0 stands for an open network.
// strncpy copies at most one byte less than the buffer.
ScanRow Row(const char* ssid, uint32_t securityType, uint32_t eapRequired) {
  ScanRow row;
  row.ssidBytes = ssid;
  row.ssid = ssid;
  std::strncpy(row.network.ssid, ssid, sizeof row.network.ssid - 1);
  row.network.privacy = securityType != 0;
  row.network.securityType = securityType;
  row.network.eapRequired = eapRequired;
  return row;
}

class ScanConfigureTest : public testing::ConnectionFixture {
 protected:
  bool Configure(const ScanRow& row) {
    return ConfigureFromRow(row, {[this] { return canWrite_; }, gate_, store_, prompt_, texts_,
                                  [this](const ProfilePreset& preset) {
                                    presets_.push_back(preset);
                                    return nameDialogAdds_;
                                  }});
  }

  bool canWrite_ = true;
  bool nameDialogAdds_ = true;
  app::ScriptedAdminGate gate_;
  std::vector<ProfilePreset> presets_;
};

TEST_F(ScanConfigureTest, FlowStopsWhereItShould) {
  const std::string question =
      "Create a new profile?\n  SSID: Corp\n  Encryption: WPA2 AES\n  EAP Type: LEAP\n\n"
      "You may be prompted to enter\ncredentials or keys.";
  struct Case {
    // Security codes 13 and 14 are both refused with the WPA2/TKIP message before any question.
    // With 19 profiles the flow still reaches the question, while 20 is refused as full. When the
    // name dialog adds nothing, the flow returns false even though the preset was given.
    const char* name;
    bool canWrite;
    bool grant;
    uint32_t profiles;
    uint32_t securityType;
    std::vector<app::Answer> answers;
    bool nameDialogAdds;
    std::vector<std::string> messages;
    size_t questions;
    bool presetGiven;
    bool made;
  } cases[] = {
      {"no write access", false, true, 1, 6, {}, true, {}, 0, false, false},
      {"password prompt cancelled", true, false, 1, 6, {}, true, {}, 0, false, false},
      {"store full",
       true,
       true,
       20,
       6,
       {},
       true,
       {"Error: Maximum amount of profiles reached."},
       0,
       false,
       false},
      {"WPA2 with TKIP, PSK",
       true,
       true,
       1,
       13,
       {},
       true,
       {"Unable to Configure an SSID with both WPA2 and TKIP"},
       0,
       false,
       false},
      {"WPA2 with TKIP, 802.1X",
       true,
       true,
       1,
       14,
       {},
       true,
       {"Unable to Configure an SSID with both WPA2 and TKIP"},
       0,
       false,
       false},
      {"user says No", true, true, 1, 6, {app::Answer::kNo}, true, {}, 1, false, false},
      {"user says Yes", true, true, 19, 6, {app::Answer::kYes}, true, {}, 1, true, true},
      {"name dialog adds nothing",
       true,
       true,
       1,
       6,
       {app::Answer::kYes},
       false,
       {},
       1,
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedProfiles(c.profiles);
    canWrite_ = c.canWrite;
    gate_.grant = c.grant;
    nameDialogAdds_ = c.nameDialogAdds;
    prompt_ = {};
    // Scripted answers are consumed by the prompt's questions; cases that must stop before the
    // question script none.
    prompt_.answers.assign(c.answers.begin(), c.answers.end());
    presets_.clear();
    // The row's security type 6 and eapRequired 1 are expected back as the preset's wepType and
    // eapType.
    EXPECT_EQ(Configure(Row("Corp", c.securityType, 1)), c.made);
    std::vector<std::string> messages;
    for (const auto& message : prompt_.messages)
      messages.push_back(message.text);
    EXPECT_EQ(messages, c.messages);
    ASSERT_EQ(prompt_.questions.size(), c.questions);
    if (c.questions == 1) {
      EXPECT_EQ(prompt_.questions[0], question);
    }
    ASSERT_EQ(presets_.size(), c.presetGiven ? 1u : 0u);
    if (c.presetGiven) {
      EXPECT_EQ(presets_[0].ssid, "Corp");
      EXPECT_EQ(presets_[0].wepType, 6u);
      EXPECT_EQ(presets_[0].eapType, 1u);
    }
  }
}

// Codes past the name tables (99 and 42) print "Unknown". Code 0 prints "None" for both encryption
// and EAP.
TEST_F(ScanConfigureTest, QuestionNamesUnknownCodesWithoutIndexingPastTables) {
  EXPECT_EQ(CreateProfileQuestion(Row("Odd", 99, 42), texts_),
            "Create a new profile?\n  SSID: Odd\n  Encryption: Unknown\n  EAP Type: Unknown\n\n"
            "You may be prompted to enter\ncredentials or keys.");
  EXPECT_EQ(CreateProfileQuestion(Row("Guest", 0, 0), texts_),
            "Create a new profile?\n  SSID: Guest\n  Encryption: None\n  EAP Type: None\n\n"
            "You may be prompted to enter\ncredentials or keys.");
}

}  // namespace
}  // namespace zpk::connection
