// Walks an NDIS BSS list from outside (driver or WLAN service) and classifies every entry.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "adapter/scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<zpk::adapter::ScanEntry> entries;
  zpk::adapter::ConvertBssList(std::span<const uint8_t>(data, size), 64, &entries);
  return 0;
}
