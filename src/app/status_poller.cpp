/*
 * The worker object, its timer and every Poll live on thread_, while snapshotReady is emitted on
 * the thread that owns the poller. Both Request and the timer lead to Poll, which claims busy_
 * under the mutex, runs take_ unlocked and posts the snapshot back.
 */
#include "app/status_poller.h"

#include <QMetaObject>
#include <QTimer>
#include <optional>

#include "app/window_lifetime.h"

namespace zpk::app {

StatusPoller::StatusPoller(std::function<connection::StatusSnapshot()> take, int intervalMs,
                           QObject* parent)
    : QObject(parent), take_(std::move(take)), worker_(new QObject) {
  qRegisterMetaType<connection::StatusSnapshot>();
  thread_.setObjectName(QStringLiteral("status poller"));
  auto* timer = new QTimer(worker_);
  timer->setTimerType(Qt::CoarseTimer);
  timer->setInterval(intervalMs);
  connect(timer, &QTimer::timeout, worker_, [this] {
    if (ticking_)
      Poll();
  });
  // The timer is a child of worker_, so it moves with it, and the thread's started signal starts
  // it on the worker.
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::started, timer, qOverload<>(&QTimer::start));
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

StatusPoller::~StatusPoller() {
  Stop();
  thread_.wait();
}

bool StatusPoller::Request() {
  {
    std::lock_guard lock(mutex_);
    // Only a hint: busy_ is not claimed here, so Poll checks again, and true means a poll was
    // queued, not that one ran.
    if (stopped_ || busy_)
      return false;
  }
  QMetaObject::invokeMethod(worker_, [this] { Poll(); });
  return true;
}

void StatusPoller::Poll() {
  // Counted as work in flight from the moment it starts, so that a stop either comes first and
  // no poll starts, or sees this one.
  std::optional<WorkInFlight> inFlight;
  {
    std::lock_guard lock(mutex_);
    if (stopped_ || busy_)
      return;
    busy_ = true;
    inFlight.emplace();
  }
  connection::StatusSnapshot snapshot = take_();
  {
    std::lock_guard lock(mutex_);
    busy_ = false;
  }
  QMetaObject::invokeMethod(
      this,
      [this, snapshot] {
        // Checked again on the window thread, so a snapshot arriving after Stop is dropped.
        if (!stopped())
          emit snapshotReady(snapshot);
      },
      Qt::QueuedConnection);
}

bool StatusPoller::stopped() {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void StatusPoller::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // quit takes effect only when the worker returns to its event loop, so a take_ in progress
  // finishes first; the destructor then joins the thread.
  thread_.quit();
}

}  // namespace zpk::app
