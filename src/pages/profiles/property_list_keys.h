#pragma once

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTableWidget>
#include <functional>

// The keys of a Property/Value list page, so that a row is chosen and edited without the mouse.

namespace zpk::pages::profiles {

class PropertyListKeys : public QObject {
 public:
  // `commit` runs the page's Commit (it does nothing outside administrator mode); `rowsEdited`
  // tells whether the rows have a value editor now (the auto-profile list has none).
  PropertyListKeys(QTableWidget& list, QComboBox& combo, QLineEdit& edit,
                   std::function<void()> commit, std::function<bool()> rowsEdited, QObject* parent);

 protected:
  // In the list, Enter and F2 put the focus into the selected row's value editor, and a typed
  // character starts editing the value with itself. In the value editor, Tab and Shift+Tab step
  // through the rows. Enter in the value editor, and in a list without editors, commits; it never
  // reaches the sheet, so it cannot close it. Other keys keep their normal effect.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyInList(QKeyEvent& key);
  bool KeyInEditor(QKeyEvent& key);
  // The value editor shown now, or null when it cannot take the keyboard.
  QWidget* ShownEditor() const;
  void FocusEditor(QWidget& editor);
  // Selects the row that Tab leads to and focuses its editor; false past the last row.
  bool StepThroughRows(bool backwards);

  QTableWidget& list_;
  QComboBox& combo_;
  QLineEdit& edit_;
  std::function<void()> commit_;
  std::function<bool()> rowsEdited_;
};

}  // namespace zpk::pages::profiles
