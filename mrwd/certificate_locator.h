#pragma once

#include <string>

#include "mrwd/network_block.h"

// Resolves a profile's certificate references to files wpa_supplicant can open: a file name in
// the certificate folder of the global settings (certPath), an installed certificate of the
// user's stores by its thumbprint (CA certificates in "Root" and "CA", user certificates in
// "MY"), or the system's trusted certificates.

namespace zpk::mrwd {

class StoreCertificateLocator : public CertificateLocator {
 public:
  // `certDir`: the stores' folder (ZPK_CERT_DIR); `certPath`: GlobalConfig's certificate folder;
  // `systemFolder`: the folder of the system's trusted certificates.
  StoreCertificateLocator(std::string certDir, std::string certPath,
                          std::string systemFolder = "/etc/ssl/certs")
      : certDir_(std::move(certDir)),
        certPath_(std::move(certPath)),
        systemFolder_(std::move(systemFolder)) {}

  // nullopt for kind 0, a missing file, or a thumbprint no store holds.
  std::optional<AuthoritySetting> Authority(
      const store::CertificateReference& reference) const override;
  // The "MY" file with that thumbprint; its key is in the same file (PEM with a private key) or
  // in the file of the same name ending in ".key". nullopt when either is missing.
  std::optional<UserCertificateFiles> UserCertificate(
      const std::array<uint8_t, store::kThumbprintSize>& thumbprint) const override;

 private:
  std::optional<std::string> FindInStore(
      std::string_view storeName,
      const std::array<uint8_t, store::kThumbprintSize>& thumbprint) const;
  std::string certDir_;
  std::string certPath_;
  std::string systemFolder_;
};

}  // namespace zpk::mrwd
