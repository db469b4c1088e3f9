/*
 * Checks the certificate store listing against fixed expectations and against what the openssl
 * command prints for the same files. A single TestCertificates object is created before the suite
 * and deleted after it. Its directory holds one subfolder per store. Each test lists a store with
 * ListCertificateStore and finds entries by file name. The case table and openssl must agree with
 * each other as well as with the listing. ParseCertificate is also fed raw junk bytes, and
 * LowerHex gets its own small test.
 */
#include "platform/certificate_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "platform/hex_text.h"
#include "support/test_certificates.h"

namespace zpk::platform {
namespace {

using zpk::testing::OpensslView;
using zpk::testing::ReadWithOpenssl;
using zpk::testing::TestCertificates;

class CertificateStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { certificates_ = new TestCertificates; }
  static void TearDownTestSuite() { delete certificates_; }
  void SetUp() override {
    // Asserting here rather than in SetUpTestSuite makes each test fail on its own with this
    // message when the certificates could not be generated.
    ASSERT_TRUE(certificates_->made()) << "the openssl command could not make the certificates";
  }

  static std::string Dir() { return certificates_->dir(); }

  // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so every test
  // shares one generated directory.
  static inline TestCertificates* certificates_ = nullptr;
};

TEST_F(CertificateStoreTest, NamesAndThumbprintsAreThoseOpensslPrints) {
  struct Case {
    std::string store, file;
    bool der;
    std::string issuedTo, issuedBy;
  };
  // Each case gives the store folder, the file in it, whether openssl must read it as DER, and the
  // expected subject and issuer display names. The self-issued entries expect the same name twice.
  const Case cases[] = {
      {"Root", "kestu-root.pem", false, "Kestu Root CA", "Kestu Root CA"},
      {"CA", "labs.der", true, "Kestu Labs", "Kestu Labs"},  // no common name: the organisation
      {"MY", "jose.pem", false, "José Núñez", "Kestu Root CA"},
      {"Root", "old.pem", false, "Old Root", "Old Root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<CertificateInfo> listed = ListCertificateStore(Dir(), c.store);
    auto found = std::find_if(listed.begin(), listed.end(),
                              [&](const CertificateInfo& info) { return info.fileName == c.file; });
    ASSERT_NE(found, listed.end());
    ASSERT_TRUE(found->readable);
    OpensslView openssl = ReadWithOpenssl(Dir() + "/" + c.store + "/" + c.file, c.der);
    // The thumbprint is held as bytes, so it is rendered as lower-case hex before comparing with
    // the text from the openssl view.
    EXPECT_EQ(LowerHex(found->thumbprint), openssl.thumbprint);
    EXPECT_EQ(found->issuedTo, c.issuedTo);
    EXPECT_EQ(found->issuedBy, c.issuedBy);
    // Applies the naming rule the expected names follow: the CN when present, otherwise the O,
    // which is what the labs.der case depends on.
    std::string subjectName =
        openssl.subject.count("CN") ? openssl.subject["CN"] : openssl.subject["O"];
    std::string issuerName =
        openssl.issuer.count("CN") ? openssl.issuer["CN"] : openssl.issuer["O"];
    EXPECT_EQ(found->issuedTo, subjectName);
    EXPECT_EQ(found->issuedBy, issuerName);
  }
}

TEST_F(CertificateStoreTest, ExpiryIsReadAndUnreadableFilesAreListedNotDropped) {
  // Three files in Root, and broken.pem comes first. A file that fails to parse still gets an
  // entry, marked unreadable and with empty names.
  std::vector<CertificateInfo> root = ListCertificateStore(Dir(), "Root");
  ASSERT_EQ(root.size(), 3u);  // sorted by file name
  EXPECT_EQ(root[0].fileName, "broken.pem");
  EXPECT_FALSE(root[0].readable);
  EXPECT_TRUE(root[0].issuedTo.empty());
  EXPECT_EQ(root[1].fileName, "kestu-root.pem");
  // The current root must not have expired yet: its notAfter must lie after the wall clock at test
  // time.
  EXPECT_GT(root[1].notAfter, static_cast<int64_t>(std::time(nullptr)));
  EXPECT_EQ(root[2].fileName, "old.pem");
  EXPECT_EQ(root[2].notAfter, 1609459200);  // 2021-01-01 00:00:00 UTC
}

TEST_F(CertificateStoreTest, MissingStoresAndNonCertificatesGiveNothing) {
  EXPECT_TRUE(ListCertificateStore(Dir(), "Nowhere").empty());
  EXPECT_TRUE(ListCertificateStore(Dir() + "/absent", "Root").empty());
  // Each input is empty, cut short or not a certificate. ParseCertificate must return an empty
  // optional for every one, including the zero-length buffer.
  const std::string junk[] = {"", "-----BEGIN CERTIFICATE-----\n", std::string(64, '\0'),
                              "\x30\x82\xff\xff"};
  for (const std::string& bytes : junk) {
    auto data = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_FALSE(ParseCertificate({data, bytes.size()}).has_value());
  }
}

TEST(HexTextTest, TwoLowerCaseDigitsPerByte) {
  const uint8_t bytes[] = {0x0a, 0xff, 0x00, 0x9c};
  // Each byte gives exactly two digits, so 0x0a keeps its leading zero and 0x00 gives "00": four
  // bytes, eight characters.
  EXPECT_EQ(LowerHex(bytes), "0aff009c");
  EXPECT_EQ(LowerHex({}), "");
}

}  // namespace
}  // namespace zpk::platform
