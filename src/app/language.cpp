/*
 * Maps locale names to Windows language identifiers through one lookup table, and maps identifiers
 * to module names through one list of identifiers per module. LanguageIdForLocale normalises the
 * name, tries the language_region form, then the bare language, and falls back to 1033.
 * ChooseLanguageId lets a stored MUILanguage value override the user's identifier.
 * LanguageModuleFor returns the module whose list holds the identifier.
 */
#include "app/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace zpk::app {

namespace {

struct LocaleId {
  std::string_view name;  // language, or language_REGION, lower case
  uint16_t id;
};

// Regional names first; a bare language names its primary sublanguage.
constexpr std::array kLocaleIds = {
    LocaleId{"en_us", 1033},  LocaleId{"en_gb", 2057},  LocaleId{"en", 1033},
    LocaleId{"fr_fr", 1036},  LocaleId{"fr_be", 2060},  LocaleId{"fr_ca", 3084},
    LocaleId{"fr_ch", 4108},  LocaleId{"fr_lu", 5132},  LocaleId{"fr_mc", 6156},
    LocaleId{"fr", 1036},     LocaleId{"ja_jp", 1041},  LocaleId{"ja", 1041},
    LocaleId{"ko_kr", 1042},  LocaleId{"ko", 1042},     LocaleId{"pt_br", 1046},
    LocaleId{"pt_pt", 2070},  LocaleId{"pt", 2070},     LocaleId{"ru_ru", 1049},
    LocaleId{"ru", 1049},     LocaleId{"zh_cn", 2052},  LocaleId{"zh_sg", 4100},
    LocaleId{"zh_tw", 1028},  LocaleId{"zh_hk", 3076},  LocaleId{"zh_mo", 5124},
    LocaleId{"zh", 2052},     LocaleId{"es_es", 3082},  LocaleId{"es_mx", 2058},
    LocaleId{"es_gt", 4106},  LocaleId{"es_cr", 5130},  LocaleId{"es_pa", 6154},
    LocaleId{"es_do", 7178},  LocaleId{"es_ve", 8202},  LocaleId{"es_co", 9226},
    LocaleId{"es_pe", 10250}, LocaleId{"es_ar", 11274}, LocaleId{"es_ec", 12298},
    LocaleId{"es_cl", 13322}, LocaleId{"es_uy", 14346}, LocaleId{"es_py", 15370},
    LocaleId{"es_bo", 16394}, LocaleId{"es_sv", 17418}, LocaleId{"es_hn", 18442},
    LocaleId{"es_ni", 19466}, LocaleId{"es_pr", 20490}, LocaleId{"es", 3082},
};

// Identifiers each module serves; 1033 and 2057 appear in no list, so English loads no module.
constexpr std::array<uint16_t, 6> kFrenchIds = {1036, 2060, 3084, 4108, 5132, 6156};
constexpr std::array<uint16_t, 1> kJapaneseIds = {1041};
constexpr std::array<uint16_t, 1> kKoreanIds = {1042};
constexpr std::array<uint16_t, 2> kPortugueseIds = {1046, 2070};
constexpr std::array<uint16_t, 1> kRussianIds = {1049};
constexpr std::array<uint16_t, 2> kSimplifiedChineseIds = {2052, 4100};
constexpr std::array<uint16_t, 3> kTraditionalChineseIds = {1028, 3076, 5124};
constexpr std::array<uint16_t, 20> kSpanishIds = {1034,  2058,  3082,  4106,  5130,  6154,  7178,
                                                  8202,  9226,  10250, 11274, 12298, 13322, 14346,
                                                  15370, 16394, 17418, 18442, 19466, 20490};

// Pairs a module's base name with every identifier it serves; the span views one of the arrays
// above.
struct ModuleIds {
  std::string_view module;
  std::span<const uint16_t> ids;
};

// Searched top to bottom, but no identifier appears in two rows, so the order does not change any
// result.
constexpr std::array kModules = {
    ModuleIds{"nqa_fr_xp", kFrenchIds},
    ModuleIds{"nqa_jp_xp", kJapaneseIds},
    ModuleIds{"nqa_kr_xp", kKoreanIds},
    ModuleIds{"nqa_pt_xp", kPortugueseIds},
    ModuleIds{"nqa_ru_xp", kRussianIds},
    ModuleIds{"nqa_cn_xp", kSimplifiedChineseIds},
    ModuleIds{"nqa_tw_xp", kTraditionalChineseIds},
    ModuleIds{"nqa_es_xp", kSpanishIds},
};

// "es_ES.UTF-8@euro" and "es-ES" both become "es_es".
std::string NormalisedLocale(std::string_view locale) {
  // Cuts at the first '.' or '@'; when neither occurs, npos keeps the whole name.
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  std::replace(name.begin(), name.end(), '-', '_');
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// Linear search; names in the table are unique, so the first match is the only one.
std::optional<uint16_t> LookUp(std::string_view name) {
  for (const LocaleId& entry : kLocaleIds) {
    if (entry.name == name)
      return entry.id;
  }
  return std::nullopt;
}

}  // namespace

uint16_t LanguageIdForLocale(std::string_view locale) {
  std::string name = NormalisedLocale(locale);
  // For example, "es-MX" normalises to "es_mx" and gives 2058 here.
  if (std::optional<uint16_t> regional = LookUp(name))
    return *regional;
  // For example, "fr_dz" has no regional entry, so "fr" gives 1036. "C" becomes "c", has no '_'
  // and matches nothing; an empty name also matches nothing, so both reach 1033.
  if (std::optional<uint16_t> language = LookUp(name.substr(0, name.find('_'))))
    return *language;
  return kLanguageEnglishUs;
}

uint16_t ChooseLanguageId(std::optional<uint32_t> muiLanguage, uint16_t userLanguageId) {
  // Only the low 16 bits count: a stored 0x00010409 gives 0x0409, which is 1033.
  return muiLanguage ? static_cast<uint16_t>(*muiLanguage & 0xFFFF) : userLanguageId;
}

std::optional<std::string> LanguageModuleFor(uint16_t languageId) {
  for (const ModuleIds& row : kModules) {
    // For example, 2058 is in the Spanish row and gives "nqa_es_xp"; 1033 matches no row and gives
    // nullopt.
    if (std::find(row.ids.begin(), row.ids.end(), languageId) != row.ids.end())
      return std::string(row.module);
  }
  return std::nullopt;
}

}  // namespace zpk::app
