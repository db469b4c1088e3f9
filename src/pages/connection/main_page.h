#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "app/preferences.h"
#include "app/prompt.h"
#include "app/text_source.h"
#include "controls/checkable_group_box.h"
#include "controls/read_only_combo_box.h"
#include "pages/connection/main_page_model.h"
#include "pages/connection/radio_switch.h"
#include "pages/connection/scan_dialog.h"
#include "pages/connection/worker_slot.h"
#include "session/session.h"

namespace zpk::connection {

// The "Configuration" tab: the active profile, the radio switch, "Manage Profiles" and "Scan".
// The registry and the driver are read on workers; the page shows what they hand back.
class MainPage : public QWidget {
  Q_OBJECT

 public:
  MainPage(PageContext context, QWidget* parent = nullptr);

  // The page became the active tab: focus, layout and a fresh profile display.
  void Activate();

  const MainPageModel& model() const { return model_; }
  const RadioSwitch& radioSwitch() const { return radio_; }
  // A profile job runs or waits: until it has handed back, the page may still change the store.
  bool profileWorkBusy() const { return profileWork_.busy(); }
  ScanDialog& scanDialog() { return *scanDialog_; }

 signals:
  // Runs the Manage Profiles sheet modally; returns when it has closed. `scanCreated`: the scan
  // dialog has just made a profile, which the sheet then shows.
  void manageProfilesRequested(bool scanCreated);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  WindowPost Post();
  void RefreshDisplay();
  void ShowDisplay();
  void ShowRadio();
  void ProfilePicked(int position);
  void ManageProfiles(bool scanCreated);
  void Scan();
  void BluetoothClicked(bool checked);
  void Layout();
  // The two rows of a group, each with its left and right cell.
  struct Rows {
    QRect firstLeft, firstRight, secondLeft, secondRight;
    int rowHeight;
  };
  Rows RowsIn(const QRect& group) const;
  void PlaceWifiRows(const QRect& group);
  void PlaceBluetoothRows(const QRect& group);
  int RowHeight(int groupHeight) const;

  PageContext context_;
  MainPageModel model_;
  app::SectionLayout sections_;
  QLabel* logo_;
  controls::CheckableGroupBox* wifiGroup_;
  QLabel* profileLabel_;
  controls::ReadOnlyComboBox* profiles_;
  QLineEdit* profileText_;
  QPushButton* manage_;
  QPushButton* scan_;
  controls::CheckableGroupBox* bluetoothGroup_;
  QPushButton* manageDevices_;
  QCheckBox* discoverable_;
  QLabel* discoverableText_;
  QPushButton* bluetoothScan_;
  ScanDialog* scanDialog_;
  RadioSwitch radio_;
  JobQueue profileWork_;
};

}  // namespace zpk::connection
