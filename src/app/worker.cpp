/*
 * Runs a Qt thread with a helper object living on it, which jobs are posted to; the helper is
 * deleted once the thread finishes.
 */
#include "app/worker.h"

namespace zpk::app {

Worker::Worker(const QString& name, QObject* parent) : QObject(parent), context_(new QObject) {
  thread_.setObjectName(name);
  context_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
  thread_.start();
}

Worker::~Worker() {
  thread_.quit();
  thread_.wait();
}

}  // namespace zpk::app
