#pragma once

#include <QChartView>
#include <QList>
#include <QString>

#include "pages/diagnostics/signal_history.h"

class QChart;
class QLineSeries;
class QValueAxis;

namespace zpk::diagnostics {

// The signal history as a chart: strength in dBm on the left axis, quality in % on the right,
// the last ten minutes along the bottom with the newest sample at 0, the legend below the
// traces, and a gap wherever no value was sampled. It grows with the sheet.
class SignalHistoryChart : public QChartView {
  Q_OBJECT

 public:
  struct Titles {
    QString strength;  // "Strength (dBm)"
    QString quality;   // "Quality (%)"
    QString time;      // "Last 10 minutes"
  };
  explicit SignalHistoryChart(const Titles& titles, QWidget* parent = nullptr);

  // Draws the history again.
  void Show(const SignalHistory& history);

  QSize sizeHint() const override { return {420, 220}; }

 private:
  struct Trace {
    QString name;
    QColor colour;
    QValueAxis* axis;
    QList<QLineSeries*> series;  // one per run; the first stands in the legend
  };
  void ShowRuns(Trace& trace, const std::vector<HistoryRun>& runs);
  QLineSeries* AddSeries(Trace& trace);

  QChart* chart_;
  QValueAxis* time_;
  Trace strength_;
  Trace quality_;
};

}  // namespace zpk::diagnostics
