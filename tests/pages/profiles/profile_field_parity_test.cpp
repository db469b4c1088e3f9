// Every profile field "zpkctl profile set" can set, set once by the command line and once through
// the profile editor's model, each in its own registry that starts the same: "zpkctl profile
// show" prints the same for both, and the stored records are equal byte for byte (secrets
// included, which the show output hides).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/recording_prompt.h"
#include "app/text_source.h"
#include "cli/command.h"
#include "cli/dispatcher.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/profile_editor_model.h"
#include "pages/profiles/profiles_texts.h"
#include "session/session.h"
#include "store/credentials.h"
#include "store/store_results.h"
#include "support/temp_dir.h"

namespace zpk::pages::profiles {
namespace {

using R = ProfileRow;

// The one profile both registries hold: Prepare adds it, Show and Stored read it back, and
// SelectProfile finds it in the editor's drop-down by this exact name.
constexpr const char* kProfile = "Parity";
// Each secret is used twice: SetUp writes it to a file for the command line's "@name" arguments,
// and the editor steps type the same constant, so both paths get the same text.
constexpr const char* kPassword = "s3cret pass";
constexpr const char* kPassphrase = "correct horse battery";
constexpr const char* kPacPassword = "pac-secret";
// Five characters here and twenty-six in kWep104, so the WEP cases fill key slots of two different
// lengths.
constexpr const char* kWep40 = "abcde";
constexpr const char* kWep104 = "0123456789abcdef0123456789";
// Serves as both a CA and a user certificate reference. It holds no '@', so Zpkctl passes it
// through unchanged, and Reference parses it for the editor.
constexpr const char* kThumbprint = "hash://0aff00112233445566778899aabbccddeeff0011";

// One thing the user does in the editor.
struct Step {
  // Apply turns each kind into one editor call. kText becomes EditText and kPick becomes
  // ChooseEntry at the position of the entry's text. The two certificate kinds become
  // SetCaCertificate and SetUserCertificate, which bypass the row's value editor.
  enum class Kind { kText, kPick, kCaCertificate, kUserCertificate };
  Kind kind;
  // The row has to be among editor.Rows() when the step runs, or Apply records a failure and skips
  // the step. Earlier picks decide which rows exist, so the order of a case's steps matters.
  ProfileRow row;
  std::string value;  // the typed text, the entry's text, or a certificate reference
};

Step Type(ProfileRow row, std::string text) {
  return {Step::Kind::kText, row, std::move(text)};
}
Step Pick(ProfileRow row, std::string entry) {
  return {Step::Kind::kPick, row, std::move(entry)};
}
// The certificate steps still carry their row, so Apply can refuse them when the current choices
// show no certificate row.
Step CaCertificate(std::string reference) {
  return {Step::Kind::kCaCertificate, R::kCaCert, std::move(reference)};
}
Step UserCertificate(std::string reference) {
  return {Step::Kind::kUserCertificate, R::kUserCert, std::move(reference)};
}

// One check. setup goes to both registries. Then cli goes only to the command-line registry and
// editor only to the editor registry, and the two results must match.
struct Case {
  const char* what;
  std::vector<std::string> setup;  // "profile set" arguments applied to both registries first
  // Zpkctl rewrites everything from the '@' onward to the path of that file in the test directory.
  // For example, "1=@wep40" becomes "1=" followed by the path of the file wep40.
  std::vector<std::string> cli;    // "profile set" arguments; "@name" is the secret file `name`
  std::vector<Step> editor;
  // Copied into EditorSettings. Only the two WAPI cases set it, and their steps pick WAPI methods
  // on the authentication row.
  bool wapiMode = false;
};

// The security choices, then the user name and password typed.
std::vector<Step> EapSteps(std::vector<Step> security) {
  // Appended after the security picks because the user name and password rows appear only once a
  // method needing them has been chosen.
  security.push_back(Type(R::kUserName, "alice"));
  security.push_back(Type(R::kPassword, kPassword));
  return security;
}

// wepType may be a name such as "WPA TKIP" or a bare code such as "7"; both forms go to the
// command line unchanged.
std::vector<std::string> EapArguments(const char* wepType, const char* eapType) {
  return {std::string("WEPType=") + wepType,
          std::string("EAPType=") + eapType,
          "--user",
          "alice",
          "--password-file",
          "@password"};
}

class ProfileFieldParityTest : public ::testing::Test {
 protected:
  // Runs before each test in a fresh temporary directory. It creates the runtime directory and
  // writes the admin password and every secret file that "@name" arguments refer to.
  void SetUp() override {
    ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");  // the store starts with the built-in password
    dir_ = directory_.path();
    ::mkdir((dir_ / "run").c_str(), 0700);  // owner-only, as the programs demand
    // Every file holds its value followed by a newline, while the editor types the bare value. The
    // byte-for-byte record check therefore also covers how the command line reads these files.
    for (auto [name, content] : {std::pair{"admin", "VIDOVU"},
                                 {"password", kPassword},
                                 {"passphrase", kPassphrase},
                                 {"pacpassword", kPacPassword},
                                 {"wep40", kWep40},
                                 {"wep104", kWep104}}) {
      // Binary mode writes the newline as a single byte on every platform.
      std::ofstream(dir_ / name, std::ios::binary) << content << "\n";
    }
  }

  // For example, Registry("cli") gives the path of "cli.db" in the test directory. Each case
  // deletes and recreates these two files.
  std::string Registry(const char* which) const { return (dir_ / which).string() + ".db"; }

  // zpkctl in this process against `registry`; "@name" arguments name the secret files.
  std::string Zpkctl(const std::string& registry, std::vector<std::string> args) {
    // Only the first '@' in each argument is rewritten; the case arguments have at most one.
    for (std::string& arg : args) {
      size_t at = arg.find('@');
      if (at != std::string::npos)
        arg = arg.substr(0, at) + (dir_ / arg.substr(at + 1)).string();
    }
    // Every call names the registry and runtime directory before the command words and appends the
    // admin password file after them, so no call depends on defaults.
    args.insert(args.begin(), {"--registry", registry, "--runtime-dir", (dir_ / "run").string()});
    args.insert(args.end(), {"--admin-password-file", (dir_ / "admin").string()});
    std::ostringstream out;
    std::ostringstream err;
    // Runs the command-line entry point in this process with captured streams. A failing status
    // fails the test and shows stderr, but the output is returned anyway so later checks still
    // run.
    int status = cli::RunZpkctl(args, out, err);
    EXPECT_EQ(status, cli::kExitOk) << err.str();
    return out.str();
  }

  // The show output is the first of the two comparisons. It hides secrets, which Stored covers.
  std::string Show(const std::string& registry) {
    return Zpkctl(registry, {"profile", "show", kProfile});
  }

  // Every case starts from a profile added with SSID "Start", so the SSID case is a real change.
  // setup is applied only when the case has any.
  void Prepare(const std::string& registry, const std::vector<std::string>& setup) {
    Zpkctl(registry, {"profile", "add", kProfile, "SSID=Start"});
    if (!setup.empty())
      SetProfile(registry, setup);
  }

  void SetProfile(const std::string& registry, const std::vector<std::string>& args) {
    std::vector<std::string> command = {"profile", "set", kProfile};
    command.insert(command.end(), args.begin(), args.end());
    Zpkctl(registry, command);
  }

  // Opens a session over the same registry and runtime directory the command line uses. On failure
  // the error is reported and null is returned.
  std::unique_ptr<session::Session> Open(const std::string& registry) {
    std::string error;
    auto session = session::Session::Open({registry, (dir_ / "run").string()}, &error);
    EXPECT_TRUE(session) << error;
    return session;
  }

  // Reads the profile straight from the store through a fresh session, so the comparison sees what
  // was committed rather than what the editor holds.
  store::ProfileRecord Stored(const std::string& registry) {
    store::ProfileRecord record{};
    std::unique_ptr<session::Session> session = Open(registry);
    if (session) {
      EXPECT_EQ(session->store().ReadProfileByName(kProfile, &record), store::kResultDone);
    }
    return record;
  }

  // Opens the editor on the profile as the window does, applies the steps and commits.
  void EditAndCommit(const std::string& registry, const std::vector<Step>& steps, bool wapiMode) {
    // Each edit uses its own session, destroyed when this method returns, before Show runs zpkctl
    // on the same registry.
    std::unique_ptr<session::Session> session = Open(registry);
    ASSERT_TRUE(session);
    EditorServices services{session->globals(), session->store(), session->cache(),
                            session->driver(), session->status().GetRadioChipSet()};
    EditorSettings settings;
    settings.adminMode = true;
    settings.wapiMode = wapiMode;
    // Records the editor's messages instead of showing them. Any message left after the commit
    // fails the case, so a refused choice such as Shared without static keys is reported rather
    // than missed.
    app::RecordingPrompt prompt;
    ProfileEditorModel editor(services, texts_, prompt, settings);
    // Activate, then SelectProfile, then the steps, then Commit. The steps edit the loaded
    // profile, so the profile must be selected before the first one.
    editor.Activate();
    SelectProfile(editor);
    for (const Step& step : steps)
      Apply(editor, step);
    editor.Commit();
    for (const app::RecordingPrompt::Message& message : prompt.messages)
      ADD_FAILURE() << "the editor said: " << message.text;
  }

  // Finds the entry by name and selects its index. With no match it reports a failure and leaves
  // the editor on whatever entry it had.
  static void SelectProfile(ProfileEditorModel& editor) {
    for (size_t i = 0; i < editor.entries().size(); ++i) {
      if (editor.entries()[i].name == kProfile) {
        editor.SelectEntry(static_cast<int>(i));
        return;
      }
    }
    ADD_FAILURE() << "the drop-down has no " << kProfile;
  }

  // A text that does not parse fails the test and yields a default reference.
  static store::CertificateReference Reference(const std::string& text) {
    store::CertificateReference reference;
    EXPECT_TRUE(store::ParseCertificateReference(text, &reference)) << text;
    return reference;
  }

  static void Apply(ProfileEditorModel& editor, const Step& step) {
    // Rows are read at the moment of the step, so they reflect every earlier choice.
    std::vector<ProfileRow> rows = editor.Rows();
    if (std::find(rows.begin(), rows.end(), step.row) == rows.end()) {
      ADD_FAILURE() << "no row " << static_cast<int>(step.row) << " for " << step.value;
      return;
    }
    switch (step.kind) {
      case Step::Kind::kText:
        // Selecting the row first follows what the window does before text is typed.
        editor.SelectRow(step.row);
        editor.EditText(step.row, step.value);
        return;
      case Step::Kind::kPick: {
        // The pick is by the entry's text, not a fixed position. For example, Pick(R::kTxKey, "2")
        // finds "2" among the offered entries and passes its index to ChooseEntry, so a reordered
        // offer list does not break the cases.
        ValueEditor offered = editor.SelectRow(step.row);
        auto found = std::find(offered.entries.begin(), offered.entries.end(), step.value);
        if (found == offered.entries.end()) {
          ADD_FAILURE() << "row " << editor.Label(step.row) << " offers no " << step.value;
          return;
        }
        editor.ChooseEntry(step.row, static_cast<int>(found - offered.entries.begin()));
        return;
      }
      case Step::Kind::kCaCertificate:
        editor.SetCaCertificate(Reference(step.value));
        return;
      case Step::Kind::kUserCertificate:
        // The user certificate takes only the thumbprint of the parsed reference, while the CA
        // certificate takes the whole reference.
        editor.SetUserCertificate(Reference(step.value).thumbprint);
        return;
    }
  }

  // Owns the temporary directory that dir_ and every file path point into.
  testing::TempDir directory_;
  std::filesystem::path dir_;
  // The same texts the editor gets, so the entry texts in Pick steps are matched against the
  // strings the editor offers.
  app::OwnTexts texts_{{ProfilesTexts()}};
};

TEST_F(ProfileFieldParityTest, EditorSetsWhatTheCommandLineSetsAndShowsTheSame) {
  // The editor often needs several row picks to express what one WEPType or EAPType argument says.
  // The steps list those picks in an order the editor accepts.
  const Case cases[] = {
      {"SSID", {}, {"SSID=Office"}, {Type(R::kSsid, "Office")}},
      {"ClientName", {}, {"ClientName=station-7"}, {Type(R::kClientName, "station-7")}},
      {"TxPower", {}, {"TxPower=20"}, {Pick(R::kTxPower, "20mW")}},
      {"PowerSave", {}, {"PowerSave=Maximum"}, {Pick(R::kPowerSave, "Maximum")}},
      {"RadioMode", {}, {"RadioMode=G Rates Only"}, {Pick(R::kRadioMode, "G Rates Only")}},
      // "Shared" goes with static keys: the editor refuses it otherwise.
      {"AuthType with WEP",
       {},
       {"AuthType=Shared", "WEPType=WEP", "--wep-key", "1=@wep40", "--tx-key", "1"},
       {Pick(R::kAuthType, "Shared"), Pick(R::kEncryption, "WEP"), Type(R::kWepKey1, kWep40),
        Pick(R::kTxKey, "1")}},
      // The editor has no BitRate row: an edit of another field keeps it as loaded.
      {"BitRate kept", {"BitRate=22"}, {"SSID=Office"}, {Type(R::kSsid, "Office")}},
      {"WEP keys and transmit key",
       {},
       {"WEPType=WEP", "--wep-key", "1=@wep40", "--wep-key", "2=@wep104", "--tx-key", "2"},
       {Pick(R::kEncryption, "WEP"), Type(R::kWepKey1, kWep40), Type(R::kWepKey2, kWep104),
        Pick(R::kTxKey, "2")}},
      {"WPA2 PSK pass phrase",
       {},
       {"WEPType=WPA2 PSK", "--passphrase-file", "@passphrase"},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"), Pick(R::kAuthentication, "PSK"),
        Type(R::kPassphrase, kPassphrase)}},
      {"WPA TKIP PSK pass phrase",
       {},
       {"WEPType=WPA TKIP PSK", "--passphrase-file", "@passphrase"},
       {Pick(R::kWpa, "WPA/WPA2"), Pick(R::kEncryption, "TKIP/AES"),
        Pick(R::kAuthentication, "PSK"), Type(R::kPassphrase, kPassphrase)}},
      {"PEAP-MSCHAP user, password, CA file",
       {},
       {"WEPType=WPA2 AES", "EAPType=PEAP-MSCHAP", "--user", "alice", "--password-file",
        "@password", "--ca-cert", "corp-ca.pem"},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "PEAP-MSCHAP"), Type(R::kUserName, "alice"),
        Type(R::kPassword, kPassword), CaCertificate("corp-ca.pem")}},
      {"PEAP-GTC installed CA",
       {},
       {"WEPType=WPA2 AES", "EAPType=PEAP-GTC", "--user", "carol", "--password-file", "@password",
        "--ca-cert", kThumbprint},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "PEAP-GTC"), Type(R::kUserName, "carol"),
        Type(R::kPassword, kPassword), CaCertificate(kThumbprint)}},
      {"EAP-TTLS full store",
       {},
       {"WEPType=WPA2 AES", "EAPType=EAP-TTLS", "--user", "erin", "--password-file", "@password",
        "--ca-cert", "hash://microsoft"},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "EAP-TTLS"), Type(R::kUserName, "erin"),
        Type(R::kPassword, kPassword), CaCertificate("hash://microsoft")}},
      {"EAP-TLS user certificate",
       {},
       {"WEPType=WPA2 AES", "EAPType=EAP-TLS", "--user", "bob", "--user-cert", kThumbprint,
        "--ca-cert", "hash://microsoft"},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "EAP-TLS"), Type(R::kUserName, "bob"),
        UserCertificate(kThumbprint), CaCertificate("hash://microsoft")}},
      {"PEAP-TLS user certificate",
       {},
       {"WEPType=WPA2 AES", "EAPType=PEAP-TLS", "--user", "frank", "--user-cert", kThumbprint},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "PEAP-TLS"), Type(R::kUserName, "frank"),
        UserCertificate(kThumbprint)}},
      {"EAP-FAST PAC file and password",
       {},
       {"WEPType=WPA2 AES", "EAPType=EAP-FAST", "--user", "dave", "--password-file", "@password",
        "--pac-file", "dave.pac", "--pac-password-file", "@pacpassword"},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "EAP-FAST"), Type(R::kUserName, "dave"),
        Type(R::kPassword, kPassword), Type(R::kPacFile, "dave.pac"),
        Type(R::kPacPassword, kPacPassword)}},
      {"LEAP",
       {},
       {"WEPType=WPA2 AES", "EAPType=LEAP", "--user", "gina", "--password-file", "@password"},
       {Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"), Pick(R::kAuthentication, "LEAP"),
        Type(R::kUserName, "gina"), Type(R::kPassword, kPassword)}},
      // CKIP is never offered for a new choice; a stored CKIP profile's keys are edited in place.
      {"CKIP keys",
       {"WEPType=CKIP Manual", "--wep-key", "1=@wep40", "--tx-key", "1"},
       {"--wep-key", "2=@wep104", "--tx-key", "2"},
       {Type(R::kWepKey2, kWep104), Pick(R::kTxKey, "2")}},
      // Every other encryption code the editor can choose. With WPA2, TKIP is offered only
      // while it is the cipher already: the user picks it before WPA2.
      {"Auto WEP",
       {},
       EapArguments("Auto WEP", "LEAP"),
       EapSteps({Pick(R::kEncryption, "WEP"), Pick(R::kAuthentication, "LEAP")})},
      {"WPA TKIP",
       {},
       EapArguments("WPA TKIP", "PEAP-MSCHAP"),
       EapSteps({Pick(R::kWpa, "WPA/WPA2"), Pick(R::kEncryption, "TKIP/AES"),
                 Pick(R::kAuthentication, "PEAP-MSCHAP")})},
      {"WPA TKIP CCKM",
       {},
       EapArguments("7", "LEAP"),
       EapSteps({Pick(R::kWpa, "WPA/WPA2"), Pick(R::kEncryption, "TKIP/AES"),
                 Pick(R::kAuthentication, "LEAP"), Pick(R::kFastReauth, "CCKM")})},
      {"WPA2 AES CCKM",
       {},
       EapArguments("10", "LEAP"),
       EapSteps({Pick(R::kWpa, "WPA2"), Pick(R::kEncryption, "AES-CCMP"),
                 Pick(R::kAuthentication, "LEAP"), Pick(R::kFastReauth, "CCKM")})},
      {"WPA AES",
       {},
       EapArguments("WPA AES", "PEAP-GTC"),
       EapSteps({Pick(R::kWpa, "WPA/WPA2"), Pick(R::kEncryption, "AES-CCMP"),
                 Pick(R::kAuthentication, "PEAP-GTC")})},
      {"WPA2 TKIP",
       {},
       EapArguments("WPA2 TKIP", "EAP-TTLS"),
       EapSteps({Pick(R::kEncryption, "TKIP/AES"), Pick(R::kWpa, "WPA2"),
                 Pick(R::kAuthentication, "EAP-TTLS")})},
      {"WPA AES PSK",
       {},
       {"WEPType=WPA AES PSK", "--passphrase-file", "@passphrase"},
       {Pick(R::kWpa, "WPA/WPA2"), Pick(R::kEncryption, "AES-CCMP"),
        Pick(R::kAuthentication, "PSK"), Type(R::kPassphrase, kPassphrase)}},
      {"WPA2 TKIP PSK",
       {},
       {"WEPType=WPA2 TKIP PSK", "--passphrase-file", "@passphrase"},
       {Pick(R::kEncryption, "TKIP/AES"), Pick(R::kWpa, "WPA2"), Pick(R::kAuthentication, "PSK"),
        Type(R::kPassphrase, kPassphrase)}},
      {"WAPI-PSK",
       {},
       {"WEPType=15", "--passphrase-file", "@passphrase"},
       {Pick(R::kAuthentication, "WAPI-PSK"), Type(R::kPassphrase, kPassphrase)},
       true},
      {"WAPI-CERT",
       {},
       {"WEPType=16", "EAPType=WAPI-CERT", "--user", "alice", "--user-cert", kThumbprint,
        "--ca-cert", kThumbprint},
       {Pick(R::kAuthentication, "WAPI-CERT"), Type(R::kUserName, "alice"),
        UserCertificate(kThumbprint), CaCertificate(kThumbprint)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string byCli = Registry("cli");
    const std::string byEditor = Registry("editor");
    // Both registry paths are reused by every case; removing them first makes each case start from
    // an empty store.
    std::filesystem::remove(byCli);
    std::filesystem::remove(byEditor);
    Prepare(byCli, c.setup);
    Prepare(byEditor, c.setup);
    // Taken from the editor registry. After Prepare both registries hold the same profile, so this
    // snapshot stands for either.
    const std::string before = Show(byEditor);

    SetProfile(byCli, c.cli);
    EditAndCommit(byEditor, c.editor, c.wapiMode);

    const std::string shown = Show(byCli);
    // A case whose command-line arguments changed nothing would pass trivially. For "BitRate
    // kept", the SSID change from Start to Office is what makes the show output differ.
    EXPECT_NE(shown, before) << "the command line changed nothing";
    // Equal show output means the editor reached the same visible fields, including ones it has no
    // row for, such as the BitRate kept from setup.
    EXPECT_EQ(Show(byEditor), shown);
    store::ProfileRecord cliRecord = Stored(byCli);
    store::ProfileRecord editorRecord = Stored(byEditor);
    // Compares the whole records byte by byte, so secrets and any fields the show output omits
    // must match too.
    EXPECT_EQ(std::memcmp(&cliRecord, &editorRecord, sizeof cliRecord), 0)
        << "the stored records differ where the show output does not look";
  }
}

}  // namespace
}  // namespace zpk::pages::profiles
