#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whole-file reads of outside input with a ceiling, so that a device such as /dev/zero or a
// misnamed huge file is refused with a plain message instead of filling memory.

namespace zpk::platform {

// Reads all of the file at `path` into *bytes. Returns false, with a message naming the file in
// *error, when it cannot be opened or read, is a directory, or holds more than maxBytes.
bool ReadFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                     std::string* error);

// The same for an open descriptor (standard input), which `name` stands for in messages; the
// descriptor stays open.
bool ReadDescriptorBounded(int fd, const std::string& name, size_t maxBytes,
                           std::vector<uint8_t>* bytes, std::string* error);

}  // namespace zpk::platform
