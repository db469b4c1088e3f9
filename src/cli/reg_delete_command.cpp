#include "cli/reg_delete_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "platform/registry_tree.h"

namespace zpk::cli {

void RegDeleteCommand::Configure(CLI::App& app) {
  app.add_option("KEY", key_, "Key, as HKEY_LOCAL_MACHINE\\... or HKLM\\...")->required();
  valueOption_ = app.add_option("VALUE", value_, "Value name; without it, the key is deleted");
}

int RegDeleteCommand::Execute(CliContext& context) {
  std::string path;
  if (!KeyArgument(context, key_, &path))
    return kExitUsage;
  platform::Registry* registry = context.registry();
  if (!registry)
    return kExitFailed;
  platform::RegStatus status = valueOption_->count() > 0 ? registry->DeleteValue(path, value_)
                                                         : platform::DeleteKeyTree(*registry, path);
  if (status != platform::RegStatus::kOk)
    return FailOnStatus(context, status);
  if (context.json())
    context.PrintJson({{"result", 0}});
  return kExitOk;
}

}  // namespace zpk::cli
