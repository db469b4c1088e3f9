#include "adapter/ie_classify.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/byte_cursor.h"

namespace zpk::adapter {
namespace {

using platform::ByteCursor;

using Oui = std::array<uint8_t, 3>;
constexpr Oui kOuiWpa = {0x00, 0x50, 0xF2};
constexpr Oui kOuiRsn = {0x00, 0x0F, 0xAC};
constexpr Oui kOuiCisco = {0x00, 0x40, 0x96};
constexpr uint8_t kWpaElementType = 1;
constexpr uint16_t kSupportedVersion = 1;
constexpr size_t kSelectorSize = 4;
constexpr size_t kCapabilitiesSize = 2;

// Cipher bits of a pairwise list.
constexpr uint32_t kCipherUseGroup = 1;
constexpr uint32_t kCipherWep40 = 2;
constexpr uint32_t kCipherWep104 = 4;
constexpr uint32_t kCipherTkip = 8;
constexpr uint32_t kCipherCcmp = 16;
constexpr uint32_t kCipherCkip = 32;
constexpr uint32_t kCipherCmic = 64;
constexpr uint32_t kCipherCkipCmic = 128;
// Key-management bits of an AKM list.
constexpr uint32_t kAkm8021x = 1;
constexpr uint32_t kAkmPsk = 2;
constexpr uint32_t kAkmNone = 16;
constexpr uint32_t kAkmCckm = 32;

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

struct SelectorBit {
  Oui oui;
  uint8_t type;
  uint32_t bit;
};

// Cipher selectors of a pairwise list; `own` is the OUI of the element that lists them.
constexpr std::array<SelectorBit, 8> CipherSelectors(Oui own) {
  return {{{own, 0, kCipherUseGroup},
           {own, 1, kCipherWep40},
           {own, 5, kCipherWep104},
           {own, 2, kCipherTkip},
           {own, 4, kCipherCcmp},
           {kOuiCisco, 0, kCipherCkip},
           {kOuiCisco, 2, kCipherCmic},
           {kOuiCisco, 1, kCipherCkipCmic}}};
}

constexpr auto kWpaCiphers = CipherSelectors(kOuiWpa);
constexpr auto kRsnCiphers = CipherSelectors(kOuiRsn);
constexpr std::array<SelectorBit, 4> kWpaAkms = {{{kOuiWpa, 0, kAkmNone},
                                                  {kOuiWpa, 1, kAkm8021x},
                                                  {kOuiWpa, 2, kAkmPsk},
                                                  {kOuiCisco, 0, kAkmCckm}}};
constexpr std::array<SelectorBit, 3> kRsnAkms = {
    {{kOuiRsn, 1, kAkm8021x}, {kOuiRsn, 2, kAkmPsk}, {kOuiCisco, 0, kAkmCckm}}};

uint32_t SelectorBitOf(std::span<const SelectorBit> table, std::span<const uint8_t> selector) {
  for (const auto& entry : table) {
    if (std::equal(entry.oui.begin(), entry.oui.end(), selector.begin()) &&
        entry.type == selector[3])
      return entry.bit;
  }
  return 0;
}

// Reads a 16-bit count and that many selectors. An absent list gives `absentBits`; a count of
// 0, a list longer than what remains or a stray byte makes the element malformed (false).
bool ReadSuiteList(ByteCursor& cursor, std::span<const SelectorBit> table, uint32_t absentBits,
                   uint32_t* bits) {
  if (cursor.empty()) {
    *bits = absentBits;
    return true;
  }
  auto count = cursor.ReadU16();
  if (!count || *count == 0)
    return false;
  auto selectors = cursor.Take(size_t{*count} * kSelectorSize);
  if (!selectors)
    return false;
  *bits = 0;
  for (size_t i = 0; i < selectors->size(); i += kSelectorSize)
    *bits |= SelectorBitOf(table, selectors->subspan(i, kSelectorSize));
  return true;
}

// Skips the group cipher when present; false when only part of it is there.
bool SkipGroupCipher(ByteCursor& cursor) {
  if (cursor.remaining() >= kSelectorSize)
    return cursor.Skip(kSelectorSize);
  return cursor.empty();
}

void ApplyWpa(const ElementSuites& suites, Security* security) {
  if (suites.akm & kAkmNone)
    security->securityType = kSecurityOpen;
  if (suites.akm & kAkmPsk) {
    security->securityType = std::max(security->securityType, kSecurityWpaPskTkip);
    if (suites.pairwise == kCipherCcmp)
      security->securityType = kSecurityWpaPskAes;
  }
  if (suites.akm & kAkm8021x) {
    if (security->securityType < kSecurityWpaEapTkip)
      security->securityType =
          suites.pairwise == kCipherCcmp ? kSecurityWpaEapAes : kSecurityWpaEapTkip;
    security->eapRequired = 1;
  }
  if ((suites.akm & kAkmCckm) && security->securityType < kSecurityWpaCckm) {
    security->securityType = kSecurityWpaCckm;
    security->eapRequired = 1;
  }
}

void ApplyRsn(const ElementSuites& suites, Security* security) {
  const bool ccmp = (suites.pairwise & kCipherCcmp) != 0;
  if (suites.akm & kAkmPsk)
    security->securityType = ccmp ? kSecurityWpa2PskAes : kSecurityWpa2PskTkip;
  if (suites.akm & kAkm8021x) {
    security->securityType = ccmp ? kSecurityWpa2EapAes : kSecurityWpa2EapTkip;
    security->eapRequired = 1;
  }
  if (suites.akm & kAkmCckm) {
    if (security->securityType < kSecurityWpa2Cckm || suites.pairwise == kCipherCcmp) {
      security->securityType = kSecurityWpa2Cckm;
      security->eapRequired = 1;
    }
  }
}

std::optional<InfoElement> ElementIterator::Next() {
  ByteCursor cursor(rest_);
  while (cursor.remaining() >= 2) {
    const uint8_t id = cursor.ReadU8().value_or(0);
    const uint8_t length = cursor.ReadU8().value_or(0);
    auto data = cursor.Take(length);
    if (!data)
      break;
    rest_ = cursor.rest();
    if (size_t{length} + 2 > kMaxExaminedElementSize)
      continue;
    return InfoElement{id, *data};
  }
  rest_ = {};
  return std::nullopt;
}

// Parses the data of a WPA vendor element (OUI and type included); nullopt when it is not one or
// is malformed, in which case it is ignored as a whole.
std::optional<ElementSuites> ParseWpaElement(std::span<const uint8_t> data) {
  ByteCursor cursor(data);
  auto oui = cursor.Take(kOuiWpa.size());
  auto type = cursor.ReadU8();
  if (!oui || !type || !std::equal(kOuiWpa.begin(), kOuiWpa.end(), oui->begin()) ||
      *type != kWpaElementType)
    return std::nullopt;
  auto version = cursor.ReadU16();
  if (!version || *version != kSupportedVersion || !SkipGroupCipher(cursor))
    return std::nullopt;
  ElementSuites suites;
  if (!ReadSuiteList(cursor, kWpaCiphers, kCipherTkip, &suites.pairwise) ||
      !ReadSuiteList(cursor, kWpaAkms, kAkm8021x, &suites.akm))
    return std::nullopt;
  if (cursor.remaining() >= kCapabilitiesSize)
    cursor.Skip(kCapabilitiesSize);
  if (!cursor.empty())
    return std::nullopt;
  return suites;
}

// Parses the data of an RSN element; nullopt when malformed (ignored as a whole).
std::optional<ElementSuites> ParseRsnElement(std::span<const uint8_t> data) {
  ByteCursor cursor(data);
  auto version = cursor.ReadU16();
  if (!version || *version != kSupportedVersion || !SkipGroupCipher(cursor))
    return std::nullopt;
  ElementSuites suites;
  if (!ReadSuiteList(cursor, kRsnCiphers, kCipherCcmp, &suites.pairwise) ||
      !ReadSuiteList(cursor, kRsnAkms, kAkm8021x, &suites.akm))
    return std::nullopt;
  return suites;
}

}  // namespace

void ClassifyElements(std::span<const uint8_t> elements, Security* security) {
  ElementIterator elementIter(elements);
  while (auto element = elementIter.Next()) {
    if (element->id == kElementIdVendor) {
      if (auto suites = ParseWpaElement(element->data))
        ApplyWpa(*suites, security);
    } else if (element->id == kElementIdRsn) {
      if (auto suites = ParseRsnElement(element->data))
        ApplyRsn(*suites, security);
    }
  }
}

}  // namespace zpk::adapter
