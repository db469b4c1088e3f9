#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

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

}  // namespace zpk::testing
