#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers of the record fields as the command line shows and takes them: the code, or the label
// the program shows for it ("WPA2 PSK", "ABGN Rates Full", "54 Mbps", "Maximum").

namespace zpk::cli {

// "5 (WPA2 PSK)" for a field with labels, else the number.
std::string FieldValueText(std::string_view field, uint32_t code);

// A decimal or 0x-hex number, or a label of the field (case-insensitive); nullopt for neither.
// A label shared by two codes gives the lower one.
std::optional<uint32_t> ParseFieldValue(std::string_view field, std::string_view text);

}  // namespace zpk::cli
