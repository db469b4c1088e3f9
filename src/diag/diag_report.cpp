/*
 * Builds the diagnostics report and saves it to a file. ReadReportRegistryValues fills only the
 * registry fields of a ReportInputs: SwitchedIRQ, DriverFullVersion and the count of profile keys.
 * The caller must set the status, store records, names and counts before BuildReportLines formats
 * the whole struct. BuildReportLines reads nothing outside its argument, so equal inputs give
 * equal lines. WriteReport then writes the lines to disk. Formatted lines go through Line, which
 * caps each one at kReportLineMax characters, and fixed-width record text goes through Text, so a
 * field without a terminator stays within its bounds.
 */
#include "diag/diag_report.h"

#include <cstdio>
#include <cstring>

#include "store/registry_access.h"

namespace zpk::diag {

namespace {

// One byte more than kReportLineMax holds the terminator that snprintf always writes. A formatted
// line therefore keeps at most kReportLineMax characters, and longer output is cut without notice.
constexpr size_t kLineBufferSize = kReportLineMax + 1;

template <typename... Args>
std::string Line(const char* format, Args... args) {
  char buffer[kLineBufferSize];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// A record's text field, stopping at its width when the terminator is missing.
template <size_t N>
std::string Text(const char (&field)[N]) {
  // strnlen stops at N. A 16-byte field with no terminator gives 16 characters instead of reading
  // past the array.
  return std::string(field, strnlen(field, N));
}

int Int(uint32_t value) {
  // Gives %d the int argument that printf needs. Narrower fields, such as the IP bytes, promote to
  // int by themselves and do not go through this.
  return static_cast<int>(value);
}

}  // namespace

void ReadReportRegistryValues(platform::Registry& registry, ReportInputs* inputs) {
  store::RegistryAccess access(registry);
  uint32_t value = 0;
  // ConfigKeyPath may give nothing. In that case SwitchedIRQ is not read and switchedIrq stays as
  // it was.
  const auto globalKey = store::ConfigKeyPath(store::kGlobalIndex);
  // ReadDwordValue returns 0 on success. For any other result the optional is left as it was, and
  // BuildReportLines then prints the form used for a missing value.
  if (globalKey && access.ReadDwordValue(*globalKey, kSwitchedIrqValue, &value) == 0)
    inputs->switchedIrq = value;
  if (access.ReadDwordValue(kReportParmsKey, kDriverFullVersionValue, &value) == 0)
    inputs->driverFullVersion = value;
  // Reset before counting, so a ReportInputs that is used again starts from zero.
  inputs->configKeysFound = 0;
  for (int n = store::kFirstProfileIndex; n <= store::kMaxProfiles; ++n) {
    char name[16];
    // Two digits with a leading zero: n = 7 gives Config07.
    std::snprintf(name, sizeof name, "Config%02d", n);
    // Only whether the key exists is tested, so an empty profile key still counts.
    if (registry.KeyExists(std::string(kReportConfigsKey) + "\\" + name))
      ++inputs->configKeysFound;
  }
}

std::vector<std::string> BuildReportLines(const ReportInputs& in) {
  const adapter::StatusRecord& s = in.status;
  const store::GlobalConfig& g = in.global;
  const uint32_t driverVersion = s.driverVersion;
  std::vector<std::string> lines;
  lines.push_back("***Diagnostics***");
  // 0x00010203 prints as Driver v1.02.03. Everything from bit 16 up is the first part, and each
  // lower byte is one more part.
  lines.push_back(Line("ZPK v%s Driver v%1d.%02d.%02d", in.versionText.c_str(),
                       Int(driverVersion >> 16), Int((driverVersion >> 8) & 0xFF),
                       Int(driverVersion & 0xFF)));
  lines.push_back(Line("cardstate %d, eapType %d, bitRate %d, txPower %d", Int(s.cardState),
                       Int(s.eapType), Int(s.bitRate), Int(s.txPower)));
  lines.push_back(Line("channel %d, rssi %d ", Int(s.channel), static_cast<int>(s.rssi)));
  lines.push_back(Line("Client Name:%s IP: %d.%d.%d.%d", Text(s.clientName).c_str(), s.clientIp[0],
                       s.clientIp[1], s.clientIp[2], s.clientIp[3]));
  // %02x prints lower-case hex with two digits, so byte 0x0A appears as 0a. The bytes are joined
  // by dots.
  lines.push_back(Line("Client MAC: %02x.%02x.%02x.%02x.%02x.%02x", s.clientMac[0], s.clientMac[1],
                       s.clientMac[2], s.clientMac[3], s.clientMac[4], s.clientMac[5]));
  lines.push_back(Line(" AP Name:%s IP: %d.%d.%d.%d", Text(s.apName).c_str(), s.apIp[0], s.apIp[1],
                       s.apIp[2], s.apIp[3]));
  lines.push_back(Line("AP MAC: %02x.%02x.%02x.%02x.%02x.%02x", s.apMac[0], s.apMac[1], s.apMac[2],
                       s.apMac[3], s.apMac[4], s.apMac[5]));
  lines.push_back(Line("Profile Name: %s", Text(s.configName).c_str()));
  lines.push_back(Line("%d configs, current %d, name %s", Int(in.numConfigs),
                       static_cast<int>(in.activeIndex), in.activeName.c_str()));
  lines.push_back("Global Settings Dump:");
  lines.push_back(Line(" frag %d RTS %d RX div %d, TX div %d auth %d", Int(g.Frag), Int(g.RTS),
                       Int(g.RxDiversity), Int(g.TxDiversity), Int(g.authTimeout)));
  lines.push_back(Line(" Roam trig %d delta %d period %d ", Int(g.RoamTrigger), Int(g.RoamDelta),
                       Int(g.RoamPeriod)));
  lines.push_back(Line(" BTcoexist %d LEDused %d RegDomain %d txMax %d ", Int(g.BTCoexist),
                       Int(g.LEDused), Int(g.RegDomain), Int(g.TxMax)));
  lines.push_back(Line(" PING payload %d timeout %d delay %d", Int(g.PingPayload),
                       Int(g.PingTimeout), Int(g.PingDelay)));
  lines.push_back(Line(" RadioState %d FCCtest %d AdminOverride %d", Int(g.RadioState),
                       Int(g.FCCtest), Int(g.AdminOverride)));
  lines.push_back(Line(" Cert path %s", Text(g.certPath).c_str()));
  lines.push_back(Line(" Limited Chan Set 0x%X", static_cast<unsigned>(g.bLRS)));
  lines.push_back(Line(" Roam Avg Window %d", Int(g.avgWindow)));
  lines.push_back(Line(" Probe Delay %d", Int(g.probeDelay)));
  lines.push_back(Line(" Polled Mode %d", Int(g.polledIRQ)));
  // Printed only when SwitchedIRQ was read and is non-zero. A missing or zero value adds no line.
  if (in.switchedIrq && *in.switchedIrq != 0)
    lines.push_back(" IRQs disabled");
  if (in.driverFullVersion) {
    const uint32_t v = *in.driverFullVersion;
    // One byte per part, from the top: 0x01020304 prints as v1.02.03.04.
    lines.push_back(Line("DriverFullVersion v%1d.%02d.%02d.%02d", Int(v >> 24),
                         Int((v >> 16) & 0xFF), Int((v >> 8) & 0xFF), Int(v & 0xFF)));
  } else {
    // Printed in place of the version when the value could not be read.
    lines.push_back(" DriverFullVersion: --");
  }
  lines.push_back(Line("Config Dump %s", in.activeName.c_str()));
  // The third-party record is dumped without SSID or security fields, so its dump has three lines
  // where a profile's has five.
  if (in.activeIndex != store::kThirdPartyIndex) {
    const store::ProfileRecord& p = in.profile;
    lines.push_back(Line(" client name %s", Text(p.ClientName).c_str()));
    lines.push_back(Line(" PowerSave %d TxPower %d ", Int(p.PowerSave), Int(p.TxPower)));
    lines.push_back(Line(" bitrate %d radioMode %d", Int(p.BitRate), Int(p.RadioMode)));
    lines.push_back(Line(" SSID %s", Text(p.SSID).c_str()));
    lines.push_back(Line(" authType %d eapType %d wepType %d", Int(p.AuthType), Int(p.EAPType),
                         Int(p.WEPType)));
  } else {
    const store::ThirdPartyConfig& t = in.thirdParty;
    lines.push_back(Line(" client name %s", Text(t.ClientName).c_str()));
    lines.push_back(Line(" PowerSave %d TxPower %d ", Int(t.PowerSave), Int(t.TxPower)));
    lines.push_back(Line(" bitrate %d radioMode %d", Int(t.BitRate), Int(t.RadioMode)));
  }
  // The count of existing profile keys from ReadReportRegistryValues. It is separate from
  // numConfigs and may differ from it.
  lines.push_back(Line("%d Configs found", in.configKeysFound));
  lines.push_back("---End Diagnostics---");
  return lines;
}

bool WriteReport(const std::string& path, const std::vector<std::string>& lines) {
  // Binary mode writes the CR LF bytes exactly as given, with no newline translation.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return false;
  bool ok = true;
  for (const auto& line : lines) {
    // The cut applies to any line passed in, not only to Line's output. A 200-character line is
    // written as its first 159 characters plus CR LF.
    const std::string text = line.substr(0, kReportLineMax) + "\r\n";
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
      ok = false;
      break;
    }
  }
  // fclose runs even after a failed write, so the file is always closed. A failed close alone also
  // makes the result false.
  return std::fclose(file) == 0 && ok;
}

}  // namespace zpk::diag
