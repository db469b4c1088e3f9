/*
 * Lists every profile with its 1-based number, name, SSID and security label, and stars the active
 * one. Text mode prints each line as it goes; --json collects entries and prints one document at
 * the end. A profile whose bit is set in the missing mask is shown by number only.
 */
#include "cli/profile_list_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/field_values.h"
#include "session/session.h"
#include "session/text_narrowing.h"

namespace zpk::cli {

void ProfileListCommand::Configure(CLI::App&) {}

int ProfileListCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  // Room for kMaxProfiles records; ReadAllProfiles fills the first count of them and sets the
  // missing mask.
  store::ProfileRecord profiles[store::kMaxProfiles];
  uint32_t count = 0;
  uint32_t missing = 0;
  session->store().ReadAllProfiles(profiles, &count, &missing);
  // active starts at 0, which no 1-based index equals, so nothing is starred unless
  // GetActiveConfig sets it.
  store::ConfigIndex active = 0;
  session->store().GetActiveConfig(&active, nullptr);
  nlohmann::json list = nlohmann::json::array();
  for (uint32_t i = 0; i < count; ++i) {
    const store::ProfileRecord& profile = profiles[i];
    // Profile numbers are 1-based: array slot 0 is profile 1.
    auto index = static_cast<store::ConfigIndex>(i + 1);
    std::string name = session::WidenField(profile.ConfigName, sizeof profile.ConfigName);
    std::string ssid = session::WidenField(profile.SSID, sizeof profile.SSID);
    std::string security = FieldValueText("WEPType", profile.WEPType);
    // Bit i of missing marks profile i+1: a mask of 0b100 marks profile 3 as missing.
    bool keyMissing = (missing >> i) & 1u;
    if (context.json() && keyMissing) {
      list.push_back({{"index", index}, {"missing", true}, {"active", index == active}});
    } else if (keyMissing) {
      context.out() << (index == active ? "* " : "  ") << index
                    << "  (missing: no stored profile)\n";
    } else if (context.json()) {
      list.push_back({{"index", index},
                      {"name", name},
                      {"ssid", ssid},
                      {"security", security},
                      {"active", index == active}});
    } else {
      context.out() << (index == active ? "* " : "  ") << index << "  " << name << "  SSID=" << ssid
                    << "  WEPType=" << security << '\n';
    }
  }
  // In JSON mode nothing was printed in the loop; result 0 and the active number go with the list.
  if (context.json())
    context.PrintJson({{"result", 0}, {"active", active}, {"profiles", list}});
  return kExitOk;
}

}  // namespace zpk::cli
