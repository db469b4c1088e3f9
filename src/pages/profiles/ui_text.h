#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts the page models hand to their views. The English text, with "%1", "%2" ... standing for
// the arguments, is also the key a view translates it by, so a source text never changes once
// released; arguments (numbers, profile names) are filled in after translation.

namespace zpk::pages {

struct UiText {
  std::string source;
  std::vector<std::string> args;

  // The source with its arguments filled in.
  std::string English() const;
  bool operator==(const UiText&) const = default;
};

// A text of the program's own wording, without arguments.
UiText Text(std::string_view english);

// A text that is data rather than wording (a profile name, a number): never translated.
UiText Verbatim(std::string text);

}  // namespace zpk::pages
