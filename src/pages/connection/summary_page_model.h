#pragma once

#include <string>

#include "app/text_source.h"
#include "pages/connection/status_snapshot.h"

// The summary page: one connection line beside a signal icon, and whether the ping line shows.

namespace zpk::connection {

enum class SignalIcon { kNone, kWeak, kMedium, kGood };

// The icon for a signal of `rssi` dBm: good from -70, medium from -90, weak below.
SignalIcon IconForRssi(int32_t rssi);

class SummaryPageModel {
 public:
  explicit SummaryPageModel(const app::TextSource& texts);

  // Shows one snapshot; `pingRunning` says whether a ping series runs. States 4, 5 and 6 keep the
  // icon of the previous refresh.
  void Refresh(const StatusSnapshot& snapshot, bool pingRunning);

  const std::string& line() const { return line_; }
  SignalIcon icon() const { return icon_; }
  bool pingShown() const { return pingShown_; }
  // The Bluetooth group's line: this system reads no Bluetooth state.
  std::string bluetoothLine() const;

 private:
  // The fixed part (before the name) and the name: one space goes after the fixed part's first
  // colon, or at the start when it has none, so a colon in the name is never touched.
  void SetLine(const std::string& fixed, const std::string& name);
  std::string ConnectedFixedPart(const StatusSnapshot& snapshot) const;

  const app::TextSource& texts_;
  std::string line_;
  SignalIcon icon_ = SignalIcon::kNone;
  bool pingShown_ = false;
};

}  // namespace zpk::connection
