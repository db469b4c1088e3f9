#pragma once

#include <string>
#include <string_view>

namespace zpk::cli {

// The completion script of `shell` ("bash", "zsh" or "fish"); empty for another shell. Each
// script asks "zpkctl completion words -- WORD..." for the candidates, so that they follow the
// command table of the zpkctl that is installed and the profiles that are stored.
std::string CompletionScript(std::string_view shell);

}  // namespace zpk::cli
