#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <optional>
#include <type_traits>
#include <utility>

// A model running on a page's worker thread sometimes needs the user (a message, a question, a
// dialog). Such calls are made on the window thread, where `owner` lives, while the worker waits
// for the answer; called on the window thread itself they run at once.

namespace zpk::controls {

template <typename Action>
auto CallOnThreadOf(QObject& owner, Action action) -> std::invoke_result_t<Action&> {
  using Result = std::invoke_result_t<Action&>;
  if (QThread::currentThread() == owner.thread())
    return action();
  if constexpr (std::is_void_v<Result>) {
    QMetaObject::invokeMethod(&owner, action, Qt::BlockingQueuedConnection);
  } else {
    std::optional<Result> result;
    QMetaObject::invokeMethod(
        &owner, [&] { result = action(); }, Qt::BlockingQueuedConnection);
    return std::move(*result);
  }
}

}  // namespace zpk::controls
