#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// A model running on a page's worker thread sometimes needs the user (a message, a question, a
// dialog). Such calls are made on the window thread, where `owner` lives, while the worker waits
// for the answer; called on the window thread itself they run at once. Once the window is going
// away the worker waits no longer: it gets the refusal at once, and a call still running on the
// window thread ends unheard. So an action gets its arguments by value, never by reference to the
// worker's stack.

namespace zpk::controls {

// Queues `call` to the window thread (the application's thread); safe from any thread once the
// application exists.
void PostToWindowThread(std::function<void()> call);

// Runs `call` on the window thread, where `owner` lives, and waits for it: true once it ran, false
// when the window went away first.
bool RunOnThreadOf(QObject& owner, std::function<void()> call);

template <typename Action>
void CallOnThreadOf(QObject& owner, Action action) {
  static_assert(std::is_void_v<std::invoke_result_t<Action&>>);
  if (QThread::currentThread() == owner.thread())
    action();
  else
    RunOnThreadOf(owner, std::move(action));
}

// The same with an answer: `refusal` when the window went away before it answered.
template <typename Action, typename Result = std::invoke_result_t<Action&>>
Result CallOnThreadOf(QObject& owner, Action action, Result refusal) {
  if (QThread::currentThread() == owner.thread())
    return action();
  auto answer = std::make_shared<std::optional<Result>>();
  if (!RunOnThreadOf(owner, [answer, action = std::move(action)]() mutable { *answer = action(); }))
    return refusal;
  return std::move(**answer);
}

}  // namespace zpk::controls
