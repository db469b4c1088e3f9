#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The signal over the last ten minutes, one point per status sample, for the chart under the
// gauges. Bounded: the oldest point goes when the ring is full.

namespace zpk::diagnostics {

// Ten minutes of samples 1500 ms apart.
inline constexpr size_t kHistoryPoints = 400;
inline constexpr double kHistoryMinutes = 10.0;

struct SignalPoint {
  std::optional<int> strength;  // dBm; none while the gauge shows dashes
  std::optional<int> quality;   // 1..100; none while unknown
};

class SignalHistory {
 public:
  void Add(const SignalPoint& point);
  size_t size() const { return size_; }
  // Point `age` samples back from the newest (0 the newest); callers keep age < size().
  const SignalPoint& At(size_t age) const;

 private:
  std::vector<SignalPoint> ring_ = std::vector<SignalPoint>(kHistoryPoints);
  size_t next_ = 0;  // where the next point goes
  size_t size_ = 0;
};

// A sample on the chart's time line: how long ago it was taken (0 the newest, down to
// -kHistoryMinutes) and its value.
struct HistoryPoint {
  double minutes;
  int value;
};
using HistoryRun = std::vector<HistoryPoint>;

// The stretches of consecutive samples that have a value for `field`, oldest first, each in time
// order; a sample without a value ends a stretch, so the chart shows a gap there.
std::vector<HistoryRun> RunsOf(const SignalHistory& history,
                               std::optional<int> SignalPoint::*field);

}  // namespace zpk::diagnostics
