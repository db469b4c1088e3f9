#include "session/text_narrowing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zpk::session {

namespace {

constexpr char32_t kLatin1Last = 0xFF;
constexpr char kReplacement = '?';

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80)
    return 1;
  if (lead < 0xC2)
    return 0;
  if (lead < 0xE0)
    return 2;
  if (lead < 0xF0)
    return 3;
  return lead < 0xF5 ? 4 : 0;
}

// Decodes the UTF-8 character at `text[*at]` and moves past it; a malformed sequence (bad lead
// or continuation byte, overlong form, surrogate, beyond U+10FFFF) gives nothing and moves past
// its first byte only.
bool DecodeNext(std::string_view text, size_t* at, char32_t* out) {
  const auto lead = static_cast<uint8_t>(text[*at]);
  const size_t length = SequenceLength(lead);
  if (length == 0 || *at + length > text.size()) {
    ++*at;
    return false;
  }
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[*at + i]);
    if ((next & 0xC0) != 0x80) {
      ++*at;
      return false;
    }
    value = value << 6 | (next & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    ++*at;
    return false;
  }
  *at += length;
  *out = value;
  return true;
}

// Hands each Latin-1 byte of `utf8` to `put`; true when a character had to be replaced.
template <typename Put>
bool NarrowInto(std::string_view utf8, Put put) {
  bool replaced = false;
  for (size_t at = 0; at < utf8.size();) {
    char32_t character = 0;
    if (!DecodeNext(utf8, &at, &character) || character > kLatin1Last) {
      replaced = true;
      character = kReplacement;
    }
    put(static_cast<uint8_t>(character));
  }
  return replaced;
}

}  // namespace

std::string NarrowText(std::string_view utf8, bool* unrepresentable) {
  std::string latin1;
  latin1.reserve(utf8.size());
  bool replaced = NarrowInto(utf8, [&](uint8_t c) { latin1 += static_cast<char>(c); });
  if (unrepresentable != nullptr)
    *unrepresentable = replaced;
  return latin1;
}

platform::SecretBytes NarrowSecret(std::string_view utf8, bool* unrepresentable) {
  // Latin-1 is never longer than UTF-8, so the reserved room is never outgrown.
  platform::SecretBytes latin1(utf8.size());
  bool replaced = NarrowInto(utf8, [&](uint8_t c) { latin1.Append(c); });
  if (unrepresentable != nullptr)
    *unrepresentable = replaced;
  return latin1;
}

Narrowing NarrowToField(std::string_view utf8, char* field, size_t width) {
  // Latin-1 has one byte per character, so any cut of the narrowed text is on a boundary. Fields
  // carry passwords and keys, so the narrowed copy is a wiped one.
  Narrowing result;
  platform::SecretBytes secret = NarrowSecret(utf8, &result.unrepresentable);
  std::string_view latin1 = secret.text();
  latin1 = latin1.substr(0, latin1.find('\0'));  // a field's text ends at a zero
  if (width == 0) {
    result.cut = !latin1.empty();
    return result;
  }
  std::memset(field, 0, width);
  result.length = std::min(latin1.size(), width - 1);
  result.cut = result.length < latin1.size();
  std::copy_n(latin1.data(), result.length, field);
  return result;
}

std::string WidenLatin1(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (char c : latin1) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | byte >> 6);
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string WidenField(const char* field, size_t width) {
  return WidenLatin1(std::string_view(field, strnlen(field, width)));
}

}  // namespace zpk::session
