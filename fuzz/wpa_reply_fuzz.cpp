// Feeds one control-interface reply to every parser of wpa_supplicant's replies and each of its
// lines to the event parser; a parsed BSS goes on through the WLAN service's entry into the
// driver's BSS list, whose walk must read back the one entry written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "adapter/bss_list.h"
#include "adapter/bss_translation.h"
#include "mrwd/bss_translation.h"
#include "mrwd/wpa_reply.h"

namespace {

void CheckBss(const zpk::mrwd::BssInfo& bss) {
  std::vector<zpk::platform::WlanBssEntry> entries = {zpk::mrwd::EntryFromBss(bss)};
  std::vector<uint8_t> list(512 + bss.ies.size());
  if (zpk::adapter::TranslateBssList(entries, list) == 0)
    std::abort();
  zpk::adapter::BssListWalker walker(list);
  if (!walker.Next() || walker.Next())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view reply(reinterpret_cast<const char*>(data), size);
  zpk::mrwd::ParseStatus(reply);
  zpk::mrwd::ParseSignalPoll(reply);
  zpk::mrwd::ParseScanResults(reply);
  if (auto bss = zpk::mrwd::ParseBss(reply))
    CheckBss(*bss);
  while (!reply.empty()) {
    size_t end = reply.find('\n');
    zpk::mrwd::ParseEvent(reply.substr(0, end));
    if (end == std::string_view::npos)
      break;
    reply.remove_prefix(end + 1);
  }
  return 0;
}
