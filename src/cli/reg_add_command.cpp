#include "cli/reg_add_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "cli/reg_values.h"

namespace zpk::cli {

void RegAddCommand::Configure(CLI::App& app) {
  app.add_option("KEY", key_, "Key, as HKEY_LOCAL_MACHINE\\... or HKLM\\...")->required();
  valueOption_ = app.add_option("VALUE", value_, "Value name; without it, only the key is made");
  app.add_option("--type", type_, "Value type: dword, sz or binary (default sz)");
  app.add_option("--data", data_,
                 "Data: a number (decimal or 0x-hex) for dword, text for sz, hex digit pairs "
                 "for binary");
}

int RegAddCommand::Execute(CliContext& context) {
  std::string path;
  if (!KeyArgument(context, key_, &path))
    return kExitUsage;
  std::optional<platform::RegType> type = RegTypeFromWord(type_);
  if (!type) {
    return context.Usage("unknown value type: " + type_ + " (dword, sz or binary)");
  }
  std::vector<uint8_t> data;
  std::string error;
  if (!ParseData(*type, data_, &data, &error)) {
    return context.Usage(error);
  }
  platform::Registry* registry = context.registry();
  if (!registry)
    return kExitFailed;
  platform::RegistryTransaction transaction(*registry);
  platform::RegStatus status =
      transaction.began() ? registry->CreateKey(path) : platform::RegStatus::kFailed;
  if (status == platform::RegStatus::kOk && valueOption_->count() > 0)
    status = registry->SetValue(path, value_, *type, data);
  if (status == platform::RegStatus::kOk)
    status = transaction.Commit();
  if (status != platform::RegStatus::kOk)
    return FailOnStatus(context, status);
  if (context.json())
    context.PrintJson({{"result", 0}});
  return kExitOk;
}

}  // namespace zpk::cli
