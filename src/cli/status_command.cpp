/*
 * Shows the adapter's live state for the status command, once or repeatedly with --watch. Each
 * refresh takes a Snapshot: a fresh status record, the driver's service level, the current SSID
 * when the card is associated or authenticated, and the status lines built from these. The lines
 * also take whether the active profile names an SSID and whether the radio is on. Output is text,
 * with fields that only hold while associated shown as "--", or one JSON object per refresh. In
 * watch mode on a terminal the screen is cleared before each refresh; text refreshes elsewhere are
 * separated by a blank line.
 */
#include "cli/status_command.h"

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "adapter/adapter_status.h"
#include "adapter/status_lines.h"
#include "cli/cli_context.h"
#include "platform/clock.h"
#include "session/session.h"
#include "session/text_narrowing.h"
#include "store/registry_access.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

constexpr std::string_view kSsidValue = "SSID";
// Cursor home, then clear screen, written only in watch mode to a terminal without --json.
constexpr const char* kClearScreen = "\x1b[H\x1b[2J";
constexpr const char* kNothing = "--";

std::string MacText(const uint8_t* mac) {
  char text[18];
  std::snprintf(text, sizeof(text), "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3],
                mac[4], mac[5]);
  return text;
}

std::string IpText(const uint8_t* ip) {
  return std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2]) + "." +
         std::to_string(ip[3]);
}

std::string Text(const char* field, size_t width) {
  return session::WidenField(field, width);
}

// One refresh: a fresh status and what the status lines need besides it.
struct Snapshot {
  adapter::StatusRecord record{};
  adapter::StatusLines lines;
  std::string ssid;
  int serviceLevel = 1;
};

// The active config number comes from the registry, not from the status record. The result is
// false on a failed read, an index that is not a profile, or an empty SSID.
bool ActiveProfileHasSsid(store::RegistryAccess& access) {
  uint32_t active = 0;
  if (access.ReadDwordValue(store::kConfigsKey, store::kActiveConfigValue, &active) != 0)
    return false;
  auto index = static_cast<store::ConfigIndex>(active);
  char ssid[store::kNameWidth] = {};
  return store::IsProfileIndex(index) &&
         access.ReadRecordText(index, kSsidValue, ssid, sizeof(ssid)) == 0 && ssid[0] != '\0';
}

Snapshot TakeSnapshot(session::Session& session) {
  adapter::AdapterStatus& status = session.status();
  Snapshot snapshot;
  snapshot.record = session.ReadStatus();
  snapshot.serviceLevel = session.driver().GetServiceLevel();
  // The buffer stays all zero unless the card is associated or authenticated, so its length byte
  // is 0 and the SSID comes out empty.
  uint8_t ssid[adapter::kCurrentSsidSize] = {};
  uint32_t cardState = snapshot.record.cardState;
  if (cardState == adapter::kCardAssociated || cardState == adapter::kCardAuthenticated)
    status.GetCurrentSsid(ssid);
  // The buffer is length-prefixed: byte 0 holds the length and the name follows it, so a length of
  // 4 takes bytes 1 to 4.
  snapshot.ssid.assign(reinterpret_cast<const char*>(ssid + 1), ssid[0]);
  adapter::StatusInputs inputs;
  inputs.profileHasSsid = ActiveProfileHasSsid(session.access());
  inputs.currentSsid = snapshot.ssid;
  inputs.radioEnabled = session.ReadGlobalLive().RadioState != 0;
  snapshot.lines = adapter::BuildStatusLines(snapshot.record, inputs);
  // The lines carry the 8-bit profile name.
  for (std::string* line : {&snapshot.lines.status, &snapshot.lines.ip, &snapshot.lines.signal})
    *line = session::WidenLatin1(*line);
  return snapshot;
}

void PrintText(CliContext& context, const Snapshot& s) {
  const adapter::StatusRecord& r = s.record;
  bool live = s.lines.associated;
  // Fields that only mean something while associated show "--" otherwise; driver version and
  // service level always show.
  auto shown = [&](const std::string& text) { return live ? text : std::string(kNothing); };
  std::ostream& out = context.out();
  out << s.lines.status << '\n'
      << s.lines.ip << '\n'
      << s.lines.signal << '\n'
      << "Channel: " << shown(std::to_string(uint32_t{r.channel})) << '\n'
      << "Bit rate: " << shown(store::BitRateLabel(r.bitRate)) << '\n'
      << "Transmit power: " << shown(std::to_string(uint32_t{r.txPower}) + " mW") << '\n'
      << "AP name: " << shown(Text(r.apName, sizeof(r.apName))) << '\n'
      << "AP MAC: " << shown(MacText(r.apMac)) << '\n'
      << "Driver version: " << adapter::DriverVersionText(r.driverVersion) << '\n'
      << "Service level: " << s.serviceLevel << '\n';
}

nlohmann::json JsonOf(const Snapshot& s) {
  const adapter::StatusRecord& r = s.record;
  return {
      {"status", s.lines.state},
      {"ip", s.lines.address.empty() ? nlohmann::json() : nlohmann::json(s.lines.address)},
      {"signal", s.lines.signalDbm ? nlohmann::json(*s.lines.signalDbm) : nlohmann::json()},
      {"serviceLevel", s.serviceLevel},
      {"ssid", s.ssid},
      {"cardState", uint32_t{r.cardState}},
      {"configName", Text(r.configName, sizeof(r.configName))},
      {"clientMac", MacText(r.clientMac)},
      {"clientIp", IpText(r.clientIp)},
      {"clientName", Text(r.clientName, sizeof(r.clientName))},
      {"apMac", MacText(r.apMac)},
      {"apIp", IpText(r.apIp)},
      {"apName", Text(r.apName, sizeof(r.apName))},
      {"eapType", uint32_t{r.eapType}},
      {"channel", uint32_t{r.channel}},
      {"rssi", int32_t{r.rssi}},
      {"bitRate", uint32_t{r.bitRate}},
      {"txPower", uint32_t{r.txPower}},
      {"driverVersion", uint32_t{r.driverVersion}},
      {"driverVersionText", adapter::DriverVersionText(r.driverVersion)},
      {"radioType", uint32_t{r.radioType}},
      {"dtimPeriod", uint32_t{r.dtimPeriod}},
      {"beaconPeriod", uint32_t{r.beaconPeriod}},
      {"beaconCount", uint32_t{r.beaconCount}},
  };
}

}  // namespace

void StatusCommand::Configure(CLI::App& app) {
  // expected(0, 1) lets --watch appear without a value and keep the default; a given value must
  // lie between 1 and 3600 seconds.
  watchOption_ = app.add_option("--watch", watchSeconds_,
                                "Refresh every SECONDS (default 3) until interrupted")
                     ->expected(0, 1)
                     ->default_str(std::to_string(kDefaultWatchSeconds))
                     ->check(CLI::Range(1, 3600));
  // The empty group hides this option from the help; the default 0 means no limit.
  app.add_option("--refreshes", refreshes_, "Stop watching after N refreshes")
      ->group("")  // for tests and scripts; not in the help
      ->check(CLI::NonNegativeNumber);
}

int StatusCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  // Watch mode depends on whether --watch appeared at all, not on its value.
  bool watch = watchOption_->count() > 0;
  bool inPlace = watch && !context.json() && isatty(STDOUT_FILENO) == 1;
  for (int refresh = 1;; ++refresh) {
    Snapshot snapshot = TakeSnapshot(*session);
    // The no-adapter note is given on the first refresh only, so a watch does not repeat it.
    if (refresh == 1)
      context.NoteWhenNoAdapter("");
    if (inPlace)
      context.out() << kClearScreen;
    if (context.json())
      context.PrintJson(JsonOf(snapshot));
    else
      PrintText(context, snapshot);
    // Flushing before the sleep makes each refresh appear at once, even when output goes to a
    // pipe.
    context.out().flush();
    // With --refreshes 2, refresh 1 sleeps and refresh 2 returns, so exactly two snapshots print.
    if (!watch || (refreshes_ > 0 && refresh >= refreshes_))
      return kExitOk;
    if (!inPlace && !context.json())
      context.out() << '\n';
    // The wait between refreshes goes through the session's clock.
    session->clock().SleepFor(std::chrono::seconds(watchSeconds_));
  }
}

}  // namespace zpk::cli
