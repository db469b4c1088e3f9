/*
 * Shows a channel mask as fourteen check boxes in a two-column grid, plus a "Select All" box, OK
 * and Cancel, all kept in step with a ChannelSelectModel built from that mask. A click on any box
 * changes the model first. ShowModel then redraws every box and OK's enabled state from the model,
 * so the widgets hold no state of their own. Choose runs the dialog modally and reads the model's
 * mask only after OK.
 */
#include "pages/profiles/channel_select_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "app/app_texts.h"
#include "pages/profiles/profiles_texts.h"

namespace zpk::pages::profiles {

namespace {

// Channel i+1 goes to row i/2, column i%2: channel 5 (i = 4) lands in row 2, column 0.
constexpr int kColumns = 2;

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

QCheckBox* NewBox(const QString& text, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  // The box's own text doubles as its accessible name.
  box->setAccessibleName(text);
  return box;
}

}  // namespace

ChannelSelectDialog::ChannelSelectDialog(const app::TextSource& texts, uint32_t mask,
                                         QWidget* parent)
    : QDialog(parent),
      model_(mask),
      selectAll_(NewBox(ToQString(texts.Load(kTextSelectAll)), this)),
      ok_(new QPushButton(ToQString(texts.Load(app::kTextOk)), this)) {
  setWindowTitle(ToQString(texts.Load(kTextChannelSelect)));
  auto* grid = new QGridLayout;
  for (int i = 0; i < ChannelSelectModel::kChannelCount; ++i) {
    int channel = i + 1;
    QCheckBox* box =
        NewBox(ToQString(LoadWithArgument(texts, kTextChannelN, std::to_string(channel))), this);
    channels_[static_cast<size_t>(i)] = box;
    box->setObjectName(QStringLiteral("channel%1").arg(channel));
    grid->addWidget(box, i / kColumns, i % kColumns);
    // channel is captured by value, so each lambda keeps its own number after the loop moves on.
    connect(box, &QCheckBox::clicked, this, [this, channel](bool checked) {
      model_.SetChannelChecked(channel, checked);
      ShowModel();
    });
  }
  // Select All sets every channel in the model, and ShowModel then ticks or clears all boxes at
  // once.
  connect(selectAll_, &QCheckBox::clicked, this, [this](bool checked) {
    model_.SetSelectAll(checked);
    ShowModel();
  });
  auto* cancel = new QPushButton(ToQString(texts.Load(app::kTextCancel)), this);
  ok_->setAccessibleName(ok_->text());
  ok_->setObjectName(QStringLiteral("okButton"));
  selectAll_->setObjectName(QStringLiteral("selectAll"));
  cancel->setAccessibleName(cancel->text());
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(selectAll_);
  layout->addLayout(buttons);
  // This first ShowModel sets the boxes from the starting mask and disables OK when the mask holds
  // no channel.
  ShowModel();
}

void ChannelSelectDialog::ShowModel() {
  for (int i = 0; i < ChannelSelectModel::kChannelCount; ++i)
    channels_[static_cast<size_t>(i)]->setChecked(model_.channelChecked(i + 1));
  selectAll_->setChecked(model_.selectAllChecked());
  ok_->setEnabled(model_.okEnabled());
}

std::optional<uint32_t> ChannelSelectDialog::Choose(const app::TextSource& texts, uint32_t mask,
                                                    QWidget* parent) {
  ChannelSelectDialog dialog(texts, mask, parent);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  // The mask is read only after Accepted; a rejected dialog gives nullopt, and its model goes with
  // the local dialog.
  return dialog.mask();
}

}  // namespace zpk::pages::profiles
