/*
 * Sends log records to a local logging service over a pipe. Open reads the component's level and
 * the global level from the logger registry key once, then connects, and the client keeps those
 * levels for its whole lifetime. LogText and LogFormatted test each message with Passes. Both hand
 * the text to Send, which builds the binary header through EncodeLogMessage, widens bytes for
 * 16-bit clients and writes one pipe message. Free functions read and write the same key's level
 * and OutputDestination values without needing a client.
 */
#include "diag/event_log_client.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/paths.h"
#include "store/registry_access.h"

namespace zpk::diag {

// The component number is the index into this table. LogComponentRow sends numbers outside the
// table to row 0.
const std::array<LogComponent, kComponentCount> kLogComponents = {{
    {"Unknown", "Unknown", "UNK", ""},
    {"Driver", "MRW Driver", "DRV", "Kestu_IBLogger_Driver"},
    {"Supplicant", "MRW Supplicant", "SUP", "Kestu_IBLogger_Supplicant"},
    {"ZPK", "ZPK", "ZPK", "Kestu_IBLogger_ZPK"},
    {"ConnSvc", "Connection Service", "CSV", "Kestu_IBLogger_ConnSvc"},
    {"WlanBridge", "WLAN Service Bridge", "WLB", "Kestu_IBLogger_WlanBridge"},
    {"Installer", "Installer", "INS", "Kestu_IBLogger_Installer"},
    {"Tray", "Tray Monitor", "TRY", "Kestu_IBLogger_Tray"},
    {"BtStack", "Bluetooth Stack", "BTS", "Kestu_IBLogger_BtStack"},
    {"BtDriver", "Bluetooth Driver", "BTD", "Kestu_IBLogger_BtDriver"},
    {"Updater", "Firmware Updater", "UPD", "Kestu_IBLogger_Updater"},
    {"Diag", "Diagnostics Agent", "DGA", "Kestu_IBLogger_Diag"},
    {"Global", "Global", "GBL", "Kestu_IBLogger_DebugGlobal"},
    {"Credential", "Credential Provider", "CRP", "Kestu_IBLogger_Credential"},
    {"Roaming", "Roaming Agent", "RMA", "Kestu_IBLogger_Roaming"},
    {"Power", "Power Manager", "PWM", "Kestu_IBLogger_Power"},
    {"Logger", "Logging Service", "LOG", "Kestu_IBLogger_Logger"},
}};

namespace {

// LogText cuts texts above this length to kLogTextCut; LogFormatted accepts at most
// kMaxFormatted8 characters of 8-bit text before it adds the line feed.
constexpr size_t kLogTextLimit = 480;
constexpr size_t kLogTextCut = 478;
// 479 characters plus the line feed that LogFormatted adds make 480 bytes, within the 484-byte
// text limit.
constexpr size_t kMaxFormatted8 = 479;
// A 16-bit text must fit the 484 bytes of one message with its line feed.
constexpr size_t kMaxUnits16 = kMaxLogTextBytes / 2;

uint32_t TickCount() {
  // A millisecond tick needs no finer clock; the coarse one is read without a system call.
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  // The 32-bit result wraps after 2^32 milliseconds, about 49.7 days of uptime.
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000 +
                               static_cast<uint64_t>(now.tv_nsec) / 1000000);
}

uint32_t ThreadId() {
  // Cached per thread, so the system call runs once in each thread.
  thread_local const auto id = static_cast<uint32_t>(::syscall(SYS_gettid));
  return id;
}

bool ReadLevelValue(store::RegistryAccess& access, int component, uint32_t* value) {
  // True only when ReadDwordValue returns 0, meaning the value exists and was read.
  return access.ReadDwordValue(kLoggerKey, LogComponentRow(component).levelValueName, value) == 0;
}

}  // namespace

const LogComponent& LogComponentRow(int component) {
  // Numbers below 0, or kComponentCount and above, fall back to the Unknown row, so the lookup
  // never indexes out of range.
  if (component < 0 || component >= kComponentCount)
    return kLogComponents[kUnknownComponent];
  return kLogComponents[static_cast<size_t>(component)];
}

LogLevels ReadLogLevels(platform::Registry& registry, int component) {
  LogLevels levels;
  // When the key is missing it is created and all levels stay 0. Passes then refuses every level,
  // so this client sends nothing.
  if (!registry.KeyExists(kLoggerKey)) {
    registry.CreateKey(kLoggerKey);
    return levels;
  }
  store::RegistryAccess access(registry);
  uint32_t value = 0;
  if (ReadLevelValue(access, component, &value)) {
    // Example: value 0xB gives component level 3, and its bit 3 sets the flag kLogFlagBit3.
    levels.componentLevel = value & kLevelMask;
    if (value & kLevelFlagBit)
      levels.flags = kLogFlagBit3;
  }
  value = 0;
  if (ReadLevelValue(access, kGlobalComponent, &value)) {
    levels.globalLevel = value & kLevelMask;
    // The global value supplies the flag only when the component's value did not set it.
    if (levels.flags == 0 && (value & kLevelFlagBit))
      levels.flags = kLogFlagBit3;
  }
  return levels;
}

std::unique_ptr<EventLogClient> EventLogClient::Open(platform::Registry& registry, int component,
                                                     uint32_t kind) {
  return Open(registry, component, kind,
              platform::PipeSocketPath(platform::RuntimeDir(), kLogPipeName));
}

std::unique_ptr<EventLogClient> EventLogClient::Open(platform::Registry& registry, int component,
                                                     uint32_t kind, const std::string& socketPath) {
  // Levels are read before connecting and never reread, so later registry changes do not reach an
  // open client.
  const LogLevels levels = ReadLogLevels(registry, component);
  platform::PipeClient pipe = platform::PipeClient::Connect(socketPath);
  // A failed connect gives nullptr, never a client that drops messages.
  if (!pipe.IsOpen())
    return nullptr;
  return std::make_unique<EventLogClient>(component, kind, levels, std::move(pipe));
}

EventLogClient::EventLogClient(int component, uint32_t kind, LogLevels levels,
                               platform::PipeClient pipe)
    : component_(component), kind_(kind), levels_(levels), pipe_(std::move(pipe)) {}

bool EventLogClient::Passes(int level) const {
  // Only bits 0..2 of the level count, so level 9 is tested as 1. A message passes when either
  // non-zero threshold is at least its level. A threshold of 0 passes nothing.
  const uint32_t l = static_cast<uint32_t>(level) & kLevelMask;
  if (levels_.componentLevel != 0 && l <= levels_.componentLevel)
    return true;
  return levels_.globalLevel != 0 && l <= levels_.globalLevel;
}

void EventLogClient::LogText(std::string_view text, int level) {
  // LogText refuses level 0 before the gate is consulted.
  if (level == 0 || text.empty() || !Passes(level))
    return;
  // Texts of 479 or 480 bytes go out whole. A 481-byte text becomes its first 478 bytes.
  if (text.size() > kLogTextLimit)
    text = text.substr(0, kLogTextCut);
  Send(text);
}

int EventLogClient::LogFormatted(int level, const char* format, ...) {
  if (!Passes(level))
    return 0;
  // Kinds other than the two text kinds drop the message but still return 0.
  if (kind_ != kTextKind8 && kind_ != kTextKind16)
    return 0;
  // The 16-bit limit is 241 units, so with the added line feed the text is 242 units, exactly 484
  // bytes.
  const size_t maxChars = kind_ == kTextKind8 ? kMaxFormatted8 : kMaxUnits16 - 1;
  char text[kLogMessageBufferSize];
  va_list args;
  va_start(args, format);
  // vsnprintf returns the full length the output would need, even when it truncates. The check
  // below therefore refuses overlong output instead of sending a cut text.
  const int written = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (written < 0 || static_cast<size_t>(written) > maxChars)
    return kLogFormatFailed;
  size_t length = static_cast<size_t>(written);
  // Empty output sends nothing and returns 0.
  if (length == 0)
    return 0;
  // length is at most 479 here, so the 512-byte buffer has room for the line feed. No terminator
  // is needed because Send takes an explicit length.
  if (text[length - 1] != '\n')
    text[length++] = '\n';
  // Only this send is locked. LogText calls Send without the lock.
  std::lock_guard guard(lock_);
  Send({text, length});
  return 0;
}

void EventLogClient::Send(std::string_view text) {
  LogHeader header;
  header.component = static_cast<uint32_t>(component_);
  header.tick = TickCount();
  header.kind = kind_;
  header.threadId = ThreadId();
  header.flags = levels_.flags;
  uint8_t message[kLogMessageBufferSize];
  size_t size = 0;
  if (kind_ == kTextKind16) {
    // Each byte widens to one little-endian unit.
    uint8_t wide[kMaxLogTextBytes];
    // A text longer than 242 bytes keeps only its first 242 bytes, so the widened text never
    // exceeds kMaxLogTextBytes.
    const size_t units = std::min(text.size(), kMaxUnits16);
    for (size_t i = 0; i < units; ++i) {
      wide[2 * i] = static_cast<uint8_t>(text[i]);
      wide[2 * i + 1] = 0;
    }
    size = EncodeLogMessage(header, {wide, units * 2}, message);
  } else {
    // 8-bit text passes through unchanged. A text above 484 bytes makes EncodeLogMessage return 0,
    // and nothing is sent.
    size = EncodeLogMessage(header, {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                            message);
  }
  // The result of the pipe write is not checked, so a failed write loses the message without
  // notice.
  if (size != 0)
    pipe_.Write({message, size});
}

uint32_t GetLogLevel(platform::Registry& registry, int component) {
  store::RegistryAccess access(registry);
  uint32_t value = 0;
  if (!ReadLevelValue(access, component, &value))
    return 0;
  // Keeps the flag bit together with the level: a value of 0x1B gives 0xB.
  return value & (kLevelMask | kLevelFlagBit);
}

uint32_t GetOutputDestination(platform::Registry& registry) {
  store::RegistryAccess access(registry);
  uint32_t value = 0;
  if (access.ReadDwordValue(kLoggerKey, kOutputDestinationValue, &value) != 0)
    return 0;
  return value;
}

int SetOutputDestination(platform::Registry& registry, uint32_t value) {
  store::RegistryAccess access(registry);
  // Any failure to create the key gives 1. Otherwise the write's own result is returned unchanged.
  if (access.CreateConfigKey(kLoggerKey) != 0)
    return 1;
  return access.WriteDwordValue(kLoggerKey, kOutputDestinationValue, value);
}

}  // namespace zpk::diag
