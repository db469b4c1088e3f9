#pragma once

#include <string>
#include <string_view>

// The field lists that "global set --help" and "thirdparty set --help" show: every field a
// FIELD=VALUE may name, with the values the record takes.

namespace zpk::cli {

// One line per numeric GlobalConfig field: its range, its allowed values or "any number".
std::string GlobalFieldsHelp();

// The values a numeric GlobalConfig field takes ("0..30000"); empty for an unknown field.
std::string GlobalFieldRangeText(std::string_view field);

// One line per ThirdPartyConfig field with its codes and their labels.
std::string ThirdPartyFieldsHelp();

}  // namespace zpk::cli
