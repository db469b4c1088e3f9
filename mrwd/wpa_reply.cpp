/*
 * Parses wpa_supplicant's text replies and event lines into structures. Replies with one key=value
 * per line go through ParseKeyValues and are read field by field with Number, NumberOr and TextOf,
 * which turn a missing or unparsable field into a fallback; scan results are tab-separated
 * columns; event lines split into an IFNAME prefix, level, name and key=value parameters. Escaped
 * text and hex bytes are decoded separately.
 */
#include "mrwd/wpa_reply.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zpk::mrwd {
namespace {

constexpr int kUnknownNoise = 9999;

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The whole text as a number of type T, or nullopt (also on overflow or trailing bytes).
template <typename T>
std::optional<T> Number(std::string_view text, int base = 10) {
  // The 0x prefix is dropped only for base 16 and only when digits follow, so "0x0411" parses as
  // 0x411 while "0x" fails.
  if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text.remove_prefix(2);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars takes no leading space or plus sign, and no minus for an unsigned T; "12a" fails
  // because end stops before the a, and empty text fails too.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

template <typename T>
T NumberOr(const std::map<std::string, std::string>& fields, const std::string& key, T fallback,
           int base = 10) {
  auto it = fields.find(key);
  if (it == fields.end())
    return fallback;
  // A missing key and an unparsable value both give `fallback`, so the caller cannot tell them
  // apart.
  return Number<T>(it->second, base).value_or(fallback);
}

std::string TextOf(const std::map<std::string, std::string>& fields, const std::string& key) {
  auto it = fields.find(key);
  return it == fields.end() ? std::string() : it->second;
}

// Calls `visit` for each line, without its "\n" or "\r\n".
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  // Text ending in a newline yields no empty last line, but two newlines in a row yield an empty
  // line between them.
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    visit(line);
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  while (true) {
    size_t tab = line.find('\t');
    // Empty columns are kept, so two tabs in a row give an empty part, and a line without a tab
    // gives one part.
    parts.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos)
      return parts;
    line.remove_prefix(tab + 1);
  }
}

struct EventName {
  std::string_view name;
  EventKind kind;
};

constexpr EventName kEventNames[] = {
    {"CTRL-EVENT-CONNECTED", EventKind::kConnected},
    {"CTRL-EVENT-DISCONNECTED", EventKind::kDisconnected},
    {"CTRL-EVENT-EAP-STARTED", EventKind::kEapStarted},
    {"CTRL-EVENT-EAP-METHOD", EventKind::kEapMethod},
    {"CTRL-EVENT-EAP-SUCCESS", EventKind::kEapSuccess},
    {"CTRL-EVENT-EAP-FAILURE", EventKind::kEapFailure},
    {"CTRL-EVENT-SSID-TEMP-DISABLED", EventKind::kSsidTempDisabled},
    {"CTRL-EVENT-SSID-REENABLED", EventKind::kSsidReenabled},
    {"CTRL-EVENT-SCAN-STARTED", EventKind::kScanStarted},
    {"CTRL-EVENT-SCAN-RESULTS", EventKind::kScanResults},
    {"CTRL-EVENT-SCAN-FAILED", EventKind::kScanFailed},
    {"CTRL-EVENT-NETWORK-NOT-FOUND", EventKind::kNetworkNotFound},
    {"CTRL-EVENT-STATE-CHANGE", EventKind::kStateChange},
    {"CTRL-EVENT-TERMINATING", EventKind::kTerminating},
};
constexpr std::string_view kEapEventPrefix = "CTRL-EVENT-EAP-";
constexpr std::string_view kConnectionTo = "Connection to ";

EventKind KindOf(std::string_view name) {
  for (const EventName& known : kEventNames) {
    if (known.name == name)
      return known.kind;
  }
  // An unlisted name that starts with CTRL-EVENT-EAP- is still reported as an EAP event
  // (kEapOther); anything else is kOther.
  return name.substr(0, kEapEventPrefix.size()) == kEapEventPrefix ? EventKind::kEapOther
                                                                   : EventKind::kOther;
}

// The "key=value" words of an event. A value in double quotes runs to the next double quote that
// no backslash escapes (wpa_supplicant escapes quotes inside SSIDs) and keeps its escapes; one in
// single quotes (certificate subjects, error texts) runs to the next single quote.
std::map<std::string, std::string> EventParams(std::string_view text) {
  std::map<std::string, std::string> params;
  while (!text.empty()) {
    size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
      break;
    text.remove_prefix(start);
    if (text[0] == '[')  // "[id=0 id_str=]" after CTRL-EVENT-CONNECTED
      text.remove_prefix(1);
    size_t equals = text.find('=');
    size_t space = text.find(' ');
    // A word whose first space comes before any '=' is skipped whole, so free text such as
    // "Connection to" never becomes a key.
    if (equals == std::string_view::npos || (space != std::string_view::npos && space < equals)) {
      text.remove_prefix(space == std::string_view::npos ? text.size() : space);
      continue;
    }
    std::string key(text.substr(0, equals));
    text.remove_prefix(equals + 1);
    std::string_view value;
    if (!text.empty() && (text[0] == '"' || text[0] == '\'')) {
      const char quote = text[0];
      size_t end = 1;
      while (end < text.size() && text[end] != quote)
        end += quote == '"' && text[end] == '\\' ? 2 : 1;
      end = std::min(end, text.size());
      value = text.substr(1, end - 1);
      text.remove_prefix(std::min(text.size(), end + 1));
    } else {
      size_t end = text.find(' ');
      value = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end);
      // Strips the ']' closing a bracketed group: in "[id=0 id_str=]" the '[' was dropped above
      // and id_str's value "]" becomes empty.
      if (!value.empty() && value.back() == ']')
        value.remove_suffix(1);
    }
    params.emplace(std::move(key), std::string(value));
  }
  return params;
}

}  // namespace

std::optional<MacAddress> ParseMac(std::string_view text) {
  constexpr size_t kMacTextLength = 17;
  // Only the 17-character colon form is accepted, with hex digits in either case; any other
  // length, separator or digit gives nullopt.
  if (text.size() != kMacTextLength)
    return std::nullopt;
  MacAddress mac{};
  for (size_t i = 0; i < mac.size(); ++i) {
    int high = HexDigit(text[3 * i]);
    int low = HexDigit(text[3 * i + 1]);
    // The separator is checked after the first five pairs only; the sixth pair ends the text.
    if (high < 0 || low < 0 || (i + 1 < mac.size() && text[3 * i + 2] != ':'))
      return std::nullopt;
    mac[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return mac;
}

std::string DecodeEscapedText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    char next = text[i + 1];
    switch (next) {
      case '\\':
      case '"':
        out += next;
        ++i;
        break;
      case 'n':
        out += '\n';
        ++i;
        break;
      case 'r':
        out += '\r';
        ++i;
        break;
      case 't':
        out += '\t';
        ++i;
        break;
      case 'e':
        out += '\033';
        ++i;
        break;
      case 'x': {
        int high = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        int low = i + 3 < text.size() ? HexDigit(text[i + 3]) : -1;
        // A \x without two hex digits keeps the backslash and leaves i in place, so the x and what
        // follows are copied literally on the next passes.
        if (high < 0 || low < 0) {
          out += c;
          break;
        }
        // Two hex digits give one byte: \x41 becomes 'A', and i moves past all four characters.
        out += static_cast<char>(high * 16 + low);
        i += 3;
        break;
      }
      default:
        // An unknown escape keeps its backslash; the next character is copied on the next pass.
        out += c;
        break;
    }
  }
  return out;
}

std::optional<std::vector<uint8_t>> DecodeHex(std::string_view text) {
  // Odd lengths are rejected; empty text gives an empty vector.
  if (text.size() % 2 != 0)
    return std::nullopt;
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    int high = HexDigit(text[2 * i]);
    int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

std::map<std::string, std::string> ParseKeyValues(std::string_view reply) {
  std::map<std::string, std::string> fields;
  ForEachLine(reply, [&](std::string_view line) {
    size_t equals = line.find('=');
    // Lines without '=' or with an empty key are ignored; a key may contain spaces ("Supplicant
    // PAE state"), a value may contain '=', and the first of a repeated key wins.
    if (equals == std::string_view::npos || equals == 0)
      return;
    fields.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
  });
  return fields;
}

std::optional<SupplicantStatus> ParseStatus(std::string_view reply) {
  auto fields = ParseKeyValues(reply);
  // A STATUS reply is recognized only by its wpa_state line; fields missing after that give empty
  // strings, nullopt or 0.
  if (!fields.count("wpa_state"))
    return std::nullopt;
  SupplicantStatus status;
  status.wpaState = TextOf(fields, "wpa_state");
  status.bssid = ParseMac(TextOf(fields, "bssid"));
  status.frequencyMhz = NumberOr<uint32_t>(fields, "freq", 0);
  status.ssid = DecodeEscapedText(TextOf(fields, "ssid"));
  if (fields.count("id"))
    status.networkId = Number<int>(fields["id"]);
  status.keyMgmt = TextOf(fields, "key_mgmt");
  status.pairwiseCipher = TextOf(fields, "pairwise_cipher");
  status.groupCipher = TextOf(fields, "group_cipher");
  status.ipAddress = TextOf(fields, "ip_address");
  status.address = ParseMac(TextOf(fields, "address"));
  status.supplicantPaeState = TextOf(fields, "Supplicant PAE state");
  status.eapState = TextOf(fields, "EAP state");
  status.selectedMethod = TextOf(fields, "selectedMethod");
  return status;
}

std::optional<SignalPoll> ParseSignalPoll(std::string_view reply) {
  auto fields = ParseKeyValues(reply);
  auto rssi = Number<int>(TextOf(fields, "RSSI"));
  auto frequency = Number<uint32_t>(TextOf(fields, "FREQUENCY"));
  // RSSI and FREQUENCY are required; the other fields are optional.
  if (!rssi || !frequency)
    return std::nullopt;
  SignalPoll poll;
  poll.rssiDbm = *rssi;
  poll.frequencyMhz = *frequency;
  poll.linkSpeedMbps = NumberOr<int>(fields, "LINKSPEED", 0);
  auto noise = Number<int>(TextOf(fields, "NOISE"));
  // A NOISE equal to kUnknownNoise, like an unparsable one, leaves noiseDbm unset.
  if (noise && *noise != kUnknownNoise)
    poll.noiseDbm = noise;
  poll.averageRssiDbm = Number<int>(TextOf(fields, "AVG_RSSI"));
  poll.averageBeaconRssiDbm = Number<int>(TextOf(fields, "AVG_BEACON_RSSI"));
  return poll;
}

std::vector<ScanResult> ParseScanResults(std::string_view reply) {
  constexpr size_t kColumns = 5;
  std::vector<ScanResult> results;
  bool header = true;
  ForEachLine(reply, [&](std::string_view line) {
    // The first line is always treated as the header, whatever it holds.
    if (header) {  // "bssid / frequency / signal level / flags / ssid"
      header = false;
      return;
    }
    auto columns = SplitTabs(line);
    // A line with only four columns is kept with an empty SSID; fewer columns, or a bad bssid,
    // frequency or level, drop the line.
    if (columns.size() < kColumns - 1)
      return;
    auto bssid = ParseMac(columns[0]);
    auto frequency = Number<uint32_t>(columns[1]);
    auto level = Number<int>(columns[2]);
    if (!bssid || !frequency || !level)
      return;
    ScanResult result;
    result.bssid = *bssid;
    result.frequencyMhz = *frequency;
    result.levelDbm = *level;
    result.flags = std::string(columns[3]);
    // The SSID is the rest of the line; escaping keeps tabs out of it.
    if (columns.size() >= kColumns)
      result.ssid = DecodeEscapedText(columns[4]);
    results.push_back(std::move(result));
  });
  return results;
}

std::optional<BssInfo> ParseBss(std::string_view reply) {
  auto fields = ParseKeyValues(reply);
  auto bssid = ParseMac(TextOf(fields, "bssid"));
  if (!bssid)
    return std::nullopt;
  BssInfo bss;
  bss.bssid = *bssid;
  if (fields.count("id"))
    bss.id = Number<uint32_t>(fields["id"]);
  bss.frequencyMhz = NumberOr<uint32_t>(fields, "freq", 0);
  bss.beaconInterval = NumberOr<uint16_t>(fields, "beacon_int", 0);
  // capabilities is read as hexadecimal; every numeric field falls back to 0.
  bss.capabilities = NumberOr<uint16_t>(fields, "capabilities", 0, 16);
  bss.levelDbm = NumberOr<int>(fields, "level", 0);
  bss.tsf = NumberOr<uint64_t>(fields, "tsf", 0);
  bss.flags = TextOf(fields, "flags");
  bss.ssid = DecodeEscapedText(TextOf(fields, "ssid"));
  // An ie or beacon_ie that is missing or not valid hex gives an empty byte list.
  bss.ies = DecodeHex(TextOf(fields, "ie")).value_or(std::vector<uint8_t>{});
  bss.beaconIes = DecodeHex(TextOf(fields, "beacon_ie")).value_or(std::vector<uint8_t>{});
  return bss;
}

std::string SupplicantEvent::Param(const std::string& key) const {
  auto it = params.find(key);
  // A missing parameter reads as an empty string, the same as one given empty.
  return it == params.end() ? std::string() : it->second;
}

// E.g. "IFNAME=wlan0 <3>CTRL-EVENT-CONNECTED - Connection to aa:bb:cc:dd:ee:ff completed [id=0
// id_str=]" gives ifname wlan0, level 3, kind kConnected, text from "- Connection" on, and params
// id=0, an empty id_str and bssid aa:bb:cc:dd:ee:ff.
std::optional<SupplicantEvent> ParseEvent(std::string_view line) {
  constexpr std::string_view kIfnamePrefix = "IFNAME=";
  SupplicantEvent event;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    line.remove_suffix(1);
  if (line.substr(0, kIfnamePrefix.size()) == kIfnamePrefix) {
    size_t space = line.find(' ');
    if (space == std::string_view::npos)
      return std::nullopt;
    event.ifname = std::string(line.substr(kIfnamePrefix.size(), space - kIfnamePrefix.size()));
    line.remove_prefix(space + 1);
  }
  size_t close = line.find('>');
  // The level must be a number between '<' and the first '>', or the line is not an event.
  if (line.empty() || line[0] != '<' || close == std::string_view::npos)
    return std::nullopt;
  auto level = Number<int>(line.substr(1, close - 1));
  if (!level)
    return std::nullopt;
  event.level = *level;
  line.remove_prefix(close + 1);
  size_t space = line.find(' ');
  event.name = std::string(line.substr(0, space));
  event.kind = KindOf(event.name);
  // A name with no space after it leaves text empty and no parameters.
  std::string_view rest =
      space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  event.text = std::string(rest);
  event.params = EventParams(rest);
  if (event.kind == EventKind::kConnected) {
    size_t to = rest.find(kConnectionTo);
    if (to != std::string_view::npos)
      event.params["bssid"] = std::string(rest.substr(to + kConnectionTo.size(), 17));
  }
  return event;
}

}  // namespace zpk::mrwd
