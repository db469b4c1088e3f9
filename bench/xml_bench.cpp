// Parsing and serialising speed of the settings file's XML library beside pugixml on the same
// input: a settings file of 20 full profiles and a generic document of about 10 MB.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <string>

#include "settingsfile/xml_document.h"
#include "settingsfile/xml_parser.h"
#include "settingsfile/xml_writer.h"

namespace {

using namespace zpk::settingsfile;

void AddValue(XmlNode* parent, const std::string& name, const std::string& text) {
  SetText(AddChild(parent, name, 0), text);
}

// The shape of an export with every part: 49 global values and 20 profiles of 14 values, four
// of them 256 hexadecimal digits long.
const std::string& SettingsText() {
  static const std::string text = [] {
    XmlDocumentPtr doc = NewXmlDocument("PelvarSettings");
    SetAttr(doc->Root(), "SDKVERSION", "50659845");
    XmlNode* configs = AddChild(doc->Root(), "PelvarConfigs", 0);
    XmlNode* global = AddChild(configs, "GlobalConfig", 0);
    for (int i = 0; i < 49; ++i)
      AddValue(global, "Global" + std::to_string(i), std::to_string(i * 1000));
    XmlNode* profiles = AddChild(configs, "Profiles", 0);
    SetAttr(profiles, "numConfigs", "20");
    AddValue(profiles, "ActiveConfig", "1");
    std::string hex;
    for (int i = 0; i < 128; ++i)
      hex += "a7";
    for (int p = 0; p < 20; ++p) {
      XmlNode* profile = AddChild(profiles, "Profile", 0);
      AddValue(profile, "ConfigName", "Profile & Co " + std::to_string(p));
      AddValue(profile, "SSID", "Network<" + std::to_string(p) + ">");
      AddValue(profile, "ClientName", "client");
      for (const char* n :
           {"TxPower", "AuthType", "PowerSave", "BitRate", "RadioMode", "EAPType", "WEPType"})
        AddValue(profile, n, "4294967295");
      for (const char* n : {"Save1", "Save2", "Save3", "Save4"})
        AddValue(profile, n, hex);
    }
    return XmlToText(doc->Root());
  }();
  return text;
}

// About 10 MB of indented, nested elements with attributes, references and CDATA.
const std::string& LargeText() {
  static const std::string text = [] {
    std::string t = "<?xml version=\"1.0\"?>\n<catalog>\n";
    for (int b = 0; t.size() < 10'000'000; ++b) {
      std::string n = std::to_string(b);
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

void ParseOwn(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    XmlDocumentPtr doc = ParseXmlText(text);
    benchmark::DoNotOptimize(doc->Root());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ParsePugi(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void SerialiseOwn(benchmark::State& state, const std::string& text) {
  XmlDocumentPtr doc = ParseXmlText(text);
  for (auto _ : state) {
    std::string out = XmlToText(doc->Root());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
};

void SerialisePugi(benchmark::State& state, const std::string& text) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  for (auto _ : state) {
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw);
    benchmark::DoNotOptimize(writer.out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(ParseOwn, settings, SettingsText());
BENCHMARK_CAPTURE(ParsePugi, settings, SettingsText());
BENCHMARK_CAPTURE(SerialiseOwn, settings, SettingsText());
BENCHMARK_CAPTURE(SerialisePugi, settings, SettingsText());
BENCHMARK_CAPTURE(ParseOwn, large, LargeText())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParsePugi, large, LargeText())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SerialiseOwn, large, LargeText())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SerialisePugi, large, LargeText())->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
