/*
 * Implements global set. It registers the options, checks that something is to change, parses the
 * FIELD=VALUE assignments into a GlobalConfig and reads the new administrator password. Apply
 * first tries the assignments on a scratch record, then repeats them on the stored record inside
 * UpdateGlobalConfig and reports the result. After the password has been read, its buffers and the
 * copied record are wiped with explicit_bzero on every path.
 */
#include "cli/global_set_command.h"

#include <string.h>

#include <cstring>

#include "cli/cli_context.h"
#include "cli/field_help.h"
#include "cli/field_values.h"
#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "session/result_texts.h"
#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::cli {

void GlobalSetCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("FIELD=VALUE", assignments_,
                 "GlobalConfig fields by registry value name; certPath takes text");
  app.add_option("--new-admin-password-file", newPasswordFile_,
                 "File holding the new administrator password, up to 120 characters "
                 "(\"-\": standard input)");
  app.footer(GlobalFieldsHelp());
}

int GlobalSetCommand::CheckUsage(CliContext& context) {
  if (!assignments_.empty() || !newPasswordFile_.empty())
    return kExitOk;
  context.Error("nothing to change: give FIELD=VALUE or --new-admin-password-file");
  return kExitUsage;
}

int GlobalSetCommand::Assign(CliContext& context, store::GlobalConfig* global) const {
  for (const std::string& assignment : assignments_) {
    // When "=" is missing, equals stays npos: name is the whole word and value is empty, and both
    // branches below refuse it as a usage error.
    size_t equals = assignment.find('=');
    std::string name = assignment.substr(0, equals);
    std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    // certPath is matched by its folded name, so "CERTPATH=/x" also takes this branch. "certPath"
    // without "=" falls through to the numeric lookup and is refused there.
    if (equals != std::string::npos && platform::FoldName(name) == "certpath") {
      bool cut = false;
      if (!NarrowArgument(context, "certPath", value, global->certPath, sizeof global->certPath,
                          &cut)) {
        return kExitUsage;
      }
      // A value that had to be shortened is refused rather than stored cut.
      if (cut) {
        context.Error("certPath takes at most 64 characters");
        return kExitUsage;
      }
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
    // A later assignment to the same field overwrites an earlier one, so "PingDelay=1 PingDelay=2"
    // stores 2.
    store::SetNumber(global, entry->field, *code);
  }
  return kExitOk;
}

int GlobalSetCommand::ReadNewPassword(CliContext& context, std::string* password) const {
  if (newPasswordFile_.empty())
    return kExitOk;
  std::string error;
  if (!ReadSecret(newPasswordFile_, password, &error)) {
    context.Error(error);
    return kExitFailed;
  }
  // The file was read successfully, but an empty password or one longer than
  // kAdminPasswordMaxLength is a usage error, not a read failure.
  if (password->empty() || password->size() > store::kAdminPasswordMaxLength) {
    context.Error("the administrator password takes 1 to 120 characters");
    return kExitUsage;
  }
  return kExitOk;
}

namespace {

void SetAdminPassword(store::GlobalConfig* global, const std::string& password) {
  auto length = static_cast<uint32_t>(password.size());
  // Zeroing first leaves no byte of the old password behind. The length is then written as a
  // 32-bit value at its offset and the text at its own offset, and any bytes after the text stay
  // zero.
  std::memset(global->adminPWD, 0, sizeof global->adminPWD);
  std::memcpy(global->adminPWD + store::kAdminPasswordLengthOffset, &length, sizeof length);
  std::memcpy(global->adminPWD + store::kAdminPasswordTextOffset, password.data(), password.size());
}

}  // namespace

int GlobalSetCommand::Apply(CliContext& context, session::Session& session) {
  // The assignments are checked once on a scratch record, so that nothing is written after a
  // usage error; the same assignments then edit the stored record inside the transaction.
  store::GlobalConfig edited{};
  int status = Assign(context, &edited);
  std::string password;
  if (status == kExitOk)
    status = ReadNewPassword(context, &password);
  if (status != kExitOk) {
    explicit_bzero(password.data(), password.size());
    return status;
  }
  int result = session.globals().UpdateGlobalConfig([&](store::GlobalConfig& global) {
    // The status is not checked here, because the same assignments already passed on the scratch
    // record.
    Assign(context, &global);
    if (!newPasswordFile_.empty())
      SetAdminPassword(&global, password);
    // edited takes the merged record, so the range texts after a failed save describe what was
    // actually attempted, including fields that another writer stored.
    edited = global;
  });
  explicit_bzero(password.data(), password.size());
  // After the lambda, edited holds a copy of the new password, so its adminPWD is wiped as well.
  explicit_bzero(edited.adminPWD, sizeof edited.adminPWD);
  if (result != store::kResultDone) {
    ReportMessage(context, result, session::kSaveGlobalFailedText);
    // Each range text is printed after the failure message, one per line.
    for (const std::string& text : session::GlobalRangeTexts(edited))
      context.err() << text << '\n';
    return kExitFailed;
  }
  return ReportOutcome(context, result);
}

}  // namespace zpk::cli
