#include "pages/profiles/property_list_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>
#include <utility>

#include "pages/profiles/property_list.h"
#include "pages/profiles/row_stepping.h"

namespace zpk::pages::profiles {

namespace {

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Ctrl or Alt turn a key into a command of the sheet or the window.
bool IsCommand(const QKeyEvent& key) {
  return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool TypesText(const QKeyEvent& key) {
  return !IsCommand(key) && !key.text().isEmpty() && key.text().front().isPrint();
}

}  // namespace

PropertyListKeys::PropertyListKeys(QTableWidget& list, QComboBox& combo, QLineEdit& edit,
                                   std::function<void()> commit, std::function<bool()> rowsEdited,
                                   QObject* parent)
    : QObject(parent),
      list_(list),
      combo_(combo),
      edit_(edit),
      commit_(std::move(commit)),
      rowsEdited_(std::move(rowsEdited)) {
  // Tab leaves the list for the value editor instead of walking its cells.
  list_.setTabKeyNavigation(false);
  for (QObject* watched : {static_cast<QObject*>(&list_), static_cast<QObject*>(&combo_),
                           static_cast<QObject*>(&edit_)})
    watched->installEventFilter(this);
}

bool PropertyListKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  auto& key = static_cast<QKeyEvent&>(*event);
  return watched == &list_ ? KeyInList(key) : KeyInEditor(key);
}

bool PropertyListKeys::KeyInList(QKeyEvent& key) {
  QWidget* editor = rowsEdited_() && list_.currentRow() >= 0 ? ShownEditor() : nullptr;
  if (IsEnter(key.key())) {
    if (editor != nullptr)
      FocusEditor(*editor);
    else
      commit_();
    return true;
  }
  if (editor == nullptr)
    return false;
  if (key.key() == Qt::Key_F2 && !IsCommand(key)) {
    FocusEditor(*editor);
    return true;
  }
  if (!TypesText(key))
    return false;
  FocusEditor(*editor);
  // The character replaces the box's text, or picks the drop-down's entry that starts with it.
  QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                  static_cast<quint16>(key.count()));
  QCoreApplication::sendEvent(editor, &typed);
  return true;
}

bool PropertyListKeys::KeyInEditor(QKeyEvent& key) {
  if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && !IsCommand(key))
    return rowsEdited_() && StepThroughRows(key.key() == Qt::Key_Backtab);
  if (!IsEnter(key.key()))
    return false;
  commit_();
  return true;
}

QWidget* PropertyListKeys::ShownEditor() const {
  QWidget* editor = combo_.isVisible() ? static_cast<QWidget*>(&combo_) : &edit_;
  return editor->isVisible() && editor->isEnabled() ? editor : nullptr;
}

void PropertyListKeys::FocusEditor(QWidget& editor) {
  editor.setFocus(Qt::TabFocusReason);
  if (&editor == &edit_)
    edit_.selectAll();
}

bool PropertyListKeys::StepThroughRows(bool backwards) {
  const std::optional<int> next = RowAfterTab(list_.currentRow(), list_.rowCount(), backwards);
  if (!next) {
    list_.clearSelection();
    return false;  // past the last row the key moves the focus on
  }
  list_.setCurrentCell(*next, kValueColumn);
  // The row's editor may be the other one, or disabled: the list keeps the focus then.
  if (QWidget* editor = ShownEditor())
    FocusEditor(*editor);
  else
    list_.setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace zpk::pages::profiles
