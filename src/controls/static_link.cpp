/*
 * Turns a focusable, underlined label into a link. A left click released inside it, or Return,
 * Enter or Space, calls Open, which checks the scheme and hands the URL to the desktop; on success
 * it marks the link visited, and UpdateColour repaints the text purple.
 */
#include "controls/static_link.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zpk::controls {

namespace {

const QColor kNotVisited(0, 0, 255);
const QColor kVisited(128, 0, 128);

}  // namespace

StaticLink::StaticLink(const QString& text, QWidget* parent) : QLabel(text, parent) {
  QFont linkFont = font();
  linkFont.setUnderline(true);
  setFont(linkFont);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(text);
  UpdateColour();
}

void StaticLink::SetTarget(const QUrl& target) {
  target_ = target;
  setAccessibleDescription(target.toString());
}

bool StaticLink::IsOpenable(const QUrl& url) {
  QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("file") || scheme == QLatin1String("http") ||
                           scheme == QLatin1String("https"));
}

bool StaticLink::Open() {
  // An empty target falls back to the label's text, which is kept as the target for later opens.
  if (target_.isEmpty())
    target_ = QUrl(text());
  if (!IsOpenable(target_) || !QDesktopServices::openUrl(target_)) {
    QApplication::beep();
    emit openFailed();
    return false;
  }
  visited_ = true;
  UpdateColour();
  return true;
}

void StaticLink::mouseReleaseEvent(QMouseEvent* event) {
  // The release must fall inside the label, so pressing and then dragging off it does not open the
  // link.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Open();
  QLabel::mouseReleaseEvent(event);
}

void StaticLink::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    Open();
    return;
  }
  QLabel::keyPressEvent(event);
}

void StaticLink::UpdateColour() {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, visited_ ? kVisited : kNotVisited);
  setPalette(colours);
}

}  // namespace zpk::controls
