/*
 * Implements reg query. With VALUE it queries that one value, otherwise it lists the key's values
 * and subkeys. Output is either a listing headed by the rooted key name or a JSON object with key,
 * values and, for a whole key, subkeys.
 */
#include "cli/reg_query_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"
#include "cli/reg_values.h"
#include "platform/reg_file.h"

namespace zpk::cli {

namespace {

void PrintValue(CliContext& context, const platform::RegValue& value) {
  context.out() << "    " << value.name << "    " << RegTypeName(value.type) << "    "
                << DisplayData(value) << '\n';
}

nlohmann::json JsonValue(const platform::RegValue& value) {
  return {{"name", value.name}, {"type", RegTypeName(value.type)}, {"data", JsonData(value)}};
}

}  // namespace

void RegQueryCommand::ConfigureOptions(CLI::App& app) {
  valueOption_ = app.add_option("VALUE", value_, "Value name; without it, the whole key is shown");
}

int RegQueryCommand::Apply(CliContext& context, platform::Registry& registry,
                           const std::string& path) {
  std::string rooted = platform::RootedFromKeyPath(path);
  std::vector<platform::RegValue> values;
  std::vector<std::string> subkeys;
  platform::RegStatus status;
  bool oneValue = valueOption_->count() > 0;
  if (oneValue) {
    // One slot is made so QueryValue can fill it and the same printing loops serve both cases.
    values.resize(1);
    status = registry.QueryValue(path, value_, &values[0]);
  } else {
    status = registry.EnumValues(path, &values);
    // Subkeys are read only when the values were listed, so the first failure decides the status.
    if (status == platform::RegStatus::kOk)
      status = registry.EnumSubkeys(path, &subkeys);
  }
  if (status != platform::RegStatus::kOk)
    return FailOnStatus(context, status);

  if (context.json()) {
    nlohmann::json document = {{"key", rooted}, {"values", nlohmann::json::array()}};
    for (const auto& value : values)
      document["values"].push_back(JsonValue(value));
    if (!oneValue)
      document["subkeys"] = subkeys;
    context.PrintJson(document);
    return kExitOk;
  }
  context.out() << rooted << '\n';
  for (const auto& value : values)
    PrintValue(context, value);
  // Each subkey prints after a blank line as its full rooted path, e.g. subkey Bar prints as
  // rooted\Bar.
  for (const auto& subkey : subkeys)
    context.out() << '\n' << rooted << '\\' << subkey << '\n';
  return kExitOk;
}

}  // namespace zpk::cli
