/*
 * Turns a user's typed credential edits into calls on the store's setters. WEP key text is parsed
 * into a WepKeyEntry and stored with a text-or-hex flag kept in a byte of Save4. A transmit key
 * can only be chosen among keys already set. EAP changes are routed by the record's EAPType: each
 * method refuses the parts it cannot take, and the password methods read the current credentials
 * first so that parts not given are written back unchanged. Secrets copied into locals are wiped
 * by small guard objects when their scope ends.
 */
#include "session/credential_edit.h"

#include <string.h>

#include <cstring>
#include <string>

#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::session {

namespace {

// The EAPType values this file switches on; WAPI certificates use the store's own
// kEapTypeWapiCert.
constexpr uint32_t kEapLeap = 1;
constexpr uint32_t kEapFast = 2;
constexpr uint32_t kEapPeapMschap = 3;
constexpr uint32_t kEapPeapGtc = 4;
constexpr uint32_t kEapTls = 5;
constexpr uint32_t kEapTtls = 6;
constexpr uint32_t kEapPeapTls = 7;
// A 64-character pass phrase that is not all hex digits gets the hexadecimal message rather than
// the length one.
constexpr size_t kHexKeyLength = 64;
// Byte of Save4 holding one bit per WEP key: bit n-1 is set when key n was typed as text.
constexpr size_t kWepAsciiFlagsOffset = 104;
// Key sizes in bytes, typed either as that many characters of text or as twice as many hex digits
// (10 or 26).
constexpr size_t kWep40Bytes = 5;
constexpr size_t kWep104Bytes = 13;

// Text given, else the stored text; the setters take terminated strings.
std::string Chosen(const std::optional<std::string_view>& given, const std::string& stored) {
  return given ? std::string(*given) : stored;
}

// Clears the secrets that were read back to be written again.
struct WipeCredentials {
  store::EapCredentials& credentials;
  // Runs on every return path, including the early return after a failed read, so copies of stored
  // passwords never outlive the call.
  ~WipeCredentials() {
    explicit_bzero(credentials.password.data(), credentials.password.size());
    explicit_bzero(credentials.pacPassword.data(), credentials.pacPassword.size());
  }
};

struct WipeText {
  std::string& text;
  // Each guard is declared after the string it guards, so it is destroyed first and wipes the
  // string before the string's buffer is released.
  ~WipeText() { explicit_bzero(text.data(), text.size()); }
};

// EAP-FAST: every part may change; the rest is written back as it was.
int ApplyEapFast(store::ProfileRecord* record, const EapChange& change) {
  store::EapCredentials current;
  WipeCredentials wipe{current};
  // The current values fill in every part the change leaves empty.
  store::GetEapFastCredentials(record, &current);
  std::string user = Chosen(change.user, current.user);
  std::string password = Chosen(change.password, current.password);
  std::string pacFile = Chosen(change.pacFile, current.pacFile);
  std::string pacPassword = Chosen(change.pacPassword, current.pacPassword);
  WipeText wipePassword{password};
  WipeText wipePac{pacPassword};
  return store::SetEapFastCredentials(record, user.c_str(), password.c_str(), pacFile.c_str(),
                                      pacPassword.c_str());
}

// PEAP-MSCHAP, PEAP-GTC and EAP-TTLS: user, password and CA. The setter clears both blocks, so
// what is not given is written back as it was.
int ApplyPasswordMethod(store::ProfileRecord* record, const EapChange& change) {
  // The getter and setter come from the same EAPType, so a record is read and written by one
  // method; any type other than the two PEAP ones gets the TTLS pair.
  auto get = record->EAPType == kEapPeapMschap ? store::GetPeapMschapCredentials
             : record->EAPType == kEapPeapGtc  ? store::GetPeapGtcCredentials
                                               : store::GetEapTtlsCredentials;
  auto set = record->EAPType == kEapPeapMschap ? store::SetPeapMschapCredentials
             : record->EAPType == kEapPeapGtc  ? store::SetPeapGtcCredentials
                                               : store::SetEapTtlsCredentials;
  store::EapCredentials current;
  WipeCredentials wipe{current};
  int result = get(record, &current);
  // A failed read stops here, before anything is written back.
  if (result != store::kResultDone)
    return result;
  std::string user = Chosen(change.user, current.user);
  std::string password = Chosen(change.password, current.password);
  WipeText wipePassword{password};
  // Example: a change with only a password keeps the stored user and CA and writes just the new
  // password.
  return set(record, user.c_str(), password.c_str(), change.ca ? *change.ca : current.ca);
}

// EAP-TLS, PEAP-TLS and WAPI certificates: user, user certificate and CA.
int ApplyCertificateMethod(store::ProfileRecord* record, const EapChange& change) {
  auto set = record->EAPType == kEapTls       ? store::SetEapTlsCredentials
             : record->EAPType == kEapPeapTls ? store::SetPeapTlsCredentials
                                              : store::SetWapiCertCredentials;
  // Nothing is read back here: an absent user is passed as null and an absent CA as an empty
  // reference, leaving their meaning to the setter.
  std::string user = change.user ? std::string(*change.user) : std::string();
  const uint8_t* thumbprint =
      change.userCertificate ? change.userCertificate->thumbprint.data() : nullptr;
  return set(record, change.user ? user.c_str() : nullptr, thumbprint,
             change.ca ? *change.ca : store::CertificateReference{});
}

}  // namespace

std::optional<WepKeyEntry> ParseWepKey(std::string_view text) {
  WepKeyEntry key;
  // Empty text yields a key of the empty kind, which clears the slot when stored.
  if (text.empty())
    return key;
  // Example: "abcde" gives a 40-bit key holding those five bytes, with ascii set.
  if (text.size() == kWep40Bytes || text.size() == kWep104Bytes) {
    key.kind = text.size() == kWep40Bytes ? store::kWepKey40 : store::kWepKey104;
    key.ascii = true;
    std::memcpy(key.bytes.data(), text.data(), text.size());
    return key;
  }
  // Otherwise only 10 or 26 hex digits are accepted; every other length is refused.
  if (text.size() != 2 * kWep40Bytes && text.size() != 2 * kWep104Bytes)
    return std::nullopt;
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int high = store::HexValue(text[2 * i]);
    int low = store::HexValue(text[2 * i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    // Example: "1A" gives high 1 and low 10, so the byte is 0x1A.
    key.bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  key.kind = text.size() == 2 * kWep40Bytes ? store::kWepKey40 : store::kWepKey104;
  return key;
}

int StoreWepKey(store::ProfileRecord* record, int number, const WepKeyEntry& key) {
  // Written with transmit false, so storing a key leaves the transmit choice alone; the flag is
  // touched only after the store accepts the key.
  int result = store::SetWepKey(record, number, key.kind, key.bytes.data(), false);
  if (result != store::kResultDone)
    return result;
  // Example: key 3 gives flag 0x04. The bit is set for a text key and cleared for a hex one, so
  // re-entering a key as hex removes an old text mark.
  uint8_t flag = static_cast<uint8_t>(1u << (number - 1));
  uint8_t& flags = record->Save4[kWepAsciiFlagsOffset];
  flags = static_cast<uint8_t>(key.ascii ? flags | flag : flags & ~flag);
  return result;
}

int SelectTransmitKey(store::ProfileRecord* record, int number) {
  store::WepKeys keys;
  int result = store::GetWepKeys(record, &keys);
  if (result != store::kResultDone)
    return result;
  // The number is checked only after the read, so a failed read is reported ahead of a bad number.
  if (number < 1 || number > static_cast<int>(store::kWepKeyCount))
    return store::kResultBadArgument;
  const store::WepKey& key = keys.keys[static_cast<size_t>(number - 1)];
  // An empty slot cannot transmit; otherwise the stored kind and bytes are written back unchanged,
  // with transmit set.
  if (key.kind == store::kWepKeyEmpty)
    return store::kResultBadArgument;
  return store::SetWepKey(record, number, key.kind, key.bytes.data(), true);
}

const char* PassphraseRefusalText(std::string_view passphrase) {
  return passphrase.size() == kHexKeyLength && !store::IsHexText(passphrase)
             ? kPassphraseHexText
             : kPassphraseLengthText;
}

int ApplyEapChange(store::ProfileRecord* record, const EapChange& change) {
  // Which parts are present decides the refusals below, since each method has parts it cannot
  // take.
  const bool pacGiven = change.pacFile || change.pacPassword;
  const bool certificateGiven = change.ca || change.userCertificate;
  switch (record->EAPType) {
    case kEapLeap: {
      // LEAP takes only a user and a password; an absent one is passed as null.
      if (pacGiven || certificateGiven)
        return store::kResultWrongEapType;
      std::string user(change.user.value_or(""));
      std::string password(change.password.value_or(""));
      WipeText wipe{password};
      return store::SetLeapCredentials(record, change.user ? user.c_str() : nullptr,
                                       change.password ? password.c_str() : nullptr);
    }
    case kEapFast:
      return certificateGiven ? store::kResultWrongEapType : ApplyEapFast(record, change);
    case kEapPeapMschap:
    case kEapPeapGtc:
    case kEapTtls:
      // The password methods accept a CA but neither PAC parts nor a user certificate.
      return pacGiven || change.userCertificate ? store::kResultWrongEapType
                                                : ApplyPasswordMethod(record, change);
    case kEapTls:
    case kEapPeapTls:
    case store::kEapTypeWapiCert:
      // The certificate methods accept a user and certificates but neither a password nor PAC
      // parts.
      return pacGiven || change.password ? store::kResultWrongEapType
                                         : ApplyCertificateMethod(record, change);
    default:
      return store::kResultWrongEapType;
  }
}

}  // namespace zpk::session
