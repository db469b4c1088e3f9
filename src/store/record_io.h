#pragma once

#include "store/records.h"
#include "store/registry_access.h"

// Whole-record readers and writers over the value primitives. A writer runs in one registry
// transaction, so a failure or a crash leaves the old record or the new one, never a mix.

namespace zpk::store {

// Reads every stored value of a profile key (1..20 or 100) over `record`; fields whose value is
// missing keep what the record had. Returns 0 when the key exists, 1 otherwise.
int ReadProfileValues(RegistryAccess& access, ConfigIndex index, ProfileRecord* record);
// Replaces the profile key (1..20 or 100): afterwards it holds the 14 values and nothing else,
// as if deleted and created again. Every value is attempted; returns 1 (and stores nothing) when
// the key cannot be created or any write fails.
int WriteProfileValues(RegistryAccess& access, ConfigIndex index, const ProfileRecord& record);

// Reads every stored GlobalConfig value over `record` (numbers cut to their field's width).
// Returns 0 when the key exists, 1 otherwise.
int ReadGlobalValues(RegistryAccess& access, GlobalConfig* record);
// Creates the key if missing and writes every field but polledIRQ (numbers, certPath, adminPWD);
// other values of the key are left alone. Returns 1 (storing nothing) when any write fails.
int WriteGlobalValues(RegistryAccess& access, const GlobalConfig& record);

// As above for the third-party record.
int ReadThirdPartyValues(RegistryAccess& access, ThirdPartyConfig* record);
int WriteThirdPartyValues(RegistryAccess& access, const ThirdPartyConfig& record);

}  // namespace zpk::store
