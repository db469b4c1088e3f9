#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

// What the offscreen views tests share: screenshots for review and finding controls by name.

namespace zpk::testing {

// Saves the widget as ZPK_SCREENSHOT_DIR/views_<name>.png.
inline void SaveScreenshot(QWidget& widget, const QString& name) {
  QDir().mkpath(QStringLiteral(ZPK_SCREENSHOT_DIR));
  widget.grab().save(QStringLiteral(ZPK_SCREENSHOT_DIR "/views_%1.png").arg(name));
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
