#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "app/translated_texts.h"
#include "window/translation_check.h"

// What the offscreen views tests share: screenshots for review, the check that every text fits
// its control, and finding controls by name.

namespace zpk::testing {

// The text a control shows: mnemonic marks removed ("&&" shows as "&").
inline QString ShownText(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The room a plain text takes in `widget`'s font: its widest line and its lines' height.
inline QSize TextSize(const QWidget& widget, const QString& text) {
  const QFontMetrics metrics = widget.fontMetrics();
  const QStringList lines = text.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines)
    width = std::max(width, metrics.horizontalAdvance(line));
  return {width, metrics.height() + metrics.lineSpacing() * static_cast<int>(lines.size() - 1)};
}

// Whether a label shows all its text: Qt cuts what does not fit and never elides.
inline bool LabelFits(const QLabel& label) {
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
  if (label.wordWrap())
    return label.heightForWidth(label.width()) <= label.height();
  QString text = label.text();
  if (label.textFormat() == Qt::RichText ||
      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setHtml(text);
    text = document.toPlainText();
  }
  const QSize needed = TextSize(label, text);
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// Whether a button shows all its text beside its icon or check mark, inside its frame.
inline bool ButtonFits(const QAbstractButton& button) {
  const QSize text = TextSize(button, ShownText(button.text()));
  const QStyle& style = *button.style();
  int needed = text.width();
  if (qobject_cast<const QPushButton*>(&button) != nullptr) {
    // Qt centres a push button's text and cuts it only at the frame.
    needed += 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (!button.icon().isNull())
      needed += button.iconSize().width() + 4;
  } else {
    // A check box's or radio button's own size hint is its mark, the spacing and the text.
    needed = button.sizeHint().width();
  }
  return needed <= button.width() && text.height() <= button.height();
}

// The labels and buttons under `root`, shown, whose text does not fit: "name: text" each.
inline QStringList TextsThatDoNotFit(QWidget& root) {
  QStringList overflows;
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root))
      continue;
    QString text;
    bool fits = true;
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty()) {
      text = label->text();
      fits = LabelFits(*label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
               button != nullptr && !button->text().isEmpty()) {
      text = button->text();
      fits = ButtonFits(*button);
    }
    if (!fits)
      overflows << QStringLiteral("%1 \"%2\" (%3 px wide)")
                       .arg(widget->objectName(), text)
                       .arg(widget->width());
  }
  return overflows;
}

// Texts known not to fit today, each as "<screenshot name>: <text>"; kept short and named so that
// each is fixed and struck off, and any new one fails.
inline const QStringList& KnownOverflows() {
  static const QStringList known = {
      // The narrow status line drops its prefix, but a long profile name still does not fit.
      QStringLiteral("status_narrow: Associated to A rather long profile name"),
  };
  return known;
}

// Expects every label and button under `widget` to show its whole text, apart from the known
// overflows of the screenshot `name`.
inline void ExpectTextsFit(QWidget& widget, const QString& name) {
  QStringList overflows;
  for (const QString& overflow : TextsThatDoNotFit(widget)) {
    const QString text = overflow.section(QLatin1Char('"'), 1, -2);
    if (!KnownOverflows().contains(name + QStringLiteral(": ") + text))
      overflows << overflow;
  }
  EXPECT_TRUE(overflows.isEmpty()) << name.toStdString() << ": texts cut off:\n  "
                                   << overflows.join(QStringLiteral("\n  ")).toStdString();
}

// Every text a widget shows or hands to a screen reader, but a password box's own text.
inline QStringList ShownTexts(const QWidget& widget) {
  QStringList texts = {widget.accessibleName(), widget.accessibleDescription(),
                       widget.toolTip(),        widget.statusTip(),
                       widget.whatsThis(),      widget.windowTitle()};
  if (auto* label = qobject_cast<const QLabel*>(&widget))
    texts << label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
    texts << button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget);
      edit != nullptr && edit->echoMode() == QLineEdit::Normal)
    texts << edit->text() << edit->placeholderText();
  if (auto* combo = qobject_cast<const QComboBox*>(&widget))
    for (int i = 0; i < combo->count(); ++i)
      texts << combo->itemText(i);
  if (auto* table = qobject_cast<const QTableWidget*>(&widget))
    for (int row = 0; row < table->rowCount(); ++row)
      for (int column = 0; column < table->columnCount(); ++column)
        if (const QTableWidgetItem* item = table->item(row, column))
          texts << item->text() << item->toolTip() << item->data(Qt::AccessibleTextRole).toString();
  return texts;
}

// Expects `secret`, typed somewhere under `root`, in no text that `root` or anything under it
// shows or hands to a screen reader.
inline void ExpectSecretHidden(QWidget& root, const QString& secret, const char* where) {
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (const QWidget* widget : widgets)
    for (const QString& text : ShownTexts(*widget))
      EXPECT_FALSE(text.contains(secret))
          << where << ": " << widget->metaObject()->className() << " "
          << widget->objectName().toStdString() << " shows the secret in \"" << text.toStdString()
          << "\"";
}

// The window's languages: English, built in, and each language module it ships, with the suffix
// their screenshots carry.
struct Language {
  uint16_t id;
  const char* suffix;
};
inline constexpr Language kLanguages[] = {{1033, "en"}, {3082, "es"},    {1036, "fr"},
                                          {1041, "ja"}, {1042, "ko"},    {1046, "pt"},
                                          {1049, "ru"}, {2052, "zh_CN"}, {1028, "zh_TW"}};
static_assert(std::size(kLanguages) == kEveryLanguageModule.size() + 1,
              "a language module without its texts-fit check");

// The language module of `language` installed while it lives (English needs none).
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const Language& language) {
    if (language.id == kLanguages[0].id)
      return;
    EXPECT_TRUE(app::LoadLanguageModule(translator_, language.id)) << language.suffix;
    QApplication::installTranslator(&translator_);
  }
  ~ScopedLanguage() { QApplication::removeTranslator(&translator_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  QTranslator translator_;
};

// Saves the widget as ZPK_SCREENSHOT_DIR/views_<name>.png, after checking that its texts fit.
inline void SaveScreenshot(QWidget& widget, const QString& name) {
  QApplication::processEvents();  // the layouts a text change asked for
  ExpectTextsFit(widget, name);
  QDir().mkpath(QStringLiteral(ZPK_SCREENSHOT_DIR));
  widget.grab().save(QStringLiteral(ZPK_SCREENSHOT_DIR "/views_%1.png").arg(name));
}

template <typename Widget>
Widget* FindNamed(QWidget& root, const char* objectName) {
  return root.findChild<Widget*>(QString::fromLatin1(objectName));
}

// Polls from the event loop until `ready` holds, then runs `action` once. A single-shot timer is
// not enough to act inside a modal dialog: the registry work a dialog runs on its worker before
// it shows already turns the event loop.
inline void OnceReady(std::function<bool()> ready, std::function<void()> action) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll,
                   [poll, ready = std::move(ready), action = std::move(action)] {
                     if (!ready())
                       return;
                     poll->stop();
                     poll->deleteLater();
                     action();
                   });
  poll->start();
}

// Runs `action` from inside `dialog`'s modal loop once it shows.
inline void WhenShown(QWidget& dialog, std::function<void()> action) {
  OnceReady([&dialog] { return dialog.isVisible(); }, std::move(action));
}

// Runs `action` on the first visible top-level `Dialog` once one shows: for dialogs that a static
// entry point builds and runs.
template <typename Dialog>
void WhenTopLevelShows(std::function<void(Dialog&)> action) {
  auto shown = std::make_shared<Dialog*>(nullptr);
  OnceReady(
      [shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          auto* dialog = qobject_cast<Dialog*>(window);
          if (dialog != nullptr && dialog->isVisible()) {
            *shown = dialog;
            return true;
          }
        }
        return false;
      },
      [shown, action = std::move(action)] { action(**shown); });
}

}  // namespace zpk::testing
