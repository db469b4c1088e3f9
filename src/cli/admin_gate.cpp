#include "cli/admin_gate.h"

#include <string.h>

#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "store/admin_access.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

constexpr const char* kNoAccessMessage =
    "You must run ZPK as an administrator in order to configure ZPK settings.";
constexpr const char* kIncorrectPasswordMessage = "Incorrect Password";
constexpr const char* kPasswordPrompt = "Enter Password to configure.";

}  // namespace

bool AdminGate::Enter(CliContext& context, store::GlobalSettings& globals,
                      platform::Registry& registry) {
  if (!store::CanWriteConfig(registry)) {
    ReportMessage(context, store::kResultRegistryFailure, kNoAccessMessage);
    return false;
  }
  store::GlobalConfig global;
  globals.ReadGlobalConfig(&global);
  if (global.AdminOverride != 0)
    return true;
  std::string password;
  std::string error;
  const std::string& passwordFile = context.admin_password_file();
  if (!passwordFile.empty()) {
    if (!ReadSecret(passwordFile, &password, &error)) {
      context.Error(error);
      return false;
    }
  } else if (!PromptSecret(kPasswordPrompt, &password)) {
    context.Error("no terminal to ask the administrator password on; use --admin-password-file");
    return false;
  }
  bool accepted = store::CheckAdminPassword(globals, password);
  explicit_bzero(password.data(), password.size());
  if (!accepted)
    ReportMessage(context, store::kResultRefused, kIncorrectPasswordMessage);
  return accepted;
}

}  // namespace zpk::cli
