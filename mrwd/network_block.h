#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/credentials.h"
#include "store/records.h"

// Turns the profile in force into a wpa_supplicant network block: the translation from every
// stored AuthType / WEPType / EAPType combination to network fields, kept as data (the tables
// below), and the encoding of each value in wpa_supplicant's control-interface syntax.
//
// Every text that comes from the profile (SSID, user name, password, file paths) is written as
// bare hexadecimal, which wpa_supplicant reads as the raw bytes: no quote, space or newline in a
// profile can end a value early, add a field or start another command. Quoted values are only
// the table's own constants and a pass phrase that was checked to be printable ASCII.

namespace zpk::mrwd {

// How the interface is reached: a radio (SSID, 802.11 key management, scans) or a wired port
// (802.1X only; the SSID and the encryption choice play no part).
enum class Medium { kRadio, kWired };

// One field as SET_NETWORK takes it: `value` is already in wpa_supplicant's syntax.
struct NetworkField {
  std::string name;
  std::string value;
  bool secret = false;  // a password, key or pass phrase: never logged
  bool operator==(const NetworkField&) const = default;
};

// The result of a translation. Either `fields` (in the order they should be set) or a non-empty
// `refusal` that says, for the status and the log, why the profile cannot be expressed here.
struct NetworkBlock {
  std::vector<NetworkField> fields;
  std::string refusal;
  // Log lines about profile choices that have no effect here (never secrets).
  std::vector<std::string> notes;

  bool Refused() const { return !refusal.empty(); }
  // The field's value, or nullopt when the block has no such field.
  std::optional<std::string> Value(std::string_view name) const;
};

// How a key-management family is written.
enum class KeyFamily {
  kOpen,        // key_mgmt=NONE
  kStaticWep,   // key_mgmt=NONE with wep_key0..3
  kDynamicWep,  // key_mgmt=IEEE8021X, keys from 802.1X
  kPsk,         // key_mgmt=WPA-PSK with psk
  kWpaEap,      // key_mgmt=WPA-EAP
  kRefused,     // no counterpart in wpa_supplicant
};

// One row per WEPType code (0..16).
struct EncryptionRow {
  uint32_t wepType;
  KeyFamily family;
  std::string_view proto;     // empty: not written
  std::string_view pairwise;  // empty: not written
  std::string_view group;     // empty: not written
  std::string_view refusal;   // for kRefused
};

// What an EAP method needs from the profile.
enum class EapCredentialKind {
  kPassword,          // user name and password (LEAP, PEAP-MSCHAP, PEAP-GTC, TTLS)
  kFast,              // user name, password and the PAC file
  kUserCertificate,   // user name and user certificate with its key (TLS)
  kInnerCertificate,  // as kUserCertificate, inside PEAP (PEAP-TLS)
  kRefused,
};

// One row per EAPType code (1..8).
struct EapMethodRow {
  uint32_t eapType;
  std::string_view eap;     // wpa_supplicant's method name
  std::string_view phase1;  // empty: not written
  std::string_view phase2;  // empty: not written (TTLS takes it from the global inner method)
  EapCredentialKind credentials;
  bool validatesServer;  // a CA certificate reference applies
  std::string_view refusal;
  // Reads the method's credentials from the record (the store's accessor).
  int (*read)(const store::ProfileRecord*, store::EapCredentials*);
};

// One row per TTLSInnerMethod code of GlobalConfig (0..5).
struct TtlsInnerRow {
  uint32_t code;
  std::string_view label;
  std::string_view phase2;
};

// One row per AuthType code (0..2); the 802.11 authentication of WEP networks.
struct AuthRow {
  uint32_t authType;
  std::string_view authAlg;
};

std::span<const EncryptionRow> EncryptionRows();
std::span<const EapMethodRow> EapMethodRows();
std::span<const TtlsInnerRow> TtlsInnerRows();
std::span<const AuthRow> AuthRows();

// The CA setting a reference resolves to: `field` is "ca_cert" (a file) or "ca_path" (a folder).
struct AuthoritySetting {
  std::string field;
  std::string path;
};

// A user certificate and the file that holds its private key (the same file when it holds both).
struct UserCertificateFiles {
  std::string certificate;
  std::string privateKey;
};

// Where certificate references lead. Each lookup returns nullopt when the reference names nothing
// that exists; the translation then refuses with a reason.
class CertificateLocator {
 public:
  virtual ~CertificateLocator() = default;
  // For a reference of kind 1, 2 or 3.
  virtual std::optional<AuthoritySetting> Authority(
      const store::CertificateReference& reference) const = 0;
  virtual std::optional<UserCertificateFiles> UserCertificate(
      const std::array<uint8_t, store::kThumbprintSize>& thumbprint) const = 0;
};

// What a translation needs besides the profile.
struct TranslationInputs {
  Medium medium = Medium::kRadio;
  uint32_t ttlsInnerMethod = 0;  // GlobalConfig TTLSInnerMethod
  // A folder that mrwd owns, where wpa_supplicant keeps EAP-FAST PAC files (it writes them when
  // it provisions one).
  std::string pacFolder;
};

// The network block for `profile`; never throws. A combination wpa_supplicant cannot express, an
// inconsistent or unknown code, or a credential that cannot be used is a refusal.
NetworkBlock TranslateProfile(const store::ProfileRecord& profile, const TranslationInputs& inputs,
                              const CertificateLocator& certificates);

// "SET_NETWORK <id> <name> <value>", one request per field. The requests carry the secrets in
// the clear: send them, never log them (RedactedText is the loggable form).
std::vector<std::string> SetNetworkRequests(int networkId, const NetworkBlock& block);
// The block for a log line: secrets shown as "******".
std::string RedactedText(const NetworkBlock& block);

// Value encoders, in wpa_supplicant's syntax: bytes as bare lower-case hexadecimal (empty for
// no bytes), and a constant in double quotes.
std::string HexEncoded(std::string_view bytes);
std::string QuotedValue(std::string_view constant);

}  // namespace zpk::mrwd
