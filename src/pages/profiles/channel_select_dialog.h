#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <optional>

#include "app/text_source.h"
#include "pages/profiles/channel_select_model.h"

namespace zpk::pages::profiles {

// "Channel Select": the 2.4 GHz channels of a mask as check boxes, "Select All", OK and Cancel.
// OK stays disabled while no channel is checked.
class ChannelSelectDialog : public QDialog {
  Q_OBJECT

 public:
  ChannelSelectDialog(const app::TextSource& texts, uint32_t mask, QWidget* parent = nullptr);

  // Runs the dialog modally; the mask OK hands back, nullopt for Cancel or Esc.
  static std::optional<uint32_t> Choose(const app::TextSource& texts, uint32_t mask,
                                        QWidget* parent);

  uint32_t mask() const { return model_.Mask(); }

 private:
  void ShowModel();

  ChannelSelectModel model_;
  std::array<QCheckBox*, ChannelSelectModel::kChannelCount> channels_{};
  QCheckBox* selectAll_;
  QPushButton* ok_;
};

}  // namespace zpk::pages::profiles
