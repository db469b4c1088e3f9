#include "session/result_texts.h"

#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::session {

namespace {

// The fields whose range failures have a text of their own, in the order they are shown.
struct RangeText {
  const char* field;
  const char* text;
};
constexpr RangeText kRangeTexts[] = {
    {"scanDFSTime", "DFS Scan Time must be between 20 and 500."},
    {"Frag", "Fragmentation Threshold must be between 256 and 2346."},
    {"RTS", "RTS Threshold must be between 0 and 2347."},
};

}  // namespace

std::string StoreResultText(int resultCode) {
  switch (resultCode) {
    case store::kResultDone:
      return {};
    case store::kResultBadName:
      return "Error: Profile name invalid.";
    case store::kResultInvalidRecord:
      return "Error: Profile configuration invalid.";
    case store::kResultRefused:
      return "Error: Unable to delete profile.";
    case store::kResultWrongEapType:
      return "Error: Invalid EAP type.";
    case store::kResultWrongWepType:
      return "Error: Invalid WEP type.";
    default:
      return "Error: Unable to modify profile.";
  }
}

std::vector<std::string> GlobalRangeTexts(const store::GlobalConfig& global) {
  std::vector<std::string> texts;
  for (const RangeText& range : kRangeTexts) {
    const store::GlobalNumericField* entry = store::FindGlobalNumericField(range.field);
    if (!entry->repair.Accepts(store::GetNumber(&global, entry->field)))
      texts.emplace_back(range.text);
  }
  return texts;
}

}  // namespace zpk::session
