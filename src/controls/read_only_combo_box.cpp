/*
 * Keeps an editable combo box whose choice can be locked. SetChoiceEnabled stores the flag, makes
 * the edit part read-only and sets the accessible description, and the popup, wheel and key
 * overrides check the same flag to drop any input that would change the selection.
 */
#include "controls/read_only_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace zpk::controls {

ReadOnlyComboBox::ReadOnlyComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // NoInsert keeps typed text from being added to the list as a new item.
  setInsertPolicy(QComboBox::NoInsert);
}

void ReadOnlyComboBox::SetChoiceEnabled(bool enabled) {
  choiceEnabled_ = enabled;
  lineEdit()->setReadOnly(!enabled);
  setAccessibleDescription(enabled ? QString() : QStringLiteral("read-only"));
}

void ReadOnlyComboBox::showPopup() {
  if (choiceEnabled_)
    QComboBox::showPopup();
}

void ReadOnlyComboBox::wheelEvent(QWheelEvent* event) {
  if (choiceEnabled_)
    QComboBox::wheelEvent(event);
  else
    event->ignore();
}

void ReadOnlyComboBox::keyPressEvent(QKeyEvent* event) {
  bool changesChoice = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown ||
                       event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
                       event->key() == Qt::Key_F4;
  if (!choiceEnabled_ && changesChoice) {
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

}  // namespace zpk::controls
