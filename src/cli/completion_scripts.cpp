/*
 * Holds the bash, zsh and fish completion scripts as raw string constants and returns a copy of
 * the one that a shell name selects. Each script sends the words typed before the cursor to
 * "zpkctl completion words --" and reads one candidate per line. The line "@files" turns on
 * file-name completion. Candidates that end in "=" are added without a trailing space, so the
 * value can be typed straight after them.
 */
#include "cli/completion_scripts.h"

namespace zpk::cli {

namespace {

// The candidates come one per line; "@files" asks for file names. Fields end in "=" and take
// their value right after it, without a space.
constexpr std::string_view kBashScript =
    R"script(# bash completion for zpkctl (zpkctl completion bash)
_zpkctl() {
  local cur=${COMP_WORDS[COMP_CWORD]} line files=0
  local -a candidates=()
  # A FIELD=VALUE word is split at "=": its value is not completed.
  [[ $cur == = || ${COMP_WORDS[COMP_CWORD-1]} == = ]] && return 0
  while IFS= read -r line; do
    if [[ $line == @files ]]; then
      files=1
    elif [[ -n $line && $line == "$cur"* ]]; then
      candidates+=("$line")
    fi
  done < <(zpkctl completion words -- "${COMP_WORDS[@]:1:COMP_CWORD-1}" 2>/dev/null)
  COMPREPLY=()
  for line in "${candidates[@]}"; do
    [[ $line == *= ]] && compopt -o nospace 2>/dev/null
    COMPREPLY+=("$(printf '%q' "$line")")
  done
  if ((files)); then
    compopt -o filenames 2>/dev/null
    mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -- "$cur")
  fi
  return 0
}
complete -F _zpkctl zpkctl
)script";

// zsh sorts the lines into plain words and FIELD= assignments and adds the assignments with an
// empty suffix (-S ''), so no space follows them. The funcstack test runs the function directly
// when it is loaded as a #compdef file; when the file is sourced, it registers the function with
// compdef instead.
constexpr std::string_view kZshScript = R"script(#compdef zpkctl
# zsh completion for zpkctl (zpkctl completion zsh)
_zpkctl() {
  local line files=0
  local -a plain assignments
  for line in "${(@f)$(zpkctl completion words -- "${(@)words[2,CURRENT-1]}" 2>/dev/null)}"; do
    case $line in
      (@files) files=1 ;;
      (*=) assignments+=("$line") ;;
      (?*) plain+=("$line") ;;
    esac
  done
  (( $#plain )) && compadd -- "${plain[@]}"
  (( $#assignments )) && compadd -S '' -- "${assignments[@]}"
  (( files )) && _files
  return 0
}
if [[ $funcstack[1] == _zpkctl ]]; then
  _zpkctl "$@"
else
  compdef _zpkctl zpkctl
fi
)script";

// fish drops the program name from the completed tokens and prints the candidates itself. Because
// of "-f", files are offered only when "@files" arrives, and then __fish_complete_path expands the
// current token.
constexpr std::string_view kFishScript =
    R"script(# fish completion for zpkctl (zpkctl completion fish)
function __zpkctl_candidates
    set -l words (commandline -opc)
    set -e words[1]
    for line in (zpkctl completion words -- $words 2>/dev/null)
        if test "$line" = @files
            __fish_complete_path (commandline -ct)
        else if test -n "$line"
            printf '%s\n' $line
        end
    end
end
complete -c zpkctl -f -a '(__zpkctl_candidates)'
)script";

}  // namespace

// The match is exact and case-sensitive: "Bash" or "bash " gives the empty string.
std::string CompletionScript(std::string_view shell) {
  if (shell == "bash")
    return std::string(kBashScript);
  if (shell == "zsh")
    return std::string(kZshScript);
  if (shell == "fish")
    return std::string(kFishScript);
  return {};
}

}  // namespace zpk::cli
