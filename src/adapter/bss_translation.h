#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/wlan_api.h"

namespace zpk::adapter {

// The smallest room the translation accepts: the item count and one entry.
inline constexpr uint32_t kMinTranslationRoom = 124;

// Writes the WLAN service's BSS list into `room` (the payload area of an OID_802_11_BSSID_LIST
// reply) as NDIS_802_11_BSSID_LIST_EX, as many entries as fit, never past the room. Returns 1, or
// 0 when the room is under kMinTranslationRoom.
uint32_t TranslateBssList(std::span<const platform::WlanBssEntry> entries, std::span<uint8_t> room);

}  // namespace zpk::adapter
