#include "controls/off_thread.h"

#include <pthread.h>

#include <QEventLoop>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "app/window_lifetime.h"
#include "controls/window_thread.h"

namespace zpk::controls {

// Shared by the OffThread and its thread, which may outlive it.
struct OffThread::Queue {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool closed = false;

  bool IsClosed() {
    std::lock_guard lock(mutex);
    return closed;
  }
};

// The end of one RunAndWait's work, owned by the work and its waiter together.
struct OffThread::Completion {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;

  void Finish() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    finished.notify_all();
  }
  bool IsDone() {
    std::lock_guard lock(mutex);
    return done;
  }
  void Wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
  }
};

OffThread::OffThread(const QString& name) : queue_(std::make_shared<Queue>()) {
  std::thread thread([queue = queue_] { Serve(queue); });
  // Linux keeps 15 characters of a thread's name.
  pthread_setname_np(thread.native_handle(), name.left(15).toUtf8().constData());
  thread.detach();
}

OffThread::~OffThread() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(queue_->mutex);
    queue_->closed = true;
    dropped.swap(queue_->jobs);
  }
  queue_->wake.notify_all();
}

void OffThread::Enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->jobs.push_back(
        [job = std::move(job), inFlight = std::make_shared<app::WorkInFlight>()] { job(); });
  }
  queue_->wake.notify_all();
}

void OffThread::Post(std::function<void()> work, QObject* context, std::function<void()> done) {
  QPointer<QObject> receiver(context);
  Enqueue([queue = queue_, work = std::move(work), receiver, done = std::move(done)] {
    work();
    if (!done)
      return;
    // The receiver and this object are looked at on the window thread, never from the worker,
    // where either could go between the look and the call.
    PostToWindowThread([queue, receiver, done] {
      if (!receiver.isNull() && !queue->IsClosed())
        done();
    });
  });
}

void OffThread::RunAndWait(const std::function<void()>& work) {
  auto completion = std::make_shared<Completion>();
  if (!app::WindowGoingAway()) {
    QEventLoop loop;
    QPointer<QEventLoop> waiter(&loop);
    Enqueue([&work, completion, waiter] {
      work();
      completion->Finish();
      PostToWindowThread([waiter] {
        if (!waiter.isNull())
          waiter->quit();
      });
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (completion->IsDone())
      return;
    // Only the application quitting ends the loop early; from now on no worker may wait for the
    // window thread, so the work ends without it.
    app::SetWindowGoingAway();
  } else {
    Enqueue([&work, completion] {
      work();
      completion->Finish();
    });
  }
  completion->Wait();
}

void OffThread::Serve(const std::shared_ptr<Queue>& queue) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(queue->mutex);
      queue->wake.wait(lock, [&] { return queue->closed || !queue->jobs.empty(); });
      if (queue->closed)
        return;
      job = std::move(queue->jobs.front());
      queue->jobs.pop_front();
    }
    job();
  }
}

}  // namespace zpk::controls
