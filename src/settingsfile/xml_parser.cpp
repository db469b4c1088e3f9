/*
 * Parses XML text into an XmlDocument with one forward pass of a byte cursor. The pass records the
 * element tree, attributes, text, processing instructions, and the entity and attribute
 * declarations of an internal DOCTYPE subset. ParseXmlText converts a source that starts with a
 * UTF-16 byte-order mark to UTF-8, hands the text to the document, reserves its arena and runs
 * Parser; ParseXmlFile reads and unscrambles a file first. Parser keeps one Frame per open
 * element, which collects text either as a view into the source or as a decoded buffer, and
 * attaches that text when the element closes or the parse fails. The first error sets failed_,
 * which every loop checks. All entity expansion in one parse draws on a single byte budget.
 */
#include "settingsfile/xml_parser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "store/format_constants.h"

namespace zpk::settingsfile {

namespace {

// Error messages, including their "[error near line N]: " prefix, are cut to this many bytes.
constexpr size_t kMaxErrorLength = 127;
// Up to this many name groups a parent's groups are searched by walking them; beyond, by hash.
constexpr size_t kLinearGroups = 64;

// Shared failure messages. Fail places each one after the line prefix.
constexpr char kRootTagMissing[] = "root tag missing";
constexpr char kMissingGt[] = "missing >";
constexpr char kUnclosedDoctype[] = "unclosed <!DOCTYPE";
constexpr char kUnclosedAttlist[] = "unclosed <!ATTLIST";
constexpr char kMalformedAttlist[] = "malformed <!ATTLIST";
constexpr char kUnclosedComment[] = "unclosed <!--";
constexpr char kEntityLimit[] = "entity expansion exceeds limit";
constexpr char kTooDeep[] = "element nesting too deep";

// Only the four XML white-space characters count here; other control bytes are treated as content.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters that end an element name.
bool EndsTagName(char c) {
  return IsSpace(c) || c == '/' || c == '>';
}

// Characters of entity, attribute and declaration names.
bool IsNameChar(char c) {
  // Bytes of 0x80 and above are accepted, so multibyte UTF-8 names pass without being decoded.
  auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.' || u >= 0x80;
}

// Chooses 1 to 4 bytes by range. For example, U+00E9 takes the second branch and gives 0xC0|0x03 =
// 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Converts UTF-16 after its byte-order mark to UTF-8; unpaired surrogates become U+FFFD and an
// odd last byte is dropped.
std::string Utf16ToUtf8(const std::string& in, bool bigEndian) {
  std::string out;
  out.reserve(in.size());
  auto unit = [&](size_t i) -> uint32_t {
    auto a = static_cast<unsigned char>(in[i]);
    auto b = static_cast<unsigned char>(in[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  // Starts at 2 to skip the byte-order mark. The loop stops once fewer than two bytes remain,
  // which is how an odd last byte is dropped.
  for (size_t i = 2; i + 1 < in.size(); i += 2) {
    uint32_t cp = unit(i);
    // A high surrogate is combined only when a whole following unit exists and is a low surrogate.
    // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < in.size()) {
      uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // Reached by a lone low surrogate, or by a high surrogate without its pair.
    if (cp >= 0xD800 && cp <= 0xDFFF)
      cp = 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

// The numeric character reference at the start of `ref` ("&#...;"): its length and code point,
// or length 0 when it is not a valid one.
std::pair<size_t, uint32_t> CharReference(std::string_view ref) {
  // Index 2 skips the "&#" that the caller has already matched.
  size_t i = 2;
  bool hex = i < ref.size() && ref[i] == 'x';
  if (hex)
    ++i;
  uint32_t cp = 0;
  size_t digits = 0;
  for (; i < ref.size() && ref[i] != ';'; ++i, ++digits) {
    char c = ref[i];
    uint32_t d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return {0, 0};
    cp = cp * (hex ? 16 : 10) + d;
    // Checked after every digit, so cp stays far below the uint32 limit even for a long run of
    // digits.
    if (cp > 0x10FFFF)
      return {0, 0};
  }
  // Rejects a missing ';', an empty digit run, NUL and surrogates. For example, "&#x41;" gives
  // length 6 and code point 0x41.
  if (i >= ref.size() || digits == 0 || cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF))
    return {0, 0};
  return {i + 1, cp};
}

// Returns 0 for any name other than the five predefined ones; callers read 0 as "not predefined".
char PredefinedEntity(std::string_view name) {
  if (name == "lt")
    return '<';
  if (name == "gt")
    return '>';
  if (name == "amp")
    return '&';
  if (name == "quot")
    return '"';
  if (name == "apos")
    return '\'';
  return 0;
}

// The names referenced as "&name;" in an entity value.
std::vector<std::string_view> ReferencedEntities(std::string_view value) {
  std::vector<std::string_view> names;
  // Collects each '&' that is followed by at least one name character and then ';'. "&#65;" is
  // skipped because '#' is not a name character. The views point into `value`.
  for (size_t i = value.find('&'); i != std::string_view::npos; i = value.find('&', i + 1)) {
    size_t j = i + 1;
    while (j < value.size() && IsNameChar(value[j]))
      ++j;
    if (j > i + 1 && j < value.size() && value[j] == ';')
      names.push_back(value.substr(i + 1, j - i - 1));
  }
  return names;
}

// Moves the cursor p_ over the document's source. The text and attribute views it hands to the
// document point either into that source or into strings returned by doc_.Store.
class Parser {
 public:
  explicit Parser(XmlDocument& doc)
      : doc_(doc), begin_(doc.Source().data()), p_(begin_), end_(begin_ + doc.Source().size()) {}

  // Alternates markup and text: after each markup item, the bytes up to the next '<' are text of
  // the innermost open element. Text at depth 0 is dropped. Text with no '&' and no '\r' is passed
  // as a raw view, so no copy is made.
  void Run() {
    if (begin_ == end_)
      return Fail(p_, kRootTagMissing);
    // Bytes before the first '<' are skipped without any check.
    p_ = Find(p_, '<');
    if (p_ == end_)
      return Fail(p_, kRootTagMissing);
    while (p_ < end_ && failed_ == false) {
      ParseMarkup();
      if (failed_)
        break;
      const char* text = p_;
      p_ = Find(p_, '<');
      if (depth_ > 0 && p_ > text) {
        size_t length = p_ - text;
        bool plain =
            std::memchr(text, '&', length) == nullptr && std::memchr(text, '\r', length) == nullptr;
        AppendText(std::string_view(text, length), plain ? kRaw : kDecode, text);
      }
    }
    if (failed_)
      return;
    // The message names only the innermost element that is still open.
    if (depth_ > 0) {
      std::string name(frames_[depth_ - 1].node->Name());
      return Fail(end_, "unclosed tag <" + name + ">");
    }
    if (doc_.Root() == nullptr)
      Fail(end_, kRootTagMissing);
  }

 private:
  // kRaw appends the bytes as they stand; kDecode runs them through Decode.
  enum TextMode { kRaw, kDecode };

  // What an open element is collecting: its text so far, as a view while it is one undecoded
  // piece of the source, else in a reused buffer.
  struct Frame {
    XmlNode* node = nullptr;
    std::string_view view;
    std::string buffer;
    // Once this is true, the view is no longer read and all text goes to the buffer.
    bool buffered = false;
    // Count of distinct child names seen so far. groupIndex is filled only after this passes
    // kLinearGroups.
    size_t groups = 0;
    XmlNode* lastHead = nullptr;  // name group of the most recent child
    std::unordered_map<std::string_view, XmlNode*> groupIndex;

    // OpenElement uses this length as the offset of a new child inside the parent's text.
    size_t TextLength() const { return buffered ? buffer.size() : view.size(); }
  };

  // Returns end_ rather than null when the byte is absent, so callers compare the result with
  // end_.
  const char* Find(const char* from, char c) const {
    const void* hit = std::memchr(from, c, end_ - from);
    return hit == nullptr ? end_ : static_cast<const char*>(hit);
  }
  const char* Find(const char* from, std::string_view s) const {
    std::string_view rest(from, end_ - from);
    size_t at = rest.find(s);
    return at == std::string_view::npos ? end_ : from + at;
  }
  bool StartsWith(const char* at, std::string_view s) const {
    // The length is checked first, so memcmp never reads past end_.
    return static_cast<size_t>(end_ - at) >= s.size() && std::memcmp(at, s.data(), s.size()) == 0;
  }
  const char* SkipSpace(const char* at) const {
    while (at < end_ && IsSpace(*at))
      ++at;
    return at;
  }
  const char* SkipName(const char* at) const {
    while (at < end_ && IsNameChar(*at))
      ++at;
    return at;
  }

  // Only the first error is kept; later calls return at once. The line number is 1 plus the
  // newlines before `at`, with `at` clamped to end_. Every still-open element then receives the
  // text collected so far, so the partial tree keeps its text.
  void Fail(const char* at, std::string_view message) {
    if (failed_)
      return;
    failed_ = true;
    int line = 1 + static_cast<int>(std::count(begin_, std::min(at, end_), '\n'));
    std::string text = "[error near line " + std::to_string(line) + "]: ";
    text += message;
    if (text.size() > kMaxErrorLength)
      text.resize(kMaxErrorLength);
    doc_.SetError(std::move(text));
    for (size_t i = depth_; i > 0; --i)
      FinishText(frames_[i - 1]);
  }

  void ParseMarkup() {
    // Covers a '<' that is the last byte of the source.
    if (p_ + 1 >= end_)
      return Fail(p_, "unexpected <");
    char c = p_[1];
    if (c == '/')
      return ParseEndTag();
    if (c == '?')
      return ParseProcessingInstruction();
    if (c == '!') {
      if (StartsWith(p_, "<!--"))
        return SkipComment();
      if (StartsWith(p_, "<![CDATA["))
        return ParseCdata();
      if (StartsWith(p_, "<!DOCTYPE"))
        return ParseDoctype();
      return Fail(p_, "unexpected <");
    }
    // A '<' followed by white space, another '<' or a quote cannot start an element name.
    if (IsSpace(c) || c == '>' || c == '<' || c == '"' || c == '\'')
      return Fail(p_, "unexpected <");
    ParseStartTag();
  }

  // The name runs until white space, '/' or '>', so it may hold any other bytes.
  void ParseStartTag() {
    const char* tag = p_;
    const char* nameEnd = p_ + 1;
    while (nameEnd < end_ && !EndsTagName(*nameEnd))
      ++nameEnd;
    std::string_view name(p_ + 1, nameEnd - p_ - 1);
    // A second top-level element after the root has closed is rejected.
    if (rootClosed_)
      return Fail(tag, "markup outside of root element");
    if (depth_ >= kMaxXmlDepth)
      return Fail(tag, kTooDeep);
    // The node is created and linked before its attributes are read, so each attribute is attached
    // to it in source order.
    XmlNode* node = OpenElement(name);
    p_ = nameEnd;
    while (!failed_) {
      p_ = SkipSpace(p_);
      if (p_ == end_)
        return Fail(p_, kMissingGt);
      if (*p_ == '>') {
        ++p_;
        return;
      }
      // "/>" closes the element at once; a '/' that is not followed by '>' is an error.
      if (*p_ == '/') {
        if (p_ + 1 < end_ && p_[1] == '>') {
          p_ += 2;
          return CloseElement();
        }
        return Fail(p_, kMissingGt);
      }
      // ParseAttribute either fails or moves p_ past a closing quote, so this loop always ends.
      ParseAttribute(node);
    }
  }

  void ParseAttribute(XmlNode* node) {
    const char* nameStart = p_;
    while (p_ < end_ && !IsSpace(*p_) && *p_ != '=' && *p_ != '/' && *p_ != '>')
      ++p_;
    std::string_view name(nameStart, p_ - nameStart);
    p_ = SkipSpace(p_);
    if (name.empty() || p_ == end_ || *p_ != '=')
      return Fail(p_, kMissingGt);
    p_ = SkipSpace(p_ + 1);
    if (p_ == end_ || (*p_ != '"' && *p_ != '\''))
      return Fail(p_, kMissingGt);
    char quote = *p_;
    const char* valueStart = p_ + 1;
    const char* valueEnd = Find(valueStart, quote);
    if (valueEnd == end_)
      return Fail(valueEnd, std::string("missing ") + quote);
    p_ = valueEnd + 1;
    std::string_view raw(valueStart, valueEnd - valueStart);
    // A declaration is looked up only when the DOCTYPE declared some, which skips the lookup for
    // most documents.
    const XmlAttributeDecl* decl =
        doc_.HasAttributeDecls() ? doc_.FindAttributeDecl(node->Name(), name) : nullptr;
    std::optional<std::string_view> value = AttributeValue(raw, decl, valueStart);
    // After a decoding error nothing is added; failed_ is set, so the start-tag loop stops.
    if (value)
      doc_.AppendAttribute(node, name, *value);
  }

  // The decoded value of an attribute; nullopt after an error.
  std::optional<std::string_view> AttributeValue(std::string_view raw, const XmlAttributeDecl* decl,
                                                 const char* at) {
    // The raw view is returned without a copy only when there is nothing to decode and the
    // attribute is CDATA or undeclared. A decoded value is copied into the document's storage by
    // Store, so the returned view outlives the local string.
    bool plain = raw.find_first_of("&\t\n\r") == std::string_view::npos;
    if (plain && (decl == nullptr || decl->cdata))
      return raw;
    std::string value;
    if (!Decode(raw, value, true, 0, at))
      return std::nullopt;
    // Declared attributes that are not CDATA have their blanks collapsed after decoding. For
    // example, "  a   b " becomes "a b".
    if (decl != nullptr && !decl->cdata)
      CollapseBlanks(value);
    return doc_.Store(value);
  }

  // Only ' ' is collapsed. Decode has already turned literal tabs and line ends into blanks, but a
  // tab produced by a character reference stays as it is.
  static void CollapseBlanks(std::string& value) {
    std::string out;
    for (char c : value) {
      if (c == ' ' && (out.empty() || out.back() == ' '))
        continue;
      out += c;
    }
    if (!out.empty() && out.back() == ' ')
      out.pop_back();
    value = std::move(out);
  }

  // Frames are reused: the vector grows only when the depth reaches a new maximum, and a reused
  // frame has its fields reset below. A child's offset is the parent's text length so far, which
  // marks where in that text the child sits.
  XmlNode* OpenElement(std::string_view name) {
    if (frames_.size() <= depth_)
      frames_.emplace_back();
    XmlNode* node;
    if (depth_ == 0) {
      node = doc_.CreateNode(name, 0);
      doc_.SetRoot(node);
    } else {
      Frame& parent = frames_[depth_ - 1];
      node = doc_.CreateNode(name, parent.TextLength());
      LinkIntoGroup(parent, node);
    }
    Frame& frame = frames_[depth_++];
    frame.node = node;
    frame.view = {};
    frame.buffer.clear();
    frame.buffered = false;
    frame.groups = 0;
    frame.lastHead = nullptr;
    // Reset only when the index was used, since most frames never fill it.
    if (!frame.groupIndex.empty())
      frame.groupIndex = {};
    return node;
  }

  // Finds the child's name group among the parent's: by walking while there are few groups, by
  // the frame's hash index beyond, so that wide elements with many names stay linear.
  void LinkIntoGroup(Frame& parent, XmlNode* child) {
    XmlNode* head = nullptr;
    // A run of siblings with the same name hits the cached head, so no search is needed.
    if (parent.lastHead != nullptr && parent.lastHead->Name() == child->Name()) {
      head = parent.lastHead;
    } else if (parent.groups <= kLinearGroups) {
      head = ChildByName(parent.node, child->Name());
    } else {
      auto it = parent.groupIndex.find(child->Name());
      head = it == parent.groupIndex.end() ? nullptr : it->second;
    }
    // LinkChild gets the existing head of the name group, or null when this name is new under the
    // parent.
    doc_.LinkChild(parent.node, child, head);
    parent.lastHead = head == nullptr ? child : head;
    if (head != nullptr)
      return;
    ++parent.groups;
    // When the 65th distinct name arrives, the index is filled once from the parent's child chain;
    // emplace keeps the first node found for each name. After that, each new name is added on its
    // own.
    if (parent.groups == kLinearGroups + 1) {
      for (XmlNode* g = parent.node->Child(); g != nullptr; g = g->Sibling())
        parent.groupIndex.emplace(g->Name(), g);
    } else if (parent.groups > kLinearGroups + 1) {
      parent.groupIndex.emplace(child->Name(), child);
    }
  }

  void CloseElement() {
    // Text is attached only at close, once all of its pieces have been collected.
    FinishText(frames_[--depth_]);
    if (depth_ == 0)
      rootClosed_ = true;
  }

  void FinishText(Frame& frame) {
    // Buffered text is copied into document storage; unbuffered text stays a view into the source.
    doc_.SetNodeText(frame.node, frame.buffered ? doc_.Store(frame.buffer) : frame.view);
  }

  void AppendText(std::string_view text, TextMode mode, const char* at) {
    Frame& frame = frames_[depth_ - 1];
    // The first raw piece is kept as a view. A second piece, or any piece that needs decoding,
    // switches the frame to its buffer and copies the view first. For example, "a<!--c-->b" gives
    // the view "a", then the buffer "ab".
    if (mode == kRaw && !frame.buffered && frame.view.empty()) {
      frame.view = text;
      return;
    }
    if (!frame.buffered) {
      frame.buffer.assign(frame.view);
      frame.buffered = true;
    }
    if (mode == kRaw)
      frame.buffer.append(text);
    else
      Decode(text, frame.buffer, false, 0, at);
  }

  // Appends the decoded `in` to `out`: line ends, character and entity references, and in
  // attribute values white space to blanks. Returns false after an error (expansion limit).
  bool Decode(std::string_view in, std::string& out, bool attribute, int depth, const char* at) {
    // Copies each run of ordinary bytes with one append, then handles one special byte. In text,
    // both "\r\n" and a lone "\r" become "\n". In attributes, each '\r', '\n' and '\t' becomes one
    // blank, so "\r\n" gives two blanks. `depth` counts nested entity expansions.
    size_t i = 0;
    while (i < in.size()) {
      size_t run = i;
      while (run < in.size() && in[run] != '&' && in[run] != '\r' &&
             !(attribute && (in[run] == '\n' || in[run] == '\t')))
        ++run;
      out.append(in.substr(i, run - i));
      i = run;
      if (i == in.size())
        break;
      char c = in[i];
      if (c != '&') {
        out += attribute ? ' ' : '\n';
        i += (c == '\r' && !attribute && i + 1 < in.size() && in[i + 1] == '\n') ? 2 : 1;
        continue;
      }
      size_t used = DecodeReference(in.substr(i), out, attribute, depth, at);
      // Catches a failure set by any nested expansion.
      if (failed_)
        return false;
      i += used;
    }
    return true;
  }

  // Decodes the reference at the start of `ref` into `out`; returns the bytes it took. Text that
  // is not a known reference is copied as it stands.
  size_t DecodeReference(std::string_view ref, std::string& out, bool attribute, int depth,
                         const char* at) {
    // An invalid character reference is not an error: only the '&' is copied, and scanning resumes
    // after it, so the rest of the reference appears literally.
    if (ref.size() > 1 && ref[1] == '#') {
      auto [length, cp] = CharReference(ref);
      if (length == 0) {
        out += '&';
        return 1;
      }
      AppendUtf8(out, cp);
      return length;
    }
    size_t j = 1;
    while (j < ref.size() && IsNameChar(ref[j]))
      ++j;
    // A bare '&', or a name without its ';', is kept literally.
    if (j == 1 || j >= ref.size() || ref[j] != ';') {
      out += '&';
      return 1;
    }
    std::string_view name = ref.substr(1, j - 1);
    if (char predefined = PredefinedEntity(name)) {
      out += predefined;
      return j + 1;
    }
    const XmlEntity* entity = doc_.FindEntity(name);
    // An undeclared entity is kept verbatim, as "&name;".
    if (entity == nullptr) {
      out.append(ref.substr(0, j + 1));
      return j + 1;
    }
    // Each expansion charges 1 plus the value length to the shared budget, so a small entity used
    // many times still adds up. For example, a 99-byte value used 1000 times charges 100000. The
    // depth check stops chains of references nested beyond kMaxEntityDepth.
    if (depth >= kMaxEntityDepth || !Spend(1 + entity->value.size())) {
      Fail(at, kEntityLimit);
      return j + 1;
    }
    // The value is decoded again in the same mode, so references inside it expand too. The
    // caller's failed_ check covers any error.
    Decode(entity->value, out, attribute, depth + 1, at);
    return j + 1;
  }

  // expansion_ grows over the whole parse, including the walks made by RefersBack. A false result
  // means the caller must fail.
  bool Spend(size_t work) {
    expansion_ += work;
    return expansion_ <= kMaxEntityExpansion;
  }

  // The end-tag name ends at '>' or white space and must equal the innermost open name exactly.
  void ParseEndTag() {
    const char* tag = p_;
    const char* nameEnd = p_ + 2;
    while (nameEnd < end_ && *nameEnd != '>' && !IsSpace(*nameEnd))
      ++nameEnd;
    std::string_view name(p_ + 2, nameEnd - p_ - 2);
    if (depth_ == 0 || frames_[depth_ - 1].node->Name() != name)
      return Fail(tag, "unexpected closing tag </" + std::string(name) + ">");
    p_ = SkipSpace(nameEnd);
    if (p_ == end_ || *p_ != '>')
      return Fail(p_, kMissingGt);
    ++p_;
    CloseElement();
  }

  void SkipComment() {
    // The search starts after "<!--", so "<!-->" is not closed by its own dashes.
    const char* close = Find(p_ + 4, "-->");
    if (close == end_)
      return Fail(p_, kUnclosedComment);
    p_ = close + 3;
  }

  void ParseCdata() {
    // 9 is the length of "<![CDATA[". The content is appended raw, so '&' in it is not decoded;
    // outside the root it is dropped.
    const char* content = p_ + 9;
    const char* close = Find(content, "]]>");
    if (close == end_)
      return Fail(p_, "unclosed <![CDATA[");
    if (depth_ > 0)
      AppendText(std::string_view(content, close - content), kRaw, content);
    p_ = close + 3;
  }

  void ParseProcessingInstruction() {
    const char* start = p_;
    const char* close = Find(p_ + 2, "?>");
    if (close == end_)
      return Fail(start, "unclosed <?");
    const char* targetEnd = p_ + 2;
    while (targetEnd < close && !IsSpace(*targetEnd))
      ++targetEnd;
    std::string_view target(p_ + 2, targetEnd - p_ - 2);
    const char* text = SkipSpace(targetEnd);
    std::string_view body(text, std::max(text, close) - text);
    p_ = close + 2;
    // The XML declaration is not stored; only its standalone flag is kept. Other instructions,
    // including those inside the DOCTYPE subset, record whether a root already exists; the writer
    // uses that to place them before or after the root.
    if (target == "xml") {
      doc_.SetStandalone(SaysStandalone(body));
      return;
    }
    doc_.AddProcessingInstruction({target, body, doc_.Root() != nullptr});
  }

  // A loose check: after "standalone" it skips blanks, '=' and quotes, then tests for "yes". For
  // example, standalone='yes' gives true.
  static bool SaysStandalone(std::string_view decl) {
    size_t at = decl.find("standalone");
    if (at == std::string_view::npos)
      return false;
    std::string_view rest = decl.substr(at + 10);
    while (!rest.empty() &&
           (IsSpace(rest[0]) || rest[0] == '=' || rest[0] == '"' || rest[0] == '\''))
      rest.remove_prefix(1);
    return rest.starts_with("yes");
  }

  // Skips from `at` to the next unquoted ">" and past it; nullptr when there is none.
  const char* SkipDeclaration(const char* at) const {
    // Quoted parts are jumped over whole, so a '>' inside quotes does not end the declaration.
    while (at < end_ && *at != '>') {
      if (*at == '"' || *at == '\'') {
        at = Find(at + 1, *at);
        if (at == end_)
          return nullptr;
      }
      ++at;
    }
    return at == end_ ? nullptr : at + 1;
  }

  // Skips the name and external identifier, honouring quotes, until '[' or '>'. An unclosed quote
  // leaves p_ at end_, and SkipDeclaration then reports the DOCTYPE as unclosed.
  void ParseDoctype() {
    const char* start = p_;
    p_ += 9;
    while (p_ < end_ && *p_ != '[' && *p_ != '>') {
      if (*p_ == '"' || *p_ == '\'') {
        p_ = Find(p_ + 1, *p_);
        if (p_ == end_)
          break;
      }
      ++p_;
    }
    if (p_ < end_ && *p_ == '[') {
      ++p_;
      ParseInternalSubset(start);
      if (failed_)
        return;
    }
    const char* after = SkipDeclaration(p_);
    if (after == nullptr)
      return Fail(start, kUnclosedDoctype);
    p_ = after;
  }

  // Reads declarations until ']'. Entity and attribute-list declarations are parsed, comments and
  // instructions are handled as in content, and other "<!" declarations are skipped. Each unclosed
  // case cites the DOCTYPE start.
  void ParseInternalSubset(const char* doctype) {
    while (!failed_) {
      p_ = SkipSpace(p_);
      if (p_ == end_)
        return Fail(doctype, kUnclosedDoctype);
      if (*p_ == ']') {
        ++p_;
        return;
      }
      if (StartsWith(p_, "<!ENTITY")) {
        ParseEntityDecl(doctype);
      } else if (StartsWith(p_, "<!ATTLIST")) {
        ParseAttlist();
      } else if (StartsWith(p_, "<!--")) {
        SkipComment();
      } else if (StartsWith(p_, "<?")) {
        ParseProcessingInstruction();
      } else if (StartsWith(p_, "<!")) {
        const char* after = SkipDeclaration(p_);
        if (after == nullptr)
          return Fail(doctype, kUnclosedDoctype);
        p_ = after;
      } else {
        ++p_;  // parameter-entity references and stray characters
      }
    }
  }

  // 8 is the length of "<!ENTITY"; "% " marks a parameter entity. Only a name followed by a quoted
  // value is declared; any other form is skipped up to its '>'. The value is stored raw and
  // decoded at each use.
  void ParseEntityDecl(const char* doctype) {
    const char* decl = p_;
    p_ = SkipSpace(p_ + 8);
    bool parameter = false;
    if (p_ + 1 < end_ && *p_ == '%' && IsSpace(p_[1])) {
      parameter = true;
      p_ = SkipSpace(p_ + 1);
    }
    const char* nameStart = p_;
    p_ = SkipName(p_);
    std::string_view name(nameStart, p_ - nameStart);
    p_ = SkipSpace(p_);
    if (p_ < end_ && (*p_ == '"' || *p_ == '\'') && !name.empty()) {
      const char* valueEnd = Find(p_ + 1, *p_);
      if (valueEnd == end_)
        return Fail(doctype, kUnclosedDoctype);
      XmlEntity entity{name, std::string_view(p_ + 1, valueEnd - p_ - 1), parameter};
      p_ = valueEnd + 1;
      // The cycle check runs only when DeclareEntity returns true, and only for general entities,
      // since parameter entities are never expanded here.
      if (doc_.DeclareEntity(entity) && !parameter && RefersBack(entity))
        return Fail(decl, "circular entity declaration &" + std::string(name));
    }
    const char* after = SkipDeclaration(p_);
    if (after == nullptr)
      return Fail(doctype, kUnclosedDoctype);
    p_ = after;
  }

  // True when expanding the entity would reach the entity itself again. Every entity is walked
  // once; the walk counts against the expansion budget, so many declarations stay bounded.
  bool RefersBack(const XmlEntity& entity) {
    // Walks depth-first with an explicit stack of names, so deep chains use no call stack.
    std::vector<std::string_view> pending = ReferencedEntities(entity.value);
    std::vector<std::string_view> seen;
    while (!pending.empty() && !failed_) {
      std::string_view name = pending.back();
      pending.pop_back();
      if (name == entity.name)
        return true;
      // `seen` stops an entity that is reachable by several paths from being walked more than
      // once.
      if (std::find(seen.begin(), seen.end(), name) != seen.end())
        continue;
      seen.push_back(name);
      const XmlEntity* next = doc_.FindEntity(name);
      if (next == nullptr)
        continue;
      if (!Spend(1 + next->value.size())) {
        Fail(p_, kEntityLimit);
        return false;
      }
      for (std::string_view n : ReferencedEntities(next->value))
        pending.push_back(n);
    }
    return false;
  }

  // 9 is the length of "<!ATTLIST". One element name is followed by attribute declarations until
  // '>'.
  void ParseAttlist() {
    p_ = SkipSpace(p_ + 9);
    const char* elementStart = p_;
    p_ = SkipName(p_);
    std::string_view element(elementStart, p_ - elementStart);
    if (element.empty())
      return FailAttlist();
    while (!failed_) {
      p_ = SkipSpace(p_);
      if (p_ == end_)
        return Fail(p_, kUnclosedAttlist);
      if (*p_ == '>') {
        ++p_;
        return;
      }
      ParseAttributeDecl(element);
    }
  }

  void FailAttlist() { Fail(p_, p_ == end_ ? kUnclosedAttlist : kMalformedAttlist); }

  // Each declaration has a name, a type (a keyword or a parenthesised list) and a default
  // (#REQUIRED, #IMPLIED, #FIXED with a value, or a plain value). cdata is true only for the CDATA
  // keyword.
  void ParseAttributeDecl(std::string_view element) {
    const char* nameStart = p_;
    p_ = SkipName(p_);
    XmlAttributeDecl decl{element, std::string_view(nameStart, p_ - nameStart), true, {}};
    p_ = SkipSpace(p_);
    if (decl.name.empty() || p_ == end_)
      return FailAttlist();
    if (*p_ != '(') {
      const char* typeStart = p_;
      p_ = SkipName(p_);
      std::string_view type(typeStart, p_ - typeStart);
      if (type.empty())
        return FailAttlist();
      decl.cdata = type == "CDATA";
      p_ = SkipSpace(p_);
      if (type == "NOTATION" && (p_ == end_ || *p_ != '('))
        return FailAttlist();
    } else {
      decl.cdata = false;
    }
    if (p_ < end_ && *p_ == '(') {
      // The list's contents are not checked; the parse only skips to ')'.
      p_ = Find(p_, ')');
      if (p_ == end_)
        return FailAttlist();
      p_ = SkipSpace(p_ + 1);
    }
    if (p_ == end_)
      return FailAttlist();
    if (*p_ == '#') {
      const char* keyStart = p_ + 1;
      p_ = SkipName(keyStart);
      std::string_view key(keyStart, p_ - keyStart);
      // These two keep no default value.
      if (key == "REQUIRED" || key == "IMPLIED")
        return doc_.DeclareAttribute(decl);
      if (key != "FIXED")
        return FailAttlist();
      p_ = SkipSpace(p_);
    }
    if (p_ == end_ || (*p_ != '"' && *p_ != '\''))
      return FailAttlist();
    const char* valueEnd = Find(p_ + 1, *p_);
    if (valueEnd == end_)
      return Fail(valueEnd, kUnclosedAttlist);
    std::string_view raw(p_ + 1, valueEnd - p_ - 1);
    // The default is decoded and normalised as a value of this same declaration would be in a
    // start tag.
    std::optional<std::string_view> value = AttributeValue(raw, &decl, p_);
    p_ = valueEnd + 1;
    if (!value)
      return;
    decl.defaultValue = *value;
    doc_.DeclareAttribute(decl);
  }

  XmlDocument& doc_;
  const char* begin_;
  // The cursor. Every step moves it forward or fails.
  const char* p_;
  const char* end_;
  // Frames 0 to depth_-1 belong to the open elements; any frames beyond them are stale ones kept
  // for reuse.
  std::vector<Frame> frames_;
  size_t depth_ = 0;
  bool rootClosed_ = false;
  bool failed_ = false;
  size_t expansion_ = 0;
};

}  // namespace

XmlDocumentPtr ParseXmlText(std::string text) {
  auto doc = std::make_unique<XmlDocument>();
  if (text.size() >= 2) {
    auto a = static_cast<unsigned char>(text[0]);
    auto b = static_cast<unsigned char>(text[1]);
    // FE FF selects big-endian and FF FE little-endian. The converted text no longer holds the
    // mark.
    if ((a == 0xFE && b == 0xFF) || (a == 0xFF && b == 0xFE))
      text = Utf16ToUtf8(text, a == 0xFE);
  }
  doc->Source() = std::move(text);
  doc->ReserveArena(doc->Source().size());
  Parser(*doc).Run();
  return doc;
}

XmlDocumentPtr ParseXmlFile(const std::string& path) {
  // Any failure to open returns nullptr, as the header promises.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  std::string text;
  struct stat st {};
  // Reserves only for a regular file within the limit; otherwise the string grows as it reads.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<uint64_t>(st.st_size) <= kMaxXmlFileSize)
    text.reserve(static_cast<size_t>(st.st_size));
  bool ok = true;
  // The buffer doubles, so reading stays linear also when the size is not known in advance.
  std::string chunk(64 * 1024, '\0');
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0)
      break;
    // Also fails when more bytes arrive than fstat reported, once the total would pass the limit.
    if (text.size() + static_cast<size_t>(got) > kMaxXmlFileSize) {
      ok = false;
      break;
    }
    text.append(chunk.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  if (!ok)
    return nullptr;
  // Each byte is XORed with the scramble byte. WriteXmlFile applies the same XOR, and applying it
  // twice restores the byte.
  for (char& c : text)
    c = static_cast<char>(c ^ store::kFileScrambleByte);
  return ParseXmlText(std::move(text));
}

}  // namespace zpk::settingsfile
