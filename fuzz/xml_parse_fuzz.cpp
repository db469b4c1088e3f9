// Parses arbitrary bytes as XML text, then serialises what was read and parses that again, so
// that the reader, the tree operations and the writer all see hostile input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settingsfile/xml_document.h"
#include "settingsfile/xml_parser.h"
#include "settingsfile/xml_writer.h"

using namespace zpk::settingsfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XmlDocumentPtr doc = ParseXmlText(std::string(reinterpret_cast<const char*>(data), size));
  XmlNode* root = doc->Root();
  for (XmlNode* group = root == nullptr ? nullptr : root->Child(); group != nullptr;
       group = group->Sibling()) {
    for (XmlNode* n = group; n != nullptr; n = NextSameName(n))
      (void)GetAttr(n, "numConfigs");
  }
  std::string text = XmlToText(root);
  XmlDocumentPtr again = ParseXmlText(text);
  (void)XmlToText(again->Root());
  return 0;
}
