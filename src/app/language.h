#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The language of the window's texts: a Windows language identifier, chosen from the
// "MUILanguage" value or the user's locale, names the language module to load.

namespace zpk::app {

inline constexpr std::string_view kMuiLanguageValue = "MUILanguage";
inline constexpr uint16_t kLanguageEnglishUs = 1033;

// The Windows language identifier of a POSIX or BCP 47 locale name ("es_ES.UTF-8", "fr-CA",
// "es"); English (1033) for "C", "POSIX", an empty name and languages the table does not know.
uint16_t LanguageIdForLocale(std::string_view locale);

// The identifier in force: the low 16 bits of "MUILanguage" when it could be read, else the
// user's identifier.
uint16_t ChooseLanguageId(std::optional<uint32_t> muiLanguage, uint16_t userLanguageId);

// The language module's base name ("nqa_es_xp") for an identifier; nullopt for identifiers that
// load no module.
std::optional<std::string> LanguageModuleFor(uint16_t languageId);

}  // namespace zpk::app
