#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/records.h"

// The credentials inside a profile's four secret blocks: user names, passwords, PAC data,
// certificate references, and static WEP keys. The accessors work on a record in memory; storing
// it is a separate commit. Results: 0 done, 3 no record, 6 bad argument, 7 the record's EAP method
// is not the one the operation is for, 8 its encryption code does not fit. Null text arguments are
// skipped.

namespace zpk::store {

inline constexpr size_t kThumbprintSize = 20;
inline constexpr size_t kCertReferenceWidth = 48;
inline constexpr size_t kCertFileNameLength = 32;
// The longest user name, password or pass phrase text a secret block holds, and the longest
// EAP-FAST PAC file name and PAC password; the setters cut longer text.
inline constexpr size_t kCredentialTextMaxLength = 64;
inline constexpr size_t kPacTextMaxLength = 32;
inline constexpr size_t kWepKeyCount = 4;
inline constexpr size_t kWepKeyMaxBytes = 16;

// The kinds of certificate reference.
inline constexpr int kCertNone = 0;
inline constexpr int kCertFile = 1;
inline constexpr int kCertSystemStore = 2;  // "hash://microsoft"
inline constexpr int kCertThumbprint = 3;   // "hash://" and 40 hexadecimal digits

// WEP key kinds.
inline constexpr int kWepKeyEmpty = 0;
inline constexpr int kWepKey40 = 1;   // 5 key bytes
inline constexpr int kWepKey104 = 2;  // 13 key bytes

struct CertificateReference {
  int kind = kCertNone;
  std::string fileName;                               // kind 1, at most 32 characters
  std::array<uint8_t, kThumbprintSize> thumbprint{};  // kind 3
};

// Reads a 48-byte reference field (which may lack a terminator).
CertificateReference ReadCertificateReference(const uint8_t* field);
// Writes a reference into a 48-byte field by kind; kind 0 and unknown kinds leave it alone.
void WriteCertificateReference(uint8_t* field, const CertificateReference& reference);
// The reference as its stored text ("", a file name, "hash://microsoft", "hash://<40 hex>").
std::string CertificateReferenceText(const CertificateReference& reference);
// Parses the text a user gives; false when it is none of the four forms (a file reference is a
// plain file name: no folder separators, not "." or "..").
bool ParseCertificateReference(const std::string& text, CertificateReference* reference);

struct EapCredentials {
  std::string user;
  std::string password;
  std::string pacFile;      // EAP-FAST
  std::string pacPassword;  // EAP-FAST
  CertificateReference ca;
  bool hasUserCertificate = false;  // EAP-TLS, PEAP-TLS, WAPI
  std::array<uint8_t, kThumbprintSize> userCertificate{};
};

// Setters. A null `user`/`password` leaves that field as it is.
int SetEapFastCredentials(ProfileRecord* record, const char* user, const char* password,
                          const char* pacFile, const char* pacPassword);
int SetPeapMschapCredentials(ProfileRecord* record, const char* user, const char* password,
                             const CertificateReference& ca);
int SetPeapGtcCredentials(ProfileRecord* record, const char* user, const char* password,
                          const CertificateReference& ca);
int SetEapTtlsCredentials(ProfileRecord* record, const char* user, const char* password,
                          const CertificateReference& ca);
// `userThumbprint` null keeps the stored user certificate.
int SetEapTlsCredentials(ProfileRecord* record, const char* user, const uint8_t* userThumbprint,
                         const CertificateReference& ca);
int SetPeapTlsCredentials(ProfileRecord* record, const char* user, const uint8_t* userThumbprint,
                          const CertificateReference& ca);
// A CA given as a file name is refused with 6.
int SetWapiCertCredentials(ProfileRecord* record, const char* user, const uint8_t* userThumbprint,
                           const CertificateReference& ca);

// Empties the user certificate reference of an EAP-TLS, PEAP-TLS or WAPI-CERT record (the setters
// above keep it when given none).
int ClearUserCertificate(ProfileRecord* record);

// Getters; the same result codes. Unused parts of `out` stay empty.
int GetEapFastCredentials(const ProfileRecord* record, EapCredentials* out);
int GetPeapMschapCredentials(const ProfileRecord* record, EapCredentials* out);
int GetPeapGtcCredentials(const ProfileRecord* record, EapCredentials* out);
int GetEapTtlsCredentials(const ProfileRecord* record, EapCredentials* out);
int GetEapTlsCredentials(const ProfileRecord* record, EapCredentials* out);
int GetPeapTlsCredentials(const ProfileRecord* record, EapCredentials* out);
int GetWapiCertCredentials(const ProfileRecord* record, EapCredentials* out);

struct WepKey {
  int kind = kWepKeyEmpty;
  std::array<uint8_t, kWepKeyMaxBytes> bytes{};
};
struct WepKeys {
  std::array<WepKey, kWepKeyCount> keys;
  int transmitKey = 0;  // 1..4, 0 for none
};

// Sets WEP key `number` (1..4) of `kind`; `bytes` holds 5 or 13 bytes for kinds 1 and 2.
int SetWepKey(ProfileRecord* record, int number, int kind, const uint8_t* bytes, bool makeTransmit);
int GetWepKeys(const ProfileRecord* record, WepKeys* out);

// Pre-shared key text of the PSK encryption codes (Save3), 8..63 characters or 64 hex digits.
int SetPassphrase(ProfileRecord* record, const char* passphrase);
std::string GetPassphrase(const ProfileRecord& record);

// The value of a hexadecimal digit (either case); -1 for any other character.
int HexValue(char c);
// True when every character is a hexadecimal digit (also for empty text).
bool IsHexText(std::string_view text);

// LEAP keeps only a user name (Save1) and a password (Save2).
int SetLeapCredentials(ProfileRecord* record, const char* user, const char* password);
int GetLeapCredentials(const ProfileRecord* record, EapCredentials* out);

}  // namespace zpk::store
