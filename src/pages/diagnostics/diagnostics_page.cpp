/*
 * Builds the Diagnostics sheet, where a selector switches among three stacked views: status, ping
 * tools and utilities, each wrapped in a scroll area. Slow work is posted to named workers:
 * sampler_ takes status samples, narrations_ runs renew, reconnect, debug-level and report work,
 * and calls_ answers the ping backend through OffThreadPing. Results come back through completion
 * callbacks or queued line sinks that feed output_. Render folds a sample into statusModel_ and
 * the signal history, and the Show methods copy models into widgets. The two Arrange methods
 * re-place grid cells only when the chosen arrangement changes.
 */
#include "pages/diagnostics/diagnostics_page.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstring>

#include "controls/grid_placement.h"
#include "controls/items_hidden_with_view.h"
#include "diag/debug_level.h"
#include "diag/diag_report.h"
#include "diag/ping_parameters.h"
#include "diag/reconnect.h"
#include "pages/connection/page_frame.h"
#include "pages/diagnostics/diagnostics_texts.h"
#include "pages/diagnostics/import_export_dialog.h"
#include "pages/diagnostics/views_layout.h"
#include "session/diag_report_inputs.h"

namespace zpk::diagnostics {

namespace {

constexpr int kIndicatorSize = 16;
const QColor kBarBackground(213, 233, 253);
const QString kReportName = QStringLiteral("mrw_diags.txt");

// The four indicator bitmaps: a full dot for the newest result, a pale one for the previous.
QPixmap IndicatorPixmap(Indicator indicator) {
  // Every indicator starts as a transparent square of the same size; kHidden returns that square
  // with nothing drawn.
  QPixmap pixmap(kIndicatorSize, kIndicatorSize);
  pixmap.fill(Qt::transparent);
  QColor colour;
  switch (indicator) {
    case Indicator::kHidden:
      return pixmap;
    case Indicator::kSuccess:
      colour = QColor(0, 170, 0);
      break;
    case Indicator::kFailure:
      colour = QColor(210, 0, 0);
      break;
    case Indicator::kPreviousSuccess:
      colour = QColor(150, 220, 150);
      break;
    case Indicator::kPreviousFailure:
      colour = QColor(240, 150, 150);
      break;
  }
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  // The outline is the fill colour darkened by a factor of 130, so it reads as a ring around the
  // dot.
  painter.setPen(colour.darker(130));
  // The dot is inset one pixel on each side so the antialiased outline stays inside the 16-pixel
  // bitmap.
  painter.drawEllipse(QRectF(1, 1, kIndicatorSize - 2, kIndicatorSize - 2));
  return pixmap;
}

// A view fills the sheet, and scrolls where a small screen fixed by preference leaves the sheet
// less room than the view needs.
QScrollArea* Scrolling(QWidget* view) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  // A resizable widget is stretched to fill the viewport when the sheet is large enough. Scroll
  // bars appear only when the sheet is smaller than the view's minimum size.
  area->setWidgetResizable(true);
  area->setWidget(view);
  // The sheet's page shows through, as around the views' own controls (the area fills both).
  area->viewport()->setAutoFillBackground(false);
  view->setAutoFillBackground(false);
  return area;
}

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

void ShowGauge(controls::TextProgressBar& bar, const connection::SignalBar& gauge) {
  bar.SetBarColour(connection::BarColourOf(gauge.colour));
  bar.SetText(ToQString(gauge.text));
  bar.SetPosition(gauge.position);
}

// The ping controls' calls, each answered on a worker while the window goes on.
class OffThreadPing : public PingBackend {
 public:
  OffThreadPing(PingBackend& inner, controls::OffThread& thread) : inner_(inner), thread_(thread) {}
  // Each blocking call is handed to calls_, and RunAndWait hands the worker's result back to the
  // caller.
  store::GlobalConfig ReadGlobal() override {
    return thread_.RunAndWait<store::GlobalConfig>([this] { return inner_.ReadGlobal(); });
  }
  std::string ActiveConfigName() override {
    return thread_.RunAndWait<std::string>([this] { return inner_.ActiveConfigName(); });
  }
  int ApplyGlobal(store::GlobalConfig* record) override {
    return thread_.RunAndWait<int>([this, record] { return inner_.ApplyGlobal(record); });
  }
  bool StartPing(const std::string& destination) override {
    // Capturing by reference works here because RunAndWait returns the call's own result, so the
    // call has run before `destination` goes out of scope.
    return thread_.RunAndWait<bool>([&] { return inner_.StartPing(destination); });
  }
  // Only flags: no wait.
  void StopPing() override { inner_.StopPing(); }
  // These two calls reach the inner backend directly on the calling thread, like StopPing.
  bool IsPingRunning() override { return inner_.IsPingRunning(); }
  std::vector<std::string> PingHistory() override { return inner_.PingHistory(); }

 private:
  PingBackend& inner_;
  controls::OffThread& thread_;
};

}  // namespace

// pingModel_ sees only the OffThreadPing wrapper, so every backend call it makes that can block
// goes through calls_.
DiagnosticsPage::DiagnosticsPage(DiagnosticsServices services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      sampler_(QStringLiteral("diagnostics sampler")),
      narrations_(QStringLiteral("diagnostics narrations")),
      calls_(QStringLiteral("diagnostics calls")),
      statusModel_(services.texts),
      sessionPing_(services.session, services.engine),
      ping_(std::make_unique<OffThreadPing>(sessionPing_, calls_)),
      pingModel_(services.texts, *ping_, services.prompt, output_),
      selector_(new QComboBox(this)),
      views_(new QStackedWidget(this)) {
  selector_->setAccessibleName(Text(kTextView));
  controls::HideClosedListItems(*selector_);
  for (int view : {kTextStatusView, kTextPingToolsView, kTextUtilitiesView})
    selector_->addItem(Text(view));
  // The order of the views must match the selector's entries and the View values, because
  // SelectView uses one index for both.
  for (QWidget* view : {BuildStatusView(), BuildPingToolsView(), BuildUtilitiesView()})
    views_->addWidget(Scrolling(view));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(selector_);
  layout->addWidget(views_, 1);
  // Arranging needs every view built first, because both arrange methods read the grids and labels
  // that the Build methods create.
  ArrangeStatusView();
  ArrangePingTools();
  connect(selector_, &QComboBox::currentIndexChanged, this,
          [this](int index) { SelectView(static_cast<View>(index)); });

  // Engine lines are narrations that can change the indicators, so they redraw those too.
  // Reconnect lines go to the output only.
  auto show = [this](const std::string& line) {
    output_.AppendNarration(line);
    ShowOutput();
    ShowIndicators();
  };
  // The sinks are shared pointers, so a job that holds a copy keeps its sink alive; Reconnect
  // copies reconnectSink_ into its job. The destructor detaches both sinks.
  engineSink_ = std::make_shared<QueuedLineSink>(this, show);
  reconnectSink_ = std::make_shared<QueuedLineSink>(this, [this](const std::string& line) {
    output_.Append(line);
    ShowOutput();
  });
  services_.engine.SetPingWindow(engineSink_);
  // The model is opened before the first ShowOutput and ShowPingTools, which read from it.
  pingModel_.Open();
  ShowOutput();
  ShowPingTools();
  SelectView(View::kStatus);
  // The first status sample is requested at once; later samples come only when RequestRefresh is
  // called again.
  RequestRefresh();
}

DiagnosticsPage::~DiagnosticsPage() {
  // The engine stops writing to this page first. Then both sinks are detached, since a posted job
  // may still hold a copy after the page is gone.
  services_.engine.SetPingWindow(nullptr);
  engineSink_->Detach();
  reconnectSink_->Detach();
}

QString DiagnosticsPage::Text(int number) const {
  return ToQString(services_.texts.Load(number));
}

QLabel* DiagnosticsPage::NewLabel(QWidget* parent, int accessibleText) {
  auto* label = new QLabel(parent);
  // A text number of 0 means the label gets no accessible name.
  if (accessibleText != 0)
    label->setAccessibleName(Text(accessibleText));
  return label;
}

QPushButton* DiagnosticsPage::NewButton(QWidget* parent, int text) {
  auto* button = new QPushButton(Text(text), parent);
  button->setAccessibleName(Text(text));
  return button;
}

QWidget* DiagnosticsPage::BuildStatusView() {
  auto* view = new QWidget(views_);
  profileLine_ = NewLabel(view);
  clientAddress_ = NewLabel(view);
  clientMac_ = NewLabel(view);
  apName_ = NewLabel(view);
  apAddress_ = NewLabel(view);
  apMac_ = NewLabel(view);
  channel_ = NewLabel(view);
  bitRate_ = NewLabel(view);
  beaconPeriod_ = NewLabel(view);
  txPower_ = NewLabel(view);
  dtim_ = NewLabel(view);
  // The loop takes a reference so it fills the array entries themselves.
  for (QLabel*& indicator : statusIndicators_)
    indicator = NewLabel(view, kTextIndicator);
  strength_ = new controls::TextProgressBar(view);
  strength_->SetRange(connection::kBarLow, connection::kBarHigh);
  quality_ = new controls::TextProgressBar(view);
  quality_->SetRange(kQualityLow, kQualityHigh);
  for (controls::TextProgressBar* bar : {strength_, quality_}) {
    bar->SetBackgroundColour(kBarBackground);
    bar->SetTextColourOverBar(Qt::black);
    bar->setMinimumHeight(22);
  }
  chart_ = new SignalHistoryChart(
      {Text(kTextStrengthLegend), Text(kTextQualityLegend), Text(kTextLastTenMinutes)}, view);
  chart_->setObjectName(QStringLiteral("signalHistory"));
  chart_->setAccessibleName(Text(kTextSignalHistory));

  // The grid gets its cells only in ArrangeStatusView. Here the channel label and the indicators
  // share one row, with a stretch between them, so the indicators sit at the right end of the row.
  statusGrid_ = new QGridLayout(view);
  statusGrid_->setContentsMargins(0, 0, 0, 0);  // the page's margins hold
  channelRow_ = new QHBoxLayout;
  channelRow_->addWidget(channel_);
  channelRow_->addStretch(1);
  for (QLabel* indicator : statusIndicators_)
    channelRow_->addWidget(indicator);
  return view;
}

void DiagnosticsPage::resizeEvent(QResizeEvent* event) {
  ArrangeStatusView();
  ArrangePingTools();
  QWidget::resizeEvent(event);
}

int DiagnosticsPage::SideMargins() const {
  const QMargins page = layout()->contentsMargins();
  return page.left() + page.right();
}

// Returns the width at which the wide ping-tools arrangement fits: the side margins plus the wider
// of two rows. The buttons row is the buttons plus each indicator and its gap. The values row is
// the wider delay or payload label and field, then the timeout label and field, with three gaps.
// For example, with two indicators and a spacing of 6, the pictures add 2 × 22 = 44 pixels.
int DiagnosticsPage::WidePingToolsWidth() const {
  const int spacing = pingGrid_->horizontalSpacing();
  // The pictures count while hidden too: the first line of a series shows them.
  const int pictures = static_cast<int>(pingIndicators_.size()) * (kIndicatorSize + spacing);
  const int buttonsRow = pingButtons_->sizeHint().width() + pictures;
  const int valuesRow =
      std::max(delayLabel_->sizeHint().width(), payloadLabel_->sizeHint().width()) +
      std::max(delay_->minimumSizeHint().width(), payload_->minimumSizeHint().width()) +
      timeoutLabel_->sizeHint().width() + timeout_->minimumSizeHint().width() + 3 * spacing;
  return SideMargins() + std::max(buttonsRow, valuesRow);
}

void DiagnosticsPage::ArrangePingTools() {
  const PingToolsArrangement cells = diagnostics::ArrangePingTools(width(), WidePingToolsWidth());
  // Only a change in the buttons' cell re-places the controls, so a resize that keeps the same
  // arrangement does no layout work.
  if (arrangedPingButtons_ == cells.buttons)
    return;
  arrangedPingButtons_ = cells.buttons;
  controls::PlaceInGrid(*pingGrid_, *pingButtons_, cells.buttons);
  controls::PlaceInGrid(*pingGrid_, *pingIndicatorRow_, cells.indicators);
  controls::PlaceInGrid(*pingGrid_, *delayLabel_, cells.delayLabel);
  controls::PlaceInGrid(*pingGrid_, *delay_, cells.delay);
  controls::PlaceInGrid(*pingGrid_, *timeoutLabel_, cells.timeoutLabel);
  controls::PlaceInGrid(*pingGrid_, *timeout_, cells.timeout);
  controls::PlaceInGrid(*pingGrid_, *payloadLabel_, cells.payloadLabel);
  controls::PlaceInGrid(*pingGrid_, *payload_, cells.payload);
}

// Returns the width that two status columns need: the side margins, plus the widest of the profile
// line, client address and client MAC, plus one grid gap, plus the widest of the access point's
// name, address and MAC.
int DiagnosticsPage::TwoColumnsWidth() const {
  auto widest = [](std::initializer_list<const QLabel*> labels) {
    int width = 0;
    for (const QLabel* label : labels)
      width = std::max(width, label->sizeHint().width());
    return width;
  };
  return SideMargins() + widest({profileLine_, clientAddress_, clientMac_}) +
         statusGrid_->horizontalSpacing() + widest({apName_, apAddress_, apMac_});
}

void DiagnosticsPage::ArrangeStatusView() {
  const StatusViewArrangement cells =
      diagnostics::ArrangeStatusView(width(), height(), TwoColumnsWidth());
  // The two arrangements differ by whether the AP name lands in a different column from the
  // profile line. Only a change there re-places the cells and stretches.
  const bool twoColumns = cells.apName.column != cells.profileLine.column;
  if (arrangedTwoColumns_ == twoColumns)
    return;
  arrangedTwoColumns_ = twoColumns;
  controls::PlaceInGrid(*statusGrid_, *profileLine_, cells.profileLine);
  controls::PlaceInGrid(*statusGrid_, *clientAddress_, cells.clientAddress);
  controls::PlaceInGrid(*statusGrid_, *clientMac_, cells.clientMac);
  controls::PlaceInGrid(*statusGrid_, *apName_, cells.apName);
  controls::PlaceInGrid(*statusGrid_, *apAddress_, cells.apAddress);
  controls::PlaceInGrid(*statusGrid_, *apMac_, cells.apMac);
  controls::PlaceInGrid(*statusGrid_, *channelRow_, cells.channelLine);
  controls::PlaceInGrid(*statusGrid_, *bitRate_, cells.bitRate);
  controls::PlaceInGrid(*statusGrid_, *beaconPeriod_, cells.beaconPeriod);
  controls::PlaceInGrid(*statusGrid_, *txPower_, cells.txPower);
  controls::PlaceInGrid(*statusGrid_, *dtim_, cells.dtim);
  controls::PlaceInGrid(*statusGrid_, *strength_, cells.strength);
  controls::PlaceInGrid(*statusGrid_, *quality_, cells.quality);
  controls::PlaceInGrid(*statusGrid_, *chart_, cells.history);
  controls::SetGridStretches(*statusGrid_, cells.stretches);
}

QWidget* DiagnosticsPage::BuildPingToolsView() {
  auto* view = new QWidget(views_);
  pingClientAddress_ = NewLabel(view, kTextClientAddress);
  destination_ = new QLineEdit(view);
  destination_->setAccessibleName(Text(kTextDestination));
  destination_->setMaxLength(static_cast<int>(diag::kPingEditMaxLength));
  outputList_ = new QListWidget(view);
  outputList_->setAccessibleName(Text(kTextOutput));
  startStop_ = NewButton(view, kTextStart);
  renew_ = NewButton(view, kTextRenewIp);
  reconnect_ = NewButton(view, kTextReconnect);
  for (QLabel*& indicator : pingIndicators_)
    indicator = NewLabel(view, kTextIndicator);
  delayLabel_ = new QLabel(Text(kTextDelay), view);
  delay_ = new QLineEdit(view);
  delay_->setAccessibleName(Text(kTextDelay));
  timeoutLabel_ = new QLabel(Text(kTextTimeout), view);
  timeout_ = new QLineEdit(view);
  timeout_->setAccessibleName(Text(kTextTimeout));
  payloadLabel_ = new QLabel(Text(kTextPayload), view);
  payload_ = new QComboBox(view);
  payload_->setAccessibleName(Text(kTextPayload));
  controls::HideClosedListItems(*payload_);
  for (const std::string& entry : pingModel_.PayloadEntries())
    payload_->addItem(ToQString(entry));

  pingGrid_ = new QGridLayout(view);
  pingGrid_->setContentsMargins(0, 0, 0, 0);  // the page's margins hold
  QGridLayout* grid = pingGrid_;
  // Fixed cells: the client address and the destination share row 0, and the output list spans row
  // 1 and takes all extra height. The rows below are placed by ArrangePingTools.
  grid->addWidget(pingClientAddress_, 0, 0, 1, 2);
  grid->addWidget(destination_, 0, 2, 1, 2);
  grid->addWidget(outputList_, 1, 0, 1, 4);
  grid->setRowStretch(1, 1);
  pingButtons_ = new QHBoxLayout;
  pingButtons_->addWidget(startStop_);
  pingButtons_->addWidget(renew_);
  pingButtons_->addWidget(reconnect_);
  pingIndicatorRow_ = new QHBoxLayout;
  for (QLabel* indicator : pingIndicators_)
    pingIndicatorRow_->addWidget(indicator);

  connect(startStop_, &QPushButton::clicked, this, &DiagnosticsPage::StartStop);
  connect(renew_, &QPushButton::clicked, this, &DiagnosticsPage::RenewIp);
  connect(reconnect_, &QPushButton::clicked, this, &DiagnosticsPage::Reconnect);
  return view;
}

QWidget* DiagnosticsPage::BuildUtilitiesView() {
  auto* view = new QWidget(views_);
  regDomain_ = NewLabel(view);
  auto* debugLabel = new QLabel(Text(kTextDriverDebug), view);
  debugLevel_ = new QComboBox(view);
  debugLabel->setBuddy(debugLevel_);
  debugLevel_->setAccessibleName(debugLabel->text());
  controls::HideClosedListItems(*debugLevel_);
  // The entries use consecutive text numbers starting at kTextDebugDisabled, one per
  // diag::kDriverDebugEntries item. So the combo index equals the entry index that SetDebugLevel
  // applies.
  for (size_t i = 0; i < diag::kDriverDebugEntries.size(); ++i)
    debugLevel_->addItem(Text(kTextDebugDisabled + static_cast<int>(i)));
  dumpLocation_ = NewButton(view, kTextDumpLocation);
  importExport_ = NewButton(view, kTextImportExport);
  if (services_.utilitiesButtonHeight > 0) {
    dumpLocation_->setFixedHeight(services_.utilitiesButtonHeight);
    importExport_->setFixedHeight(services_.utilitiesButtonHeight);
  }
  auto* column = new QVBoxLayout(view);
  column->setContentsMargins(0, 0, 0, 0);  // the page's margins hold
  column->addWidget(regDomain_);
  column->addWidget(debugLabel);
  column->addWidget(debugLevel_);
  column->addWidget(dumpLocation_);
  column->addWidget(importExport_);
  column->addStretch(1);

  // The combo stays disabled until the registry read below returns, so no level can be picked
  // before the current one is shown.
  debugLevel_->setEnabled(false);
  platform::Registry& registry = services_.session.registry();
  // The registry is read on narrations_. The result is applied through invokeMethod with this page
  // as context, which queues the lambda to the page's own thread.
  narrations_.Post(
      [this, &registry] {
        const size_t entry = diag::SelectedDebugEntry(registry);
        QMetaObject::invokeMethod(this, [this, entry] {
          debugLevel_->setCurrentIndex(static_cast<int>(entry));
          debugLevel_->setEnabled(true);
        });
      },
      this);
  connect(debugLevel_, &QComboBox::activated, this, &DiagnosticsPage::SetDebugLevel);
  connect(dumpLocation_, &QPushButton::clicked, this, &DiagnosticsPage::DumpReport);
  connect(importExport_, &QPushButton::clicked, this, &DiagnosticsPage::OpenImportExport);
  return view;
}

// Sets both the selector and the stack, so it serves the user's picks and the constructor's
// opening view alike. Entering ping tools lets the model update before its controls are redrawn.
void DiagnosticsPage::SelectView(View view) {
  selector_->setCurrentIndex(static_cast<int>(view));
  views_->setCurrentIndex(static_cast<int>(view));
  if (view == View::kPingTools) {
    pingModel_.Enter();
    ShowPingTools();
  }
}

void DiagnosticsPage::RequestRefresh() {
  // At most one sample is in flight at a time; a request made while sampling is dropped, not
  // queued.
  if (sampling_)
    return;
  sampling_ = true;
  // The job that fills the sample and the completion that renders it share it through this
  // shared_ptr.
  auto sample = std::make_shared<DiagnosticsSample>();
  session::Session& session = services_.session;
  sampler_.Post([sample, &session] { *sample = TakeDiagnosticsSample(session); }, this,
                [this, sample] {
                  sampling_ = false;
                  Render(*sample);
                });
}

void DiagnosticsPage::Render(const DiagnosticsSample& sample) {
  statusModel_.Refresh(sample);
  if (!destinationFilled_) {
    // The access point is the natural first destination.
    destinationFilled_ = true;
    const uint8_t* ip = sample.record.apIp;
    destination_->setText(
        QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]));
  }
  // Each sample adds one history point. Without connected figures the point is empty, and a
  // quality value below 1 is stored as absent rather than as its number.
  history_.Add(statusModel_.connectedFigures()
                   ? SignalPoint{statusModel_.strength().position,
                                 statusModel_.qualityValue() >= 1
                                     ? std::optional<int>(statusModel_.qualityValue())
                                     : std::nullopt}
                   : SignalPoint{});
  ShowStatus();
}

void DiagnosticsPage::ShowStatus() {
  const StatusViewModel& m = statusModel_;
  profileLine_->setText(ToQString(m.profileLine()));
  clientAddress_->setText(ToQString(m.clientAddress()));
  clientMac_->setText(ToQString(m.clientMac()));
  apName_->setText(ToQString(m.apName()));
  apAddress_->setText(ToQString(m.apAddress()));
  apMac_->setText(ToQString(m.apMac()));
  apMac_->setVisible(m.apMacShown());
  channel_->setText(ToQString(m.channel()));
  bitRate_->setText(ToQString(m.bitRate()));
  beaconPeriod_->setText(ToQString(m.beaconPeriod()));
  txPower_->setText(ToQString(m.txPower()));
  dtim_->setText(ToQString(m.dtim()));
  ShowGauge(*strength_, m.strength());
  ShowGauge(*quality_, m.quality());
  regDomain_->setText(ToQString(m.regulatoryDomain()));
  pingClientAddress_->setText(ToQString(m.pingToolsClientAddress()));
  chart_->Show(history_);
  ArrangeStatusView();  // longer lines may no longer fit two columns
}

void DiagnosticsPage::ShowPingTools() {
  startStop_->setText(ToQString(pingModel_.buttonText()));
  startStop_->setAccessibleName(startStop_->text());
  delay_->setText(ToQString(pingModel_.delayText()));
  timeout_->setText(ToQString(pingModel_.timeoutText()));
  // When the model has no payload index, the combo gets -1, which shows an empty selection.
  payload_->setCurrentIndex(pingModel_.payloadIndex() ? static_cast<int>(*pingModel_.payloadIndex())
                                                      : -1);
  // This only ever disables the button; NarrationDone is where it is enabled again.
  if (!pingModel_.reconnectEnabled())
    reconnect_->setEnabled(false);
}

void DiagnosticsPage::ShowOutput() {
  // The list is trimmed from the top while it is longer than the model's lines or its first item
  // differs from the first line; then the missing tail is appended. For example, a list of a, b, c
  // against lines b, c, d loses a and gains d.
  const auto& lines = output_.lines();
  // The list only grows at its end and loses lines at its start.
  while (outputList_->count() > 0 && (static_cast<size_t>(outputList_->count()) > lines.size() ||
                                      outputList_->item(0)->text() != ToQString(lines.front())))
    delete outputList_->takeItem(0);
  for (size_t i = static_cast<size_t>(outputList_->count()); i < lines.size(); ++i)
    outputList_->addItem(ToQString(lines[i]));
  // The selection follows output_.selected() and is scrolled into view; with no lines, nothing is
  // selected.
  if (!lines.empty()) {
    outputList_->setCurrentRow(static_cast<int>(output_.selected()));
    outputList_->scrollToItem(outputList_->currentItem());
  }
}

void DiagnosticsPage::ShowIndicators() {
  // Both picture arrays show the same output_ indicators by index, so neither array may be longer
  // than output_.indicators().
  for (const auto& pictures : {statusIndicators_, pingIndicators_}) {
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Indicator indicator = output_.indicators()[i];
      pictures[i]->setPixmap(IndicatorPixmap(indicator));
      pictures[i]->setVisible(indicator != Indicator::kHidden);
    }
  }
}

void DiagnosticsPage::StartStop() {
  std::array<uint8_t, 4> client{};
  // The client IPv4 address is taken from the four bytes of the last rendered status record.
  std::memcpy(client.data(), statusModel_.record().clientIp, client.size());
  const std::optional<size_t> payload =
      payload_->currentIndex() < 0 ? std::nullopt : std::optional<size_t>(payload_->currentIndex());
  // The button stays disabled across the model call, which can wait on calls_ through
  // OffThreadPing.
  startStop_->setEnabled(false);
  pingModel_.StartStop(client, destination_->text().toStdString(), delay_->text().toStdString(),
                       timeout_->text().toStdString(), payload);
  startStop_->setEnabled(true);
  ShowOutput();
  startStop_->setText(ToQString(pingModel_.buttonText()));
  startStop_->setAccessibleName(startStop_->text());
}

// Renew and Reconnect are both disabled while either narration runs, and NarrationDone enables
// them again.
void DiagnosticsPage::RenewIp() {
  renew_->setEnabled(false);
  reconnect_->setEnabled(false);
  diag::DiagEngine& engine = services_.engine;
  narrations_.Post([&engine] { engine.ReleaseRenew(); }, this, [this] { NarrationDone(); });
}

void DiagnosticsPage::Reconnect() {
  renew_->setEnabled(false);
  reconnect_->setEnabled(false);
  session::Session& session = services_.session;
  // The radio state is read on the window thread before posting, so the job uses this value even
  // if the model changes in the meantime.
  const uint32_t radioState = pingModel_.radioState();
  // The job captures its own copy of the sink pointer, so the sink outlives the page while the job
  // is still narrating.
  std::shared_ptr<QueuedLineSink> sink = reconnectSink_;
  narrations_.Post(
      [&session, radioState, sink] {
        adapter::RadioControl& radio = session.radio();
        diag::RunReconnect(
            radioState,
            {[&radio] { return radio.RadioOff(); }, [&radio] { return radio.RadioOn(); }},
            session.clock(), *sink);
      },
      this, [this] { NarrationDone(); });
}

void DiagnosticsPage::NarrationDone() {
  renew_->setEnabled(true);
  // Reconnect comes back only if the model still allows it at the moment the narration ends.
  reconnect_->setEnabled(pingModel_.reconnectEnabled());
  emit workFinished();
}

void DiagnosticsPage::SetDebugLevel(int entry) {
  session::Session& session = services_.session;
  narrations_.Post(
      [&session, entry] {
        // The combo index is used as the debug entry index, following the list built in
        // BuildUtilitiesView.
        diag::ApplyDebugEntry(session.registry(), session.events(), static_cast<size_t>(entry));
      },
      this);
}

void DiagnosticsPage::DumpReport() {
  QFileDialog dialog(this, Text(kTextDumpLocation));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters({Text(kTextTextFiles) + QStringLiteral(" (*.txt)"),
                         Text(kTextAllFiles) + QStringLiteral(" (*)")});
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(kReportName);
  // A cancelled dialog or an empty selection returns without writing anything.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  const std::string path = dialog.selectedFiles().front().toStdString();
  session::Session& session = services_.session;
  // The status record is copied now, so the report describes the status that was shown when the
  // user asked for it.
  const adapter::StatusRecord status = statusModel_.record();
  // The button is enabled again only in the completion, after the report has been written.
  dumpLocation_->setEnabled(false);
  narrations_.Post(
      [&session, status, path] {
        diag::WriteReport(path,
                          diag::BuildReportLines(session::GatherReportInputs(session, status)));
      },
      this,
      [this] {
        dumpLocation_->setEnabled(true);
        emit workFinished();
      });
}

void DiagnosticsPage::OpenImportExport() {
  // exec is modal and returns when the dialog closes. The dialog gets the same calls_ worker that
  // the ping backend uses.
  ImportExportDialog dialog(services_, calls_, this);
  dialog.exec();
}

}  // namespace zpk::diagnostics
