#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_context.h"

// Command-line text bound for the records' 8-bit fields, narrowed by the session's one helper.

namespace zpk::cli {

// Narrows `value` into `field` (`width` bytes, terminator included); `*cut` tells whether it had
// to be cut. False, after a usage error naming `what`, when a character cannot be held or is a
// control character.
bool NarrowArgument(CliContext& context, std::string_view what, std::string_view value, char* field,
                    size_t width, bool* cut);

// A name as the store compares it (whole, not cut); nullopt after a usage error naming `what`
// when a character cannot be held or is a control character.
std::optional<std::string> NameArgument(CliContext& context, std::string_view what,
                                        std::string_view value);

}  // namespace zpk::cli
