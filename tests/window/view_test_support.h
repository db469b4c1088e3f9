#pragma once

#include <QDir>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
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

// Runs `action` once `dialog` shows, from inside its modal loop. A single-shot timer is not
// enough: the registry work a dialog runs on its worker before it shows already turns the event
// loop.
inline void WhenShown(QWidget& dialog, std::function<void()> action) {
  auto* poll = new QTimer(&dialog);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, &dialog, [poll, &dialog, action = std::move(action)] {
    if (!dialog.isVisible())
      return;
    poll->stop();
    poll->deleteLater();
    action();
  });
  poll->start();
}

}  // namespace zpk::testing
