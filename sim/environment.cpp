/*
 * Turns the environment JSON into an Environment, checking each field's type and range, refusing
 * unknown fields, and naming the field path (such as networks[2].bssid) in any error. A Reader
 * carries the error slot through the field readers; ParseEnvironment drives ParseAdapter and then
 * ParseNetwork in file order and stops at the first failure. Security names become WPA/RSN element
 * bytes through AppendElement, and the offered WEPType codes are then read back from those bytes
 * by OfferedByElements, the same path used when a network gives raw "ies", so both forms are
 * judged alike.
 */
#include "sim/environment.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace zpk::sim {

namespace {

using nlohmann::json;

// 32 bytes is the 802.11 SSID limit; access point names are capped at 16.
constexpr size_t kMaxSsidBytes = 32;
constexpr size_t kMaxApNameBytes = 16;
// The WPA element is the vendor-specific one and counts only with kWpaOui followed by kWpaOuiType;
// the RSN element has its own ID and no OUI prefix.
constexpr uint8_t kWpaElementId = 0xDD;
constexpr uint8_t kRsnElementId = 0x30;
constexpr std::array<uint8_t, 3> kWpaOui{0x00, 0x50, 0xF2};
constexpr std::array<uint8_t, 3> kRsnOui{0x00, 0x0F, 0xAC};
constexpr std::array<uint8_t, 3> kCckmOui{0x00, 0x40, 0x96};
constexpr uint8_t kWpaOuiType = 1;
constexpr uint8_t kCipherTkip = 2;
constexpr uint8_t kCipherCcmp = 4;
constexpr uint8_t kAkm8021x = 1;
constexpr uint8_t kAkmPsk = 2;
// Simulated networks live on the loopback network: a ping to the access point answers on this
// machine and never reaches a real one.
constexpr uint8_t kLoopbackFirstOctet = 127;

enum class ElementKind { kWpa, kRsn };
enum class Akm { k8021x, kPsk, kCckm };
enum class Cipher { kTkip, kCcmp };

// One part of a security name: the element it puts into the beacon and what that element lists.
struct SecurityPart {
  ElementKind kind;
  Cipher cipher;
  Akm akm;
};

// Each name stands for one element kind, one pairwise cipher and one key management; a network's
// "security" joins names with '+'. Built once on first call.
const std::map<std::string, SecurityPart, std::less<>>& SecurityParts() {
  static const std::map<std::string, SecurityPart, std::less<>> parts = {
      {"wpa-psk-tkip", {ElementKind::kWpa, Cipher::kTkip, Akm::kPsk}},
      {"wpa-psk-aes", {ElementKind::kWpa, Cipher::kCcmp, Akm::kPsk}},
      {"wpa-eap", {ElementKind::kWpa, Cipher::kTkip, Akm::k8021x}},
      {"wpa-eap-aes", {ElementKind::kWpa, Cipher::kCcmp, Akm::k8021x}},
      {"wpa-cckm", {ElementKind::kWpa, Cipher::kTkip, Akm::kCckm}},
      {"wpa2-psk", {ElementKind::kRsn, Cipher::kCcmp, Akm::kPsk}},
      {"wpa2-psk-tkip", {ElementKind::kRsn, Cipher::kTkip, Akm::kPsk}},
      {"wpa2-eap", {ElementKind::kRsn, Cipher::kCcmp, Akm::k8021x}},
      {"wpa2-eap-tkip", {ElementKind::kRsn, Cipher::kTkip, Akm::k8021x}},
      {"wpa2-cckm", {ElementKind::kRsn, Cipher::kCcmp, Akm::kCckm}},
  };
  return parts;
}

// WEPType codes (store/records.h documents them) of each element, key management and cipher.
uint32_t WepTypeOf(ElementKind kind, Akm akm, Cipher cipher) {
  // Each element, key management and cipher triple has its own code; CCKM ignores the cipher. The
  // final return is reached only for enum values outside those listed.
  bool ccmp = cipher == Cipher::kCcmp;
  switch (kind) {
    case ElementKind::kWpa:
      switch (akm) {
        case Akm::kPsk:
          return ccmp ? 11 : 3;
        case Akm::k8021x:
          return ccmp ? 12 : 4;
        case Akm::kCckm:
          return 7;
      }
      break;
    case ElementKind::kRsn:
      switch (akm) {
        case Akm::kPsk:
          return ccmp ? 5 : 13;
        case Akm::k8021x:
          return ccmp ? 6 : 14;
        case Akm::kCckm:
          return 10;
      }
      break;
  }
  return 0;
}

// Codes for networks that announce no WPA/RSN element: open, static WEP and dynamic WEP.
constexpr uint32_t kWepTypeOpen = 0;
constexpr uint32_t kWepTypeWep = 1;
constexpr uint32_t kWepTypeAutoWep = 2;

// Names accepted in a network's "eap" field and the eapType code each sets.
const std::map<std::string, uint32_t, std::less<>>& EapMethods() {
  static const std::map<std::string, uint32_t, std::less<>> methods = {
      {"leap", 1},    {"eap-fast", 2}, {"peap-mschap", 3}, {"peap-gtc", 4},
      {"eap-tls", 5}, {"eap-ttls", 6}, {"peap-tls", 7},
  };
  return methods;
}

// Builds the element of one kind from the ciphers and key managements its parts list.
void AppendElement(ElementKind kind, const std::set<Cipher>& ciphers, const std::set<Akm>& akms,
                   std::vector<uint8_t>* ies) {
  // One cipher and one key management give an RSN body of 20 bytes (version 2, group 4, pairwise
  // count 2 plus 4, AKM count 2 plus 4, capabilities 2); the WPA body drops the capabilities but
  // opens with 4 bytes of OUI and type, giving 22.
  const auto& oui = kind == ElementKind::kWpa ? kWpaOui : kRsnOui;
  std::vector<uint8_t> body;
  if (kind == ElementKind::kWpa) {
    body.insert(body.end(), oui.begin(), oui.end());
    body.push_back(kWpaOuiType);
  }
  body.insert(body.end(), {0x01, 0x00});  // version 1
  auto cipherType = [](Cipher c) { return c == Cipher::kCcmp ? kCipherCcmp : kCipherTkip; };
  // The group cipher is TKIP whenever any part lists TKIP, so wpa2-psk+wpa2-psk-tkip announces
  // group TKIP with pairwise TKIP and CCMP.
  Cipher group = ciphers.count(Cipher::kTkip) ? Cipher::kTkip : Cipher::kCcmp;
  body.insert(body.end(), oui.begin(), oui.end());
  body.push_back(cipherType(group));
  // Counts are 16-bit little-endian; with at most two ciphers and three key managements the high
  // byte stays zero and the body stays well under the one-byte length limit.
  body.insert(body.end(), {static_cast<uint8_t>(ciphers.size()), 0x00});
  // std::set iterates in enum order, so TKIP precedes CCMP, and 802.1X, PSK, CCKM follow that
  // order.
  for (Cipher c : ciphers) {
    body.insert(body.end(), oui.begin(), oui.end());
    body.push_back(cipherType(c));
  }
  body.insert(body.end(), {static_cast<uint8_t>(akms.size()), 0x00});
  for (Akm a : akms) {
    // CCKM selectors always use kCckmOui, in WPA and RSN elements alike.
    const auto& akmOui = a == Akm::kCckm ? kCckmOui : oui;
    body.insert(body.end(), akmOui.begin(), akmOui.end());
    body.push_back(a == Akm::kCckm ? 0 : (a == Akm::kPsk ? kAkmPsk : kAkm8021x));
  }
  if (kind == ElementKind::kRsn)
    body.insert(body.end(), {0x00, 0x00});  // capabilities
  ies->push_back(kind == ElementKind::kWpa ? kWpaElementId : kRsnElementId);
  ies->push_back(static_cast<uint8_t>(body.size()));
  ies->insert(ies->end(), body.begin(), body.end());
}

// Reads the selector lists of a WPA or RSN element body (after the OUI/type of WPA). False when
// the element is malformed.
bool ReadSuites(ElementKind kind, const uint8_t* data, size_t size, std::set<Cipher>* ciphers,
                std::set<Akm>* akms) {
  const auto& oui = kind == ElementKind::kWpa ? kWpaOui : kRsnOui;
  size_t pos = 0;
  // Advances pos only when n bytes remain; comparing size - pos cannot wrap because pos never
  // exceeds size.
  auto take = [&](size_t n) {
    if (size - pos < n)
      return false;
    pos += n;
    return true;
  };
  if (!take(2) || data[0] != 1 || data[1] != 0)
    return false;
  // A body that ends after the version implies TKIP (WPA) or CCMP (RSN) as pairwise cipher and
  // 802.1X key management; a list missing further on gets the same defaults.
  if (pos == size) {
    ciphers->insert(kind == ElementKind::kWpa ? Cipher::kTkip : Cipher::kCcmp);
    akms->insert(Akm::k8021x);
    return true;
  }
  // The four group-cipher bytes are skipped: offered codes depend only on pairwise ciphers and key
  // managements.
  if (!take(4))
    return false;
  for (int list = 0; list < 2; ++list) {
    if (pos == size) {
      if (list == 0)
        ciphers->insert(kind == ElementKind::kWpa ? Cipher::kTkip : Cipher::kCcmp);
      akms->insert(Akm::k8021x);
      return true;
    }
    size_t countAt = pos;
    if (!take(2))
      return false;
    size_t count = data[countAt] | (data[countAt + 1] << 8);
    // A list that declares zero entries makes the element malformed.
    if (count == 0)
      return false;
    for (size_t i = 0; i < count; ++i) {
      size_t at = pos;
      if (!take(4))
        return false;
      // Selectors with any other OUI or type are skipped without failing, so an element listing
      // only unknown suites leaves the sets empty and offers no code.
      bool ours = std::equal(oui.begin(), oui.end(), data + at);
      bool cckm = std::equal(kCckmOui.begin(), kCckmOui.end(), data + at);
      uint8_t type = data[at + 3];
      if (list == 0 && ours && type == kCipherTkip)
        ciphers->insert(Cipher::kTkip);
      if (list == 0 && ours && type == kCipherCcmp)
        ciphers->insert(Cipher::kCcmp);
      if (list == 1 && ours && type == kAkm8021x)
        akms->insert(Akm::k8021x);
      if (list == 1 && ours && type == kAkmPsk)
        akms->insert(Akm::kPsk);
      if (list == 1 && cckm && type == 0)
        akms->insert(Akm::kCckm);
    }
  }
  // Bytes after the key-management list, such as RSN capabilities, are not read.
  return true;
}

// --- field readers -------------------------------------------------------------------------

class Reader {
 public:
  // `error` may be null; Fail then only returns false. Fail always returns false so callers can
  // return its result directly.
  explicit Reader(std::string* error) : error_(error) {}

  bool Fail(const std::string& where, const std::string& what) {
    if (error_)
      *error_ = where + ": " + what;
    return false;
  }

  // Fails on a non-object or on the first key not in `known`.
  bool CheckKnown(const json& object, const std::string& where,
                  std::initializer_list<std::string_view> known) {
    if (!object.is_object())
      return Fail(where, "expected an object");
    for (const auto& [key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end())
        return Fail(where, "unknown field \"" + key + "\"");
    }
    return true;
  }

  // Only JSON integers pass (1.0 fails); unsigned values above INT64_MAX are refused before the
  // inclusive low..high check.
  bool Int(const json& value, const std::string& where, int64_t low, int64_t high, int64_t* out) {
    if (!value.is_number_integer())
      return Fail(where, "expected an integer");
    int64_t v = value.get<int64_t>();
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX})
      return Fail(where, "out of range");
    if (v < low || v > high)
      return Fail(where,
                  "expected a value from " + std::to_string(low) + " to " + std::to_string(high));
    *out = v;
    return true;
  }

  // The limit counts bytes of the decoded string, so a 32-byte SSID may hold fewer than 32 UTF-8
  // characters.
  bool Text(const json& value, const std::string& where, size_t maxBytes, std::string* out) {
    if (!value.is_string())
      return Fail(where, "expected a string");
    *out = value.get<std::string>();
    if (out->size() > maxBytes)
      return Fail(where, "longer than " + std::to_string(maxBytes) + " bytes");
    return true;
  }

  bool Mac(const json& value, const std::string& where, MacAddress* out) {
    std::string text;
    if (!Text(value, where, 17, &text))
      return false;
    unsigned parts[6];
    char tail = 0;
    // The trailing %c catches extra text within 17 bytes: "0:11:22:33:44:55x" scans seven items
    // and fails.
    if (text.size() != 17 ||
        std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &parts[0], &parts[1], &parts[2],
                    &parts[3], &parts[4], &parts[5], &tail) != 6)
      return Fail(where, "expected a MAC address like 00:11:22:33:44:55");
    for (size_t i = 0; i < 6; ++i)
      (*out)[i] = static_cast<uint8_t>(parts[i]);
    return true;
  }

  bool Ip(const json& value, const std::string& where, Ipv4Address* out) {
    std::string text;
    // 15 bytes fits the longest dotted quad; the loopback rule then applies as for subnets.
    if (!Text(value, where, 15, &text) || inet_pton(AF_INET, text.c_str(), out->data()) != 1)
      return Fail(where, "expected an IPv4 address like 127.20.0.1");
    if ((*out)[0] != kLoopbackFirstOctet)
      return Fail(where, "expected a loopback address (127.x.y.z)");
    return true;
  }

  // Each pair must be two hex digits that from_chars consumes fully, so "0A1b" gives 0x0A, 0x1B
  // while "0g" fails; an odd length fails first.
  bool Hex(const std::string& text, const std::string& where, std::vector<uint8_t>* out) {
    if (text.size() % 2 != 0)
      return Fail(where, "expected an even number of hex digits");
    out->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
      uint8_t byte = 0;
      auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
      if (error != std::errc() || end != text.data() + i + 2)
        return Fail(where, "expected hex digits");
      out->push_back(byte);
    }
    return true;
  }

 private:
  std::string* error_;
};

bool ParseAdapter(Reader& r, const json& object, AdapterSpec* adapter) {
  // Every field is optional; absent ones keep the AdapterSpec defaults.
  const std::string at = "adapter";
  if (!r.CheckKnown(
          object, at,
          {"mac", "radioType", "driverVersion", "ndis", "regDomain", "txPower", "thirdPartySsid"}))
    return false;
  int64_t n = 0;
  if (object.contains("mac") && !r.Mac(object["mac"], at + ".mac", &adapter->mac))
    return false;
  if (object.contains("radioType")) {
    if (!r.Int(object["radioType"], at + ".radioType", 0, 0xFFFF, &n))
      return false;
    adapter->radioType = static_cast<uint32_t>(n);
  }
  if (object.contains("driverVersion")) {
    std::string text;
    unsigned major = 0, minor = 0, build = 0;
    char tail = 0;
    if (!r.Text(object["driverVersion"], at + ".driverVersion", 20, &text))
      return false;
    // "2.10.5" packs to 0x020A05; trailing text makes sscanf return 4 and fail, and the bounds
    // keep each part inside its own bits.
    if (std::sscanf(text.c_str(), "%u.%u.%u%c", &major, &minor, &build, &tail) != 3 ||
        major > 0xFFFF || minor > 0xFF || build > 0xFF)
      return r.Fail(at + ".driverVersion", "expected MAJOR.MINOR.BUILD like 3.4.17");
    adapter->driverVersion = major << 16 | minor << 8 | build;
  }
  if (object.contains("ndis")) {
    std::string text;
    if (!r.Text(object["ndis"], at + ".ndis", 10, &text) ||
        !ParseNdisVersion(text, &adapter->ndisMajor, &adapter->ndisMinor))
      return r.Fail(at + ".ndis", "expected MAJOR.MINOR like 6.20");
  }
  if (object.contains("regDomain")) {
    const json& value = object["regDomain"];
    // A string must be exactly two letters, stored low byte first, so "DE" becomes 0x4544;
    // anything else must be an integer code 0..63.
    if (value.is_string()) {
      std::string text = value.get<std::string>();
      if (text.size() != 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
          !std::isalpha(static_cast<unsigned char>(text[1])))
        return r.Fail(at + ".regDomain", "expected a code 0..63 or two letters");
      adapter->regDomain =
          static_cast<uint16_t>(static_cast<uint8_t>(text[0]) | static_cast<uint8_t>(text[1]) << 8);
    } else {
      if (!r.Int(value, at + ".regDomain", 0, 63, &n))
        return false;
      adapter->regDomain = static_cast<uint16_t>(n);
    }
  }
  if (object.contains("txPower")) {
    if (!r.Int(object["txPower"], at + ".txPower", 0, 1000, &n))
      return false;
    adapter->txPower = static_cast<uint32_t>(n);
  }
  if (object.contains("thirdPartySsid") && !r.Text(object["thirdPartySsid"], at + ".thirdPartySsid",
                                                   kMaxSsidBytes, &adapter->thirdPartySsid))
    return false;
  return true;
}

bool ParseSecurity(Reader& r, const std::string& at, Network* network) {
  // Open, WEP and dynamic WEP announce no element and offer one code each; only open leaves
  // privacy false.
  if (network->security == "open") {
    network->offered = {kWepTypeOpen};
    return true;
  }
  if (network->security == "wep" || network->security == "dynamic-wep") {
    network->privacy = true;
    network->offered = {network->security == "wep" ? kWepTypeWep : kWepTypeAutoWep};
    return true;
  }
  std::map<ElementKind, std::pair<std::set<Cipher>, std::set<Akm>>> elements;
  std::stringstream names(network->security);
  std::string name;
  // Parts of one kind merge into one element: wpa-psk-tkip+wpa2-psk builds a WPA element then an
  // RSN one (the map orders WPA first), and a repeated name adds nothing.
  while (std::getline(names, name, '+')) {
    auto part = SecurityParts().find(name);
    if (part == SecurityParts().end())
      return r.Fail(at + ".security", "unknown security \"" + name + "\"");
    elements[part->second.kind].first.insert(part->second.cipher);
    elements[part->second.kind].second.insert(part->second.akm);
  }
  for (const auto& [kind, lists] : elements)
    AppendElement(kind, lists.first, lists.second, &network->ies);
  network->privacy = true;
  // Offered codes come from the built bytes, crossing every key management with every cipher of an
  // element: wpa2-psk+wpa2-eap-tkip offers four codes, including PSK with TKIP, which neither name
  // offers alone.
  network->offered = OfferedByElements(network->ies);
  return true;
}

bool ParseWepKeys(Reader& r, const json& value, const std::string& at, Network* network) {
  // Position i in the array fills wepKeys[i].
  if (!value.is_array() || value.size() > 4)
    return r.Fail(at, "expected an array of at most 4 keys");
  for (size_t i = 0; i < value.size(); ++i) {
    std::string where = at + "[" + std::to_string(i) + "]";
    std::string text;
    if (!r.Text(value[i], where, 26, &text))
      return false;
    auto& key = network->wepKeys[i];
    // 5 or 13 characters are used as raw bytes; 10 or 26 hex digits give 5 or 13 bytes; an empty
    // string leaves that slot empty.
    if (text.size() == 5 || text.size() == 13) {
      key.assign(text.begin(), text.end());
    } else if (text.size() == 10 || text.size() == 26) {
      if (!r.Hex(text, where, &key))
        return false;
    } else if (!text.empty()) {
      return r.Fail(where, "expected 5 or 13 characters or 10 or 26 hex digits");
    }
  }
  return true;
}

bool ParseSubnet(Reader& r, const json& value, const std::string& at, Network* network) {
  std::string text;
  if (!r.Text(value, at, 18, &text))
    return false;
  size_t slash = text.find('/');
  unsigned length = 0;
  char tail = 0;
  // %u%c returning exactly 1 refuses any text after the length.
  if (slash == std::string::npos ||
      inet_pton(AF_INET, text.substr(0, slash).c_str(), network->subnet.data()) != 1 ||
      std::sscanf(text.c_str() + slash + 1, "%u%c", &length, &tail) != 1 || length < 8 ||
      length > 30)
    return r.Fail(at, "expected ADDRESS/LENGTH like 127.20.0.0/24 (length 8..30)");
  if (network->subnet[0] != kLoopbackFirstOctet)
    return r.Fail(at, "expected a loopback subnet (127.x.y.z)");
  network->prefixLength = length;
  return true;
}

bool ParseNetwork(Reader& r, const json& object, size_t index, Network* network) {
  // ssid, bssid, channel and rssi are required; other fields fall back to Network defaults.
  std::string at = "networks[" + std::to_string(index) + "]";
  if (!r.CheckKnown(object, at,
                    {"ssid", "bssid", "channel", "rssi", "security", "ies", "passphrase", "wepKeys",
                     "wepKeyIndex", "eap", "users", "apName", "apIp", "beaconPeriod", "dtimPeriod",
                     "subnet", "hidden"}))
    return false;
  for (const char* required : {"ssid", "bssid", "channel", "rssi"}) {
    if (!object.contains(required))
      return r.Fail(at, std::string("missing field \"") + required + "\"");
  }
  int64_t n = 0;
  if (!r.Text(object["ssid"], at + ".ssid", kMaxSsidBytes, &network->ssid) ||
      !r.Mac(object["bssid"], at + ".bssid", &network->bssid) ||
      !r.Int(object["channel"], at + ".channel", 1, 216, &n))
    return false;
  network->channel = static_cast<uint32_t>(n);
  if (!r.Int(object["rssi"], at + ".rssi", -100, 0, &n))
    return false;
  network->rssi = static_cast<int32_t>(n);
  if (object.contains("security") && object.contains("ies"))
    return r.Fail(at, "give either \"security\" or \"ies\", not both");
  // Raw element bytes decide privacy: elements that offer no code leave the network open.
  if (object.contains("ies")) {
    std::string text;
    if (!r.Text(object["ies"], at + ".ies", 1024, &text) ||
        !r.Hex(text, at + ".ies", &network->ies))
      return false;
    network->security = "ies";
    network->offered = OfferedByElements(network->ies);
    network->privacy = !network->offered.empty();
    if (network->offered.empty())
      network->offered = {kWepTypeOpen};
  } else {
    // With neither security nor ies the network is open.
    network->security = "open";
    if (object.contains("security") &&
        !r.Text(object["security"], at + ".security", 100, &network->security))
      return false;
    if (!ParseSecurity(r, at, network))
      return false;
  }
  if (object.contains("passphrase") &&
      !r.Text(object["passphrase"], at + ".passphrase", 64, &network->passphrase))
    return false;
  if (object.contains("wepKeys") && !ParseWepKeys(r, object["wepKeys"], at + ".wepKeys", network))
    return false;
  if (object.contains("wepKeyIndex")) {
    if (!r.Int(object["wepKeyIndex"], at + ".wepKeyIndex", 1, 4, &n))
      return false;
    network->wepKeyIndex = static_cast<uint32_t>(n);
  }
  if (object.contains("eap")) {
    std::string method;
    if (!r.Text(object["eap"], at + ".eap", 20, &method))
      return false;
    auto found = EapMethods().find(method);
    if (found == EapMethods().end())
      return r.Fail(at + ".eap", "unknown EAP method \"" + method + "\"");
    network->eapType = found->second;
  }
  if (object.contains("users")) {
    const json& users = object["users"];
    if (!users.is_object())
      return r.Fail(at + ".users", "expected an object of user names and passwords");
    // Keys are user names; each value must be a password string.
    for (const auto& [user, password] : users.items()) {
      if (!password.is_string())
        return r.Fail(at + ".users." + user, "expected a password string");
      network->users[user] = password.get<std::string>();
    }
  }
  if (object.contains("apName") &&
      !r.Text(object["apName"], at + ".apName", kMaxApNameBytes, &network->apName))
    return false;
  network->subnet = {kLoopbackFirstOctet, 168, static_cast<uint8_t>(100 + index % 100), 0};
  if (object.contains("subnet") && !ParseSubnet(r, object["subnet"], at + ".subnet", network))
    return false;
  network->apIp = network->subnet;
  network->apIp[3] |= 1;
  if (object.contains("apIp") && !r.Ip(object["apIp"], at + ".apIp", &network->apIp))
    return false;
  if (object.contains("beaconPeriod")) {
    if (!r.Int(object["beaconPeriod"], at + ".beaconPeriod", 1, 65535, &n))
      return false;
    network->beaconPeriod = static_cast<uint32_t>(n);
  }
  if (object.contains("dtimPeriod")) {
    if (!r.Int(object["dtimPeriod"], at + ".dtimPeriod", 1, 255, &n))
      return false;
    network->dtimPeriod = static_cast<uint32_t>(n);
  }
  if (object.contains("hidden")) {
    if (!object["hidden"].is_boolean())
      return r.Fail(at + ".hidden", "expected true or false");
    network->hidden = object["hidden"].get<bool>();
  }
  return true;
}

}  // namespace

// Both parts must be whole decimal numbers 0..255 (from_chars into uint8_t fails on overflow):
// "6.20" parses, "6.", "6.300" and "6.2x" fail; outputs are written only on success.
bool ParseNdisVersion(std::string_view text, uint8_t* major, uint8_t* minor) {
  size_t dot = text.find('.');
  if (dot == std::string_view::npos)
    return false;
  auto number = [](std::string_view part, uint8_t* out) {
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *out);
    return !part.empty() && error == std::errc() && end == part.data() + part.size();
  };
  uint8_t parsedMajor = 0, parsedMinor = 0;
  if (!number(text.substr(0, dot), &parsedMajor) || !number(text.substr(dot + 1), &parsedMinor))
    return false;
  *major = parsedMajor;
  *minor = parsedMinor;
  return true;
}

std::vector<uint32_t> OfferedByElements(const std::vector<uint8_t>& ies) {
  std::set<uint32_t> offered;
  size_t pos = 0;
  // Walks id, length, body triples; a truncated element ends the walk, keeping what earlier
  // elements offered.
  while (ies.size() - pos >= 2) {
    uint8_t id = ies[pos];
    size_t length = ies[pos + 1];
    if (ies.size() - pos - 2 < length)
      break;
    const uint8_t* data = ies.data() + pos + 2;
    std::set<Cipher> ciphers;
    std::set<Akm> akms;
    std::optional<ElementKind> kind;
    // Other vendor elements, unknown IDs and malformed WPA/RSN bodies are skipped without ending
    // the walk.
    if (id == kWpaElementId && length >= 4 && std::equal(kWpaOui.begin(), kWpaOui.end(), data) &&
        data[3] == kWpaOuiType) {
      if (ReadSuites(ElementKind::kWpa, data + 4, length - 4, &ciphers, &akms))
        kind = ElementKind::kWpa;
    } else if (id == kRsnElementId) {
      if (ReadSuites(ElementKind::kRsn, data, length, &ciphers, &akms))
        kind = ElementKind::kRsn;
    }
    if (kind) {
      for (Akm akm : akms) {
        for (Cipher cipher : ciphers)
          offered.insert(WepTypeOf(*kind, akm, cipher));
      }
    }
    pos += 2 + length;
  }
  // The set makes the result sorted with one entry per code.
  return {offered.begin(), offered.end()};
}

std::optional<Environment> ParseEnvironment(std::string_view text, std::string* error) {
  // With exceptions off, bad JSON yields a discarded value instead of throwing.
  json document = json::parse(text, nullptr, false);
  Reader r(error);
  if (document.is_discarded()) {
    r.Fail("environment", "not a valid JSON document");
    return std::nullopt;
  }
  if (!r.CheckKnown(document, "environment", {"adapter", "networks"}))
    return std::nullopt;
  Environment environment;
  // Both top-level keys are optional; a document without "networks" gives an environment with
  // none.
  if (document.contains("adapter") && !ParseAdapter(r, document["adapter"], &environment.adapter))
    return std::nullopt;
  if (document.contains("networks")) {
    const json& networks = document["networks"];
    if (!networks.is_array()) {
      r.Fail("networks", "expected an array");
      return std::nullopt;
    }
    // Networks keep file order; the index feeds error paths and default subnets, and the first bad
    // network aborts the whole load.
    for (size_t i = 0; i < networks.size(); ++i) {
      Network network;
      if (!ParseNetwork(r, networks[i], i, &network))
        return std::nullopt;
      environment.networks.push_back(std::move(network));
    }
  }
  return environment;
}

std::optional<Environment> LoadEnvironment(const std::string& path, std::string* error) {
  // Binary mode hands the bytes to the parser unchanged.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error)
      *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<Environment> environment = ParseEnvironment(text.str(), error);
  // Parse errors get the file path as prefix.
  if (!environment && error)
    *error = path + ": " + *error;
  return environment;
}

}  // namespace zpk::sim
