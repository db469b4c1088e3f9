/*
 * Tests TranslateProfile, which turns a stored profile record into a network block. The block
 * holds named fields, or a refusal reason with no fields, plus any notes. Translation runs here
 * against a fake certificate locator, and the last test runs StoreCertificateLocator against
 * generated certificate files. Profile builds a bare record, FillCredentials adds whatever its EAP
 * and encryption codes need, Translate applies fixed inputs, and AsMap flattens the fields for
 * comparison. Each table-driven test first asserts that its table has as many rows as the matching
 * translator table, so a row added there fails here until it is listed.
 */
#include "mrwd/network_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "mrwd/certificate_locator.h"
#include "store/credentials.h"
#include "store/value_codes.h"
#include "support/test_certificates.h"

namespace zpk::mrwd {
namespace {

using store::ProfileRecord;

// Resolves every reference to a fixed path, and knows one user certificate.
class FakeLocator : public CertificateLocator {
 public:
  // System-store references give "/system", the file "missing.pem" gives nothing, and every other
  // reference gives "/certs/ca.pem". The expected ca_cert values in the tables come from this.
  std::optional<AuthoritySetting> Authority(
      const store::CertificateReference& reference) const override {
    if (reference.kind == store::kCertSystemStore)
      return AuthoritySetting{"ca_cert", "/system"};
    if (reference.kind == store::kCertFile && reference.fileName == "missing.pem")
      return std::nullopt;
    return AuthoritySetting{"ca_cert", "/certs/ca.pem"};
  }
  std::optional<UserCertificateFiles> UserCertificate(
      const std::array<uint8_t, store::kThumbprintSize>& thumbprint) const override {
    // Only thumbprints whose first byte is 0xAB are known. kUserThumbprint passes, while the 0x01
    // thumbprint in CertificateProblemsAreRefusals does not.
    if (thumbprint[0] != 0xAB)
      return std::nullopt;
    return UserCertificateFiles{"/certs/user.pem", "/certs/user.key"};
  }
};

// Aggregate initialisation zero-fills the bytes after the four given.
const std::array<uint8_t, store::kThumbprintSize> kUserThumbprint = {0xAB, 1, 2, 3};

std::string Hex(std::string_view text) {
  return HexEncoded(text);
}

// ConfigName is always "Work", which the FAST default PAC file name is built from. Because strcpy
// is used, ssid must fit the SSID buffer.
ProfileRecord Profile(uint32_t wepType, uint32_t eapType, uint32_t authType = 0,
                      const char* ssid = "Office") {
  ProfileRecord p{};
  std::strcpy(p.ConfigName, "Work");
  std::strcpy(p.SSID, ssid);
  p.WEPType = wepType;
  p.EAPType = eapType;
  p.AuthType = authType;
  return p;
}

// Fills the credentials of whatever method the profile names.
void FillCredentials(ProfileRecord* p) {
  // This file reference resolves through FakeLocator to "/certs/ca.pem".
  store::CertificateReference ca{store::kCertFile, "ca.pem", {}};
  switch (p->EAPType) {
    case store::kEapTypeLeap:
      store::SetLeapCredentials(p, "alice", "s3cret");
      break;
    case store::kEapTypeFast:
      store::SetEapFastCredentials(p, "alice", "s3cret", "", "");
      break;
    case store::kEapTypePeapMschap:
      store::SetPeapMschapCredentials(p, "alice", "s3cret", ca);
      break;
    case store::kEapTypePeapGtc:
      store::SetPeapGtcCredentials(p, "alice", "s3cret", ca);
      break;
    case store::kEapTypeTtls:
      store::SetEapTtlsCredentials(p, "alice", "s3cret", ca);
      break;
    case store::kEapTypeTls:
      store::SetEapTlsCredentials(p, "alice", kUserThumbprint.data(), ca);
      break;
    case store::kEapTypePeapTls:
      store::SetPeapTlsCredentials(p, "alice", kUserThumbprint.data(), ca);
      break;
    default:
      break;
  }
  // Types 0 and 1 are excluded even if IsPskClass accepts them. Type 1 instead gets a 40-bit
  // static key at store index 2 marked for transmit, which translates to wep_key1 with
  // wep_tx_keyidx 1.
  if (store::IsPskClass(p->WEPType) && p->WEPType != 0 && p->WEPType != 1)
    store::SetPassphrase(p, "correct horse");
  if (p->WEPType == 1) {
    const uint8_t key[5] = {1, 2, 3, 4, 5};
    store::SetWepKey(p, 2, store::kWepKey40, key, true);
  }
}

// ttlsInner 1 selects "auth=MSCHAPV2" (see EveryTtlsInnerMethodRow). A fresh FakeLocator is built
// for each call.
NetworkBlock Translate(const ProfileRecord& p, Medium medium = Medium::kRadio,
                       uint32_t ttlsInner = 1) {
  return TranslateProfile(p, TranslationInputs{medium, ttlsInner, "/var/lib/mrwd/pac"},
                          FakeLocator());
}

std::map<std::string, std::string> AsMap(const NetworkBlock& block) {
  std::map<std::string, std::string> map;
  // A repeated field name keeps its last value, and field order is lost.
  for (const NetworkField& f : block.fields)
    map[f.name] = f.value;
  return map;
}

// Every encryption row, on a radio. EAP-class rows carry PEAP-MSCHAP.
struct EncryptionCase {
  uint32_t wepType;
  const char* keyMgmt;  // nullptr: refused
  // proto, pairwise and group are nullptr where the field must be absent. refusalWord is set only
  // on refused rows.
  const char* proto;
  const char* pairwise;
  const char* group;
  const char* refusalWord;
};

// The row position equals WEPType, 0 to 16. Rows 7 to 10, 15 and 16 must be refused with the named
// word.
const EncryptionCase kEncryptionCases[] = {
    {0, "NONE", nullptr, nullptr, nullptr, nullptr},
    {1, "NONE", nullptr, nullptr, nullptr, nullptr},
    {2, "IEEE8021X", nullptr, nullptr, nullptr, nullptr},
    {3, "WPA-PSK", "WPA", "TKIP", "TKIP", nullptr},
    {4, "WPA-EAP", "WPA", "TKIP", "TKIP", nullptr},
    {5, "WPA-PSK", "RSN", "CCMP", "CCMP TKIP", nullptr},
    {6, "WPA-EAP", "RSN", "CCMP", "CCMP TKIP", nullptr},
    {7, nullptr, nullptr, nullptr, nullptr, "CCKM"},
    {8, nullptr, nullptr, nullptr, nullptr, "CKIP"},
    {9, nullptr, nullptr, nullptr, nullptr, "CKIP"},
    {10, nullptr, nullptr, nullptr, nullptr, "CCKM"},
    {11, "WPA-PSK", "WPA", "CCMP", "CCMP TKIP", nullptr},
    {12, "WPA-EAP", "WPA", "CCMP", "CCMP TKIP", nullptr},
    {13, "WPA-PSK", "RSN", "TKIP", "TKIP", nullptr},
    {14, "WPA-EAP", "RSN", "TKIP", "TKIP", nullptr},
    {15, nullptr, nullptr, nullptr, nullptr, "WAPI"},
    {16, nullptr, nullptr, nullptr, nullptr, "WAPI"},
};

TEST(NetworkBlock, EveryEncryptionRowOnARadio) {
  ASSERT_EQ(std::size(kEncryptionCases), EncryptionRows().size());
  for (const EncryptionCase& c : kEncryptionCases) {
    SCOPED_TRACE("WEPType " + std::to_string(c.wepType));
    uint32_t eap = store::IsEapClass(c.wepType) ? store::kEapTypePeapMschap : 0;
    // The WAPI certificate type is given the WAPI certificate EAP code instead, so its refusal
    // comes from the encryption row and not from a mismatched method.
    if (c.wepType == store::kWepTypeWapiCert)
      eap = store::kEapTypeWapiCert;
    ProfileRecord p = Profile(c.wepType, eap);
    FillCredentials(&p);
    NetworkBlock block = Translate(p);
    if (c.keyMgmt == nullptr) {
      EXPECT_TRUE(block.fields.empty());
      EXPECT_NE(block.refusal.find(c.refusalWord), std::string::npos) << block.refusal;
      EXPECT_NE(block.refusal.find("cannot be expressed on Linux"), std::string::npos);
      continue;
    }
    ASSERT_FALSE(block.Refused()) << block.refusal;
    auto fields = AsMap(block);
    EXPECT_EQ(fields["ssid"], Hex("Office"));
    EXPECT_EQ(fields["scan_ssid"], "1");
    EXPECT_EQ(fields["key_mgmt"], c.keyMgmt);
    // Value returns an optional, so a nullptr column asserts that the field is absent and not
    // merely empty.
    EXPECT_EQ(block.Value("proto"), c.proto ? std::optional<std::string>(c.proto) : std::nullopt);
    EXPECT_EQ(block.Value("pairwise"),
              c.pairwise ? std::optional<std::string>(c.pairwise) : std::nullopt);
    EXPECT_EQ(block.Value("group"), c.group ? std::optional<std::string>(c.group) : std::nullopt);
    // Only WPA-PSK rows carry psk, as the passphrase FillCredentials set wrapped in double quotes.
    bool psk = std::string_view(c.keyMgmt) == "WPA-PSK";
    EXPECT_EQ(block.Value("psk"),
              psk ? std::optional<std::string>("\"correct horse\"") : std::nullopt);
    // The eap field is present exactly for EAP-class types, for example row 2 (IEEE8021X) and rows
    // 4, 6, 12 and 14.
    EXPECT_EQ(block.Value("eap").has_value(), store::IsEapClass(c.wepType));
  }
}

// Every EAP method row, under WPA2 AES.
struct EapCase {
  uint32_t eapType;
  std::map<std::string, std::string> expected;  // beside ssid, scan_ssid, key_mgmt, proto, ...
  const char* refusalWord;
};

// FAST's default PAC path nests two encodings: the config name is hex-encoded into
// "profile-<hex>.pac" under the PAC folder, and the whole path is then hex-encoded. PEAP-TLS puts
// the user certificate in the inner (suffix 2) fields and the CA both inside and outside.
const EapCase kEapCases[] = {
    {store::kEapTypeLeap,
     {{"eap", "LEAP"}, {"identity", Hex("alice")}, {"password", Hex("s3cret")}},
     nullptr},
    {store::kEapTypeFast,
     {{"eap", "FAST"},
      {"identity", Hex("alice")},
      {"password", Hex("s3cret")},
      {"phase1", "\"fast_provisioning=3\""},
      {"phase2", "\"auth=MSCHAPV2\""},
      {"pac_file", Hex("/var/lib/mrwd/pac/profile-" + Hex("Work") + ".pac")}},
     nullptr},
    {store::kEapTypePeapMschap,
     {{"eap", "PEAP"},
      {"identity", Hex("alice")},
      {"password", Hex("s3cret")},
      {"phase2", "\"auth=MSCHAPV2\""},
      {"ca_cert", Hex("/certs/ca.pem")}},
     nullptr},
    {store::kEapTypePeapGtc,
     {{"eap", "PEAP"},
      {"identity", Hex("alice")},
      {"password", Hex("s3cret")},
      {"phase2", "\"auth=GTC\""},
      {"ca_cert", Hex("/certs/ca.pem")}},
     nullptr},
    {store::kEapTypeTls,
     {{"eap", "TLS"},
      {"identity", Hex("alice")},
      {"client_cert", Hex("/certs/user.pem")},
      {"private_key", Hex("/certs/user.key")},
      {"ca_cert", Hex("/certs/ca.pem")}},
     nullptr},
    {store::kEapTypeTtls,
     {{"eap", "TTLS"},
      {"identity", Hex("alice")},
      {"password", Hex("s3cret")},
      {"phase2", "\"auth=MSCHAPV2\""},
      {"ca_cert", Hex("/certs/ca.pem")}},
     nullptr},
    {store::kEapTypePeapTls,
     {{"eap", "PEAP"},
      {"identity", Hex("alice")},
      {"phase2", "\"auth=TLS\""},
      {"client_cert2", Hex("/certs/user.pem")},
      {"private_key2", Hex("/certs/user.key")},
      {"ca_cert2", Hex("/certs/ca.pem")},
      {"ca_cert", Hex("/certs/ca.pem")}},
     nullptr},
    {store::kEapTypeWapiCert, {}, "WAPI"},
};

TEST(NetworkBlock, EveryEapMethodRow) {
  ASSERT_EQ(std::size(kEapCases), EapMethodRows().size());
  for (const EapCase& c : kEapCases) {
    SCOPED_TRACE("EAPType " + std::to_string(c.eapType));
    // Type 6 is WPA2 with EAP, so every method is tried under the same outer encryption.
    ProfileRecord p = Profile(6, c.eapType);
    FillCredentials(&p);
    NetworkBlock block = Translate(p);
    if (c.refusalWord != nullptr) {
      EXPECT_NE(block.refusal.find(c.refusalWord), std::string::npos) << block.refusal;
      EXPECT_TRUE(block.fields.empty());
      continue;
    }
    ASSERT_FALSE(block.Refused()) << block.refusal;
    auto fields = AsMap(block);
    // After the shared fields are removed, the remaining map must equal expected exactly, so any
    // extra method field fails the test.
    for (const char* common : {"ssid", "scan_ssid", "key_mgmt", "proto", "pairwise", "group"})
      fields.erase(common);
    EXPECT_EQ(fields, c.expected);
  }
}

TEST(NetworkBlock, EveryTtlsInnerMethodRow) {
  const std::pair<uint32_t, const char*> cases[] = {{0, "\"autheap=MSCHAPV2 autheap=GTC\""},
                                                    {1, "\"auth=MSCHAPV2\""},
                                                    {2, "\"auth=MSCHAP\""},
                                                    {3, "\"auth=PAP\""},
                                                    {4, "\"auth=CHAP\""},
                                                    {5, "\"autheap=MSCHAPV2\""}};
  ASSERT_EQ(std::size(cases), TtlsInnerRows().size());
  ProfileRecord p = Profile(6, store::kEapTypeTtls);
  FillCredentials(&p);
  // Codes 0 to 5 map to the table's phase2 strings. Code 6 lies one past the table and is refused
  // with its number in the reason.
  for (auto [code, phase2] : cases)
    EXPECT_EQ(Translate(p, Medium::kRadio, code).Value("phase2"), phase2) << code;
  EXPECT_NE(Translate(p, Medium::kRadio, 6).refusal.find("TTLS inner method code 6"),
            std::string::npos);
}

TEST(NetworkBlock, EveryAuthRowWithWep) {
  // Auth codes 0, 1 and 2 must give the same auth_alg for static WEP (type 1) and for dynamic
  // 802.1X WEP (type 2).
  const std::pair<uint32_t, const char*> cases[] = {{0, "OPEN"}, {1, "SHARED"}, {2, "LEAP"}};
  ASSERT_EQ(std::size(cases), AuthRows().size());
  for (auto [authType, alg] : cases) {
    ProfileRecord p = Profile(1, 0, authType);
    FillCredentials(&p);
    EXPECT_EQ(Translate(p).Value("auth_alg"), alg);
    ProfileRecord dynamic = Profile(2, store::kEapTypeLeap, authType);
    FillCredentials(&dynamic);
    EXPECT_EQ(Translate(dynamic).Value("auth_alg"), alg);
  }
  ProfileRecord unknown = Profile(1, 0, 3);
  FillCredentials(&unknown);
  // Code 3 lies one past the auth table and is refused by number.
  EXPECT_NE(Translate(unknown).refusal.find("authentication code 3"), std::string::npos);
  // WPA always authenticates open; the choice is noted, not written.
  ProfileRecord wpa = Profile(5, 0, 1);
  FillCredentials(&wpa);
  NetworkBlock block = Translate(wpa);
  EXPECT_FALSE(block.Value("auth_alg"));
  EXPECT_EQ(block.notes.size(), 1u);
}

// Store index n becomes wep_keyN-1. Here index 1 gives wep_key0 and index 3 gives wep_key2, while
// index 2 stays empty so wep_key1 is absent. The transmit bit on index 3 gives wep_tx_keyidx 2,
// and keys are written as unquoted lowercase hex.
TEST(NetworkBlock, StaticWepKeysAndTransmitKey) {
  ProfileRecord p = Profile(1, 0, 1);
  const uint8_t key40[5] = {0xDE, 0xAD, 0xBE, 0xEF, 0x01};
  uint8_t key104[13];
  for (int i = 0; i < 13; ++i)
    key104[i] = static_cast<uint8_t>(i);
  store::SetWepKey(&p, 1, store::kWepKey40, key40, false);
  store::SetWepKey(&p, 3, store::kWepKey104, key104, true);
  NetworkBlock block = Translate(p);
  ASSERT_FALSE(block.Refused()) << block.refusal;
  EXPECT_EQ(block.Value("wep_key0"), "deadbeef01");
  EXPECT_FALSE(block.Value("wep_key1"));
  EXPECT_EQ(block.Value("wep_key2"), "000102030405060708090a0b0c");
  EXPECT_EQ(block.Value("wep_tx_keyidx"), "2");
  EXPECT_EQ(block.Value("auth_alg"), "SHARED");

  // Without a transmit bit the first key transmits; without any key there is nothing to use.
  ProfileRecord noTransmit = Profile(1, 0);
  store::SetWepKey(&noTransmit, 2, store::kWepKey40, key40, false);
  // The only key is at store index 2, which is wep_key1, so it becomes the transmit key with index
  // 1.
  EXPECT_EQ(Translate(noTransmit).Value("wep_tx_keyidx"), "1");
  // Without FillCredentials this type-1 profile has no WEP key at all.
  EXPECT_NE(Translate(Profile(1, 0)).refusal.find("at least one WEP key"), std::string::npos);
}

TEST(NetworkBlock, PassPhraseForms) {
  struct Case {
    const char* passphrase;
    const char* psk;  // nullptr: refused
  };
  const std::string hex64(64, 'a');
  // Seven characters falls below the eight accepted here, and an embedded newline is refused
  // rather than quoted.
  const Case cases[] = {
      {"12345678", "\"12345678\""},
      {"say \"hi\" now", "\"say \"hi\" now\""},  // read up to the last quote
      {hex64.c_str(), hex64.c_str()},            // the raw key goes unquoted
      {"1234567", nullptr},
      {"line one\nkey_mgmt=NONE", nullptr},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Profile(5, 0);
    // The passphrase is written straight into Save3 at offset 4, with the first four bytes left
    // zero, so forms the setter might reject can still reach the translator.
    std::memset(p.Save3, 0, sizeof p.Save3);
    std::memcpy(p.Save3 + 4, c.passphrase, std::strlen(c.passphrase));
    NetworkBlock block = Translate(p);
    if (c.psk == nullptr) {
      EXPECT_NE(block.refusal.find("pass phrase"), std::string::npos) << c.passphrase;
      continue;
    }
    EXPECT_EQ(block.Value("psk"), c.psk);
    // The redacted rendering must never contain the passphrase text.
    EXPECT_EQ(RedactedText(block).find(c.passphrase), std::string::npos);
  }
}

// Quotes, spaces and newlines in profile text end up inside one hexadecimal value.
TEST(NetworkBlock, ProfileTextCannotInjectFieldsOrCommands) {
  const char* hostile = "x\"\n\tkey_mgmt=NONE\nSET_NETWORK 0 eap MD5";
  ProfileRecord p = Profile(6, store::kEapTypePeapMschap, 0, "a\"b\nc");
  store::SetPeapMschapCredentials(&p, hostile, hostile, {store::kCertFile, "ca.pem", {}});
  NetworkBlock block = Translate(p);
  ASSERT_FALSE(block.Refused()) << block.refusal;
  for (const NetworkField& field : block.fields) {
    // Only phase2 is a fixed quoted constant. The hostile text reaches identity, password and
    // ssid, which must all be quote-free hex.
    bool constant = field.name == "phase2";
    EXPECT_EQ(field.value.find('"') != std::string::npos, constant) << field.name;
  }
  // Each per-field request built for network id 0 stays on one line.
  for (const std::string& request : SetNetworkRequests(0, block))
    EXPECT_EQ(request.find('\n'), std::string::npos);
  EXPECT_EQ(block.Value("identity"), Hex(hostile));
  EXPECT_EQ(block.Value("ssid"), Hex("a\"b\nc"));
  EXPECT_NE(RedactedText(block).find("identity=" + Hex(hostile)), std::string::npos);
  // Redaction keeps the hex identity visible but replaces the password with six asterisks.
  EXPECT_NE(RedactedText(block).find("password=******"), std::string::npos);
}

TEST(NetworkBlock, CertificateProblemsAreRefusals) {
  struct Case {
    uint32_t eapType;
    store::CertificateReference ca;
    bool userCertificate;
    const char* refusalWord;  // nullptr: accepted
  };
  // A missing file is refused as not found, and names with a folder part, including "..", are
  // refused as not a plain file. A kCertNone CA is accepted without ca_cert, and TLS is refused
  // only when it has no user certificate.
  const Case cases[] = {
      {store::kEapTypePeapMschap, {store::kCertFile, "missing.pem", {}}, false, "not found"},
      {store::kEapTypePeapMschap, {store::kCertFile, "../etc/ca.pem", {}}, false, "plain file"},
      {store::kEapTypePeapMschap, {store::kCertFile, "..", {}}, false, "plain file"},
      {store::kEapTypePeapMschap, {store::kCertNone, "", {}}, false, nullptr},
      {store::kEapTypeTls, {store::kCertNone, "", {}}, false, "no user certificate"},
      {store::kEapTypeTls, {store::kCertNone, "", {}}, true, nullptr},
  };
  for (const Case& c : cases) {
    ProfileRecord p = Profile(6, c.eapType);
    if (c.eapType == store::kEapTypeTls) {
      store::SetEapTlsCredentials(&p, "alice", c.userCertificate ? kUserThumbprint.data() : nullptr,
                                  c.ca);
    } else {
      store::SetPeapMschapCredentials(&p, "alice", "pw", c.ca);
    }
    // A file reference with a folder part is written past the setter's check, as an imported
    // registry value could hold it.
    if (c.ca.kind == store::kCertFile)
      std::strncpy(reinterpret_cast<char*>(p.Save1 + 76), c.ca.fileName.c_str(), 48);
    NetworkBlock block = Translate(p);
    if (c.refusalWord == nullptr) {
      EXPECT_FALSE(block.Refused()) << block.refusal;
      EXPECT_FALSE(block.Value("ca_cert"));
      // A kCertNone CA reference omits ca_cert and adds one note.
      EXPECT_EQ(block.notes.size(), 1u);  // the unverified server is logged
    } else {
      EXPECT_NE(block.refusal.find(c.refusalWord), std::string::npos) << block.refusal;
    }
  }
  ProfileRecord unknownUser = Profile(6, store::kEapTypeTls);
  const uint8_t other[20] = {0x01};
  store::SetEapTlsCredentials(&unknownUser, "alice", other, {});
  EXPECT_NE(Translate(unknownUser).refusal.find("hash://01"), std::string::npos);
}

TEST(NetworkBlock, FastUsesTheNamedPacFileAndNotesThePacPassword) {
  ProfileRecord p = Profile(6, store::kEapTypeFast);
  // A named PAC file is placed inside the PAC folder, and a PAC password gives a note. A name with
  // a folder part is refused.
  store::SetEapFastCredentials(&p, "alice", "pw", "corp.pac", "pacpw");
  NetworkBlock block = Translate(p);
  EXPECT_EQ(block.Value("pac_file"), Hex("/var/lib/mrwd/pac/corp.pac"));
  ASSERT_EQ(block.notes.size(), 1u);
  EXPECT_NE(block.notes[0].find("PAC password"), std::string::npos);
  store::SetEapFastCredentials(&p, "alice", "pw", "../x.pac", "");
  EXPECT_NE(Translate(p).refusal.find("PAC file"), std::string::npos);
}

TEST(NetworkBlock, WiredPortRunsOnly8021X) {
  ProfileRecord peap = Profile(6, store::kEapTypePeapMschap);
  FillCredentials(&peap);
  // On a wire only 802.1X runs, with eapol_flags 0 and no radio fields.
  auto fields = AsMap(Translate(peap, Medium::kWired));
  EXPECT_EQ(fields["key_mgmt"], "IEEE8021X");
  EXPECT_EQ(fields["eapol_flags"], "0");
  EXPECT_EQ(fields["eap"], "PEAP");
  for (const char* absent : {"ssid", "scan_ssid", "proto", "pairwise", "group", "auth_alg"})
    EXPECT_EQ(fields.count(absent), 0u) << absent;

  // The encryption choice plays no part on a wire, so a CKIP or CCKM profile's EAP still runs.
  ProfileRecord cckm = Profile(10, store::kEapTypePeapMschap);
  FillCredentials(&cckm);
  EXPECT_FALSE(Translate(cckm, Medium::kWired).Refused());

  // An open profile on a wire reduces to key_mgmt NONE alone.
  EXPECT_EQ(AsMap(Translate(Profile(0, 0), Medium::kWired)),
            (std::map<std::string, std::string>{{"key_mgmt", "NONE"}}));
  ProfileRecord psk = Profile(5, 0);
  FillCredentials(&psk);
  // PSK and WAPI have no wired form and are refused.
  EXPECT_NE(Translate(psk, Medium::kWired).refusal.find("wired port"), std::string::npos);
  ProfileRecord wapi = Profile(16, store::kEapTypeWapiCert);
  EXPECT_NE(Translate(wapi, Medium::kWired).refusal.find("WAPI"), std::string::npos);
}

TEST(NetworkBlock, EmptySsidMatchesAnyNetwork) {
  ProfileRecord p = Profile(0, 0, 0, "");
  // An empty SSID writes neither ssid nor scan_ssid.
  EXPECT_EQ(AsMap(Translate(p)), (std::map<std::string, std::string>{{"key_mgmt", "NONE"}}));
}

// Every stored combination (and codes past the tables) gives either a usable block or a refusal
// with a reason: nothing is dropped silently.
TEST(NetworkBlock, EveryStoredCombinationIsABlockOrARefusal) {
  // The sweep runs auth 0 to 3 (3 lies past AuthRows), WEPType 0 to kWepTypeCount inclusive (one
  // past the last row), and EAP 0 to 9, on both media.
  for (uint32_t auth = 0; auth <= 3; ++auth) {
    for (uint32_t wep = 0; wep <= store::kWepTypeCount; ++wep) {
      for (uint32_t eap = 0; eap <= 9; ++eap) {
        for (Medium medium : {Medium::kRadio, Medium::kWired}) {
          ProfileRecord p = Profile(wep, eap, auth);
          FillCredentials(&p);
          NetworkBlock block = Translate(p, medium);
          SCOPED_TRACE(std::to_string(auth) + "/" + std::to_string(wep) + "/" +
                       std::to_string(eap) + (medium == Medium::kWired ? " wired" : " radio"));
          if (block.Refused()) {
            EXPECT_TRUE(block.fields.empty());
            continue;
          }
          // Every accepted block has key_mgmt, and has eap exactly when the type is EAP-class.
          ASSERT_TRUE(block.Value("key_mgmt"));
          bool eapClass = store::IsEapClass(wep);
          EXPECT_EQ(block.Value("eap").has_value(), eapClass);
          // On a radio these codes must have been refused, so reaching this point with one of them
          // fails.
          bool inexpressible = wep == 7 || wep == 8 || wep == 9 || wep == 10 || wep == 15 ||
                               wep == 16 || eap == store::kEapTypeWapiCert;
          if (medium == Medium::kRadio) {
            EXPECT_FALSE(inexpressible);
          }
        }
      }
    }
  }
}

TEST(StoreCertificateLocator, ResolvesFilesThumbprintsAndTheSystemFolder) {
  testing::TestCertificates certs;
  ASSERT_TRUE(certs.made());
  const std::string& dir = certs.dir();
  // User certificates resolve only with a .key file beside the .pem, so the test key is copied in
  // beside jose.pem and removed again at the end.
  std::filesystem::copy_file(dir + "/work/user.key", dir + "/MY/jose.key");
  // The locator takes the store folder, the folder that file references are resolved in, and the
  // system certificate folder.
  StoreCertificateLocator locator(dir, dir + "/Root", "/etc/ssl/certs");

  auto byFile = locator.Authority({store::kCertFile, "kestu-root.pem", {}});
  ASSERT_TRUE(byFile);
  EXPECT_EQ(byFile->field, "ca_cert");
  EXPECT_EQ(byFile->path, dir + "/Root/kestu-root.pem");
  EXPECT_FALSE(locator.Authority({store::kCertFile, "none.pem", {}}));

  auto system = locator.Authority({store::kCertSystemStore, "", {}});
  ASSERT_TRUE(system);
  // The system store is given as ca_path with the system folder, not as ca_cert.
  EXPECT_EQ(system->field, "ca_path");
  EXPECT_EQ(system->path, "/etc/ssl/certs");

  // This parses the thumbprint hex that openssl reports, two digits per byte, into 20 bytes. It
  // relies on at least 40 hex digits.
  auto thumbprintOf = [&](const std::string& path, bool der) {
    std::string hex = testing::ReadWithOpenssl(path, der).thumbprint;
    std::array<uint8_t, 20> bytes{};
    for (size_t i = 0; i < 20; ++i)
      bytes[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return bytes;
  };
  auto labs =
      locator.Authority({store::kCertThumbprint, "", thumbprintOf(dir + "/CA/labs.der", true)});
  ASSERT_TRUE(labs);
  // The thumbprint lookup finds the DER certificate in the CA folder by hash alone.
  EXPECT_EQ(labs->path, dir + "/CA/labs.der");
  EXPECT_FALSE(locator.Authority({store::kCertThumbprint, "", {}}));

  auto user = locator.UserCertificate(thumbprintOf(dir + "/MY/jose.pem", false));
  ASSERT_TRUE(user);
  EXPECT_EQ(user->certificate, dir + "/MY/jose.pem");
  EXPECT_EQ(user->privateKey, dir + "/MY/jose.key");
  std::filesystem::remove(dir + "/MY/jose.key");
  EXPECT_FALSE(locator.UserCertificate(thumbprintOf(dir + "/MY/jose.pem", false)));
}

}  // namespace
}  // namespace zpk::mrwd
