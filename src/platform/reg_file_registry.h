#pragma once

#include <string_view>
#include <vector>

#include "platform/reg_file.h"
#include "platform/registry.h"

// Registry-editor files applied to and taken from a Registry.

namespace zpk::platform {

// Applies a parsed file in one transaction: everything or, on any failure, nothing. Deleting a
// key or value that does not exist is not an error. Returns kOk or kFailed.
RegStatus ApplyRegFile(Registry& registry, const std::vector<RegFileOp>& ops);

// The key and every key below it with their values, in the order a file lists them (parents
// before children, siblings and values in folded order). Returns kNotFound when the key is
// missing, kFailed when the store fails.
RegStatus CollectRegFileKeys(Registry& registry, std::string_view key,
                             std::vector<RegFileKey>* keys);

}  // namespace zpk::platform
