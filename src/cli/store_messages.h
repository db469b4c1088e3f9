#pragma once

#include <string>

#include "cli/cli_context.h"
#include "store/config_store.h"

// Printing the outcome of a store operation with the system's own texts.

namespace zpk::cli {

// Writes the text of a failed store operation on standard error (and, with --json, the result
// code on standard output). Returns kExitFailed.
int ReportStoreResult(CliContext& context, int resultCode);

// The failure of reading the profile `name`: a well-formed name that no profile has is "not
// found" (the store says "Profile name invalid." for both); anything else as ReportStoreResult.
int ReportProfileRead(CliContext& context, store::ConfigStore& store, const std::string& name,
                      int resultCode);

// Writes a text of the program's own as it stands (it carries its own "Error: " where it has
// one); with --json also {"result", "error"}. Returns kExitFailed.
int ReportMessage(CliContext& context, int resultCode, const std::string& message);

// The end of a configuration change: the failure's text, or with --json {"result": code} for
// success. kResultPowerCycle is a success. Returns kExitOk or kExitFailed.
int ReportOutcome(CliContext& context, int resultCode);

}  // namespace zpk::cli
