#include "controls/window_thread.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/window_lifetime.h"

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace zpk::controls {

namespace {

// Qt's event queue orders a posted call after everything its poster did, but ThreadSanitizer
// cannot see that ordering: Qt is not built with it. So the hand-off states it itself, on the
// event that carries the call: released once built, acquired before it runs.
void Released([[maybe_unused]] void* event) {
#if defined(__SANITIZE_THREAD__)
  __tsan_release(event);
#endif
}

void Acquired([[maybe_unused]] void* event) {
#if defined(__SANITIZE_THREAD__)
  __tsan_acquire(event);
#endif
}

QEvent::Type CallEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class CallEvent : public QEvent {
 public:
  explicit CallEvent(std::function<void()> call)
      : QEvent(CallEventType()), call_(std::move(call)) {}
  void Run() { call_(); }

 private:
  std::function<void()> call_;
};

// Receives the calls on the window thread.
class CallRelay : public QObject {
 public:
  using QObject::QObject;

  bool event(QEvent* event) override {
    Acquired(event);  // before even its type is read
    if (event->type() != CallEventType())
      return QObject::event(event);
    static_cast<CallEvent*>(event)->Run();
    return true;
  }
};

// Made on the window thread as the application starts, before any worker could post; goes with
// the application.
CallRelay* gRelay = nullptr;

void MakeRelay() {
  gRelay = new CallRelay(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(MakeRelay)

void PostToWindowThread(std::function<void()> call) {
  auto* event = new CallEvent(std::move(call));
  Released(event);
  QCoreApplication::postEvent(gRelay, event);
}

bool RunOnThreadOf(QObject& owner, std::function<void()> call) {
  Q_ASSERT(owner.thread() == gRelay->thread());
  auto windowCall = std::make_shared<app::WindowCall>();
  PostToWindowThread([windowCall, call = std::move(call)] {
    if (!windowCall->Begin())
      return;
    call();
    windowCall->End();
  });
  return windowCall->Wait();
}

}  // namespace zpk::controls
