#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "diag/line_sink.h"
#include "diag/release_renew.h"
#include "platform/clock.h"
#include "platform/icmp_echo.h"
#include "store/records.h"

namespace zpk::diag {

class EventLogClient;

// Results of ValidateAddress.
inline constexpr int kAddressValid = 0;
inline constexpr int kAddressInvalid = -1;

// The history of a running series holds at most this many lines.
inline constexpr size_t kPingHistoryLines = 80;
// The pause between echoes is slept in slices of at most this length, so a stop is seen quickly.
inline constexpr platform::Clock::Duration kPauseSlice{100};

// The state that the window thread and the ping thread share. Plain values in the original
// design; here every field the two threads both touch is atomic, and the sink and history are
// guarded by `mutex`.
struct PingControl {
  std::atomic<uint32_t> delay{0};
  std::atomic<uint32_t> timeout{0};
  std::atomic<uint32_t> payload{0};
  std::array<std::atomic<uint32_t>, 4> octets{};  // octets[0] is the leftmost part
  std::atomic<int32_t> running{0};
  std::atomic<int32_t> tries{0};
  std::atomic<int32_t> good{0};
  std::atomic<uint32_t> totalTime{0};

  mutable std::mutex mutex;
  std::shared_ptr<LineSink> sink;   // guarded by mutex
  std::deque<std::string> history;  // guarded by mutex; empty when no series runs
};

// The three lines that close a series: tries, good and their success percentage; the average
// reply time (or the first line followed by "No successful pings"); the end line.
std::vector<std::string> PingSummaryLines(uint32_t tries, uint32_t good, uint32_t totalTime);

// What the engine needs from the rest of the program.
struct DiagServices {
  // Opens the echo handle of one series (the real one: platform::OpenIcmpEcho).
  std::function<std::unique_ptr<platform::IcmpEcho>()> openEcho;
  // The current GlobalConfig as the pages read it (defaults for missing values).
  std::function<store::GlobalConfig()> readGlobalConfig;
  platform::Clock* clock = nullptr;    // waits of the series; the system clock when null
  EventLogClient* eventLog = nullptr;  // start, stop and failure markers; none when null
  ReleaseRenewServices releaseRenew;   // what ReleaseRenew works with
};

// The diagnostics engine: a continuous ping series on its own thread that narrates each result
// to a line sink, keeps the running series' last lines, and marks start, stop and failures in the
// event log. One series at a time.
class DiagEngine {
 public:
  explicit DiagEngine(DiagServices services);
  // Stops a running series and waits for its thread (at most one reply time-out plus a slice).
  ~DiagEngine();
  DiagEngine(const DiagEngine&) = delete;
  DiagEngine& operator=(const DiagEngine&) = delete;

  // Where lines go from now on; null drops them (the series goes on and keeps its history).
  void SetPingWindow(std::shared_ptr<LineSink> sink);

  // kAddressValid when `text` is a dotted IPv4 destination: four decimal numbers separated by
  // dots, each number optionally preceded by blanks, the first 1..255 and the others 0..255.
  // Text after the fourth number is ignored unless it is a dot followed by a fifth number.
  // kAddressInvalid otherwise.
  static int ValidateAddress(std::string_view text);
  // Stores the four numbers of `text` as the destination (callers validate first; numbers that
  // do not parse are stored as 0).
  void SetPingDestination(std::string_view text);

  // Reads the ping parameters from GlobalConfig and starts a series. False (and nothing sent or
  // logged) when a series is still running or the thread cannot be created. A series that is
  // still stopping is waited for first.
  bool StartPing();
  // Asks the series to stop and logs the stop; does not wait.
  void StopPing();
  bool IsPingRunning() const;
  // The lines of the running series, oldest first; empty when no series runs.
  std::vector<std::string> GetPingHistory() const;

  // The DHCP release and renew sequence, narrated to the current sink. Runs on the caller's
  // thread.
  void ReleaseRenew();

  // Sends a line to the current sink (if any), synchronously.
  void Deliver(std::string_view line);

 private:
  void RunSeries();
  void Pause(platform::Clock& clock, uint32_t delayMs);
  void AppendHistory(const std::string& line);
  void LogMarker(std::string_view marker);

  DiagServices services_;
  PingControl control_;
  std::thread thread_;  // touched only by the owner's thread
};

}  // namespace zpk::diag
