#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settingsfile/xml_document.h"
#include "store/record_fields.h"

// The settings file's element tree and the three encodings of its value elements, shared by the
// export and the import so that both read and write exactly one format.

namespace zpk::settingsfile {

inline constexpr std::string_view kDefaultSettingsFileName = "PelvarSettings.mrw";
inline constexpr std::string_view kRootElement = "PelvarSettings";
inline constexpr std::string_view kConfigsElement = "PelvarConfigs";
inline constexpr std::string_view kGlobalElement = "GlobalConfig";
inline constexpr std::string_view kThirdPartyElement = "ThirdPartyConfig";
inline constexpr std::string_view kProfilesElement = "Profiles";
inline constexpr std::string_view kProfileElement = "Profile";
inline constexpr std::string_view kActiveConfigElement = "ActiveConfig";
inline constexpr std::string_view kSdkVersionAttribute = "SDKVERSION";
inline constexpr std::string_view kNumConfigsAttribute = "numConfigs";
inline constexpr uint32_t kSdkVersion = 50659845;

// The value elements of each record, in file order.
std::span<const store::RecordField> GlobalFileFields();
std::span<const store::RecordField> ProfileFileFields();
std::span<const store::RecordField> ThirdPartyFileFields();

// Adds a child at the end of the parent's text, so children are written in the order added.
XmlNode* AppendChild(XmlNode* parent, std::string_view name);

// Adds the field's value element: numbers as unsigned decimal, texts up to their terminator,
// secrets scrambled under the field's key as 256 lower-case hexadecimal digits.
void AddValueElement(XmlNode* parent, const void* record, const store::RecordField& field);

// Decodes the field's value element into the record; a missing element leaves the field as it
// is. Never fails: out-of-range numbers are clamped, over-long texts cut, bad digits read as 0.
void ReadValueElement(const XmlNode* parent, void* record, const store::RecordField& field);

// A signed decimal number after optional white space and sign, up to the first other character;
// 0 without digits, clamped to the 32-bit signed range.
int32_t DecodeNumber(std::string_view text);

// The 128-byte block of a secret element: hexadecimal digit pairs (high digit first, other
// characters count as 0, a lone last digit is a high half), zero-filled, then unscrambled.
void DecodeSecret(std::string_view text, uint32_t fieldKey, uint8_t* block);
std::string EncodeSecret(const uint8_t* block, uint32_t fieldKey);

}  // namespace zpk::settingsfile
