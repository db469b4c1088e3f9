/*
 * Runs the "reg" subcommands through RunCli against a registry database in a temporary folder made
 * for each test, and checks exit statuses, standard output, standard error and JSON documents. The
 * fixture's Run puts the store and runtime-folder options in front of each argument list, so each
 * test begins with no store file. Tests that need a missing store, no store option or environment
 * variables call RunCli directly instead. Import and export are checked by writing UTF-16 files
 * with a byte-order mark through WriteFile and comparing the bytes that ReadFile gets back. One
 * test makes the store owner-read-only and then runs its commands through RunUnprivileged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "cli/command.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

class RegCommandsTest : public ::testing::Test {
 protected:
  // Runs before every test. registry_ names a file that does not exist yet inside the existing
  // folder dir_, so the first command that writes the store works on a new one.
  void SetUp() override {
    dir_ = temp_.path();
    ::mkdir((dir_ / "run").c_str(), 0700);  // owner-only, as the programs demand
    registry_ = (dir_ / "registry.db").string();
  }

  // Prepending keeps the caller's arguments in their order after the global options. An empty list
  // therefore reaches the program as the two options with no command at all.
  CliRun Run(std::vector<std::string> args) {
    // A runtime folder of the test's own, which the unprivileged child owns too.
    args.insert(args.begin(), {"--registry", registry_, "--runtime-dir", (dir_ / "run").string()});
    return RunCli(args);
  }

  zpk::testing::TempDir temp_;
  std::filesystem::path dir_;
  // Run reads this on every call, so reassigning it in the middle of a test, as
  // ImportThenExportReproducesTheFile does, points every later command at another store.
  std::string registry_;
};

// --help is answered without opening the store. The named store's folder does not exist, yet the
// status is kExitOk, the usage text mentions KEY, and no file is created.
TEST_F(RegCommandsTest, HelpNeedsNoStore) {
  CliRun run = RunCli({"--registry", "/nonexistent/dir/x.db", "reg", "query", "--help"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("KEY"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("/nonexistent/dir/x.db"));
}

// Each argument list lacks a required argument, names an unknown subcommand, or gives a root or
// data that the parser rejects. Examples are HKCU, a bare HKLM, 4294967296 (one more than the
// largest 32-bit value) for a dword, a non-hex digit, and three hex digits, which cannot make
// whole bytes.
TEST_F(RegCommandsTest, UsageErrorsExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"reg"},
           {"reg", "query"},
           {"reg", "frobnicate"},
           {"reg", "query", "HKCU\\Software"},
           {"reg", "query", "HKLM"},
           {"reg", "add", "HKLM\\A", "v", "--type", "qword", "--data", "1"},
           {"reg", "add", "HKLM\\A", "v", "--type", "dword", "--data", "4294967296"},
           {"reg", "add", "HKLM\\A", "v", "--type", "binary", "--data", "0g"},
           {"reg", "add", "HKLM\\A", "v", "--type", "binary", "--data", "012"},
       }) {
    CliRun run = Run(args);
    // PrintToString puts the failing argument list in the message, because the loop otherwise
    // gives no sign of which case failed.
    EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(args);
    EXPECT_FALSE(run.err.empty());
  }
}

// find returning 0 means the message starts standard error. An unknown second word is named
// together with its command, as in "reg frob". The third case passes its own --registry, because
// RunCli adds no options.
TEST_F(RegCommandsTest, UnknownCommandsAreNamed) {
  for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"bogus"}, "Error: unknown command: bogus\n"},
           {{"--json", "reg", "frob", "x"}, "Error: unknown command: reg frob\n"},
           {{"--registry", registry_, "profile", "bogus"},
            "Error: unknown command: profile bogus\n"},
       }) {
    CliRun run = RunCli(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err.find(message), 0u) << run.err;
  }
}

// With --json a usage error is one failure document too; its error text has no "Error: ".
TEST_F(RegCommandsTest, JsonUsageErrorsPrintOneDocument) {
  // The third case puts --json after an unrecognised option, so JSON output is still expected when
  // parsing fails before the flag is reached.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--json", "reg", "query"},
           {"--json", "reg", "add", "HKLM\\A", "v", "--type", "qword", "--data", "1"},
           {"reg", "query", "--bogus-option", "--json"},
       }) {
    CliRun run = Run(args);
    EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(args);
    // With exceptions off, output that is not JSON parses to a discarded value rather than
    // throwing, so the is_object check fails and prints the raw output.
    nlohmann::json document = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(document.is_object()) << run.out;
    // The document's result field is 6 for a usage error. This field is separate from the process
    // exit status checked above.
    EXPECT_EQ(document["result"], 6);
    std::string error = document["error"];
    // rfind at position 0 tests for a prefix, so this requires that the JSON error text does not
    // begin with "Error: ", while the same text still appears inside standard error.
    EXPECT_NE(error.rfind("Error: ", 0), 0u) << error;
    EXPECT_NE(run.err.find(error), std::string::npos);
  }
}

// Roots, key names and value names are matched without regard to case, and HKLM stands for
// HKEY_LOCAL_MACHINE. The second add writes under "system\\test" but lands in the key that the
// query shows as SYSTEM\\Test, and "count" and "name" reach Count and Name.
TEST_F(RegCommandsTest, AddQueryDelete) {
  EXPECT_EQ(
      Run({"reg", "add", "HKLM\\SYSTEM\\Test\\Sub", "Count", "--type", "dword", "--data", "0x1F"})
          .status,
      kExitOk);
  // Without --type the value is stored as a string and listed as REG_SZ. The data is the UTF-8
  // bytes as given.
  EXPECT_EQ(Run({"reg", "add", "HKEY_LOCAL_MACHINE\\system\\test", "Name", "--data", "caf\xc3\xa9"})
                .status,
            kExitOk);
  // Binary data is comma-separated hex bytes of either case, and the listing prints them joined in
  // upper case, as 007FFF.
  EXPECT_EQ(
      Run({"reg", "add", "HKLM\\SYSTEM\\Test", "Blob", "--type", "binary", "--data", "00,7f,FF"})
          .status,
      kExitOk);

  CliRun query = Run({"reg", "query", "HKLM\\SYSTEM\\Test"});
  EXPECT_EQ(query.status, kExitOk);
  // Values are listed in name order, Blob before Name, not in the order they were added. A subkey
  // is shown only as its full path after a blank line, without its own Count value.
  EXPECT_EQ(query.out,
            "HKEY_LOCAL_MACHINE\\SYSTEM\\Test\n"
            "    Blob    REG_BINARY    007FFF\n"
            "    Name    REG_SZ    caf\xc3\xa9\n"
            "\n"
            "HKEY_LOCAL_MACHINE\\SYSTEM\\Test\\Sub\n");

  CliRun one = Run({"--json", "reg", "query", "HKLM\\SYSTEM\\Test\\Sub", "count"});
  ASSERT_EQ(one.status, kExitOk);
  auto document = nlohmann::json::parse(one.out);
  // The dword given as 0x1F comes back in JSON as the number 31.
  EXPECT_EQ(document["values"][0]["data"], 31);
  EXPECT_EQ(document["values"][0]["name"], "Count");

  EXPECT_EQ(Run({"reg", "delete", "HKLM\\SYSTEM\\Test", "name"}).status, kExitOk);
  // Once the value is deleted, querying it by name fails with kExitFailed.
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM\\Test", "Name"}).status, kExitFailed);
  // Deleting with no value name removes the key together with its subkey Sub. The JSON failure for
  // Sub carries result 1, and the parent SYSTEM can still be queried.
  EXPECT_EQ(Run({"reg", "delete", "HKLM\\SYSTEM\\Test"}).status, kExitOk);
  CliRun gone = Run({"reg", "query", "HKLM\\SYSTEM\\Test\\Sub", "--json"});
  EXPECT_EQ(gone.status, kExitFailed);
  EXPECT_EQ(nlohmann::json::parse(gone.out)["result"], 1);
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM"}).status, kExitOk);
}

TEST_F(RegCommandsTest, JsonOutputSurvivesBytesThatAreNotUtf8) {
  // Both the value name and the data contain bytes that are not valid UTF-8. The JSON query must
  // still produce one parseable document that lists the single value.
  ASSERT_EQ(Run({"reg", "add", "HKLM\\A", "bad\xff", "--data", "x\xfe"}).status, kExitOk);
  CliRun run = Run({"--json", "reg", "query", "HKLM\\A"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(nlohmann::json::parse(run.out)["values"].size(), 1u);
}

// A text file at the store path makes the command fail with an "Error: " message instead of a
// query result.
TEST_F(RegCommandsTest, StoreThatIsNotADatabaseIsRefused) {
  FILE* file = std::fopen(registry_.c_str(), "w");
  std::fputs("this is not a database, just some text that is long enough to matter\n", file);
  std::fclose(file);
  CliRun run = Run({"reg", "query", "HKLM\\SYSTEM"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_NE(run.err.find("Error: "), std::string::npos);
}

// The file is read in binary mode so that the bytes compare exactly. A file that cannot be opened
// gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the UTF-16 little-endian byte-order mark FF FE, then each code unit with its low byte
// first. For example, u'A' (0x0041) becomes 41 00.
void WriteFile(const std::filesystem::path& path, std::u16string_view text) {
  std::ofstream out(path, std::ios::binary);
  out.put(static_cast<char>(0xFF)).put(static_cast<char>(0xFE));
  for (char16_t unit : text)
    out.put(static_cast<char>(unit & 0xFF)).put(static_cast<char>(unit >> 8));
}

// A file as the registry editor writes it: imported and exported again, it comes back byte for
// byte, and so does a second store filled from the export.
constexpr std::u16string_view kConfigFile =
    u"Windows Registry Editor Version 5.00\r\n\r\n"
    u"[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF]\r\n\r\n"
    u"[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1]\r\n\r\n"
    u"[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms]\r\n"
    u"\"InstallDir\"=\"C:\\\\Program Files\\\\Kestu\\\\ZPK\"\r\n"
    u"\"InstallKey\"=dword:00000001\r\n\r\n"
    u"[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs]"
    u"\r\n\"ActiveConfig\"=dword:00000001\r\n\r\n"
    u"[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs"
    u"\\Config01]\r\n"
    u"\"ConfigName\"=\"Caf\xFFE9\"\r\n"
    u"\"Save1\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
    u"  16,17\r\n\r\n";

TEST_F(RegCommandsTest, ImportThenExportReproducesTheFile) {
  WriteFile(dir_ / "in.reg", kConfigFile);
  // The short HKLM form is given here, while the file uses the long root name.
  const std::string key = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF";
  ASSERT_EQ(Run({"reg", "import", (dir_ / "in.reg").string()}).status, kExitOk);
  ASSERT_EQ(Run({"reg", "export", key, (dir_ / "out.reg").string()}).status, kExitOk);
  EXPECT_EQ(ReadFile(dir_ / "out.reg"), ReadFile(dir_ / "in.reg"));

  // Every later Run now uses an empty second store, so the second export comes only from what the
  // first export contained.
  registry_ = (dir_ / "second.db").string();
  ASSERT_EQ(Run({"reg", "import", (dir_ / "out.reg").string()}).status, kExitOk);
  ASSERT_EQ(Run({"reg", "export", key, (dir_ / "again.reg").string()}).status, kExitOk);
  EXPECT_EQ(ReadFile(dir_ / "again.reg"), ReadFile(dir_ / "out.reg"));
}

TEST_F(RegCommandsTest, MalformedFileIsRefusedWholeAndNamesTheLine) {
  ASSERT_EQ(Run({"reg", "add", "HKLM\\SYSTEM\\Keep", "V", "--type", "dword", "--data", "7"}).status,
            kExitOk);
  std::ofstream(dir_ / "bad.reg") << "Windows Registry Editor Version 5.00\n"
                                  << "[-HKLM\\SYSTEM\\Keep]\n"
                                  << "[HKLM\\SYSTEM\\New]\n"
                                  << "\"ok\"=dword:00000001\n"
                                  << "\"bad\"=\"tab\\t\"\n";
  CliRun run = Run({"reg", "import", (dir_ / "bad.reg").string()});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_NE(run.err.find("line 5"), std::string::npos) << run.err;
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM\\Keep", "V"}).status, kExitOk);
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM\\New"}).status, kExitFailed);

  // A missing input file, an export of a key that does not exist, and an export into a missing
  // folder each fail.
  EXPECT_EQ(Run({"reg", "import", (dir_ / "missing.reg").string()}).status, kExitFailed);
  EXPECT_EQ(Run({"reg", "export", "HKLM\\SYSTEM\\Nothing", (dir_ / "x.reg").string()}).status,
            kExitFailed);
  EXPECT_EQ(Run({"reg", "export", "HKLM\\SYSTEM", (dir_ / "no" / "dir.reg").string()}).status,
            kExitFailed);
}

// A named store in a folder that does not exist is a mistake, not a new store; the default
// store's folder is made on first use.
TEST_F(RegCommandsTest, NamedStoreNeedsAnExistingFolder) {
  // A store given with --registry in a folder that does not exist is refused with "does not
  // exist".
  const std::string missing = (dir_ / "typo" / "registry.db").string();
  CliRun named = RunCli({"--registry", missing, "reg", "add", "HKLM\\A"});
  EXPECT_EQ(named.status, kExitFailed);
  EXPECT_NE(named.err.find("does not exist"), std::string::npos) << named.err;

  ::setenv("ZPK_REGISTRY", missing.c_str(), 1);
  ::setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
  // The same missing path given through ZPK_REGISTRY also fails, and the typo folder is not
  // created, as checked below.
  CliRun fromEnvironment = RunCli({"reg", "add", "HKLM\\A"});
  ::unsetenv("ZPK_REGISTRY");
  // ZPK_REGISTRY is cleared but XDG_STATE_HOME still points into dir_. The default store therefore
  // goes to dir_/state/zpk/registry.db, and its folder is created.
  CliRun byDefault = RunCli({"reg", "add", "HKLM\\A"});
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(fromEnvironment.status, kExitFailed);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "typo"));
  EXPECT_EQ(byDefault.status, kExitOk) << byDefault.err;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "state" / "zpk" / "registry.db"));
}

// Expandable-string, multi-string and qword values from the file keep their types. Text output
// shows the multi-string parts joined by a literal \0 and the qword in hex. In --json the
// multi-string becomes an array and the qword a plain number.
TEST_F(RegCommandsTest, ImportKeepsTheWindowsValueTypesItKnows) {
  WriteFile(dir_ / "typed.reg",
            u"Windows Registry Editor Version 5.00\r\n\r\n"
            u"[HKEY_LOCAL_MACHINE\\SYSTEM\\T]\r\n"
            u"\"Expand\"=hex(2):25,00,54,00,25,00,00,00\r\n"
            u"\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
            u"\"Qword\"=hex(b):0a,00,00,00,01,00,00,00\r\n");
  ASSERT_EQ(Run({"reg", "import", (dir_ / "typed.reg").string()}).status, kExitOk);
  CliRun query = Run({"reg", "query", "HKLM\\SYSTEM\\T"});
  EXPECT_EQ(query.out,
            "HKEY_LOCAL_MACHINE\\SYSTEM\\T\n"
            "    Expand    REG_EXPAND_SZ    %T%\n"
            "    Multi    REG_MULTI_SZ    a\\0b\n"
            "    Qword    REG_QWORD    0x10000000a\n");
  nlohmann::json values =
      nlohmann::json::parse(Run({"--json", "reg", "query", "HKLM\\SYSTEM\\T"}).out)["values"];
  // Indexes 1 and 2 rely on the values being listed in name order: Expand, Multi, Qword.
  EXPECT_EQ(values[1]["data"], nlohmann::json::array({"a", "b"}));
  EXPECT_EQ(values[2]["data"], 0x10000000aULL);

  WriteFile(dir_ / "none.reg",
            u"Windows Registry Editor Version 5.00\r\n\r\n"
            u"[HKEY_LOCAL_MACHINE\\SYSTEM\\U]\r\n\"Big\"=hex(5):00,00,00,01\r\n");
  // A hex(5) value is refused with a message that names the type, and key U is not created, so
  // nothing in that file was applied.
  CliRun refused = Run({"reg", "import", (dir_ / "none.reg").string()});
  EXPECT_EQ(refused.status, kExitFailed);
  EXPECT_NE(refused.err.find("hex(5) is not supported"), std::string::npos) << refused.err;
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM\\U"}).status, kExitFailed);
}

// /dev/zero never ends, so it is refused with the size limit in the message. A directory and a
// missing path each get their own message.
TEST_F(RegCommandsTest, ImportRefusesWhatIsNoReadableFileOfSensibleSize) {
  std::filesystem::create_directories(dir_ / "folder");
  struct Case {
    std::string file;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {"/dev/zero", "/dev/zero is larger than 64 MiB"},
           {(dir_ / "folder").string(), "is a directory"},
           {(dir_ / "missing.reg").string(), "cannot open"},
       }) {
    CliRun run = Run({"reg", "import", c.file});
    EXPECT_EQ(run.status, kExitFailed) << c.file;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// Both a new file and an existing file with mode 0644 end up with mode 0600. Export therefore also
// resets the mode of a file it overwrites.
TEST_F(RegCommandsTest, ExportIsReadableByItsOwnerOnly) {
  ASSERT_EQ(Run({"reg", "add", "HKLM\\SYSTEM\\T", "V", "--data", "x"}).status, kExitOk);
  std::filesystem::path existing = dir_ / "existing.reg";
  std::ofstream(existing) << "old";
  std::filesystem::permissions(existing, std::filesystem::perms(0644));
  for (const std::filesystem::path& file : {dir_ / "new.reg", existing}) {
    ASSERT_EQ(Run({"reg", "export", "HKLM\\SYSTEM\\T", file.string()}).status, kExitOk);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << file;
  }
}

// The store is made owner-read-only and the commands then run unprivileged. The add and the delete
// fail, while the query still succeeds.
TEST_F(RegCommandsTest, ReadOnlyStoreRefusesChanges) {
  ASSERT_EQ(Run({"reg", "add", "HKLM\\SYSTEM\\Keep"}).status, kExitOk);
  std::filesystem::permissions(registry_, std::filesystem::perms::owner_read);
  zpk::testing::RunUnprivileged(dir_, [&] {
    CliRun add = Run({"reg", "add", "HKLM\\SYSTEM\\Keep", "V", "--data", "x"});
    EXPECT_EQ(add.status, kExitFailed);
    EXPECT_NE(add.err.find("Error: "), std::string::npos);
    CliRun query = Run({"reg", "query", "HKLM\\SYSTEM\\Keep"});
    EXPECT_EQ(query.status, kExitOk) << query.err;
    EXPECT_EQ(Run({"reg", "delete", "HKLM\\SYSTEM\\Keep"}).status, kExitFailed);
  });
}

}  // namespace
}  // namespace zpk::cli
