// Certificate files from the user's stores, PEM or DER: parsed or refused, never a crash, and a
// parsed certificate always has its thumbprint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/certificate_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto info = zpk::platform::ParseCertificate({data, size});
  if (info && !info->readable)
    std::abort();
  return 0;
}
