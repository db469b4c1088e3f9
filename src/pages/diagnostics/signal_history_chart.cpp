/*
 * Builds a chart with a time axis along the bottom and one value axis for each trace, then redraws
 * it from a SignalHistory on each call to Show. Each trace is a list of line series, one for each
 * gap-free run from RunsOf. Show adds series when it needs more but never removes any, and empties
 * the ones it does not use. Only the first series of each trace keeps a legend marker, so the
 * legend shows one entry per trace however many runs there are.
 */
#include "pages/diagnostics/signal_history_chart.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "pages/connection/status_page_model.h"
#include "pages/diagnostics/status_view_model.h"

namespace zpk::diagnostics {

namespace {

const QColor kStrengthColour(0, 90, 200);
const QColor kQualityColour(0, 150, 60);

// The axis is created without an owner; addAxis hands it to the chart.
QValueAxis* NewAxis(const QString& title, double low, double high, int ticks, QColor colour) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(low, high);
  axis->setTickCount(ticks);
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->setLabelsColor(colour);
  axis->setTitleBrush(colour);
  return axis;
}

}  // namespace

SignalHistoryChart::SignalHistoryChart(const Titles& titles, QWidget* parent)
    // The view owns the chart it is built with; one set later would orphan the view's own.
    : QChartView(new QChart, parent), chart_(chart()) {
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(2, 2, 2, 2));
  chart_->legend()->setAlignment(Qt::AlignBottom);
  // Ticks fall on whole minutes: the range -10..0 with 11 ticks.
  time_ = NewAxis(titles.time, -kHistoryMinutes, 0, static_cast<int>(kHistoryMinutes) + 1,
                  palette().color(QPalette::Text));
  chart_->addAxis(time_, Qt::AlignBottom);
  // The gauges' scales, so that the traces sit where the bars above them stand.
  strength_ = {
      titles.strength,
      kStrengthColour,
      NewAxis(titles.strength, connection::kBarLow, connection::kBarHigh, 6, kStrengthColour),
      {}};
  quality_ = {titles.quality,
              kQualityColour,
              NewAxis(titles.quality, kQualityLow, kQualityHigh, 6, kQualityColour),
              {}};
  // The axes are added before AddSeries, since each new series attaches to time_ and to its
  // trace's axis.
  chart_->addAxis(strength_.axis, Qt::AlignLeft);
  chart_->addAxis(quality_.axis, Qt::AlignRight);
  AddSeries(strength_);
  AddSeries(quality_);
  setRenderHint(QPainter::Antialiasing);
  setMinimumHeight(160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SignalHistoryChart::Show(const SignalHistory& history) {
  ShowRuns(strength_, RunsOf(history, &SignalPoint::strength));
  ShowRuns(quality_, RunsOf(history, &SignalPoint::quality));
}

void SignalHistoryChart::ShowRuns(Trace& trace, const std::vector<HistoryRun>& runs) {
  // Series are only ever added. When the runs fall from 3 to 1, for example, the two spare series
  // stay and get empty point lists below.
  while (trace.series.size() < static_cast<qsizetype>(runs.size()))
    AddSeries(trace);
  for (qsizetype i = 0; i < trace.series.size(); ++i) {
    QList<QPointF> points;
    if (i < static_cast<qsizetype>(runs.size())) {
      points.reserve(static_cast<qsizetype>(runs[i].size()));
      for (const HistoryPoint& point : runs[i])
        points.append(QPointF(point.minutes, point.value));
    }
    // replace sets all the points in one call instead of clearing the series and appending points
    // one by one.
    trace.series[i]->replace(points);
  }
}

QLineSeries* SignalHistoryChart::AddSeries(Trace& trace) {
  auto* series = new QLineSeries;
  series->setName(trace.name);
  series->setPen(QPen(trace.colour, 2));
  chart_->addSeries(series);
  series->attachAxis(time_);
  series->attachAxis(trace.axis);
  // Only the first run of a trace stands in the legend; the others are more of the same line.
  if (!trace.series.isEmpty()) {
    for (QLegendMarker* marker : chart_->legend()->markers(series))
      marker->setVisible(false);
  }
  trace.series.append(series);
  return series;
}

}  // namespace zpk::diagnostics
