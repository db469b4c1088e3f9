#pragma once

#include <string>

#include "cli/cli_context.h"

// The messages the program shows for the store's result codes, in one place.

namespace zpk::cli {

// "Error: Profile name invalid." for 2 and so on; "Error: Unable to modify profile." for codes
// without a message of their own; empty for 0.
std::string StoreResultMessage(int resultCode);

// Writes the message of a failed store operation on standard error (and, with --json, the result
// code on standard output). Returns kExitFailed.
int ReportStoreResult(CliContext& context, int resultCode);

// Writes a message of the program's own as it stands (it carries its own "Error: " where it has
// one); with --json also {"result", "error"}. Returns kExitFailed.
int ReportMessage(CliContext& context, int resultCode, const std::string& message);

}  // namespace zpk::cli
