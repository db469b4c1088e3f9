#pragma once

#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// One worker thread for the work of a page or dialog that may wait on the driver, the registry or
// the network. Work runs in the order it was posted; results come back to the window thread
// queued; the worker itself never touches a widget.

namespace zpk::controls {

class OffThread : public QObject {
  Q_OBJECT

 public:
  explicit OffThread(const QString& name, QObject* parent = nullptr);
  // Finishes the work in progress, drops the rest and joins the thread.
  ~OffThread() override;

  // Runs `work` on the thread, then `done` on the window thread unless `context` is gone by then.
  void Post(std::function<void()> work, QObject* context, std::function<void()> done = {});
  // The same, handing `work`'s result to `apply`.
  template <typename Result>
  void Post(std::function<Result()> work, QObject* context, std::function<void(Result)> apply) {
    auto result = std::make_shared<std::optional<Result>>();
    Post([result, work = std::move(work)] { *result = work(); }, context,
         [result, apply = std::move(apply)] { apply(std::move(**result)); });
  }

  // Runs `work` on the thread while the window thread goes on handling events, and returns its
  // result. For the window's modal flows (a dialog's button), which need the answer before they
  // go on; the caller keeps its window from taking a second click meanwhile.
  template <typename Result>
  Result RunAndWait(const std::function<Result()>& work) {
    std::optional<Result> result;
    QEventLoop loop;
    Post([&] { result = work(); }, &loop, [&] { loop.quit(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return std::move(*result);
  }
  void RunAndWait(const std::function<void()>& work) {
    RunAndWait<bool>([&] {
      work();
      return true;
    });
  }

 private:
  QThread thread_;
  QObject* worker_;
};

}  // namespace zpk::controls
