#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

// How the registry commands show value types and data, and read data from the command line.
namespace zpk::cli {

// "REG_SZ", "REG_BINARY", "REG_DWORD".
std::string RegTypeName(platform::RegType type);
// "dword", "sz", "binary" (as --type takes them); nullopt for another word.
std::optional<platform::RegType> RegTypeFromWord(std::string_view word);

// The data as reg query shows it: 0x-hex for a DWORD, the text for SZ, hex digits for BINARY.
std::string DisplayData(const platform::RegValue& value);
// The data as a JSON value: a number, a string, or a string of hex digits.
nlohmann::json JsonData(const platform::RegValue& value);

// Reads --data for the type: a DWORD as decimal or 0x-hex, SZ as UTF-8 text, BINARY as hex
// digit pairs (commas and spaces allowed between pairs). Returns false with a message in
// *error when the text does not fit the type.
bool ParseData(platform::RegType type, std::string_view text, std::vector<uint8_t>* data,
               std::string* error);

}  // namespace zpk::cli
