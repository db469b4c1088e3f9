/*
 * Runs a network scan for the scan command and prints the networks as a fixed-width table or, with
 * --json, as an array holding every entry field. The scan is refused while the live radio state is
 * off. Otherwise ScanNetworks runs with a clock that, when standard error is a terminal, writes a
 * progress dot before each sleep, and the progress line is erased afterwards. The security label
 * comes from the privacy bit and the classified WEP type. Control characters in SSIDs are replaced
 * in the table, but the JSON gives the bytes as they are.
 */
#include "cli/scan_command.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "adapter/adapter_status.h"
#include "adapter/scan.h"
#include "cli/cli_context.h"
#include "platform/clock.h"
#include "session/session.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

// As many networks as the largest list buffer can hold, so that every network is listed.
constexpr uint32_t kListCapacity =
    (adapter::kBssidListMaxSize - adapter::kCommandHeaderSize - 4) / adapter::kBssEntrySize;
// Shown in the table when the SSID field starts with a zero byte, so the name is empty.
constexpr const char* kHiddenSsid = "(hidden)";
constexpr const char* kNoSecurity = "None";
constexpr const char* kScanFailed = "No scan was possible (radio off or adapter not reachable).";

// The system clock, leaving a dot on the terminal for every wait of the scan.
class ProgressClock : public platform::Clock {
 public:
  explicit ProgressClock(std::ostream& out) : out_(out) {}
  TimePoint Now() override { return platform::SystemClock().Now(); }
  void SleepFor(Duration duration) override {
    // The dot is written and flushed before sleeping, so it appears while the scan waits.
    out_ << '.' << std::flush;
    platform::SystemClock().SleepFor(duration);
  }

 private:
  std::ostream& out_;
};

// The Security cell of the scan dialog: "None" without the privacy bit, else the label of the
// classified WEPType.
std::string SecurityLabel(const adapter::ScanEntry& entry) {
  if (entry.privacy == 0)
    return kNoSecurity;
  auto label = store::WepTypeName(entry.securityType);
  // A securityType with no known name shows as its number, for example 9 becomes "9".
  return label ? std::string(*label) : std::to_string(entry.securityType);
}

// An SSID as terminal text: raw bytes from the air, with control characters shown as '?' so
// that no network can send escape sequences to the terminal.
std::string SsidText(const adapter::ScanEntry& entry) {
  // strnlen stops at the field's size, so a name that fills the field without a terminating zero
  // is taken whole without reading past it.
  std::string ssid(entry.ssid, strnlen(entry.ssid, sizeof entry.ssid));
  if (ssid.empty())
    return kHiddenSsid;
  for (char& c : ssid) {
    const auto byte = static_cast<unsigned char>(c);
    // Only bytes below 0x20 and 0x7f become '?'; bytes from 0x80 up pass, so multi-byte UTF-8
    // names stay intact.
    if (byte < 0x20 || byte == 0x7f)
      c = '?';
  }
  return ssid;
}

nlohmann::json JsonOf(const adapter::ScanEntry& entry) {
  return {
      {"ssid", std::string(entry.ssid, strnlen(entry.ssid, sizeof entry.ssid))},
      {"bssidText", std::string(entry.bssidText)},
      {"frequencyKhz", entry.frequencyKhz},
      {"channel", entry.channel},
      {"rssi", entry.rssi},
      {"privacy", entry.privacy},
      {"eapRequired", entry.eapRequired},
      {"securityType", entry.securityType},
      {"adHoc", entry.adHoc},
      {"security", SecurityLabel(entry)},
  };
}

void PrintTable(std::ostream& out, const std::vector<adapter::ScanEntry>& entries) {
  // snprintf cuts a row that would pass 160 bytes rather than overrun the buffer, so an overlong
  // cell can shorten the row.
  char line[160];
  std::snprintf(line, sizeof line, "%-32s  %-17s  %7s  %4s  %-24s  %s", "SSID", "BSSID", "Channel",
                "RSSI", "Security", "EAP");
  out << line << '\n';
  for (const auto& entry : entries) {
    std::snprintf(line, sizeof line, "%-32s  %-17s  %7u  %4d  %-24s  %s", SsidText(entry).c_str(),
                  entry.bssidText, entry.channel, entry.rssi, SecurityLabel(entry).c_str(),
                  entry.eapRequired != 0 ? "Yes" : "No");
    out << line << '\n';
  }
}

}  // namespace

void ScanCommand::Configure(CLI::App&) {}

int ScanCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;

  if (session->ReadGlobalLive().RadioState == 0)
    return context.Fail(store::kResultRefused,
                        "the radio is off, so there is nothing to scan; \"zpkctl radio on\" "
                        "switches it on");
  // Dots and escape codes go only to a terminal, so redirected standard error receives none of
  // them.
  const bool showProgress = isatty(STDERR_FILENO) == 1;
  ProgressClock progressClock(context.err());
  platform::Clock& clock = showProgress ? progressClock : platform::SystemClock();
  if (showProgress)
    context.err() << "Scanning" << std::flush;
  // The scan calls this lambda for its wait time, computed from the session's status, store and
  // globals at that moment.
  adapter::ScanContext scan{session->driver(), clock, [&] {
                              return adapter::GetScanWaitTime(session->status(), session->store(),
                                                              session->globals());
                            }};
  adapter::ScanResult result;
  // This is an in-out size: kListCapacity entries fill the largest list buffer, so no network is
  // cut off.
  uint32_t capacity = kListCapacity;
  const uint32_t code = adapter::ScanNetworks(scan, &result, &capacity);
  if (showProgress)
    context.err() << "\r\x1b[K" << std::flush;
  // kScanMoreNetworks still counts as success, and its code goes into the JSON result. Any other
  // code fails the command with that code as its result.
  if (code != adapter::kScanDone && code != adapter::kScanMoreNetworks)
    return context.Fail(static_cast<int>(code), kScanFailed);

  if (context.json()) {
    nlohmann::json networks = nlohmann::json::array();
    for (const auto& entry : result.entries)
      networks.push_back(JsonOf(entry));
    context.PrintJson({{"result", code}, {"networks", networks}});
  } else {
    PrintTable(context.out(), result.entries);
  }
  return kExitOk;
}

}  // namespace zpk::cli
