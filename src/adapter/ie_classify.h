#pragma once

#include <cstdint>
#include <span>

// Security classification of a BSS from its WPA and RSN information elements, as WEPType codes.

namespace zpk::adapter {

// WEPType codes the classification produces.
inline constexpr uint32_t kSecurityOpen = 0;
inline constexpr uint32_t kSecurityWep = 1;
inline constexpr uint32_t kSecurityWpaPskTkip = 3;
inline constexpr uint32_t kSecurityWpaEapTkip = 4;
inline constexpr uint32_t kSecurityWpa2PskAes = 5;
inline constexpr uint32_t kSecurityWpa2EapAes = 6;
inline constexpr uint32_t kSecurityWpaCckm = 7;
inline constexpr uint32_t kSecurityWpa2Cckm = 10;
inline constexpr uint32_t kSecurityWpaPskAes = 11;
inline constexpr uint32_t kSecurityWpaEapAes = 12;
inline constexpr uint32_t kSecurityWpa2PskTkip = 13;
inline constexpr uint32_t kSecurityWpa2EapTkip = 14;

// Element identifiers and the largest element (header included) that is examined.
inline constexpr uint8_t kElementIdRsn = 0x30;
inline constexpr uint8_t kElementIdVendor = 0xDD;
inline constexpr uint32_t kMaxExaminedElementSize = 40;

// The security a classification arrives at.
struct Security {
  uint32_t securityType = kSecurityOpen;
  uint32_t eapRequired = 0;
};

// Applies the elements (the bytes after the 12 fixed bytes) in the order the BSS lists them to
// `security`, which starts from what the privacy bit gave.
void ClassifyElements(std::span<const uint8_t> elements, Security* security);

}  // namespace zpk::adapter
