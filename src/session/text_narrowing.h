#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/secret_bytes.h"

// Text crossing between the user (UTF-8) and the records' 8-bit fields (Latin-1, the code page
// the records are kept in), converted here and nowhere else.

namespace zpk::session {

struct Narrowing {
  size_t length = 0;             // bytes written before the terminator
  bool cut = false;              // the text did not fit and was cut
  bool unrepresentable = false;  // a character outside Latin-1 (or a malformed byte) became '?'
};

// `utf8` as Latin-1, whole: characters outside Latin-1 and malformed bytes become '?' and set
// `*unrepresentable` (which may be null).
std::string NarrowText(std::string_view utf8, bool* unrepresentable);
// The same for a secret (a typed password): the Latin-1 copy is wiped when it is released.
platform::SecretBytes NarrowSecret(std::string_view utf8, bool* unrepresentable);

// Writes `utf8` into `field` (`width` bytes, terminator included) as Latin-1: the whole field is
// cleared first, the text is cut before the first character that would leave no room for the
// terminator (never inside a character), and nothing is written past the field. A zero
// character ends the text. A width of 0
// writes nothing and reports a cut when there was text.
Narrowing NarrowToField(std::string_view utf8, char* field, size_t width);

// The Latin-1 text of a field (up to its terminator, at most `width` bytes) as UTF-8.
std::string WidenField(const char* field, size_t width);
// Latin-1 text as UTF-8.
std::string WidenLatin1(std::string_view latin1);

}  // namespace zpk::session
