/*
 * Tests the functions that write EAP credentials, certificate references, WEP keys and passphrases
 * into a ProfileRecord and read them back. Each test builds a zeroed record with chosen WEP and
 * EAP type numbers through Record, then calls a Set function. It checks either the result code or
 * what the matching Get function returns. The tests also fix which result code each kind of bad
 * input gets, and which stored reference forms the reader and the stricter parser accept.
 */
#include "store/credentials.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "store/store_results.h"

namespace zpk::store {
namespace {

// Value-initialises the record so every field not set here is zero, which lets tests compare whole
// records with memcmp and treat untouched blocks as empty.
ProfileRecord Record(uint32_t wepType, uint32_t eapType) {
  ProfileRecord record{};
  record.WEPType = wepType;
  record.EAPType = eapType;
  return record;
}

TEST(Credentials, EapFastPacPasswordOverwritesTheLongPassword) {
  ProfileRecord record = Record(6, 2);
  std::string password(40, 'p');
  ASSERT_EQ(SetEapFastCredentials(&record, "user", password.c_str(), "file.pac", "xyz"), 0);
  EapCredentials read;
  ASSERT_EQ(GetEapFastCredentials(&record, &read), 0);
  EXPECT_EQ(read.user, "user");
  // The PAC password shares storage with the password from position 34 on. The 40-character
  // password keeps its first 34 characters, followed by "xyz", and reads back as 37 characters.
  EXPECT_EQ(read.password, std::string(34, 'p') + "xyz");
  EXPECT_EQ(read.pacFile, "file.pac");
  EXPECT_EQ(read.pacPassword, "xyz");
}

TEST(Credentials, ChecksRecordThenEapThenEncryption) {
  CertificateReference none;
  ProfileRecord pskRecord = Record(5, 3);
  ProfileRecord before = pskRecord;
  EXPECT_EQ(SetPeapMschapCredentials(&pskRecord, "u", "p", none), kResultWrongWepType);
  // A refused call must leave the record byte-for-byte unchanged, compared against the copy taken
  // before it.
  EXPECT_EQ(std::memcmp(&pskRecord, &before, sizeof before), 0);
  ProfileRecord gtcRecord = Record(6, 4);
  EXPECT_EQ(SetPeapMschapCredentials(&gtcRecord, "u", "p", none), kResultWrongEapType);
  EXPECT_EQ(SetPeapMschapCredentials(nullptr, "u", "p", none), kResultInvalidRecord);
  EapCredentials out;
  // Getters check the EAP type too, so reading TLS credentials from a record of EAP type 4 is
  // refused.
  EXPECT_EQ(GetEapTlsCredentials(&gtcRecord, &out), kResultWrongEapType);
}

TEST(Credentials, PasswordMethodsRoundTripWithEveryCaKind) {
  // Thumbprint bytes run 0xA0, 0xA1, and so on, so the first stored hex pair is known below.
  CertificateReference thumb{kCertThumbprint, {}, {}};
  for (size_t i = 0; i < kThumbprintSize; ++i)
    thumb.thumbprint[i] = static_cast<uint8_t>(0xA0 + i);
  const CertificateReference cases[] = {
      {kCertFile, "ca-root.pem", {}},
      {kCertSystemStore, {}, {}},
      thumb,
  };
  // Each CA kind must survive a set and get cycle with its kind, file name and thumbprint intact.
  for (const CertificateReference& ca : cases) {
    ProfileRecord record = Record(6, 3);
    ASSERT_EQ(SetPeapMschapCredentials(&record, "alice", "s3cret", ca), 0);
    EapCredentials read;
    ASSERT_EQ(GetPeapMschapCredentials(&record, &read), 0);
    EXPECT_EQ(read.user, "alice");
    EXPECT_EQ(read.password, "s3cret");
    EXPECT_EQ(read.ca.kind, ca.kind);
    EXPECT_EQ(read.ca.fileName, ca.fileName);
    EXPECT_EQ(read.ca.thumbprint, ca.thumbprint);
  }
  ProfileRecord record = Record(6, 6);
  // A null password is accepted for this method.
  ASSERT_EQ(SetEapTtlsCredentials(&record, "u", nullptr, thumb), 0);
  uint8_t* ref = record.Save1 + 76;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(ref)).size(), 47u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(ref), 9), "hash://a0");
}

TEST(Credentials, TlsMethodsKeepThePasswordBlockAndStoreTheUserCertificate) {
  ProfileRecord record = Record(12, 5);
  record.Save2[4] = 'k';
  uint8_t thumb[kThumbprintSize];
  std::memset(thumb, 0x5C, sizeof thumb);
  ASSERT_EQ(SetEapTlsCredentials(&record, "bob", thumb, CertificateReference{}), 0);
  // Setting TLS credentials must not touch the password block, so the marker byte in Save2
  // survives.
  EXPECT_EQ(record.Save2[4], 'k');
  EapCredentials read;
  ASSERT_EQ(GetEapTlsCredentials(&record, &read), 0);
  EXPECT_EQ(read.user, "bob");
  EXPECT_TRUE(read.hasUserCertificate);
  // Byte 19 is the last of the 20 thumbprint bytes, all set to 0x5C.
  EXPECT_EQ(read.userCertificate[19], 0x5C);
  EXPECT_EQ(read.ca.kind, kCertNone);

  ProfileRecord wapi = Record(16, 8);
  // This method refuses a file CA reference but accepts the system store.
  EXPECT_EQ(SetWapiCertCredentials(&wapi, "w", thumb, {kCertFile, "ca.pem", {}}),
            kResultBadArgument);
  EXPECT_EQ(SetWapiCertCredentials(&wapi, "w", thumb, {kCertSystemStore, {}, {}}), 0);
}

TEST(Credentials, ReferenceReaderForms) {
  struct Case {
    const char* text;
    int kind;
  };
  const Case cases[] = {
      {"", kCertNone},
      {"HASH://MICROSOFT", kCertSystemStore},
      {"hash://micXYZ", kCertSystemStore},
      {"hash://0102030405060708090a0b0c0d0e0f1011121314", kCertThumbprint},
      {"hash://zz", kCertThumbprint},
      {"ca.pem", kCertFile},
  };
  for (const Case& c : cases) {
    // Zero-filled so the copied text is terminated inside the field.
    uint8_t field[kCertReferenceWidth] = {};
    std::strcpy(reinterpret_cast<char*>(field), c.text);
    EXPECT_EQ(ReadCertificateReference(field).kind, c.kind) << c.text;
  }
  uint8_t field[kCertReferenceWidth];
  std::memset(field, 'f', sizeof field);  // no terminator
  CertificateReference file = ReadCertificateReference(field);
  EXPECT_EQ(file.kind, kCertFile);
  // Without a terminator the reader stops at kCertFileNameLength instead of running past the
  // field.
  EXPECT_EQ(file.fileName.size(), kCertFileNameLength);
  std::strcpy(reinterpret_cast<char*>(field), "hash://0102030405060708090a0b0c0d0e0f1011121314");
  // The last hex pair "14" becomes thumbprint byte 19, 0x14.
  EXPECT_EQ(ReadCertificateReference(field).thumbprint[19], 0x14);

  CertificateReference parsed;
  EXPECT_TRUE(ParseCertificateReference("hash://microsoft", &parsed));
  EXPECT_EQ(parsed.kind, kCertSystemStore);
  // The parser is stricter than the reader. It rejects a short hash and a 33-character name.
  EXPECT_FALSE(ParseCertificateReference("hash://123", &parsed));
  EXPECT_FALSE(ParseCertificateReference(std::string(33, 'n'), &parsed));
  EXPECT_TRUE(ParseCertificateReference("ca.pem", &parsed));
  EXPECT_EQ(parsed.kind, kCertFile);
  // A file reference names a file in the certificate folder and nothing outside it.
  for (const char* path : {"../../../etc/passwd", "/etc/passwd", "certs/ca.pem", "..\\ca.pem",
                           "C:\\ca.pem", ".", ".."})
    EXPECT_FALSE(ParseCertificateReference(path, &parsed)) << path;
}

TEST(Credentials, WepKeysMoveTheTransmitBit) {
  ProfileRecord record = Record(1, 0);
  const uint8_t key40[5] = {1, 2, 3, 4, 5};
  const uint8_t key104[13] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 7};
  ASSERT_EQ(SetWepKey(&record, 1, kWepKey40, key40, true), 0);
  ASSERT_EQ(SetWepKey(&record, 2, kWepKey104, key104, false), 0);
  ASSERT_EQ(SetWepKey(&record, 3, kWepKey40, key40, true), 0);
  WepKeys keys;
  ASSERT_EQ(GetWepKeys(&record, &keys), 0);
  // Marking key 3 as the transmit key after key 1 moves the transmit choice to key 3.
  EXPECT_EQ(keys.transmitKey, 3);
  EXPECT_EQ(keys.keys[1].kind, kWepKey104);
  EXPECT_EQ(keys.keys[1].bytes[12], 7);
  // A 104-bit key fills 13 bytes; the byte after it stays zero.
  EXPECT_EQ(keys.keys[1].bytes[13], 0);

  ASSERT_EQ(SetWepKey(&record, 3, kWepKeyEmpty, nullptr, false), 0);
  ASSERT_EQ(GetWepKeys(&record, &keys), 0);
  // Clearing the transmit key leaves no transmit key (0), while key 1 keeps its value.
  EXPECT_EQ(keys.transmitKey, 0);
  EXPECT_EQ(keys.keys[2].kind, kWepKeyEmpty);
  EXPECT_EQ(keys.keys[0].kind, kWepKey40);

  struct Case {
    uint32_t wep, eap;
    int number, kind;
    const uint8_t* bytes;
    int expected;
  };
  // Key numbers must lie in 1 to 4, kind 3 and null bytes are refused, and the record's WEP and
  // EAP types are checked.
  const Case cases[] = {
      {1, 0, 0, 1, key40, kResultBadArgument},  {1, 0, 5, 1, key40, kResultBadArgument},
      {1, 0, 1, 3, key40, kResultBadArgument},  {1, 0, 1, 1, nullptr, kResultBadArgument},
      {5, 0, 1, 1, key40, kResultWrongWepType}, {1, 1, 1, 1, key40, kResultWrongEapType},
      {8, 0, 4, 2, key104, kResultDone},
  };
  for (const Case& c : cases) {
    ProfileRecord r = Record(c.wep, c.eap);
    EXPECT_EQ(SetWepKey(&r, c.number, c.kind, c.bytes, false), c.expected)
        << c.wep << " " << c.number << " " << c.kind;
  }
  EXPECT_EQ(SetWepKey(nullptr, 1, 1, key40, false), kResultInvalidRecord);
}

TEST(Credentials, PassphraseLengthsAndHexKeys) {
  ProfileRecord record = Record(5, 0);
  EXPECT_EQ(SetPassphrase(&record, "short"), kResultBadArgument);
  // A 64-character passphrase is accepted only as hex digits: 'g' fails and 'A' passes.
  EXPECT_EQ(SetPassphrase(&record, std::string(64, 'g').c_str()), kResultBadArgument);
  EXPECT_EQ(SetPassphrase(&record, std::string(64, 'A').c_str()), 0);
  EXPECT_EQ(SetPassphrase(&record, "correct horse battery"), 0);
  EXPECT_EQ(GetPassphrase(record), "correct horse battery");
  ProfileRecord open = Record(0, 0);
  // A record with WEP type 0 takes no passphrase.
  EXPECT_EQ(SetPassphrase(&open, "correct horse battery"), kResultWrongWepType);
}

}  // namespace
}  // namespace zpk::store
