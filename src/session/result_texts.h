#pragma once

#include <string>
#include <vector>

#include "store/records.h"

// The system's own texts for the store's result codes and for the range checks of the global
// settings, shown alike by the command line and by the pages.

namespace zpk::session {

inline constexpr const char* kSaveGlobalFailedText = "Error saving global settings.";

// The message a store result code calls for; the window and the command line each word it.
enum class StoreResultMessage {
  kNone,  // 0: done
  kBadName,
  kInvalidRecord,
  kUnableToDelete,
  kWrongEapType,
  kWrongWepType,
  kUnableToModify,  // every code without a message of its own
};
StoreResultMessage StoreResultMessageFor(int resultCode);

// "Error: Profile name invalid." for 2 and so on; "Error: Unable to modify profile." for codes
// without a text of their own; empty for 0.
std::string StoreResultText(int resultCode);

// The global fields whose range failures have a message of their own.
enum class GlobalRangeField { kDfsScanTime, kFrag, kRts };

// Those fields of `global` that are out of range, in the order their messages are shown.
std::vector<GlobalRangeField> GlobalRangeFailures(const store::GlobalConfig& global);

// The range texts of GlobalRangeFailures ("DFS Scan Time must be between 20 and 500.", ...);
// empty when every such field is in range.
std::vector<std::string> GlobalRangeTexts(const store::GlobalConfig& global);

}  // namespace zpk::session
