/*
 * Writes the diagnostics report for the report command. A fresh status, with its connected RSSI
 * clamped, feeds the gathered report inputs, and the lines built from them are written to FILE.
 */
#include "cli/report_command.h"

#include <nlohmann/json.hpp>

#include "cli/printing_sink.h"
#include "diag/diag_report.h"
#include "session/diag_report_inputs.h"
#include "session/session.h"
#include "store/store_results.h"

namespace zpk::cli {

void ReportCommand::Configure(CLI::App& app) {
  // A required positional argument, kept in path_ for Execute.
  app.add_option("FILE", path_, "Report file (replaced when it exists)")->required();
}

int ReportCommand::Execute(CliContext& context) {
  session::Session* opened = context.session();
  if (opened == nullptr)
    return kExitFailed;
  session::Session& session = *opened;
  adapter::StatusRecord status = session.ReadStatus();
  session::ClampConnectedRssi(&status);
  // Any failure to write is reported as kResultBadArgument with the path in the message; with
  // --json a successful write names the file.
  if (!diag::WriteReport(path_,
                         diag::BuildReportLines(session::GatherReportInputs(session, status))))
    return context.Fail(store::kResultBadArgument, "the report could not be written to " + path_);
  if (context.json())
    context.PrintJson({{"result", 0}, {"file", path_}});
  return kExitOk;
}

}  // namespace zpk::cli
