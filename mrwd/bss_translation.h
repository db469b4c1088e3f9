#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mrwd/wpa_reply.h"
#include "platform/wlan_api.h"

// wpa_supplicant's view of the networks around (BSS replies with their information elements)
// turned into the WLAN service's BSS entries, which the adapter layer writes into the driver's
// BSS list (adapter::TranslateBssList); so the scan's classification of the elements applies
// unchanged to a real radio.

namespace zpk::mrwd {

// One BSS as the WLAN service reports it: SSID (cut to 32 bytes), BSSID, infrastructure or
// independent (capability bit 1), PHY type from the band and the HT/VHT elements, signal, link
// quality, beacon interval, TSF, capabilities, centre frequency, the rates of the (extended)
// supported rates elements, and the elements themselves.
platform::WlanBssEntry EntryFromBss(const BssInfo& bss);

// Sends one control-interface request, returning its reply or nullopt.
using BssRequest = std::function<std::optional<std::string>(std::string_view)>;

// Pages through "BSS FIRST" and "BSS NEXT-<id>" (SCAN_RESULTS is cut at about 4 KiB; a BSS
// reply holds one entry), at most `limit` entries. Stops at an empty or unparsable reply, a
// failed request, or an id that does not grow (so a confused peer cannot loop it).
std::vector<BssInfo> CollectBssList(const BssRequest& request, size_t limit);

}  // namespace zpk::mrwd
