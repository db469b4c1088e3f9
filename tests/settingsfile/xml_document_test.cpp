/*
 * Tests the XML parser, document tree and writer together. ParseXmlText and ParseXmlFile always
 * return a document whose Error() holds the first problem as "[error near line N]: …" while
 * keeping the tree parsed up to that point. Nodes are reached either by name group (Child,
 * Sibling, NextSameName, ChildByName) or in document order (FirstInOrder, Ordered). Other tests
 * cover DTD entities and attribute defaults, UTF-16 input, escaping in XmlToText, AddChild
 * placement by text offset, very deep trees, and scrambled files from WriteXmlFile.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "settingsfile/xml_document.h"
#include "settingsfile/xml_parser.h"
#include "settingsfile/xml_writer.h"
#include "store/format_constants.h"
#include "support/temp_dir.h"

namespace zpk::settingsfile {
namespace {

std::string Repeat(std::string_view s, size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i)
    out += s;
  return out;
}

std::string BillionLaughs() {
  std::string dtd = "<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    dtd += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j)
      dtd += "&lol" + std::to_string(i - 1) + ";";
    dtd += "\">";
  }
  return dtd + "]>\n<lolz>&lol9;</lolz>";
}

struct ErrorCase {
  std::string name;
  std::string text;
  std::string error;
};

class ParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// A document is returned even on error, so callers read Error() rather than testing for null.
TEST_P(ParseErrorTest, StopsWithTheErrorAndItsLine) {
  XmlDocumentPtr doc = ParseXmlText(GetParam().text);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", "[error near line 1]: root tag missing"},
        ErrorCase{"NoTag", "just text\n", "[error near line 2]: root tag missing"},
        ErrorCase{"OnlyComment", "<!-- c -->\n", "[error near line 2]: root tag missing"},
        ErrorCase{"Unclosed", "<a>\n<b>", "[error near line 2]: unclosed tag <b>"},
        ErrorCase{"WrongClose", "<a>\n\n</b>", "[error near line 3]: unexpected closing tag </b>"},
        ErrorCase{"CloseWithoutOpen", "</a>", "[error near line 1]: unexpected closing tag </a>"},
        ErrorCase{"SecondRoot", "<a></a>\n<b/>",
                  "[error near line 2]: markup outside of root element"},
        ErrorCase{"UnterminatedDouble", "<a x=\"1></a>", "[error near line 1]: missing \""},
        ErrorCase{"UnterminatedSingle", "<a x='1></a>", "[error near line 1]: missing '"},
        ErrorCase{"AttributeWithoutValue", "<a x></a>", "[error near line 1]: missing >"},
        ErrorCase{"SlashNotClosing", "<a /x></a>", "[error near line 1]: missing >"},
        ErrorCase{"EndTagCut", "<a></a", "[error near line 1]: missing >"},
        ErrorCase{"StartTagCut", "<a x='1'", "[error near line 1]: missing >"},
        ErrorCase{"Comment", "<a><!-- x</a>", "[error near line 1]: unclosed <!--"},
        ErrorCase{"Cdata", "<a><![CDATA[x</a>", "[error near line 1]: unclosed <![CDATA["},
        ErrorCase{"Instruction", "<a><?pi x</a>", "[error near line 1]: unclosed <?"},
        ErrorCase{"LessThanBlank", "<a>< b</a>", "[error near line 1]: unexpected <"},
        ErrorCase{"BangOther", "<a><!FOO></a>", "[error near line 1]: unexpected <"},
        ErrorCase{"Doctype", "<!DOCTYPE a [ <!ENTITY x 'y'> ",
                  "[error near line 1]: unclosed <!DOCTYPE"},
        ErrorCase{"DoctypeNoEnd", "<!DOCTYPE a SYSTEM 'x'",
                  "[error near line 1]: unclosed <!DOCTYPE"},
        ErrorCase{"Circular", "<!DOCTYPE a [<!ENTITY a '&b;'>\n<!ENTITY b 'x&a;'>]><a/>",
                  "[error near line 2]: circular entity declaration &b"},
        ErrorCase{"SelfReference", "<!DOCTYPE a [<!ENTITY s 'x&s;'>]><a/>",
                  "[error near line 1]: circular entity declaration &s"},
        ErrorCase{"AttlistUnclosed", "<!DOCTYPE a [<!ATTLIST a x CDATA 'v'",
                  "[error near line 1]: unclosed <!ATTLIST"},
        ErrorCase{"AttlistMalformed", "<!DOCTYPE a [<!ATTLIST a x CDATA #FOO>]><a/>",
                  "[error near line 1]: malformed <!ATTLIST"},
        ErrorCase{"AttlistNoDefault", "<!DOCTYPE a [<!ATTLIST a x CDATA>]><a/>",
                  "[error near line 1]: malformed <!ATTLIST"},
        ErrorCase{"LongNameCut", "<a></" + std::string(200, 'n') + ">",
                  ("[error near line 1]: unexpected closing tag </" + std::string(200, 'n'))
                      .substr(0, 127)},
        ErrorCase{"BillionLaughs", BillionLaughs(),
                  "[error near line 2]: entity expansion exceeds limit"},
        ErrorCase{"DeepNesting", Repeat("<a>", 100000),
                  "[error near line 1]: element nesting too deep"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

struct TextCase {
  std::string name;
  std::string text;
  std::string rootText;
};

class DecodeTest : public ::testing::TestWithParam<TextCase> {};

// Text() returns only the element's own character data, with references and CDATA resolved.
TEST_P(DecodeTest, RootTextIsDecoded) {
  XmlDocumentPtr doc = ParseXmlText(GetParam().text);
  EXPECT_EQ(doc->Error(), "");
  ASSERT_NE(doc->Root(), nullptr);
  EXPECT_EQ(doc->Root()->Text(), GetParam().rootText);
}

// Children's text is excluded, so ChildrenInterleave yields "xyz". Unknown or invalid references,
// including &#0;, stay literal, and so does a parameter entity used in content. CR LF and a lone
// CR both become LF. The first declaration of an entity wins, and predefined entities such as lt
// cannot be redeclared. Text outside the root and a UTF-8 byte order mark are ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeTest,
    ::testing::Values(
        TextCase{"References", "<a>a&lt;b&#x41;</a>", "a<bA"},
        TextCase{"AllPredefined", "<a>&lt;&gt;&amp;&quot;&apos;</a>", "<>&\"'"},
        TextCase{"NumericUtf8", "<a>&#65;&#xe9;&#x20AC;&#128512;</a>",
                 "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        TextCase{"LineEnds", "<a>\r\nx\ry\n</a>", "\nx\ny\n"},
        TextCase{"UnknownStays", "<a>&nope;&amp &#xZZ; &#0;</a>", "&nope;&amp &#xZZ; &#0;"},
        TextCase{"Cdata", "<a>x<![CDATA[<&amp;>]]>y</a>", "x<&amp;>y"},
        TextCase{"CommentSkipped", "<a>x<!-- <b> -->y</a>", "xy"},
        TextCase{"ChildrenInterleave", "<a>x<b>in</b>y<c/>z</a>", "xyz"},
        TextCase{
            "DeclaredEntities",
            "<!DOCTYPE a [<!ENTITY e 'E&f;&amp;'><!ENTITY f \"F\"><!ENTITY % p 'P'>]><a>&e;&p;</a>",
            "EF&&p;"},
        TextCase{"FirstDeclarationBinds",
                 "<!DOCTYPE a [<!ENTITY e '1'><!ENTITY e '2'><!ENTITY lt 'no'>]><a>&e;&lt;</a>",
                 "1<"},
        TextCase{"TextOutsideRootIgnored", "before<a>in</a>after", "in"},
        TextCase{"Utf8BomBeforeRoot", "\xEF\xBB\xBF<a>x</a>", "x"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

struct AttrCase {
  std::string name;
  std::string text;
  std::string attr;
  std::optional<std::string> value;
};

class AttributeTest : public ::testing::TestWithParam<AttrCase> {};

// GetAttr gives nullopt when the attribute is neither present nor defaulted by the DTD.
TEST_P(AttributeTest, ValueIsDecodedOrDefaulted) {
  XmlDocumentPtr doc = ParseXmlText(GetParam().text);
  EXPECT_EQ(doc->Error(), "");
  std::optional<std::string_view> value = GetAttr(doc->Root(), GetParam().attr);
  ASSERT_EQ(value.has_value(), GetParam().value.has_value());
  if (value) {
    EXPECT_EQ(*value, *GetParam().value);
  }
}

// Tab, LF and CR in a value become blanks, but the same characters written as character references
// survive. Types other than CDATA also collapse runs of blanks and trim the ends. DTD defaults
// apply only to the element they are declared for, an explicit value beats the default, and
// #IMPLIED supplies none.
INSTANTIATE_TEST_SUITE_P(
    Attributes, AttributeTest,
    ::testing::Values(
        AttrCase{"Plain", "<a x='1'/>", "x", "1"},
        AttrCase{"BlanksAroundEquals", "<a x = \"1\" y\t=\t'2'/>", "y", "2"},
        AttrCase{"WhiteSpaceToBlanks", "<a x='1 2\t3\n4\r5'/>", "x", "1 2 3 4 5"},
        AttrCase{"CharRefsKept", "<a x=\"&quot;&#10;&#x9;\"/>", "x", "\"\n\t"},
        AttrCase{"Missing", "<a x='1'/>", "y", std::nullopt},
        AttrCase{"DtdDefault",
                 "<!DOCTYPE a [<!ATTLIST a x CDATA 'd&amp;' y NMTOKEN #IMPLIED>]><a/>", "x", "d&"},
        AttrCase{"DtdImpliedHasNoValue", "<!DOCTYPE a [<!ATTLIST a y NMTOKEN #IMPLIED>]><a/>", "y",
                 std::nullopt},
        AttrCase{"DtdFixed", "<!DOCTYPE a [<!ATTLIST a v CDATA #FIXED \"1.0\">]><a/>", "v", "1.0"},
        AttrCase{"PresentWins", "<!DOCTYPE a [<!ATTLIST a x CDATA 'd'>]><a x='own'/>", "x", "own"},
        AttrCase{"NonCdataCollapsed",
                 "<!DOCTYPE a [<!ATTLIST a y NMTOKENS #IMPLIED z (p|q) 'p'>]><a y='  p \t  q '/>",
                 "y", "p q"},
        AttrCase{"CdataNotCollapsed", "<!DOCTYPE a [<!ATTLIST a y CDATA #IMPLIED>]><a y=' p  q '/>",
                 "y", " p  q "},
        AttrCase{"OtherElementsDefaultsApart", "<!DOCTYPE a [<!ATTLIST b x CDATA 'd'>]><a/>", "x",
                 std::nullopt}),
    [](const ::testing::TestParamInfo<AttrCase>& info) { return info.param.name; });

// Child and Sibling visit one node per distinct name in first-appearance order (p, q, s), and
// NextSameName chains the same-named nodes, so p yields 1, 2, 3. Null inputs give null or nullopt
// instead of failing.
TEST(XmlDocumentTest, NameGroupsAndDocumentOrder) {
  XmlDocumentPtr doc = ParseXmlText("<r><p>1</p><q>x</q><p>2</p><s/><p>3</p></r>");
  ASSERT_EQ(doc->Error(), "");
  XmlNode* p = ChildByName(doc->Root(), "p");
  std::string group;
  for (XmlNode* n = p; n != nullptr; n = NextSameName(n))
    group += n->Text();
  EXPECT_EQ(group, "123");
  std::string groups;
  for (XmlNode* g = doc->Root()->Child(); g != nullptr; g = g->Sibling())
    groups += g->Name();
  EXPECT_EQ(groups, "pqs");
  std::string order;
  for (XmlNode* n = doc->Root()->FirstInOrder(); n != nullptr; n = n->Ordered())
    order += n->Name();
  EXPECT_EQ(order, "pqpsp");
  EXPECT_EQ(ChildByName(doc->Root(), "t"), nullptr);
  EXPECT_EQ(ChildByName(nullptr, "p"), nullptr);
  EXPECT_EQ(GetAttr(nullptr, "x"), std::nullopt);
  EXPECT_EQ(AddChild(nullptr, "x", 0), nullptr);
}

// Fifty names each appear twice under one parent. Each name's group must still link exactly its
// two nodes, in order.
TEST(XmlDocumentTest, ManyNamesUnderOneParentKeepTheirGroups) {
  std::string text = "<r>";
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 50; ++i)
      text +=
          "<n" + std::to_string(i) + ">" + std::to_string(round) + "</n" + std::to_string(i) + ">";
  }
  XmlDocumentPtr doc = ParseXmlText(text + "</r>");
  ASSERT_EQ(doc->Error(), "");
  for (int i = 0; i < 50; ++i) {
    XmlNode* first = ChildByName(doc->Root(), "n" + std::to_string(i));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(NextSameName(first), nullptr);
    EXPECT_EQ(NextSameName(first)->Text(), "1");
    EXPECT_EQ(NextSameName(NextSameName(first)), nullptr);
  }
}

// The error is reported, yet earlier items and the partial text "thr" of the unclosed one stay in
// the tree.
TEST(XmlDocumentTest, TruncatedFileKeepsTheTreeReadSoFar) {
  XmlDocumentPtr doc = ParseXmlText("<list><item>one</item>\n<item>two</item>\n<item>thr");
  EXPECT_EQ(doc->Error(), "[error near line 3]: unclosed tag <item>");
  XmlNode* item = ChildByName(doc->Root(), "item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Text(), "one");
  ASSERT_NE(NextSameName(item), nullptr);
  EXPECT_EQ(NextSameName(item)->Text(), "two");
  XmlNode* third = NextSameName(NextSameName(item));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Text(), "thr");
}

// The xml declaration sets Standalone() but is not kept as an instruction. Other instructions,
// including one inside the DOCTYPE and one after the root, are kept, and XmlToText of the root
// prints them around it, one per line.
TEST(XmlDocumentTest, InstructionsAndStandalone) {
  XmlDocumentPtr doc = ParseXmlText(
      "<?xml version='1.0' standalone = \"yes\"?><?first a b?><!DOCTYPE r [<?dtd "
      "x?>]><r><?in?></r><?after z?>");
  ASSERT_EQ(doc->Error(), "");
  EXPECT_TRUE(doc->Standalone());
  ASSERT_EQ(doc->ProcessingInstructions("first").size(), 1u);
  EXPECT_EQ(doc->ProcessingInstructions("first")[0].text, "a b");
  EXPECT_TRUE(doc->ProcessingInstructions("xml").empty());
  EXPECT_EQ(XmlToText(doc->Root()), "<?first a b?>\n<?dtd x?>\n<r></r>\n<?in?>\n<?after z?>");
  EXPECT_FALSE(ParseXmlText("<?xml version='1.0' standalone='no'?><r/>")->Standalone());
}

TEST(XmlDocumentTest, Utf16InputIsConvertedFirst) {
  // Writes the byte order mark, then each UTF-16 unit in the chosen byte order. The literal
  // already holds U+1F600 as a surrogate pair, so the parser must join the pair when converting to
  // UTF-8.
  auto utf16 = [](std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : text) {
      char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
      bytes += bigEndian ? hi : lo;
      bytes += bigEndian ? lo : hi;
    }
    return bytes;
  };
  for (bool bigEndian : {false, true}) {
    XmlDocumentPtr doc = ParseXmlText(utf16(u"<a x='\u00e9'>\U0001F600\u20AC</a>", bigEndian));
    EXPECT_EQ(doc->Error(), "");
    ASSERT_NE(doc->Root(), nullptr);
    EXPECT_EQ(doc->Root()->Text(), "\xF0\x9F\x98\x80\xE2\x82\xAC");
    EXPECT_EQ(GetAttr(doc->Root(), "x"), "\xC3\xA9");
  }
}

// Text escapes '<', '&', '>' and CR but leaves LF, tab and '"'. Attributes also escape '"', LF and
// tab, since a raw LF or tab would be turned into a blank when parsed back. Empty elements are
// written as a start and end tag pair.
TEST(XmlWriterTest, EscapesTextAndAttributes) {
  XmlDocumentPtr doc = NewXmlDocument("r");
  XmlNode* e = AddChild(doc->Root(), "e", 0);
  SetText(e, "a<b&c>\r\n\t\"");
  SetAttr(e, "v", "q\"l\nt\t<&>");
  AddChild(doc->Root(), "empty", 0);
  EXPECT_EQ(XmlToText(doc->Root()),
            "<r><e v=\"q&quot;l&#xA;t&#x9;&lt;&amp;&gt;\">a&lt;b&amp;c&gt;&#xD;\n\t\"</e>"
            "<empty></empty></r>");
  XmlDocumentPtr back = ParseXmlText(XmlToText(doc->Root()));
  XmlNode* e2 = ChildByName(back->Root(), "e");
  EXPECT_EQ(e2->Text(), "a<b&c>\r\n\t\"");
  EXPECT_EQ(GetAttr(e2, "v"), "q\"l\nt\t<&>");
}

// Attribute defaults from the DTD become ordinary attributes of the parsed nodes, so the writer
// outputs k="dv" on both c elements.
TEST(XmlWriterTest, ParsedMixedContentAndDefaultsRoundTrip) {
  std::string text = "<!DOCTYPE r [<!ATTLIST c k CDATA 'dv'>]><r>x<c a=\"1\">in</c>y<c></c>z</r>";
  XmlDocumentPtr doc = ParseXmlText(text);
  ASSERT_EQ(doc->Error(), "");
  EXPECT_EQ(XmlToText(doc->Root()), "<r>x<c a=\"1\" k=\"dv\">in</c>y<c k=\"dv\"></c>z</r>");
}

// The offset is a position in the parent's text: 3 places a child after "abc", 1 after "a". A
// later child at the same offset goes after earlier ones, so early comes before mid.
TEST(XmlDocumentTest, AddChildPlacesByOffsetAndSetAttrEdits) {
  XmlDocumentPtr doc = NewXmlDocument("r");
  XmlNode* root = doc->Root();
  SetText(root, "abc");
  AddChild(root, "late", 3);
  AddChild(root, "early", 1);
  AddChild(root, "mid", 1);
  EXPECT_EQ(XmlToText(root), "<r>a<early></early><mid></mid>bc<late></late></r>");

  // Setting an existing attribute changes it in place, nullopt removes it, and a new attribute
  // goes at the end, giving b then c.
  SetAttr(root, "a", "1");
  SetAttr(root, "b", "2");
  SetAttr(root, "a", "3");
  EXPECT_EQ(GetAttr(root, "a"), "3");
  SetAttr(root, "a", std::nullopt);
  SetAttr(root, "c", "4");
  EXPECT_EQ(GetAttr(root, "a"), std::nullopt);
  EXPECT_EQ(XmlToText(root).substr(0, 17), "<r b=\"2\" c=\"4\">a<");
}

TEST(XmlDocumentTest, DeepBuiltTreeSerialisesAndFreesWithoutRecursion) {
  constexpr int kDepth = 200000;
  XmlDocumentPtr doc = NewXmlDocument("d");
  XmlNode* node = doc->Root();
  for (int i = 0; i < kDepth; ++i)
    node = AddChild(node, "d", 0);
  std::string text = XmlToText(doc->Root());
  // Each level is written as "<d></d>", 7 bytes, and there are kDepth + 1 elements counting the
  // root.
  EXPECT_EQ(text.size(), static_cast<size_t>(kDepth + 1) * 7);
  // FreeXml also resets the caller's pointer to null.
  FreeXml(doc);
  EXPECT_EQ(doc, nullptr);
}

class XmlFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Path(const std::string& name) { return temp_ / name; }

  zpk::testing::TempDir temp_;
};

// The file is the plain text with each byte XOR-ed by the scramble byte and nothing added, and it
// must not be readable by others.
TEST_F(XmlFileTest, WritesScrambledAndReadsBack) {
  XmlDocumentPtr doc = NewXmlDocument("r");
  SetText(AddChild(doc->Root(), "v", 0), "x&y");
  std::string path = Path("scrambled.mrw");
  ASSERT_TRUE(WriteXmlFile(*doc, path));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string plain = "<r><v>x&amp;y</v></r>";
  ASSERT_EQ(bytes.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i)
    EXPECT_EQ(static_cast<uint8_t>(bytes[i]),
              static_cast<uint8_t>(plain[i] ^ store::kFileScrambleByte));
  XmlDocumentPtr back = ParseXmlFile(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(ChildByName(back->Root(), "v")->Text(), "x&y");
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
}

TEST_F(XmlFileTest, UnreadableAndOversizedFilesGiveNoDocument) {
  EXPECT_EQ(ParseXmlFile(Path("missing.mrw")), nullptr);
  EXPECT_FALSE(WriteXmlFile(*NewXmlDocument("r"), Path("no/such/dir.mrw")));
  std::string big = Path("big.mrw");
  int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // 20 << 20 makes a 20 MiB file by truncation without writing data. ParseXmlFile rejects it by
  // size and returns no document.
  ASSERT_EQ(::ftruncate(fd, 20 << 20), 0);
  ::close(fd);
  EXPECT_EQ(ParseXmlFile(big), nullptr);
  std::filesystem::remove(big);
  // An empty file is a document with the parse error, not an unreadable file.
  std::string empty = Path("empty.mrw");
  std::ofstream(empty).close();
  XmlDocumentPtr doc = ParseXmlFile(empty);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Error(), "[error near line 1]: root tag missing");
}

}  // namespace
}  // namespace zpk::settingsfile
