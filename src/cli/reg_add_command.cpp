/*
 * Implements reg add on top of RegKeyCommand. The options give an optional value name, a type word
 * and data text. CheckUsage turns these into type_ and data_ before the registry opens. Apply then
 * creates the key and, when VALUE was given, sets the value, with both steps committed in one
 * registry transaction.
 */
#include "cli/reg_add_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "cli/reg_values.h"

namespace zpk::cli {

void RegAddCommand::ConfigureOptions(CLI::App& app) {
  valueOption_ = app.add_option("VALUE", value_, "Value name; without it, only the key is made");
  app.add_option("--type", typeWord_, "Value type: dword, sz or binary (default sz)");
  app.add_option("--data", dataText_,
                 "Data: a number (decimal or 0x-hex) for dword, text for sz, hex digit pairs "
                 "for binary");
}

int RegAddCommand::CheckUsage(CliContext& context) {
  type_ = RegTypeFromWord(typeWord_);
  if (!type_) {
    return context.Usage("unknown value type: " + typeWord_ + " (dword, sz or binary)");
  }
  std::string error;
  // For dword a missing --data is a usage error, since ParseDword rejects empty text.
  if (ParseData(*type_, dataText_, &data_, &error))
    return kExitOk;
  return context.Usage(error);
}

int RegAddCommand::Apply(CliContext& context, platform::Registry& registry,
                         const std::string& path) {
  platform::RegistryTransaction transaction(registry);
  platform::RegStatus status =
      transaction.began() ? registry.CreateKey(path) : platform::RegStatus::kFailed;
  // Only the option's count tells a missing VALUE from an empty one, so an explicitly empty name
  // still sets a value.
  if (status == platform::RegStatus::kOk && valueOption_->count() > 0)
    status = registry.SetValue(path, value_, *type_, data_);
  if (status == platform::RegStatus::kOk)
    status = transaction.Commit();
  return ReportStatus(context, status);
}

}  // namespace zpk::cli
