/*
 * Tests the credential editing helpers on bare ProfileRecords: parsing typed WEP keys, storing
 * them and selecting the transmit key, the texts given when a pass phrase is refused, and partial
 * EAP credential changes. The results are read back with the store's own readers, GetWepKeys and
 * GetPeapMschapCredentials, so each edit must be in the form the store reads.
 */
#include "session/credential_edit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "store/store_results.h"

namespace zpk::session {
namespace {

constexpr uint32_t kWepTypeStatic = 1;
// The byte of Save4 that holds one bit per WEP key slot typed as ASCII; a key stored in slot 2 as
// ASCII sets 0x2.
constexpr size_t kAsciiFlagsOffset = 104;

TEST(CredentialEditTest, ParsesWepKeysAsTyped) {
  struct Case {
    std::string text;
    bool valid;
    int kind;
    bool ascii;
    std::string bytes;
  };
  // Five or thirteen characters are taken as ASCII bytes, and ten or twenty-six hex digits, in
  // either case, as packed bytes. Any other length is refused, and so is a non-hex digit in a
  // hex-length key. Empty text is a valid empty key.
  const Case cases[] = {
      {"", true, store::kWepKeyEmpty, false, ""},
      {"abcde", true, store::kWepKey40, true, "abcde"},
      {"0123456789abc", true, store::kWepKey104, true, "0123456789abc"},
      {"0a1B2c3D4e", true, store::kWepKey40, false, "\x0a\x1b\x2c\x3d\x4e"},
      {std::string(26, 'f'), true, store::kWepKey104, false, std::string(13, '\xff')},
      {"0a1B2c3D4g", false, 0, false, ""},
      {"abcdef", false, 0, false, ""},
      {std::string(27, '0'), false, 0, false, ""},
  };
  for (const Case& c : cases) {
    std::optional<WepKeyEntry> key = ParseWepKey(c.text);
    ASSERT_EQ(key.has_value(), c.valid) << c.text;
    if (!key)
      continue;
    EXPECT_EQ(key->kind, c.kind) << c.text;
    EXPECT_EQ(key->ascii, c.ascii) << c.text;
    // Only the first bytes.size() bytes are compared, because the key buffer may be longer than
    // the key.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(key->bytes.data()), c.bytes.size()),
              c.bytes)
        << c.text;
  }
}

TEST(CredentialEditTest, StoredKeysKeepTheirAsciiFlagAndTheTransmitKeyMustExist) {
  store::ProfileRecord record{};
  record.WEPType = kWepTypeStatic;
  ASSERT_EQ(StoreWepKey(&record, 2, *ParseWepKey("abcde")), store::kResultDone);
  ASSERT_EQ(StoreWepKey(&record, 3, *ParseWepKey("0102030405")), store::kResultDone);
  // With ASCII in slot 2 and hex in slot 3, only slot 2's bit is set. Storing slot 2 again as hex
  // clears that bit.
  EXPECT_EQ(record.Save4[kAsciiFlagsOffset], 0x2);
  ASSERT_EQ(StoreWepKey(&record, 2, *ParseWepKey("0102030405")), store::kResultDone);
  EXPECT_EQ(record.Save4[kAsciiFlagsOffset], 0x0);

  // Slot 1 holds no key, so it is refused as the transmit key, while slot 3 is accepted.
  EXPECT_EQ(SelectTransmitKey(&record, 1), store::kResultBadArgument);
  EXPECT_EQ(SelectTransmitKey(&record, 3), store::kResultDone);
  store::WepKeys keys;
  ASSERT_EQ(store::GetWepKeys(&record, &keys), store::kResultDone);
  EXPECT_EQ(keys.transmitKey, 3);
}

TEST(CredentialEditTest, PassphraseRefusalNamesWhatIsWrong) {
  // The length text covers both a pass phrase that is too short and one over 64 characters.
  // Exactly 64 characters are read as hex, so 64 non-hex characters get the hex text.
  EXPECT_STREQ(PassphraseRefusalText("short"), kPassphraseLengthText);
  EXPECT_STREQ(PassphraseRefusalText(std::string(64, 'g')), kPassphraseHexText);
  EXPECT_STREQ(PassphraseRefusalText(std::string(65, 'a')), kPassphraseLengthText);
}

TEST(CredentialEditTest, EapChangeKeepsWhatIsNotGiven) {
  constexpr uint32_t kEapPeapMschap = 3;
  constexpr uint32_t kWepTypeWpa2Aes = 6;
  store::ProfileRecord record{};
  record.EAPType = kEapPeapMschap;
  record.WEPType = kWepTypeWpa2Aes;
  EapChange first;
  first.user = "alice";
  first.password = "s3cret";
  ASSERT_EQ(ApplyEapChange(&record, first), store::kResultDone);
  EapChange second;
  second.user = "bob";
  // The second change gives only a user name, so the password from the first change is kept.
  ASSERT_EQ(ApplyEapChange(&record, second), store::kResultDone);
  store::EapCredentials credentials;
  ASSERT_EQ(store::GetPeapMschapCredentials(&record, &credentials), store::kResultDone);
  EXPECT_EQ(credentials.user, "bob");
  EXPECT_EQ(credentials.password, "s3cret");

  EapChange pac;
  pac.pacFile = "file.pac";
  // A PAC file does not fit this record's EAP type, so the change is refused with
  // kResultWrongEapType.
  EXPECT_EQ(ApplyEapChange(&record, pac), store::kResultWrongEapType);
}

}  // namespace
}  // namespace zpk::session
