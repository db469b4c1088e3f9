#include "mrwd/certificate_locator.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/certificate_store.h"

namespace zpk::mrwd {
namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool HoldsPrivateKey(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("PRIVATE KEY-----") != std::string::npos;
}

}  // namespace

std::optional<AuthoritySetting> StoreCertificateLocator::Authority(
    const store::CertificateReference& reference) const {
  switch (reference.kind) {
    case store::kCertFile: {
      std::string path = certPath_ + "/" + reference.fileName;
      if (!IsRegularFile(path))
        return std::nullopt;
      return AuthoritySetting{"ca_cert", path};
    }
    case store::kCertSystemStore:
      return AuthoritySetting{"ca_path", systemFolder_};
    case store::kCertThumbprint:
      for (std::string_view storeName : {"Root", "CA"}) {
        if (auto path = FindInStore(storeName, reference.thumbprint))
          return AuthoritySetting{"ca_cert", *path};
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<UserCertificateFiles> StoreCertificateLocator::UserCertificate(
    const std::array<uint8_t, store::kThumbprintSize>& thumbprint) const {
  std::optional<std::string> certificate = FindInStore("MY", thumbprint);
  if (!certificate)
    return std::nullopt;
  if (HoldsPrivateKey(*certificate))
    return UserCertificateFiles{*certificate, *certificate};
  std::string key = std::filesystem::path(*certificate).replace_extension(".key").string();
  if (!IsRegularFile(key))
    return std::nullopt;
  return UserCertificateFiles{*certificate, key};
}

std::optional<std::string> StoreCertificateLocator::FindInStore(
    std::string_view storeName,
    const std::array<uint8_t, store::kThumbprintSize>& thumbprint) const {
  for (const platform::CertificateInfo& info :
       platform::ListCertificateStore(certDir_, storeName)) {
    if (info.readable && info.thumbprint == thumbprint)
      return certDir_ + "/" + std::string(storeName) + "/" + info.fileName;
  }
  return std::nullopt;
}

}  // namespace zpk::mrwd
