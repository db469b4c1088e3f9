#pragma once

#include <string>

#include "settingsfile/xml_document.h"

// Serialising documents to XML text and writing scrambled settings files.

namespace zpk::settingsfile {

// The element and everything below it as XML text: every element with a start and an end tag,
// no line breaks or indentation added, text and attribute values escaped, DTD defaults of
// missing attributes written out. For the root, the document's processing instructions come
// before and after it. Returns an empty text for nullptr.
std::string XmlToText(const XmlNode* node);

// Writes the root's text with every byte scrambled with the file scramble byte, creating or
// truncating the file, owner-only. Returns false when the file
// cannot be opened or not every byte reached it.
bool WriteXmlFile(const XmlDocument& document, const std::string& path);

}  // namespace zpk::settingsfile
