#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// Shows a Manage Profiles page at the size the sheet gives it over a main window of its natural
// size.
inline void ShowAtSheetSize(QWidget& page) {
  page.resize(500, 350);
  page.show();
}

// Every cell and header text of `list` fits its column uncut, and the columns fit the list
// without a horizontal scroll bar. Measured with the list's own fonts and the style's margins,
// not with the sizes the page computed.
inline void ExpectListFitsItsTexts(QTableWidget& list, const QString& where) {
  QApplication::processEvents();  // the layout settles the list's width
  const QStyle& style = *list.style();
  const int cellMargin = 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  const QHeaderView& header = *list.horizontalHeader();
  const int headerMargin = 2 * style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  int total = 0;
  for (int column = 0; column < list.columnCount(); ++column) {
    const int width = list.columnWidth(column);
    total += width;
    const QString title = list.horizontalHeaderItem(column) != nullptr
                              ? list.horizontalHeaderItem(column)->text()
                              : QString();
    EXPECT_LE(header.fontMetrics().horizontalAdvance(title) + headerMargin, width)
        << where.toStdString() << ": header \"" << title.toStdString() << "\" is cut";
    for (int row = 0; row < list.rowCount(); ++row) {
      const QTableWidgetItem* item = list.item(row, column);
      if (item == nullptr)
        continue;
      int needed = list.fontMetrics().horizontalAdvance(item->text()) + cellMargin;
      if ((item->flags() & Qt::ItemIsUserCheckable) != 0)
        needed += style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list) + cellMargin;
      EXPECT_LE(needed, width) << where.toStdString() << ": \"" << item->text().toStdString()
                               << "\" is cut";
    }
  }
  EXPECT_LE(total, list.viewport()->width()) << where.toStdString();
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible())
      << where.toStdString() << " needs a horizontal scroll bar";
  EXPECT_EQ(list.horizontalScrollBar()->value(), 0) << where.toStdString() << " opens scrolled";
}

// The screen sizes fixed by preference that the sheets' pages must fit: a portrait screen and a
// small landscape one.
inline const QSize kFixedScreens[] = {QSize(480, 800), QSize(320, 240)};

inline QString ScreenName(QSize screen) {
  return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
}

// Shows `page` as the only tab of a sheet of `screen`'s size, as the window's sheets hold their
// pages on a screen size fixed by preference (with the Diagnostics sheet's OK and Cancel when
// `withButtons`), and hands the page back when it ends.
class ScreenSheet {
 public:
  ScreenSheet(QWidget& page, QSize screen, bool withButtons = false) : page_(page) {
    auto* layout = new QVBoxLayout(&sheet_);
    if (!withButtons)
      layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    tabs_->addTab(&page, QStringLiteral("Page"));
    if (withButtons)
      layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    sheet_.resize(screen);
    sheet_.show();
    QApplication::processEvents();
    // A page that was shown before keeps the minimum size of its former arrangement until it
    // has turned to the new one; the window's sheets are sized once, before their pages show.
    sheet_.resize(screen);
    QApplication::processEvents();
    EXPECT_EQ(sheet_.size(), screen) << "the page does not let the sheet fit the screen";
  }
  ~ScreenSheet() {
    tabs_->removeTab(0);
    page_.setParent(nullptr);
  }
  ScreenSheet(const ScreenSheet&) = delete;
  ScreenSheet& operator=(const ScreenSheet&) = delete;

  QWidget& widget() { return sheet_; }

 private:
  QWidget& page_;
  QWidget sheet_;
  QTabWidget* tabs_ = new QTabWidget(&sheet_);
};

// A control and its place in the widget it is checked in.
struct PlacedControl {
  QWidget* widget;
  QRect place;
};

inline bool IsControl(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractScrollArea*>(&widget) ||
         qobject_cast<const QProgressBar*>(&widget);
}

// The controls under `widget` that `root` shows: labels, buttons, boxes, lists, scroll areas and
// whatever holds nothing else that shows; what stands in a list or a drop-down is its own.
inline void CollectShownControls(QWidget& root, QWidget& widget,
                                 std::vector<PlacedControl>& found) {
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(&root))
      continue;
    const bool holdsShown =
        std::any_of(child->children().begin(), child->children().end(), [&root](QObject* object) {
          auto* inner = qobject_cast<QWidget*>(object);
          return inner != nullptr && !inner->isWindow() && inner->isVisibleTo(&root);
        });
    if (IsControl(*child) || !holdsShown)
      found.push_back({child, QRect(child->mapTo(&root, QPoint(0, 0)), child->size())});
    else
      CollectShownControls(root, *child, found);
  }
}

// Expects every control `root` shows to lie inside it with a size of its own and to overlap no
// other. A scroll area counts as one control; what it scrolls is checked in turn, and may stand
// lower than the area shows but never wider.
inline void ExpectControlsInsideWithoutOverlap(QWidget& root, const QString& where) {
  std::vector<PlacedControl> controls;
  CollectShownControls(root, root, controls);
  for (size_t i = 0; i < controls.size(); ++i) {
    const PlacedControl& control = controls[i];
    const QString name =
        QStringLiteral("%1 %2 \"%3\"")
            .arg(where, control.widget->metaObject()->className(),
                 control.widget->accessibleName().isEmpty() ? control.widget->objectName()
                                                            : control.widget->accessibleName());
    EXPECT_TRUE(root.rect().contains(control.place))
        << name.toStdString() << " stands outside, at " << control.place.x() << ","
        << control.place.y() << " " << control.place.width() << "x" << control.place.height()
        << " in " << root.width() << "x" << root.height();
    EXPECT_FALSE(control.place.isEmpty()) << name.toStdString() << " is squeezed to nothing";
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(control.place.intersects(controls[j].place))
          << name.toStdString() << " overlaps " << controls[j].widget->metaObject()->className()
          << " " << controls[j].widget->accessibleName().toStdString();
    if (auto* area = qobject_cast<QScrollArea*>(control.widget); area && area->widget()) {
      EXPECT_LE(area->widget()->width(), area->viewport()->width())
          << name.toStdString() << " scrolls sideways";
      QWidget& content = *area->widget();
      QRect tall = content.rect();
      std::vector<PlacedControl> inner;
      CollectShownControls(content, content, inner);
      for (size_t k = 0; k < inner.size(); ++k) {
        EXPECT_TRUE(tall.contains(inner[k].place)) << where.toStdString() << " scrolled control";
        for (size_t l = k + 1; l < inner.size(); ++l)
          EXPECT_FALSE(inner[k].place.intersects(inner[l].place))
              << where.toStdString() << ": " << inner[k].widget->accessibleName().toStdString()
              << " overlaps " << inner[l].widget->accessibleName().toStdString();
      }
    }
  }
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
