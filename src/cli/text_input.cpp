#include "cli/text_input.h"

#include "session/text_narrowing.h"

namespace zpk::cli {

namespace {

void ReportUnrepresentable(CliContext& context, std::string_view what, std::string_view value) {
  context.Error(std::string(what) + " \"" + std::string(value) +
                "\" has characters that 8-bit text cannot hold (only Latin-1 fits)");
}

}  // namespace

bool NarrowArgument(CliContext& context, std::string_view what, std::string_view value, char* field,
                    size_t width, bool* cut) {
  session::Narrowing narrowing = session::NarrowToField(value, field, width);
  *cut = narrowing.cut;
  if (!narrowing.unrepresentable)
    return true;
  ReportUnrepresentable(context, what, value);
  return false;
}

std::optional<std::string> NameArgument(CliContext& context, std::string_view what,
                                        std::string_view value) {
  bool unrepresentable = false;
  std::string name = session::NarrowText(value, &unrepresentable);
  if (!unrepresentable)
    return name;
  ReportUnrepresentable(context, what, value);
  return std::nullopt;
}

}  // namespace zpk::cli
