#include "cli/text_input.h"

#include <algorithm>

#include "session/text_narrowing.h"

namespace zpk::cli {

namespace {

void ReportUnrepresentable(CliContext& context, std::string_view what, std::string_view value) {
  context.Usage(std::string(what) + " \"" + std::string(value) +
                "\" has characters that 8-bit text cannot hold (only Latin-1 fits)");
}

// A tab or a line end in a name or a field is a slip of the script that typed it, and shows as
// nothing the user could type again.
bool RefusedControlCharacter(CliContext& context, std::string_view what, std::string_view value) {
  bool control = std::any_of(value.begin(), value.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  if (control)
    context.Usage(std::string(what) + " holds a control character (a tab or a line end)");
  return control;
}

}  // namespace

bool NarrowArgument(CliContext& context, std::string_view what, std::string_view value, char* field,
                    size_t width, bool* cut) {
  if (RefusedControlCharacter(context, what, value))
    return false;
  session::Narrowing narrowing = session::NarrowToField(value, field, width);
  *cut = narrowing.cut;
  if (!narrowing.unrepresentable)
    return true;
  ReportUnrepresentable(context, what, value);
  return false;
}

std::optional<std::string> NameArgument(CliContext& context, std::string_view what,
                                        std::string_view value) {
  if (RefusedControlCharacter(context, what, value))
    return std::nullopt;
  bool unrepresentable = false;
  std::string name = session::NarrowText(value, &unrepresentable);
  if (!unrepresentable)
    return name;
  ReportUnrepresentable(context, what, value);
  return std::nullopt;
}

}  // namespace zpk::cli
