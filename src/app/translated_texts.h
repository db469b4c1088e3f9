#pragma once

#include <QString>
#include <QTranslator>
#include <cstdint>

#include "app/text_source.h"

// Texts through Qt's translation machinery: the language module is a Qt translation file with
// id-based messages "zpk-<number>"; a number it lacks comes from the program's own table.

namespace zpk::app {

class TranslatedTexts : public TextSource {
 public:
  explicit TranslatedTexts(const OwnTexts& own) : own_(own) {}
  std::string Load(int number) const override;

  static QString MessageId(int number);

 private:
  const OwnTexts& own_;
};

// Where the language modules are: ZPK_LANGUAGE_DIR, else the installed share/zpk/translations
// beside the program, else the build tree's.
QString LanguageDirectory();

// Loads the module of `languageId` into `translator`; false when the identifier names none or
// its file is missing (the texts then stay English).
bool LoadLanguageModule(QTranslator& translator, uint16_t languageId);

}  // namespace zpk::app
