#include "cli/global_set_command.h"

#include <string.h>

#include <cstring>

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/field_help.h"
#include "cli/field_values.h"
#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

constexpr const char* kSaveFailedMessage = "Error saving global settings.";

// The fields whose range failures have a message of their own, in the order they are shown.
struct RangeMessage {
  const char* field;
  const char* message;
};
constexpr RangeMessage kRangeMessages[] = {
    {"scanDFSTime", "DFS Scan Time must be between 20 and 500."},
    {"Frag", "Fragmentation Threshold must be between 256 and 2346."},
    {"RTS", "RTS Threshold must be between 0 and 2347."},
};

void ReportRangeMessages(CliContext& context, const store::GlobalConfig& global) {
  for (const RangeMessage& range : kRangeMessages) {
    const store::GlobalNumericField* entry = store::FindGlobalNumericField(range.field);
    if (!entry->repair.Accepts(store::GetNumber(&global, entry->field)))
      context.err() << range.message << '\n';
  }
}

}  // namespace

void GlobalSetCommand::Configure(CLI::App& app) {
  app.add_option("FIELD=VALUE", assignments_,
                 "GlobalConfig fields by registry value name; certPath takes text");
  app.add_option("--new-admin-password-file", newPasswordFile_,
                 "File holding the new administrator password, up to 120 characters "
                 "(\"-\": standard input)");
  app.footer(GlobalFieldsHelp());
}

int GlobalSetCommand::Execute(CliContext& context) {
  if (assignments_.empty() && newPasswordFile_.empty()) {
    context.Error("nothing to change: give FIELD=VALUE or --new-admin-password-file");
    return kExitUsage;
  }
  if (newPasswordFile_ == kStandardInput && context.admin_password_file() == kStandardInput) {
    context.Error("only one secret can come from standard input");
    return kExitUsage;
  }
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  store::GlobalConfig global;
  session->globals().ReadGlobalConfig(&global);
  for (const std::string& assignment : assignments_) {
    size_t equals = assignment.find('=');
    std::string name = assignment.substr(0, equals);
    std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    if (equals != std::string::npos && platform::FoldName(name) == "certpath") {
      if (value.size() >= store::kCertPathWidth) {
        context.Error("certPath takes at most 64 characters");
        return kExitUsage;
      }
      std::memset(global.certPath, 0, sizeof global.certPath);
      std::memcpy(global.certPath, value.data(), value.size());
      continue;
    }
    const store::GlobalNumericField* entry = store::FindGlobalNumericField(name);
    std::optional<uint32_t> code = entry && equals != std::string::npos
                                       ? ParseFieldValue(entry->field.name, value)
                                       : std::nullopt;
    if (!code) {
      context.Error("expected FIELD=VALUE with a GlobalConfig field and a number: " + assignment);
      return kExitUsage;
    }
    store::SetNumber(&global, entry->field, *code);
  }
  if (!newPasswordFile_.empty()) {
    std::string password;
    std::string error;
    if (!ReadSecret(newPasswordFile_, &password, &error)) {
      context.Error(error);
      return kExitFailed;
    }
    if (password.empty() || password.size() > store::kAdminPasswordMaxLength) {
      explicit_bzero(password.data(), password.size());
      context.Error("the administrator password takes 1 to 120 characters");
      return kExitUsage;
    }
    auto length = static_cast<uint32_t>(password.size());
    std::memset(global.adminPWD, 0, sizeof global.adminPWD);
    std::memcpy(global.adminPWD + store::kAdminPasswordLengthOffset, &length, sizeof length);
    std::memcpy(global.adminPWD + store::kAdminPasswordTextOffset, password.data(),
                password.size());
    explicit_bzero(password.data(), password.size());
  }
  int result = session->globals().ApplyGlobalConfig(&global);
  explicit_bzero(global.adminPWD, sizeof global.adminPWD);
  if (result != store::kResultDone) {
    ReportMessage(context, result, kSaveFailedMessage);
    ReportRangeMessages(context, global);
    return kExitFailed;
  }
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
