/*
 * Paints the signal history by hand: a framed area with three quarter lines, one path for each
 * field, and the legends as text. Each value is mapped to a 0..1 share of its own scale, strength
 * on the gauge bar range and quality on the quality range, so both lines are drawn against one
 * height. Points are placed from the right edge by age, and a sample without a value starts a new
 * subpath instead of joining the line across the gap. The widget keeps only a reference to the
 * history, which must outlive it.
 */
#include "pages/diagnostics/signal_history_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>

#include "pages/connection/status_page_model.h"
#include "pages/diagnostics/status_view_model.h"

namespace zpk::diagnostics {

namespace {

const QColor kStrengthColour(0, 90, 200);
const QColor kQualityColour(0, 150, 60);
constexpr int kMargin = 4;

// Fraction 0..1 of the height for a value in low..high.
double Share(int value, int low, int high) {
  // Values outside the range are clamped to the edges. For example, with low -95 and high -20, a
  // value of -50 gives 45/75 = 0.6.
  return std::clamp(static_cast<double>(value - low) / (high - low), 0.0, 1.0);
}

// One line through the points that have a value; a missing value breaks it.
QPainterPath LineOf(const SignalHistory& history, const QRectF& area,
                    const std::function<std::optional<double>(const SignalPoint&)>& share) {
  QPainterPath path;
  bool drawing = false;
  // The spacing assumes a full ring of kHistoryPoints, so a partly filled history takes only the
  // right part of the area, at the same scale as a full one.
  const double step = area.width() / (kHistoryPoints - 1);
  for (size_t age = 0; age < history.size(); ++age) {
    const std::optional<double> value = share(history.At(age));
    if (!value) {
      drawing = false;
      continue;
    }
    // Age 0 sits at the right edge and age 399 at the left; a share of 1 reaches the top of the
    // area.
    const QPointF point(area.right() - age * step, area.bottom() - *value * area.height());
    if (drawing)
      path.lineTo(point);
    else
      path.moveTo(point);
    drawing = true;
  }
  return path;
}

}  // namespace

SignalHistoryPlot::SignalHistoryPlot(const SignalHistory& history, QString strengthLegend,
                                     QString qualityLegend, QString spanLegend, QWidget* parent)
    : QWidget(parent),
      history_(history),
      strengthLegend_(std::move(strengthLegend)),
      qualityLegend_(std::move(qualityLegend)),
      spanLegend_(std::move(spanLegend)) {
  setMinimumHeight(60);
}

void SignalHistoryPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Shrinking the rectangle by one pixel keeps the frame's right and bottom lines inside the
  // widget.
  const QRectF frame = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(frame, palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame);
  const QRectF area = frame.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  // Draws horizontal lines at 25, 50 and 75 % of the area's height.
  for (int quarter = 1; quarter < 4; ++quarter) {
    const double y = area.top() + area.height() * quarter / 4;
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }

  auto strength = [](const SignalPoint& point) -> std::optional<double> {
    if (!point.strength)
      return std::nullopt;
    return Share(*point.strength, connection::kBarLow, connection::kBarHigh);
  };
  auto quality = [](const SignalPoint& point) -> std::optional<double> {
    if (!point.quality)
      return std::nullopt;
    return Share(*point.quality, kQualityLow, kQualityHigh);
  };
  painter.setPen(QPen(kStrengthColour, 2));
  painter.drawPath(LineOf(history_, area, strength));
  painter.setPen(QPen(kQualityColour, 2));
  painter.drawPath(LineOf(history_, area, quality));

  const QFontMetrics metrics(font());
  // The two trace legends sit on the top text line inside the area, the quality legend 12 pixels
  // after the strength legend. The span legend is right-aligned at the bottom.
  const double baseline = area.top() + metrics.ascent();
  painter.setPen(kStrengthColour);
  painter.drawText(QPointF(area.left() + 2, baseline), strengthLegend_);
  painter.setPen(kQualityColour);
  painter.drawText(
      QPointF(area.left() + 2 + metrics.horizontalAdvance(strengthLegend_) + 12, baseline),
      qualityLegend_);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(
      QPointF(area.right() - 2 - metrics.horizontalAdvance(spanLegend_), area.bottom() - 2),
      spanLegend_);
}

}  // namespace zpk::diagnostics
