/*
 * Implements reg import: the file is read up to kMaxFileBytes, every operation is parsed, and only
 * then is the registry opened and the operations applied with ApplyRegFile. A parse error names
 * its line and stops before anything is written.
 */
#include "cli/reg_import_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "platform/bounded_read.h"
#include "platform/reg_file_registry.h"

namespace zpk::cli {

namespace {

constexpr int kBadFile = 1;
// Far above any configuration tree the product writes; beyond it a file is not one of ours.
constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

}  // namespace

void RegImportCommand::Configure(CLI::App& app) {
  app.add_option("FILE", file_, "Registry-editor file (.reg)")->required();
}

int RegImportCommand::Execute(CliContext& context) {
  std::vector<uint8_t> bytes;
  std::string readError;
  if (!platform::ReadFileBounded(file_, kMaxFileBytes, &bytes, &readError))
    return context.Fail(kBadFile, readError);
  std::vector<platform::RegFileOp> ops;
  platform::RegFileError error;
  if (!platform::ParseRegFile(bytes, &ops, &error)) {
    return context.Fail(kBadFile, file_ + " line " + std::to_string(error.line) + ": " +
                                      error.message + ". Nothing was imported.");
  }
  // The registry is opened only after the whole file has parsed, so a malformed file never reaches
  // it.
  platform::Registry* registry = context.registry();
  if (!registry)
    return kExitFailed;
  if (platform::ApplyRegFile(*registry, ops) != platform::RegStatus::kOk)
    return FailOnStatus(context, platform::RegStatus::kFailed);
  if (context.json())
    context.PrintJson({{"result", 0}, {"operations", ops.size()}});
  return kExitOk;
}

}  // namespace zpk::cli
