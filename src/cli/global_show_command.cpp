#include "cli/global_show_command.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/field_values.h"
#include "cli/profile_view.h"
#include "cli/store_session.h"
#include "store/record_fields.h"

namespace zpk::cli {

void GlobalShowCommand::Configure(CLI::App&) {}

int GlobalShowCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  store::GlobalConfig global;
  session->globals().ReadGlobalConfigLive(&global);
  nlohmann::ordered_json fields;
  for (const store::GlobalNumericField& entry : store::kGlobalNumericFields) {
    fields[std::string(entry.field.name)] =
        FieldValueText(entry.field.name, store::GetNumber(&global, entry.field));
  }
  fields[std::string(store::kCertPathField.name)] =
      std::string(global.certPath, strnlen(global.certPath, sizeof global.certPath));
  fields[std::string(store::kAdminPwdField.name)] = kHiddenSecret;
  if (context.json()) {
    nlohmann::ordered_json document = {{"result", 0}};
    document["global"] = fields;
    context.out() << document.dump(2) << '\n';
    return kExitOk;
  }
  for (const auto& [name, value] : fields.items())
    context.out() << name << ": " << value.get<std::string>() << '\n';
  return kExitOk;
}

}  // namespace zpk::cli
