#pragma once

#include <stdio.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "support/temp_dir.h"

// Certificates for tests, made by the openssl command in a temporary certificate folder, and what
// the openssl command itself prints of them.

namespace zpk::testing {

// Certificates made by the openssl command: a self-signed RSA root (PEM), an EC authority without
// a common name (DER), a client certificate with a non-ASCII name issued by the root, a root that
// expired in 2021, and a file that only looks like a certificate.
inline constexpr const char* kMakeCertificates = R"(set -e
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

inline std::string RunCommand(const std::string& command) {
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

inline std::map<std::string, std::string> Fields(const std::string& line) {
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

inline OpensslView ReadWithOpenssl(const std::string& path, bool der) {
  std::string output = RunCommand(
      "openssl x509 -in '" + path + "'" + (der ? " -inform DER" : "") +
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

// The certificate folder (Root, CA and MY) with the certificates above.
class TestCertificates {
 public:
  TestCertificates() {
    std::ofstream(directory_.path() + "/make.sh") << kMakeCertificates;
    made_ =
        std::system(
            ("sh '" + directory_.path() + "/make.sh' '" + directory_.path() + "'").c_str()) == 0;
  }

  // False when the openssl command could not make them.
  bool made() const { return made_; }
  const std::string& dir() const { return directory_.path(); }

 private:
  TempDir directory_;
  bool made_ = false;
};

}  // namespace zpk::testing
