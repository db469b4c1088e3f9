/*
 * Runs the ping diagnostics. StartPing copies delay, time-out and payload from GlobalConfig into
 * the shared PingControl and starts RunSeries on its own thread, which echoes the destination
 * while `running` is set, sends each result through Deliver and keeps recent lines in the history.
 * StopPing only clears the flag; the loop sees it after the current send or pause slice, then
 * sends the summary and clears the history. StartPing and the destructor both join the previous
 * thread first.
 */
#include "diag/diag_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "diag/event_log_client.h"

namespace zpk::diag {

namespace {

constexpr int kMarkerLevel = 3;
constexpr size_t kRequestDataSize = 1024;
constexpr size_t kLineBufferSize = 100;  // a line holds at most 99 characters
constexpr int kRunning = 1;

constexpr const char kStartLine[] = "----Start Ping----";
constexpr const char kInvalidHandleLine[] = "----Invalid ICMP handle----.";
constexpr const char kEndLine[] = "----End Ping----";

// Forwards lines to whatever sink the engine has at the moment.
class CurrentSink : public LineSink {
 public:
  explicit CurrentSink(DiagEngine& engine) : engine_(engine) {}
  // The sink is looked up for each line, so ReleaseRenew output follows a SetPingWindow made while
  // it runs.
  void DeliverLine(std::string_view line) override { engine_.Deliver(line); }

 private:
  DiagEngine& engine_;
};

// A cursor over text that reads like sscanf's "%u" and literal characters.
class ScanCursor {
 public:
  explicit ScanCursor(std::string_view text) : text_(text) {}

  // Skips blanks, then reads decimal digits; nullopt when there is no digit. Values beyond the
  // 32-bit range saturate.
  std::optional<uint32_t> Unsigned() {
    size_t at = pos_;
    while (at < text_.size() && IsBlank(text_[at]))
      ++at;
    if (at >= text_.size() || !IsDigit(text_[at]))
      return std::nullopt;
    uint64_t value = 0;
    while (at < text_.size() && IsDigit(text_[at])) {
      // The value is clamped at every digit, so it never exceeds 2^32-1 and cannot overflow 64
      // bits; "99999999999" reads as 4294967295.
      value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(text_[at] - '0'),
                                 std::numeric_limits<uint32_t>::max());
      ++at;
    }
    pos_ = at;
    return static_cast<uint32_t>(value);
  }

  bool Literal(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

 private:
  static bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  size_t pos_ = 0;
};

// Parses up to `max` dot-separated numbers; returns how many were read.
int ScanDotted(std::string_view text, uint32_t* numbers, int max) {
  ScanCursor cursor(text);
  int count = 0;
  while (count < max) {
    if (count > 0 && !cursor.Literal('.'))
      break;
    const auto value = cursor.Unsigned();
    if (!value)
      break;
    numbers[count++] = *value;
  }
  return count;
}

template <typename... Args>
std::string FormatLine(const char* format, Args... args) {
  char buffer[kLineBufferSize];
  // snprintf truncates to 99 characters plus the terminator, so an overlong line is cut short
  // rather than overrunning the buffer.
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

}  // namespace

std::vector<std::string> PingSummaryLines(uint32_t tries, uint32_t good, uint32_t totalTime) {
  // In 64 bits: good * 100 passes 2^32 after about 43 million successful echoes.
  const uint64_t percent = tries == 0 ? 0 : uint64_t{good} * 100 / tries;
  // Example: 7 tries with 5 good gives 500 / 7 = 71, so the line reads "7 tries, 5 good 71%
  // success".
  std::string summary = FormatLine("%d tries, %d good %d%% success", static_cast<int>(tries),
                                   static_cast<int>(good), static_cast<int>(percent));
  std::string average =
      good != 0 ? FormatLine("Avg. Successful Ping time %d ms", static_cast<int>(totalTime / good))
                : FormatLine("%sNo successful pings", summary.c_str());
  return {std::move(summary), std::move(average), kEndLine};
}

DiagEngine::DiagEngine(DiagServices services) : services_(std::move(services)) {
  if (services_.clock == nullptr)
    services_.clock = &platform::SystemClock();
}

DiagEngine::~DiagEngine() {
  // Clearing the flag first lets the series leave its loop, so the join below returns.
  control_.running.store(0);
  if (thread_.joinable())
    thread_.join();
}

void DiagEngine::SetPingWindow(std::shared_ptr<LineSink> sink) {
  std::lock_guard lock(control_.mutex);
  control_.sink = std::move(sink);
}

int DiagEngine::ValidateAddress(std::string_view text) {
  uint32_t numbers[5] = {};
  if (ScanDotted(text, numbers, 5) != 4)
    return kAddressInvalid;
  if (numbers[0] < 1 || numbers[0] > 255)
    return kAddressInvalid;
  for (int i = 1; i < 4; ++i) {
    if (numbers[i] > 255)
      return kAddressInvalid;
  }
  return kAddressValid;
}

void DiagEngine::SetPingDestination(std::string_view text) {
  uint32_t numbers[4] = {};
  // Missing numbers keep their zero from the initialiser; values over 255 are stored as read and
  // cut to a byte only when the series starts.
  ScanDotted(text, numbers, 4);
  for (int i = 0; i < 4; ++i)
    control_.octets[i].store(numbers[i]);
}

bool DiagEngine::StartPing() {
  // A series still in its loop is left alone; one that is only stopping has running at 0 and falls
  // through to the join.
  if (IsPingRunning())
    return false;
  if (thread_.joinable())
    thread_.join();  // the previous series is stopping; it ends within one time-out and a slice
  const store::GlobalConfig global = services_.readGlobalConfig();
  control_.delay.store(global.PingDelay);
  control_.timeout.store(global.PingTimeout);
  control_.payload.store(global.PingPayload);
  control_.running.store(kRunning);
  try {
    thread_ = std::thread(&DiagEngine::RunSeries, this);
  } catch (const std::system_error&) {
    // When the thread cannot be created the flag goes back down, so IsPingRunning stays false.
    control_.running.store(0);
    return false;
  }
  return true;
}

void DiagEngine::StopPing() {
  control_.running.store(0);
  // The marker is logged on the caller's thread right away, before the series has wound down.
  LogMarker("PING_STOP\r\n");
}

bool DiagEngine::IsPingRunning() const {
  return control_.running.load() == kRunning;
}

std::vector<std::string> DiagEngine::GetPingHistory() const {
  std::lock_guard lock(control_.mutex);
  return {control_.history.begin(), control_.history.end()};
}

void DiagEngine::Deliver(std::string_view line) {
  std::shared_ptr<LineSink> sink;
  {
    std::lock_guard lock(control_.mutex);
    sink = control_.sink;
  }
  // Delivered outside the lock: the receiver may call back into the engine (SetPingWindow,
  // StopPing) without deadlocking.
  if (sink)
    sink->DeliverLine(line);
}

void DiagEngine::ReleaseRenew() {
  CurrentSink sink(*this);
  RunReleaseRenew(services_.releaseRenew, sink);
}

void DiagEngine::AppendHistory(const std::string& line) {
  std::lock_guard lock(control_.mutex);
  control_.history.push_back(line);
}

void DiagEngine::LogMarker(std::string_view marker) {
  if (services_.eventLog != nullptr)
    services_.eventLog->LogText(marker, kMarkerLevel);
}

void DiagEngine::Pause(platform::Clock& clock, uint32_t delayMs) {
  platform::Clock::Duration left{delayMs};
  // Example: a delay of 250 with slices of 100 sleeps 100, 100, then 50, checking running before
  // each, so a stop is seen within one slice.
  while (left.count() > 0 && IsPingRunning()) {
    const auto slice = std::min(left, kPauseSlice);
    clock.SleepFor(slice);
    left -= slice;
  }
}

void DiagEngine::RunSeries() {
  // Written by the new thread itself, so the start marker precedes every marker of the series.
  LogMarker("PING_START\r\n");
  PingControl& c = control_;
  // The counters restart for each series and are read again for the summary after the loop.
  c.tries.store(0);
  c.good.store(0);
  c.totalTime.store(0);
  uint32_t octets[4];
  for (int i = 0; i < 4; ++i)
    octets[i] = c.octets[i].load();
  // The address bytes in memory order are the network byte order.
  const uint8_t addressBytes[4] = {static_cast<uint8_t>(octets[0]), static_cast<uint8_t>(octets[1]),
                                   static_cast<uint8_t>(octets[2]),
                                   static_cast<uint8_t>(octets[3])};
  uint32_t address = 0;
  std::memcpy(&address, addressBytes, sizeof address);
  const std::unique_ptr<platform::IcmpEcho> echo = services_.openEcho();
  // A missing or invalid handle does not end the series: each round sends the invalid-handle line
  // instead of an echo.
  const bool echoValid = echo != nullptr && echo->IsValid();
  std::array<uint8_t, kRequestDataSize> requestData{};
  // The payload is a repeating run of 23 letters starting at 'a'; a shorter payload sends only the
  // first bytes.
  for (size_t i = 0; i < requestData.size(); ++i)
    requestData[i] = static_cast<uint8_t>('a' + i % 23);

  Deliver(kStartLine);
  {
    std::lock_guard lock(c.mutex);
    // The history of the new series starts with just the start line.
    c.history.assign(1, kStartLine);
  }
  platform::Clock& clock = *services_.clock;
  const int o1 = static_cast<int>(octets[0]), o2 = static_cast<int>(octets[1]),
            o3 = static_cast<int>(octets[2]), o4 = static_cast<int>(octets[3]);
  while (IsPingRunning()) {
    {
      std::lock_guard lock(c.mutex);
      // Room is made before each round, so at most kPingHistoryLines stay, with the start line the
      // first to go.
      if (c.history.size() >= kPingHistoryLines)
        c.history.pop_front();
    }
    if (!echoValid) {
      Deliver(kInvalidHandleLine);
    } else {
      // The try is counted before the send, so result lines are numbered from (1).
      const int tries = c.tries.fetch_add(1) + 1;
      // A payload larger than the 1024-byte buffer is cut to 1024.
      const size_t payload = std::min<size_t>(c.payload.load(), requestData.size());
      const platform::EchoReply reply =
          echo->Send(address, {requestData.data(), payload}, c.timeout.load());
      std::string line;
      if (reply.status == platform::EchoStatus::kSuccess) {
        c.good.fetch_add(1);
        c.totalTime.fetch_add(reply.roundTripMs);
        line = FormatLine("(%d) %d.%d.%d.%d success %d ms", tries, o1, o2, o3, o4,
                          static_cast<int>(reply.roundTripMs));
        AppendHistory(line);
        Deliver(line);
      } else {
        line = FormatLine("(%d) %d.%d.%d.%d fail", tries, o1, o2, o3, o4);
        AppendHistory(line);
        Deliver(line);
        LogMarker("PING_FAILED\r\n");
      }
    }
    Pause(clock, c.delay.load());
  }

  // The summary lines go to the sink but not into the history.
  for (const std::string& line :
       PingSummaryLines(static_cast<uint32_t>(c.tries.load()), static_cast<uint32_t>(c.good.load()),
                        c.totalTime.load())) {
    Deliver(line);
  }
  std::lock_guard lock(c.mutex);
  // Cleared last, so GetPingHistory is empty once the series has ended.
  c.history.clear();
}

}  // namespace zpk::diag
