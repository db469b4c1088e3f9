#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The user's certificate stores: directories of PEM or DER files under the certificate folder
// (ZPK_CERT_DIR), one per store ("Root", "CA", "MY"). The program only lists them and names a
// choice by its thumbprint; the supplicant is the one that uses the certificates.

namespace zpk::platform {

// SHA-1 of the certificate's DER encoding, the thumbprint a certificate reference names.
using Thumbprint = std::array<uint8_t, 20>;

struct CertificateInfo {
  std::string fileName;  // within the store's directory
  // False when the file holds nothing OpenSSL reads as a certificate; the rest is then empty.
  bool readable = false;
  std::string issuedTo;  // the subject's display name (UTF-8)
  std::string issuedBy;  // the issuer's display name (UTF-8)
  int64_t notAfter = 0;  // expiry, seconds since the epoch (UTC)
  Thumbprint thumbprint{};
};

// The first certificate of a file's bytes, PEM or DER; nullopt when there is none.
std::optional<CertificateInfo> ParseCertificate(std::span<const uint8_t> bytes);

// The files of one store, sorted by name, each parsed or marked unreadable. A store without a
// directory is empty.
std::vector<CertificateInfo> ListCertificateStore(const std::string& certDir,
                                                  std::string_view store);

}  // namespace zpk::platform
