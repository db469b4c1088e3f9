/*
 * Converts registry values between stored bytes and text. RegTypeName and DisplayData feed the
 * plain listing and JsonData the JSON form. RegTypeFromWord and ParseData turn the reg add words
 * into a type and little-endian or UTF-16 bytes. Strings are decoded from UTF-16, numbers are read
 * little-endian only when their size matches the type, and everything else is shown as hex digit
 * pairs.
 */
#include "cli/reg_values.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "store/credentials.h"

namespace zpk::cli {

namespace {

using platform::RegType;

std::string HexDigits(const std::vector<uint8_t>& data) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t byte : data) {
    // High nibble first, uppercase: byte 0x3A gives "3A".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xF]);
  }
  return text;
}

// A little-endian number of exactly `width` bytes; values stored with another size are shown as
// their bytes instead.
std::optional<uint64_t> NumberOf(const platform::RegValue& value, size_t width) {
  if (value.data.size() != width)
    return std::nullopt;
  uint64_t number = 0;
  // Bytes are read from last to first, so {0x78,0x56,0x34,0x12} gives 0x12345678.
  for (size_t i = width; i-- > 0;)
    number = number << 8 | value.data[i];
  return number;
}

size_t NumberWidth(RegType type) {
  // Only qword is 8 bytes; every other type is checked against 4, which matters only for dword
  // since callers test the type as well.
  return type == RegType::kQword ? 8 : 4;
}

// The strings of a REG_MULTI_SZ value, each up to its terminator; the empty string that ends the
// list is not one of them.
std::vector<std::string> MultiStrings(const platform::RegValue& value) {
  std::vector<std::string> strings;
  std::span<const uint8_t> rest(value.data);
  while (rest.size() >= 2) {
    std::u16string units = platform::UnitsFromUtf16(rest);  // up to the next terminator
    // An empty string marks the end of the list, so parsing stops there even if bytes follow.
    if (units.empty())
      break;
    strings.push_back(platform::Utf8FromUnits(units));
    // Skips the string and its 2-byte terminator; min keeps the subspan in range when the last
    // string has no terminator.
    rest = rest.subspan(std::min(rest.size(), 2 * (units.size() + 1)));
  }
  return strings;
}

bool ParseDword(std::string_view text, std::vector<uint8_t>* data, std::string* error) {
  int base = 10;
  // A 0x prefix needs at least one digit after it; "0x" alone stays base 10 and fails on the
  // trailing x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  uint32_t number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // from_chars reports an error for values over 32 bits, and the end check rejects trailing text
  // such as "12a".
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
    *error = "not a 32-bit unsigned number: " + std::string(text);
    return false;
  }
  *data = {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
           static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)};
  return true;
}

bool ParseBinary(std::string_view text, std::vector<uint8_t>* data, std::string* error) {
  data->clear();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ',' || text[i] == ' ') {
      ++i;
      continue;
    }
    int high = store::HexValue(text[i]);
    // A lone last digit gets low -1, so an odd digit count fails; commas and spaces are skipped
    // between pairs, e.g. "0A,1B" gives {0x0A,0x1B}.
    int low = i + 1 < text.size() ? store::HexValue(text[i + 1]) : -1;
    if (high < 0 || low < 0) {
      *error = "binary data must be pairs of hexadecimal digits: " + std::string(text);
      return false;
    }
    data->push_back(static_cast<uint8_t>(high << 4 | low));
    i += 2;
  }
  return true;
}

}  // namespace

std::string RegTypeName(RegType type) {
  switch (type) {
    case RegType::kSz:
      return "REG_SZ";
    case RegType::kExpandSz:
      return "REG_EXPAND_SZ";
    case RegType::kBinary:
      return "REG_BINARY";
    case RegType::kDword:
      return "REG_DWORD";
    case RegType::kMultiSz:
      return "REG_MULTI_SZ";
    case RegType::kQword:
      return "REG_QWORD";
  }
  return "REG_" + std::to_string(static_cast<uint32_t>(type));  // a value another tool stored
}

std::optional<RegType> RegTypeFromWord(std::string_view word) {
  std::string folded = platform::FoldName(word);
  if (folded == "dword")
    return RegType::kDword;
  if (folded == "sz")
    return RegType::kSz;
  if (folded == "binary")
    return RegType::kBinary;
  return std::nullopt;
}

std::string DisplayData(const platform::RegValue& value) {
  if (value.type == RegType::kSz || value.type == RegType::kExpandSz)
    return platform::Utf8FromUnits(platform::UnitsFromUtf16(value.data));
  if (value.type == RegType::kMultiSz) {
    std::string text;
    for (const std::string& part : MultiStrings(value))
      text += (text.empty() ? "" : "\\0") + part;
    return text;
  }
  bool numeric = value.type == RegType::kDword || value.type == RegType::kQword;
  std::optional<uint64_t> number = NumberOf(value, NumberWidth(value.type));
  // A dword or qword of the wrong size falls through to hex digits.
  if (numeric && number) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(*number));
    return text;
  }
  return HexDigits(value.data);
}

nlohmann::json JsonData(const platform::RegValue& value) {
  bool numeric = value.type == RegType::kDword || value.type == RegType::kQword;
  std::optional<uint64_t> number = NumberOf(value, NumberWidth(value.type));
  // JSON keeps numbers as numbers and multi-strings as an array, unlike the display text.
  if (numeric && number)
    return *number;
  if (value.type == RegType::kMultiSz)
    return MultiStrings(value);
  if (value.type == RegType::kSz || value.type == RegType::kExpandSz)
    return DisplayData(value);
  return HexDigits(value.data);
}

bool ParseData(RegType type, std::string_view text, std::vector<uint8_t>* data,
               std::string* error) {
  switch (type) {
    case RegType::kDword:
      return ParseDword(text, data, error);
    case RegType::kBinary:
      return ParseBinary(text, data, error);
    case RegType::kSz:
      *data = platform::Utf16FromUnits(platform::UnitsFromUtf8(text));
      return true;
    case RegType::kExpandSz:
    case RegType::kMultiSz:
    case RegType::kQword:
      break;  // only a registry-editor file brings these
  }
  // Reached only for types RegTypeFromWord never returns; error is left unset.
  return false;
}

}  // namespace zpk::cli
