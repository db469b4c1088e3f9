#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// One worker thread for the work of a page or dialog that may wait on the driver, the registry or
// the network. Work runs in the order it was posted; results come back to the window thread
// queued; the worker itself never touches a widget.

namespace zpk::controls {

class OffThread {
 public:
  explicit OffThread(const QString& name);
  // Returns at once: work not yet started is dropped; work in progress finishes on its own thread
  // and its `done` is dropped.
  ~OffThread();
  OffThread(const OffThread&) = delete;
  OffThread& operator=(const OffThread&) = delete;

  // Runs `work` on the thread, then `done` on the window thread unless `context` or this object is
  // gone by then.
  void Post(std::function<void()> work, QObject* context, std::function<void()> done = {});
  // The same, handing `work`'s result to `apply`.
  template <typename Result>
  void Post(std::function<Result()> work, QObject* context, std::function<void(Result)> apply) {
    auto result = std::make_shared<std::optional<Result>>();
    Post([result, work = std::move(work)] { *result = work(); }, context,
         [result, apply = std::move(apply)] { apply(std::move(**result)); });
  }

  // Runs `work` on the thread and returns its result once it has finished; meanwhile the window
  // thread goes on handling events, except once the window is going away. For the window's modal
  // flows (a dialog's button), which need the answer before they go on; the caller keeps its
  // window from taking a second click meanwhile. A prompt `work` raises through the cross-thread
  // prompt is answered at once when the window goes away, so the wait always ends with the work.
  template <typename Result>
  Result RunAndWait(const std::function<Result()>& work) {
    auto result = std::make_shared<std::optional<Result>>();
    RunAndWait([&work, result] { *result = work(); });
    return std::move(**result);
  }
  void RunAndWait(const std::function<void()>& work);

 private:
  struct Queue;
  struct Completion;

  // The thread's loop: runs jobs until the queue closes.
  static void Serve(const std::shared_ptr<Queue>& queue);
  void Enqueue(std::function<void()> job);

  std::shared_ptr<Queue> queue_;
};

}  // namespace zpk::controls
