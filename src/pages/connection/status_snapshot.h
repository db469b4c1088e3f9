#pragma once

#include <string>

#include "adapter/status_record.h"
#include "session/session.h"

// Everything one refresh of the connection pages shows, taken at once and off the window thread:
// a single status snapshot, so the lines, the bar and the icon always agree.

namespace zpk::connection {

inline constexpr std::string_view kGinaValue = "ginaVal";
inline constexpr uint32_t kGinaNamesEapMethod = 5;

struct StatusSnapshot {
  adapter::StatusRecord record{};
  // The configuration in force is a profile with a non-empty SSID; otherwise the name shown is
  // the SSID the adapter reports.
  bool profileHasSsid = false;
  std::string currentSsid;  // 8-bit, at most 32 bytes
  bool radioEnabled = true;
  bool namesEapMethod = false;  // "ginaVal" is 5
};

// One GetAdapterStatus, the active profile by name, the current SSID when the name shown needs it,
// the live radio state and "ginaVal".
StatusSnapshot TakeStatusSnapshot(session::Session& session);

}  // namespace zpk::connection
