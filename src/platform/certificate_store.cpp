/*
 * Lists the certificate files of one store directory and uses OpenSSL to read from each its
 * subject and issuer display names, expiry and SHA-1 thumbprint. ListCertificateStore reads each
 * regular file with the bounded reader and passes the bytes to ParseCertificate, which tries DER
 * first and then PEM. A file that fails either step stays in the list with only its name. The
 * unique_ptr deleters free the OpenSSL objects on every return path.
 */
#include "platform/certificate_store.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/bounded_read.h"

namespace zpk::platform {

namespace {

// Certificates are a few kilobytes; anything far larger is not one.
constexpr size_t kMaxCertificateFileBytes = 1 << 20;

// Deleters that let unique_ptr release OpenSSL certificates and memory BIOs.
struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

// d2i_X509 decodes one DER structure from the start of the bytes and gives nullptr when they are
// not DER.
X509Ptr ReadDer(std::span<const uint8_t> bytes) {
  const unsigned char* cursor = bytes.data();
  X509Ptr certificate(d2i_X509(nullptr, &cursor, static_cast<long>(bytes.size())));
  return certificate;
}

X509Ptr ReadPem(std::span<const uint8_t> bytes) {
  // The memory BIO reads the caller's bytes in place, and PEM_read_bio_X509 returns the first
  // certificate block it finds.
  BioPtr bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
  if (!bio)
    return nullptr;
  return X509Ptr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

std::string EntryText(const X509_NAME* name, int nid) {
  // Only the first entry of the given kind is used. A missing entry or a failed UTF-8 conversion
  // gives empty text, which DisplayName treats as absent.
  int index = X509_NAME_get_index_by_NID(name, nid, -1);
  if (index < 0)
    return {};
  ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
  unsigned char* utf8 = nullptr;
  int length = ASN1_STRING_to_UTF8(&utf8, data);
  if (length < 0)
    return {};
  std::string text(reinterpret_cast<char*>(utf8), static_cast<size_t>(length));
  // ASN1_STRING_to_UTF8 allocated this buffer, so it is freed once the text is copied.
  OPENSSL_free(utf8);
  return text;
}

std::string OneLine(const X509_NAME* name) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // RFC 2253 form without escaping bytes above 0x7F keeps non-ASCII names readable as UTF-8.
  if (!bio || X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0)
    return {};
  char* data = nullptr;
  long length = BIO_get_mem_data(bio.get(), &data);
  // A negative length from the BIO gives empty text.
  return std::string(data, static_cast<size_t>(std::max(length, 0L)));
}

// The name a user knows a certificate by: its common name, else its e-mail address, else its
// organisation or unit, else the whole distinguished name.
std::string DisplayName(const X509_NAME* name) {
  for (int nid :
       {NID_commonName, NID_pkcs9_emailAddress, NID_organizationName, NID_organizationalUnitName}) {
    std::string text = EntryText(name, nid);
    if (!text.empty())
      return text;
  }
  return OneLine(name);
}

int64_t ExpiryTime(const X509* certificate) {
  std::tm expiry{};
  // notAfter is converted to broken-down UTC time and then by timegm to epoch seconds. A time that
  // fails to convert reads as 0.
  if (ASN1_TIME_to_tm(X509_get0_notAfter(certificate), &expiry) != 1)
    return 0;
  return static_cast<int64_t>(timegm(&expiry));
}

}  // namespace

std::optional<CertificateInfo> ParseCertificate(std::span<const uint8_t> bytes) {
  // Empty input and input over 1 MiB are refused before OpenSSL sees them.
  if (bytes.empty() || bytes.size() > kMaxCertificateFileBytes)
    return std::nullopt;
  X509Ptr certificate = ReadDer(bytes);
  if (!certificate)
    certificate = ReadPem(bytes);
  if (!certificate)
    return std::nullopt;
  CertificateInfo info;
  unsigned int length = 0;
  // The digest must be exactly 20 bytes to fill the thumbprint; any other result rejects the
  // certificate.
  if (X509_digest(certificate.get(), EVP_sha1(), info.thumbprint.data(), &length) != 1 ||
      length != info.thumbprint.size()) {
    return std::nullopt;
  }
  info.readable = true;
  info.issuedTo = DisplayName(X509_get_subject_name(certificate.get()));
  info.issuedBy = DisplayName(X509_get_issuer_name(certificate.get()));
  info.notAfter = ExpiryTime(certificate.get());
  return info;
}

std::vector<CertificateInfo> ListCertificateStore(const std::string& certDir,
                                                  std::string_view store) {
  namespace fs = std::filesystem;
  std::vector<CertificateInfo> certificates;
  std::error_code error;
  // A missing or unreadable directory gives an empty list rather than an error.
  fs::directory_iterator entries(fs::path(certDir) / store, error);
  if (error)
    return certificates;
  for (const fs::directory_entry& entry : entries) {
    // Subdirectories and other entries that are not regular files are left out.
    if (!entry.is_regular_file(error))
      continue;
    std::vector<uint8_t> bytes;
    std::string readError;
    std::optional<CertificateInfo> info;
    if (ReadFileBounded(entry.path().string(), kMaxCertificateFileBytes, &bytes, &readError))
      info = ParseCertificate(bytes);
    // A file that cannot be read or parsed still appears, with readable false and only its file
    // name.
    CertificateInfo listed = info.value_or(CertificateInfo{});
    listed.fileName = entry.path().filename().string();
    certificates.push_back(std::move(listed));
  }
  // Directory iteration order is unspecified, so sorting by file name gives a stable listing.
  std::sort(
      certificates.begin(), certificates.end(),
      [](const CertificateInfo& a, const CertificateInfo& b) { return a.fileName < b.fileName; });
  return certificates;
}

}  // namespace zpk::platform
