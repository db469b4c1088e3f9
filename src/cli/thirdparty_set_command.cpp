/*
 * Applies each FIELD=VALUE word to the third-party record read from the session. Text fields are
 * narrowed into their fixed widths, and the other fields are parsed to codes. The record is then
 * committed, or reported invalid when any text had to be cut. The first bad word ends the command
 * with a usage exit before anything is written.
 */
#include "cli/thirdparty_set_command.h"

#include "cli/cli_context.h"
#include "cli/field_help.h"
#include "cli/field_values.h"
#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::cli {

void ThirdPartySetCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("FIELD=VALUE", assignments_,
                 "ClientName, TxPower, PowerSave, BitRate or RadioMode; VALUE a code or its label")
      ->required();
  app.footer(ThirdPartyFieldsHelp());
}

int ThirdPartySetCommand::Apply(CliContext& context, session::Session& session) {
  // The whole stored record is read first, so fields no assignment names keep their stored values
  // when it is committed.
  store::ThirdPartyConfig record;
  session.globals().ReadThirdPartyConfig(&record);
  bool cut = false;
  for (const std::string& assignment : assignments_) {
    // The name is what precedes the first '='; a word with no '=' leaves `field` null and takes
    // the same usage error as an unknown name.
    size_t equals = assignment.find('=');
    const store::RecordField* field =
        equals == std::string::npos ? nullptr
                                    : store::FindThirdPartyField(assignment.substr(0, equals));
    if (field == nullptr) {
      context.Error("expected FIELD=VALUE with a third-party field: " + assignment);
      return kExitUsage;
    }
    // Everything after the first '=' is the value, so "ClientName=a=b" sets "a=b".
    std::string value = assignment.substr(equals + 1);
    if (field->kind == store::FieldKind::kText) {
      bool fieldCut = false;
      if (!NarrowArgument(context, field->name, value, store::TextField(&record, *field),
                          field->width, &fieldCut)) {
        return kExitUsage;
      }
      // Cuts are only gathered here; later assignments are still checked before the outcome is
      // chosen.
      cut = cut || fieldCut;
      continue;
    }
    // A failed parse leaves the record untouched, since the return comes before any commit.
    std::optional<uint32_t> code = ParseFieldValue(field->name, value);
    if (!code) {
      context.Error("not a value of " + std::string(field->name) + ": " + value);
      return kExitUsage;
    }
    store::SetNumber(&record, *field, *code);
  }
  // Text that does not fit makes the record invalid, as the store would find it.
  return ReportOutcome(context, cut ? store::kResultInvalidRecord
                                    : session.globals().CommitThirdPartyConfig(&record));
}

}  // namespace zpk::cli
