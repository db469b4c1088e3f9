#include "pages/connection/worker_slot.h"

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
  thread_ = std::thread([this, job = std::move(job), post = post_, alive = alive_] {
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

}  // namespace zpk::connection
