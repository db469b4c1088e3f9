/*
 * Grants administrator mode by asking the session whether a password is needed, then getting the
 * password from a file or the terminal and checking it.
 */
#include "cli/admin_gate.h"

#include <string.h>

#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "session/admin_check.h"
#include "store/store_results.h"

namespace zpk::cli {

bool AdminGate::ObtainPassword(CliContext& context, std::string* password) {
  const std::string& passwordFile = context.admin_password_file();
  // When a password file is given it is the only source: a read failure is reported and stops the
  // entry, with no fallback to the prompt.
  if (!passwordFile.empty()) {
    std::string error;
    if (ReadSecret(passwordFile, password, &error))
      return true;
    context.Error(error);
    return false;
  }
  if (PromptSecret(session::kPasswordPromptText, password))
    return true;
  context.Error("no terminal to ask the administrator password on; use --admin-password-file");
  return false;
}

bool AdminGate::Enter(CliContext& context, session::Session& session) {
  switch (session::BeginAdminEntry(session)) {
    case session::AdminEntry::kNoWriteAccess:
      ReportMessage(context, store::kResultRegistryFailure, session::kNoWriteAccessText);
      return false;
    case session::AdminEntry::kGranted:
      return true;
    case session::AdminEntry::kPasswordNeeded:
      break;
  }
  std::string password;
  if (!ObtainPassword(context, &password))
    return false;
  bool accepted = session::CheckAdminPassword(session, password);
  // The password is wiped from memory as soon as it has been checked, whether or not it was
  // accepted.
  explicit_bzero(password.data(), password.size());
  if (!accepted)
    ReportMessage(context, store::kResultRefused, session::kIncorrectPasswordText);
  return accepted;
}

}  // namespace zpk::cli
