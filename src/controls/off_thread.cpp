#include "controls/off_thread.h"

#include <QMetaObject>
#include <QPointer>

namespace zpk::controls {

OffThread::OffThread(const QString& name, QObject* parent) : QObject(parent), worker_(new QObject) {
  thread_.setObjectName(name);
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

OffThread::~OffThread() {
  thread_.quit();
  thread_.wait();
}

void OffThread::Post(std::function<void()> work, QObject* context, std::function<void()> done) {
  QPointer<QObject> receiver(context);
  QMetaObject::invokeMethod(worker_, [work = std::move(work), receiver, done = std::move(done)] {
    work();
    if (!done || receiver.isNull())
      return;
    // Queued to the receiver's thread; Qt drops the call when the receiver is deleted first.
    QMetaObject::invokeMethod(receiver.data(), done, Qt::QueuedConnection);
  });
}

}  // namespace zpk::controls
