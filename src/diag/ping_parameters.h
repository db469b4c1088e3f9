#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/records.h"

// The ping parameters as the diagnostics page edits them: delay and time-out as typed text, the
// payload as a choice from a fixed list. The same rules serve the window and the command line.

namespace zpk::diag {

inline constexpr std::string_view kInvalidPingDelay = "Invalid Ping Delay";
inline constexpr std::string_view kInvalidPingTimeout = "Invalid Ping Timeout";
inline constexpr std::string_view kModificationError = "MODIFICATION ERROR";
inline constexpr std::string_view kInvalidDeviceAddress = "Invalid Device IP Address.";
inline constexpr std::string_view kInvalidDestinationAddress = "Invalid Destination IP Address.";
// Edits are read as at most this many characters.
inline constexpr size_t kPingEditMaxLength = 40;

enum class PingEdit { kUnchanged, kChanged, kInvalidDelay, kInvalidTimeout };

struct PingParameterTexts {
  std::string delay;
  std::string timeout;
  std::optional<uint32_t> payload;  // the selected payload size; none selected when empty
};

// The texts the page shows for `global`'s current values.
PingParameterTexts CurrentPingTexts(const store::GlobalConfig& global);

// Takes the edited texts into `copy`: a delay text that differs from the current value must be
// all digits; a time-out text must not be empty and, when it differs, all digits; a selected
// payload replaces a different one. Values too large for 32 bits become 0xFFFFFFFF, which the
// range check of the commit then refuses. On kInvalidDelay or kInvalidTimeout `copy` may be
// partly changed and must not be saved.
PingEdit EditPingParameters(const PingParameterTexts& texts, store::GlobalConfig* copy);

// The page's message for an invalid edit; empty for the other results.
std::string_view PingEditMessage(PingEdit edit);

}  // namespace zpk::diag
