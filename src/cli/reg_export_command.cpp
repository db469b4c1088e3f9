/*
 * Implements reg export: the key and everything below it are collected, formatted as
 * registry-editor file bytes and written with WritePrivateFile; with --json the key count and file
 * name are reported.
 */
#include "cli/reg_export_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "platform/private_file.h"
#include "platform/reg_file_registry.h"

namespace zpk::cli {

namespace {

constexpr int kFileFailure = 1;

}  // namespace

void RegExportCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("FILE", file_, "File to write")->required();
}

int RegExportCommand::Apply(CliContext& context, platform::Registry& registry,
                            const std::string& path) {
  std::vector<platform::RegFileKey> keys;
  platform::RegStatus status = platform::CollectRegFileKeys(registry, path, &keys);
  // Collection fails before any file is written, so a missing key leaves FILE untouched.
  if (status != platform::RegStatus::kOk)
    return FailOnStatus(context, status);
  std::vector<uint8_t> bytes = platform::FormatRegFile(keys);
  std::string error;
  if (!platform::WritePrivateFile(
          file_, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &error))
    return context.Fail(kFileFailure, error);
  if (context.json())
    context.PrintJson({{"result", 0}, {"keys", keys.size()}, {"file", file_}});
  return kExitOk;
}

}  // namespace zpk::cli
