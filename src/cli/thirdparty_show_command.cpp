#include "cli/thirdparty_show_command.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/field_values.h"
#include "cli/store_session.h"
#include "store/record_fields.h"

namespace zpk::cli {

void ThirdPartyShowCommand::Configure(CLI::App&) {}

int ThirdPartyShowCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  store::ThirdPartyConfig record;
  session->globals().ReadThirdPartyConfig(&record);
  nlohmann::ordered_json fields;
  for (const store::RecordField& field : store::kThirdPartyFields) {
    if (field.kind == store::FieldKind::kText) {
      const char* text = store::TextField(&record, field);
      fields[std::string(field.name)] = std::string(text, strnlen(text, field.width));
    } else {
      fields[std::string(field.name)] =
          FieldValueText(field.name, store::GetNumber(&record, field));
    }
  }
  if (context.json()) {
    nlohmann::ordered_json document = {{"result", 0}};
    document["thirdparty"] = fields;
    context.out() << document.dump(2) << '\n';
    return kExitOk;
  }
  for (const auto& [name, value] : fields.items())
    context.out() << name << ": " << value.get<std::string>() << '\n';
  return kExitOk;
}

}  // namespace zpk::cli
