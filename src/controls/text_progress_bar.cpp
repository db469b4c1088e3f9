/*
 * Draws a progress bar by hand. Fraction turns low, high and position into a share of 0..1, and
 * BarEnd turns that share into pixels. paintEvent fills the two parts and draws the centred text
 * twice, each time clipped to one part and in that part's colour. Setters that affect the text
 * also refresh the accessible name from ShownText.
 */
#include "controls/text_progress_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zpk::controls {

// The defaults swap Highlight and Base between fill and text, so the text stands out on either
// part.
TextProgressBar::TextProgressBar(QWidget* parent)
    : QWidget(parent),
      barColour_(palette().color(QPalette::Highlight)),
      backgroundColour_(palette().color(QPalette::Base)),
      textOverBackground_(palette().color(QPalette::Highlight)),
      textOverBar_(palette().color(QPalette::Base)) {
  // Every pixel is painted: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumHeight(fontMetrics().height() + 6);
  UpdateAccessibleName();
}

double TextProgressBar::Fraction(int low, int high, int position) {
  if (low >= high)
    return -1.0;
  // Example: low 0, high 200, position 50 gives 0.25; position 250 clamps to 1 and -10 clamps to
  // 0. Computing in doubles keeps high - low from overflowing.
  double fraction = (static_cast<double>(position) - low) / (static_cast<double>(high) - low);
  return std::clamp(fraction, 0.0, 1.0);
}

int TextProgressBar::BarEnd(int width, double fraction) {
  // A negative fraction (an empty range) counts as 0; e.g. width 150 at 0.333 gives 49.95,
  // truncated to 49.
  return static_cast<int>(width * std::max(fraction, 0.0));
}

void TextProgressBar::SetRange(int low, int high) {
  low_ = low;
  high_ = high;
  UpdateAccessibleName();
  update();
}

int TextProgressBar::SetPosition(int position) {
  int previous = position_;
  position_ = position;
  UpdateAccessibleName();
  // repaint() paints at once, unlike the queued update() of the other setters, so each position
  // shows before control returns to the event loop.
  repaint();
  return previous;
}

void TextProgressBar::SetBarColour(const QColor& colour) {
  barColour_ = colour;
  update();
}

void TextProgressBar::SetBackgroundColour(const QColor& colour) {
  backgroundColour_ = colour;
  update();
}

void TextProgressBar::SetTextColourOverBar(const QColor& colour) {
  textOverBar_ = colour;
  update();
}

void TextProgressBar::SetTextShown(bool shown) {
  textShown_ = shown;
  update();
}

void TextProgressBar::SetText(const QString& text) {
  text_ = text;
  UpdateAccessibleName();
  update();
}

QString TextProgressBar::ShownText() const {
  if (!text_.isEmpty())
    return text_;
  double fraction = Fraction(low_, high_, position_);
  return QString::number(static_cast<int>(std::max(fraction, 0.0) * 100)) + QLatin1Char('%');
}

void TextProgressBar::UpdateAccessibleName() {
  setAccessibleName(ShownText());
}

void TextProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  double fraction = Fraction(low_, high_, position_);
  if (fraction < 0.0) {
    painter.fillRect(rect(), palette().color(QPalette::Window));
    return;
  }
  QRect whole = rect();
  int end = BarEnd(whole.width(), fraction);
  QRect bar(whole.left(), whole.top(), end, whole.height());
  QRect rest(whole.left() + end, whole.top(), whole.width() - end, whole.height());
  painter.fillRect(bar, barColour_);
  painter.fillRect(rest, backgroundColour_);
  if (!textShown_)
    return;
  QString text = ShownText();
  for (auto [clip, colour] : {std::pair{bar, textOverBar_}, std::pair{rest, textOverBackground_}}) {
    painter.setClipRect(clip);
    painter.setPen(colour);
    painter.drawText(whole, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

}  // namespace zpk::controls
