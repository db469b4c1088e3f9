#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <thread>

// One background job at a time for a window: the job runs on its own thread and hands back what
// the window thread then applies. Jobs never touch a widget; only their hand-back does, on the
// window thread.

namespace zpk::connection {

// Runs a call on the window thread later (the window queues it in its event loop; tests run it
// from a queue of their own). May be called from any thread.
using WindowPost = std::function<void(std::function<void()>)>;

class WorkerSlot {
 public:
  // What a job returns: the part that runs on the window thread once the job is done.
  using HandBack = std::function<void()>;
  using Job = std::function<HandBack()>;

  explicit WorkerSlot(WindowPost post) : post_(std::move(post)) {}
  WorkerSlot(const WorkerSlot&) = delete;
  WorkerSlot& operator=(const WorkerSlot&) = delete;
  // Waits for a job still running; its hand-back is then dropped. The window never gets here while
  // a job runs: it counts them as work in flight and, closing, ends the process instead of
  // waiting (application.cpp).
  ~WorkerSlot();

  // Window thread only. Starts `job` on a worker thread; false (nothing started) while the
  // previous job has not handed back yet.
  bool Start(Job job);
  // Window thread only: a job runs or its hand-back is still on its way.
  bool busy() const { return busy_; }

 private:
  WindowPost post_;
  std::thread thread_;
  bool busy_ = false;
  // Read and written on the window thread only; the hand-back checks it before it applies.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Jobs that run one after another on workers, in the order they were given.
class JobQueue {
 public:
  explicit JobQueue(WindowPost post) : slot_(std::move(post)) {}

  // Window thread only.
  void Enqueue(WorkerSlot::Job job);
  bool busy() const { return slot_.busy(); }

 private:
  void StartNext();

  std::deque<WorkerSlot::Job> waiting_;
  WorkerSlot slot_;
};

}  // namespace zpk::connection
