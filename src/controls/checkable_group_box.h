#pragma once

#include <QCheckBox>
#include <QGroupBox>

namespace zpk::controls {

// A group box with a check box over its caption. Unlike QGroupBox's own check box, it leaves the
// group's children alone: the page decides what the check means. The page hears of a click by
// the group box object, never by its caption text.
class CheckableGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit CheckableGroupBox(const QString& caption, QWidget* parent = nullptr);

  QCheckBox* captionButton() const { return captionButton_; }
  bool isCaptionChecked() const { return captionButton_->isChecked(); }
  void setCaptionChecked(bool checked) { captionButton_->setChecked(checked); }
  // Changes the caption of the box and of its check box together.
  void SetCaption(const QString& caption);

 signals:
  void captionClicked(zpk::controls::CheckableGroupBox* box, bool checked);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceCaptionButton();

  QCheckBox* captionButton_;
};

}  // namespace zpk::controls
