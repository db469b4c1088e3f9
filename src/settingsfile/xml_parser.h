#pragma once

#include <cstddef>
#include <string>

#include "settingsfile/xml_document.h"

// Reading XML text and scrambled settings files into documents. A settings file comes from
// outside, so every resource a parse can take is bounded: the file size, the element nesting and
// the text that entity references may produce.

namespace zpk::settingsfile {

// Files larger than this are not read.
inline constexpr size_t kMaxXmlFileSize = 16u << 20;
// Elements nested deeper than this stop the parse.
inline constexpr size_t kMaxXmlDepth = 1024;
// Entity expansion stops the parse once it has produced this many bytes plus references.
inline constexpr size_t kMaxEntityExpansion = 4u << 20;
// Entity references nested deeper than this inside entity values stop the parse.
inline constexpr int kMaxEntityDepth = 64;

// Parses the whole text, which the document takes over; a text starting with a UTF-16 byte-order
// mark is converted to UTF-8 first. Never fails: on a parse error the document holds the tree
// built so far and Error() names the error and its line.
XmlDocumentPtr ParseXmlText(std::string text);

// Reads a settings file: every byte is unscrambled with the file scramble byte, then parsed as
// above. Returns nullptr when the file cannot be read or is larger than kMaxXmlFileSize.
XmlDocumentPtr ParseXmlFile(const std::string& path);

}  // namespace zpk::settingsfile
