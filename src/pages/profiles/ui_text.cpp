/*
 * Builds UiText values and renders their English form by putting the arguments in place of the
 * source's placeholders.
 */
#include "pages/profiles/ui_text.h"

namespace zpk::pages {

namespace {
constexpr const char* kVerbatimSource = "%1";
}  // namespace

std::string UiText::English() const {
  std::string out;
  for (size_t i = 0; i < source.size(); ++i) {
    // Only %1..%9 with a matching argument are replaced, so "%0", a trailing '%', or "%3" with two
    // arguments stay as written. "Saved %1" with args {"Home"} gives "Saved Home".
    bool placeholder = source[i] == '%' && i + 1 < source.size() && source[i + 1] >= '1' &&
                       source[i + 1] <= '9' &&
                       static_cast<size_t>(source[i + 1] - '1') < args.size();
    if (placeholder) {
      out += args[static_cast<size_t>(source[++i] - '1')];
      continue;
    }
    out += source[i];
  }
  return out;
}

UiText Text(std::string_view english) {
  return {std::string(english), {}};
}

UiText Verbatim(std::string text) {
  // The whole text is the only argument of a "%1" source, so English() returns it unchanged, even
  // when it contains '%'.
  return {kVerbatimSource, {std::move(text)}};
}

}  // namespace zpk::pages
