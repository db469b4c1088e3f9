/*
 * Reads and writes registry-editor .reg files limited to HKEY_LOCAL_MACHINE. ParseRegFile decodes
 * the bytes into UTF-16 lines, accepting UTF-16LE with a byte-order mark or UTF-8 with or without
 * one. The Parser then walks those lines, turning each key line into a create or delete-tree
 * operation and each value line into a set or delete operation on the most recently created key.
 * FormatRegFile goes the other way: it writes the header and one section per key, with values as
 * quoted text, dword or hex lists, and encodes the result as UTF-16LE behind a byte-order mark.
 * Parse errors carry a 1-based line number and leave the operation list empty.
 */
#include "platform/reg_file.h"

#include <optional>

namespace zpk::platform {

namespace {

constexpr std::string_view kRootName = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kRootShortName = "HKLM";
// After trimming, the first non-blank line must equal this.
constexpr std::u16string_view kHeader = u"Windows Registry Editor Version 5.00";
constexpr std::u16string_view kLineEnd = u"\r\n";
// Binary data lines are wrapped once they pass this column, as the registry editor does.
constexpr size_t kHexLineColumns = 77;

using Units = std::u16string;
using UnitsView = std::u16string_view;

bool IsBlank(char16_t unit) {
  return unit == u' ' || unit == u'\t';
}

// A trailing '\r' is trimmed as well, because lines are split on '\n' alone and CRLF files leave
// it behind.
UnitsView Trim(UnitsView text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == u'\r'))
    text.remove_suffix(1);
  return text;
}

bool StartsWith(UnitsView text, UnitsView prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

int HexValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9')
    return unit - u'0';
  if (unit >= u'a' && unit <= u'f')
    return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F')
    return unit - u'A' + 10;
  return -1;
}

// Parses 1..maxDigits hexadecimal digits making up all of `text`.
std::optional<uint32_t> ParseHexNumber(UnitsView text, size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits)
    return std::nullopt;
  uint32_t value = 0;
  for (char16_t unit : text) {
    int digit = HexValue(unit);
    if (digit < 0)
      return std::nullopt;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  return value;
}

// The file's lines as UTF-16 units, without line ends.
bool DecodeLines(std::span<const uint8_t> bytes, std::vector<Units>* lines, RegFileError* error) {
  Units units;
  // This is the UTF-16LE byte-order mark. The mark itself is skipped, and each unit is assembled
  // low byte first.
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    if (bytes.size() % 2 != 0) {
      *error = {1, "the UTF-16 file ends in the middle of a character"};
      return false;
    }
    for (size_t i = 2; i < bytes.size(); i += 2)
      units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
    *error = {1, "big-endian UTF-16 files are not supported"};
    return false;
  } else {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A UTF-8 byte-order mark is dropped.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
      text.remove_prefix(3);
    units = UnitsFromUtf8(text);
    // Validity is tested by a round trip: text that does not come back unchanged from UTF-16 units
    // is not valid UTF-8.
    if (Utf8FromUnits(units) != text) {
      // Name the first line whose bytes are not UTF-8.
      size_t line = 1;
      // Each line is round-tripped in turn, and the first one that changes is the one reported.
      for (size_t start = 0; start <= text.size(); ++line) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view part = text.substr(start, end - start);
        if (Utf8FromUnits(UnitsFromUtf8(part)) != part)
          break;
        start = end + 1;
      }
      *error = {line, "the line is not valid UTF-8 text"};
      return false;
    }
  }
  lines->clear();
  size_t start = 0;
  while (true) {
    size_t end = units.find(u'\n', start);
    lines->push_back(units.substr(start, end == Units::npos ? end : end - start));
    if (end == Units::npos)
      return true;
    start = end + 1;
  }
}

// Reads a quoted string at text[*pos] (which is '"'), undoing the \\ and \" escapes.
bool ParseQuoted(UnitsView text, size_t* pos, Units* out, std::string* error) {
  out->clear();
  for (size_t i = *pos + 1; i < text.size(); ++i) {
    char16_t unit = text[i];
    if (unit == u'"') {
      *pos = i + 1;
      return true;
    }
    if (unit == u'\\') {
      if (i + 1 >= text.size() || (text[i + 1] != u'\\' && text[i + 1] != u'"')) {
        *error = "bad escape in quoted text (only \\\\ and \\\" are allowed)";
        return false;
      }
      unit = text[++i];
    }
    out->push_back(unit);
  }
  *error = "quoted text without its closing quote";
  return false;
}

// Reads comma-separated byte pairs.
bool ParseHexBytes(UnitsView text, std::vector<uint8_t>* out, std::string* error) {
  // Empty or blank input means zero bytes, so "hex:" with nothing after it gives empty data.
  out->clear();
  text = Trim(text);
  if (text.empty())
    return true;
  size_t start = 0;
  while (true) {
    size_t end = text.find(u',', start);
    // Items are trimmed, so " 0a , ff" yields 0x0a and 0xff. An empty item, such as the one after
    // a trailing comma, fails.
    UnitsView item = Trim(text.substr(start, end == UnitsView::npos ? end : end - start));
    std::optional<uint32_t> byte = ParseHexNumber(item, 2);
    if (!byte) {
      *error = "binary data must be hexadecimal byte pairs separated by commas";
      return false;
    }
    out->push_back(static_cast<uint8_t>(*byte));
    if (end == UnitsView::npos)
      return true;
    start = end + 1;
  }
}

// Holds the line cursor and the current key section that following value lines belong to. On any
// error, Fail records the cursor's line number and empties the operation list.
class Parser {
 public:
  Parser(const std::vector<Units>& lines, std::vector<RegFileOp>* ops, RegFileError* error)
      : lines_(lines), ops_(ops), error_(error) {}

  bool Run() {
    // Blank lines before the header are allowed.
    while (index_ < lines_.size() && Trim(lines_[index_]).empty())
      ++index_;
    if (index_ >= lines_.size())
      index_ = 0;  // a file of blank lines lacks its header on the first line
    if (Trim(lines_[index_]) != kHeader)
      return Fail("not a registry-editor file: the first line must be \"" + Utf8FromUnits(kHeader) +
                  "\"");
    for (++index_; index_ < lines_.size(); ++index_) {
      UnitsView line = Trim(lines_[index_]);
      if (line.empty() || line.front() == u';')
        continue;
      // Comment lines start with ';', key lines with '[', and value lines with '"' or with '@' for
      // the default value.
      bool ok = line.front() == u'['                           ? ParseKeyLine(line)
                : line.front() == u'"' || line.front() == u'@' ? ParseValueLine(line)
                                                               : Fail("unrecognised line");
      if (!ok)
        return false;
    }
    return true;
  }

 private:
  bool Fail(std::string message) {
    *error_ = {index_ + 1, std::move(message)};
    // Clearing here means callers never see a partial list.
    ops_->clear();
    return false;
  }

  bool ParseKeyLine(UnitsView line) {
    if (line.back() != u']')
      return Fail("key line without its closing bracket");
    // "[HKLM\A]" leaves "HKLM\A" inside the brackets; "[-HKLM\A]" becomes a delete-tree operation
    // for key "A".
    UnitsView inner = line.substr(1, line.size() - 2);
    bool remove = !inner.empty() && inner.front() == u'-';
    if (remove)
      inner.remove_prefix(1);
    RegFileOp op;
    op.kind = remove ? RegFileOp::Kind::kDeleteKeyTree : RegFileOp::Kind::kCreateKey;
    std::string error;
    if (!KeyPathFromRooted(Utf8FromUnits(inner), &op.key, &error))
      return Fail(error);
    // After a deletion there is no current key, so any value lines that follow fail until another
    // key line appears.
    currentKey_ = remove ? std::nullopt : std::optional<std::string>(op.key);
    ops_->push_back(std::move(op));
    return true;
  }

  bool ParseValueLine(UnitsView line) {
    if (!currentKey_)
      return Fail("value line outside a key section");
    RegFileOp op;
    op.key = *currentKey_;
    // '@' names the default value, which stays an empty name, and pos 1 is just past it. For a
    // quoted name, ParseQuoted starts again at position 0.
    size_t pos = 1;
    if (line.front() == u'"') {
      Units name;
      std::string error;
      pos = 0;
      if (!ParseQuoted(line, &pos, &name, &error))
        return Fail(error);
      op.name = Utf8FromUnits(name);
    }
    while (pos < line.size() && IsBlank(line[pos]))
      ++pos;
    if (pos >= line.size() || line[pos] != u'=')
      return Fail("value name not followed by '='");
    // Blanks after '=' are removed here.
    UnitsView data = Trim(line.substr(pos + 1));
    if (!ParseData(data, &op))
      return false;
    ops_->push_back(std::move(op));
    return true;
  }

  bool ParseData(UnitsView data, RegFileOp* op) {
    op->kind = RegFileOp::Kind::kSetValue;
    // "-" deletes the value instead of setting it.
    if (data == u"-") {
      op->kind = RegFileOp::Kind::kDeleteValue;
      return true;
    }
    if (!data.empty() && data.front() == u'"') {
      Units text;
      std::string error;
      size_t pos = 0;
      if (!ParseQuoted(data, &pos, &text, &error))
        return Fail(error);
      // Anything after the closing quote, such as an inline comment, is rejected.
      if (pos != data.size())
        return Fail("text after the closing quote");
      op->type = RegType::kSz;
      op->data = Utf16FromUnits(text);
      return true;
    }
    if (StartsWith(data, u"dword:")) {
      // Stored little-endian, so dword:12345678 becomes the bytes 78 56 34 12.
      std::optional<uint32_t> number = ParseHexNumber(data.substr(6), 8);
      if (!number)
        return Fail("dword data must be 1 to 8 hexadecimal digits");
      op->type = RegType::kDword;
      op->data = {static_cast<uint8_t>(*number), static_cast<uint8_t>(*number >> 8),
                  static_cast<uint8_t>(*number >> 16), static_cast<uint8_t>(*number >> 24)};
      return true;
    }
    if (StartsWith(data, u"hex"))
      return ParseHexData(data.substr(3), op);
    return Fail("unrecognised value data");
  }

  // After "hex": ":" or "(N):", then byte pairs, continued on the next lines after a '\'.
  bool ParseHexData(UnitsView rest, RegFileOp* op) {
    // A plain "hex:" means binary data; "hex(N):" takes its type from N through RegTypeFromNumber.
    op->type = RegType::kBinary;
    if (!rest.empty() && rest.front() == u'(') {
      size_t close = rest.find(u')');
      std::optional<uint32_t> type =
          close == UnitsView::npos ? std::nullopt : ParseHexNumber(rest.substr(1, close - 1), 8);
      if (!type)
        return Fail("value type in hex(N) must be 1 to 8 hexadecimal digits");
      std::optional<RegType> known = RegTypeFromNumber(*type);
      if (!known) {
        return Fail("value type hex(" + Utf8FromUnits(rest.substr(1, close - 1)) +
                    ") is not supported (only REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, "
                    "REG_MULTI_SZ and REG_QWORD)");
      }
      op->type = *known;
      // close is known to be found here, because a type only parses when the ')' exists.
      rest.remove_prefix(close + 1);
    }
    if (rest.empty() || rest.front() != u':')
      return Fail("hex data without ':'");
    Units joined(rest.substr(1));
    size_t firstLine = index_;
    // Each trailing backslash joins the next line, trimmed. index_ moves forward as lines are
    // joined, so Run's loop skips the lines consumed here.
    while (!joined.empty() && joined.back() == u'\\') {
      joined.pop_back();
      if (++index_ >= lines_.size()) {
        // Errors point back to the line where the value started.
        index_ = firstLine;
        return Fail("line continuation at the end of the file");
      }
      joined += Trim(lines_[index_]);
    }
    std::string error;
    if (!ParseHexBytes(joined, &op->data, &error)) {
      index_ = firstLine;
      return Fail(error);
    }
    return true;
  }

  const std::vector<Units>& lines_;
  std::vector<RegFileOp>* ops_;
  RegFileError* error_;
  size_t index_ = 0;
  std::optional<std::string> currentKey_;
};

void AppendQuoted(UnitsView text, Units* out) {
  out->push_back(u'"');
  for (char16_t unit : text) {
    if (unit == u'\\' || unit == u'"')
      out->push_back(u'\\');
    out->push_back(unit);
  }
  out->push_back(u'"');
}

// Text that reads back as the same bytes when written in quotes.
bool QuotableText(const RegValue& value) {
  // Only REG_SZ data that survives a round trip through units and contains no line break is
  // written in quotes; everything else uses the hex form.
  if (value.type != RegType::kSz)
    return false;
  Units units = UnitsFromUtf16(value.data);
  if (units.find_first_of(u"\r\n") != Units::npos)
    return false;
  return Utf16FromUnits(units) == value.data;
}

void AppendHexDigits(uint32_t value, size_t digits, Units* out) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  // Writes exactly `digits` lowercase digits, most significant first, so 0x1f with 4 digits gives
  // "001f".
  for (size_t i = digits; i-- > 0;)
    out->push_back(kDigits[(value >> (4 * i)) & 0xF]);
}

// `column` is the length of the line before the first byte, and each byte with its comma adds 3.
// Once the count reaches 77, the line breaks with a backslash, CRLF and a two-space indent. After
// "@=hex:" (6 units), the first break comes after the 24th comma.
void AppendHexList(const std::vector<uint8_t>& data, size_t column, Units* out) {
  for (size_t i = 0; i < data.size(); ++i) {
    AppendHexDigits(data[i], 2, out);
    if (i + 1 == data.size())
      break;
    out->push_back(u',');
    column += 3;
    if (column >= kHexLineColumns) {
      *out += u"\\\r\n  ";
      column = 2;
    }
  }
}

void AppendValue(const RegValue& value, Units* out) {
  size_t lineStart = out->size();
  // The default value is written as '@', matching what the parser accepts.
  if (value.name.empty())
    out->push_back(u'@');
  else
    AppendQuoted(UnitsFromUtf8(value.name), out);
  out->push_back(u'=');
  if (QuotableText(value)) {
    AppendQuoted(UnitsFromUtf16(value.data), out);
  } else if (value.type == RegType::kDword && value.data.size() == 4) {
    uint32_t number =
        static_cast<uint32_t>(value.data[0] | value.data[1] << 8 | value.data[2] << 16) |
        static_cast<uint32_t>(value.data[3]) << 24;
    *out += u"dword:";
    AppendHexDigits(number, 8, out);
  } else {
    if (value.type == RegType::kBinary) {
      *out += u"hex:";
    } else {
      uint32_t type = static_cast<uint32_t>(value.type);
      size_t digits = 1;
      // Uses the fewest hex digits, at least one, so type number 0xb gives "hex(b):" and 0x10
      // gives "hex(10):".
      while (digits < 8 && (type >> (4 * digits)) != 0)
        ++digits;
      *out += u"hex(";
      AppendHexDigits(type, digits, out);
      *out += u"):";
    }
    // The column passed is the length of the current line so far, counted from lineStart.
    AppendHexList(value.data, out->size() - lineStart, out);
  }
  *out += kLineEnd;
}

}  // namespace

// "HKLM\Software\X" and "HKEY_LOCAL_MACHINE\Software\X" both give the path "Software\X", with the
// root compared after FoldName. The parts from SplitKeyPath are used only to validate the rest and
// are then discarded.
bool KeyPathFromRooted(std::string_view rooted, std::string* path, std::string* error) {
  size_t slash = rooted.find('\\');
  std::string root = FoldName(rooted.substr(0, slash));
  if (root != FoldName(kRootName) && root != FoldName(kRootShortName)) {
    *error = "only HKEY_LOCAL_MACHINE keys are supported: " + std::string(rooted);
    return false;
  }
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : rooted.substr(slash + 1);
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(rest, &parts)) {
    *error = "invalid key name: " + std::string(rooted);
    return false;
  }
  *path = std::string(rest);
  return true;
}

// Inverse of KeyPathFromRooted, always writing the long root name.
std::string RootedFromKeyPath(std::string_view path) {
  return std::string(kRootName) + "\\" + std::string(path);
}

bool ParseRegFile(std::span<const uint8_t> bytes, std::vector<RegFileOp>* ops,
                  RegFileError* error) {
  // Cleared first, so a decoding failure also leaves no operations.
  ops->clear();
  std::vector<Units> lines;
  if (!DecodeLines(bytes, &lines, error))
    return false;
  return Parser(lines, ops, error).Run();
}

std::vector<uint8_t> FormatRegFile(const std::vector<RegFileKey>& keys) {
  // The header, then a blank line, then each key's section followed by a blank line, all with CRLF
  // line ends.
  Units text(kHeader);
  text += kLineEnd;
  text += kLineEnd;
  for (const RegFileKey& key : keys) {
    text += u'[';
    text += UnitsFromUtf8(RootedFromKeyPath(key.path));
    text += u']';
    text += kLineEnd;
    for (const RegValue& value : key.values)
      AppendValue(value, &text);
    text += kLineEnd;
  }
  // Encoded as UTF-16LE behind its byte-order mark, which is the form DecodeLines reads back.
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  bytes.reserve(2 + text.size() * 2);
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

}  // namespace zpk::platform
