/*
 * Tests ImportSettingsFile end to end. Files are written by ExportSettings from a throwaway store,
 * some are edited in their unscrambled text, and then they are imported into a seeded target
 * store. Store bundles a complete configuration store over an in-memory registry and fake driver.
 * Its Snapshot of every key and value lets a test show that a refused import stored nothing.
 * StoreChecks gives export the store's own validators. ImportChoices picks the parts to import and
 * whether profiles are added or replace the list. Each outcome is judged by its message, result
 * code, change summary, resulting names, ActiveConfig and driver commands.
 */
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "adapter/adapter_status.h"
#include "platform/memory_registry.h"
#include "settingsfile/import_procedure.h"
#include "settingsfile/settings_export.h"
#include "settingsfile/settings_import.h"
#include "store/config_store.h"
#include "store/fake_driver.h"
#include "store/format_constants.h"
#include "store/global_settings.h"
#include "store/registry_access.h"
#include "store/store_results.h"
#include "support/temp_dir.h"

namespace zpk::settingsfile {
namespace {

// One configuration store over an in-memory registry and a fake driver.
struct Store {
  // The Configs key is created up front; Seed then writes the profiles, the count and ActiveConfig
  // under it.
  Store() { access.CreateConfigKey(store::kConfigsKey); }
  // Profiles named by `names` as 1..n, `active` in force.
  void Seed(std::initializer_list<std::string> names, uint32_t active = 1) {
    // After the loop, index equals the number of names. Profiles are written at 1..n in the order
    // given, and that number becomes NumConfigs.
    uint32_t index = 0;
    for (const std::string& name : names) {
      store::ProfileRecord record = Profile(name);
      ASSERT_EQ(configs.WriteProfile(static_cast<store::ConfigIndex>(++index), &record), 0);
    }
    ASSERT_EQ(access.WriteDwordValue(store::kConfigsKey, store::kNumConfigsValue, index), 0);
    ASSERT_EQ(access.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, active), 0);
  }
  static store::ProfileRecord Profile(const std::string& name, uint32_t wepType = 0) {
    store::ProfileRecord record{};
    // Names longer than 32 bytes are cut. The record starts zeroed, so shorter names stay
    // terminated.
    std::memcpy(record.ConfigName, name.data(), std::min<size_t>(name.size(), 32));
    std::memcpy(record.SSID, name.data(), std::min<size_t>(name.size(), 32));
    // Every profile gets the same PowerSave, RadioMode and first Save3 byte, so records differ
    // only by name and WEPType, and export accepts them.
    record.PowerSave = 2;
    record.RadioMode = 10;
    record.WEPType = wepType;
    record.Save3[0] = 0x11;
    return record;
  }
  std::vector<std::string> Names() {
    // Room for 20 records; ReadAllProfiles fills `count` of them.
    std::array<store::ProfileRecord, 20> records{};
    uint32_t count = 0;
    configs.ReadAllProfiles(records.data(), &count);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count; ++i)
      names.emplace_back(records[i].ConfigName);
    return names;
  }
  uint32_t Configs(std::string_view name) {
    // 0xDEAD remains when the value cannot be read, so a missing value does not look like 0.
    uint32_t value = 0xDEAD;
    access.ReadDwordValue(store::kConfigsKey, name, &value);
    return value;
  }
  // Every key and value, to compare a store before and after a refused import.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> out;
    // Starts at the SYSTEM key. Values are keyed "key/name", and child keys are joined with a
    // backslash.
    Walk("SYSTEM", &out);
    return out;
  }
  ImportOutcome Import(const std::string& path, ImportChoices choices) {
    // The store's current profile count is passed as the caller's cached count.
    uint32_t cached = 0;
    configs.GetProfileCount(&cached);
    ImportTarget target{configs, globals, access, cached};
    return ImportSettingsFile(path, choices, target);
  }

  platform::MemoryRegistry registry;
  store::RegistryAccess access{registry};
  testing::FakeDriver driver;
  testing::NoNetworkAdapters adapters;
  adapter::AdapterStatus status{driver, access, adapters};
  store::GlobalSettings globals{access, driver, status};
  store::ConfigStore configs{access, globals, driver, status};

 private:
  // Recurses into every subkey. Value data is copied byte for byte into a string, so binary values
  // compare exactly.
  void Walk(const std::string& key, std::map<std::string, std::string>* out) {
    std::vector<platform::RegValue> values;
    registry.EnumValues(key, &values);
    for (const auto& value : values)
      (*out)[key + "/" + value.name] = std::string(value.data.begin(), value.data.end());
    std::vector<std::string> children;
    registry.EnumSubkeys(key, &children);
    for (const auto& child : children)
      Walk(key + "\\" + child, out);
  }
};

class StoreChecks : public ExportChecks {
 public:
  explicit StoreChecks(store::ConfigIndex active) : active_(active) {}
  bool GlobalConfigAcceptable(const store::GlobalConfig& record) override {
    store::GlobalConfig copy = record;
    // Checks a copy, because the check takes a non-const pointer.
    return store::GlobalSettings::CheckGlobalConfig(&copy, false, true);
  }
  bool ThirdPartyConfigAcceptable(const store::ThirdPartyConfig& record) override {
    store::ThirdPartyConfig copy = record;
    return store::GlobalSettings::CheckThirdPartyConfig(&copy, false, true);
  }
  bool ProfileAcceptable(const store::ProfileRecord& record) override {
    return store::ConfigStore::ValidateProfile(&record);
  }
  // The active index that export writes into the file. Tests choose it freely, even beyond the
  // number of profiles.
  store::ConfigIndex ActiveConfig() override { return active_; }

 private:
  store::ConfigIndex active_;
};

class ImportProcedureTest : public ::testing::Test {
 protected:
  // Every path lies in the test's own temporary directory.
  std::string Path(const std::string& name) { return (temp_ / name).string(); }
  // A file with the given profiles, the default global record and a third-party record.
  std::string Export(const std::string& name, std::vector<store::ProfileRecord> profiles,
                     store::ConfigIndex active = 1, const store::GlobalConfig* global = nullptr) {
    // A fresh store supplies only the default global record; the file holds exactly the given
    // profiles.
    Store source;
    store::GlobalConfig defaults = store::DefaultGlobalConfig(source.access);
    store::ThirdPartyConfig thirdParty{};
    std::strcpy(thirdParty.ClientName, "third");
    thirdParty.PowerSave = 1;
    thirdParty.RadioMode = 10;
    thirdParty.TxPower = 20;
    // An empty profile list is passed as a null pointer with count 0.
    ExportRequest request{static_cast<int>(profiles.size()),
                          profiles.empty() ? nullptr : profiles.data(), &thirdParty,
                          global != nullptr ? global : &defaults};
    StoreChecks checks(active);
    std::string path = Path(name);
    // EXPECT rather than ASSERT, so the path is returned even if export failed and the import then
    // reports the failure.
    EXPECT_EQ(ExportSettings(path, &request, checks), store::kResultDone);
    return path;
  }
  // Files are scrambled by XOR with kFileScrambleByte on every byte. Plain undoes this and
  // Scramble applies it again, so a test can edit the tagged text in between.
  static std::string Plain(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : bytes)
      c = static_cast<char>(c ^ store::kFileScrambleByte);
    return bytes;
  }
  static void Scramble(const std::string& path, std::string text) {
    for (char& c : text)
      c = static_cast<char>(c ^ store::kFileScrambleByte);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // The first two flags pick the global and third-party records, the third picks the profiles, and
  // the fourth makes profiles replace the list instead of being added.
  static constexpr ImportChoices kAll{true, true, true, true};
  static constexpr ImportChoices kAddProfiles{false, false, true, false};
  static constexpr ImportChoices kReplaceProfiles{false, false, true, true};

  zpk::testing::TempDir temp_;
};

TEST_F(ImportProcedureTest, AddRenamesTakenNames) {
  std::string path = Export("add.mrw", {Store::Profile("Office"), Store::Profile("Lab")});
  Store target;
  // "Office" and "Office_1" are both taken, so the imported "Office" becomes "Office_2", while
  // "Lab" keeps its name. In a store holding only "Office", it becomes "Office_1".
  target.Seed({"Office", "Office_1"});
  ImportOutcome outcome = target.Import(path, kAddProfiles);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(target.Names(), (std::vector<std::string>{"Office", "Office_1", "Office_2", "Lab"}));
  EXPECT_TRUE(target.driver.sent.empty());  // adding does not tell the driver

  Store other;
  other.Seed({"Office"});
  ASSERT_EQ(other.Import(path, kAddProfiles).result, 0);
  EXPECT_EQ(other.Names(), (std::vector<std::string>{"Office", "Office_1", "Lab"}));
}

TEST_F(ImportProcedureTest, AddThatDoesNotFitAddsNothing) {
  std::vector<store::ProfileRecord> five;
  for (int i = 0; i < 5; ++i)
    five.push_back(Store::Profile("New" + std::to_string(i)));
  std::string path = Export("five.mrw", five);
  Store target;
  // With 16 profiles held, the file's 5 do not fit, and none of them is added.
  target.Seed({"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12", "p13",
               "p14", "p15", "p16"});
  auto before = target.Snapshot();
  ImportOutcome outcome = target.Import(path, kAddProfiles);
  EXPECT_EQ(outcome.message, "Too many profiles.  Delete profiles or use Replace option.");
  EXPECT_TRUE(target.Snapshot() == before);
}

TEST_F(ImportProcedureTest, ReplaceActivatesTheFilesActiveProfile) {
  // The file's ActiveConfig is 2, and the target's is 3 before the import.
  std::string path = Export("replace.mrw", {Store::Profile("One"), Store::Profile("Two")}, 2);
  Store target;
  target.Seed({"Old1", "Old2", "Old3"}, 3);
  ImportOutcome outcome = target.Import(path, kReplaceProfiles);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(target.Names(), (std::vector<std::string>{"One", "Two"}));
  // The third old profile leaves no key behind the new count.
  EXPECT_FALSE(target.registry.KeyExists(*store::ConfigKeyPath(3)));
  EXPECT_EQ(target.Configs(store::kActiveConfigValue), 2u);
  auto sent = target.driver.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(sent.size(), 1u);
  int32_t index = 0;
  // The settings-changed command carries the active index right after the header, followed by the
  // whole record of that profile.
  std::memcpy(&index, sent[0].buffer.data() + adapter::kCommandHeaderSize, sizeof index);
  EXPECT_EQ(index, 2);
  store::ProfileRecord two = Store::Profile("Two");
  EXPECT_EQ(std::memcmp(sent[0].buffer.data() + adapter::kCommandHeaderSize + 4, &two, sizeof two),
            0);
}

TEST_F(ImportProcedureTest, ReplaceWithAnActiveConfigBeyondTheProfilesActivatesTheFirst) {
  // The file's ActiveConfig 5 is beyond its two profiles, so the first becomes active and one
  // settings-changed command is still sent.
  std::string path = Export("beyond.mrw", {Store::Profile("One"), Store::Profile("Two")}, 5);
  Store target;
  target.Seed({"Old"});
  ASSERT_EQ(target.Import(path, kReplaceProfiles).message, "");
  EXPECT_EQ(target.Configs(store::kActiveConfigValue), 1u);
  EXPECT_EQ(target.driver.SetCommands(adapter::kCmdSettingsChanged).size(), 1u);
}

TEST_F(ImportProcedureTest, RefusedReplacementLeavesTheStoreAsItWas) {
  // Export checks each profile alone, so a file may carry two profiles of one name; a profile
  // that fails validation is edited into the file's text.
  std::string duplicates =
      Export("duplicates.mrw", {Store::Profile("Same"), Store::Profile("Same")}, 2);
  std::string invalid = Export("invalid.mrw", {Store::Profile("Good"), Store::Profile("Bad")}, 2);
  std::string text = Plain(invalid);
  // The search for PowerSave starts at Bad's name, so only Bad's value changes; 24 is the length
  // of the element text being replaced.
  size_t bad = text.find("<ConfigName>Bad</ConfigName>");
  size_t power = text.find("<PowerSave>2</PowerSave>", bad);
  text.replace(power, 24, "<PowerSave>7</PowerSave>");
  Scramble(invalid, text);
  // Both files must be refused as a whole: the target keeps its two profiles and the driver is
  // told nothing.
  for (const std::string& path : {duplicates, invalid}) {
    Store target;
    target.Seed({"Keep1", "Keep2"}, 1);
    auto before = target.Snapshot();
    ImportOutcome outcome = target.Import(path, kReplaceProfiles);
    EXPECT_EQ(outcome.message, "Error in importing profile settings") << path;
    EXPECT_TRUE(target.Snapshot() == before) << path;
    EXPECT_TRUE(target.driver.sent.empty());
  }
}

TEST_F(ImportProcedureTest, MessagesOfTheProcedure) {
  Store target;
  target.Seed({"Keep"});
  std::string notSettings = Path("not_settings.mrw");
  { std::ofstream(notSettings) << "plain"; }
  EXPECT_EQ(target.Import(notSettings, kAll).message, "Invalid config file");
  std::string path = Export("msgs.mrw", {Store::Profile("X")});
  // Replace is chosen, but no part is selected.
  EXPECT_EQ(target.Import(path, ImportChoices{false, false, false, true}).message,
            "Nothing to import!");
  // A file with no profiles still carries the global and third-party records.
  std::string globalPath = Export("global.mrw", {});
  ImportOutcome ok = target.Import(globalPath, ImportChoices{true, true, false, true});
  EXPECT_EQ(ok.message, "");
  EXPECT_EQ(ok.changes, (std::vector<std::string>{"global settings replaced",
                                                  "third party settings replaced"}));
  ASSERT_TRUE(ok.global.has_value());
  ASSERT_TRUE(ok.thirdParty.has_value());
  EXPECT_EQ(std::string(ok.thirdParty->ClientName), "third");
  store::ThirdPartyConfig stored{};
  target.globals.ReadThirdPartyConfig(&stored);
  // 20 is the TxPower Export writes into the third-party record.
  EXPECT_EQ(stored.TxPower, 20u);
}

TEST_F(ImportProcedureTest, PartRefusedLateLeavesTheStoreAsItWas) {
  // Export refuses a global record out of range, so the file's text is edited; the profiles
  // before it in the procedure are valid and would be stored first.
  std::string path = Export("bad_global.mrw", {Store::Profile("One"), Store::Profile("Two")}, 2);
  std::string text = Plain(path);
  // Replaces the opening Frag tag and its value with "<Frag>100" and keeps the closing tag.
  size_t frag = text.find("<Frag>");
  text.replace(frag, text.find("</Frag>") - frag, "<Frag>100");
  Scramble(path, text);
  // Both with replace and with add, the result is kResultInvalidRecord and the snapshot is
  // unchanged.
  for (ImportChoices choices : {kAll, ImportChoices{true, true, true, false}}) {
    Store target;
    target.Seed({"Keep1", "Keep2"}, 1);
    auto before = target.Snapshot();
    ImportOutcome outcome = target.Import(path, choices);
    EXPECT_EQ(outcome.message, "Error in importing global settings");
    EXPECT_EQ(outcome.result, store::kResultInvalidRecord);
    EXPECT_TRUE(target.Snapshot() == before);
    EXPECT_TRUE(target.driver.sent.empty());
  }
}

TEST_F(ImportProcedureTest, DamagedAdministratorPasswordIsRefusedOrReported) {
  // Flip each bit of the stored password block in turn: the file has no checksum, so a flip in
  // the text imports, but the summary must say the password changed; a flip that makes the
  // length word disagree with the text must be refused with nothing stored.
  std::string path = Export("password.mrw", {});
  std::string text = Plain(path);
  // start points at the block's first hex digit. The loop covers 2 * kSecretBlockSize digits, two
  // for each byte.
  size_t start = text.find("<adminPWD>") + std::strlen("<adminPWD>");
  int refused = 0;
  int reported = 0;
  for (size_t digit = 0; digit < 2 * store::kSecretBlockSize; ++digit) {
    std::string damaged = text;
    char& c = damaged[start + digit];
    // Flips one bit of the digit, cycling through its four bits. For example, an 'a' (10) at digit
    // 1 has bit 1 flipped: 10 ^ 2 = 8, so it becomes '8'. Digits are read as lowercase hex.
    int value = std::stoi(std::string(1, c), nullptr, 16) ^ (1 << (digit % 4));
    c = "0123456789abcdef"[value];
    Scramble(path, damaged);
    Store target;
    target.Seed({"Keep"});
    store::GlobalConfig was{};
    target.globals.ReadGlobalConfig(&was);
    auto before = target.Snapshot();
    ImportOutcome outcome = target.Import(path, ImportChoices{true, false, false, true});
    store::GlobalConfig now{};
    target.globals.ReadGlobalConfig(&now);
    // Only the first 124 bytes of adminPWD are compared.
    bool changed = std::memcmp(was.adminPWD, now.adminPWD, 124) != 0;
    if (outcome.result != store::kResultDone) {
      EXPECT_EQ(outcome.message, "Error in importing global settings") << digit;
      EXPECT_TRUE(target.Snapshot() == before) << digit;
      ++refused;
      continue;
    }
    std::string expected = changed ? "global settings replaced; the administrator password changed"
                                   : "global settings replaced";
    EXPECT_EQ(outcome.changes, std::vector<std::string>{expected}) << digit;
    // Counts only the imports whose summary said the password changed.
    reported += changed;
  }
  // Across all the flips, each outcome must occur at least once.
  EXPECT_GT(refused, 0);
  EXPECT_GT(reported, 0);
}

TEST_F(ImportProcedureTest, SummarySaysWhatChanged) {
  std::string path = Export("summary.mrw", {Store::Profile("One"), Store::Profile("Two")}, 2);
  Store target;
  target.Seed({"Old"});
  ImportOutcome replaced = target.Import(path, kAll);
  // Replace first reports the new profile count, then one line for each record replaced.
  EXPECT_EQ(replaced.changes, (std::vector<std::string>{"profile list replaced by 2 profiles",
                                                        "global settings replaced",
                                                        "third party settings replaced"}));
  // The second import adds "One" and "Two" beside the copies just stored, so both get "_1", and a
  // line with the total ends the list.
  ImportOutcome added = target.Import(path, kAddProfiles);
  EXPECT_EQ(added.changes,
            (std::vector<std::string>{"profile \"One\" added as \"One_1\"",
                                      "profile \"Two\" added as \"Two_1\"", "2 profiles added"}));
}

TEST_F(ImportProcedureTest, ExportImportRoundTripsProfiles) {
  Store source;
  source.Seed({"Office", "Home", "Lab"}, 2);
  std::array<store::ProfileRecord, 20> records{};
  uint32_t count = 0;
  ASSERT_EQ(source.configs.ReadAllProfiles(records.data(), &count), 0);
  store::GlobalConfig global{};
  source.globals.ReadGlobalConfig(&global);
  // The file carries no third-party record; kAll still imports without a message.
  ExportRequest request{static_cast<int>(count), records.data(), nullptr, &global};
  StoreChecks checks(2);
  std::string path = Path("roundtrip.mrw");
  ASSERT_EQ(ExportSettings(path, &request, checks), 0);

  Store target;
  target.Seed({"Other"});
  ASSERT_EQ(target.Import(path, kAll).message, "");
  std::array<store::ProfileRecord, 20> imported{};
  uint32_t importedCount = 0;
  target.configs.ReadAllProfiles(imported.data(), &importedCount);
  ASSERT_EQ(importedCount, count);
  for (uint32_t i = 0; i < count; ++i)
    EXPECT_EQ(std::memcmp(&imported[i], &records[i], sizeof(store::ProfileRecord)), 0) << i;
  EXPECT_EQ(target.Configs(store::kActiveConfigValue), 2u);
}

}  // namespace
}  // namespace zpk::settingsfile
