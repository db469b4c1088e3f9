#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

#include "app/preferences.h"
#include "app/text_source.h"
#include "pages/connection/summary_page_model.h"

namespace zpk::connection {

// The summary page: one connection line beside its signal icon, the ping line, and the buttons
// that open the About box and the Diagnostics sheet (the main window answers them).
class SummaryPage : public QWidget {
  Q_OBJECT

 public:
  // `pingRunning` tells whether a ping series runs; `buttonHeight` 0 keeps the buttons' own.
  SummaryPage(const app::TextSource& texts, app::SectionLayout sections,
              std::function<bool()> pingRunning, int buttonHeight, QWidget* parent = nullptr);

  void Render(const StatusSnapshot& snapshot);
  // "Advanced" is enabled only while the Diagnostics sheet has a page to show.
  void SetAdvancedEnabled(bool enabled);

  const SummaryPageModel& model() const { return model_; }

 signals:
  void aboutRequested();
  void advancedRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Layout();
  void ShowModel();
  void LoadIcons();
  void PlaceGroup(const QRect& slot, QGroupBox* group, QLabel* icon, QLabel* line);

  SummaryPageModel model_;
  app::SectionLayout sections_;
  std::function<bool()> pingRunning_;
  int buttonHeight_;
  std::map<SignalIcon, QPixmap> icons_;
  bool largeIcons_ = true;
  QLabel* logo_;
  QGroupBox* wifiGroup_;
  QLabel* wifiIcon_;
  QLabel* wifiLine_;
  QGroupBox* bluetoothGroup_;
  QLabel* bluetoothIcon_;
  QLabel* bluetoothLine_;
  QLabel* pingLine_;
  QPushButton* aboutButton_;
  QPushButton* advancedButton_;
};

}  // namespace zpk::connection
