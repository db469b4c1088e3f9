#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace zpk::platform {

// Whole-subtree operations built on the leaf-level Registry interface.

// The key and every key below it, parents before children, siblings in folded order (the
// order of EnumSubkeys). Paths keep their stored case. Returns kNotFound when the key is missing,
// kFailed when the store fails.
RegStatus ListKeyTree(Registry& registry, std::string_view key, std::vector<std::string>* out);

// Deletes the key with everything below it in one transaction. Returns kNotFound when the key is
// missing, kFailed (nothing deleted) when the store fails.
RegStatus DeleteKeyTree(Registry& registry, std::string_view key);

}  // namespace zpk::platform
