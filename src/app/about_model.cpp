/*
 * Gathers the About dialog's lines: each registry value under the adapter or build key becomes its
 * caption plus the value, or an empty line when the value is absent or of the wrong type. Text
 * values are cut down to 8 bits and 40 characters. The supplicant version is a DWORD spelled out
 * as four dotted parts.
 */
#include "app/about_model.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/app_texts.h"
#include "platform/version.h"
#include "session/text_narrowing.h"

namespace zpk::app {

namespace {

constexpr size_t kMaxShownCharacters = 40;

std::optional<std::string> ReadText(platform::Registry& registry, std::string_view key,
                                    std::string_view name) {
  platform::RegValue value;
  if (registry.QueryValue(key, name, &value) != platform::RegStatus::kOk ||
      value.type != platform::RegType::kSz) {
    return std::nullopt;
  }
  // Registry text is shown as the 8-bit text the program reads it as.
  std::string narrow;
  for (char16_t unit : platform::UnitsFromUtf16(value.data))
    narrow.push_back(static_cast<char>(unit & 0xFF));
  narrow.resize(std::min(narrow.size(), kMaxShownCharacters));
  return session::WidenLatin1(narrow);
}

std::optional<uint32_t> ReadDword(platform::Registry& registry, std::string_view key,
                                  std::string_view name) {
  platform::RegValue value;
  if (registry.QueryValue(key, name, &value) != platform::RegStatus::kOk ||
      value.type != platform::RegType::kDword || value.data.size() != sizeof(uint32_t)) {
    return std::nullopt;
  }
  uint32_t result = 0;
  std::memcpy(&result, value.data.data(), sizeof(result));
  return result;
}

AboutLine Line(const TextSource& texts, int caption, const std::optional<std::string>& value) {
  // A missing value gives an empty string, not the caption alone.
  return {value ? texts.Load(caption) + *value : std::string()};
}

}  // namespace

AboutContent LoadAboutContent(platform::Registry& registry, const TextSource& texts) {
  std::optional<uint32_t> supplicant = ReadDword(registry, kAdapterKey, "SuppVersionfull");
  AboutContent content;
  content.lines = {
      Line(texts, kTextVersionCaption, std::string(platform::kVersionText)),
      Line(texts, kTextDriverCaption, ReadText(registry, kAdapterKey, "Driver")),
      Line(texts, kTextNvramCaption, ReadText(registry, kAdapterKey, "NVRAM")),
      Line(texts, kTextFirmwareCaption, ReadText(registry, kAdapterKey, "Firmware")),
      Line(texts, kTextSupplicantCaption,
           supplicant ? std::optional(SupplicantVersionText(*supplicant)) : std::nullopt),
      Line(texts, kTextBuildCaption, ReadText(registry, kBuildKey, "BuildVersion")),
  };
  content.acknowledgement = texts.Load(kTextOpenSslCredit);
  return content;
}

std::string SupplicantVersionText(uint32_t version) {
  char text[24];
  std::snprintf(text, sizeof(text), "%1u.%02u.%02u.%02u", version >> 24, (version >> 16) & 0xFF,
                (version >> 8) & 0xFF, version & 0xFF);
  return text;
}

}  // namespace zpk::app
