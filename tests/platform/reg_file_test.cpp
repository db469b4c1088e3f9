/*
 * Tests the registry text file support. ParseRegFile turns file bytes into create, set and delete
 * operations, and FormatRegFile writes keys back in the registry editor's UTF-16 layout.
 * CollectRegFileKeys gathers a subtree from a registry, and ApplyRegFile plays operations into
 * one. The round trip chains collect, format, parse, apply, collect and format on MemoryRegistry,
 * so both ends must agree byte for byte. A parse failure must report its 1-based line and leave
 * the operation list empty, and a failed apply must leave the registry unchanged.
 */
#include "platform/reg_file.h"

#include <gtest/gtest.h>

#include "platform/memory_registry.h"
#include "platform/reg_file_registry.h"

namespace zpk::platform {
namespace {

using Kind = RegFileOp::Kind;

// Takes the text's bytes unchanged, for UTF-8 inputs.
std::vector<uint8_t> Utf8(std::string_view text) {
  return {text.begin(), text.end()};
}

// UTF-16LE with a byte-order mark, as the registry editor writes.
std::vector<uint8_t> Utf16(std::u16string_view text) {
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

// The header line plus the blank line the editor writes after it.
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";

// The format test shows what this yields: u"a\nb" becomes 61,00,0a,00,62,00,00,00, two bytes per
// unit plus a zero terminator unit.
std::vector<uint8_t> Sz(std::u16string units) {
  return Utf16FromUnits(units);
}

struct GoodCase {
  const char* what;
  std::vector<uint8_t> file;
  std::vector<RegFileOp> expected;
};

RegFileOp Create(std::string key) {
  // Key operations carry no type or data. The comparison below checks those fields only for
  // kSetValue.
  return {Kind::kCreateKey, std::move(key), "", RegType::kBinary, {}};
}
RegFileOp Set(std::string key, std::string name, RegType type, std::vector<uint8_t> data) {
  return {Kind::kSetValue, std::move(key), std::move(name), type, std::move(data)};
}

TEST(RegFileParseTest, GoodFiles) {
  const std::string h(kHeader);
  // Expected keys drop the root prefix, which matches in any case. dword text becomes
  // little-endian bytes, so 0000000a gives {0x0a,0,0,0}. hex(N) data is kept byte for byte
  // whatever its length, so hex(4):01,02 gives two bytes.
  const std::vector<GoodCase> cases = {
      {"header only", Utf8(h), {}},
      {"UTF-8 byte-order mark, LF line ends, comment",
       Utf8("\xEF\xBB\xBFWindows Registry Editor Version 5.00\n; note\n[HKLM\\A]\n"),
       {Create("A")}},
      {"UTF-16 with 8-bit widened unit",
       Utf16(u"Windows Registry Editor Version "
             u"5.00\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"N\"=\"caf\xFFE9\"\r\n"),
       {Create("A"), Set("A", "N", RegType::kSz, Sz(u"caf\xFFE9"))}},
      {"root in any case, dword",
       Utf8(h + "[hkey_local_machine\\SYSTEM\\X]\r\n\"Count\"=dword:0000000a\r\n"),
       {Create("SYSTEM\\X"), Set("SYSTEM\\X", "Count", RegType::kDword, {0x0a, 0, 0, 0})}},
      {"escapes and default value, blanks around =",
       Utf8(h + "[HKLM\\A]\r\n@ = \"x\\\\y\\\"z\"\r\n\"q\\\"n\"=\"\"\r\n"),
       {Create("A"), Set("A", "", RegType::kSz, Sz(u"x\\y\"z")),
        Set("A", "q\"n", RegType::kSz, Sz(u""))}},
      {"hex with continuation lines",
       Utf8(h + "[HKLM\\A]\r\n\"B\"=hex:01,02,\\\r\n  03,\\\r\n\tff\r\n\"E\"=hex:\r\n"),
       {Create("A"), Set("A", "B", RegType::kBinary, {1, 2, 3, 0xff}),
        Set("A", "E", RegType::kBinary, {})}},
      {"hex(N) types",
       Utf8(h + "[HKLM\\A]\r\n\"S\"=hex(1):41,00,00,00\r\n\"D\"=hex(4):01,02\r\n"
                "\"M\"=hex(7):00,00\r\n\"X\"=hex(2):25,00,00,00\r\n\"Q\"=hex(b):01,00,00,00,00,00,"
                "00,00\r\n"),
       {Create("A"), Set("A", "S", RegType::kSz, {0x41, 0, 0, 0}),
        Set("A", "D", RegType::kDword, {1, 2}), Set("A", "M", RegType::kMultiSz, {0, 0}),
        Set("A", "X", RegType::kExpandSz, {0x25, 0, 0, 0}),
        Set("A", "Q", RegType::kQword, {1, 0, 0, 0, 0, 0, 0, 0})}},
      {"delete forms",
       Utf8(h + "[-HKLM\\A\\B]\r\n[HKLM\\A]\r\n\"V\"=-\r\n"),
       {{Kind::kDeleteKeyTree, "A\\B", "", RegType::kBinary, {}},
        Create("A"),
        {Kind::kDeleteValue, "A", "V", RegType::kBinary, {}}}},
  };
  for (const GoodCase& c : cases) {
    std::vector<RegFileOp> ops;
    RegFileError error;
    // The line and message are printed only to explain an unexpected failure.
    ASSERT_TRUE(ParseRegFile(c.file, &ops, &error))
        << c.what << ": line " << error.line << ": " << error.message;
    ASSERT_EQ(ops.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < ops.size(); ++i) {
      EXPECT_EQ(ops[i].kind, c.expected[i].kind) << c.what << " op " << i;
      EXPECT_EQ(ops[i].key, c.expected[i].key) << c.what << " op " << i;
      EXPECT_EQ(ops[i].name, c.expected[i].name) << c.what << " op " << i;
      // Type and data are compared for set operations only.
      if (ops[i].kind == Kind::kSetValue) {
        EXPECT_EQ(ops[i].type, c.expected[i].type) << c.what << " op " << i;
        EXPECT_EQ(ops[i].data, c.expected[i].data) << c.what << " op " << i;
      }
    }
  }
}

struct BadCase {
  const char* what;
  std::vector<uint8_t> file;
  size_t line;
};

TEST(RegFileParseTest, MalformedFilesNameTheLineAndYieldNothing) {
  const std::string h = "Windows Registry Editor Version 5.00\r\n[HKLM\\A]\r\n";  // lines 1-2
  // A fault inside a value spanning continued lines is reported at the line where the value
  // starts. Both continuation cases give the line of "a", even when the bad byte sits on the next
  // line.
  const std::vector<BadCase> cases = {
      {"empty file", {}, 1},
      {"other header", Utf8("REGEDIT4\r\n[HKLM\\A]\r\n"), 1},
      {"value before any key", Utf8("Windows Registry Editor Version 5.00\r\n\"a\"=\"b\"\r\n"), 2},
      {"value after a deleted key", Utf8(h + "[-HKLM\\A]\r\n\"a\"=\"b\"\r\n"), 4},
      {"bad escape", Utf8(h + "\"a\"=\"x\\n\"\r\n"), 3},
      {"escape at end of line", Utf8(h + "\"a\"=\"x\\"), 3},
      {"unterminated text", Utf8(h + "\"a\"=\"x\r\n"), 3},
      {"unterminated name", Utf8(h + "\"a=dword:1\r\n"), 3},
      {"text after closing quote", Utf8(h + "\"a\"=\"x\" y\r\n"), 3},
      {"no equals sign", Utf8(h + "\"a\" dword:1\r\n"), 3},
      {"dword too long", Utf8(h + "\"a\"=dword:123456789\r\n"), 3},
      {"dword not hex", Utf8(h + "\"a\"=dword:12g4\r\n"), 3},
      {"dword empty", Utf8(h + "\"a\"=dword:\r\n"), 3},
      {"hex item too long", Utf8(h + "\"a\"=hex:01,234\r\n"), 3},
      {"hex empty item", Utf8(h + "\"a\"=hex:01,,02\r\n"), 3},
      {"hex trailing comma", Utf8(h + "\"a\"=hex:01,\r\n"), 3},
      {"hex without colon", Utf8(h + "\"a\"=hex 01\r\n"), 3},
      {"hex(N) not hex", Utf8(h + "\"a\"=hex(z):01\r\n"), 3},
      {"hex(N) unclosed", Utf8(h + "\"a\"=hex(1:01\r\n"), 3},
      {"hex(N) of REG_NONE", Utf8(h + "\"a\"=hex(0):01\r\n"), 3},
      {"hex(N) of a big-endian DWORD", Utf8(h + "\"a\"=hex(5):01,02,03,04\r\n"), 3},
      {"hex(N) beyond the known types", Utf8(h + "\"a\"=hex(ffffffff):01\r\n"), 3},
      {"continuation at end of file", Utf8(h + "\n\"a\"=hex:01,\\"), 4},
      {"bad byte on a continued line", Utf8(h + "\"a\"=hex:01,\\\r\n  xx\r\n"), 3},
      {"unknown data form", Utf8(h + "\"a\"=qword:1\r\n"), 3},
      {"unrecognised line", Utf8(h + "hello\r\n"), 3},
      {"key without bracket", Utf8(h + "[HKLM\\B\r\n"), 3},
      {"other root", Utf8(h + "[HKEY_CURRENT_USER\\Software]\r\n"), 3},
      {"bare root", Utf8(h + "[HKLM]\r\n"), 3},
      {"empty key component", Utf8(h + "[HKLM\\A\\\\B]\r\n"), 3},
      {"empty brackets", Utf8(h + "[]\r\n"), 3},
      {"invalid UTF-8", Utf8(h + "; fine\r\n\"a\"=\"\xC3\x28\"\r\n"), 4},
      {"UTF-16 cut in a character",
       [] {
         auto bytes = Utf16(u"Windows Registry Editor Version 5.00\r\n");
         bytes.push_back(0x41);
         return bytes;
       }(),
       1},
      {"big-endian UTF-16", {0xFE, 0xFF, 0x00, 0x57}, 1},
  };
  // Every malformed file must fail with its line and a non-empty message. It must also leave ops
  // empty even when earlier lines parsed.
  for (const BadCase& c : cases) {
    std::vector<RegFileOp> ops;
    RegFileError error;
    EXPECT_FALSE(ParseRegFile(c.file, &ops, &error)) << c.what;
    EXPECT_EQ(error.line, c.line) << c.what << ": " << error.message;
    EXPECT_FALSE(error.message.empty()) << c.what;
    EXPECT_TRUE(ops.empty()) << c.what;
  }
}

TEST(RegFileFormatTest, WritesRegistryEditorLayout) {
  // 30 bytes: the first hex line holds 22 of them after the name, and the remaining 8 go on an
  // indented continuation line.
  std::vector<uint8_t> longData(30);
  for (size_t i = 0; i < longData.size(); ++i)
    longData[i] = static_cast<uint8_t>(i);
  std::vector<RegFileKey> keys = {
      {"SYSTEM\\A",
       {{"", RegType::kSz, Sz(u"q\"\\")},
        {"Blob", RegType::kBinary, longData},
        {"N", RegType::kDword, {0x0a, 0, 0, 0x80}}}},
      {"SYSTEM\\A\\Odd",
       {{"Short", RegType::kDword, {1, 2}},
        {"NoEnd", RegType::kSz, {0x41, 0}},
        {"Lines", RegType::kSz, Sz(u"a\nb")}}},
  };
  // The default value is written as @. A four-byte dword prints with its bytes reversed, so
  // 0a,00,00,80 becomes 8000000a. A short dword, a string without a final zero unit and a string
  // holding a newline all fall back to hex(N). A blank line follows each key.
  std::u16string expected =
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_LOCAL_MACHINE\\SYSTEM\\A]\r\n"
      u"@=\"q\\\"\\\\\"\r\n"
      u"\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
      u"  16,17,18,19,1a,1b,1c,1d\r\n"
      u"\"N\"=dword:8000000a\r\n"
      u"\r\n"
      u"[HKEY_LOCAL_MACHINE\\SYSTEM\\A\\Odd]\r\n"
      u"\"Short\"=hex(4):01,02\r\n"
      u"\"NoEnd\"=hex(1):41,00\r\n"
      u"\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\r\n"
      u"\r\n";
  // The byte-order mark added by Utf16 must lead the formatted output.
  EXPECT_EQ(FormatRegFile(keys), Utf16(expected));
}

// Values of every shape survive export, import into an empty store and export again.
TEST(RegFileRoundTripTest, ExportImportExportIsByteIdentical) {
  MemoryRegistry source;
  ASSERT_EQ(source.CreateKey("SYSTEM\\T\\Sub\\Leaf"), RegStatus::kOk);
  ASSERT_EQ(source.CreateKey("SYSTEM\\T\\another"), RegStatus::kOk);
  // Includes data that plain quoted text cannot carry as it is: lone surrogates, odd byte counts,
  // missing terminators and a short dword. Each must still come back unchanged.
  const std::vector<RegValue> values = {
      {"Widened", RegType::kSz, Sz(u"Caf\xFFE9\xFF80")},
      {"Surrogate", RegType::kSz, Sz(u"x\xD800y\xDFFF")},
      {"Quotes \"and\" \\", RegType::kSz, Sz(u"\\\\\"")},
      {"", RegType::kSz, Sz(u"default")},
      {"NoTerminator", RegType::kSz, {0x41, 0x00, 0x42}},
      {"Dword", RegType::kDword, {1, 2, 3, 4}},
      {"ShortDword", RegType::kDword, {9}},
      {"Empty", RegType::kBinary, {}},
      {"Multi", RegType::kMultiSz, {0x41, 0, 0, 0, 0, 0}},
      {"Expand", RegType::kExpandSz, Sz(u"%TEMP%")},
      {"Qword", RegType::kQword, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"Secret", RegType::kBinary, std::vector<uint8_t>(128, 0xA5)},
  };
  for (const RegValue& v : values)
    ASSERT_EQ(source.SetValue("SYSTEM\\T\\Sub", v.name, v.type, v.data), RegStatus::kOk);

  std::vector<RegFileKey> keys;
  // The subtree is named in lower case here, yet the final comparison with a collect that spells
  // it in upper case expects identical bytes. Key lookup must therefore ignore case.
  ASSERT_EQ(CollectRegFileKeys(source, "SYSTEM\\t", &keys), RegStatus::kOk);
  std::vector<uint8_t> first = FormatRegFile(keys);

  std::vector<RegFileOp> ops;
  RegFileError error;
  ASSERT_TRUE(ParseRegFile(first, &ops, &error)) << error.line << ": " << error.message;
  MemoryRegistry copy;
  ASSERT_EQ(ApplyRegFile(copy, ops), RegStatus::kOk);
  ASSERT_EQ(CollectRegFileKeys(copy, "SYSTEM\\T", &keys), RegStatus::kOk);
  EXPECT_EQ(FormatRegFile(keys), first);

  // Apart from the matching text, each value must come back with its original type and bytes.
  for (const RegValue& v : values) {
    RegValue read;
    ASSERT_EQ(copy.QueryValue("SYSTEM\\T\\Sub", v.name, &read), RegStatus::kOk) << v.name;
    EXPECT_EQ(read.type, v.type) << v.name;
    EXPECT_EQ(read.data, v.data) << v.name;
  }
}

TEST(RegFileApplyTest, AFailedWriteAppliesNothing) {
  MemoryRegistry registry;
  ASSERT_EQ(registry.CreateKey("A"), RegStatus::kOk);
  ASSERT_EQ(registry.SetValue("A", "Keep", RegType::kDword, std::vector<uint8_t>{1, 0, 0, 0}),
            RegStatus::kOk);
  std::vector<RegFileOp> ops;
  RegFileError error;
  ASSERT_TRUE(ParseRegFile(Utf8("Windows Registry Editor Version 5.00\r\n"
                                "[-HKLM\\A]\r\n[HKLM\\B]\r\n\"x\"=dword:1\r\n\"y\"=dword:2\r\n"),
                           &ops, &error));
  // The file yields four operations: delete A, create B, then set x and y. Making writes fail
  // partway through must leave A and its value in place and B absent.
  registry.FailWriteAfter(3);
  EXPECT_EQ(ApplyRegFile(registry, ops), RegStatus::kFailed);
  EXPECT_TRUE(registry.KeyExists("A"));
  EXPECT_FALSE(registry.KeyExists("B"));
  RegValue keep;
  EXPECT_EQ(registry.QueryValue("A", "Keep", &keep), RegStatus::kOk);
}

TEST(RegFileApplyTest, DeletingWhatIsMissingIsNotAnError) {
  MemoryRegistry registry;
  std::vector<RegFileOp> ops;
  RegFileError error;
  ASSERT_TRUE(ParseRegFile(Utf8("Windows Registry Editor Version 5.00\r\n"
                                "[-HKLM\\Gone]\r\n[HKLM\\B]\r\n\"x\"=-\r\n"),
                           &ops, &error));
  // Deleting a missing key tree and a missing value both count as success, and the create between
  // them still happens.
  EXPECT_EQ(ApplyRegFile(registry, ops), RegStatus::kOk);
  EXPECT_TRUE(registry.KeyExists("B"));
}

}  // namespace
}  // namespace zpk::platform
