#pragma once

#include <QComboBox>

namespace zpk::controls {

// A drop-down combo box with an edit part that stays readable when the choice is locked: the text
// keeps its normal colours and can still be selected and copied, while the choice cannot change.
class ReadOnlyComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ReadOnlyComboBox(QWidget* parent = nullptr);

  // Locked: the edit part is read-only and neither the list, the wheel nor the keys change the
  // choice. Unlocked: a normal editable combo box.
  void SetChoiceEnabled(bool enabled);
  bool choiceEnabled() const { return choiceEnabled_; }

  void showPopup() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool choiceEnabled_ = true;
};

}  // namespace zpk::controls
