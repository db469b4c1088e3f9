// Parsing and serialising speed of the settings file's XML library beside pugixml on the same
// input: a settings file of 20 full profiles and a generic document of about 10 MB.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "settingsfile/settings_export.h"
#include "settingsfile/settings_format.h"
#include "settingsfile/xml_document.h"
#include "settingsfile/xml_parser.h"
#include "settingsfile/xml_writer.h"
#include "store/format_constants.h"
#include "support/temp_dir.h"

namespace {

using namespace zpk::settingsfile;

// Export checks that refuse no record and report config index 1 as active.
class AcceptAll : public ExportChecks {
 public:
  bool GlobalConfigAcceptable(const zpk::store::GlobalConfig&) override { return true; }
  bool ThirdPartyConfigAcceptable(const zpk::store::ThirdPartyConfig&) override { return true; }
  bool ProfileAcceptable(const zpk::store::ProfileRecord&) override { return true; }
  zpk::store::ConfigIndex ActiveConfig() override { return 1; }
};

// The text of an export with every part: the global record and 20 profiles whose names, SSIDs
// and secret blocks are all filled.
const std::string& SettingsText() {
  // Built once, on the first call; later calls return the same string. An export failure throws
  // out of that first call.
  static const std::string text = [] {
    std::vector<zpk::store::ProfileRecord> profiles(20);
    for (size_t p = 0; p < profiles.size(); ++p) {
      auto& profile = profiles[p];
      // Zeroed first: copy() writes no terminator, and the size - 1 limits leave each field's last
      // byte at zero.
      std::memset(&profile, 0, sizeof profile);
      // The "&" in names and the "<" and ">" in SSIDs make the writer escape text.
      std::string name = "Profile & Co " + std::to_string(p);
      std::string ssid = "Network<" + std::to_string(p) + ">";
      name.copy(profile.ConfigName, sizeof profile.ConfigName - 1);
      ssid.copy(profile.SSID, sizeof profile.SSID - 1);
      std::string("client").copy(profile.ClientName, sizeof profile.ClientName - 1);
      for (uint8_t* block : {profile.Save1, profile.Save2, profile.Save3, profile.Save4}) {
        // Byte i of profile p is i * p cut to 8 bits. Profile 0 is all zeros, and profile 3 runs
        // 0, 3, 6, … wrapping past 255.
        for (size_t i = 0; i < zpk::store::kSecretBlockSize; ++i)
          block[i] = static_cast<uint8_t>(i * p);
      }
    }
    zpk::store::ThirdPartyConfig thirdParty{};
    zpk::store::GlobalConfig global{};
    AcceptAll checks;
    ExportRequest request{20, profiles.data(), &thirdParty, &global};
    zpk::testing::TempDir dir;
    // The file is needed only until its bytes are read back below.
    const std::string path = dir / "settings.mrw";
    if (ExportSettings(path, &request, checks) != zpk::store::kResultDone)
      throw std::runtime_error("the settings export failed");
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // XOR is its own inverse, so this turns the scrambled file back into plain XML text for both
    // parsers.
    for (char& c : bytes)
      c = static_cast<char>(c ^ zpk::store::kFileScrambleByte);
    return bytes;
  }();
  return text;
}

// About 10 MB of indented, nested elements with attributes, references and CDATA.
const std::string& LargeText() {
  // Appends whole books until the text reaches 10,000,000 bytes, so it ends slightly above that
  // size on a complete book before the closing tag.
  static const std::string text = [] {
    std::string t = "<?xml version=\"1.0\"?>\n<catalog>\n";
    for (int b = 0; t.size() < 10'000'000; ++b) {
      std::string n = std::to_string(b);
      // Named references in attributes and text, numeric references and CDATA make each parser
      // decode escapes rather than copy plain text.
      t += "  <book id=\"b" + n + "\" lang=\"en\" note=\"A &quot;good&quot; one &amp; more\">\n";
      t += "    <title>Title &lt;" + n + "&gt; &amp; sequel</title>\n";
      t += "    <author first=\"Ada\" last=\"Lovelace\"/>\n";
      t += "    <chapters count=\"3\">\n";
      for (int c = 0; c < 3; ++c) {
        t += "      <chapter n=\"" + std::to_string(c) +
             "\">Some text of the chapter with an &#x41; and &#66; in it.</chapter>\n";
      }
      t += "    </chapters>\n    <blurb><![CDATA[raw <text> & stuff]]></blurb>\n  </book>\n";
    }
    return t + "</catalog>\n";
  }();
  return text;
}

// The root element of each input: a parse that stops early or yields nothing does not count.
struct Input {
  // Held by reference; the inputs below bind it to the function-local static strings, which
  // outlive every benchmark.
  const std::string& text;
  std::string_view root;
};

// A parse counts only with no error text, a root, and the expected root name, so a partial parse
// is not timed as a success.
bool ParsedWhole(const XmlDocument& doc, std::string_view root) {
  return doc.Error().empty() && doc.Root() != nullptr && doc.Root()->Name() == root;
}

bool ParsedWhole(const pugi::xml_document& doc, const pugi::xml_parse_result& result,
                 std::string_view root) {
  // The result is true only on a successful load; document_element() is the first element child.
  return result && doc.document_element().name() == root;
}

// A serialisation that ends with the root's end tag: the whole tree was written.
bool WroteWhole(const std::string& out, std::string_view root) {
  const std::string end = "</" + std::string(root) + ">";
  // The end tag must begin within the last end.size() + 2 bytes, which allows up to two trailing
  // bytes such as a newline. With "catalog" the tag is 10 bytes, so the search starts 12 bytes
  // before the end.
  return out.size() > end.size() && out.find(end, out.size() - end.size() - 2) != std::string::npos;
}

void ParseOwn(benchmark::State& state, Input input) {
  for (auto _ : state) {
    XmlDocumentPtr doc = ParseXmlText(input.text);
    if (!ParsedWhole(*doc, input.root))
      return state.SkipWithError("the parse failed");
    benchmark::DoNotOptimize(doc->Root());
  }
  // Both parsers and both writers report throughput against the input size, so every figure shares
  // one base.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.text.size()));
}

void ParsePugi(benchmark::State& state, Input input) {
  for (auto _ : state) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(input.text.data(), input.text.size());
    if (!ParsedWhole(doc, result, input.root))
      return state.SkipWithError("the parse failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.text.size()));
}

void SerialiseOwn(benchmark::State& state, Input input) {
  // Parsed once outside the loop, so only the writing is timed.
  XmlDocumentPtr doc = ParseXmlText(input.text);
  if (!ParsedWhole(*doc, input.root))
    return state.SkipWithError("the parse failed");
  for (auto _ : state) {
    std::string out = XmlToText(doc->Root());
    if (!WroteWhole(out, input.root))
      return state.SkipWithError("the serialisation is incomplete");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.text.size()));
}

// Collects pugixml's output chunks in one string, as XmlToText returns one.
struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
};

void SerialisePugi(benchmark::State& state, Input input) {
  pugi::xml_document doc;
  if (!ParsedWhole(doc, doc.load_buffer(input.text.data(), input.text.size()), input.root))
    return state.SkipWithError("the parse failed");
  for (auto _ : state) {
    StringWriter writer;
    // Raw format adds no indentation or newlines, so the output ends exactly at the root's end
    // tag.
    doc.save(writer, "", pugi::format_raw);
    if (!WroteWhole(writer.out, input.root))
      return state.SkipWithError("the serialisation is incomplete");
    benchmark::DoNotOptimize(writer.out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.text.size()));
}

const Input kSettings{SettingsText(), kRootElement};
const Input kLarge{LargeText(), "catalog"};

// Each registration passes the input as an extra argument, under names such as ParseOwn/settings.
BENCHMARK_CAPTURE(ParseOwn, settings, kSettings);
BENCHMARK_CAPTURE(ParsePugi, settings, kSettings);
BENCHMARK_CAPTURE(SerialiseOwn, settings, kSettings);
BENCHMARK_CAPTURE(SerialisePugi, settings, kSettings);
// The 10 MB runs are reported in milliseconds.
BENCHMARK_CAPTURE(ParseOwn, large, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParsePugi, large, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SerialiseOwn, large, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SerialisePugi, large, kLarge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
