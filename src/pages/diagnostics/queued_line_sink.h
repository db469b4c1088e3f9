#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <string>

#include "diag/line_sink.h"

namespace zpk::diagnostics {

// Hands narration lines from any thread to the window thread, queued and in order: the sender
// never waits for the window, so stopping a series from the window thread cannot deadlock.
class QueuedLineSink : public diag::LineSink {
 public:
  QueuedLineSink(QObject* receiver, std::function<void(const std::string&)> show)
      : receiver_(receiver), show_(std::move(show)) {}
  void DeliverLine(std::string_view line) override;
  // The receiver goes away: later lines are dropped. Call on the receiver's thread before it is
  // deleted; lines already queued are dropped by Qt with the receiver.
  void Detach();

 private:
  std::mutex mutex_;
  QObject* receiver_;  // guarded by mutex_
  std::function<void(const std::string&)> show_;
};

}  // namespace zpk::diagnostics
