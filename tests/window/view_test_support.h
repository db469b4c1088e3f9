#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

// What the offscreen views tests share: screenshots for review and finding controls by name.

namespace zpk::testing {

// Saves the widget as ZPK_SCREENSHOT_DIR/views_<name>.png.
inline void SaveScreenshot(QWidget& widget, const QString& name) {
  QDir().mkpath(QStringLiteral(ZPK_SCREENSHOT_DIR));
  widget.grab().save(QStringLiteral(ZPK_SCREENSHOT_DIR "/views_%1.png").arg(name));
}

template <typename Widget>
Widget* FindNamed(QWidget& root, const char* objectName) {
  return root.findChild<Widget*>(QString::fromLatin1(objectName));
}

// Polls from the event loop until `ready` holds, then runs `action` once. A single-shot timer is
// not enough to act inside a modal dialog: the registry work a dialog runs on its worker before
// it shows already turns the event loop.
inline void OnceReady(std::function<bool()> ready, std::function<void()> action) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll,
                   [poll, ready = std::move(ready), action = std::move(action)] {
                     if (!ready())
                       return;
                     poll->stop();
                     poll->deleteLater();
                     action();
                   });
  poll->start();
}

// Runs `action` from inside `dialog`'s modal loop once it shows.
inline void WhenShown(QWidget& dialog, std::function<void()> action) {
  OnceReady([&dialog] { return dialog.isVisible(); }, std::move(action));
}

// Runs `action` on the first visible top-level `Dialog` once one shows: for dialogs that a static
// entry point builds and runs.
template <typename Dialog>
void WhenTopLevelShows(std::function<void(Dialog&)> action) {
  auto shown = std::make_shared<Dialog*>(nullptr);
  OnceReady(
      [shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          auto* dialog = qobject_cast<Dialog*>(window);
          if (dialog != nullptr && dialog->isVisible()) {
            *shown = dialog;
            return true;
          }
        }
        return false;
      },
      [shown, action = std::move(action)] { action(**shown); });
}

}  // namespace zpk::testing
