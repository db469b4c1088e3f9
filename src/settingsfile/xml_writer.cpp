/*
 * Turns a node subtree back into XML text and writes it scrambled to a file. AppendElement walks
 * the tree without recursion and places each parent's text around its children by their stored
 * offsets. Start tags also write declared default values for attributes the node lacks. Escaping
 * finds runs that need no reference with an 8-byte scan, then uses the kEscapes table byte by
 * byte. XmlToText puts the document's processing instructions around the root, and WriteXmlFile
 * XORs the text before handing it to platform::WritePrivateFile.
 */
#include "settingsfile/xml_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/private_file.h"
#include "store/format_constants.h"

namespace zpk::settingsfile {

namespace {

// Which characters need a reference: bit 0 in text, bit 1 in attribute values.
constexpr uint8_t kEscapeInText = 1;
constexpr uint8_t kEscapeInAttribute = 2;
// Built at compile time. In text, '"', '\n' and '\t' stay literal; in attribute values they become
// references, so white-space normalisation on reading leaves them unchanged.
constexpr std::array<uint8_t, 256> kEscapes = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned char c : {'&', '<', '>', '\r'})
    table[c] = kEscapeInText | kEscapeInAttribute;
  for (unsigned char c : {'"', '\n', '\t'})
    table[c] = kEscapeInAttribute;
  return table;
}();

std::string_view Reference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '\r':
      return "&#xD;";
    case '"':
      return "&quot;";
    case '\n':
      return "&#xA;";
    default:
      // Reached only for '\t', since Reference is called only for characters flagged in kEscapes.
      return "&#x9;";
  }
}

// True when one of the eight bytes may need a reference: every such character lies below '0'
// or is '<' or '>'. Most text (names, numbers, the hexadecimal secret blocks) passes eight bytes
// at a time.
bool MayNeedReference(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  const auto hasZeroByte = [](uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
  // Subtracting '0' from every byte sets a high bit where a byte lies below '0'. This can also
  // flag bytes that need no reference; the byte loop in PlainRunEnd then decides exactly.
  const bool belowDigits = ((word - kOnes * '0') & ~word & kHighs) != 0;
  return belowDigits || hasZeroByte(word ^ (kOnes * '<')) || hasZeroByte(word ^ (kOnes * '>'));
}

// The position of the first character from `from` on that needs a reference, or the end.
size_t PlainRunEnd(std::string_view text, size_t from, uint8_t escaped) {
  size_t i = from;
  for (;;) {
    // Fast path: on the first flagged word, break out and check that word's bytes one by one. If
    // none needs a reference, the outer loop resumes the fast scan.
    for (uint64_t word; i + sizeof word <= text.size(); i += sizeof word) {
      std::memcpy(&word, text.data() + i, sizeof word);
      if (MayNeedReference(word))
        break;
    }
    // Also covers a tail shorter than eight bytes.
    const size_t end = std::min(i + sizeof(uint64_t), text.size());
    for (; i < end; ++i) {
      if ((kEscapes[static_cast<unsigned char>(text[i])] & escaped) != 0)
        return i;
    }
    if (i == text.size())
      return i;
  }
}

// For example, "a<b" in text gives "a&lt;b".
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  const uint8_t escaped = attribute ? kEscapeInAttribute : kEscapeInText;
  size_t i = 0;
  while (i < text.size()) {
    size_t run = PlainRunEnd(text, i, escaped);
    out.append(text.data() + i, run - i);
    if (run == text.size())
      return;
    out.append(Reference(text[run]));
    i = run + 1;
  }
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendEscaped(out, value, true);
  out += '"';
}

void AppendStartTag(std::string& out, const XmlNode& node) {
  out += '<';
  out += node.Name();
  for (const XmlAttribute* a = node.Attributes(); a != nullptr; a = a->next)
    AppendAttribute(out, a->name, a->value);
  // Defaults are written explicitly because XmlToText writes no DOCTYPE, so a reader of the output
  // could not supply them.
  const XmlDocument& document = node.Document();
  if (const auto* decls =
          document.HasAttributeDecls() ? document.AttributeDecls(node.Name()) : nullptr) {
    for (const XmlAttributeDecl& decl : *decls) {
      if (!decl.defaultValue)
        continue;
      bool present = false;
      for (const XmlAttribute* a = node.Attributes(); a != nullptr && !present; a = a->next)
        present = a->name == decl.name;
      if (!present)
        AppendAttribute(out, decl.name, *decl.defaultValue);
    }
  }
  out += '>';
}

void AppendEndTag(std::string& out, const XmlNode& node) {
  out += "</";
  out += node.Name();
  out += '>';
}

// The part of a parent's text between two child offsets (each clamped to the text).
void AppendTextPart(std::string& out, const XmlNode& parent, size_t from, size_t to) {
  // Offsets are clamped to the text. For example, with text "ab", from 1 and to 5 give "b".
  std::string_view text = parent.Text();
  from = std::min(from, text.size());
  to = std::clamp(to, from, text.size());
  AppendEscaped(out, text.substr(from, to - from), false);
}

void AppendInstruction(std::string& out, const XmlProcessingInstruction& pi) {
  out += "<?";
  out += pi.target;
  if (!pi.text.empty()) {
    out += ' ';
    out += pi.text;
  }
  out += "?>";
}

// Walks the subtree by its parent and document-order links, so that depth costs no stack.
void AppendElement(std::string& out, const XmlNode& top) {
  const XmlNode* node = &top;
  AppendStartTag(out, *node);
  for (;;) {
    if (const XmlNode* first = node->FirstInOrder()) {
      AppendTextPart(out, *node, 0, first->Offset());
      node = first;
      AppendStartTag(out, *node);
      continue;
    }
    AppendEscaped(out, node->Text(), false);
    for (;;) {
      AppendEndTag(out, *node);
      // Stops at `top`, so nodes beyond the subtree are never written.
      if (node == &top)
        return;
      const XmlNode* parent = node->Parent();
      if (const XmlNode* next = node->Ordered()) {
        AppendTextPart(out, *parent, node->Offset(), next->Offset());
        node = next;
        AppendStartTag(out, *node);
        break;
      }
      AppendTextPart(out, *parent, node->Offset(), parent->Text().size());
      node = parent;
    }
  }
}

}  // namespace

std::string XmlToText(const XmlNode* node) {
  std::string out;
  if (node == nullptr)
    return out;
  const XmlDocument& document = node->Document();
  // Processing instructions are written only when the root itself is serialised.
  bool isRoot = document.Root() == node;
  if (isRoot) {
    for (const XmlProcessingInstruction& pi : document.ProcessingInstructions()) {
      // Instructions before the root are each followed by a newline; those after it are each
      // preceded by one.
      if (!pi.afterRoot) {
        AppendInstruction(out, pi);
        out += '\n';
      }
    }
  }
  AppendElement(out, *node);
  if (isRoot) {
    for (const XmlProcessingInstruction& pi : document.ProcessingInstructions()) {
      if (pi.afterRoot) {
        out += '\n';
        AppendInstruction(out, pi);
      }
    }
  }
  return out;
}

bool WriteXmlFile(const XmlDocument& document, const std::string& path) {
  // A document without a root gives empty text.
  std::string text = XmlToText(document.Root());
  for (char& c : text)
    c = static_cast<char>(c ^ store::kFileScrambleByte);
  std::string error;
  // The error text is not passed on; only success or failure is returned.
  return platform::WritePrivateFile(path, text, &error);
}

}  // namespace zpk::settingsfile
