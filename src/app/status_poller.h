#pragma once

#include <QObject>
#include <QThread>
#include <functional>

#include "pages/connection/status_snapshot.h"

Q_DECLARE_METATYPE(zpk::connection::StatusSnapshot)

// Takes the connection pages' snapshots on a worker thread: the driver, the WLAN service and the
// registry may each stall for seconds, and the window must never wait for them. One poll at a
// time; a request while one runs is skipped.

namespace zpk::app {

class StatusPoller : public QObject {
  Q_OBJECT

 public:
  // `take` runs on the worker thread only.
  explicit StatusPoller(std::function<connection::StatusSnapshot()> take,
                        QObject* parent = nullptr);
  // Stops and joins the worker (a poll in progress is finished first).
  ~StatusPoller() override;

  // Starts a poll; false (nothing started) while the previous one still runs.
  bool Request();
  bool busy() const { return busy_; }
  // Stops and joins the worker; later requests are refused.
  void Stop();

 signals:
  // On the window thread, once per finished poll.
  void snapshotReady(const zpk::connection::StatusSnapshot& snapshot);

 private:
  std::function<connection::StatusSnapshot()> take_;
  QThread thread_;
  QObject* worker_;
  bool busy_ = false;
  bool stopped_ = false;
};

}  // namespace zpk::app
