#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "adapter/scan.h"
#include "pages/connection/scan_list.h"
#include "pages/connection/scan_preferences.h"
#include "pages/connection/worker_slot.h"

// The scan dialog's list while it shows: scans run on a worker and hand their networks back; the
// window thread alone merges them into the list. Every showing and every Refresh starts a new
// generation, and a scan result of an older generation is dropped, so a late result never lands
// in a closed dialog or over a newer list.

namespace zpk::connection {

// One scan's networks and the SSID of the configuration then in force (8-bit).
struct ScanOutcome {
  std::vector<adapter::ScanEntry> networks;
  std::string activeSsid;
};

class ScanDialogModel {
 public:
  // `scan` runs on the worker; `changed` on the window thread after the list or `scanning()`
  // changed.
  ScanDialogModel(std::function<ScanOutcome()> scan, WindowPost post, const app::TextSource& texts,
                  std::function<void()> changed);

  // The dialog shows: an empty list with these preferences, and a scan at once.
  void Open(const ScanPreferences& preferences);
  // The dialog closes: results still on their way are dropped.
  void Close();
  // The periodic timer: a scan unless one runs.
  void Tick();
  // "Refresh": empties the list and scans again (at once, or when the running scan ends, whose
  // result is then dropped).
  void Refresh();

  bool scanning() const { return worker_.busy(); }
  bool open() const { return open_; }
  const ScanList& list() const { return list_; }

 private:
  void StartScan();
  void Apply(uint64_t generation, const ScanOutcome& outcome);

  std::function<ScanOutcome()> scan_;
  std::function<void()> changed_;
  ScanList list_;
  bool open_ = false;
  bool scanAgain_ = false;  // a scan was asked for while one ran
  uint64_t generation_ = 0;
  WorkerSlot worker_;
};

}  // namespace zpk::connection
