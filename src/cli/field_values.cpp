/*
 * Converts between the numeric codes of record fields and their command-line text. FieldValueText
 * shows a code together with its label. ParseFieldValue tries a number first and falls back to
 * matching a label. Field names and labels are compared through platform::FoldName, so case does
 * not matter. TxPower, BitRate and WEPType have their own lookups, while the other fields use the
 * store's label tables.
 */
#include "cli/field_values.h"

#include <charconv>
#include <span>

#include "platform/registry.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

constexpr uint32_t kHighestWepType = 16;

bool Is(std::string_view field, std::string_view name) {
  return platform::FoldName(field) == platform::FoldName(name);
}

std::optional<std::string> LabelOf(std::string_view field, uint32_t code) {
  auto fromTable = [&](std::span<const std::string_view> labels) -> std::optional<std::string> {
    auto label = store::LabelOf(labels, code);
    return label ? std::optional<std::string>(std::string(*label)) : std::nullopt;
  };
  if (Is(field, "AuthType"))
    return fromTable(store::kAuthTypeLabels);
  if (Is(field, "EAPType"))
    return fromTable(store::kEapTypeLabels);
  if (Is(field, "PowerSave"))
    return fromTable(store::kPowerSaveLabels);
  if (Is(field, "RadioMode"))
    return fromTable(store::kRadioModeLabels);
  if (Is(field, "CCXfeatures"))
    return fromTable(store::kCcxFeatureLabels);
  if (Is(field, "WEPType")) {
    auto label = store::WepTypeLabel(code);
    return label ? std::optional<std::string>(std::string(*label)) : std::nullopt;
  }
  if (Is(field, "TxPower"))
    return store::TxPowerLabel(code);
  if (Is(field, "BitRate"))
    return store::BitRateLabel(code);
  return std::nullopt;
}

// The codes whose labels a field can be given by.
std::optional<uint32_t> CodeOfLabel(std::string_view field, std::string_view text) {
  // Label and text are folded the same way, so "maximum" matches "Maximum".
  auto matches = [&](uint32_t code) {
    auto label = LabelOf(field, code);
    return label && platform::FoldName(*label) == platform::FoldName(text);
  };
  if (Is(field, "TxPower")) {
    for (uint32_t code : store::kTxPowerChoices) {
      if (matches(code))
        return code;
    }
    return std::nullopt;
  }
  if (Is(field, "BitRate")) {
    for (uint32_t code : store::kThirdPartyBitRates) {
      if (matches(code))
        return code;
    }
    return std::nullopt;
  }
  // Fields other than TxPower and BitRate try codes 0 to kHighestWepType in order. A label is
  // therefore found only when its code is at most 16, and the lowest matching code wins.
  for (uint32_t code = 0; code <= kHighestWepType; ++code) {
    if (matches(code))
      return code;
  }
  return std::nullopt;
}

std::optional<uint32_t> ParseNumber(std::string_view text) {
  int base = 10;
  // The "0x" prefix is taken only when at least one digit follows it. "0x" on its own (size 2) is
  // read as decimal and fails at the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars into uint32_t fails on "4294967296" (out of range), on "-5" (no sign for unsigned)
  // and on " 5". "5a" stops early, so end falls short and it is refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::string FieldValueText(std::string_view field, uint32_t code) {
  std::optional<std::string> label = LabelOf(field, code);
  std::string number = std::to_string(code);
  return label ? number + " (" + *label + ")" : number;
}

std::optional<uint32_t> ParseFieldValue(std::string_view field, std::string_view text) {
  // A label that looks like a number never gets matched: "54" parses as the code 54 before any
  // label is tried.
  if (std::optional<uint32_t> number = ParseNumber(text))
    return number;
  return CodeOfLabel(field, text);
}

}  // namespace zpk::cli
