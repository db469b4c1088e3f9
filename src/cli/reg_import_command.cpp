#include "cli/reg_import_command.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "platform/reg_file_registry.h"

namespace zpk::cli {

namespace {

constexpr int kBadFile = 1;

}  // namespace

void RegImportCommand::Configure(CLI::App& app) {
  app.add_option("FILE", file_, "Registry-editor file (.reg)")->required();
}

int RegImportCommand::Execute(CliContext& context) {
  std::ifstream in(file_, std::ios::binary);
  if (!in)
    return context.Fail(kBadFile, "cannot open " + file_);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad())
    return context.Fail(kBadFile, "cannot read " + file_);
  std::vector<platform::RegFileOp> ops;
  platform::RegFileError error;
  if (!platform::ParseRegFile(bytes, &ops, &error)) {
    return context.Fail(kBadFile, file_ + " line " + std::to_string(error.line) + ": " +
                                      error.message + ". Nothing was imported.");
  }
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
