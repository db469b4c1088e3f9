#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <array>
#include <cstdint>
#include <span>

#include "app/text_source.h"
#include "app/translated_texts.h"

// The check every area's texts pass in every language module the window ships: each text is
// translated, and the translation keeps the original's placeholders and line breaks, which the
// pages fill in or lay out by.

namespace zpk::testing {

// One language identifier per module: Spanish, French, Japanese, Korean, Portuguese, Russian,
// Simplified Chinese, Traditional Chinese.
inline constexpr std::array<uint16_t, 8> kEveryLanguageModule = {3082, 1036, 1041, 1042,
                                                                 1046, 1049, 2052, 1028};

inline QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  QStringList found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    found << match.captured();
  found.sort();
  return found;
}

inline void ExpectTranslatedInEveryLanguage(std::span<const app::TextEntry> texts) {
  for (uint16_t language : kEveryLanguageModule) {
    QTranslator translator;
    ASSERT_TRUE(app::LoadLanguageModule(translator, language)) << language;
    for (const app::TextEntry& entry : texts) {
      const QString english = QString::fromUtf8(entry.text.data(), entry.text.size());
      const QString id = app::TranslatedTexts::MessageId(entry.number);
      const QString translated = translator.translate(nullptr, id.toLatin1().constData());
      EXPECT_FALSE(translated.isEmpty())
          << language << " lacks " << entry.number << " \"" << entry.text << "\"";
      if (translated.isEmpty())
        continue;
      EXPECT_EQ(Placeholders(translated), Placeholders(english))
          << language << " changes the placeholders of " << entry.number;
      EXPECT_EQ(translated.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')))
          << language << " changes the line breaks of " << entry.number;
    }
  }
}

}  // namespace zpk::testing
