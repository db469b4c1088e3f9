#include "controls/checkable_group_box.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace zpk::controls {

namespace {

// Left inset of the caption button and the room beside its text for the indicator.
constexpr int kCaptionInset = 5;
constexpr int kIndicatorRoom = 30;
constexpr int kHighDpiIndicatorRoom = 70;
constexpr int kStandardDpi = 96;

}  // namespace

CheckableGroupBox::CheckableGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), captionButton_(new QCheckBox(caption, this)) {
  // The button covers the caption the frame draws, so the caption shows once.
  captionButton_->setAutoFillBackground(true);
  captionButton_->setAccessibleName(caption);
  connect(captionButton_, &QCheckBox::clicked, this,
          [this](bool checked) { emit captionClicked(this, checked); });
  PlaceCaptionButton();
}

void CheckableGroupBox::SetCaption(const QString& caption) {
  setTitle(caption);
  captionButton_->setText(caption);
  captionButton_->setAccessibleName(caption);
  PlaceCaptionButton();
}

void CheckableGroupBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceCaptionButton();
}

void CheckableGroupBox::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    PlaceCaptionButton();
}

void CheckableGroupBox::PlaceCaptionButton() {
  captionButton_->setFont(font());
  QFontMetrics metrics(font());
  int room = logicalDpiX() > kStandardDpi ? kHighDpiIndicatorRoom : kIndicatorRoom;
  int width = std::min(metrics.horizontalAdvance(title()) + room,
                       std::max(0, this->width() - 2 * kCaptionInset));
  // Styles that draw the caption nearer the edge than the inset would leave its first letter
  // showing beside the button.
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  int left = std::clamp(
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this).left(),
      0, kCaptionInset);
  captionButton_->setGeometry(left, 0, width + kCaptionInset - left, metrics.height() + 4);
  captionButton_->raise();
}

}  // namespace zpk::controls
