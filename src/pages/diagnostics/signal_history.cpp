/*
 * Holds a fixed ring of kHistoryPoints samples, and RunsOf, which splits the ring into gap-free
 * runs for one field, oldest first.
 */
#include "pages/diagnostics/signal_history.h"

namespace zpk::diagnostics {

void SignalHistory::Add(const SignalPoint& point) {
  ring_[next_] = point;
  next_ = (next_ + 1) % ring_.size();
  if (size_ < ring_.size())
    ++size_;
}

const SignalPoint& SignalHistory::At(size_t age) const {
  // Example with 400 slots and next_ at 5: age 0 reads slot 4, and age 5 wraps to slot 399. Adding
  // ring_.size() keeps the unsigned sum from going below zero.
  return ring_[(next_ + ring_.size() - 1 - age) % ring_.size()];
}

std::vector<HistoryRun> RunsOf(const SignalHistory& history,
                               std::optional<int> SignalPoint::*field) {
  constexpr double kMinutesPerSample = kHistoryMinutes / kHistoryPoints;
  std::vector<HistoryRun> runs;
  bool inRun = false;
  // Walks from the oldest sample to the newest. With 400 points, each step is 0.025 minutes, so
  // age 40 plots at -1.0.
  for (size_t age = history.size(); age-- > 0;) {
    const std::optional<int>& value = history.At(age).*field;
    if (!value) {
      inRun = false;
      continue;
    }
    if (!inRun)
      runs.emplace_back();
    inRun = true;
    runs.back().push_back({-static_cast<double>(age) * kMinutesPerSample, *value});
  }
  return runs;
}

}  // namespace zpk::diagnostics
