/*
 * Runs the scan dialog's scans on a worker slot and merges their results into the list through
 * Apply. Open, Refresh and Tick start scans, and a start asked for while the worker is busy only
 * sets scanAgain_, so Apply later starts one follow-up scan however many requests came in. Open,
 * Close and Refresh bump generation_, each scan captures it when it starts, and Apply merges only
 * a result whose generation still matches.
 */
#include "pages/connection/scan_dialog_model.h"

namespace zpk::connection {

ScanDialogModel::ScanDialogModel(std::function<ScanOutcome()> scan, WindowPost post,
                                 const app::TextSource& texts, std::function<void()> changed)
    : scan_(std::move(scan)),
      changed_(std::move(changed)),
      list_(texts, {}),
      worker_(std::move(post)) {}

void ScanDialogModel::Open(const ScanPreferences& preferences) {
  open_ = true;
  ++generation_;
  list_.SetOptions(preferences.list);
  list_.Clear();
  StartScan();
  changed_();
}

void ScanDialogModel::Close() {
  open_ = false;
  scanAgain_ = false;
  ++generation_;
  list_.Clear();
}

void ScanDialogModel::Tick() {
  if (!open_ || worker_.busy())
    return;
  StartScan();
  changed_();
}

void ScanDialogModel::Refresh() {
  if (!open_)
    return;
  ++generation_;
  list_.Clear();
  StartScan();
  changed_();
}

void ScanDialogModel::StartScan() {
  if (worker_.busy()) {
    scanAgain_ = true;
    return;
  }
  // Captured by value so that Apply compares against the generation at the scan's start, not the
  // member as it stands when the result arrives.
  uint64_t generation = generation_;
  worker_.Start([this, generation] {
    ScanOutcome outcome = scan_();
    return [this, generation, outcome = std::move(outcome)] { Apply(generation, outcome); };
  });
}

void ScanDialogModel::Apply(uint64_t generation, const ScanOutcome& outcome) {
  if (!open_)
    return;
  if (generation == generation_)
    list_.Merge(outcome.networks, outcome.activeSsid);
  if (scanAgain_) {
    scanAgain_ = false;
    StartScan();
  }
  // Also after a dropped result: the view's busy state follows the scan that ended or began.
  changed_();
}

}  // namespace zpk::connection
