#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "store/records.h"

// How the command line shows a profile: every field with its label, the credentials by name and
// every secret as "******".

namespace zpk::cli {

inline constexpr const char* kHiddenSecret = "******";

// Ordered (label, text) pairs of the profile.
nlohmann::ordered_json ProfileDocument(const store::ProfileRecord& record);
void PrintProfile(std::ostream& out, const store::ProfileRecord& record);

}  // namespace zpk::cli
