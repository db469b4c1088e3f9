/*
 * Converts profile text between UTF-8 and the single-byte Latin-1 text of fixed-width record
 * fields, words store result codes and global range failures as English messages, and parses and
 * stores WEP keys and pass phrases. NarrowText underlies NarrowToField and WidenLatin1 underlies
 * WidenField, so Latin-1 text written by one is read back unchanged by the other. WEP key entry
 * runs ParseWepKey on the typed text, then StoreWepKey for a slot, then SelectTransmitKey, which
 * reads the stored keys back and needs the chosen slot to hold a key.
 */
#include "pages/profiles/session_stand_in.h"

#include <cstring>

#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::session {

namespace {
// Gives the value of one hex digit in either case, and -1 for any other character; callers test
// for -1 to refuse.
int Hex(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string NarrowText(std::string_view utf8, bool* unrepresentable) {
  std::string out;
  bool replaced = false;
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<uint8_t>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size() &&
               (static_cast<uint8_t>(utf8[i + 1]) & 0xC0) == 0x80) {
      // Only lead bytes C2 and C3 followed by a continuation byte reach here, covering code points
      // 0x80..0xFF. For example, é arrives as C3 A9, and (0x03 << 6) | 0x29 = 0xE9 is its Latin-1
      // byte.
      out += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<uint8_t>(utf8[i + 1]) & 0x3F));
      i += 2;
    } else {
      // Any other sequence (a longer code point, a stray continuation byte, a truncated pair)
      // becomes one '?'. The loop below skips its continuation bytes, so a multi-byte character
      // yields a single '?'.
      out += '?';
      replaced = true;
      ++i;
      while (i < utf8.size() && (static_cast<uint8_t>(utf8[i]) & 0xC0) == 0x80)
        ++i;
    }
  }
  // The flag is optional. It reports whether a '?' was substituted, not whether the input already
  // held one.
  if (unrepresentable)
    *unrepresentable = replaced;
  return out;
}

Narrowing NarrowToField(std::string_view utf8, char* field, size_t width) {
  Narrowing result;
  std::string latin1 = NarrowText(utf8, &result.unrepresentable);
  // A zero-width field gets nothing written; cut then tells whether any text was lost.
  if (width == 0) {
    result.cut = !latin1.empty();
    return result;
  }
  // Clearing the field first and keeping at most width - 1 bytes leaves at least one terminating
  // zero; width 32 keeps at most 31 bytes.
  std::memset(field, 0, width);
  result.length = std::min(latin1.size(), width - 1);
  result.cut = result.length < latin1.size();
  std::memcpy(field, latin1.data(), result.length);
  return result;
}

std::string WidenLatin1(std::string_view latin1) {
  std::string out;
  for (char c : latin1) {
    auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // Each byte 0x80..0xFF becomes two UTF-8 bytes, the inverse of NarrowText's decode: 0xE9
      // gives C3 A9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::string WidenField(const char* field, size_t width) {
  // strnlen stops at the first zero or at width, so a field filled to its width without a
  // terminator is still read within bounds.
  return WidenLatin1(std::string_view(field, strnlen(field, width)));
}

// Success gives empty text. Any code not listed falls to the generic modify message.
std::string StoreResultText(int resultCode) {
  switch (resultCode) {
    case store::kResultDone:
      return {};
    case store::kResultBadName:
      return "Error: Profile name invalid.";
    case store::kResultInvalidRecord:
      return "Error: Profile configuration invalid.";
    case store::kResultRefused:
      return "Error: Unable to delete profile.";
    case store::kResultWrongEapType:
      return "Error: Invalid EAP type.";
    case store::kResultWrongWepType:
      return "Error: Invalid WEP type.";
    default:
      return "Error: Unable to modify profile.";
  }
}

std::vector<std::string> GlobalRangeTexts(const store::GlobalConfig& global) {
  struct RangeText {
    const char* field;
    const char* text;
  };
  // Each field name is looked up in the store's numeric-field table. Its text is added only when
  // the field's repair rule refuses the stored value, so the results keep the order of this table.
  constexpr RangeText kRangeTexts[] = {
      {"scanDFSTime", "DFS Scan Time must be between 20 and 500."},
      {"Frag", "Fragmentation Threshold must be between 256 and 2346."},
      {"RTS", "RTS Threshold must be between 0 and 2347."},
  };
  std::vector<std::string> texts;
  for (const RangeText& range : kRangeTexts) {
    const store::GlobalNumericField* entry = store::FindGlobalNumericField(range.field);
    if (!entry->repair.Accepts(store::GetNumber(&global, entry->field)))
      texts.emplace_back(range.text);
  }
  return texts;
}

std::optional<WepKeyEntry> ParseWepKey(std::string_view text) {
  WepKeyEntry key;
  // Empty text gives an empty key (kind kWepKeyEmpty) rather than a refusal.
  if (text.empty())
    return key;
  // 5 or 13 characters are an ASCII key, its bytes copied as typed, for a 40- or 104-bit key.
  if (text.size() == 5 || text.size() == 13) {
    key.kind = text.size() == 5 ? store::kWepKey40 : store::kWepKey104;
    key.ascii = true;
    std::memcpy(key.bytes.data(), text.data(), text.size());
    return key;
  }
  // Otherwise only 10 or 26 hex digits are accepted, two per byte: 26 digits fill 13 bytes.
  if (text.size() != 10 && text.size() != 26)
    return std::nullopt;
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int high = Hex(text[2 * i]);
    int low = Hex(text[2 * i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    // For example, "A1" gives high 10 and low 1, which make the byte 0xA1.
    key.bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  key.kind = text.size() == 10 ? store::kWepKey40 : store::kWepKey104;
  return key;
}

int StoreWepKey(store::ProfileRecord* record, int number, const WepKeyEntry& key) {
  int result = store::SetWepKey(record, number, key.kind, key.bytes.data(), false);
  if (result != store::kResultDone)
    return result;
  // Key numbers start at 1, so key 3 maps to bit 0x04 of the flags byte. The bit is set for an
  // ASCII key and cleared for a hex one, and only after the store accepted the key.
  auto flag = static_cast<uint8_t>(1u << (number - 1));
  uint8_t& flags = record->Save4[104];
  flags = static_cast<uint8_t>(key.ascii ? flags | flag : flags & ~flag);
  return result;
}

int SelectTransmitKey(store::ProfileRecord* record, int number) {
  store::WepKeys keys;
  int result = store::GetWepKeys(record, &keys);
  if (result != store::kResultDone)
    return result;
  // The range check comes after the read, so a failing read's code is returned in preference to a
  // bad number.
  if (number < 1 || number > static_cast<int>(store::kWepKeyCount))
    return store::kResultBadArgument;
  const store::WepKey& key = keys.keys[static_cast<size_t>(number - 1)];
  if (key.kind == store::kWepKeyEmpty)
    return store::kResultBadArgument;
  // Rewrites the chosen key with its own kind and bytes, with the last argument true where
  // StoreWepKey passes false.
  return store::SetWepKey(record, number, key.kind, key.bytes.data(), true);
}

// Picks the refusal to show. The hex message appears only for a 64-character phrase holding a
// non-hex character; every other phrase, empty included, gets the length message.
const char* PassphraseRefusalText(std::string_view passphrase) {
  bool hex = true;
  for (char c : passphrase)
    hex = hex && Hex(c) >= 0;
  return passphrase.size() == 64 && !hex ? kPassphraseHexText : kPassphraseLengthText;
}

}  // namespace zpk::session
