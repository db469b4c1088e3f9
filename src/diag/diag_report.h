#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapter/status_record.h"
#include "platform/registry.h"
#include "store/records.h"

// The diagnostics report: a text snapshot of the adapter's live state and the stored
// configuration. Gathering the values (store, registry) is apart from formatting them, so the
// lines can be checked for any state.

namespace zpk::diag {

inline constexpr std::string_view kReportParmsKey = "Comm\\ZODUZ10A1\\Parms";
inline constexpr std::string_view kReportConfigsKey = "Comm\\ZODUZ10A1\\Parms\\Configs";
inline constexpr std::string_view kDriverFullVersionValue = "DriverFullVersion";
inline constexpr std::string_view kSwitchedIrqValue = "SwitchedIRQ";
// A line holds at most this many characters before its CR LF.
inline constexpr size_t kReportLineMax = 159;

struct ReportInputs {
  adapter::StatusRecord status{};  // the latest live snapshot
  std::string versionText;
  uint32_t numConfigs = 0;  // 0 when it cannot be read
  store::ConfigIndex activeIndex = 0;
  std::string activeName;          // "ThirdPartyConfig" for index 0
  store::GlobalConfig global{};    // read fresh, RadioState live
  store::ProfileRecord profile{};  // the active profile (index non-zero)
  store::ThirdPartyConfig thirdParty{};
  std::optional<uint32_t> switchedIrq;        // the GlobalConfig key's SwitchedIRQ
  std::optional<uint32_t> driverFullVersion;  // DriverFullVersion under kReportParmsKey
  int configKeysFound = 0;                    // Config01..Config20 under kReportConfigsKey
};

// The registry-only inputs: SwitchedIRQ, DriverFullVersion and the count of profile keys.
void ReadReportRegistryValues(platform::Registry& registry, ReportInputs* inputs);

// Every line of the report in order, each cut to kReportLineMax characters. No secret field
// appears.
std::vector<std::string> BuildReportLines(const ReportInputs& inputs);

// Creates (or replaces) the file and writes every line with CR LF. False when the file cannot
// be created or a write fails; the remaining lines are then not written.
bool WriteReport(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zpk::diag
