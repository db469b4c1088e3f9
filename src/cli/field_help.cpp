/*
 * Builds the field help for GlobalConfig and ThirdPartyConfig. GlobalFieldsHelp walks the numeric
 * field table, prints each field's repair rule, and then adds the certPath text field.
 * ThirdPartyFieldsHelp lists fixed code tables. Codes are shown through FieldValueText, so each
 * code carries its label where the field has one.
 */
#include "cli/field_help.h"

#include <span>
#include <string_view>
#include <vector>

#include "cli/field_values.h"
#include "store/record_fields.h"
#include "store/records.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

// ThirdPartyConfig's power save and radio mode codes: 0..2 and 0..12 (ad hoc is refused).
constexpr uint32_t kPowerSaveCodes[] = {0, 1, 2};
constexpr uint32_t kRadioModeCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

std::string Line(std::string_view field, const std::string& values) {
  return "  " + std::string(field) + ": " + values + "\n";
}

// The codes with their labels: "0 (CAM), 1 (Maximum), 2 (Fast)".
std::string CodesText(std::string_view field, std::span<const uint32_t> codes) {
  std::string text;
  for (uint32_t code : codes)
    text += (text.empty() ? "" : ", ") + FieldValueText(field, code);
  return text;
}

std::string RuleText(const store::GlobalNumericField& entry) {
  const store::RepairRule& rule = entry.repair;
  switch (rule.kind) {
    case store::RepairRule::kNone:
      return "any number";
    case store::RepairRule::kRange:
      // For example, min 0 and max 30000 give "0..30000".
      return std::to_string(rule.min) + ".." + std::to_string(rule.max);
    case store::RepairRule::kOneOf:
      return CodesText(entry.field.name, rule.allowed);
  }
  // This is reached only for a rule kind that the switch does not name.
  return {};
}

}  // namespace

std::string GlobalFieldsHelp() {
  std::string text = "Fields (VALUE a number, 0x-hex, or a label where the field has them):\n";
  for (const store::GlobalNumericField& entry : store::kGlobalNumericFields)
    text += Line(entry.field.name, RuleText(entry));
  text += Line(store::kCertPathField.name,
               "text, at most " + std::to_string(store::kCertPathField.width - 1) + " bytes");
  return text;
}

std::string GlobalFieldRangeText(std::string_view field) {
  const store::GlobalNumericField* entry = store::FindGlobalNumericField(field);
  return entry ? RuleText(*entry) : std::string();
}

std::string ThirdPartyFieldsHelp() {
  std::string text = "Fields (VALUE a code or its label):\n";
  text +=
      Line("ClientName", "text, at most " + std::to_string(store::kClientNameWidth - 1) + " bytes");
  text += Line("TxPower", CodesText("TxPower", store::kTxPowerChoices));
  text += Line("PowerSave", CodesText("PowerSave", kPowerSaveCodes));
  text += Line("BitRate", CodesText("BitRate", store::kThirdPartyBitRates));
  text += Line("RadioMode", CodesText("RadioMode", kRadioModeCodes) + " (Ad Hoc refused)");
  return text;
}

}  // namespace zpk::cli
