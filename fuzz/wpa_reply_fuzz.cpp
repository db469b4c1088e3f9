// Feeds one control-interface reply to every parser of wpa_supplicant's replies and each of its
// lines to the event parser; checks what a parsed BSS promises about its elements.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mrwd/wpa_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view reply(reinterpret_cast<const char*>(data), size);
  zpk::mrwd::ParseStatus(reply);
  zpk::mrwd::ParseSignalPoll(reply);
  zpk::mrwd::ParseScanResults(reply);
  if (auto bss = zpk::mrwd::ParseBss(reply)) {
    if (bss->ies.size() > size / 2)
      std::abort();
  }
  while (!reply.empty()) {
    size_t end = reply.find('\n');
    zpk::mrwd::ParseEvent(reply.substr(0, end));
    if (end == std::string_view::npos)
      break;
    reply.remove_prefix(end + 1);
  }
  return 0;
}
