#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

// The "Windows Registry Editor Version 5.00" text format: a pure parser and writer. Files are
// UTF-16LE with a byte-order mark (as the registry editor writes them) or UTF-8; text values are
// kept as UTF-16 units, so any unit (0xFFE9 from a widened 8-bit byte, an unpaired surrogate)
// survives a UTF-16 file unchanged.

namespace zpk::platform {

// Turns a registry-editor key name ("HKEY_LOCAL_MACHINE\SYSTEM\..." or "HKLM\SYSTEM\...", root
// in any case) into a path relative to HKEY_LOCAL_MACHINE. Returns false with a message in
// *error for another root, the bare root or an empty component.
bool KeyPathFromRooted(std::string_view rooted, std::string* path, std::string* error);

// The registry-editor name of a path relative to HKEY_LOCAL_MACHINE.
std::string RootedFromKeyPath(std::string_view path);

// One change a file asks for, in file order. Keys are relative to HKEY_LOCAL_MACHINE; the value
// name of "@" (the default value) is empty.
struct RegFileOp {
  enum class Kind { kCreateKey, kDeleteKeyTree, kSetValue, kDeleteValue };
  Kind kind = Kind::kCreateKey;
  std::string key;
  std::string name;
  RegType type = RegType::kBinary;
  std::vector<uint8_t> data;
};

struct RegFileError {
  size_t line = 0;  // 1-based line of the file
  std::string message;
};

// Parses a whole file. Returns false with the first malformed line in *error (and *ops empty)
// when any line is malformed; a file is taken whole or not at all.
bool ParseRegFile(std::span<const uint8_t> bytes, std::vector<RegFileOp>* ops, RegFileError* error);

// One key to write: its path relative to HKEY_LOCAL_MACHINE and its values in the order given.
struct RegFileKey {
  std::string path;
  std::vector<RegValue> values;
};

// Writes the keys in the given order as a file: UTF-16LE with a byte-order mark, CRLF line ends,
// long binary data wrapped with "\" continuations near 80 columns. Text values that would not
// read back as the same bytes (no terminator, embedded line breaks or terminators) and DWORDs
// that are not 4 bytes are written in the hex(N) form, so every value reads back byte for byte.
std::vector<uint8_t> FormatRegFile(const std::vector<RegFileKey>& keys);

}  // namespace zpk::platform
