#include "app/status_poller.h"

#include <QMetaObject>

namespace zpk::app {

StatusPoller::StatusPoller(std::function<connection::StatusSnapshot()> take, QObject* parent)
    : QObject(parent), take_(std::move(take)), worker_(new QObject) {
  qRegisterMetaType<connection::StatusSnapshot>();
  thread_.setObjectName(QStringLiteral("status poller"));
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

StatusPoller::~StatusPoller() {
  Stop();
}

bool StatusPoller::Request() {
  if (busy_ || stopped_)
    return false;
  busy_ = true;
  QMetaObject::invokeMethod(worker_, [this] {
    connection::StatusSnapshot snapshot = take_();
    QMetaObject::invokeMethod(
        this,
        [this, snapshot] {
          busy_ = false;
          if (!stopped_)
            emit snapshotReady(snapshot);
        },
        Qt::QueuedConnection);
  });
  return true;
}

void StatusPoller::Stop() {
  if (stopped_)
    return;
  stopped_ = true;
  thread_.quit();
  thread_.wait();
}

}  // namespace zpk::app
