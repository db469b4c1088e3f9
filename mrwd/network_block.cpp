/*
 * Translates a stored profile into a NetworkBlock: an ordered list of wpa_supplicant network
 * fields, notes for the log and at most one refusal. TranslateProfile looks the profile's codes up
 * in constant tables and checks the EAP choice before reading any secret. It then builds the
 * fields for a radio or a wired port through BlockBuilder, whose first refusal wins and whose
 * refused blocks carry no fields. SetNetworkRequests turns the fields into SET_NETWORK commands in
 * the same order, and RedactedText prints them with secret values masked.
 */
#include "mrwd/network_block.h"

#include <algorithm>
#include <cstring>

#include "platform/hex_text.h"
#include "store/value_codes.h"

namespace zpk::mrwd {
namespace {

// Reasons for encryption codes and EAP methods that have no wpa_supplicant counterpart; they
// become the profile's refusal and are logged.
constexpr std::string_view kCckmRefusal =
    "CCKM fast roaming cannot be expressed on Linux: wpa_supplicant has no CCKM key management";
constexpr std::string_view kCkipRefusal =
    "CKIP cannot be expressed on Linux: wpa_supplicant has no CKIP cipher";
constexpr std::string_view kWapiRefusal =
    "WAPI cannot be expressed on Linux: wpa_supplicant has no WAPI key management";

// Mixed networks announce TKIP as their group cipher beside CCMP pairwise, so an AES profile
// accepts either group cipher, as the scan's classification does.
constexpr EncryptionRow kEncryptionRows[] = {
    {0, KeyFamily::kOpen, "", "", "", ""},
    {1, KeyFamily::kStaticWep, "", "", "", ""},
    {2, KeyFamily::kDynamicWep, "", "", "", ""},
    {3, KeyFamily::kPsk, "WPA", "TKIP", "TKIP", ""},
    {4, KeyFamily::kWpaEap, "WPA", "TKIP", "TKIP", ""},
    {5, KeyFamily::kPsk, "RSN", "CCMP", "CCMP TKIP", ""},
    {6, KeyFamily::kWpaEap, "RSN", "CCMP", "CCMP TKIP", ""},
    {7, KeyFamily::kRefused, "", "", "", kCckmRefusal},
    {8, KeyFamily::kRefused, "", "", "", kCkipRefusal},
    {9, KeyFamily::kRefused, "", "", "", kCkipRefusal},
    {10, KeyFamily::kRefused, "", "", "", kCckmRefusal},
    {11, KeyFamily::kPsk, "WPA", "CCMP", "CCMP TKIP", ""},
    {12, KeyFamily::kWpaEap, "WPA", "CCMP", "CCMP TKIP", ""},
    {13, KeyFamily::kPsk, "RSN", "TKIP", "TKIP", ""},
    {14, KeyFamily::kWpaEap, "RSN", "TKIP", "TKIP", ""},
    {15, KeyFamily::kRefused, "", "", "", kWapiRefusal},
    {16, KeyFamily::kRefused, "", "", "", kWapiRefusal},
};
// One row per encryption code the store knows, so adding a code without a row fails to compile;
// lookups still go by wepType, not by position. Code 5, for example, gives WPA-PSK with proto RSN,
// pairwise CCMP and group "CCMP TKIP".
static_assert(std::size(kEncryptionRows) == store::kWepTypeCount);

// FAST provisions its PAC in band, anonymously or server-authenticated (3), since the profile
// has no place for a CA certificate; anonymous provisioning allows only MSCHAPv2 inside.
constexpr EapMethodRow kEapMethodRows[] = {
    {store::kEapTypeLeap, "LEAP", "", "", EapCredentialKind::kPassword, false, "",
     store::GetLeapCredentials},
    {store::kEapTypeFast, "FAST", "fast_provisioning=3", "auth=MSCHAPV2", EapCredentialKind::kFast,
     false, "", store::GetEapFastCredentials},
    {store::kEapTypePeapMschap, "PEAP", "", "auth=MSCHAPV2", EapCredentialKind::kPassword, true, "",
     store::GetPeapMschapCredentials},
    {store::kEapTypePeapGtc, "PEAP", "", "auth=GTC", EapCredentialKind::kPassword, true, "",
     store::GetPeapGtcCredentials},
    {store::kEapTypeTls, "TLS", "", "", EapCredentialKind::kUserCertificate, true, "",
     store::GetEapTlsCredentials},
    {store::kEapTypeTtls, "TTLS", "", "", EapCredentialKind::kPassword, true, "",
     store::GetEapTtlsCredentials},
    {store::kEapTypePeapTls, "PEAP", "", "auth=TLS", EapCredentialKind::kInnerCertificate, true, "",
     store::GetPeapTlsCredentials},
    {store::kEapTypeWapiCert, "", "", "", EapCredentialKind::kRefused, false, kWapiRefusal,
     store::GetWapiCertCredentials},
};

// "Auto-EAP" runs EAP inside the tunnel with the password methods a profile can serve. Each
// method needs its own "autheap=" (wpa_supplicant reads one method per prefix).
constexpr TtlsInnerRow kTtlsInnerRows[] = {
    {0, "Auto-EAP", "autheap=MSCHAPV2 autheap=GTC"},
    {1, "MSCHAPV2", "auth=MSCHAPV2"},
    {2, "MSCHAP", "auth=MSCHAP"},
    {3, "PAP", "auth=PAP"},
    {4, "CHAP", "auth=CHAP"},
    {5, "EAP-MSCHAPV2", "autheap=MSCHAPV2"},
};

// The static_assert ties the number of 802.11 authentication rows to the store's labels.
constexpr AuthRow kAuthRows[] = {{0, "OPEN"}, {1, "SHARED"}, {2, "LEAP"}};
static_assert(std::size(kAuthRows) == store::kAuthTypeLabels.size());

// Replaces secret values in text meant for the log.
constexpr std::string_view kRedacted = "******";
// A pass phrase of exactly 64 hex digits is the raw key; any other must have 8 to 63 characters.
constexpr size_t kPskHexLength = 64;
constexpr size_t kPassphraseMin = 8;
constexpr size_t kPassphraseMax = 63;

// Linear search on the member that `key` names; returns the first matching row, or nullptr for an
// unknown code, which every caller turns into a refusal or a skip.
template <typename Row>
const Row* FindRow(std::span<const Row> rows, uint32_t code, uint32_t Row::*key) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*key == code; });
  return it == rows.end() ? nullptr : &*it;
}

// Stops at the first NUL or after `width` bytes, since profile fields may fill their width.
std::string FieldText(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

// Builds one block; the first refusal wins and ends the translation.
class BlockBuilder {
 public:
  // Fields keep insertion order, which SetNetworkRequests and Configure's error messages rely on;
  // `secret` marks the values RedactedText masks.
  void Add(std::string_view name, std::string value, bool secret = false) {
    block_.fields.push_back({std::string(name), std::move(value), secret});
  }
  void AddKeyword(std::string_view name, std::string_view keyword) {
    if (!keyword.empty())
      Add(name, std::string(keyword));
  }
  // Profile text: hexadecimal, left out when empty.
  void AddText(std::string_view name, std::string_view text, bool secret = false) {
    // Hex keeps any byte, space or quote of the profile text from breaking the one-line
    // SET_NETWORK command.
    if (!text.empty())
      Add(name, HexEncoded(text), secret);
  }
  void AddConstant(std::string_view name, std::string_view constant) {
    // Constant values go in quotes, so wpa_supplicant reads them as literal text.
    if (!constant.empty())
      Add(name, QuotedValue(constant));
  }
  void Refuse(std::string reason) {
    // Later refusals are ignored, so the log names the first thing that failed.
    if (block_.refusal.empty())
      block_.refusal = std::move(reason);
  }
  void Note(std::string note) { block_.notes.push_back(std::move(note)); }
  bool Refused() const { return block_.Refused(); }
  NetworkBlock Take() {
    // A refused block loses its fields, so no partial block, secrets included, reaches the
    // supplicant.
    if (block_.Refused())
      block_.fields.clear();
    return std::move(block_);
  }

 private:
  NetworkBlock block_;
};

bool IsPrintableAscii(std::string_view text) {
  // Only bytes 0x20 to 0x7E count, so a tab or a non-ASCII character refuses the pass phrase.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

void AddPassphrase(const store::ProfileRecord& profile, BlockBuilder& b) {
  std::string passphrase = store::GetPassphrase(profile);
  // Example: "secret" has 6 characters and is refused, "correct horse" is quoted, and 64 hex
  // digits go in unquoted as the key.
  if (passphrase.size() == kPskHexLength && store::IsHexText(passphrase)) {
    b.Add("psk", passphrase, true);  // the raw key, unquoted
    return;
  }
  if (passphrase.size() < kPassphraseMin || passphrase.size() > kPassphraseMax ||
      !IsPrintableAscii(passphrase)) {
    b.Refuse("the pass phrase must be 8 to 63 printable ASCII characters or 64 hexadecimal digits");
    return;
  }
  // wpa_supplicant takes the pass phrase up to the last quote, so quotes inside are kept.
  b.Add("psk", QuotedValue(passphrase), true);
}

void AddAuthAlg(const store::ProfileRecord& profile, BlockBuilder& b) {
  // An unknown code refuses; a known one adds auth_alg with its row's keyword, e.g. code 1 gives
  // SHARED.
  const AuthRow* row = FindRow(AuthRows(), profile.AuthType, &AuthRow::authType);
  if (row == nullptr) {
    b.Refuse("unknown 802.11 authentication code " + std::to_string(profile.AuthType));
    return;
  }
  b.AddKeyword("auth_alg", row->authAlg);
}

void AddWepKeys(const store::ProfileRecord& profile, BlockBuilder& b) {
  store::WepKeys keys;
  if (store::GetWepKeys(&profile, &keys) != 0) {
    b.Refuse("the static WEP keys cannot be read");
    return;
  }
  // firstKey is 1-based, so 0 means no key has been found yet.
  int firstKey = 0;
  for (size_t i = 0; i < store::kWepKeyCount; ++i) {
    const store::WepKey& key = keys.keys[i];
    // 40-bit keys take 5 bytes and 104-bit keys 13; any other kind leaves the slot out of the
    // block.
    size_t length = key.kind == store::kWepKey40 ? 5 : key.kind == store::kWepKey104 ? 13 : 0;
    if (length == 0)
      continue;
    if (firstKey == 0)
      firstKey = static_cast<int>(i) + 1;
    b.Add("wep_key" + std::to_string(i),
          platform::LowerHex(std::span<const uint8_t>(key.bytes.data(), length)), true);
  }
  if (firstKey == 0) {
    b.Refuse("static WEP needs at least one WEP key");
    return;
  }
  // A stored transmit key of 0 falls back to the first key present, and the stored number is
  // lowered by one for wep_tx_keyidx. Example: keys only in slots 1 and 2 with transmit key 0 give
  // firstKey 2 and wep_tx_keyidx 1.
  int transmitKey = keys.transmitKey != 0 ? keys.transmitKey : firstKey;
  b.Add("wep_tx_keyidx", std::to_string(transmitKey - 1));
}

// A file name inside a folder: no folder part, nothing that leaves the folder.
bool IsPlainFileName(std::string_view name) {
  // Rejects "", ".", ".." and any name with '/', e.g. "../ca.pem" or "/etc/ca.pem".
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// With no CA the block still goes ahead, with a note only. A file reference must be a plain name
// before the locator looks it up, and the suffix "2" selects the inner-phase field.
void AddAuthority(const store::CertificateReference& ca, const CertificateLocator& certificates,
                  std::string_view suffix, BlockBuilder& b) {
  if (ca.kind == store::kCertNone) {
    b.Note("no CA certificate in the profile: the server's certificate is not verified");
    return;
  }
  if (ca.kind == store::kCertFile && !IsPlainFileName(ca.fileName)) {
    b.Refuse("the CA certificate reference is not a plain file name");
    return;
  }
  std::optional<AuthoritySetting> setting = certificates.Authority(ca);
  if (!setting) {
    b.Refuse("the CA certificate " + store::CertificateReferenceText(ca) + " was not found");
    return;
  }
  b.AddText(setting->field + std::string(suffix), setting->path);
}

void AddUserCertificate(const store::EapCredentials& credentials,
                        const CertificateLocator& certificates, std::string_view suffix,
                        BlockBuilder& b) {
  // Both the certificate and its private key are required; if either is missing the profile is
  // refused, with the certificate named by its hash in lower hex.
  if (!credentials.hasUserCertificate) {
    b.Refuse("the profile names no user certificate");
    return;
  }
  std::optional<UserCertificateFiles> files =
      certificates.UserCertificate(credentials.userCertificate);
  if (!files) {
    b.Refuse("the user certificate hash://" + platform::LowerHex(credentials.userCertificate) +
             " or its private key was not found");
    return;
  }
  b.AddText("client_cert" + std::string(suffix), files->certificate);
  b.AddText("private_key" + std::string(suffix), files->privateKey);
}

void AddPacFile(const store::ProfileRecord& profile, const store::EapCredentials& credentials,
                const TranslationInputs& inputs, BlockBuilder& b) {
  // Without a named PAC file, the name is built from the profile name in hex: a profile "Office"
  // gets profile-4f6666696365.pac in the PAC folder.
  std::string name = credentials.pacFile;
  if (name.empty()) {
    // wpa_supplicant writes the PAC it provisions here, one file per profile.
    std::string profileName = FieldText(profile.ConfigName, store::kNameWidth);
    name = "profile-" + HexEncoded(profileName) + ".pac";
  } else if (!IsPlainFileName(name)) {
    b.Refuse("the PAC file reference is not a plain file name");
    return;
  }
  b.AddText("pac_file", inputs.pacFolder + "/" + name);
  if (!credentials.pacPassword.empty())
    b.Note("the PAC password is not used: wpa_supplicant keeps PAC files of its own format");
}

void AddEap(const store::ProfileRecord& profile, const EapMethodRow& row,
            const TranslationInputs& inputs, const CertificateLocator& certificates,
            BlockBuilder& b) {
  store::EapCredentials credentials;
  // Credentials come through the row's own reader; a non-zero result refuses before any field of
  // the method is added.
  if (row.read(&profile, &credentials) != 0) {
    b.Refuse("the credentials of the EAP method cannot be read");
    return;
  }
  b.AddKeyword("eap", row.eap);
  b.AddText("identity", credentials.user);
  std::string_view phase2 = row.phase2;
  // For TTLS the phase-2 text comes from the global inner method, not the row: code 0, for
  // example, gives "autheap=MSCHAPV2 autheap=GTC".
  if (row.eapType == store::kEapTypeTtls) {
    const TtlsInnerRow* inner =
        FindRow(TtlsInnerRows(), inputs.ttlsInnerMethod, &TtlsInnerRow::code);
    if (inner == nullptr) {
      b.Refuse("unknown TTLS inner method code " + std::to_string(inputs.ttlsInnerMethod));
      return;
    }
    phase2 = inner->phase2;
  }
  b.AddConstant("phase1", row.phase1);
  b.AddConstant("phase2", phase2);
  switch (row.credentials) {
    case EapCredentialKind::kPassword:
      b.AddText("password", credentials.password, true);
      break;
    case EapCredentialKind::kFast:
      b.AddText("password", credentials.password, true);
      AddPacFile(profile, credentials, inputs, b);
      break;
    case EapCredentialKind::kUserCertificate:
      AddUserCertificate(credentials, certificates, "", b);
      break;
    // PEAP with an inner certificate needs both the certificate and its CA for the inner phase;
    // the outer CA is added below as well, since the row validates the server.
    case EapCredentialKind::kInnerCertificate:
      AddUserCertificate(credentials, certificates, "2", b);
      AddAuthority(credentials.ca, certificates, "2", b);
      break;
    // The refused kind returns before the server check, so the refusal is all that is added.
    case EapCredentialKind::kRefused:
      b.Refuse(std::string(row.refusal));
      return;
  }
  if (row.validatesServer)
    AddAuthority(credentials.ca, certificates, "", b);
}

// Codes that do not fit together, or that wpa_supplicant cannot express, end the translation
// before anything is read from the secret blocks.
const EapMethodRow* CheckEapChoice(const store::ProfileRecord& profile, BlockBuilder& b) {
  // Refuses non-EAP encryption that names an EAP method, EAP encryption that names none or an
  // unknown one, and a method with no counterpart. A refused method's row is still returned, so
  // the caller checks Refused() rather than the pointer.
  const bool eapClass = store::IsEapClass(profile.WEPType);
  if (!eapClass && profile.EAPType != 0) {
    b.Refuse("encryption code " + std::to_string(profile.WEPType) +
             " takes no EAP method, but the profile names EAP method " +
             std::to_string(profile.EAPType));
    return nullptr;
  }
  if (!eapClass)
    return nullptr;
  const EapMethodRow* row = FindRow(EapMethodRows(), profile.EAPType, &EapMethodRow::eapType);
  if (row == nullptr) {
    b.Refuse(profile.EAPType == 0 ? "encryption code " + std::to_string(profile.WEPType) +
                                        " needs an EAP method, but the profile names none"
                                  : "unknown EAP method code " + std::to_string(profile.EAPType));
    return nullptr;
  }
  if (row->credentials == EapCredentialKind::kRefused)
    b.Refuse(std::string(row->refusal));
  return row;
}

void TranslateRadio(const store::ProfileRecord& profile, const EncryptionRow& encryption,
                    const EapMethodRow* eap, const TranslationInputs& inputs,
                    const CertificateLocator& certificates, BlockBuilder& b) {
  // scan_ssid is added only together with an SSID, since an empty SSID adds no ssid field.
  std::string ssid = FieldText(profile.SSID, store::kNameWidth);
  b.AddText("ssid", ssid);
  if (!ssid.empty())
    b.Add("scan_ssid", "1");  // finds networks that hide their SSID
  switch (encryption.family) {
    case KeyFamily::kOpen:
      b.Add("key_mgmt", "NONE");
      break;
    case KeyFamily::kStaticWep:
      b.Add("key_mgmt", "NONE");
      AddAuthAlg(profile, b);
      AddWepKeys(profile, b);
      break;
    case KeyFamily::kDynamicWep:
      b.Add("key_mgmt", "IEEE8021X");
      AddAuthAlg(profile, b);
      break;
    case KeyFamily::kPsk:
    case KeyFamily::kWpaEap:
      b.Add("key_mgmt", encryption.family == KeyFamily::kPsk ? "WPA-PSK" : "WPA-EAP");
      b.AddKeyword("proto", encryption.proto);
      b.AddKeyword("pairwise", encryption.pairwise);
      b.AddKeyword("group", encryption.group);
      // For the WPA families the 802.11 authentication code is not used; a non-zero one gets a
      // note, not a refusal.
      if (profile.AuthType != 0)
        b.Note("the 802.11 authentication choice applies to WEP networks only; WPA uses open");
      break;
    case KeyFamily::kRefused:
      b.Refuse(std::string(encryption.refusal));
      return;
  }
  if (encryption.family == KeyFamily::kPsk)
    AddPassphrase(profile, b);
  // The EAP part is skipped once refused, so no credentials are read for a block that Take will
  // clear.
  if (eap != nullptr && !b.Refused())
    AddEap(profile, *eap, inputs, certificates, b);
}

// A wired port runs 802.1X or nothing: only the EAP method of the profile counts.
void TranslateWired(const store::ProfileRecord& profile, const EapMethodRow* eap,
                    const TranslationInputs& inputs, const CertificateLocator& certificates,
                    BlockBuilder& b) {
  // Without EAP only encryption code 0 is accepted, giving key_mgmt NONE; every other code
  // refuses, e.g. a PSK profile.
  if (eap == nullptr) {
    if (profile.WEPType != 0) {
      b.Refuse("a wired port has no pre-shared key or static key encryption");
      return;
    }
    b.Add("key_mgmt", "NONE");
    return;
  }
  // With EAP the encryption code plays no part: a WPA-EAP profile becomes plain IEEE8021X on the
  // port.
  b.Add("key_mgmt", "IEEE8021X");
  // No EAPOL-Key frames follow the authentication on a wired port.
  b.Add("eapol_flags", "0");
  AddEap(profile, *eap, inputs, certificates, b);
}

}  // namespace

// Returns the value of the first field with that name, or nullopt when there is none.
std::optional<std::string> NetworkBlock::Value(std::string_view name) const {
  for (const NetworkField& field : fields) {
    if (field.name == name)
      return field.value;
  }
  return std::nullopt;
}

std::span<const EncryptionRow> EncryptionRows() {
  return kEncryptionRows;
}
std::span<const EapMethodRow> EapMethodRows() {
  return kEapMethodRows;
}
std::span<const TtlsInnerRow> TtlsInnerRows() {
  return kTtlsInnerRows;
}
std::span<const AuthRow> AuthRows() {
  return kAuthRows;
}

// An unknown encryption code refuses at once. The EAP check runs next, so codes that do not fit
// together refuse before any secret is read.
NetworkBlock TranslateProfile(const store::ProfileRecord& profile, const TranslationInputs& inputs,
                              const CertificateLocator& certificates) {
  BlockBuilder b;
  const EncryptionRow* encryption =
      FindRow(EncryptionRows(), profile.WEPType, &EncryptionRow::wepType);
  if (encryption == nullptr) {
    b.Refuse("unknown encryption code " + std::to_string(profile.WEPType));
    return b.Take();
  }
  const EapMethodRow* eap = CheckEapChoice(profile, b);
  if (b.Refused())
    return b.Take();
  if (inputs.medium == Medium::kWired)
    TranslateWired(profile, eap, inputs, certificates, b);
  else
    TranslateRadio(profile, *encryption, eap, inputs, certificates, b);
  return b.Take();
}

// Example: network 0 and the field ssid "4f6666696365" give "SET_NETWORK 0 ssid 4f6666696365". A
// refused block yields no requests, since Take cleared its fields.
std::vector<std::string> SetNetworkRequests(int networkId, const NetworkBlock& block) {
  std::vector<std::string> requests;
  for (const NetworkField& field : block.fields)
    requests.push_back("SET_NETWORK " + std::to_string(networkId) + " " + field.name + " " +
                       field.value);
  return requests;
}

// Fields become space-separated name=value pairs, e.g. "key_mgmt=WPA-PSK psk=******".
std::string RedactedText(const NetworkBlock& block) {
  std::string text;
  for (const NetworkField& field : block.fields) {
    if (!text.empty())
      text += ' ';
    text += field.name + "=" + (field.secret ? std::string(kRedacted) : field.value);
  }
  return text;
}

std::string HexEncoded(std::string_view bytes) {
  return platform::LowerHex(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Nothing is escaped, so quotes inside stay as they are, which AddPassphrase relies on.
std::string QuotedValue(std::string_view constant) {
  return "\"" + std::string(constant) + "\"";
}

}  // namespace zpk::mrwd
