/*
 * Tests the settings file end to end: export to a scrambled XML file, then read it back through
 * import, the header reader, or by unscrambling the bytes and parsing the text. Records fills
 * every carried field of the global, third-party and profile records from a seeded generator, and
 * ExportSettings writes them after asking AcceptAll whether each record may be exported. WriteFile
 * builds hand-made inputs by XOR-ing each byte with a chosen scramble byte, so tests can feed
 * truncated, foreign or differently scrambled files. Further tests pin down number and secret
 * decoding, profile count limits, refusals, and the suffixing rule of MakeUniqueProfileName.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "settingsfile/settings_export.h"
#include "settingsfile/settings_format.h"
#include "settingsfile/settings_import.h"
#include "settingsfile/xml_parser.h"
#include "store/format_constants.h"
#include "store/registry_access.h"
#include "support/temp_dir.h"

namespace zpk::settingsfile {
namespace {

using store::GlobalConfig;
using store::ProfileRecord;
using store::ThirdPartyConfig;

// Export checks used by every fixture test: a global record passes only when Frag is at least 256,
// a profile only when its ConfigName is non-empty, and third-party records always pass.
// ExportRefusals breaks each rule in turn to reach kResultInvalidRecord.
class AcceptAll : public ExportChecks {
 public:
  bool GlobalConfigAcceptable(const GlobalConfig& record) override {
    return uint32_t{record.Frag} >= 256;
  }
  bool ThirdPartyConfigAcceptable(const ThirdPartyConfig&) override { return true; }
  bool ProfileAcceptable(const ProfileRecord& record) override { return record.ConfigName[0] != 0; }
  // The value returned here is written as ActiveConfig, which is why the round trip expects
  // activeConfig 2 back.
  store::ConfigIndex ActiveConfig() override { return active; }
  store::ConfigIndex active = 2;
};

// Zeroes the whole field, then copies at most width - 1 bytes, so the text always ends in a NUL.
// For example, with width 33 a 40-character text keeps its first 32 characters.
void SetName(char* field, size_t width, const std::string& text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// Records with every carried byte filled: texts up to their full width, numbers below 2^31 (the
// import clamps larger ones), random secret blocks.
struct Records {
  // The fixed default seed makes every run produce the same records. Only fields listed in the
  // per-record field tables are filled; every other byte keeps the zero from the memsets below.
  explicit Records(int count, unsigned seed = 7) : profiles(count) {
    std::mt19937 rng(seed);
    auto fill = [&](void* record, const store::RecordField& field) {
      switch (field.kind) {
        case store::FieldKind::kDword:
          // The 0x7FFFFFFF mask keeps values below 2^31, because import clamps larger text numbers
          // to 2147483647 (see the Numbers test) and the round trip would not match.
          store::SetNumber(record, field, rng() & 0x7FFFFFFF);
          break;
        case store::FieldKind::kText: {
          std::string text;
          // Fills width - 1 characters, leaving the last byte for the terminator. The range '!' +
          // 0..89 covers '!' through 'z', so texts include '&', '<', '>' and '"' and exercise the
          // export escaping.
          for (size_t i = 0; i + 1 < field.width; ++i)
            text += static_cast<char>('!' + rng() % 90);
          SetName(store::TextField(record, field), field.width, text);
          break;
        }
        case store::FieldKind::kSecret:
          // Secret blocks use the full width with arbitrary bytes, zero included, since they are
          // hex-encoded rather than stored as text.
          for (size_t i = 0; i < field.width; ++i)
            store::SecretField(record, field)[i] = static_cast<uint8_t>(rng());
          break;
      }
    };
    // Zeroing before filling makes padding and uncarried bytes predictable, so the tests can
    // compare whole records with memcmp.
    std::memset(&global, 0, sizeof global);
    for (const auto& field : GlobalFileFields())
      fill(&global, field);
    // Overrides the random Frag so the record passes AcceptAll's Frag >= 256 check; a random value
    // could fall below it.
    global.Frag = 2346;
    std::memset(&thirdParty, 0, sizeof thirdParty);
    for (const auto& field : ThirdPartyFileFields())
      fill(&thirdParty, field);
    for (auto& profile : profiles) {
      std::memset(&profile, 0, sizeof profile);
      for (const auto& field : ProfileFileFields())
        fill(&profile, field);
    }
  }
  // The request points into this object, so the Records must outlive it. Later edits to the
  // records are seen by the next export, and ExportRefusals relies on that.
  ExportRequest Request() {
    return {static_cast<int>(profiles.size()), profiles.data(), &thirdParty, &global};
  }

  std::vector<ProfileRecord> profiles;
  ThirdPartyConfig thirdParty;
  GlobalConfig global;
};

class SettingsFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return (temp_ / name).string(); }
  // Writes XML text as a settings file, scrambled with `scramble`.
  std::string WriteFile(const std::string& name, const std::string& xml,
                        uint8_t scramble = store::kFileScrambleByte) {
    std::string path = Path(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // XOR with the scramble byte is its own inverse. Passing 0 leaves the text plain, which
    // FilesThatAreNotSettings uses.
    for (char c : xml)
      out.put(static_cast<char>(c ^ scramble));
    return path;
  }
  // Undoes the default scramble so tests can search the exported XML as text.
  std::string ReadPlain(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : bytes)
      c = static_cast<char>(c ^ store::kFileScrambleByte);
    return bytes;
  }
  int Import(const std::string& path, ImportRequest* request) {
    return ImportSettings(path, request);
  }

  AcceptAll checks_;
  zpk::testing::TempDir temp_;
};

// Twenty profiles are used because import buffers hold 20 and a 21-profile export is refused.
TEST_F(SettingsFileTest, ExportThenImportRoundTripsEveryCarriedByte) {
  Records records(20);
  std::string path = Path("roundtrip.mrw");
  ExportRequest request = records.Request();
  ASSERT_EQ(ExportSettings(path, &request, checks_), store::kResultDone);

  std::vector<ProfileRecord> profiles(20);
  ThirdPartyConfig thirdParty;
  GlobalConfig global;
  // profileCount starts at 0 and is filled by the import. The buffer count is not passed, so the
  // profile array must hold 20 records.
  ImportRequest in{profiles.data(), 0, &thirdParty, &global};
  ASSERT_EQ(Import(path, &in), store::kResultDone);
  EXPECT_EQ(in.profileCount, 20);
  EXPECT_EQ(in.activeConfig, 2);
  // Byte equality holds because Records zeroed everything not carried, and import leaves those
  // bytes zero.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(std::memcmp(&profiles[i], &records.profiles[i], sizeof(ProfileRecord)), 0) << i;
  EXPECT_EQ(std::memcmp(&thirdParty, &records.thirdParty, sizeof thirdParty), 0);
  // The file does not carry polledIRQ, uAPSD, BeaconMissTimeout and the reserved bytes.
  GlobalConfig expected = records.global;
  expected.polledIRQ = 0;
  expected.uAPSD = 0;
  expected.BeaconMissTimeout = 0;
  std::memset(expected.reserved, 0, sizeof expected.reserved);
  EXPECT_EQ(std::memcmp(&global, &expected, sizeof global), 0);

  // Reads only the summary of the file, without any record buffers.
  SettingsFileInfo info;
  ASSERT_EQ(ReadSettingsFileInfo(path, &info), store::kResultDone);
  EXPECT_EQ(info.profileCount, 20u);
  EXPECT_TRUE(info.globalPresent);
  EXPECT_TRUE(info.thirdPartyPresent);
  EXPECT_EQ(info.sdkVersion, kSdkVersion);
}

TEST_F(SettingsFileTest, ExportedTreeHasTheFileOrder) {
  Records records(2);
  // An empty SSID checks that empty texts are still written, as an element with nothing between
  // its tags.
  SetName(records.profiles[0].SSID, sizeof records.profiles[0].SSID, "");
  // Save1 is all zero, yet below its hex must not be all '0': the encoding mixes in a field key,
  // so a zero block still yields non-zero digits.
  std::memset(records.profiles[0].Save1, 0, sizeof records.profiles[0].Save1);
  records.global.RoamPeriodms = 5000;
  // 0xFFFF must appear as the unsigned decimal 65535.
  records.global.bLRS = 0xFFFF;
  std::string path = Path("order.mrw");
  ExportRequest request = records.Request();
  ASSERT_EQ(ExportSettings(path, &request, checks_), store::kResultDone);
  std::string text = ReadPlain(path);
  // rfind with position 0 is a prefix test: the root, PelvarConfigs and GlobalConfig open in
  // sequence and Frag is the first global field.
  EXPECT_EQ(
      text.rfind("<PelvarSettings SDKVERSION=\"50659845\"><PelvarConfigs><GlobalConfig><Frag>", 0),
      0u);
  EXPECT_NE(text.find("<RoamPeriod>"), std::string::npos);
  EXPECT_NE(text.find("<RoamPeriodms>5000</RoamPeriodms>"), std::string::npos);
  EXPECT_NE(text.find("<bLRS>65535</bLRS>"), std::string::npos);
  EXPECT_NE(text.find("<SSID></SSID>"), std::string::npos);
  EXPECT_NE(
      text.find("<Profiles numConfigs=\"2\"><ActiveConfig>2</ActiveConfig><Profile><ConfigName>"),
      std::string::npos);
  // The whole export is one line with no newline anywhere.
  EXPECT_EQ(text.find('\n'), std::string::npos);

  XmlDocumentPtr doc = ParseXmlText(text);
  ASSERT_EQ(doc->Error(), "");
  XmlNode* configs = ChildByName(doc->Root(), kConfigsElement);
  std::string parts;
  // FirstInOrder and Ordered walk children in document order, unlike Child and Sibling, which
  // visit name groups.
  for (XmlNode* n = configs->FirstInOrder(); n != nullptr; n = n->Ordered())
    parts += std::string(n->Name()) + " ";
  EXPECT_EQ(parts, "GlobalConfig ThirdPartyConfig Profiles ");
  auto names = [](const XmlNode* parent) {
    std::vector<std::string> list;
    for (XmlNode* n = parent->FirstInOrder(); n != nullptr; n = n->Ordered())
      list.emplace_back(n->Name());
    return list;
  };
  std::vector<std::string> global = names(ChildByName(configs, kGlobalElement));
  // The global record is written as exactly 49 elements. The indexes below pin where RoamPeriodms,
  // certPath, adminPWD and probeDelay sit in that order.
  ASSERT_EQ(global.size(), 49u);
  EXPECT_EQ(global[7], "RoamPeriodms");
  EXPECT_EQ(global[43], "certPath");
  EXPECT_EQ(global[44], "adminPWD");
  EXPECT_EQ(global[48], "probeDelay");
  EXPECT_EQ(
      names(ChildByName(configs, kThirdPartyElement)),
      (std::vector<std::string>{"TxPower", "PowerSave", "BitRate", "RadioMode", "ClientName"}));
  XmlNode* profile = ChildByName(ChildByName(configs, kProfilesElement), kProfileElement);
  EXPECT_EQ(names(profile),
            (std::vector<std::string>{"ConfigName", "SSID", "ClientName", "TxPower", "AuthType",
                                      "PowerSave", "BitRate", "RadioMode", "EAPType", "WEPType",
                                      "Save1", "Save2", "Save3", "Save4"}));
  std::string save1(ChildByName(profile, "Save1")->Text());
  // 256 lowercase hex digits means two digits per byte of a 128-byte block.
  EXPECT_EQ(save1.size(), 256u);
  EXPECT_EQ(save1.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(save1, std::string(256, '0'));
}

// Requires xmllint on the PATH. The names below hold '&', '<', '>', '"', CR and tab, so an
// escaping gap would make the unscrambled copy ill-formed.
TEST_F(SettingsFileTest, ExportedTextIsWellFormedForLibxml2) {
  ASSERT_EQ(std::system("command -v xmllint >/dev/null 2>&1"), 0)
      << "xmllint is missing: scripts/setup.sh installs it (libxml2-utils)";
  Records records(3);
  SetName(records.profiles[0].ConfigName, store::kNameWidth, "A&B <C> \"D\"");
  SetName(records.profiles[1].SSID, store::kNameWidth, "x\ry\tz");
  std::string path = Path("lint.mrw");
  ExportRequest request = records.Request();
  ASSERT_EQ(ExportSettings(path, &request, checks_), store::kResultDone);
  std::string plain = Path("lint.xml");
  // xmllint cannot read the scrambled bytes, so an unscrambled copy is linted instead.
  std::ofstream(plain, std::ios::binary) << ReadPlain(path);
  EXPECT_EQ(std::system(("xmllint --noout '" + plain + "'").c_str()), 0);
}

TEST_F(SettingsFileTest, ExportRefusals) {
  // Twenty-one profiles exceeds the 20 the format allows. The export returns
  // kResultRegistryFailure and must not create the file.
  Records records(21);
  std::string path = Path("refused.mrw");
  std::filesystem::remove(path);
  ExportRequest request = records.Request();
  EXPECT_EQ(ExportSettings(path, &request, checks_), store::kResultRegistryFailure);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(ExportSettings("", &request, checks_), store::kResultNoSettingsFile);
  EXPECT_EQ(ExportSettings(path, nullptr, checks_), store::kResultBadArgument);

  // A file already at the path must keep its content when a record check fails, proven by reading
  // back "old" after two refusals.
  std::ofstream(path) << "old";
  // Dropping to one profile removes the count refusal, so the next two calls fail only on the
  // record checks.
  request.profileCount = 1;
  records.global.Frag = 100;
  EXPECT_EQ(ExportSettings(path, &request, checks_), store::kResultInvalidRecord);
  records.global.Frag = 2346;
  SetName(records.profiles[0].ConfigName, store::kNameWidth, "");
  EXPECT_EQ(ExportSettings(path, &request, checks_), store::kResultInvalidRecord);
  std::ifstream in(path);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "old");
  SetName(records.profiles[0].ConfigName, store::kNameWidth, "Back");
  // A path whose directory does not exist fails with the same code as the count refusal.
  EXPECT_EQ(ExportSettings(Path("no/dir.mrw"), &request, checks_), store::kResultRegistryFailure);
}

// Null profile and third-party pointers export only the GlobalConfig element. The info then
// reports zero profiles and no third-party block.
TEST_F(SettingsFileTest, GlobalOnlyExport) {
  Records records(0);
  ExportRequest request{0, nullptr, nullptr, &records.global};
  std::string path = Path("global.mrw");
  ASSERT_EQ(ExportSettings(path, &request, checks_), store::kResultDone);
  XmlDocumentPtr doc = ParseXmlFile(path);
  XmlNode* configs = ChildByName(doc->Root(), kConfigsElement);
  ASSERT_NE(configs->FirstInOrder(), nullptr);
  EXPECT_EQ(configs->FirstInOrder()->Name(), "GlobalConfig");
  EXPECT_EQ(configs->FirstInOrder()->Ordered(), nullptr);
  SettingsFileInfo info;
  ASSERT_EQ(ReadSettingsFileInfo(path, &info), store::kResultDone);
  EXPECT_EQ(info.profileCount, 0u);
  EXPECT_TRUE(info.globalPresent);
  EXPECT_FALSE(info.thirdPartyPresent);
}

struct NumberCase {
  std::string text;
  int32_t value;
};

// The cases show how DecodeNumber works. It skips leading white space and one sign, stops at the
// first non-digit, and yields 0 when no digit follows. Values outside int32 clamp to INT32_MIN or
// INT32_MAX, so "4294967295" becomes 2147483647 rather than wrapping to -1.
TEST(SettingsDecodeTest, Numbers) {
  for (const NumberCase& c : std::vector<NumberCase>{{"4294967295", 2147483647},
                                                     {"2147483647", 2147483647},
                                                     {"-1", -1},
                                                     {" \t\n+42x", 42},
                                                     {"12abc", 12},
                                                     {"abc", 0},
                                                     {"", 0},
                                                     {"-", 0},
                                                     {"-99999999999999999999", INT32_MIN},
                                                     {"99999999999999999999", INT32_MAX}})
    EXPECT_EQ(DecodeNumber(c.text), c.value) << c.text;
}

TEST(SettingsDecodeTest, SecretsOfAnyLengthAndDigits) {
  constexpr uint32_t kKey = store::kFieldKeySave2;
  uint8_t original[128];
  for (int i = 0; i < 128; ++i)
    original[i] = static_cast<uint8_t>(i * 7);
  // A 128-byte block encodes to 256 hex digits.
  std::string hex = EncodeSecret(original, kKey);
  uint8_t block[128];
  DecodeSecret(hex, kKey, block);
  EXPECT_EQ(std::memcmp(block, original, 128), 0);
  // Appends "ffff" after the first 256 digits; the decoded block must not change.
  DecodeSecret(std::string(hex.begin(), hex.end()).substr(0, 256) + "ffff", kKey, block);
  EXPECT_EQ(std::memcmp(block, original, 128), 0);  // digits beyond 128 bytes are ignored

  // Decoding then re-encoding with the same key cancels the key, so the result shows the raw
  // digits as they landed in the block.
  auto scrambledOf = [&](const std::string& text) {
    DecodeSecret(text, kKey, block);
    std::string again = EncodeSecret(block, kKey);
    return again;
  };
  // Fewer digits: the rest of the block is zero before unscrambling.
  EXPECT_EQ(scrambledOf("ab"), "ab" + std::string(254, '0'));
  // A lone last digit is the high half; upper case counts; other characters count as 0.
  EXPECT_EQ(scrambledOf("ABc"), "abc0" + std::string(252, '0'));
  // 'z' and 'g' count as 0, so the digits are 0,0,1,0: the first byte is 0x00 and the second 0x10.
  EXPECT_EQ(scrambledOf("zz1g"), "0010" + std::string(252, '0'));
}

// The root element here is "Anything", so its name is not checked; only PelvarConfigs under it
// matters.
TEST_F(SettingsFileTest, ImportDecodingRules) {
  std::string name33(33, 'N');
  std::string path = WriteFile(
      "rules.mrw",
      "<Anything><PelvarConfigs><GlobalConfig><Frag>4294967295</Frag><RoamPeriodms>70000"
      "</RoamPeriodms><certPath>" +
          std::string(80, 'c') +
          "</certPath><adminPWD>zz</adminPWD>"
          "<polledIRQ>9</polledIRQ></GlobalConfig><ThirdPartyConfig><ClientName>" +
          std::string(20, 'k') +
          "</ClientName><TxPower>-1</TxPower></ThirdPartyConfig><Profiles><Profile><ConfigName>" +
          name33 +
          "</ConfigName><SSID>a&amp;b</SSID><Save1>1</Save1></Profile><Profile><ConfigName>Two"
          "</ConfigName></Profile></Profiles></PelvarConfigs></Anything>");
  std::vector<ProfileRecord> profiles(20);
  // Filling the buffers with 0x5A lets the last check prove that import zeroes profile slots the
  // file does not fill.
  std::memset(profiles.data(), 0x5A, profiles.size() * sizeof(ProfileRecord));
  ThirdPartyConfig thirdParty;
  GlobalConfig global;
  ImportRequest request{profiles.data(), 0, &thirdParty, &global};
  ASSERT_EQ(Import(path, &request), store::kResultDone);
  // Frag 4294967295 clamps to 2147483647.
  EXPECT_EQ(uint32_t{global.Frag}, 2147483647u);
  // RoamPeriodms keeps only the low 16 bits: 70000 & 0xFFFF is 4464.
  EXPECT_EQ(uint32_t{global.RoamPeriodms}, 70000u & 0xFFFF);
  // The 80-character certPath is cut to 64, and ClientName and ConfigName below are cut the same
  // way to 16 and 32.
  EXPECT_EQ(std::string(global.certPath), std::string(64, 'c'));
  // polledIRQ is present in the file but not carried, so import leaves it zero. RTS is absent and
  // also comes out zero.
  EXPECT_EQ(uint32_t{global.polledIRQ}, 0u);
  EXPECT_EQ(uint32_t{global.RTS}, 0u);
  EXPECT_EQ(std::string(thirdParty.ClientName), std::string(16, 'k'));
  // "-1" decodes to -1 and is stored as 0xFFFFFFFF in the unsigned field.
  EXPECT_EQ(thirdParty.TxPower, 0xFFFFFFFFu);
  EXPECT_EQ(thirdParty.RadioMode, 0u);
  // Without numConfigs the count is the number of profiles read; missing ActiveConfig gives 1.
  EXPECT_EQ(request.profileCount, 2);
  EXPECT_EQ(request.activeConfig, 1);
  EXPECT_EQ(std::string(profiles[0].ConfigName), std::string(32, 'N'));
  EXPECT_EQ(std::string(profiles[0].SSID), "a&b");
  EXPECT_EQ(std::string(profiles[1].ConfigName), "Two");
  EXPECT_EQ(uint32_t{profiles[1].RadioMode}, 0u);
  ProfileRecord zero{};
  EXPECT_EQ(std::memcmp(&profiles[2], &zero, sizeof zero), 0);  // no stale caller bytes
}

// Each case gives the Profiles markup, the count the header reader reports, and the count import
// produces. A numConfigs of 3 with one Profile element is trusted by both. Values of 21 or -1 make
// both report 0. Without the attribute the header reports 0, while import counts profiles and
// stops at 20 of 25.
TEST_F(SettingsFileTest, ProfileCounts) {
  struct Case {
    std::string profiles;
    uint32_t info;
    int imported;
  };
  std::string many;
  for (int i = 0; i < 25; ++i)
    many += "<Profile><ConfigName>p" + std::to_string(i) + "</ConfigName></Profile>";
  for (const Case& c : std::vector<Case>{
           {"<Profiles numConfigs='3'><ActiveConfig>2</ActiveConfig><Profile/></Profiles>", 3, 3},
           {"<Profiles numConfigs='21'><Profile/></Profiles>", 0, 0},
           {"<Profiles numConfigs='-1'><Profile/></Profiles>", 0, 0},
           {"<Profiles>" + many + "</Profiles>", 0, 20},
           {"", 0, 0}}) {
    // Each case rewrites the same file; WriteFile truncates it first.
    std::string path =
        WriteFile("counts.mrw", "<r><PelvarConfigs>" + c.profiles + "</PelvarConfigs></r>");
    SettingsFileInfo info;
    ASSERT_EQ(ReadSettingsFileInfo(path, &info), store::kResultDone);
    EXPECT_EQ(info.profileCount, c.info) << c.profiles;
    std::vector<ProfileRecord> profiles(20);
    ImportRequest request{profiles.data(), 0, nullptr, nullptr};
    ASSERT_EQ(Import(path, &request), store::kResultDone);
    EXPECT_EQ(request.profileCount, c.imported) << c.profiles;
  }
}

TEST_F(SettingsFileTest, FilesThatAreNotSettings) {
  Records records(1);
  std::string good = Path("good.mrw");
  ExportRequest exportRequest = records.Request();
  ASSERT_EQ(ExportSettings(good, &exportRequest, checks_), store::kResultDone);
  std::string text = ReadPlain(good);
  struct Case {
    std::string name;
    std::string path;
  };
  // Every case must make both readers answer kResultNoSettingsFile: a missing file, an empty one,
  // XML without PelvarConfigs, a valid export scrambled with another byte or not at all, and an
  // export cut after 30 characters, before PelvarConfigs opens.
  std::vector<Case> cases = {
      {"missing", Path("does-not-exist.mrw")},
      {"empty", WriteFile("empty.mrw", "")},
      {"no PelvarConfigs", WriteFile("noconfigs.mrw", "<PelvarSettings><Other/></PelvarSettings>")},
      {"other scramble byte", WriteFile("otherbuild.mrw", text, 0x5C)},
      {"plain text", WriteFile("plain.mrw", text, 0)},
      {"cut before PelvarConfigs", WriteFile("cut.mrw", text.substr(0, 30))},
  };
  for (const Case& c : cases) {
    SettingsFileInfo info;
    EXPECT_EQ(ReadSettingsFileInfo(c.path, &info), store::kResultNoSettingsFile) << c.name;
    // Null record buffers still reach the file check and return the same code.
    ImportRequest request{};
    EXPECT_EQ(Import(c.path, &request), store::kResultNoSettingsFile) << c.name;
  }
  SettingsFileInfo info;
  EXPECT_EQ(ReadSettingsFileInfo("", &info), store::kResultNoSettingsFile);
  EXPECT_EQ(ReadSettingsFileInfo(good, nullptr), store::kResultBadArgument);
  EXPECT_EQ(Import(good, nullptr), store::kResultBadArgument);
}

TEST_F(SettingsFileTest, TruncatedFileImportsWhatWasRead) {
  Records records(3);
  std::string path = Path("whole.mrw");
  ExportRequest exportRequest = records.Request();
  ASSERT_EQ(ExportSettings(path, &exportRequest, checks_), store::kResultDone);
  std::string text = ReadPlain(path);
  // third is the offset of the third <Profile>. Keeping 40 bytes past it cuts the file inside that
  // profile's first fields, before its SSID.
  size_t third = text.find("<Profile>", text.find("<Profile>", text.find("<Profile>") + 1) + 1);
  std::string cut = WriteFile("truncated.mrw", text.substr(0, third + 40));
  std::vector<ProfileRecord> profiles(20);
  ImportRequest request{profiles.data(), 0, nullptr, nullptr};
  ASSERT_EQ(Import(cut, &request), store::kResultDone);
  // numConfigs precedes the cut, so the count is 3 even though the third profile is incomplete.
  // The second profile still matches byte for byte, and the third has an empty SSID.
  EXPECT_EQ(request.profileCount, 3);
  EXPECT_EQ(std::memcmp(&profiles[1], &records.profiles[1], sizeof(ProfileRecord)), 0);
  EXPECT_EQ(std::string(profiles[2].SSID), "");
}

TEST(MakeUniqueProfileNameTest, SuffixesUntilFree) {
  struct Case {
    std::string name;
    std::set<std::string> taken;
    std::optional<std::string> result;
  };
  std::string long32(32, 'L');
  std::set<std::string> allTaken = {"Full"};
  for (int i = 1; i <= 18; ++i)
    allTaken.insert("Full_" + std::to_string(i));
  // A free name is returned unchanged; otherwise _1, _2 and so on are tried until the callback
  // reports one as free. A 32-character name is shortened to 29 characters before "_1", giving a
  // 31-character result. With Full and Full_1 to Full_18 all taken, the call returns false, so no
  // suffix above _18 is tried.
  for (const Case& c : std::vector<Case>{
           {"Office", {}, "Office"},
           {"Office", {"Office"}, "Office_1"},
           {"Office", {"Office", "Office_1"}, "Office_2"},
           {long32, {long32}, std::string(29, 'L') + "_1"},
           {"Full", allTaken, std::nullopt},
       }) {
    char name[store::kNameWidth] = {};
    std::memcpy(name, c.name.data(), c.name.size());
    char out[store::kNameWidth] = {};
    bool found =
        MakeUniqueProfileName(name, out, [&](const char* n) { return c.taken.count(n) != 0; });
    ASSERT_EQ(found, c.result.has_value()) << c.name;
    if (found) {
      EXPECT_EQ(std::string(out), *c.result);
    }
  }
}

}  // namespace
}  // namespace zpk::settingsfile
