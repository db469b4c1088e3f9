#include "app/status_poller.h"

#include <QMetaObject>
#include <QTimer>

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
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::started, timer, qOverload<>(&QTimer::start));
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

StatusPoller::~StatusPoller() {
  Stop();
}

bool StatusPoller::Request() {
  if (stopped_ || busy_)
    return false;
  QMetaObject::invokeMethod(worker_, [this] { Poll(); });
  return true;
}

void StatusPoller::Poll() {
  if (busy_.exchange(true))
    return;
  connection::StatusSnapshot snapshot = take_();
  busy_ = false;
  QMetaObject::invokeMethod(
      this,
      [this, snapshot] {
        if (!stopped_)
          emit snapshotReady(snapshot);
      },
      Qt::QueuedConnection);
}

void StatusPoller::Stop() {
  if (stopped_)
    return;
  stopped_ = true;
  thread_.quit();
  thread_.wait();
}

}  // namespace zpk::app
