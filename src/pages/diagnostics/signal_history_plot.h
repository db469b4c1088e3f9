#pragma once

#include <QString>
#include <QWidget>

#include "pages/diagnostics/signal_history.h"

namespace zpk::diagnostics {

// The signal history as two lines over the last ten minutes, the newest point at the right:
// strength on the -95..-20 dBm scale, quality on 0..100 %, both drawn against the same height.
// Gaps where a gauge showed dashes.
class SignalHistoryPlot : public QWidget {
  Q_OBJECT

 public:
  SignalHistoryPlot(const SignalHistory& history, QString strengthLegend, QString qualityLegend,
                    QString spanLegend, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {400, 110}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SignalHistory& history_;
  QString strengthLegend_;
  QString qualityLegend_;
  QString spanLegend_;
};

}  // namespace zpk::diagnostics
