#include "pages/profiles/property_list.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <string>

#include "controls/secret_text.h"

namespace zpk::pages::profiles {

namespace {

constexpr int kNoLengthLimit = 32767;
// Rows are this much taller than their font needs.
constexpr int kRowMargin = 10;
constexpr int kLargeRowMargin = 20;
constexpr int kLargeListFontPixels = 25;
constexpr int kDropDownCharacters = 6;
constexpr int kNarrowListCharacters = 6;

}  // namespace

QTableWidgetItem* NewListItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

void SetUpPropertyList(QTableWidget& list) {
  list.verticalHeader()->hide();
  list.horizontalHeader()->setStretchLastSection(true);
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.setShowGrid(true);
}

void SetUpListFont(QTableWidget& list, bool fixedScreen) {
  if (!fixedScreen)
    return;
  QFont listFont = list.font();
  listFont.setPixelSize(kLargeListFontPixels);
  list.setFont(listFont);
}

void SizeListRows(QTableWidget& list, bool fixedScreen) {
  list.verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() +
                                               (fixedScreen ? kLargeRowMargin : kRowMargin));
}

void PropertyListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const int sideways = horizontalScrollBar()->value();
  ItemsHiddenWithView::scrollTo(index, hint);
  horizontalScrollBar()->setValue(sideways);
}

void FitColumnsToTexts(QTableWidget& list, bool widenList) {
  QHeaderView& header = *list.horizontalHeader();
  // The table keeps its override protected; the view's is public.
  const QAbstractItemView& view = list;
  int total = 0;
  for (int column = 0; column < list.columnCount(); ++column) {
    const int width = std::max(view.sizeHintForColumn(column), header.sectionSizeHint(column));
    // The last column stretches over whatever room the list has beyond its texts.
    if (column + 1 < list.columnCount())
      header.resizeSection(column, width);
    total += width;
  }
  // Room for the vertical scroll bar too, so that its showing up never squeezes the texts.
  const int chrome = 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width();
  // Else a few characters, below what the scroll bars would ask for.
  list.setMinimumWidth(
      chrome + (widenList ? total : kNarrowListCharacters * list.fontMetrics().averageCharWidth()));
}

namespace {

void SetHeight(QWidget& widget, int height) {
  if (height > 0) {
    widget.setFixedHeight(height);
  } else {
    widget.setMinimumHeight(0);
    widget.setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

}  // namespace

void SetUpEditorColumn(QLabel& rowLabel, std::initializer_list<QComboBox*> dropDowns) {
  rowLabel.setWordWrap(true);
  for (QComboBox* dropDown : dropDowns) {
    dropDown->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    dropDown->setMinimumContentsLength(kDropDownCharacters);
  }
}

void ApplyControlHeights(const ControlHeights& heights, std::initializer_list<QPushButton*> buttons,
                         std::initializer_list<QComboBox*> dropDowns) {
  for (QPushButton* button : buttons)
    SetHeight(*button, heights.button);
  for (QComboBox* dropDown : dropDowns) {
    SetHeight(*dropDown, heights.dropDown);
    dropDown->view()->setStyleSheet(
        heights.dropDown > 0
            ? QStringLiteral("QAbstractItemView::item { height: %1px; }").arg(heights.dropDown)
            : QString());
  }
}

void ApplyLineGap(QGridLayout& grid, int gap) {
  QMargins margins = grid.contentsMargins();
  if (gap < 0) {
    const QStyle& style = *grid.parentWidget()->style();
    margins.setTop(style.pixelMetric(QStyle::PM_LayoutTopMargin));
    margins.setBottom(style.pixelMetric(QStyle::PM_LayoutBottomMargin));
  } else {
    margins.setTop(gap);
    margins.setBottom(gap);
  }
  grid.setContentsMargins(margins);
  grid.setVerticalSpacing(gap);
}

void ShowValueEditor(const ValueEditor& editor, const QString& label, QComboBox& combo,
                     QLineEdit& edit) {
  const bool isCombo = editor.kind == ValueEditor::Kind::kCombo;
  combo.setVisible(isCombo);
  edit.setVisible(!isCombo);
  QWidget& shown = isCombo ? static_cast<QWidget&>(combo) : edit;
  shown.setAccessibleName(label);
  shown.setEnabled(editor.enabled);
  if (isCombo) {
    combo.clear();
    for (const std::string& entry : editor.entries)
      combo.addItem(QString::fromStdString(entry));
    combo.setCurrentIndex(editor.selected);
  } else {
    // The box may hold a typed secret; it is wiped first, since in plain echo mode the box would
    // copy it into its display text, which it then frees unwiped.
    controls::WipeLineEdit(edit);
    edit.setEchoMode(editor.masked ? QLineEdit::Password : QLineEdit::Normal);
    edit.setMaxLength(editor.maxLength > 0 ? static_cast<int>(editor.maxLength) : kNoLengthLimit);
    edit.setText(QString::fromStdString(editor.text));
  }
}

}  // namespace zpk::pages::profiles
