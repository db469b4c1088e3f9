#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// The signal over the last ten minutes, one point per status sample, for the plot under the
// gauges. Bounded: the oldest point goes when the ring is full.

namespace zpk::diagnostics {

// Ten minutes of samples 1500 ms apart.
inline constexpr size_t kHistoryPoints = 400;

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

}  // namespace zpk::diagnostics
