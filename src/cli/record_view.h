#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_context.h"
#include "store/records.h"

// How the command line shows a record: every field by its registry value name with its label,
// record text as UTF-8, the credentials by name and every secret as "******".

namespace zpk::cli {

inline constexpr const char* kHiddenSecret = "******";

// Ordered (name, text) pairs of each record.
nlohmann::ordered_json ProfileDocument(const store::ProfileRecord& record);
nlohmann::ordered_json GlobalDocument(const store::GlobalConfig& record);
nlohmann::ordered_json ThirdPartyDocument(const store::ThirdPartyConfig& record);

// Prints a record's pairs: "name: text" lines, or with --json {"result": 0, key: pairs}.
// Returns kExitOk.
int PrintRecord(CliContext& context, const std::string& key, const nlohmann::ordered_json& fields);

}  // namespace zpk::cli
