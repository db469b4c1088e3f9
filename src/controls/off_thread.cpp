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
  QMetaObject::invokeMethod(worker_,
                            [this, work = std::move(work), receiver, done = std::move(done)] {
                              work();
                              if (!done)
                                return;
                              // Back through this object, which lives on the window thread and
                              // outlives the work (its destructor joins the thread): the receiver
                              // is looked at there, never from the worker, where it could be
                              // deleted between the look and the call.
                              QMetaObject::invokeMethod(
                                  this,
                                  [receiver, done] {
                                    if (!receiver.isNull())
                                      done();
                                  },
                                  Qt::QueuedConnection);
                            });
}

}  // namespace zpk::controls
