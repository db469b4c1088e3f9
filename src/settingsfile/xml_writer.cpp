#include "settingsfile/xml_writer.h"

#include <algorithm>

#include "platform/private_file.h"
#include "store/format_constants.h"

namespace zpk::settingsfile {

namespace {

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  size_t i = 0;
  while (i < text.size()) {
    size_t run = i;
    while (run < text.size()) {
      char c = text[run];
      if (c == '&' || c == '<' || c == '>' || c == '\r' ||
          (attribute && (c == '"' || c == '\n' || c == '\t')))
        break;
      ++run;
    }
    out.append(text.substr(i, run - i));
    if (run == text.size())
      return;
    switch (text[run]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        out += "&#xD;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\n':
        out += "&#xA;";
        break;
      case '\t':
        out += "&#x9;";
        break;
    }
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
  bool isRoot = document.Root() == node;
  if (isRoot) {
    for (const XmlProcessingInstruction& pi : document.ProcessingInstructions()) {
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
  std::string text = XmlToText(document.Root());
  for (char& c : text)
    c = static_cast<char>(c ^ store::kFileScrambleByte);
  std::string error;
  return platform::WritePrivateFile(path, text, &error);
}

}  // namespace zpk::settingsfile
