#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>

#include <QPushButton>
#include <initializer_list>

#include "pages/profiles/editor_layout.h"
#include "pages/profiles/value_editor.h"

// What the list pages of the Manage Profiles sheet share: the Property/Value list and, beside it,
// the selected row's value editor, a drop-down or a text box in one place.

namespace zpk::pages::profiles {

inline constexpr int kPropertyColumn = 0;
inline constexpr int kValueColumn = 1;
// The list takes five eighths of the page's width, the editor column the rest.
inline constexpr int kListStretch = 5;
inline constexpr int kEditorStretch = 3;

// A cell the user selects but never edits in place.
QTableWidgetItem* NewListItem(const QString& text);
// Whole rows selected one at a time, grid lines, no editing in place, the last column stretched.
void SetUpPropertyList(QTableWidget& list);
// Sizes each column to its widest text and header, and keeps the list at least as wide as both
// together, so that no translation is cut or needs a horizontal scroll bar. Called again whenever
// the texts change.
void FitColumnsToTexts(QTableWidget& list);
// The column beside the list gives way to it: the row's label wraps, and the drop-downs ask for
// a few characters rather than their longest entry (their lists still open as wide as it).
void SetUpEditorColumn(QLabel& rowLabel, std::initializer_list<QComboBox*> dropDowns);
// Gives the buttons and the drop-downs (their fields and their items) the heights of the page's
// orientation; a height of 0 gives a control back its own.
void ApplyControlHeights(const ControlHeights& heights, std::initializer_list<QPushButton*> buttons,
                         std::initializer_list<QComboBox*> dropDowns);
// Shows the editor a model offers for a row, named after the row's `label`, and hides the other.
void ShowValueEditor(const ValueEditor& editor, const QString& label, QComboBox& combo,
                     QLineEdit& edit);

}  // namespace zpk::pages::profiles
