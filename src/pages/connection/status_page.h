#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "app/preferences.h"
#include "app/text_source.h"
#include "controls/text_progress_bar.h"
#include "pages/connection/status_page_model.h"

namespace zpk::connection {

// The status page: renders the status page model; every value comes from the snapshot the main
// window hands it at each refresh.
class StatusPage : public QWidget {
  Q_OBJECT

 public:
  StatusPage(const app::TextSource& texts, app::SectionLayout sections, QWidget* parent = nullptr);

  void Render(const StatusSnapshot& snapshot);

  const StatusPageModel& model() const { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Layout();
  void ShowModel();
  void PlaceRows(const QRect& group, QWidget* first, QWidget* second, QWidget* bar);

  StatusPageModel model_;
  app::SectionLayout sections_;
  QLabel* logo_;
  QGroupBox* wifiGroup_;
  QLabel* statusLine_;
  QLabel* ipLine_;
  controls::TextProgressBar* signalBar_;
  QGroupBox* bluetoothGroup_;
  QLabel* bluetoothStatus_;
  QLabel* bluetoothAddress_;
  controls::TextProgressBar* bluetoothBar_;
};

}  // namespace zpk::connection
