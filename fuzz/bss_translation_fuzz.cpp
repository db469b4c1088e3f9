// Decodes a BSS list as the WLAN service sends it, translates it into a driver list of a
// fuzzed room size, and checks that the scan's walk reads back every entry written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "adapter/bss_list.h"
#include "adapter/bss_translation.h"
#include "platform/byte_cursor.h"
#include "platform/wlan_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zpk::platform::ByteCursor cursor(std::span<const uint8_t>(data, size));
  const uint16_t room = cursor.ReadU16().value_or(0);
  std::vector<zpk::platform::WlanBssEntry> entries;
  if (!zpk::platform::wlan_wire::DecodeBssList(cursor.rest(), &entries))
    return 0;
  // Exactly `room` bytes, so that the sanitizer sees any write past the end.
  std::vector<uint8_t> buffer(room);
  if (zpk::adapter::TranslateBssList(entries, buffer) == 0)
    return 0;
  zpk::adapter::BssListWalker walker(buffer);
  uint32_t walked = 0;
  while (walker.Next())
    ++walked;
  if (walked != walker.ItemCount())
    std::abort();
  return 0;
}
