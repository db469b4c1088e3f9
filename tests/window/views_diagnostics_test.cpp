// The Diagnostics sheet's page and the import/export dialog under the offscreen platform, over a
// session with an in-memory registry and a scripted driver. Each view is saved as a PNG in
// ZPK_SCREENSHOT_DIR for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QValueAxis>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>

#include "app/recording_prompt.h"
#include "app/translated_texts.h"
#include "diag/diag_test_support.h"
#include "pages/connection/connection_texts.h"
#include "pages/diagnostics/diagnostics_page.h"
#include "pages/diagnostics/diagnostics_texts.h"
#include "pages/diagnostics/import_export_dialog.h"
#include "pages/diagnostics/office_status.h"
#include "pages/diagnostics/signal_history_chart.h"
#include "platform/memory_registry.h"
#include "store/fake_driver.h"
#include "support/temp_dir.h"
#include "window/translation_check.h"
#include "window/view_test_support.h"

namespace zpk::diagnostics {
namespace {

using zpk::testing::SaveScreenshot;

// Finds a widget by its accessible name, not by its object name. It returns the first match in
// findChildren order, or nullptr when no widget matches.
template <typename Widget>
Widget* Named(QWidget& root, const QString& accessibleName) {
  for (Widget* widget : root.findChildren<Widget*>()) {
    if (widget->accessibleName() == accessibleName)
      return widget;
  }
  return nullptr;
}

// Reads the widget whose accessible name is "Output", line by line from top to bottom.
std::vector<std::string> ListLines(QWidget& page) {
  std::vector<std::string> lines;
  QListWidget* list = Named<QListWidget>(page, QStringLiteral("Output"));
  for (int i = 0; i < list->count(); ++i)
    lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// A substring match, so the text may appear anywhere within any line of the output.
bool HasLine(QWidget& page, const std::string& text) {
  for (const std::string& line : ListLines(page)) {
    if (line.find(text) != std::string::npos)
      return true;
  }
  return false;
}

// The scripted driver, safe for the page's workers.
class LockedDriver : public adapter::DriverCommands {
 public:
  // Takes the same mutex as Edit, so a command from one of the page's workers never overlaps a
  // change the test makes to the status record.
  uint32_t SendCommand(adapter::Direction direction, uint32_t code, uint8_t* buffer,
                       uint32_t size) override {
    std::lock_guard lock(mutex_);
    return driver_.SendCommand(direction, code, buffer, size);
  }
  // Both answers are fixed for every call.
  int GetServiceLevel() override { return 1; }
  bool SignalAutoProfileEvent() override { return false; }
  // Runs the callback on the fake driver's status record while holding the lock.
  void Edit(const std::function<void(adapter::StatusRecord&)>& edit) {
    std::lock_guard lock(mutex_);
    edit(driver_.status);
  }

 private:
  std::mutex mutex_;
  zpk::testing::FakeDriver driver_;
};

class NobodyWaits : public platform::NamedEvents {
 public:
  // Gives nullptr for every event name.
  std::unique_ptr<platform::EventHandle> OpenForModify(std::string_view) override {
    return nullptr;
  }
};

// One interface whose release waits until the test lets it go.
class GatedInterfaces : public platform::IpInterfaces {
 public:
  // Reports exactly one interface, with index 7 and the name "eth0".
  bool List(std::vector<platform::IpInterface>* interfaces) override {
    *interfaces = {{7, "eth0", false}};
    return true;
  }
  uint32_t Release(const platform::IpInterface&) override {
    // Blocks on the shared future until the test sets the promise's value. A future that is
    // already ready returns at once.
    released.wait();
    return platform::kIpSuccess;
  }
  uint32_t Renew(const platform::IpInterface&) override { return platform::kIpSuccess; }

  std::promise<void> release;
  // Declared after the promise, so it is initialised from that promise. It is shared so that more
  // than one call to Release can wait on it.
  std::shared_future<void> released = release.get_future().share();
};

class DiagnosticsViewsTest : public ::testing::Test {
 protected:
  DiagnosticsViewsTest() {
    ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");
    auto driver = std::make_unique<LockedDriver>();
    // A raw pointer is kept before ownership moves to the session; the session lives for the whole
    // fixture, so the pointer stays valid.
    driver_ = driver.get();
    // The status record is set before the session is built, so the session's first read already
    // sees the office status for 127.0.0.1.
    driver_->Edit([](adapter::StatusRecord& r) { r = testing::OfficeStatus({127, 0, 0, 1}); });
    session::SessionParts parts;
    parts.registry = std::make_unique<platform::MemoryRegistry>();
    parts.driver = std::move(driver);
    parts.adapters = std::make_unique<zpk::testing::NoNetworkAdapters>();
    parts.events = std::make_unique<NobodyWaits>();
    session_ = std::make_unique<session::Session>(std::move(parts));
    // The configuration store is bootstrapped before any page or service reads the global
    // configuration.
    session_->store().BootstrapConfigStore();

    diag::DiagServices services;
    // Each call opens a new scripted echo that answers success with the value 1. That value is
    // where "Avg. Successful Ping time 1 ms" in the ping test comes from.
    services.openEcho = [] {
      return std::make_unique<diag::testing::ScriptedEcho>(
          std::vector<platform::EchoReply>{{platform::EchoStatus::kSuccess, 1}});
    };
    services.readGlobalConfig = [this] { return session_->ReadGlobalLive(); };
    // Release and renew use the in-memory registry, the gated interfaces, the live global
    // configuration and a fixed address.
    services.releaseRenew = {&session_->registry(), &interfaces_,
                             [this] { return session_->ReadGlobalLive(); },
                             [] {
                               return std::array<uint8_t, 4>{127, 20, 0, 10};
                             }};
    engine_ = std::make_unique<diag::DiagEngine>(std::move(services));
  }

  ~DiagnosticsViewsTest() override {
    // Release is let go before the engine is reset, so any call still waiting in Release returns
    // first.
    interfaces_.release.set_value();
    engine_.reset();
  }

  // The bundle holds references only; the page owns none of these objects.
  DiagnosticsServices Services() { return {texts_, *session_, *engine_, prompt_, gate_}; }

  // A page whose first sample has been shown.
  std::unique_ptr<DiagnosticsPage> OpenPage() {
    auto page = std::make_unique<DiagnosticsPage>(Services());
    page->resize(560, 520);
    page->show();
    // Waits up to 20 s for the first sample, detected by a non-empty profile line.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->statusModel().profileLine().empty(); }, 20000));
    return page;
  }

  // Refreshes until the beacon counter's growth has given a quality.
  void RefreshWithBeacons(DiagnosticsPage& page, uint32_t grow, int32_t rssi) {
    // Adds grow beacons to the driver's count and sets the signal strength.
    driver_->Edit([&](adapter::StatusRecord& r) {
      r.beaconCount += grow;
      r.rssi = rssi;
    });
    // Computed from the page's last seen count. If the page last saw 100 beacons and grow is 10,
    // the wait below lasts until the page shows 110.
    const uint32_t expected = page.statusModel().record().beaconCount + grow;
    page.RequestRefresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.statusModel().record().beaconCount == expected; },
                                20000));
  }

  app::OwnTexts texts_{{connection::ConnectionTexts(), DiagnosticsTexts()}};
  LockedDriver* driver_;
  std::unique_ptr<session::Session> session_;
  GatedInterfaces interfaces_;
  std::unique_ptr<diag::DiagEngine> engine_;
  app::RecordingPrompt prompt_;
  app::ScriptedAdminGate gate_;
};

TEST_F(DiagnosticsViewsTest, StatusViewShowsTheGaugesAndTheHistory) {
  std::unique_ptr<DiagnosticsPage> page = OpenPage();
  // The growth cycles through 10 to 15 beacons and the strength through -55 to -80 dBm. For
  // example, i = 1 gives 10 + 7 % 6 = 11 beacons and -55 - 5 = -60 dBm.
  for (int i = 0; i < 24; ++i)
    RefreshWithBeacons(*page, 10 + (i * 7) % 6, -55 - (i * 5) % 30);
  EXPECT_EQ(page->statusModel().profileLine(), "Profile: Default");
  // Two spaces follow the colon, and "--" stands for no quality yet, so the second check proves
  // that the refreshes produced a quality.
  EXPECT_TRUE(page->statusModel().quality().text.starts_with("Signal Quality:  "));
  EXPECT_NE(page->statusModel().quality().text, "Signal Quality:  --");
  SaveScreenshot(*page, QStringLiteral("diagnostics_status"));
}

TEST_F(DiagnosticsViewsTest, PortraitAndSmallScreensShowEveryControlInsideThePage) {
  std::unique_ptr<DiagnosticsPage> page = OpenPage();
  // Returns the first label whose text starts with the prefix. When none matches, it records a
  // failure and returns some label instead, so the comparisons below still run.
  auto line = [&page](const char* prefix) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
      if (label->text().startsWith(QString::fromLatin1(prefix)))
        return label;
    }
    ADD_FAILURE() << "no line " << prefix;
    return page->findChild<QLabel*>();
  };
  for (QSize screen : zpk::testing::kFixedScreens) {
    zpk::testing::ScreenSheet sheet(*page, screen, true);
    for (auto [view, name] : {std::pair{View::kStatus, "status"},
                              {View::kPingTools, "ping"},
                              {View::kUtilities, "utilities"}}) {
      page->SelectView(view);
      // Pending events are processed so the new view is laid out before its geometry is checked.
      QApplication::processEvents();
      const QString shot = QStringLiteral("diagnostics_%1_screen_%2")
                               .arg(QString::fromLatin1(name), zpk::testing::ScreenName(screen));
      zpk::testing::ExpectControlsInsideWithoutOverlap(*page, shot);
      SaveScreenshot(sheet.widget(), shot);
    }
    // The access point's lines stand under the client's in one column, on either screen: the
    // small one is too narrow for two.
    EXPECT_EQ(line("AP Name:")->x(), line("Profile:")->x());
    EXPECT_GT(line("AP Name:")->y(), line("Profile:")->y());
  }
}

// The number of points of each drawn run, by trace name.
QMap<QString, QList<int>> RunLengths(SignalHistoryChart& chart) {
  QMap<QString, QList<int>> runs;
  for (QAbstractSeries* series : chart.chart()->series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    if (line->count() > 0)
      runs[line->name()] << line->count();
  }
  return runs;
}

TEST(SignalHistoryChartTest, LabelledAxesGapsAndTheLegendOutsideTheTraces) {
  // Five minutes connected, a minute with no signal, then four minutes with the strength only.
  SignalHistory history;
  // Samples 0 to 199 are connected, 200 to 239 empty and 240 to 399 carry strength only. Spread
  // over ten minutes, that is 40 samples a minute.
  for (int i = 0; i < 200; ++i)
    history.Add({-60 + (i % 20), 40 + (i % 30)});
  for (int i = 0; i < 40; ++i)
    history.Add({});
  for (int i = 0; i < 160; ++i)
    history.Add({-80 + (i % 10), std::nullopt});
  // The two trace names also serve as the axis titles, followed by the title of the time axis.
  SignalHistoryChart chart({QStringLiteral("Strength (dBm)"), QStringLiteral("Quality (%)"),
                            QStringLiteral("Last 10 minutes")});
  chart.resize(480, 260);
  chart.show();
  chart.Show(history);
  QCoreApplication::processEvents();

  QStringList titles;
  // Every axis must be a value axis. The title lines are sorted, so the order in which the chart
  // lists its axes does not matter.
  for (QAbstractAxis* axis : chart.chart()->axes()) {
    auto* values = qobject_cast<QValueAxis*>(axis);
    ASSERT_NE(values, nullptr);
    titles
        << QStringLiteral("%1 %2..%3").arg(axis->titleText()).arg(values->min()).arg(values->max());
  }
  titles.sort();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Last 10 minutes -10..0"),
                                 QStringLiteral("Quality (%) 0..100"),
                                 QStringLiteral("Strength (dBm) -95..-20")}));

  // Strength: two runs around the gap; quality: only the first five minutes.
  QMap<QString, QList<int>> runs = RunLengths(chart);
  // The 40 empty samples split the strength trace into runs of 200 and 160 points. Quality is
  // missing after the gap, so it has a single run of 200.
  EXPECT_EQ(runs.value(QStringLiteral("Strength (dBm)")), (QList<int>{200, 160}));
  EXPECT_EQ(runs.value(QStringLiteral("Quality (%)")), (QList<int>{200}));
  // The bottom of the plot area must not pass the top of the legend.
  EXPECT_LE(chart.chart()->plotArea().bottom(), chart.chart()->legend()->geometry().top());

  // One legend entry a trace, however many runs it has.
  int shown = 0;
  // Only visible markers are counted, so the strength trace's two runs still give one entry.
  for (QLegendMarker* marker : chart.chart()->legend()->markers())
    shown += marker->isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 2);

  // A later history with fewer gaps leaves no stale run behind.
  SignalHistory steady;
  for (int i = 0; i < 10; ++i)
    steady.Add({-70, 50});
  // A steady history has a single run of 10, and the earlier run of 160 must be gone.
  chart.Show(steady);
  EXPECT_EQ(RunLengths(chart).value(QStringLiteral("Strength (dBm)")), (QList<int>{10}));
  // The full history is drawn again so the screenshot shows its gap.
  chart.Show(history);
  SaveScreenshot(chart, QStringLiteral("signal_history_chart"));
}

TEST_F(DiagnosticsViewsTest, PingToLoopbackNarratesAndStopsFromTheWindow) {
  std::unique_ptr<DiagnosticsPage> page = OpenPage();
  page->SelectView(View::kPingTools);
  auto* destination = Named<QLineEdit>(*page, QStringLiteral("Destination"));
  EXPECT_EQ(destination->text(), QStringLiteral("127.0.0.1"));
  // The delay is set to 20 ms before Start, and Start writes it to the global configuration as
  // PingDelay.
  Named<QLineEdit>(*page, QStringLiteral("Delay (ms)"))->setText(QStringLiteral("20"));
  auto* start = Named<QPushButton>(*page, QStringLiteral("Start"));
  ASSERT_NE(start, nullptr);
  start->click();
  EXPECT_EQ(start->text(), QStringLiteral("Stop"));
  EXPECT_EQ(session_->ReadGlobalLive().PingDelay, 20u);
  // Waits until the third reply has been listed before stopping the series.
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasLine(*page, "(3) 127.0.0.1 success"); }, 20000));
  // Stopping on the window thread while the series sends its lines never waits on the window.
  start->click();
  EXPECT_EQ(start->text(), QStringLiteral("Start"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasLine(*page, "----End Ping----"); }, 20000));
  // The output begins with the start heading, and the average matches the scripted reply value of
  // 1.
  EXPECT_EQ(ListLines(*page).front(), "----Start Ping----");
  EXPECT_TRUE(HasLine(*page, "Avg. Successful Ping time 1 ms"));
  SaveScreenshot(*page, QStringLiteral("diagnostics_ping"));
}

TEST_F(DiagnosticsViewsTest, AReopenedPageShowsTheRunningSeries) {
  std::unique_ptr<DiagnosticsPage> page = OpenPage();
  page->SelectView(View::kPingTools);
  Named<QLineEdit>(*page, QStringLiteral("Delay (ms)"))->setText(QStringLiteral("20"));
  Named<QPushButton>(*page, QStringLiteral("Start"))->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasLine(*page, "(2) 127.0.0.1 success"); }, 20000));
  // Resetting the page while the series runs checks that the series outlives it.
  page.reset();  // the series goes on without a page
  std::unique_ptr<DiagnosticsPage> again = OpenPage();
  again->SelectView(View::kPingTools);
  // A new page picks up the running series: its button reads "Stop" and its output still begins
  // with the start heading.
  EXPECT_NE(Named<QPushButton>(*again, QStringLiteral("Stop")), nullptr);
  EXPECT_EQ(ListLines(*again).front(), "----Start Ping----");
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasLine(*again, "(40) 127.0.0.1 success"); }, 20000));
  Named<QPushButton>(*again, QStringLiteral("Stop"))->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasLine(*again, "----End Ping----"); }, 20000));
}

TEST_F(DiagnosticsViewsTest, RenewIpLeavesTheWindowResponsive) {
  std::unique_ptr<DiagnosticsPage> page = OpenPage();
  page->SelectView(View::kPingTools);
  auto* renew = Named<QPushButton>(*page, QStringLiteral("Renew IP"));
  // Release blocks in GatedInterfaces until the test sets the promise.
  renew->click();
  // The release hangs; the window thread still runs its timers and shows the heading.
  bool ticked = false;
  // The 50 ms timer fires only if the window thread keeps running its event loop while the release
  // hangs.
  QTimer::singleShot(50, [&] { ticked = true; });
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ticked && HasLine(*page, "***Release/Renew***"); }, 20000));
  EXPECT_FALSE(renew->isEnabled());
  interfaces_.release.set_value();
  // A fresh promise replaces the one that was just set, so the set_value in the destructor does
  // not act on a promise that is already satisfied. The shared future stays ready.
  interfaces_.release = {};
  ASSERT_TRUE(QTest::qWaitFor([&] { return HasLine(*page, "---End Release/Renew---"); }, 20000));
  EXPECT_TRUE(HasLine(*page, "Release OS call success"));
  EXPECT_TRUE(HasLine(*page, "Renew OS call success"));
  // The button is enabled again only after the series has ended.
  EXPECT_TRUE(QTest::qWaitFor([&] { return renew->isEnabled(); }, 20000));
}

TEST_F(DiagnosticsViewsTest, UtilitiesViewAndTheDebugLevel) {
  std::unique_ptr<DiagnosticsPage> page = OpenPage();
  page->SelectView(View::kUtilities);
  auto* debug = Named<QComboBox>(*page, QStringLiteral("Driver debug level"));
  // The combo box stays disabled until the current level has been read.
  ASSERT_TRUE(QTest::qWaitFor([&] { return debug->isEnabled(); }, 20000));
  EXPECT_EQ(debug->currentText(), QStringLiteral("Disabled"));
  EXPECT_EQ(debug->count(), 7);
  SaveScreenshot(*page, QStringLiteral("diagnostics_utilities"));

  debug->setCurrentIndex(5);
  emit debug->activated(5);  // "Serial(Medium)", as the user picks it
  uint32_t dbgLevel = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // A read result of 0 means success. Picking index 5 ("Serial(Medium)") must store the
        // value 6 as dbgLevel.
        return session_->access().ReadRecordDword(store::kGlobalIndex, "dbgLevel", &dbgLevel) ==
                   0 &&
               dbgLevel == 6;
      },
      20000));
  page.reset();
  std::unique_ptr<DiagnosticsPage> again = OpenPage();
  auto* reopened = Named<QComboBox>(*again, QStringLiteral("Driver debug level"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->isEnabled(); }, 20000));
  // A reopened page reads the stored level back and shows "Serial(Medium)".
  EXPECT_EQ(reopened->currentText(), QStringLiteral("Serial(Medium)"));
}

TEST_F(DiagnosticsViewsTest, TextsFitInEveryLanguage) {
  app::TranslatedTexts translated(texts_);
  const DiagnosticsServices services{translated, *session_, *engine_, prompt_, gate_};
  // One off-thread call runner is shared by the dialogs of every language.
  controls::OffThread calls(QStringLiteral("test calls"));
  for (const zpk::testing::Language& language : zpk::testing::kLanguages) {
    zpk::testing::ScopedLanguage shown(language);
    const QString suffix = QString::fromLatin1(language.suffix);
    // The page and the dialog are both built inside the ScopedLanguage. Only screenshots are saved
    // here; no text is compared.
    DiagnosticsPage page(services);
    page.resize(560, 520);
    page.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.statusModel().profileLine().empty(); }, 20000));
    for (auto [view, name] : {std::pair{View::kStatus, "status"},
                              {View::kPingTools, "ping"},
                              {View::kUtilities, "utilities"}}) {
      page.SelectView(view);
      SaveScreenshot(page, QStringLiteral("diagnostics_%1_fit_%2").arg(name, suffix));
    }
    ImportExportDialog dialog(services, calls);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("diagnostics_import_export_fit_") + suffix);
  }
}

TEST_F(DiagnosticsViewsTest, ImportExportDialogNeedsAdministratorMode) {
  controls::OffThread calls(QStringLiteral("test calls"));
  zpk::testing::TempDir dir;
  const std::string file = dir / "\xc3\xa9t\xc3\xa9.mrw";
  ImportExportDialog dialog(Services(), calls);
  dialog.show();
  // In its starting state the dialog offers the Import button.
  EXPECT_EQ(Named<QPushButton>(dialog, QStringLiteral("Import")) != nullptr, true);
  // Choosing "Export to:" swaps in the Export button that is clicked below.
  Named<QRadioButton>(dialog, QStringLiteral("Export to:"))->click();
  auto* path = Named<QLineEdit>(dialog, QStringLiteral("Settings file"));
  path->setText(QString::fromStdString(file));
  SaveScreenshot(dialog, QStringLiteral("diagnostics_import_export"));

  // With the gate refusing, Export asks once, writes no file and leaves the dialog open.
  gate_.grant = false;
  Named<QPushButton>(dialog, QStringLiteral("Export"))->click();
  EXPECT_EQ(gate_.requests, 1);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(dialog.isVisible());

  // Once the gate grants, the same click writes the file and accepts the dialog, with no error
  // shown through the prompt.
  gate_.grant = true;
  Named<QPushButton>(dialog, QStringLiteral("Export"))->click();
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(prompt_.errors.empty());
  std::filesystem::remove(file);
}

TEST(DiagnosticsTextsTest, EveryTextIsTranslatedInEveryLanguage) {
  // Checks every diagnostics text against each language.
  zpk::testing::ExpectTranslatedInEveryLanguage(DiagnosticsTexts());
}

}  // namespace
}  // namespace zpk::diagnostics
