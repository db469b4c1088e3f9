#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "app/grid_cell.h"
#include "controls/off_thread.h"
#include "controls/text_progress_bar.h"
#include "pages/diagnostics/diagnostics_services.h"
#include "pages/diagnostics/output_list.h"
#include "pages/diagnostics/ping_tools_model.h"
#include "pages/diagnostics/queued_line_sink.h"
#include "pages/diagnostics/session_ping_backend.h"
#include "pages/diagnostics/signal_history.h"
#include "pages/diagnostics/signal_history_chart.h"
#include "pages/diagnostics/status_view_model.h"

namespace zpk::diagnostics {

// The Diagnostics sheet's page: the "Status", "Ping Tools" and "Utilities" views. Everything that
// may wait (the adapter, the registry, ICMP) runs on the page's workers; their lines and results
// come back queued.
class DiagnosticsPage : public QWidget {
  Q_OBJECT

 public:
  DiagnosticsPage(DiagnosticsServices services, QWidget* parent = nullptr);
  // Detaches from the engine (a running series goes on without the page) and joins the workers.
  ~DiagnosticsPage() override;

  // The sheet's refresh: takes a sample off the window thread and shows it; skipped while the
  // previous one is still being taken.
  void RequestRefresh();
  // Shows one sample (the sheet's refresh, or a test).
  void Render(const DiagnosticsSample& sample);
  // The page became active again: the quality starts afresh.
  void Activate() { statusModel_.Activate(); }

  void SelectView(View view);
  const StatusViewModel& statusModel() const { return statusModel_; }
  const OutputList& output() const { return output_; }

 signals:
  // A narration (renew, reconnect) or report finished; for tests.
  void workFinished();

 protected:
  // The Status and Ping Tools views' arrangements follow the page's orientation and width.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildStatusView();
  void ArrangeStatusView();
  int TwoColumnsWidth() const;
  void ArrangePingTools();
  int WidePingToolsWidth() const;
  // The page's own margins on the left and the right.
  int SideMargins() const;
  QWidget* BuildPingToolsView();
  QWidget* BuildUtilitiesView();
  QLabel* NewLabel(QWidget* parent, int accessibleText = 0);
  QPushButton* NewButton(QWidget* parent, int text);
  void ShowStatus();
  void ShowPingTools();
  void ShowOutput();
  void ShowIndicators();
  void StartStop();
  void RenewIp();
  void Reconnect();
  void NarrationDone();
  void SetDebugLevel(int entry);
  void DumpReport();
  void OpenImportExport();
  QString Text(int number) const;

  DiagnosticsServices services_;
  controls::OffThread sampler_;
  controls::OffThread narrations_;
  controls::OffThread calls_;
  bool sampling_ = false;
  bool destinationFilled_ = false;
  StatusViewModel statusModel_;
  OutputList output_;
  SessionPingBackend sessionPing_;
  std::unique_ptr<PingBackend> ping_;  // the session's, answered off the window thread
  PingToolsModel pingModel_;
  SignalHistory history_;
  std::shared_ptr<QueuedLineSink> engineSink_;
  std::shared_ptr<QueuedLineSink> reconnectSink_;

  QComboBox* selector_;
  QStackedWidget* views_;
  // Status view.
  QLabel* profileLine_;
  QLabel* clientAddress_;
  QLabel* clientMac_;
  QLabel* apName_;
  QLabel* apAddress_;
  QLabel* apMac_;
  QLabel* channel_;
  QLabel* bitRate_;
  QLabel* beaconPeriod_;
  QLabel* txPower_;
  QLabel* dtim_;
  std::array<QLabel*, 2> statusIndicators_;
  controls::TextProgressBar* strength_;
  controls::TextProgressBar* quality_;
  SignalHistoryChart* chart_;
  QGridLayout* statusGrid_;
  QHBoxLayout* channelRow_;
  std::optional<bool> arrangedTwoColumns_;  // what the grid holds, none before the first
  // Ping Tools view.
  QLabel* pingClientAddress_;
  QLineEdit* destination_;
  QListWidget* outputList_;
  QPushButton* startStop_;
  QPushButton* renew_;
  QPushButton* reconnect_;
  std::array<QLabel*, 2> pingIndicators_;
  QGridLayout* pingGrid_;
  QHBoxLayout* pingButtons_;
  QHBoxLayout* pingIndicatorRow_;
  std::optional<app::GridCell> arrangedPingButtons_;  // none before the first arrangement
  QLabel* delayLabel_;
  QLineEdit* delay_;
  QLabel* timeoutLabel_;
  QLineEdit* timeout_;
  QLabel* payloadLabel_;
  QComboBox* payload_;
  // Utilities view.
  QLabel* regDomain_;
  QComboBox* debugLevel_;
  QPushButton* dumpLocation_;
  QPushButton* importExport_;
};

}  // namespace zpk::diagnostics
