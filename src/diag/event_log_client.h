#pragma once

#include <array>
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "diag/log_message.h"
#include "platform/pipe_client.h"
#include "platform/registry.h"

// The client side of the local logging service: per-message level gate and one pipe write per
// message, plus the level and output-destination values the service reads from the logger key.

namespace zpk::diag {

inline constexpr std::string_view kLoggerKey = "Software\\Kestu\\IB\\Logger";
inline constexpr std::string_view kOutputDestinationValue = "OutputDestination";
inline constexpr std::string_view kLogPipeName = "\\\\.\\pipe\\IB_Queue";

// Component numbers with a role of their own.
inline constexpr int kUnknownComponent = 0;
inline constexpr int kZpkComponent = 3;
inline constexpr int kGlobalComponent = 12;
inline constexpr int kComponentCount = 17;

// Bits of a level value.
inline constexpr uint32_t kLevelMask = 0x7;
inline constexpr uint32_t kLevelFlagBit = 0x8;

// Output destinations of the service.
inline constexpr uint32_t kOutputText = 0;
inline constexpr uint32_t kOutputSerial = 1;

// Result of LogFormatted when formatting fails or the text does not fit one message.
inline constexpr int kLogFormatFailed = -1;

struct LogComponent {
  std::string_view levelValueName;  // value under the logger key
  std::string_view longName;
  std::string_view tag;        // three letters, in the service's log lines
  std::string_view eventName;  // named event the service watches; empty for none
};

extern const std::array<LogComponent, kComponentCount> kLogComponents;

// The row of a component number; numbers outside 0..16 use row 0.
const LogComponent& LogComponentRow(int component);

// The levels a client works with, read once when it opens.
struct LogLevels {
  uint32_t componentLevel = 0;  // bits 0..2 of the component's value
  uint32_t globalLevel = 0;     // bits 0..2 of the "Global" value
  uint32_t flags = 0;  // kLogFlagBit3 when bit 3 of the component's (else the global) value is set
};

// Reads the component's and the global level from the logger key, creating the key when missing
// (then every level is 0).
LogLevels ReadLogLevels(platform::Registry& registry, int component);

class EventLogClient {
 public:
  // Connects to the logging service's pipe in the process-wide runtime directory; nullptr when
  // the service is not there (the program then logs nothing).
  static std::unique_ptr<EventLogClient> Open(platform::Registry& registry, int component,
                                              uint32_t kind);
  // Connects to the pipe at `socketPath`; nullptr when nobody serves it.
  static std::unique_ptr<EventLogClient> Open(platform::Registry& registry, int component,
                                              uint32_t kind, const std::string& socketPath);

  EventLogClient(int component, uint32_t kind, LogLevels levels, platform::PipeClient pipe);

  // Sends a ready-made 8-bit text when the level passes the gate; an empty text sends nothing, a
  // text above 480 bytes is cut to 478. Takes no lock. Failures are silent.
  void LogText(std::string_view text, int level);
  // Formats and sends under the client's lock, adding a final line feed when missing. Returns
  // kLogFormatFailed when formatting fails or the result exceeds 479 characters, else 0 (also
  // when the gate or the pipe drops the message).
  int LogFormatted(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

  const LogLevels& levels() const { return levels_; }

 private:
  bool Passes(int level) const;
  void Send(std::string_view text);

  int component_;
  uint32_t kind_;
  LogLevels levels_;
  platform::PipeClient pipe_;
  std::mutex lock_;
};

// Bits 0..3 of a component's level value; 0 when the key or value is missing.
uint32_t GetLogLevel(platform::Registry& registry, int component);
// The OutputDestination value; 0 when missing.
uint32_t GetOutputDestination(platform::Registry& registry);
// Writes OutputDestination, creating the logger key when missing. Returns 0, or 1 on failure.
int SetOutputDestination(platform::Registry& registry, uint32_t value);

}  // namespace zpk::diag
