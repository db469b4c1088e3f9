#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <utility>

// One worker thread for the jobs of a page or dialog that may wait (the driver, the WLAN
// service, the registry). A job's result comes back to the window thread, where `apply` uses it;
// the worker thread itself never touches a widget. Jobs run one after another.

namespace zpk::app {

class Worker : public QObject {
  Q_OBJECT

 public:
  explicit Worker(const QString& name, QObject* parent = nullptr);
  // Finishes the job in progress and joins the thread; results not yet applied are dropped.
  ~Worker() override;

  template <typename Result>
  void Run(std::function<Result()> job, std::function<void(Result)> apply) {
    QMetaObject::invokeMethod(context_, [this, job = std::move(job), apply = std::move(apply)] {
      Result result = job();
      QMetaObject::invokeMethod(
          this, [apply, result = std::move(result)] { apply(result); }, Qt::QueuedConnection);
    });
  }

 private:
  QThread thread_;
  QObject* context_;
};

}  // namespace zpk::app
