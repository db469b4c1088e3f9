#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/named_event.h"
#include "platform/registry.h"

// The driver debug setting of the diagnostics page: seven entries that combine the logging
// service's global level with its output destination, mirrored in GlobalConfig's dbgLevel.

namespace zpk::diag {

inline constexpr std::array<std::string_view, 7> kDriverDebugEntries = {
    "Disabled",    "Text(Low)",      "Text(Medium)", "Text(High)",
    "Serial(Low)", "Serial(Medium)", "Serial(High)"};
inline constexpr std::string_view kDbgLevelValue = "dbgLevel";

// Writes a component's level value (creating the logger key when missing) and, when stored,
// signals the service: for "Global" every row's event, else the row's own. Missing events are
// skipped. Returns 0, or 1 when the value could not be written.
int SetLogLevel(platform::Registry& registry, platform::NamedEvents& events, int component,
                uint32_t value);

// The entry the page selects for the stored global level and output destination.
size_t SelectedDebugEntry(platform::Registry& registry);

// Stores entry `entry` (0..6): the global level, the output destination and dbgLevel. Returns 0,
// or 1 when a write failed (writes are attempted in that order and stop at the first failure).
int ApplyDebugEntry(platform::Registry& registry, platform::NamedEvents& events, size_t entry);

}  // namespace zpk::diag
