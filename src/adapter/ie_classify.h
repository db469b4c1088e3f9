#pragma once

#include <cstdint>
#include <optional>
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

// Cipher bits of a pairwise list.
inline constexpr uint32_t kCipherUseGroup = 1;
inline constexpr uint32_t kCipherWep40 = 2;
inline constexpr uint32_t kCipherWep104 = 4;
inline constexpr uint32_t kCipherTkip = 8;
inline constexpr uint32_t kCipherCcmp = 16;
inline constexpr uint32_t kCipherCkip = 32;
inline constexpr uint32_t kCipherCmic = 64;
inline constexpr uint32_t kCipherCkipCmic = 128;
// Key-management bits of an AKM list.
inline constexpr uint32_t kAkm8021x = 1;
inline constexpr uint32_t kAkmPsk = 2;
inline constexpr uint32_t kAkmNone = 16;
inline constexpr uint32_t kAkmCckm = 32;

// The security a classification arrives at.
struct Security {
  uint32_t securityType = kSecurityOpen;
  uint32_t eapRequired = 0;
};

// What a WPA or RSN element announces.
struct ElementSuites {
  uint32_t pairwise = 0;
  uint32_t akm = 0;
};

// One information element: identifier and data (the bytes after the length byte).
struct InfoElement {
  uint8_t id = 0;
  std::span<const uint8_t> data;
};

// Walks the variable elements of a BSS. The walk ends at the first element whose length passes
// the end; elements larger than kMaxExaminedElementSize in total are stepped over unseen.
class ElementIterator {
 public:
  explicit ElementIterator(std::span<const uint8_t> elements) : rest_(elements) {}
  // The next examined element, or nullopt at the end.
  std::optional<InfoElement> Next();

 private:
  std::span<const uint8_t> rest_;
};

// Parses the data of a WPA vendor element (OUI and type included); nullopt when it is not one or
// is malformed, in which case it is ignored as a whole.
std::optional<ElementSuites> ParseWpaElement(std::span<const uint8_t> data);
// Parses the data of an RSN element; nullopt when malformed (ignored as a whole).
std::optional<ElementSuites> ParseRsnElement(std::span<const uint8_t> data);

// Applies the elements (the bytes after the 12 fixed bytes) in the order the BSS lists them to
// `security`, which starts from what the privacy bit gave.
void ClassifyElements(std::span<const uint8_t> elements, Security* security);

}  // namespace zpk::adapter
