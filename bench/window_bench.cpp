// The window against a running mrwsimd: start to the first painted main window (a whole zpk
// process, offscreen); the status snapshot of one refresh beside the bare GetAdapterStatus it
// wraps; and, apart, the render of a snapshot.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/translated_texts.h"
#include "e2e/process.h"
#include "pages/connection/connection_texts.h"
#include "pages/connection/status_page.h"
#include "session/session.h"
#include "support/temp_dir.h"

namespace {

std::string gDir;
std::unique_ptr<zpk::e2e::Process> gSimulator;

std::string Registry() {
  return gDir + "/registry.db";
}
std::string Runtime() {
  return gDir + "/run";
}

// Runs a program to its end with its output thrown away; its exit status.
int Run(const std::vector<std::string>& args) {
  return zpk::e2e::Process(args, "/dev/null", "/dev/null").Wait(std::chrono::seconds(120));
}

// Whether zpkctl shows the simulator's adapter associated with the Office network.
bool SimulatorJoinedOffice() {
  zpk::e2e::Process status(
      {ZPK_ZPKCTL_PATH, "--registry", Registry(), "--runtime-dir", Runtime(), "status"},
      gDir + "/status.txt", "/dev/null");
  return status.Wait(std::chrono::seconds(60)) == 0 &&
         status.Output().find("Status: Connected to Office") != std::string::npos;
}

void StartSimulator() {
  static zpk::testing::TempDir dir;
  gDir = dir.path();
  std::string source = ZPK_SOURCE_DIR;
  for (const char* file : {"/sim/installer.reg", "/sim/office_profile.reg"})
    Run({ZPK_ZPKCTL_PATH, "--registry", Registry(), "--runtime-dir", Runtime(), "reg", "import",
         source + file});
  gSimulator = std::make_unique<zpk::e2e::Process>(
      std::vector<std::string>{ZPK_MRWSIMD_PATH, "--registry", Registry(), "--runtime-dir",
                               Runtime(), "--env", source + "/sim/default_environment.json"},
      "/dev/null", gDir + "/mrwsimd.log");
  if (!zpk::e2e::Eventually(SimulatorJoinedOffice, std::chrono::seconds(30)))
    std::fprintf(stderr, "the simulator did not connect to Office\n");
}

void StopSimulator() {
  gSimulator->Stop();
  gSimulator.reset();
}

void BM_StartToFirstPaint(benchmark::State& state) {
  std::string shot = gDir + "/first.png";
  for (auto _ : state) {
    int status = Run({ZPK_ZPK_PATH, "-platform", "offscreen", "--registry", Registry(),
                      "--runtime-dir", Runtime(), "--screenshot", shot});
    if (status != 0)
      state.SkipWithError("zpk failed");
  }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

class Window {
 public:
  Window() : session_(zpk::session::Session::Open({Registry(), Runtime()}, &error_)) {}
  std::string error_;
  std::unique_ptr<zpk::session::Session> session_;
  zpk::app::OwnTexts own_{{zpk::app::AppTexts(), zpk::connection::ConnectionTexts()}};
  zpk::app::TranslatedTexts texts_{own_};
};

// The simulator's adapter, associated with the Office network: a status that came from the driver.
bool ConnectedToOffice(const zpk::adapter::StatusRecord& record) {
  return record.cardState == zpk::adapter::kCardAssociated &&
         std::string(record.configName) == "Office";
}

void BM_StatusSnapshot(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    zpk::connection::StatusSnapshot snapshot =
        zpk::connection::TakeStatusSnapshot(*window.session_);
    if (!ConnectedToOffice(snapshot.record))
      return state.SkipWithError("no status from the adapter");
    benchmark::DoNotOptimize(snapshot);
  }
}
BENCHMARK(BM_StatusSnapshot)->Unit(benchmark::kMicrosecond);

void BM_BareGetAdapterStatus(benchmark::State& state) {
  Window window;
  for (auto _ : state) {
    zpk::adapter::StatusRecord record{};
    if (window.session_->status().GetAdapterStatus(&record) != zpk::adapter::kStatusFilled ||
        !ConnectedToOffice(record))
      return state.SkipWithError("no status from the adapter");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_BareGetAdapterStatus)->Unit(benchmark::kMicrosecond);

// The window's share of a refresh: one snapshot rendered and painted.
void BM_StatusRender(benchmark::State& state) {
  Window window;
  zpk::connection::StatusPage page(window.texts_, zpk::app::SectionLayout{1, {1, 2}});
  page.resize(520, 360);
  page.show();
  const zpk::connection::StatusSnapshot snapshot =
      zpk::connection::TakeStatusSnapshot(*window.session_);
  if (!ConnectedToOffice(snapshot.record))
    return state.SkipWithError("no status from the adapter");
  for (auto _ : state) {
    page.Render(snapshot);
    page.repaint();
  }
}
BENCHMARK(BM_StatusRender)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  StartSimulator();
  benchmark::RunSpecifiedBenchmarks();
  StopSimulator();
  benchmark::Shutdown();
  return 0;
}
