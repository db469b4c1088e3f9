// The scan dialog's list update on the window thread: one scan of 50 networks merged into the
// rows, then the list widget refilled from them. Goal: under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>

#include "pages/connection/connection_texts.h"
#include "pages/connection/scan_dialog.h"

namespace {

constexpr int kNetworks = 50;

// Builds one scan of kNetworks entries. Because 7 and 50 share no factor, (i * 7 + scan) % 50
// visits every number 0..49 once, so each scan names all 50 networks but in another order. For
// example, i = 1 gives "Network-07" in scan 0 and "Network-08" in scan 1. rssi runs from -40 down
// to -89, and every third entry has privacy off.
std::vector<zpk::adapter::ScanEntry> Networks(int scan) {
  std::vector<zpk::adapter::ScanEntry> networks;
  for (int i = 0; i < kNetworks; ++i) {
    zpk::adapter::ScanEntry entry{};
    std::snprintf(entry.ssid, sizeof entry.ssid, "Network-%02d", (i * 7 + scan) % kNetworks);
    entry.rssi = -40 - (i + scan) % 50;
    entry.privacy = i % 3 != 0;
    entry.securityType = static_cast<uint32_t>(i % 15);
    networks.push_back(entry);
  }
  return networks;
}

void BM_ScanListUpdate(benchmark::State& state) {
  zpk::app::OwnTexts texts({zpk::connection::ConnectionTexts()});
  zpk::connection::ScanList list(texts, {});
  QTreeWidget widget;
  widget.setColumnCount(3);
  widget.resize(500, 400);
  widget.show();
  // Three scans that differ in order and signal, cycled so that consecutive merges never get the
  // same input.
  std::vector<std::vector<zpk::adapter::ScanEntry>> scans = {Networks(0), Networks(1), Networks(2)};
  // One merge and fill before timing, with row 5 selected, so the timed loop measures updating a
  // filled list that has a current item.
  list.Merge(scans[0], "Network-10");
  zpk::connection::FillScanList(widget, list);
  widget.setCurrentItem(widget.topLevelItem(5));
  size_t next = 0;
  for (auto _ : state) {
    list.Merge(scans[next++ % scans.size()], "Network-10");
    zpk::connection::FillScanList(widget, list);
    benchmark::DoNotOptimize(widget.topLevelItemCount());
  }
}
BENCHMARK(BM_ScanListUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is constructed, since Qt chooses its platform plugin then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
