#pragma once

#include <QLabel>
#include <QUrl>

namespace zpk::controls {

// A text that opens its link when clicked: blue until visited, purple after. Only file and
// http(s) links are opened, through the desktop's URL handler; anything else, or a handler that
// fails, beeps and reports openFailed() for the owner's message.
class StaticLink : public QLabel {
  Q_OBJECT

 public:
  explicit StaticLink(const QString& text, QWidget* parent = nullptr);

  // The link target; the text itself is taken when it is empty.
  void SetTarget(const QUrl& target);
  bool visited() const { return visited_; }
  // Opens the target as a click does; false (after the beep) when it could not.
  bool Open();

  // Whether a link of this kind may be opened at all.
  static bool IsOpenable(const QUrl& url);

 signals:
  void openFailed();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateColour();

  QUrl target_;
  bool visited_ = false;
};

}  // namespace zpk::controls
