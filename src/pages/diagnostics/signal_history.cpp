#include "pages/diagnostics/signal_history.h"

namespace zpk::diagnostics {

void SignalHistory::Add(const SignalPoint& point) {
  ring_[next_] = point;
  next_ = (next_ + 1) % ring_.size();
  if (size_ < ring_.size())
    ++size_;
}

const SignalPoint& SignalHistory::At(size_t age) const {
  return ring_[(next_ + ring_.size() - 1 - age) % ring_.size()];
}

}  // namespace zpk::diagnostics
