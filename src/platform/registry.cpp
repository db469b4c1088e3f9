/*
 * Implements the transaction guard and the helpers that stores share: type lookup by Windows
 * number, ASCII name folding, key path splitting, and conversions between UTF-16LE bytes, UTF-16
 * units and UTF-8. Registry text travels as little-endian bytes with a two-byte terminator, and
 * the UTF-8 side turns unpaired surrogates and malformed bytes into U+FFFD.
 */
#include "platform/registry.h"

namespace zpk::platform {

RegistryTransaction::RegistryTransaction(Registry& registry) : registry_(registry) {
  began_ = registry_.BeginTransaction() == RegStatus::kOk;
}

RegistryTransaction::~RegistryTransaction() {
  if (began_ && !finished_)
    registry_.RollbackTransaction();
}

RegStatus RegistryTransaction::Commit() {
  if (!began_ || finished_)
    return RegStatus::kFailed;
  // Set before the call, so that after a failed commit the destructor does not roll back the same
  // level a second time.
  finished_ = true;
  return registry_.CommitTransaction();
}

// Only the six listed numbers map to a type; 0 or 5, for example, gives nullopt.
std::optional<RegType> RegTypeFromNumber(uint32_t number) {
  for (RegType type : {RegType::kSz, RegType::kExpandSz, RegType::kBinary, RegType::kDword,
                       RegType::kMultiSz, RegType::kQword}) {
    if (static_cast<uint32_t>(type) == number)
      return type;
  }
  return std::nullopt;
}

std::string FoldName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    // Only ASCII letters fold; bytes of multi-byte UTF-8 sequences are left untouched, so lengths
    // and byte positions never change.
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

bool SplitKeyPath(std::string_view key, std::vector<std::string_view>* parts) {
  parts->clear();
  if (key.empty())
    return false;
  size_t start = 0;
  while (true) {
    size_t end = key.find('\\', start);
    // With no backslash left, npos as the length takes the rest of the text. "A\B" gives "A" then
    // "B", while "A\" or "\A" yields an empty part and false.
    std::string_view part = key.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty())
      return false;
    parts->push_back(part);
    if (end == std::string_view::npos)
      return true;
    start = end + 1;
  }
}

std::vector<uint8_t> Utf16FromUnits(const std::u16string& units) {
  std::vector<uint8_t> data;
  data.reserve(units.size() * 2 + 2);
  for (char16_t unit : units) {
    data.push_back(static_cast<uint8_t>(unit & 0xFF));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

std::u16string UnitsFromUtf16(std::span<const uint8_t> data) {
  std::u16string units;
  // A trailing odd byte is ignored, and the first zero unit ends the text, so anything after an
  // embedded terminator is dropped.
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0)
      break;
    units.push_back(unit);
  }
  return units;
}

namespace {

void AppendUtf8(uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[*pos]; returns U+FFFD for a malformed one.
uint32_t NextCodePoint(std::string_view text, size_t* pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(*pos);
  // Lead patterns are 0xxxxxxx for one byte, 110xxxxx for two, 1110xxxx for three and 11110xxx for
  // four; a continuation byte or 0xF8 and above gives length 0.
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length == 0 || *pos + length > text.size()) {
    // Only the lead byte is consumed on a malformed sequence, so decoding resumes at the very next
    // byte.
    ++*pos;
    return 0xFFFD;
  }
  // Strips the length marker from the lead. A two-byte lead is masked with 0x7F >> 2 = 0x1F, a
  // three-byte lead with 0x0F, and a four-byte lead with 0x07.
  uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(*pos + i) & 0xC0) != 0x80) {
      ++*pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(*pos + i) & 0x3F);
  }
  *pos += length;
  // Rejects overlong forms: C0 80 decodes to 0, which is below the two-byte minimum of 0x80.
  // Values above U+10FFFF and surrogate code points are also turned into U+FFFD.
  static constexpr uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinForLength[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0xFFFD;
  return cp;
}

}  // namespace

std::string Utf8FromUnits(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    uint32_t unit = units[i];
    // A high and a low surrogate combine. For example, D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00), &out);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(0xFFFD, &out);
    } else {
      AppendUtf8(unit, &out);
    }
  }
  return out;
}

std::u16string UnitsFromUtf8(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    uint32_t cp = NextCodePoint(text, &pos);
    // 0x1F600 becomes 0xF600 here, which gives the pair 0xD800 + 0x3D and 0xDC00 + 0x200.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
  }
  return units;
}

}  // namespace zpk::platform
