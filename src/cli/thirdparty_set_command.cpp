#include "cli/thirdparty_set_command.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/field_help.h"
#include "cli/field_values.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::cli {

void ThirdPartySetCommand::Configure(CLI::App& app) {
  app.add_option("FIELD=VALUE", assignments_,
                 "ClientName, TxPower, PowerSave, BitRate or RadioMode; VALUE a code or its label")
      ->required();
  app.footer(ThirdPartyFieldsHelp());
}

int ThirdPartySetCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  store::ThirdPartyConfig record;
  session->globals().ReadThirdPartyConfig(&record);
  for (const std::string& assignment : assignments_) {
    size_t equals = assignment.find('=');
    const store::RecordField* field =
        equals == std::string::npos ? nullptr
                                    : store::FindThirdPartyField(assignment.substr(0, equals));
    if (field == nullptr) {
      context.Error("expected FIELD=VALUE with a third-party field: " + assignment);
      return kExitUsage;
    }
    std::string value = assignment.substr(equals + 1);
    if (field->kind == store::FieldKind::kText) {
      // Copied up to the field's width; the store refuses a name left without terminator.
      char* text = store::TextField(&record, *field);
      std::memset(text, 0, field->width);
      std::memcpy(text, value.data(), std::min<size_t>(value.size(), field->width));
      continue;
    }
    std::optional<uint32_t> code = ParseFieldValue(field->name, value);
    if (!code) {
      context.Error("not a value of " + std::string(field->name) + ": " + value);
      return kExitUsage;
    }
    store::SetNumber(&record, *field, *code);
  }
  int result = session->globals().CommitThirdPartyConfig(&record);
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
