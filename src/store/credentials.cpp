/*
 * Reads and writes the credentials a ProfileRecord keeps at fixed offsets inside its secret blocks
 * Save1 to Save4, working only on the record in memory. Each EAP accessor first passes
 * CheckEapRecord (record present, EAP method matching, encryption code of the EAP class), then the
 * setters zero and fill fields with PutText and the getters read them back with TextAt, which
 * bounds every read by the field width. Certificate references are kept as text in 48-byte fields
 * and converted by ReadCertificateReference, WriteCertificateReference and
 * ParseCertificateReference. Static WEP keys sit in Save4 as four 20-byte entries, each led by a
 * kind word that may carry the transmit bit.
 */
#include "store/credentials.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "platform/hex_text.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::store {

namespace {

// Layout of the secret blocks.
constexpr size_t kTextOffset = 4;  // user name (Save1), password (Save2), passphrase (Save3)
// 64 characters plus a terminator: the text field spans bytes 4 to 68, which ends before the
// certificate field that starts at 76 in Save1 and Save2.
constexpr size_t kTextWidth = kCredentialTextMaxLength + 1;
constexpr size_t kCertOffset = 76;         // CA reference (Save1), user certificate (Save2)
// EAP-FAST keeps its PAC file name where the other methods keep the CA reference.
constexpr size_t kPacFileOffset = 76;      // Save1, EAP-FAST
constexpr size_t kPacPasswordOffset = 38;  // Save2, EAP-FAST
constexpr size_t kPacFieldWidth = kPacTextMaxLength;
constexpr size_t kLeadWordOffset = 0;
// The last four bytes of the block; SetWepKey zeroes this word and the lead word on every call.
constexpr size_t kTailWordOffset = kSecretBlockSize - 4;
constexpr size_t kWepEntriesOffset = 4;
// Each entry is a 4-byte kind word followed by up to 16 key bytes, so entries 1 to 4 start at 4,
// 24, 44 and 64 in Save4.
constexpr size_t kWepEntrySize = 20;
constexpr size_t kWepKeyBytesOffset = 4;
// The low byte of an entry's kind word holds the key kind; bit 8 marks the transmit key.
constexpr uint32_t kWepKindMask = 0xFF;
constexpr uint32_t kWepTransmitBit = 0x100;
constexpr size_t kWepKeyLength40 = 5;
constexpr size_t kWepKeyLength104 = 13;
// At most 33 bytes of a file name are copied into the 48-byte field, whose last byte is then
// zeroed, so the stored text is always terminated.
constexpr size_t kCertFileCopyBytes = 33;
constexpr size_t kPassphraseMin = 8;
constexpr size_t kPassphraseMax = 63;
// A pass phrase of exactly 64 characters is accepted only when all of them are hexadecimal digits.
constexpr size_t kHexKeyLength = 64;

// The stored text for the system certificate store; the same text is written back by
// CertificateReferenceText.
constexpr std::string_view kSystemStoreReference = "hash://microsoft";
constexpr std::string_view kThumbprintPrefix = "hash://";
// A reference counts as the system store when its first ten characters match.
constexpr size_t kSystemStoreMatchLength = 10;

// The encryption codes whose records hold static WEP keys in Save4; the codes in
// kPassphraseWepTypes take a pass phrase in Save3.
constexpr uint32_t kWepTypeStatic = 1;
constexpr uint32_t kWepTypeCkipManual = 8;
constexpr uint32_t kPassphraseWepTypes[] = {3, 5, 11, 13, 15};

// Stops at the first zero byte or after `width` bytes, so a field with no terminator reads as
// exactly `width` characters; for example, 65 for the user name.
std::string TextAt(const uint8_t* block, size_t offset, size_t width) {
  const char* text = reinterpret_cast<const char*>(block + offset);
  return std::string(text, strnlen(text, width));
}

// Copies at most width - 1 characters and zeroes the rest of the field.
void PutText(uint8_t* block, size_t offset, size_t width, const char* text) {
  // Zeroing the whole field first means a shorter new text leaves none of the old characters
  // behind, and because the copy stops at width - 1, the last byte stays zero.
  std::memset(block + offset, 0, width);
  std::memcpy(block + offset, text, strnlen(text, width - 1));
}

// The cast to unsigned char keeps bytes above 127 in the range std::tolower accepts.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The checks every EAP accessor makes first.
int CheckEapRecord(const ProfileRecord* record, uint32_t eapType) {
  // Null comes first so the later reads are valid; the EAP method is tested before the encryption
  // class, so a record wrong in both answers 7.
  if (record == nullptr)
    return kResultInvalidRecord;
  if (record->EAPType != eapType)
    return kResultWrongEapType;
  if (!IsEapClass(record->WEPType))
    return kResultWrongWepType;
  return kResultDone;
}

// The checks of the static WEP key accessors.
int CheckWepRecord(const ProfileRecord* record) {
  // Static WEP keys belong only to the two static codes, and only with no EAP method.
  if (record->WEPType != kWepTypeStatic && record->WEPType != kWepTypeCkipManual)
    return kResultWrongWepType;
  if (record->EAPType != 0)
    return kResultWrongEapType;
  return kResultDone;
}

// The user name (Save1) and the password (Save2) every EAP method keeps at the same place; a
// null text leaves its field as it is.
void WriteUserAndPassword(ProfileRecord* record, const char* user, const char* password) {
  if (user != nullptr)
    PutText(record->Save1, kTextOffset, kTextWidth, user);
  if (password != nullptr)
    PutText(record->Save2, kTextOffset, kTextWidth, password);
}

// A field that fills all 65 bytes with no terminator reads back as 65 characters.
void ReadUserAndPassword(const ProfileRecord* record, EapCredentials* out) {
  out->user = TextAt(record->Save1, kTextOffset, kTextWidth);
  out->password = TextAt(record->Save2, kTextOffset, kTextWidth);
}

// The writer shared by the EAP setters.
void WriteCommon(ProfileRecord* record, const char* user, const char* password,
                 const CertificateReference& ca) {
  WriteUserAndPassword(record, user, password);
  // The CA field sits at offset 76 of Save1; a reference of kind 0 writes nothing, so the field
  // keeps whatever it held before.
  WriteCertificateReference(record->Save1 + kCertOffset, ca);
}

int SetPasswordMethod(ProfileRecord* record, uint32_t eapType, const char* user,
                      const char* password, const CertificateReference& ca) {
  int check = CheckEapRecord(record, eapType);
  if (check != kResultDone)
    return check;
  // Both blocks are zeroed before writing, so on this path a null user or password yields an empty
  // field, and leftovers of another method, such as PAC data, are removed.
  std::memset(record->Save1, 0, kSecretBlockSize);
  std::memset(record->Save2, 0, kSecretBlockSize);
  WriteCommon(record, user, password, ca);
  return kResultDone;
}

int SetCertificateMethod(ProfileRecord* record, uint32_t eapType, const char* user,
                         const uint8_t* userThumbprint, const CertificateReference& ca) {
  int check = CheckEapRecord(record, eapType);
  if (check != kResultDone)
    return check;
  // Save1 is zeroed only when a new user name is given; Save2 is never zeroed here, so with a null
  // thumbprint the stored user certificate stays.
  if (user != nullptr)
    std::memset(record->Save1, 0, kSecretBlockSize);
  WriteCommon(record, user, nullptr, ca);
  if (userThumbprint != nullptr) {
    CertificateReference userCertificate{kCertThumbprint, {}, {}};
    std::memcpy(userCertificate.thumbprint.data(), userThumbprint, kThumbprintSize);
    WriteCertificateReference(record->Save2 + kCertOffset, userCertificate);
  }
  return kResultDone;
}

int GetPasswordMethod(const ProfileRecord* record, uint32_t eapType, EapCredentials* out) {
  int check = CheckEapRecord(record, eapType);
  if (check != kResultDone)
    return check;
  *out = EapCredentials{};
  ReadUserAndPassword(record, out);
  out->ca = ReadCertificateReference(record->Save1 + kCertOffset);
  return kResultDone;
}

int GetCertificateMethod(const ProfileRecord* record, uint32_t eapType, EapCredentials* out) {
  int check = CheckEapRecord(record, eapType);
  if (check != kResultDone)
    return check;
  *out = EapCredentials{};
  out->user = TextAt(record->Save1, kTextOffset, kTextWidth);
  out->ca = ReadCertificateReference(record->Save1 + kCertOffset);
  CertificateReference userCertificate = ReadCertificateReference(record->Save2 + kCertOffset);
  // Only a thumbprint counts as a user certificate; file or system-store text in that field leaves
  // hasUserCertificate false.
  if (userCertificate.kind == kCertThumbprint) {
    out->hasUserCertificate = true;
    out->userCertificate = userCertificate.thumbprint;
  }
  return kResultDone;
}

uint8_t* WepEntry(ProfileRecord* record, size_t number) {
  // `number` must be 1..4; entry 4 ends at byte 84 of Save4.
  return record->Save4 + kWepEntriesOffset + (number - 1) * kWepEntrySize;
}
const uint8_t* WepEntry(const ProfileRecord* record, size_t number) {
  return record->Save4 + kWepEntriesOffset + (number - 1) * kWepEntrySize;
}

// memcpy reads the word whatever the alignment of `bytes`, in host byte order.
uint32_t WordAt(const uint8_t* bytes) {
  uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}
void PutWord(uint8_t* bytes, uint32_t word) {
  std::memcpy(bytes, &word, sizeof word);
}

}  // namespace

CertificateReference ReadCertificateReference(const uint8_t* field) {
  std::string text = TextAt(field, 0, kCertReferenceWidth);
  CertificateReference reference;
  if (text.empty())
    return reference;
  // These ten characters reach past the seven-character thumbprint prefix, so this test must run
  // first; any text whose first ten characters match, in any case, is the system store, whatever
  // follows.
  if (text.size() >= kSystemStoreMatchLength &&
      EqualNoCase(std::string_view(text).substr(0, kSystemStoreMatchLength),
                  kSystemStoreReference.substr(0, kSystemStoreMatchLength))) {
    reference.kind = kCertSystemStore;
    return reference;
  }
  if (text.size() >= kThumbprintPrefix.size() &&
      EqualNoCase(std::string_view(text).substr(0, kThumbprintPrefix.size()), kThumbprintPrefix)) {
    reference.kind = kCertThumbprint;
    std::string_view digits = std::string_view(text).substr(kThumbprintPrefix.size());
    for (size_t i = 0; i < kThumbprintSize && 2 * i + 1 < digits.size(); ++i) {
      int high = HexValue(digits[2 * i]);
      int low = HexValue(digits[2 * i + 1]);
      reference.thumbprint[i] =
          static_cast<uint8_t>(((high < 0 ? 0 : high) << 4) | (low < 0 ? 0 : low));
    }
    return reference;
  }
  // Any other text is a file name, cut to 32 characters.
  reference.kind = kCertFile;
  reference.fileName = text.substr(0, kCertFileNameLength);
  return reference;
}

// An unknown kind, like kind 0, gives empty text.
std::string CertificateReferenceText(const CertificateReference& reference) {
  switch (reference.kind) {
    case kCertFile:
      return reference.fileName.substr(0, kCertFileNameLength);
    case kCertSystemStore:
      return std::string(kSystemStoreReference);
    case kCertThumbprint:
      return std::string(kThumbprintPrefix) + platform::LowerHex(reference.thumbprint);
    default:
      return {};
  }
}

void WriteCertificateReference(uint8_t* field, const CertificateReference& reference) {
  if (reference.kind == kCertFile) {
    std::memset(field, 0, kCertReferenceWidth);
    std::memcpy(field, reference.fileName.data(),
                std::min(reference.fileName.size(), kCertFileCopyBytes));
    field[kCertReferenceWidth - 1] = 0;
  } else if (reference.kind == kCertSystemStore || reference.kind == kCertThumbprint) {
    std::string text = CertificateReferenceText(reference);
    std::memset(field, 0, kCertReferenceWidth);
    std::memcpy(field, text.data(), text.size());
  }
}

// Stricter than ReadCertificateReference: the system store must match the whole text in any case,
// and a thumbprint needs exactly 40 hex digits. Empty text succeeds with kind 0.
bool ParseCertificateReference(const std::string& text, CertificateReference* reference) {
  *reference = CertificateReference{};
  if (text.empty())
    return true;
  if (EqualNoCase(text, kSystemStoreReference)) {
    reference->kind = kCertSystemStore;
    return true;
  }
  if (text.size() >= kThumbprintPrefix.size() &&
      EqualNoCase(std::string_view(text).substr(0, kThumbprintPrefix.size()), kThumbprintPrefix)) {
    std::string_view digits = std::string_view(text).substr(kThumbprintPrefix.size());
    if (digits.size() != 2 * kThumbprintSize || !IsHexText(digits))
      return false;
    reference->kind = kCertThumbprint;
    for (size_t i = 0; i < kThumbprintSize; ++i) {
      reference->thumbprint[i] =
          static_cast<uint8_t>((HexValue(digits[2 * i]) << 4) | HexValue(digits[2 * i + 1]));
    }
    return true;
  }
  // A file reference names a file in the certificate folder, never a path out of it.
  if (text.size() > kCertFileNameLength ||
      text.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos || text == "." ||
      text == "..")
    return false;
  // Reached only by text of at most 32 characters that contains no slash, backslash or zero byte;
  // the search set is given a length of 3 so that it includes the zero byte.
  reference->kind = kCertFile;
  reference->fileName = text;
  return true;
}

int SetEapFastCredentials(ProfileRecord* record, const char* user, const char* password,
                          const char* pacFile, const char* pacPassword) {
  int check = CheckEapRecord(record, kEapTypeFast);
  if (check != kResultDone)
    return check;
  // Zeroing both blocks makes a null argument leave its field empty.
  std::memset(record->Save1, 0, kSecretBlockSize);
  std::memset(record->Save2, 0, kSecretBlockSize);
  WriteUserAndPassword(record, user, password);
  // The PAC fields are full-width: a 32-character value has no terminator in its field.
  if (pacFile != nullptr)
    std::memcpy(record->Save1 + kPacFileOffset, pacFile, strnlen(pacFile, kPacFieldWidth));
  if (pacPassword != nullptr) {
    std::memset(record->Save2 + kPacPasswordOffset, 0, kPacFieldWidth);
    std::memcpy(record->Save2 + kPacPasswordOffset, pacPassword,
                strnlen(pacPassword, kPacFieldWidth));
  }
  return kResultDone;
}

int SetPeapMschapCredentials(ProfileRecord* record, const char* user, const char* password,
                             const CertificateReference& ca) {
  return SetPasswordMethod(record, kEapTypePeapMschap, user, password, ca);
}
int SetPeapGtcCredentials(ProfileRecord* record, const char* user, const char* password,
                          const CertificateReference& ca) {
  return SetPasswordMethod(record, kEapTypePeapGtc, user, password, ca);
}
int SetEapTtlsCredentials(ProfileRecord* record, const char* user, const char* password,
                          const CertificateReference& ca) {
  return SetPasswordMethod(record, kEapTypeTtls, user, password, ca);
}
int SetEapTlsCredentials(ProfileRecord* record, const char* user, const uint8_t* userThumbprint,
                         const CertificateReference& ca) {
  return SetCertificateMethod(record, kEapTypeTls, user, userThumbprint, ca);
}
int SetPeapTlsCredentials(ProfileRecord* record, const char* user, const uint8_t* userThumbprint,
                          const CertificateReference& ca) {
  return SetCertificateMethod(record, kEapTypePeapTls, user, userThumbprint, ca);
}
int SetWapiCertCredentials(ProfileRecord* record, const char* user, const uint8_t* userThumbprint,
                           const CertificateReference& ca) {
  // Checked here before the CA kind, so a wrong record answers 3, 7 or 8 rather than 6.
  int check = CheckEapRecord(record, kEapTypeWapiCert);
  if (check != kResultDone)
    return check;
  // WAPI takes its CA from an installed certificate, never from a file.
  if (ca.kind == kCertFile)
    return kResultBadArgument;
  return SetCertificateMethod(record, kEapTypeWapiCert, user, userThumbprint, ca);
}

int ClearUserCertificate(ProfileRecord* record) {
  // A null record is checked as EAP-TLS and answers 3; a record of any other method is checked
  // against EAP-TLS and answers 7.
  const uint32_t eapType = record != nullptr ? uint32_t{record->EAPType} : kEapTypeTls;
  const bool certificateMethod =
      eapType == kEapTypeTls || eapType == kEapTypePeapTls || eapType == kEapTypeWapiCert;
  int check = CheckEapRecord(record, certificateMethod ? eapType : kEapTypeTls);
  if (check != kResultDone)
    return check;
  // Only the user certificate field is emptied; the user name and the CA stay.
  std::memset(record->Save2 + kCertOffset, 0, kCertReferenceWidth);
  return kResultDone;
}

int GetEapFastCredentials(const ProfileRecord* record, EapCredentials* out) {
  int check = CheckEapRecord(record, kEapTypeFast);
  if (check != kResultDone)
    return check;
  *out = EapCredentials{};
  ReadUserAndPassword(record, out);
  // Read with width 32, so a full-width PAC value without a terminator comes back whole.
  out->pacFile = TextAt(record->Save1, kPacFileOffset, kPacFieldWidth);
  out->pacPassword = TextAt(record->Save2, kPacPasswordOffset, kPacFieldWidth);
  return kResultDone;
}
int GetPeapMschapCredentials(const ProfileRecord* record, EapCredentials* out) {
  return GetPasswordMethod(record, kEapTypePeapMschap, out);
}
int GetPeapGtcCredentials(const ProfileRecord* record, EapCredentials* out) {
  return GetPasswordMethod(record, kEapTypePeapGtc, out);
}
int GetEapTtlsCredentials(const ProfileRecord* record, EapCredentials* out) {
  return GetPasswordMethod(record, kEapTypeTtls, out);
}
int GetEapTlsCredentials(const ProfileRecord* record, EapCredentials* out) {
  return GetCertificateMethod(record, kEapTypeTls, out);
}
int GetPeapTlsCredentials(const ProfileRecord* record, EapCredentials* out) {
  return GetCertificateMethod(record, kEapTypePeapTls, out);
}

int GetWapiCertCredentials(const ProfileRecord* record, EapCredentials* out) {
  return GetCertificateMethod(record, kEapTypeWapiCert, out);
}

int SetWepKey(ProfileRecord* record, int number, int kind, const uint8_t* bytes,
              bool makeTransmit) {
  // Order of answers: 3 for no record, then 6 for bad arguments, then the record's class via
  // CheckWepRecord.
  if (record == nullptr)
    return kResultInvalidRecord;
  if (number < 1 || number > static_cast<int>(kWepKeyCount) || kind < kWepKeyEmpty ||
      kind > kWepKey104 || (kind != kWepKeyEmpty && bytes == nullptr)) {
    return kResultBadArgument;
  }
  if (int check = CheckWepRecord(record); check != kResultDone)
    return check;
  // The entry and the lead and tail words of Save4 are zeroed even when the kind is empty.
  uint8_t* entry = WepEntry(record, static_cast<size_t>(number));
  std::memset(entry, 0, kWepEntrySize);
  PutWord(record->Save4 + kLeadWordOffset, 0);
  PutWord(record->Save4 + kTailWordOffset, 0);
  // Clearing an entry also clears its transmit bit, so afterwards no key may be marked for
  // transmit.
  if (kind == kWepKeyEmpty)
    return kResultDone;
  std::memcpy(entry + kWepKeyBytesOffset, bytes,
              kind == kWepKey40 ? kWepKeyLength40 : kWepKeyLength104);
  uint32_t kindWord = static_cast<uint32_t>(kind);
  if (makeTransmit) {
    kindWord |= kWepTransmitBit;
    // The bit is cleared in all four entries before it is set in `number`, so after this call only
    // that entry carries it.
    for (size_t other = 1; other <= kWepKeyCount; ++other) {
      uint8_t* otherEntry = WepEntry(record, other);
      PutWord(otherEntry, WordAt(otherEntry) & ~kWepTransmitBit);
    }
  }
  PutWord(entry, kindWord);
  return kResultDone;
}

int GetWepKeys(const ProfileRecord* record, WepKeys* out) {
  if (record == nullptr)
    return kResultInvalidRecord;
  if (int check = CheckWepRecord(record); check != kResultDone)
    return check;
  *out = WepKeys{};
  for (size_t number = 1; number <= kWepKeyCount; ++number) {
    const uint8_t* entry = WepEntry(record, number);
    uint32_t kindWord = WordAt(entry);
    WepKey& key = out->keys[number - 1];
    // All 16 key bytes are copied, and the bytes beyond 5 or 13 are whatever the entry holds.
    key.kind = static_cast<int>(kindWord & kWepKindMask);
    std::memcpy(key.bytes.data(), entry + kWepKeyBytesOffset, kWepKeyMaxBytes);
    // An empty entry is never reported as the transmit key; if several entries carry the bit, the
    // highest number wins.
    if ((kindWord & kWepTransmitBit) && key.kind != kWepKeyEmpty)
      out->transmitKey = static_cast<int>(number);
  }
  return kResultDone;
}

int SetPassphrase(ProfileRecord* record, const char* passphrase) {
  if (record == nullptr)
    return kResultInvalidRecord;
  if (!InValueSet(kPassphraseWepTypes, record->WEPType))
    return kResultWrongWepType;
  if (record->EAPType != 0)
    return kResultWrongEapType;
  // Bounded at 65, so any longer text measures 65 and is refused, and a null pass phrase measures
  // 0 and is refused. For example, 64 hex digits pass as a key, while 64 characters that include a
  // non-hex one fail.
  size_t length = passphrase ? strnlen(passphrase, kHexKeyLength + 1) : 0;
  bool hexKey = length == kHexKeyLength && IsHexText(std::string_view(passphrase, length));
  if (!hexKey && (length < kPassphraseMin || length > kPassphraseMax))
    return kResultBadArgument;
  // Sixty-four characters plus the terminator fit the 65-byte text field.
  std::memset(record->Save3, 0, kSecretBlockSize);
  PutText(record->Save3, kTextOffset, kTextWidth, passphrase);
  return kResultDone;
}

std::string GetPassphrase(const ProfileRecord& record) {
  return TextAt(record.Save3, kTextOffset, kTextWidth);
}

int SetLeapCredentials(ProfileRecord* record, const char* user, const char* password) {
  if (record == nullptr)
    return kResultInvalidRecord;
  if (record->EAPType != kEapTypeLeap)
    return kResultWrongEapType;
  // LEAP neither checks the encryption code nor zeroes the blocks, so a null argument keeps the
  // stored value.
  WriteUserAndPassword(record, user, password);
  return kResultDone;
}

int GetLeapCredentials(const ProfileRecord* record, EapCredentials* out) {
  if (record == nullptr)
    return kResultInvalidRecord;
  if (record->EAPType != kEapTypeLeap)
    return kResultWrongEapType;
  *out = EapCredentials{};
  ReadUserAndPassword(record, out);
  return kResultDone;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  // Letters are lowered so that 'A' and 'a' both give 10.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

bool IsHexText(std::string_view text) {
  // std::all_of is true for an empty range, so empty text counts as hexadecimal.
  return std::all_of(text.begin(), text.end(), [](char c) { return HexValue(c) >= 0; });
}

}  // namespace zpk::store
