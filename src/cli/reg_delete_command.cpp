/*
 * Implements reg delete: with VALUE it deletes that one value, otherwise DeleteKeyTree removes the
 * key with all its subkeys; the outcome goes through ReportStatus.
 */
#include "cli/reg_delete_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "platform/registry_tree.h"

namespace zpk::cli {

void RegDeleteCommand::ConfigureOptions(CLI::App& app) {
  valueOption_ = app.add_option("VALUE", value_, "Value name; without it, the key is deleted");
}

int RegDeleteCommand::Apply(CliContext& context, platform::Registry& registry,
                            const std::string& path) {
  platform::RegStatus status = valueOption_->count() > 0 ? registry.DeleteValue(path, value_)
                                                         : platform::DeleteKeyTree(registry, path);
  return ReportStatus(context, status);
}

}  // namespace zpk::cli
