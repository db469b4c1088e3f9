/*
 * Resolves numbered texts through the loaded Qt translators first and the own table second, and
 * locates and loads the language module file.
 */
#include "app/translated_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/language.h"

namespace zpk::app {

std::string TranslatedTexts::Load(int number) const {
  QByteArray id = MessageId(number).toLatin1();
  QString translated = qtTrId(id.constData());
  // qtTrId returns the id itself when no loaded translator has it, so an equal result means the
  // number is untranslated.
  if (translated != QLatin1String(id))
    return translated.toStdString();
  return own_.Load(number);
}

QString TranslatedTexts::MessageId(int number) {
  return QStringLiteral("zpk-%1").arg(number);
}

QString LanguageDirectory() {
  QString configured = qEnvironmentVariable("ZPK_LANGUAGE_DIR");
  if (!configured.isEmpty())
    return configured;
  // Resolved from the executable's own directory, so an installed tree works under any prefix;
  // cleanPath removes the "..".
  QString installed = QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../share/zpk/translations"));
  if (QFileInfo(installed).isDir())
    return QDir::cleanPath(installed);
  return QStringLiteral(ZPK_BUILD_LANGUAGE_DIR);
}

bool LoadLanguageModule(QTranslator& translator, uint16_t languageId) {
  std::optional<std::string> module = LanguageModuleFor(languageId);
  if (!module)
    return false;
  return translator.load(QString::fromStdString(*module), LanguageDirectory(), QString(),
                         QStringLiteral(".qm"));
}

}  // namespace zpk::app
