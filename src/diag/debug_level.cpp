/*
 * Maps the seven driver-debug entries to registry values. SetLogLevel writes one component's level
 * and sets the named events that tell the service to reread it. SelectedDebugEntry turns the
 * stored global level and destination back into an entry, and ApplyDebugEntry writes the level,
 * destination and dbgLevel for an entry.
 */
#include "diag/debug_level.h"

#include "diag/event_log_client.h"
#include "store/registry_access.h"

namespace zpk::diag {

namespace {

// Indexed by entry: entries 1..3 and 4..6 share levels 1..3 and differ only in destination; for
// serial entries dbgLevel is the level plus 4 (5..7).
constexpr uint32_t kEntryLevels[] = {0, 1, 2, 3, 1, 2, 3};
constexpr uint32_t kEntryDbgLevels[] = {0, 1, 2, 3, 5, 6, 7};
constexpr size_t kFirstSerialEntry = 4;
// Global levels from this value up select "Disabled".
constexpr uint32_t kHighestListedLevel = 3;
constexpr size_t kSerialOffset = 3;

void Signal(platform::NamedEvents& events, std::string_view name) {
  if (name.empty())
    return;
  if (auto event = events.OpenForModify(name))
    event->Set();
}

}  // namespace

int SetLogLevel(platform::Registry& registry, platform::NamedEvents& events, int component,
                uint32_t value) {
  store::RegistryAccess access(registry);
  if (access.CreateConfigKey(kLoggerKey) != 0 ||
      access.WriteDwordValue(kLoggerKey, LogComponentRow(component).levelValueName, value) != 0)
    return 1;
  if (component == kGlobalComponent) {
    for (const auto& row : kLogComponents)
      Signal(events, row.eventName);
  } else {
    Signal(events, LogComponentRow(component).eventName);
  }
  return 0;
}

size_t SelectedDebugEntry(platform::Registry& registry) {
  uint32_t level = GetLogLevel(registry, kGlobalComponent);
  if (level > kHighestListedLevel)
    level = 0;
  // Example: level 2 with serial output gives entry 2 + 3 = 5, Serial(Medium); a level above 3
  // counts as 0, Disabled.
  return GetOutputDestination(registry) == kOutputSerial ? level + kSerialOffset : level;
}

int ApplyDebugEntry(platform::Registry& registry, platform::NamedEvents& events, size_t entry) {
  if (entry >= kDriverDebugEntries.size())
    return 1;
  if (SetLogLevel(registry, events, kGlobalComponent, kEntryLevels[entry]) != 0 ||
      SetOutputDestination(registry, entry >= kFirstSerialEntry ? kOutputSerial : kOutputText) != 0)
    return 1;
  store::RegistryAccess access(registry);
  const auto globalKey = store::ConfigKeyPath(store::kGlobalIndex);
  if (access.CreateConfigKey(*globalKey) != 0)
    return 1;
  return access.WriteDwordValue(*globalKey, kDbgLevelValue, kEntryDbgLevels[entry]);
}

}  // namespace zpk::diag
