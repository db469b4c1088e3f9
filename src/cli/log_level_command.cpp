/*
 * Implements log-level show and set, which both work with an index into diag::kDriverDebugEntries.
 * Show takes the index that SelectedDebugEntry reads from the registry. Set parses LEVEL, stores
 * it with ApplyDebugEntry and then prints it the same way show does, as a line of text or as a
 * JSON object.
 */
#include "cli/log_level_command.h"

#include <strings.h>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/cli_context.h"
#include "diag/debug_level.h"
#include "platform/named_event.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

// The entry named by `text`: its name (any case) or its number.
std::optional<size_t> ParseEntry(const std::string& text) {
  for (size_t i = 0; i < diag::kDriverDebugEntries.size(); ++i) {
    const auto name = diag::kDriverDebugEntries[i];
    // Names are compared by length and then with strncasecmp, so "text(low)" matches but
    // "Text(Low) " does not.
    if (text.size() == name.size() && strncasecmp(text.c_str(), name.data(), name.size()) == 0)
      return i;
    // The number must be in exact decimal form: "3" matches entry 3, but "03" and "0x3" are
    // refused.
    if (text == std::to_string(i))
      return i;
  }
  return std::nullopt;
}

void PrintEntry(CliContext& context, size_t entry) {
  if (context.json())
    context.PrintJson(
        {{"result", 0}, {"entry", entry}, {"name", std::string(diag::kDriverDebugEntries[entry])}});
  else
    context.out() << entry << " " << diag::kDriverDebugEntries[entry] << "\n";
}

}  // namespace

int LogLevelShowCommand::Execute(CliContext& context) {
  platform::Registry* registry = context.registry();
  if (!registry)
    return kExitFailed;
  PrintEntry(context, diag::SelectedDebugEntry(*registry));
  return kExitOk;
}

void LogLevelSetCommand::Configure(CLI::App& app) {
  app.add_option("LEVEL", level_, "Entry name or number 0..6")->required();
}

int LogLevelSetCommand::Execute(CliContext& context) {
  const std::optional<size_t> entry = ParseEntry(level_);
  if (!entry) {
    return context.Usage("unknown level \"" + level_ +
                         "\"; use Disabled, Text(Low), Text(Medium), Text(High), Serial(Low), "
                         "Serial(Medium), Serial(High) or 0..6");
  }
  platform::Registry* registry = context.registry();
  if (!registry)
    return kExitFailed;
  // Any status from ApplyDebugEntry other than 0 is reported as a registry failure, and nothing is
  // printed.
  if (diag::ApplyDebugEntry(*registry, context.session()->events(), *entry) != 0)
    return context.Fail(store::kResultRegistryFailure, "the debug level could not be stored");
  PrintEntry(context, *entry);
  context.NoteWhenNoAdapter(kNotChanged);
  return kExitOk;
}

}  // namespace zpk::cli
