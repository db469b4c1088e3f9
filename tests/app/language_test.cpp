/*
 * Tests three steps of language choice. A POSIX locale name maps to a Windows language ID; a MUI
 * language ID wins over the user's ID; an ID names a language module.
 */
#include "app/language.h"

#include <gtest/gtest.h>

namespace zpk::app {
namespace {

// Codings and modifiers are ignored (fr_CH@euro gives 4108). An unknown Spanish region falls back
// to 3082. C, POSIX, an empty name and unsupported languages such as de_DE give 1033.
TEST(LanguageTest, LocaleNamesMapToWindowsIdentifiers) {
  struct Case {
    const char* locale;
    uint16_t id;
  } cases[] = {
      {"es_ES.UTF-8", 3082},
      {"es_MX.UTF-8", 2058},
      {"es", 3082},
      {"es-AR", 11274},
      {"es_XX", 3082},
      {"fr_FR.UTF-8", 1036},
      {"fr_CA", 3084},
      {"fr_CH@euro", 4108},
      {"C", 1033},
      {"POSIX", 1033},
      {"", 1033},
      {"de_DE.UTF-8", 1033},
      {"pt_BR", 1046},
      {"zh_TW.UTF-8", 1028},
      {"en_GB.UTF-8", 2057},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageIdForLocale(c.locale), c.id) << c.locale;
}

TEST(LanguageTest, MuiLanguageWinsOverTheUsersLanguage) {
  EXPECT_EQ(ChooseLanguageId(std::nullopt, 3082), 3082);
  EXPECT_EQ(ChooseLanguageId(1033u, 3082), 1033);
  EXPECT_EQ(ChooseLanguageId(0x10000u + 1036u, 3082), 1036);  // the low 16 bits count
  // English has no module, so a chosen 1033 loads none.
  EXPECT_FALSE(LanguageModuleFor(ChooseLanguageId(1033u, 3082)));
}

// Several Spanish IDs share one module, as do both French IDs shown. The English IDs and 0 have
// none.
TEST(LanguageTest, IdentifiersNameTheirModule) {
  struct Case {
    uint16_t id;
    const char* module;  // nullptr: none
  } cases[] = {
      {3082, "nqa_es_xp"}, {20490, "nqa_es_xp"}, {1034, "nqa_es_xp"}, {1036, "nqa_fr_xp"},
      {6156, "nqa_fr_xp"}, {1041, "nqa_jp_xp"},  {1042, "nqa_kr_xp"}, {2070, "nqa_pt_xp"},
      {1049, "nqa_ru_xp"}, {4100, "nqa_cn_xp"},  {5124, "nqa_tw_xp"}, {1033, nullptr},
      {2057, nullptr},     {0, nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> module = LanguageModuleFor(c.id);
    if (c.module == nullptr)
      EXPECT_FALSE(module) << c.id;
    else
      EXPECT_EQ(module.value_or(""), c.module) << c.id;
  }
}

}  // namespace
}  // namespace zpk::app
