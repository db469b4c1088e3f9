/*
 * Tests GlobalsPageModel, the global settings page, over the editor fixture's store. Opening a
 * page copies the stored GlobalConfig. Each GlobalsRow maps a field to shown text and a
 * ValueEditor, either drop-down entries or a text box. ChooseEntry and EditText mark the page
 * dirty, and Commit range-checks the edits and writes only the edited fields over the record as
 * stored at that moment. Messages, questions and sounds go to the recording prompt. A test seeds
 * the store, opens a page with Page(), edits rows and then commits or asks to close. The last
 * tests check the store result texts and ChannelSelectModel's mask rules.
 */
#include "pages/profiles/globals_page_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

#include "pages/profiles/channel_select_model.h"
#include "pages/profiles/editor_fixture.h"
#include "pages/profiles/store_messages.h"
#include "session/result_texts.h"
#include "store/admin_access.h"
#include "store/record_fields.h"

namespace zpk::pages::profiles {
namespace {

using R = GlobalsRow;

// Replaces the channel dialog: records the mask offered and returns whatever answer holds.
class FixedChannels : public ChannelChooser {
 public:
  // Called by the page with the current mask. Both the mask it was given and the reply can be
  // checked afterwards.
  std::optional<uint32_t> ChooseChannels(uint32_t mask) override {
    offered = mask;
    return answer;
  }
  std::optional<uint32_t> answer;
  uint32_t offered = 0;
};

class GlobalsPageTest : public testing::EditorFixture {
 protected:
  // Service level 3 and two seeded profiles are the default. Tests that need fewer CCX choices or
  // a different supplicant lower the level before building the page.
  GlobalsPageTest() {
    driver_.serviceLevel = 3;
    Seed({"First", "Second"});
  }

  // Stands in for another writer of the global record. A nonzero result fails the test at once.
  void Store(const std::function<void(store::GlobalConfig&)>& edit) {
    ASSERT_EQ(globals_.UpdateGlobalConfig(edit), 0);
  }

  // The page reads the store when it is built. Store edits made afterwards reach it only through
  // Commit, which writes over the record as stored then.
  std::unique_ptr<GlobalsPageModel> Page(bool admin = true) {
    return std::make_unique<GlobalsPageModel>(Services(), texts_, prompt_, channels_, admin);
  }

  // Reads a numeric field by its store name. The name must exist, because the lookup's result is
  // dereferenced.
  static uint32_t Field(const store::GlobalConfig& global, std::string_view name) {
    return store::GetNumber(&global, store::FindGlobalNumericField(name)->field);
  }

  FixedChannels channels_;
};

// One row's mapping: the stored value, what the list shows, the user's action (an entry of the
// drop-down, or text typed into the box) and what Commit stores.
struct RowCase {
  GlobalsRow row;
  const char* field;
  // The raw field value written before the page opens.
  uint32_t stored;
  const char* shown;
  int position;  // -1: type `typed` instead
  const char* typed;
  // The raw field value that must be stored after Commit.
  uint32_t committed;
};

TEST_F(GlobalsPageTest, EveryRowLoadsAndCommitsItsField) {
  // The adapter reports an 802.11n radio: WMM is shown on and fixed, RX diversity changeable.
  driver_.status.radioType = 3;
  // Stored 70 shows with a minus sign as "-70 dBm". A value with no entry of its own, such as 72,
  // shows "Custom" and keeps 72 when Custom is chosen. bLRS is a channel bitmask, bit n-1 for
  // channel n: 0x421 is channels 1, 6 and 11, and 0x1041 is 1, 7 and 13. WMM stays at 0 however it
  // is chosen, because the 802.11n radio fixes it.
  const RowCase cases[] = {
      {R::kRoamTrigger, "RoamTrigger", 70, "-70 dBm", 0, "", 50},
      {R::kRoamTrigger, "RoamTrigger", 72, "Custom", 9, "", 72},
      {R::kRoamDelta, "RoamDelta", 10, "10 dBm", 0, "", 35},
      {R::kRoamDelta, "RoamDelta", 0, "Custom", 3, "", 20},
      {R::kRoamPeriod, "RoamPeriod", 10, "10 sec", 11, "", 5},
      {R::kBgChannelSet, "bLRS", 0x421, "1, 6, 11", 2, "", 0x1041},
      {R::kBgChannelSet, "bLRS", 0x1041, "1, 7, 13", 0, "", 0xFFFF},
      {R::kDfsChannels, "DFSchannels", 0, "Off", 2, "", 2},
      {R::kDfsScanTime, "scanDFSTime", 120, "120", -1, "300", 300},
      {R::kAdhocChannel, "defAdhocChannel", 6, "6", 13, "", 36},
      {R::kAggressiveScan, "aggScanTimer", 1, "On", 0, "", 0},
      {R::kCcxFeatures, "CCXfeatures", 0, "Optimized", 1, "", 1},
      {R::kCcxFeatures, "CCXfeatures", 1, "Full", 0, "", 2},
      {R::kWmm, "WME", 0, "On", 0, "", 0},
      {R::kAuthServer, "AuthServerType", 0, "Type 1", 1, "", 1},
      {R::kTtlsInnerMethod, "TTLSInnerMethod", 5, "EAP-MSCHAPV2", 3, "", 3},
      {R::kPmkCaching, "OPMK", 0, "Standard", 1, "", 1},
      {R::kTxDiversity, "TxDiversity", 3, "On", 1, "", 1},
      {R::kRxDiversity, "RxDiversity", 2, "On-start on Aux", 2, "", 3},
      {R::kFragThreshold, "Frag", 2346, "2346", -1, "1000", 1000},
      {R::kRtsThreshold, "RTS", 2347, "2347", -1, "500 bytes", 500},
      {R::kLed, "LEDused", 0, "Off", 1, "", 1},
      {R::kTrayIcon, "trayIcon", 0, "Not Available", 0, "", 0},
      {R::kTrayIcon, "trayIcon", 1, "", 0, "", 1},
      {R::kAuthTimeout, "authTimeout", 8, "8", -1, "30", 30},
  };
  // Each case writes its stored value and opens a fresh page, so the load reflects that value. No
  // case may produce a message.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.field << " stored " << c.stored);
    Store([&](store::GlobalConfig& g) {
      store::SetNumber(&g, store::FindGlobalNumericField(c.field)->field, c.stored);
    });
    auto page = Page();
    EXPECT_EQ(page->Value(c.row), c.shown);
    ValueEditor editor = page->SelectRow(c.row);
    if (c.position >= 0)
      page->ChooseEntry(c.row, c.position);
    else
      page->EditText(c.row, c.typed);
    page->Commit();
    EXPECT_EQ(Field(StoredGlobal(), c.field), c.committed);
    EXPECT_TRUE(Shown().empty()) << Shown().front();
  }
}

// The page copied the record before the three outside writes, yet Commit keeps them. Only
// RoamTrigger is written, and the auto-profile choice is combined with the stored 0x6 to give 0x7.
// A successful Commit plays one sound, clears dirty, disables Commit and reloads the page from the
// store.
TEST_F(GlobalsPageTest, CommitWritesOnlyTheEditedFieldsOverTheStoredRecord) {
  auto page = Page();
  page->ChooseEntry(R::kRoamTrigger, 2);  // -60 dBm
  page->ChooseEntry(R::kAutoProfile, 1);

  // Meanwhile: the profile editor saves the auto-profile list, the main page switches the radio
  // off, and the command line changes the roam delta.
  Store([](store::GlobalConfig& g) { g.autoProfile = 0x6; });
  Store([](store::GlobalConfig& g) { g.RadioState = 0; });
  Store([](store::GlobalConfig& g) { g.RoamDelta = 20; });

  page->Commit();
  store::GlobalConfig stored = StoredGlobal();
  EXPECT_EQ(+stored.RoamTrigger, 60u);
  EXPECT_EQ(+stored.autoProfile, 0x7u);
  EXPECT_EQ(+stored.RadioState, 0u);
  EXPECT_EQ(+stored.RoamDelta, 20u);
  EXPECT_EQ(prompt_.sounds, 1);
  EXPECT_FALSE(page->dirty());
  EXPECT_FALSE(page->commitEnabled());
  // The page now shows what is stored.
  EXPECT_EQ(page->Value(R::kRoamDelta), "20 dBm");
}

// However the edits were typed, the header comes first and the range messages follow in a fixed
// order: DFS scan time, fragmentation, RTS. The store stays untouched, and the page is left clean.
// An authentication timeout of 61 or a non-number gives only the header.
TEST_F(GlobalsPageTest, RangeChecksReportInOrderAndWriteNothing) {
  struct Case {
    std::vector<std::pair<GlobalsRow, const char*>> typed;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {{{R::kFragThreshold, "100"}, {R::kRtsThreshold, "3000"}},
       {"Error saving global settings.", "Fragmentation Threshold must be between 256 and 2346.",
        "RTS Threshold must be between 0 and 2347."}},
      {{{R::kRtsThreshold, "3000"}, {R::kDfsScanTime, "10"}, {R::kFragThreshold, "100"}},
       {"Error saving global settings.", "DFS Scan Time must be between 20 and 500.",
        "Fragmentation Threshold must be between 256 and 2346.",
        "RTS Threshold must be between 0 and 2347."}},
      {{{R::kAuthTimeout, "61"}}, {"Error saving global settings."}},
      {{{R::kAuthTimeout, "none"}}, {"Error saving global settings."}},
      // A number beyond 32 bits must not wrap into range: 4294967596 would wrap to 300.
      {{{R::kDfsScanTime, "4294967596"}},
       {"Error saving global settings.", "DFS Scan Time must be between 20 and 500."}},
  };
  for (const Case& c : cases) {
    // Messages are cleared for each case, so Shown compares only the current case's output.
    prompt_.messages.clear();
    auto before = Snapshot();
    auto page = Page();
    for (const auto& [row, text] : c.typed)
      page->EditText(row, text);
    EXPECT_TRUE(page->dirty());
    page->Commit();
    EXPECT_EQ(Shown(), c.messages);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(page->dirty());
  }
}

// A channel the domain forbids is replaced with 1 as the page loads, and that value is written to
// the store without making the page dirty. Domain 0 keeps up to 11 and offers 15 entries. Domain 2
// keeps 14 and offers 18. Domains 1 and 3 keep 13 but not 14 and offer 17.
TEST_F(GlobalsPageTest, ForbiddenAdhocChannelIsCorrectedByDomain) {
  struct Case {
    uint32_t domain;
    uint32_t channel;
    uint32_t shown;
    size_t offered;
  };
  const Case cases[] = {
      {0, 11, 11, 15}, {0, 12, 1, 15}, {0, 13, 1, 15}, {0, 14, 1, 15},  {2, 14, 14, 18},
      {3, 13, 13, 17}, {3, 14, 1, 17}, {1, 14, 1, 17}, {2, 36, 36, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "domain " << c.domain << " channel " << c.channel);
    Store([&](store::GlobalConfig& g) {
      g.RegDomain = c.domain;
      g.defAdhocChannel = c.channel;
    });
    auto page = Page();
    EXPECT_EQ(+StoredGlobal().defAdhocChannel, c.shown);
    EXPECT_EQ(page->Value(R::kAdhocChannel), std::to_string(c.shown));
    EXPECT_EQ(page->SelectRow(R::kAdhocChannel).entries.size(), c.offered);
    EXPECT_FALSE(page->dirty());
  }
}

// The page lives as long as the window: it never keeps the stored password in clear.
bool HoldsNoPassword(const GlobalsPageModel& page) {
  // True only when every byte of the page's adminPWD copy is zero.
  const store::GlobalConfig& copy = page.globalCopy();
  return std::all_of(std::begin(copy.adminPWD), std::end(copy.adminPWD),
                     [](auto byte) { return byte == 0; });
}

// A 40-character password is stored in full. Its 32-character prefix does not match, so nothing
// cuts it to 32. The first four bytes of the stored field hold the length, 40. The editor is
// masked and empty, accepts up to 120 characters, and the list shows six asterisks.
TEST_F(GlobalsPageTest, NewAdministratorPasswordCanBeEnteredAgain) {
  const std::string password(40, 'p');
  auto page = Page();
  EXPECT_TRUE(HoldsNoPassword(*page));
  ValueEditor editor = page->SelectRow(R::kAdminPassword);
  EXPECT_TRUE(editor.masked);
  EXPECT_TRUE(editor.text.empty());  // the stored password never reaches the view
  EXPECT_EQ(editor.maxLength, 120u);
  EXPECT_EQ(page->Value(R::kAdminPassword), "******");
  page->EditText(R::kAdminPassword, password);
  page->Commit();
  EXPECT_TRUE(store::CheckAdminPassword(globals_, password));
  EXPECT_FALSE(store::CheckAdminPassword(globals_, password.substr(0, 32)));
  EXPECT_FALSE(store::CheckAdminPassword(globals_, "VIDOVU"));
  EXPECT_TRUE(HoldsNoPassword(*page));
  uint32_t length = 0;
  std::memcpy(&length, StoredGlobal().adminPWD, sizeof length);
  EXPECT_EQ(length, 40u);

  // Clearing the box does not leave an empty password behind.
  auto before = Snapshot();
  // An empty password is refused with a message. The store stays unchanged and the edit stays
  // pending.
  page->EditText(R::kAdminPassword, "");
  page->Commit();
  EXPECT_EQ(Shown(), std::vector<std::string>{"The administrator password must not be empty."});
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(page->dirty());
}

// The path is typed as UTF-8, and the two bytes C3 BC become the single byte 0xFC, as in Latin-1.
// Value shows it as UTF-8 again. The box accepts at most 64 characters.
TEST_F(GlobalsPageTest, CertsPathIsNarrowedText) {
  auto page = Page();
  page->EditText(R::kCertsPath,
                 "/srv/zertifikate/gr\xC3\xBC"
                 "n");
  page->Commit();
  EXPECT_STREQ(StoredGlobal().certPath,
               "/srv/zertifikate/gr\xFC"
               "n");
  EXPECT_EQ(page->Value(R::kCertsPath),
            "/srv/zertifikate/gr\xC3\xBC"
            "n");
  EXPECT_EQ(page->SelectRow(R::kCertsPath).maxLength, 64u);
}

// The supplicant row acts when chosen, not at Commit: entry 0 is the page's own supplicant and
// entry 1 is third party. Choosing the one already in charge changes nothing. Switching to third
// party clears the active profile and asks for a reload. If the registry write fails, an error is
// shown and the row keeps its value. Switching back makes profile 1 active.
TEST_F(GlobalsPageTest, SupplicantActsAtOnceAndReportsFailure) {
  driver_.serviceLevel = 2;
  SetConfigsDword(store::kActiveConfigValue, 2);
  auto page = Page();
  EXPECT_EQ(page->Value(R::kSupplicant), "Kestu");
  page->ChooseEntry(R::kSupplicant, 0);  // already in charge: profile 2 stays active
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 2u);
  page->ChooseEntry(R::kSupplicant, 1);
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 0u);
  EXPECT_EQ(page->Value(R::kSupplicant), "Third Party");
  EXPECT_EQ(Shown(), std::vector<std::string>{"Driver reload or reboot required"});
  // The auto profile row needs a profile in charge.
  EXPECT_FALSE(page->SelectRow(R::kAutoProfile).enabled);

  prompt_.messages.clear();
  registry_.SetWritesFail(true);
  page->ChooseEntry(R::kSupplicant, 0);
  registry_.SetWritesFail(false);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Unable to modify profile."});
  EXPECT_EQ(page->Value(R::kSupplicant), "Third Party");

  prompt_.messages.clear();
  page->ChooseEntry(R::kSupplicant, 0);
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 1u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Driver reload or reboot required"});

  // While automatic profile selection is on, the supplicant cannot be switched.
  page->ChooseEntry(R::kAutoProfile, 1);
  EXPECT_FALSE(page->SelectRow(R::kSupplicant).enabled);
}

// Chip set 5 at service level 1 offers two CCX entries. Turning CCX off shows the CCKM warning and
// then the radio notice, in that order.
TEST_F(GlobalsPageTest, CcxChoicesFollowTheServiceLevelAndChipSet) {
  driver_.serviceLevel = 1;
  Store([](store::GlobalConfig& g) { g.CCXfeatures = 1; });
  auto page = std::make_unique<GlobalsPageModel>(Services(5), texts_, prompt_, channels_, true);
  ValueEditor editor = page->SelectRow(R::kCcxFeatures);
  ASSERT_EQ(editor.entries.size(), 2u);  // no "Optimized" below service level 2
  page->ChooseEntry(R::kCcxFeatures, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "CCKM will be disabled when CCX is Off.",
                         "The radio must be re-enabled for the changes to take effect."}));
}

// 0x3FF matches no preset, so the row shows Custom. With the row selected, the button is shown and
// offers the stored mask. Choosing preset 1 hides the button. Choosing Custom, entry 3, opens the
// dialog straight away, and its 0x7 is what Commit stores.
TEST_F(GlobalsPageTest, CustomChannelSetUsesTheChannelDialog) {
  Store([](store::GlobalConfig& g) { g.bLRS = 0x3FF; });
  auto page = Page();
  EXPECT_EQ(page->Value(R::kBgChannelSet), "Custom");
  page->SelectRow(R::kBgChannelSet);
  EXPECT_TRUE(page->channelsButtonVisible());
  channels_.answer = 0x21;
  page->PressChannels();
  EXPECT_EQ(channels_.offered, 0x3FFu);
  page->SelectRow(R::kBgChannelSet);
  page->ChooseEntry(R::kBgChannelSet, 1);
  EXPECT_FALSE(page->channelsButtonVisible());
  channels_.answer = 0x7;
  page->ChooseEntry(R::kBgChannelSet, 3);  // "Custom" opens the dialog again
  EXPECT_TRUE(page->channelsButtonVisible());
  page->Commit();
  EXPECT_EQ(+StoredGlobal().bLRS, 0x7u);
}

// Without admin mode the rows are disabled and edits are dropped, so the copy keeps its loaded
// fragmentation threshold of 2346.
TEST_F(GlobalsPageTest, WithoutAdminModeNothingChanges) {
  auto page = Page(false);
  EXPECT_FALSE(page->SelectRow(R::kRoamTrigger).enabled);
  page->ChooseEntry(R::kRoamTrigger, 0);
  page->EditText(R::kFragThreshold, "300");
  EXPECT_FALSE(page->dirty());
  EXPECT_EQ(+page->globalCopy().Frag, 2346u);
}

// A clean page closes without asking. With a pending edit, the answers are used in order. Cancel
// keeps the page open and writes nothing. No closes without writing, leaving the edit pending, so
// the next close asks again. Yes commits and then closes.
TEST_F(GlobalsPageTest, ClosingAsksAboutUncommittedChanges) {
  auto page = Page();
  EXPECT_TRUE(page->ConfirmClose());
  page->ChooseEntry(R::kLed, 1);
  prompt_.answers = {app::Answer::kCancel, app::Answer::kNo, app::Answer::kYes};
  EXPECT_FALSE(page->ConfirmClose());
  EXPECT_TRUE(page->ConfirmClose());
  EXPECT_EQ(+StoredGlobal().LEDused, 0u);
  EXPECT_TRUE(page->ConfirmClose());
  EXPECT_EQ(+StoredGlobal().LEDused, 1u);
  EXPECT_EQ(prompt_.questions.size(), 3u);
  EXPECT_EQ(prompt_.questions[0], "Changes NOT saved. Commit Changes?");
}

// Logging out keeps the edit but disables Commit. Closing then asks nothing and Commit writes
// nothing. Logging in again makes the same edit committable.
TEST_F(GlobalsPageTest, AfterLogoutPendingEditsAreNeitherAskedAboutNorWritten) {
  auto page = Page();
  page->ChooseEntry(R::kLed, 1);
  page->SetAdminMode(false);
  EXPECT_FALSE(page->commitEnabled());
  EXPECT_TRUE(page->ConfirmClose());
  page->Commit();
  EXPECT_TRUE(prompt_.questions.empty());
  EXPECT_EQ(+StoredGlobal().LEDused, 0u);
  // Logging in again brings the edit back to Commit.
  page->SetAdminMode(true);
  EXPECT_TRUE(page->commitEnabled());
  page->Commit();
  EXPECT_EQ(+StoredGlobal().LEDused, 1u);
}

// For results 0 to 10, the window's text for each store result equals the command line's wording.
// The three out-of-range fields give three texts, in the same order the command line uses.
TEST(StoreMessagesTest, TheWindowWordsResultsAsTheCommandLineDoes) {
  app::OwnTexts texts{{ProfilesTexts()}};
  for (int result = 0; result <= 10; ++result)
    EXPECT_EQ(texts.Load(StoreResultTextNumber(result)), session::StoreResultText(result))
        << result;
  store::GlobalConfig global{};
  global.scanDFSTime = 10;
  global.Frag = 100;
  global.RTS = 3000;
  std::vector<std::string> shown;
  for (int number : GlobalRangeTextNumbers(global))
    shown.push_back(texts.Load(number));
  EXPECT_EQ(shown, session::GlobalRangeTexts(global));
  EXPECT_EQ(shown.size(), 3u);
}

// Bit n-1 is channel n, so 0x0421 checks channels 1, 6 and 11. Bit 20 lies above channel 14 and is
// dropped from Mask. Select all followed by unchecking 14 leaves bits 0 to 12, which is 0x1FFF.
TEST(ChannelSelectModelTest, MaskRules) {
  ChannelSelectModel dialog(0x0421 | 1u << 20);
  for (int channel = 1; channel <= 14; ++channel)
    EXPECT_EQ(dialog.channelChecked(channel), channel == 1 || channel == 6 || channel == 11);
  EXPECT_FALSE(dialog.selectAllChecked());
  EXPECT_EQ(dialog.Mask(), 0x0421u);  // bits above channel 14 are not kept
  dialog.SetSelectAll(true);
  dialog.SetChannelChecked(14, false);
  EXPECT_EQ(dialog.Mask(), 0x1FFFu);
  EXPECT_TRUE(dialog.okEnabled());
  dialog.SetSelectAll(false);
  EXPECT_EQ(dialog.Mask(), 0u);
  // An empty mask would switch every channel off: OK waits for a channel.
  EXPECT_FALSE(dialog.okEnabled());
  dialog.SetChannelChecked(3, true);
  EXPECT_TRUE(dialog.okEnabled());
}

}  // namespace
}  // namespace zpk::pages::profiles
