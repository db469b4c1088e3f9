/*
 * Checks the profile editor page model against a fake store, registry, prompt and driver from
 * `EditorFixture`. Each test seeds stored profiles or global settings, builds an activated editor
 * and drives it the way the page would: `SelectEntry`, `SelectRow`, `EditText`, `ChooseEntry`,
 * `Commit` and `Delete`. It then reads back what was written, what `Shown()` collected and how
 * each row reports its state. `Snapshot()` taken before a refused action proves that a refusal
 * writes nothing. Several tests change the store behind the editor's back to check that a commit
 * merges only the page's pending edits into what is stored now.
 */
#include "pages/profiles/profile_editor_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "pages/profiles/editor_fixture.h"
#include "store/credentials.h"

namespace zpk::pages::profiles {
namespace {

using R = ProfileRow;
using Kind = DropDownEntry::Kind;

// The fixture's `prompt_` records every question, title, message and sound, and answers from its
// `answers` queue. Tests clear `prompt_.messages` between loop cases so `Shown()` reflects only
// the current case.
class ProfileEditorTest : public testing::EditorFixture {
 protected:
  // Every test starts at this driver service level. `SecurityChecksComeFirst` lowers it to 1 so
  // that the "Shared" authentication entry is offered.
  ProfileEditorTest() { driver_.serviceLevel = 3; }

  // Builds the editor in admin mode and activates it, so each returned editor already holds its
  // entries and the selected view.
  std::unique_ptr<ProfileEditorModel> Editor(bool wapiMode = false, uint32_t notification = 0) {
    EditorSettings settings;
    settings.adminMode = true;
    settings.wapiMode = wapiMode;
    // The lambda captures the value by copy, so the setting stays valid after this helper returns.
    settings.notification = [notification] { return notification; };
    Services().cache.ReloadConfigs();  // as whoever changed the profiles does
    auto editor = std::make_unique<ProfileEditorModel>(Services(), texts_, prompt_, settings);
    editor->Activate();
    return editor;
  }

  // `ASSERT_EQ` inside a void helper only returns from the helper. The calling test keeps running
  // but is marked failed.
  void Store(const std::function<void(store::GlobalConfig&)>& edit) {
    ASSERT_EQ(globals_.UpdateGlobalConfig(edit), 0);
  }

  void Write(store::ConfigIndex index, const store::ProfileRecord& record) {
    ASSERT_EQ(store_.WriteProfile(index, &record), 0);
  }

  // The record starts zeroed and the read result is not checked, so callers see whatever
  // `ReadProfile` left in it.
  store::ProfileRecord Stored(store::ConfigIndex index) {
    store::ProfileRecord record{};
    store_.ReadProfile(index, &record);
    return record;
  }

  // A profile with static WEP keys: key 1 "abcde" typed as text, key 3 as hex, key 3 transmits.
  store::ProfileRecord WepProfile(const char* name, uint32_t wepType) {
    store::ProfileRecord record = Profile(name, wepType);
    const uint8_t ascii[5] = {'a', 'b', 'c', 'd', 'e'};
    const uint8_t hex[13] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd,
                             0xef, 0x01, 0x23, 0x45, 0x67, 0x89};
    EXPECT_EQ(store::SetWepKey(&record, 1, store::kWepKey40, ascii, false), 0);
    EXPECT_EQ(store::SetWepKey(&record, 3, store::kWepKey104, hex, true), 0);
    record.Save4[104] = 0x1;
    return record;
  }

  // Looks up the drop-down position by name rather than by store index. Entries such as
  // "ThirdPartyConfig" can shift positions away from the profile's index.
  void SelectProfile(ProfileEditorModel& editor, const std::string& name) {
    for (size_t i = 0; i < editor.entries().size(); ++i) {
      if (editor.entries()[i].name == name) {
        editor.SelectEntry(static_cast<int>(i));
        return;
      }
    }
    // `FAIL()` here ends only this helper; the calling test goes on with the previous selection.
    FAIL() << "no entry " << name;
  }

  // Picks the entry with this text in a row's drop-down.
  void Choose(ProfileEditorModel& editor, ProfileRow row, const std::string& text) {
    ValueEditor offered = editor.SelectRow(row);
    for (size_t i = 0; i < offered.entries.size(); ++i) {
      if (offered.entries[i] == text) {
        editor.ChooseEntry(row, static_cast<int>(i));
        return;
      }
    }
    FAIL() << "no entry " << text;
  }
};

// With the first argument of `Seed` naming three profiles and 0 as the second, the list starts
// with the third-party record at index 0. Each profile entry carries its store index 1 to 3, and
// the third-party view has exactly four rows.
TEST_F(ProfileEditorTest, DropDownEntriesCarryWhatTheyStandFor) {
  Seed({"One", "Two", "Three"}, 0);
  auto editor = Editor();
  std::vector<DropDownEntry> expected = {{Kind::kThirdParty, 0, "ThirdPartyConfig"},
                                         {Kind::kProfile, 1, "One"},
                                         {Kind::kProfile, 2, "Two"},
                                         {Kind::kProfile, 3, "Three"}};
  EXPECT_EQ(editor->entries(), expected);
  EXPECT_EQ(editor->selectedEntry(), 0);
  EXPECT_EQ(editor->view(), EditorView::kThirdParty);
  EXPECT_EQ(editor->Rows(),
            (std::vector<ProfileRow>{R::kClientName, R::kTxPower, R::kPowerSave, R::kRadioMode}));
  // The third-party record cannot be ad hoc: not offered there.
  for (const std::string& text : editor->SelectRow(R::kRadioMode).entries)
    EXPECT_NE(text, "Ad Hoc");
}

// The page edits three fields while another writer changes two, including one the page also
// edited. `TxPower` ends at the page's 20 while `RadioMode` keeps the other writer's 5, so only
// touched fields are merged.
TEST_F(ProfileEditorTest, ThirdPartyViewCommitsTheThirdPartyRecord) {
  Seed({"One"}, 0);
  auto editor = Editor();
  ASSERT_EQ(editor->view(), EditorView::kThirdParty);
  editor->EditText(R::kClientName, "station");
  Choose(*editor, R::kTxPower, "20mW");
  Choose(*editor, R::kPowerSave, "Maximum");
  // Another writer meanwhile: what the page did not change stays as that writer stored it.
  ASSERT_EQ(globals_.UpdateThirdPartyConfig([](store::ThirdPartyConfig& r) {
    r.RadioMode = 5;
    r.TxPower = 5;
  }),
            0);
  editor->Commit();
  EXPECT_TRUE(Shown().empty());
  store::ThirdPartyConfig stored;
  globals_.ReadThirdPartyConfig(&stored);
  EXPECT_STREQ(stored.ClientName, "station");
  // Unary plus makes a narrow integer field compare and print as a number.
  EXPECT_EQ(+stored.TxPower, 20u);
  EXPECT_EQ(+stored.PowerSave, 1u);
  EXPECT_EQ(+stored.RadioMode, 5u);
  EXPECT_EQ(editor->Value(R::kTxPower), "20mW");
  // After a successful commit the row shows the stored value again and nothing is pending.
  EXPECT_FALSE(editor->dirty());
}

// Entry 2 is `{kProfile, 2, "Two"}`. Deleting it moves "Three" down to index 2 and drops the
// stored count from 3 to 2.
TEST_F(ProfileEditorTest, DeleteActsOnThePickedProfile) {
  Seed({"One", "Two", "Three"}, 0);
  auto editor = Editor();
  // With "ThirdPartyConfig" first, position 2 is profile 2, not its neighbour.
  editor->SelectEntry(2);
  prompt_.answers = {app::Answer::kYes};
  editor->Delete();
  EXPECT_EQ(prompt_.questions, std::vector<std::string>{"Delete Profile?"});
  EXPECT_EQ(prompt_.titles, std::vector<std::string>{"Confirm Profile Delete"});
  EXPECT_EQ(NameOf(1), "One");
  EXPECT_EQ(NameOf(2), "Three");
  EXPECT_EQ(ConfigsDword(store::kNumConfigsValue), 2u);

  // Nothing to delete on "ThirdPartyConfig".
  editor->SelectEntry(0);
  EXPECT_FALSE(editor->deleteEnabled());
}

// A nonzero `autoProfile` adds an auto-profile entry at the end of the list, and the editor opens
// on it. That entry offers no delete, so `Delete` asks nothing.
TEST_F(ProfileEditorTest, DeleteRefusesTheActiveProfileAndAutoProfile) {
  Seed({"One", "Two"}, 2);
  Store([](store::GlobalConfig& g) { g.autoProfile = 0x7; });
  auto editor = Editor();
  ASSERT_EQ(editor->entries().back().kind, Kind::kAutoProfile);
  EXPECT_EQ(editor->selectedEntry(), 2);
  EXPECT_EQ(editor->view(), EditorView::kAutoProfile);
  EXPECT_FALSE(editor->deleteEnabled());
  editor->Delete();
  EXPECT_TRUE(prompt_.questions.empty());

  // Position 1 lands on the active profile. The page refuses with a message before asking, and the
  // count stays 2.
  editor->SelectEntry(1);
  editor->Delete();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Can't delete, active profile"});
  EXPECT_TRUE(prompt_.questions.empty());
  EXPECT_EQ(ConfigsDword(store::kNumConfigsValue), 2u);

  // A delete the store refuses says so.
  prompt_.messages.clear();
  editor->SelectEntry(0);
  prompt_.answers = {app::Answer::kYes};
  // Writes fail only around this one `Delete`, so later steps see a working store again.
  registry_.SetWritesFail(true);
  editor->Delete();
  registry_.SetWritesFail(false);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Unable to modify profile."});
}

// With 3 profiles the last entry is at position 2 showing "P3". With 20 it is at position 19
// showing "P20", whether or not a profile was actually added.
TEST_F(ProfileEditorTest, NewShowsTheLastEntryAlsoWhenTheStoreWasFull) {
  // The name dialog's OK ran: after an added profile or a refused 21st alike, the drop-down's
  // last entry shows, not the active profile the page was on.
  for (uint32_t profiles : {3u, 20u}) {
    SCOPED_TRACE(profiles);
    for (uint32_t i = 1; i <= profiles; ++i)
      Write(static_cast<store::ConfigIndex>(i), Profile(("P" + std::to_string(i)).c_str()));
    SetConfigsDword(store::kNumConfigsValue, profiles);
    SetConfigsDword(store::kActiveConfigValue, 1);
    auto editor = Editor();
    ASSERT_EQ(editor->selectedEntry(), 0);
    editor->ProfileAdded();
    EXPECT_EQ(editor->selectedEntry(), static_cast<int>(profiles) - 1);
    EXPECT_EQ(editor->Value(R::kProfileName), "P" + std::to_string(profiles));
  }
}

// Each key misses both rules. For example "abcdef" is 6 long, which is neither 5 or 13 text
// characters nor 10 or 26 hex digits, and "012345678g" has a hex length but a non-hex digit. The
// commit is refused with one message, nothing is written, and the edit stays pending.
TEST_F(ProfileEditorTest, WrongWepKeysStopTheCommit) {
  Seed({"Wep"});
  Write(1, WepProfile("Wep", 1));
  const std::string message = "Hex keys are 10 or 26 digits.\nASCII keys are 5 or 13 characters.";
  // Wrong lengths, and hexadecimal lengths with other characters.
  for (const char* key : {"abcdef", "012345678g", "0123456789abcdef0123456789x", "zz23456789",
                          "0123456789abcdef012345678g"}) {
    SCOPED_TRACE(key);
    prompt_.messages.clear();
    // The snapshot is taken before the editor exists, so the comparison covers anything activation
    // or the commit could write.
    auto before = Snapshot();
    auto editor = Editor();
    editor->EditText(R::kWepKey2, key);
    editor->Commit();
    EXPECT_EQ(Shown(), std::vector<std::string>{message});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(editor->dirty());
  }
}

// A stored key shows as a fixed mask and its edit field opens empty, so the secret never reaches
// the text box. The Tx key row's `selected` of 2 is the zero-based position of key 3.
TEST_F(ProfileEditorTest, WepKeysLoadAndStoreInTheFormTyped) {
  Seed({"Wep"});
  Write(1, WepProfile("Wep", 1));
  auto editor = Editor();
  EXPECT_EQ(editor->Value(R::kWepKey1), "******");
  EXPECT_EQ(editor->Value(R::kWepKey2), "");
  EXPECT_EQ(editor->Value(R::kTxKey), "");
  EXPECT_EQ(editor->SelectRow(R::kTxKey).selected, 2);
  EXPECT_TRUE(editor->SelectRow(R::kWepKey1).text.empty());
  EXPECT_TRUE(editor->SelectRow(R::kWepKey1).masked);

  // Ten hex digits give a 40-bit key whose fifth byte is 0x0e. Twenty-six digits give a 104-bit
  // key. Key 1, which was not retyped, keeps its stored text form.
  editor->EditText(R::kWepKey2, "0a0b0c0d0e");
  editor->EditText(R::kWepKey4, "0102030405060708090a0b0c0d");
  editor->Commit();
  ASSERT_TRUE(Shown().empty()) << Shown().front();
  store::WepKeys keys;
  store::ProfileRecord stored = Stored(1);
  ASSERT_EQ(store::GetWepKeys(&stored, &keys), 0);
  EXPECT_EQ(keys.keys[0].kind, store::kWepKey40);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(keys.keys[0].bytes.data()), 5), "abcde");
  EXPECT_EQ(keys.keys[1].kind, store::kWepKey40);
  EXPECT_EQ(keys.keys[1].bytes[4], 0x0e);
  EXPECT_EQ(keys.keys[3].kind, store::kWepKey104);
  EXPECT_EQ(keys.transmitKey, 3);
  EXPECT_EQ(stored.Save4[104], 0x1);  // only the text key is flagged

  // An empty key chosen for transmitting is refused.
  editor->ChooseEntry(R::kTxKey, 2);  // key 3
  editor->EditText(R::kWepKey3, "");
  auto before = Snapshot();
  editor->Commit();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Invalid Tx KEY ."});
  EXPECT_EQ(Snapshot(), before);
}

// Checks the passphrase rules: 8 to 64 characters, and a 64-character value must be all hex. A
// 7-character value fails the length rule, "correct horse" (13) passes, and 63 letters plus "g" or
// "*" fail the hex rule. The same rules hold in WAPI mode.
TEST_F(ProfileEditorTest, PassphraseChecks) {
  Seed({"Psk"});
  const std::string hex64(64, 'A');
  struct Case {
    std::string passphrase;
    bool wapi;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {"short12", false, "Error: Passphrase must be between 8 and 64 characters long."},
      {"correct horse", false, ""},
      {hex64, false, ""},
      {std::string(63, 'a') + "g", false, "PSK must be hexadecimal chars only (0-9,a-f)"},
      {std::string(63, 'a') + "*", false, "PSK must be hexadecimal chars only (0-9,a-f)"},
      {"short12", true, "Error: Passphrase must be between 8 and 64 characters long."},
      {std::string(63, 'a') + "*", true, "PSK must be hexadecimal chars only (0-9,a-f)"},
      {"long enough", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passphrase + (c.wapi ? " WAPI" : ""));
    prompt_.messages.clear();
    // The record is rewritten for each case so an earlier accepted passphrase cannot satisfy a
    // later case's empty-passphrase check.
    Write(1, Profile("Psk", c.wapi ? 15 : 5));
    auto editor = Editor(c.wapi);
    ASSERT_TRUE(editor->selections().pskMode);
    editor->EditText(R::kPassphrase, c.passphrase);
    editor->Commit();
    if (c.message.empty()) {
      EXPECT_TRUE(Shown().empty()) << Shown().front();
      store::ProfileRecord stored = Stored(1);
      EXPECT_EQ(store::GetPassphrase(stored), c.passphrase);
      // The stored security code is unchanged by a passphrase edit.
      EXPECT_EQ(+stored.WEPType, c.wapi ? 15u : 5u);
    } else {
      EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
      EXPECT_EQ(store::GetPassphrase(Stored(1)), "");
    }
  }
}

// For each combination of security codes, an SSID-only edit must leave the codes and the first 128
// bytes of `Save3` and `Save4` exactly as written.
TEST_F(ProfileEditorTest, CodesSurviveAnUnrelatedEdit) {
  struct Case {
    uint32_t wepType;
    uint32_t eapType;
    bool wapiMode;
  };
  const Case cases[] = {{8, 0, false}, {9, 3, false}, {15, 0, true}, {7, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wepType << "/" << c.eapType);
    prompt_.messages.clear();
    Seed({"Keep"});
    store::ProfileRecord record =
        c.wepType == 8 ? WepProfile("Keep", 8) : Profile("Keep", c.wepType, c.eapType);
    if (c.wepType == 15) {
      ASSERT_EQ(store::SetPassphrase(&record, "wapi secret"), 0);
    }
    Write(1, record);
    auto editor = Editor(c.wapiMode);
    editor->EditText(R::kSsid, "Elsewhere");
    editor->Commit();
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    store::ProfileRecord stored = Stored(1);
    EXPECT_EQ(+stored.WEPType, c.wepType);
    EXPECT_EQ(+stored.EAPType, c.eapType);
    EXPECT_STREQ(stored.SSID, "Elsewhere");
    EXPECT_EQ(std::memcmp(stored.Save3, record.Save3, 128), 0);
    EXPECT_EQ(std::memcmp(stored.Save4, record.Save4, 128), 0);
  }
}

// With these stored codes, picking CCKM fast reauthentication is refused at commit. Nothing is
// written and the edit stays pending.
TEST_F(ProfileEditorTest, CckmWithoutCodeIsRefused) {
  Seed({"Eap"});
  Write(1, Profile("Eap", 12, 1));  // WPA/WPA2, AES-CCMP, LEAP
  auto editor = Editor();
  Choose(*editor, R::kFastReauth, "CCKM");
  auto before = Snapshot();
  editor->Commit();
  EXPECT_EQ(Shown(), std::vector<std::string>{
                         "Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2."});
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(editor->dirty());
}

// The row offers at most 33 characters, yet a 34-character password is still taken as pending. The
// commit refuses it with its own message. Retyped at 33 it is stored along with the user, PAC file
// and PAC password.
TEST_F(ProfileEditorTest, EapFastPasswordFitsItsLayout) {
  Seed({"Fast"});
  Write(1, Profile("Fast", 6, 2));
  auto editor = Editor();
  EXPECT_EQ(editor->SelectRow(R::kPassword).maxLength, 33u);
  EXPECT_TRUE(editor->SelectRow(R::kPacPassword).masked);
  editor->EditText(R::kUserName, "alice");
  editor->EditText(R::kPassword, std::string(34, 'p'));
  editor->EditText(R::kPacFile, "alice.pac");
  editor->EditText(R::kPacPassword, "pac");
  auto before = Snapshot();
  editor->Commit();
  EXPECT_EQ(Shown(),
            std::vector<std::string>{"Error: The EAP-FAST password takes at most 33 characters."});
  EXPECT_EQ(Snapshot(), before);

  prompt_.messages.clear();
  editor->EditText(R::kPassword, std::string(33, 'p'));
  editor->Commit();
  ASSERT_TRUE(Shown().empty()) << Shown().front();
  store::ProfileRecord stored = Stored(1);
  store::EapCredentials credentials;
  ASSERT_EQ(store::GetEapFastCredentials(&stored, &credentials), 0);
  EXPECT_EQ(credentials.user, "alice");
  EXPECT_EQ(credentials.password, std::string(33, 'p'));
  EXPECT_EQ(credentials.pacFile, "alice.pac");
  EXPECT_EQ(credentials.pacPassword, "pac");
}

// A stored password shows as six asterisks whatever its length ("hunter22" has 8). A typed one
// shows one asterisk per character, so the 5-character, 6-byte UTF-8 "s\xC3\xA9sam" shows five.
TEST_F(ProfileEditorTest, LeapSecretsStayPendingUntilCommit) {
  Seed({"Leap"});
  store::ProfileRecord record = Profile("Leap", 4, 1);
  ASSERT_EQ(store::SetLeapCredentials(&record, "bob", "hunter22"), 0);
  Write(1, record);
  auto editor = Editor();
  EXPECT_EQ(editor->Value(R::kUserName), "bob");
  EXPECT_EQ(editor->Value(R::kPassword), "******");
  EXPECT_TRUE(editor->SelectRow(R::kPassword).masked);
  EXPECT_TRUE(editor->SelectRow(R::kPassword).text.empty());

  // Committing without typing keeps the stored password.
  editor->EditText(R::kSsid, "Other");
  editor->Commit();
  store::EapCredentials credentials;
  store::ProfileRecord stored = Stored(1);
  ASSERT_EQ(store::GetLeapCredentials(&stored, &credentials), 0);
  EXPECT_EQ(credentials.password, "hunter22");

  editor->EditText(R::kPassword, "sesame");
  EXPECT_EQ(editor->Value(R::kPassword), "******");
  editor->EditText(R::kPassword, "s\xC3\xA9sam");  // typed as UTF-8, stored as 8-bit text
  EXPECT_EQ(editor->Value(R::kPassword), "*****");
  editor->Commit();
  stored = Stored(1);
  ASSERT_EQ(store::GetLeapCredentials(&stored, &credentials), 0);
  EXPECT_EQ(credentials.password, "s\xE9sam");
  // After the commit the typed secret is gone; the row shows the stored one again.
  EXPECT_EQ(editor->Value(R::kPassword), "******");
}

// Certificate rows offer four entries. Position 1 opens a file chooser, position 2 opens a store
// chooser (authority or user by row), and position 3 opens none.
TEST_F(ProfileEditorTest, CertificateRowsChooseCopyAndClearReferences) {
  Seed({"Tls"});
  store::ProfileRecord record = Profile("Tls", 4, 5);
  const uint8_t userThumbprint[store::kThumbprintSize] = {0x11, 0x22};
  ASSERT_EQ(store::SetEapTlsCredentials(&record, "carol", userThumbprint,
                                        {store::kCertFile, "root.pem", {}}),
            0);
  Write(1, record);
  auto editor = Editor();
  EXPECT_EQ(editor->Value(R::kUserCert), "[Installed cert.]");
  EXPECT_EQ(editor->Value(R::kCaCert), "root.pem");
  ValueEditor ca = editor->SelectRow(R::kCaCert);
  EXPECT_EQ(ca.entries,
            (std::vector<std::string>{"None", "File Name", "Select Cert", "Use Full MS Store"}));
  EXPECT_EQ(ca.selected, 1);
  EXPECT_EQ(editor->SelectRow(R::kUserCert).selected, 1);
  EXPECT_EQ(editor->CertificateChoice(R::kCaCert).text, "root.pem");
  EXPECT_EQ(editor->ChooserFor(R::kCaCert, 1), ChooserMode::kFile);
  EXPECT_EQ(editor->ChooserFor(R::kCaCert, 2), ChooserMode::kAuthority);
  EXPECT_EQ(editor->ChooserFor(R::kUserCert, 1), ChooserMode::kUser);
  EXPECT_EQ(editor->ChooserFor(R::kCaCert, 3), std::nullopt);

  // A picked entry that opens the chooser changes nothing by itself (Cancel keeps it so).
  editor->ChooseEntry(R::kCaCert, 2);
  EXPECT_FALSE(editor->dirty());
  // A file name that leaves the certificate folder is refused.
  editor->ChooseCertificate(R::kCaCert, ChooserMode::kFile, {"../keys/root.pem", std::nullopt});
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Invalid certificate file name."});
  EXPECT_FALSE(editor->dirty());

  // The chosen thumbprint is copied; "None" for the user certificate clears the stored one.
  ChooserResult chosen{"Kestu Root", platform::Thumbprint{0x0a, 0xff}};
  editor->ChooseCertificate(R::kCaCert, ChooserMode::kAuthority, chosen);
  EXPECT_EQ(editor->Value(R::kCaCert), "Kestu Root");
  chosen.thumbprint->fill(0);
  editor->ChooseEntry(R::kUserCert, 0);
  editor->Commit();
  // The one message is the earlier invalid file name, which was not cleared. The commit itself
  // adds none.
  ASSERT_EQ(Shown().size(), 1u);
  store::ProfileRecord stored = Stored(1);
  store::EapCredentials credentials;
  ASSERT_EQ(store::GetEapTlsCredentials(&stored, &credentials), 0);
  EXPECT_EQ(credentials.user, "carol");
  EXPECT_EQ(store::CertificateReferenceText(credentials.ca),
            "hash://0aff000000000000000000000000000000000000");
  EXPECT_FALSE(credentials.hasUserCertificate);
  EXPECT_EQ(editor->Value(R::kUserCert), "None");

  // The full store, then "None" for the authority too.
  for (auto [position, reference] : {std::pair{3, "hash://microsoft"}, std::pair{0, ""}}) {
    editor->ChooseEntry(R::kCaCert, position);
    editor->Commit();
    stored = Stored(1);
    ASSERT_EQ(store::GetEapTlsCredentials(&stored, &credentials), 0);
    EXPECT_EQ(store::CertificateReferenceText(credentials.ca), reference);
  }
}

// The SSID is stored narrowed to 8-bit text but shown again as the UTF-8 that was typed. A
// 16-character client name is the most that field takes.
TEST_F(ProfileEditorTest, TypedTextIsNarrowed) {
  Seed({"Name"});
  auto editor = Editor();
  editor->EditText(R::kSsid, "Caf\xC3\xA9");
  editor->EditText(R::kClientName, std::string(16, 'c'));
  editor->Commit();
  ASSERT_TRUE(Shown().empty()) << Shown().front();
  store::ProfileRecord stored = Stored(1);
  EXPECT_STREQ(stored.SSID, "Caf\xE9");
  EXPECT_EQ(editor->Value(R::kSsid), "Caf\xC3\xA9");
}

// A text that does not fit its field is refused as it is typed: the row keeps what Commit would
// store and says so, Commit is refused until the text fits, and the other edits stay pending.
TEST_F(ProfileEditorTest, OverlongTextIsRefusedWhenTyped) {
  struct Case {
    bool thirdParty;
    ProfileRow row;
    size_t fits;  // characters the field takes
    std::string storedValue;
  };
  const Case cases[] = {
      {false, R::kProfileName, 32, "Name"},
      {false, R::kSsid, 32, "Name"},
      {false, R::kClientName, 16, ""},
      {true, R::kClientName, 16, ""},
  };
  for (const Case& c : cases) {
    // Adding 100 tells the third-party client-name case apart from the profile one in failure
    // output.
    SCOPED_TRACE(static_cast<int>(c.row) + (c.thirdParty ? 100 : 0));
    prompt_.messages.clear();
    Seed({"Name"}, c.thirdParty ? 0 : 1);
    auto editor = Editor();
    ASSERT_EQ(editor->view(), c.thirdParty ? EditorView::kThirdParty : EditorView::kProfile);
    // Another text row, edited before: it stays pending through the refusals.
    const ProfileRow other = c.row == R::kSsid ? R::kProfileName : R::kSsid;
    // The third-party view is not given a second edit here.
    if (!c.thirdParty)
      editor->EditText(other, "ChangedSSID");
    const std::string fitting(c.fits, 'x');
    editor->EditText(c.row, std::string(c.fits + 1, 'x'));
    EXPECT_EQ(editor->State(c.row), RowState::kRefused);
    EXPECT_EQ(editor->Value(c.row), c.storedValue);
    EXPECT_TRUE(editor->dirty());

    auto before = Snapshot();
    for (int attempt = 0; attempt < 2; ++attempt) {
      editor->Commit();
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(editor->State(c.row), RowState::kRefused);
      EXPECT_EQ(editor->Value(c.row), c.storedValue);
      if (!c.thirdParty) {
        EXPECT_EQ(editor->State(other), RowState::kPending);
      }
    }
    EXPECT_EQ(Shown(), std::vector<std::string>(2, "Error: Profile configuration invalid."));

    // What fits is taken and committed as shown.
    editor->EditText(c.row, fitting);
    EXPECT_EQ(editor->State(c.row), RowState::kPending);
    EXPECT_EQ(editor->Value(c.row), fitting);
    editor->Commit();
    // The count stays 2, so the fitting commit added no message.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(editor->State(c.row), RowState::kStored);
    EXPECT_EQ(editor->Value(c.row), fitting);
    if (c.thirdParty) {
      store::ThirdPartyConfig stored;
      globals_.ReadThirdPartyConfig(&stored);
      EXPECT_EQ(stored.ClientName, fitting);
    } else {
      EXPECT_EQ(editor->State(other), RowState::kStored);
      store::ProfileRecord stored{};
      // The record is read by the name now shown, because the profile-name case has just renamed
      // it to 32 x's.
      ASSERT_EQ(store_.ReadProfileByName(editor->Value(R::kProfileName).c_str(), &stored), 0);
      EXPECT_EQ(editor->Value(R::kSsid), stored.SSID);
      EXPECT_EQ(editor->Value(R::kClientName), stored.ClientName);
    }
  }
}

// Each case makes one incomplete or conflicting security choice. Every commit must fail with the
// exact message for that combination and write nothing.
TEST_F(ProfileEditorTest, SecurityChecksComeFirst) {
  Seed({"Checks"});
  struct Case {
    std::vector<std::pair<ProfileRow, std::string>> picks;
    std::string message;
  };
  const Case cases[] = {
      {{{R::kEncryption, "TKIP/AES"}, {R::kAuthentication, "LEAP"}},
       "Error: Must select WPA type."},
      {{{R::kAuthentication, "LEAP"}}, "Error: Must select WPA type or WEP."},
      {{{R::kEncryption, "AES-CCMP"}}, "Error: Must select WPA type and Authentication type."},
      {{{R::kWpa, "WPA2"}}, "Error: Must select Authenticaion type and Encryption."},
      {{{R::kWpa, "WPA2"}, {R::kAuthentication, "PEAP-GTC"}}, "Error: Must select Encryption."},
      {{{R::kWpa, "WPA2"}, {R::kEncryption, "AES-CCMP"}},
       "Error: Must select Authentication type."},
      {{{R::kAuthType, "Shared"}}, "Error: Cannot select \"Shared\" without using \"WEP\"."},
      {{{R::kRadioMode, "Ad Hoc"}, {R::kEncryption, "AES-CCMP"}},
       "Error: Can either select None or WEP for AD HOC mode."},
  };
  driver_.serviceLevel = 1;  // "Shared" is offered
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompt_.messages.clear();
    // Reseeding gives every case the same stored profile, so picks from one case cannot leak into
    // the next.
    Seed({"Checks"});
    auto editor = Editor();
    for (const auto& [row, text] : c.picks)
      Choose(*editor, row, text);
    auto before = Snapshot();
    editor->Commit();
    EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
    EXPECT_EQ(Snapshot(), before);
  }
}

// Renaming to an existing name is refused by the store. The page then shows the stored profile,
// "First" and not dirty, rather than keeping the rejected edit.
TEST_F(ProfileEditorTest, StoreRefusalShowsItsMessageAndTheStoredProfile) {
  Seed({"First", "Second"});
  auto editor = Editor();
  editor->EditText(R::kProfileName, "Second");
  editor->Commit();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Profile name invalid."});
  EXPECT_FALSE(editor->dirty());
  EXPECT_EQ(editor->Value(R::kProfileName), "First");

  // A rename followed by another commit changes the same profile.
  prompt_.messages.clear();
  editor->EditText(R::kProfileName, "Renamed");
  editor->Commit();
  editor->EditText(R::kSsid, "New SSID");
  editor->Commit();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(NameOf(1), "Renamed");
  EXPECT_STREQ(Stored(1).SSID, "New SSID");
  EXPECT_EQ(prompt_.sounds, 2);
}

// Another writer (the command line) changes the open profile between its load and Commit.
TEST_F(ProfileEditorTest, CommitWritesTheEditsOverWhatIsStoredNow) {
  Seed({"Home", "Work"}, 2);
  auto editor = Editor();
  SelectProfile(*editor, "Home");
  editor->EditText(R::kSsid, "WindowSSID");
  EXPECT_EQ(editor->State(R::kSsid), RowState::kPending);
  EXPECT_EQ(editor->State(R::kClientName), RowState::kStored);
  store::ProfileRecord other{};
  ASSERT_EQ(store_.ReadProfileByName("Home", &other), 0);
  std::strcpy(other.ClientName, "cli-client");
  other.BitRate = 11;
  ASSERT_EQ(store_.CommitProfile("Home", &other), 0);

  editor->Commit();
  EXPECT_TRUE(Shown().empty());
  store::ProfileRecord stored = Stored(1);
  EXPECT_STREQ(stored.SSID, "WindowSSID");
  EXPECT_STREQ(stored.ClientName, "cli-client");
  EXPECT_EQ(+stored.BitRate, 11u);
  EXPECT_EQ(editor->Value(R::kClientName), "cli-client");
  EXPECT_EQ(editor->State(R::kSsid), RowState::kStored);
}

// Commit or Delete of a profile that another writer renamed or deleted since it was loaded acts
// on no other profile: the page says so and shows what is stored.
TEST_F(ProfileEditorTest, ActingOnAProfileThatWentAwayReloads) {
  struct Writer {
    const char* what;
    std::function<void(store::ConfigStore&)> change;
    std::vector<std::string> entriesAfter;
  };
  const Writer writers[] = {
      {"rename",
       [](store::ConfigStore& store) {
         store::ProfileRecord record{};
         ASSERT_EQ(store.ReadProfileByName("Home", &record), 0);
         std::strcpy(record.ConfigName, "Office");
         ASSERT_EQ(store.CommitProfile("Home", &record), 0);
       },
       {"Office", "Work", "Spare"}},
      {"delete",
       [](store::ConfigStore& store) { ASSERT_EQ(store.DeleteProfile("Home"), 0); },
       {"Work", "Spare"}},
  };
  const std::pair<const char*, std::function<void(ProfileEditorModel&)>> actions[] = {
      {"commit", [](ProfileEditorModel& editor) { editor.Commit(); }},
      {"delete", [](ProfileEditorModel& editor) { editor.Delete(); }},
  };
  for (const Writer& writer : writers) {
    for (const auto& [action, act] : actions) {
      SCOPED_TRACE(std::string(writer.what) + " then " + action);
      prompt_.messages.clear();
      prompt_.answers = {app::Answer::kYes};
      Seed({"Home", "Work", "Spare"}, 2);
      auto editor = Editor();
      SelectProfile(*editor, "Home");
      editor->EditText(R::kSsid, "WindowSSID");
      writer.change(store_);
      // Some other page reloads the shared cache meanwhile.
      Services().cache.ReloadConfigs();
      auto before = Snapshot();

      act(*editor);
      EXPECT_EQ(Shown(), std::vector<std::string>{"Error: The profile was renamed or deleted "
                                                  "since it was loaded. The stored profiles are "
                                                  "shown again."});
      EXPECT_EQ(Snapshot(), before);
      EXPECT_FALSE(editor->dirty());
      std::vector<std::string> names;
      for (const DropDownEntry& entry : editor->entries())
        names.push_back(entry.name);
      EXPECT_EQ(names, writer.entriesAfter);
      // The drop-down and the list show the same stored profile.
      const DropDownEntry& shown = editor->entries()[static_cast<size_t>(editor->selectedEntry())];
      EXPECT_EQ(editor->Value(R::kProfileName), shown.name);
      EXPECT_EQ(editor->Value(R::kSsid), std::string(Stored(shown.index).SSID));
      EXPECT_EQ(editor->State(R::kSsid), RowState::kStored);
    }
  }
}

// Cancel on a switch keeps the selection and the edit. `Leave` returns false on Cancel and true on
// No, but No keeps the edit pending. Yes commits before switching. That makes four questions: one
// switch, two leaves and the final switch.
TEST_F(ProfileEditorTest, UncommittedChangesAreAskedAbout) {
  Seed({"First", "Second"});
  auto editor = Editor();
  editor->EditText(R::kSsid, "Changed");
  prompt_.answers = {app::Answer::kCancel};
  editor->SelectEntry(1);
  EXPECT_EQ(editor->selectedEntry(), 0);
  EXPECT_EQ(editor->Value(R::kSsid), "Changed");

  prompt_.answers = {app::Answer::kCancel, app::Answer::kNo};
  EXPECT_FALSE(editor->Leave());
  EXPECT_TRUE(editor->Leave());
  EXPECT_TRUE(editor->dirty());  // asked again when the page comes back

  prompt_.answers = {app::Answer::kYes};
  editor->SelectEntry(1);
  EXPECT_STREQ(Stored(1).SSID, "Changed");
  EXPECT_EQ(editor->Value(R::kProfileName), "Second");
  EXPECT_EQ(prompt_.questions, std::vector<std::string>(4, "Changes NOT saved. Commit Changes?"));
}

// Choosing a new radio mode for the active profile stores it either way. The reboot warning is
// shown only when the notification setting is nonzero.
TEST_F(ProfileEditorTest, RadioModeChangeOfTheActiveProfileWarnsWhenAsked) {
  for (uint32_t notification : {0u, 2u}) {
    prompt_.messages.clear();
    Seed({"Active"});
    auto editor = Editor(false, notification);
    Choose(*editor, R::kRadioMode, "G Rates Only");
    editor->Commit();
    EXPECT_EQ(+Stored(1).RadioMode, 2u);
    EXPECT_EQ(Shown(), notification
                           ? std::vector<std::string>{"Warning: Reboot Required after radio mode "
                                                      "change."}
                           : std::vector<std::string>{});
  }
}

// Choosing Ad Hoc clears the WPA, authentication and encryption picks and disables the Tx power
// row. Encryption stays pickable. The commit then stores code 0 and radio mode 7.
TEST_F(ProfileEditorTest, AdHocResetsWhatItCannotUse) {
  Seed({"Adhoc"});
  Write(1, Profile("Adhoc", 5));
  auto editor = Editor();
  Choose(*editor, R::kRadioMode, "Ad Hoc");
  EXPECT_EQ(editor->selections().wpa, Wpa::kNone);
  EXPECT_EQ(editor->selections().authentication, Authentication::kNone);
  EXPECT_EQ(editor->selections().encryption, Encryption::kNone);
  EXPECT_FALSE(editor->SelectRow(R::kTxPower).enabled);
  EXPECT_TRUE(editor->SelectRow(R::kEncryption).enabled);
  editor->Commit();
  EXPECT_EQ(+Stored(1).WEPType, 0u);
  EXPECT_EQ(+Stored(1).RadioMode, 7u);
}

// Here the active profile's row is checked as well as those the mask marks. Clearing every row is
// refused and the stored mask stays 0x5.
TEST_F(ProfileEditorTest, AutoProfileListIsSavedOverTheStoredSettings) {
  Seed({"One", "Two", "Three"}, 1);
  Store([](store::GlobalConfig& g) { g.autoProfile = 0x5; });
  auto editor = Editor();
  ASSERT_EQ(editor->view(), EditorView::kAutoProfile);
  ASSERT_EQ(editor->autoProfileRows().size(), 3u);
  EXPECT_TRUE(editor->autoProfileRows()[0].checked);  // the active one
  EXPECT_TRUE(editor->autoProfileRows()[1].checked);
  EXPECT_FALSE(editor->autoProfileRows()[2].checked);

  for (int row = 0; row < 3; ++row)
    editor->SetAutoProfileChecked(row, false);
  editor->Commit();
  EXPECT_EQ(Shown(), std::vector<std::string>{
                         "Error: You must select at least one profile for auto profile!"});
  EXPECT_EQ(+StoredGlobal().autoProfile, 0x5u);

  // Another writer changes `RoamDelta` first. The saved mask follows only the third row's check,
  // to 0x9, and `RoamDelta` keeps 25.
  Store([](store::GlobalConfig& g) { g.RoamDelta = 25; });
  editor->SetAutoProfileChecked(2, true);
  editor->Commit();
  EXPECT_EQ(+StoredGlobal().autoProfile, 0x9u);
  EXPECT_EQ(+StoredGlobal().RoamDelta, 25u);
}

}  // namespace
}  // namespace zpk::pages::profiles
