#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace zpk::controls {

// A bar that writes its text over itself: the filled part in the bar colour, the rest in the
// background colour, and the text centred on one line, drawn in the colour that stands out on
// either part. With an empty text it writes the percentage.
class TextProgressBar : public QWidget {
  Q_OBJECT

 public:
  explicit TextProgressBar(QWidget* parent = nullptr);

  void SetRange(int low, int high);
  // Stores the position and redraws; returns the previous position.
  int SetPosition(int position);
  int position() const { return position_; }
  void SetBarColour(const QColor& colour);
  void SetBackgroundColour(const QColor& colour);
  void SetTextColourOverBar(const QColor& colour);
  void SetTextShown(bool shown);
  // The text drawn; empty: the percentage.
  void SetText(const QString& text);
  QString ShownText() const;

  // The filled share of the bar, clamped to 0..1; -1 while low >= high (nothing is drawn then).
  static double Fraction(int low, int high, int position);
  // The pixel where the filled part ends for a bar `width` pixels wide, truncated.
  static int BarEnd(int width, double fraction);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateAccessibleName();

  int low_ = 0;
  int high_ = 100;
  int position_ = 0;
  bool textShown_ = true;
  QString text_;
  QColor barColour_;
  QColor backgroundColour_;
  QColor textOverBackground_;
  QColor textOverBar_;
};

}  // namespace zpk::controls
