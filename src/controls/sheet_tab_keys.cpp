/*
 * Adds Ctrl shortcuts to a tab widget that step to the next or previous enabled page, wrapping
 * round. Each key gets a QShortcut parented to the tab widget, which calls StepTab with +1 or -1.
 */
#include "controls/sheet_tab_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <initializer_list>

namespace zpk::controls {

namespace {

void StepTab(QTabWidget& tabs, int step) {
  const int count = tabs.count();
  int index = tabs.currentIndex();
  // At most count-1 other pages are tried, so with one page, or all others disabled, nothing
  // changes; e.g. count 4, current 0, step -1 tries 3, 2, 1.
  for (int tried = 1; tried < count; ++tried) {
    index = (index + step + count) % count;
    if (tabs.isTabEnabled(index)) {
      tabs.setCurrentIndex(index);
      return;
    }
  }
}

void AddKeys(QTabWidget& tabs, std::initializer_list<QKeySequence> keys, int step) {
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, &tabs);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &tabs,
                     [&tabs, step] { StepTab(tabs, step); });
  }
}

}  // namespace

void AddTabSwitchKeys(QTabWidget& tabs) {
  AddKeys(tabs, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
          1);
  // Shift+Tab arrives as Backtab.
  AddKeys(tabs,
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
           QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
          -1);
}

}  // namespace zpk::controls
