#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>

#include "pages/connection/status_snapshot.h"

Q_DECLARE_METATYPE(zpk::connection::StatusSnapshot)

// Takes the connection pages' snapshots on a worker thread: the driver, the WLAN service and the
// registry may each stall for seconds, and the window must never wait for them. The refresh timer
// runs on the worker too, so an idle window wakes once per refresh, for the result. One poll at a
// time: a tick or a request while one runs is skipped.

namespace zpk::app {

class StatusPoller : public QObject {
  Q_OBJECT

 public:
  // `take` runs on the worker thread only, every `intervalMs` while ticks are on.
  StatusPoller(std::function<connection::StatusSnapshot()> take, int intervalMs,
               QObject* parent = nullptr);
  // Stops and joins the worker. A poll in progress is waited for: the window never gets here while
  // one runs (quitting then ends the process, see application.cpp).
  ~StatusPoller() override;

  // Whether the timer's ticks poll (the active page shows live status).
  void SetTicking(bool ticking) { ticking_ = ticking; }
  // Starts a poll now; false (nothing started) while one still runs.
  bool Request();
  // Stops the ticks and returns at once; later requests are refused. A poll in progress finishes
  // on the worker and its snapshot is dropped.
  void Stop();

 signals:
  // On the window thread, once per finished poll.
  void snapshotReady(const zpk::connection::StatusSnapshot& snapshot);

 private:
  // On the worker thread.
  void Poll();
  bool stopped();

  std::function<connection::StatusSnapshot()> take_;
  QThread thread_;
  QObject* worker_;
  std::atomic<bool> ticking_{false};
  std::mutex mutex_;  // guards busy_ and stopped_, which both threads read
  bool busy_ = false;
  bool stopped_ = false;
};

}  // namespace zpk::app
