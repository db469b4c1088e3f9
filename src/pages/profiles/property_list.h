#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>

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
// Shows the editor a model offers for a row, named after the row's `label`, and hides the other.
void ShowValueEditor(const ValueEditor& editor, const QString& label, QComboBox& combo,
                     QLineEdit& edit);

}  // namespace zpk::pages::profiles
