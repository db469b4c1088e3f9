/*
 * Maps the store's numeric result codes first to a message kind and then to its text, so callers
 * that word messages themselves share one classification. The range checks on three global fields
 * look up each field by its store name and test its value with that field's repair rule, reporting
 * failures in table order.
 */
#include "session/result_texts.h"

#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::session {

namespace {

// The fields whose range failures have a text of their own, in the order they are shown.
struct RangeText {
  GlobalRangeField field;
  const char* name;
  const char* text;
};
// The order must match GlobalRangeField, because GlobalRangeTexts indexes this table by the enum's
// value; for example, kFrag is 1 and reads the Frag entry.
constexpr RangeText kRangeTexts[] = {
    {GlobalRangeField::kDfsScanTime, "scanDFSTime", "DFS Scan Time must be between 20 and 500."},
    {GlobalRangeField::kFrag, "Frag", "Fragmentation Threshold must be between 256 and 2346."},
    {GlobalRangeField::kRts, "RTS", "RTS Threshold must be between 0 and 2347."},
};

}  // namespace

StoreResultMessage StoreResultMessageFor(int resultCode) {
  switch (resultCode) {
    case store::kResultDone:
      return StoreResultMessage::kNone;
    case store::kResultBadName:
      return StoreResultMessage::kBadName;
    case store::kResultInvalidRecord:
      return StoreResultMessage::kInvalidRecord;
    // A refusal from the store is reported as a failed delete.
    case store::kResultRefused:
      return StoreResultMessage::kUnableToDelete;
    case store::kResultWrongEapType:
      return StoreResultMessage::kWrongEapType;
    case store::kResultWrongWepType:
      return StoreResultMessage::kWrongWepType;
    // Any other code, including unknown ones, becomes the generic modify failure.
    default:
      return StoreResultMessage::kUnableToModify;
  }
}

std::string StoreResultText(int resultCode) {
  switch (StoreResultMessageFor(resultCode)) {
    case StoreResultMessage::kNone:
      return {};
    case StoreResultMessage::kBadName:
      return "Error: Profile name invalid.";
    case StoreResultMessage::kInvalidRecord:
      return "Error: Profile configuration invalid.";
    case StoreResultMessage::kUnableToDelete:
      return "Error: Unable to delete profile.";
    case StoreResultMessage::kWrongEapType:
      return "Error: Invalid EAP type.";
    case StoreResultMessage::kWrongWepType:
      return "Error: Invalid WEP type.";
    case StoreResultMessage::kUnableToModify:
      return "Error: Unable to modify profile.";
  }
  // Keeps a return on every path, since the switch has no default.
  return {};
}

std::vector<GlobalRangeField> GlobalRangeFailures(const store::GlobalConfig& global) {
  std::vector<GlobalRangeField> failures;
  for (const RangeText& range : kRangeTexts) {
    const store::GlobalNumericField* entry = store::FindGlobalNumericField(range.name);
    // The entry is used without a null check, so each name in kRangeTexts must be one the store's
    // field table knows.
    if (!entry->repair.Accepts(store::GetNumber(&global, entry->field)))
      failures.push_back(range.field);
  }
  return failures;
}

std::vector<std::string> GlobalRangeTexts(const store::GlobalConfig& global) {
  std::vector<std::string> texts;
  for (GlobalRangeField field : GlobalRangeFailures(global))
    texts.emplace_back(kRangeTexts[static_cast<size_t>(field)].text);
  return texts;
}

}  // namespace zpk::session
