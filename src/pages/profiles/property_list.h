#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>

#include <QPushButton>
#include <initializer_list>

#include "controls/items_hidden_with_view.h"
#include "pages/profiles/editor_layout.h"
#include "pages/profiles/value_editor.h"

// What the list pages of the Manage Profiles sheet share: the Property/Value list and, beside it,
// the selected row's value editor, a drop-down or a text box in one place.

namespace zpk::pages::profiles {

inline constexpr int kPropertyColumn = 0;
inline constexpr int kValueColumn = 1;
// A cell the user selects but never edits in place.
QTableWidgetItem* NewListItem(const QString& text);
// The Property/Value list. It never scrolls sideways by itself, so that a list narrower than its
// texts (on a small screen fixed by preference) keeps the property names in sight as the selection
// moves; the user scrolls to the values.
class PropertyListView : public controls::ItemsHiddenWithView<QTableWidget> {
 public:
  using ItemsHiddenWithView::ItemsHiddenWithView;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
};

// Whole rows selected one at a time, grid lines, no editing in place, the last column stretched.
void SetUpPropertyList(QTableWidget& list);
// On a small screen fixed by preference the list takes a larger font; the rows are taller than
// their font needs, more so on that screen. Called again when the page's font changes.
void SetUpListFont(QTableWidget& list, bool fixedScreen);
void SizeListRows(QTableWidget& list, bool fixedScreen);
// Sizes each column to its widest text and header and, when `widenList`, keeps the list at least
// as wide as both together, so that no translation is cut or needs a horizontal scroll bar; else
// the list scrolls sideways where it is narrower. Called again whenever the texts change.
void FitColumnsToTexts(QTableWidget& list, bool widenList);
// The column beside the list gives way to it: the row's label wraps, and the drop-downs ask for
// a few characters rather than their longest entry (their lists still open as wide as it).
void SetUpEditorColumn(QLabel& rowLabel, std::initializer_list<QComboBox*> dropDowns);
// Gives the buttons and the drop-downs (their fields and their items) the heights of the page's
// orientation; a height of 0 gives a control back its own.
void ApplyControlHeights(const ControlHeights& heights, std::initializer_list<QPushButton*> buttons,
                         std::initializer_list<QComboBox*> dropDowns);
// The space between the grid's lines and above and below them; -1 gives back the style's own.
void ApplyLineGap(QGridLayout& grid, int gap);
// Shows the editor a model offers for a row, named after the row's `label`, and hides the other.
void ShowValueEditor(const ValueEditor& editor, const QString& label, QComboBox& combo,
                     QLineEdit& edit);

}  // namespace zpk::pages::profiles
