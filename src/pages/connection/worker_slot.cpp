#include "pages/connection/worker_slot.h"

#include "app/window_lifetime.h"

namespace zpk::connection {

WorkerSlot::~WorkerSlot() {
  *alive_ = false;
  if (thread_.joinable())
    thread_.join();
}

bool WorkerSlot::Start(Job job) {
  if (busy_)
    return false;
  // The previous job has handed back, so its thread has nothing left but to end.
  if (thread_.joinable())
    thread_.join();
  busy_ = true;
  thread_ = std::thread([this, job = std::move(job), post = post_, alive = alive_,
                         inFlight = std::make_shared<app::WorkInFlight>()] {
    HandBack handBack = job();
    post([this, handBack = std::move(handBack), alive] {
      if (!*alive)
        return;
      busy_ = false;
      handBack();
    });
  });
  return true;
}

void JobQueue::Enqueue(WorkerSlot::Job job) {
  waiting_.push_back(std::move(job));
  StartNext();
}

void JobQueue::StartNext() {
  // A hand-back may have started the next job already.
  if (waiting_.empty() || slot_.busy())
    return;
  WorkerSlot::Job job = std::move(waiting_.front());
  waiting_.pop_front();
  slot_.Start([this, job = std::move(job)] {
    WorkerSlot::HandBack handBack = job();
    return [this, handBack = std::move(handBack)] {
      handBack();
      StartNext();
    };
  });
}

}  // namespace zpk::connection
