#include "pages/profiles/property_list.h"

#include <QHeaderView>
#include <string>

#include "controls/secret_text.h"

namespace zpk::pages::profiles {

namespace {

constexpr int kNoLengthLimit = 32767;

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
    edit.setEchoMode(editor.masked ? QLineEdit::Password : QLineEdit::Normal);
    edit.setMaxLength(editor.maxLength > 0 ? static_cast<int>(editor.maxLength) : kNoLengthLimit);
    // The box may hold a typed secret; it is wiped before the row's text replaces it.
    controls::WipeLineEdit(edit);
    edit.setText(QString::fromStdString(editor.text));
  }
}

}  // namespace zpk::pages::profiles
