#include "platform/certificate_store.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <map>

#include "platform/hex_text.h"
#include "support/temp_dir.h"

namespace zpk::platform {
namespace {

using zpk::testing::TempDir;

// Certificates made by the openssl command: a self-signed RSA root (PEM), an EC authority without
// a common name (DER), a client certificate with a non-ASCII name issued by the root, a root that
// expired in 2021, and a file that only looks like a certificate.
constexpr const char* kMakeCertificates = R"(set -e
cd "$1"
mkdir -p Root CA MY work
cd work
q() { "$@" >/dev/null 2>&1; }
q openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out ../Root/kestu-root.pem \
  -subj "/O=Kestu/CN=Kestu Root CA" -days 3650
q openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key \
  -out ca.pem -subj "/O=Kestu Labs/OU=Radio" -days 365
q openssl x509 -in ca.pem -outform DER -out ../CA/labs.der
q openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout user.key \
  -out user.csr -utf8 -subj "/CN=José Núñez"
q openssl x509 -req -in user.csr -CA ../Root/kestu-root.pem -CAkey root.key \
  -CAserial root.srl -CAcreateserial -out ../MY/jose.pem -days 30
touch index.txt; echo 01 > serial
printf '[ca]\ndefault_ca=old\n[old]\ndatabase=index.txt\nnew_certs_dir=.\nserial=serial\n'\
'default_md=sha256\npolicy=any\n[any]\ncommonName=supplied\n' > ca.cnf
q openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout old.key \
  -out old.csr -subj "/CN=Old Root"
q openssl ca -batch -config ca.cnf -selfsign -keyfile old.key -in old.csr -out ../Root/old.pem \
  -startdate 20200101000000Z -enddate 20210101000000Z -notext
printf -- '-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END CERTIFICATE-----\n' \
  > ../Root/broken.pem
)";

std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return output;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    output.append(buffer, n);
  pclose(pipe);
  return output;
}

// What `openssl x509` prints of a certificate: subject and issuer fields and the thumbprint.
struct OpensslView {
  std::map<std::string, std::string> subject;
  std::map<std::string, std::string> issuer;
  std::string thumbprint;  // lower case, no colons
};

std::map<std::string, std::string> Fields(const std::string& line) {
  std::map<std::string, std::string> fields;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find("; ", start);
    std::string field = line.substr(start, end == std::string::npos ? end : end - start);
    size_t equals = field.find('=');
    if (equals != std::string::npos)
      fields[field.substr(0, equals)] = field.substr(equals + 1);
    if (end == std::string::npos)
      break;
    start = end + 2;
  }
  return fields;
}

OpensslView ReadWithOpenssl(const std::string& path, bool der) {
  std::string output =
      Run("openssl x509 -in '" + path + "'" + (der ? " -inform DER" : "") +
          " -noout -subject -issuer -fingerprint -sha1 -nameopt utf8,sep_semi_plus_space,sname");
  OpensslView view;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    std::string line = output.substr(start, end - start);
    if (line.rfind("subject=", 0) == 0)
      view.subject = Fields(line.substr(8));
    else if (line.rfind("issuer=", 0) == 0)
      view.issuer = Fields(line.substr(7));
    else if (line.rfind("sha1 Fingerprint=", 0) == 0 || line.rfind("SHA1 Fingerprint=", 0) == 0)
      for (char c : line.substr(17))
        if (c != ':')
          view.thumbprint += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return view;
}

class CertificateStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new TempDir;
    std::ofstream(directory_->path() + "/make.sh") << kMakeCertificates;
    made_ =
        std::system(
            ("sh '" + directory_->path() + "/make.sh' '" + directory_->path() + "'").c_str()) == 0;
  }
  static void TearDownTestSuite() { delete directory_; }
  void SetUp() override {
    ASSERT_TRUE(made_) << "the openssl command could not make the certificates";
  }

  static std::string Dir() { return directory_->path(); }

  static inline TempDir* directory_ = nullptr;
  static inline bool made_ = false;
};

TEST_F(CertificateStoreTest, NamesAndThumbprintsAreThoseOpensslPrints) {
  struct Case {
    std::string store, file;
    bool der;
    std::string issuedTo, issuedBy;
  };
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
    EXPECT_EQ(LowerHex(found->thumbprint), openssl.thumbprint);
    EXPECT_EQ(found->issuedTo, c.issuedTo);
    EXPECT_EQ(found->issuedBy, c.issuedBy);
    std::string subjectName =
        openssl.subject.count("CN") ? openssl.subject["CN"] : openssl.subject["O"];
    std::string issuerName =
        openssl.issuer.count("CN") ? openssl.issuer["CN"] : openssl.issuer["O"];
    EXPECT_EQ(found->issuedTo, subjectName);
    EXPECT_EQ(found->issuedBy, issuerName);
  }
}

TEST_F(CertificateStoreTest, ExpiryIsReadAndUnreadableFilesAreListedNotDropped) {
  std::vector<CertificateInfo> root = ListCertificateStore(Dir(), "Root");
  ASSERT_EQ(root.size(), 3u);  // sorted by file name
  EXPECT_EQ(root[0].fileName, "broken.pem");
  EXPECT_FALSE(root[0].readable);
  EXPECT_TRUE(root[0].issuedTo.empty());
  EXPECT_EQ(root[1].fileName, "kestu-root.pem");
  EXPECT_GT(root[1].notAfter, static_cast<int64_t>(std::time(nullptr)));
  EXPECT_EQ(root[2].fileName, "old.pem");
  EXPECT_EQ(root[2].notAfter, 1609459200);  // 2021-01-01 00:00:00 UTC
}

TEST_F(CertificateStoreTest, MissingStoresAndNonCertificatesGiveNothing) {
  EXPECT_TRUE(ListCertificateStore(Dir(), "Nowhere").empty());
  EXPECT_TRUE(ListCertificateStore(Dir() + "/absent", "Root").empty());
  const std::string junk[] = {"", "-----BEGIN CERTIFICATE-----\n", std::string(64, '\0'),
                              "\x30\x82\xff\xff"};
  for (const std::string& bytes : junk) {
    auto data = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_FALSE(ParseCertificate({data, bytes.size()}).has_value());
  }
}

TEST(HexTextTest, TwoLowerCaseDigitsPerByte) {
  const uint8_t bytes[] = {0x0a, 0xff, 0x00, 0x9c};
  EXPECT_EQ(LowerHex(bytes), "0aff009c");
  EXPECT_EQ(LowerHex({}), "");
}

}  // namespace
}  // namespace zpk::platform
