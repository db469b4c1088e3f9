#include "controls/window_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "app/window_lifetime.h"

namespace zpk::controls {

void PostToWindowThread(std::function<void()> call) {
  // The application object lives as long as anything runs that could post: the window never ends
  // while work is in flight.
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

bool RunOnThreadOf(QObject& owner, std::function<void()> call) {
  auto windowCall = std::make_shared<app::WindowCall>();
  QMetaObject::invokeMethod(
      &owner,
      [windowCall, call = std::move(call)] {
        if (!windowCall->Begin())
          return;
        call();
        windowCall->End();
      },
      Qt::QueuedConnection);
  return windowCall->Wait();
}

}  // namespace zpk::controls
