#pragma once

#include <span>
#include <string>

// Files that carry configuration secrets (scrambled, which is reversible) are for their owner
// only.

namespace zpk::platform {

// Writes `bytes` as the whole content of `path`, created (or truncated and narrowed) to owner
// read and write. Returns false, with the reason in *error, when it cannot be written.
bool WritePrivateFile(const std::string& path, std::span<const char> bytes, std::string* error);

}  // namespace zpk::platform
