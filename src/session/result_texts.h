#pragma once

#include <string>
#include <vector>

#include "store/records.h"

// The system's own texts for the store's result codes and for the range checks of the global
// settings, shown alike by the command line and by the pages.

namespace zpk::session {

inline constexpr const char* kSaveGlobalFailedText = "Error saving global settings.";

// "Error: Profile name invalid." for 2 and so on; "Error: Unable to modify profile." for codes
// without a text of their own; empty for 0.
std::string StoreResultText(int resultCode);

// The range texts of the fields of `global` that are out of range, in the order they are shown
// ("DFS Scan Time must be between 20 and 500.", ...); empty when every such field is in range.
std::vector<std::string> GlobalRangeTexts(const store::GlobalConfig& global);

}  // namespace zpk::session
