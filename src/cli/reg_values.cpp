#include "cli/reg_values.h"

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
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xF]);
  }
  return text;
}

// A DWORD's value; values stored with another size are shown as their bytes instead.
std::optional<uint32_t> DwordOf(const platform::RegValue& value) {
  if (value.data.size() != 4)
    return std::nullopt;
  return static_cast<uint32_t>(value.data[0] | value.data[1] << 8 | value.data[2] << 16 |
                               static_cast<uint32_t>(value.data[3]) << 24);
}

bool ParseDword(std::string_view text, std::vector<uint8_t>* data, std::string* error) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  uint32_t number = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number, base);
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
    case RegType::kBinary:
      return "REG_BINARY";
    case RegType::kDword:
      return "REG_DWORD";
  }
  return "REG_" + std::to_string(static_cast<uint32_t>(type));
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
  if (value.type == RegType::kSz)
    return platform::Utf8FromUnits(platform::UnitsFromUtf16(value.data));
  std::optional<uint32_t> dword = DwordOf(value);
  if (value.type == RegType::kDword && dword) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", *dword);
    return text;
  }
  return HexDigits(value.data);
}

nlohmann::json JsonData(const platform::RegValue& value) {
  std::optional<uint32_t> dword = DwordOf(value);
  if (value.type == RegType::kDword && dword)
    return *dword;
  if (value.type == RegType::kSz)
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
  }
  return false;
}

}  // namespace zpk::cli
