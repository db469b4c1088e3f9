#pragma once

// Result codes of the store operations. The command line and the pages turn them into messages.

namespace zpk::store {

inline constexpr int kResultDone = 0;
// A needed value could not be read or written, or there is no room for another profile.
inline constexpr int kResultRegistryFailure = 1;
// Empty, too long, unknown, duplicate or blank name.
inline constexpr int kResultBadName = 2;
// Missing record, or the record fails validation.
inline constexpr int kResultInvalidRecord = 3;
// The profile is the active one or the only one.
inline constexpr int kResultRefused = 4;
// Done; the activation switched between the third-party record and a profile.
inline constexpr int kResultPowerCycle = 5;
inline constexpr int kResultBadArgument = 6;
inline constexpr int kResultWrongEapType = 7;
inline constexpr int kResultWrongWepType = 8;
inline constexpr int kResultNoSettingsFile = 9;

}  // namespace zpk::store
