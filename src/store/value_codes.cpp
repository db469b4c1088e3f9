/*
 * Converts between record field codes and their labels. Encryption codes go through a row map into
 * a name table, and the two WAPI codes get the editor's labels. Power and bit-rate codes are
 * formatted as text. Generic helpers test set membership and convert between a code and its
 * position in a label table.
 */
#include "store/value_codes.h"

#include <cstdio>

#include "platform/registry.h"

namespace zpk::store {

namespace {

// Rows of the name table and the map from encryption code 0..14 to row.
constexpr std::array<std::string_view, 15> kWepNameRows = {
    "None",         "WEP",         "Auto WEP", "CKIP Manual",   "CKIP Auto",
    "WPA TKIP PSK", "WPA TKIP",    "WPA TKIP", "WPA2 PSK",      "WPA2 AES",
    "WPA2 AES",     "WPA AES PSK", "WPA AES",  "WPA2 TKIP PSK", "WPA2 TKIP"};
// Code c shows kWepNameRows[kWepNameRowOfCode[c]]: code 3 gives row 5, "WPA TKIP PSK", and code 8
// gives row 3, "CKIP Manual".
constexpr std::array<uint8_t, 15> kWepNameRowOfCode = {0, 1, 2,  5,  6,  8,  9, 7,
                                                       3, 4, 10, 11, 12, 13, 14};

// The two sets split codes 0..16 with no overlap: 15 is PSK-class and 16 is EAP-class. Codes from
// 17 up are in neither set.
constexpr uint32_t kPskClassCodes[] = {0, 1, 3, 5, 8, 11, 13, 15};
constexpr uint32_t kEapClassCodes[] = {2, 4, 6, 7, 9, 10, 12, 14, 16};

}  // namespace

bool InValueSet(std::span<const uint32_t> set, uint32_t value) {
  for (uint32_t v : set) {
    if (v == value)
      return true;
  }
  return false;
}

bool IsPskClass(uint32_t wepType) {
  return InValueSet(kPskClassCodes, wepType);
}
bool IsEapClass(uint32_t wepType) {
  return InValueSet(kEapClassCodes, wepType);
}

std::optional<std::string_view> WepTypeName(uint32_t wepType) {
  if (wepType >= kWepNameRowOfCode.size())
    return std::nullopt;
  return kWepNameRows[kWepNameRowOfCode[wepType]];
}

std::optional<std::string_view> WepTypeLabel(uint32_t wepType) {
  if (wepType == kWepTypeWapiPsk)
    return kWapiPskLabel;
  if (wepType == kWepTypeWapiCert)
    return kWapiCertLabel;
  return WepTypeName(wepType);
}

std::string TxPowerLabel(uint32_t txPower) {
  if (txPower == 0)
    return "Maximum";
  return std::to_string(txPower) + "mW";
}

std::string BitRateLabel(uint32_t bitRate) {
  if (bitRate == 0)
    return "Auto";
  if (bitRate == 11)
    return "5.5 Mbps";
  // The code counts 500 kbit/s units, so half of it is Mbit/s and an odd code adds ".5": 117 gives
  // "58.5 Mbps" and 108 gives "54 Mbps".
  std::string label = std::to_string(bitRate / 2);
  if (bitRate % 2 != 0)
    label += ".5";
  return label + " Mbps";
}

std::optional<std::string_view> LabelOf(std::span<const std::string_view> labels, uint32_t code) {
  if (code >= labels.size())
    return std::nullopt;
  return labels[code];
}

std::optional<uint32_t> CodeOf(std::span<const std::string_view> labels, std::string_view label) {
  std::string folded = platform::FoldName(label);
  // The first matching position is returned, so a label repeated in a table always maps to its
  // lowest code.
  for (size_t i = 0; i < labels.size(); ++i) {
    if (platform::FoldName(labels[i]) == folded)
      return static_cast<uint32_t>(i);
  }
  return std::nullopt;
}

}  // namespace zpk::store
