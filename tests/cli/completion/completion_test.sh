#!/usr/bin/env bash
# Runs the completion script that the build installs, in its own shell, on a store with the
# profiles "Office" and "My Home": verbs, options, stored profile names and field names complete.
# Usage: completion_test.sh bash|zsh|fish ZPKCTL SCRIPT
set -euo pipefail
shell=$1
zpkctl=$2
script=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$zpkctl" "$work/bin/zpkctl"
export PATH="$work/bin:$PATH" ZPK_REGISTRY="$work/registry.db" ZPK_RUNTIME_DIR="$work/run"
zpkctl reg import "$here/profiles.reg"

# Prints the candidates for the command line $1 (the cursor at its end), one per line.
case "$shell" in
  bash)
    candidates() {
      bash --norc --noprofile -c '
        source "$1"
        read -r -a COMP_WORDS <<< "$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        compopt() { :; }
        _zpkctl
        printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$1"
    }
    ;;
  zsh)
    candidates() {
      zsh -f -c '
        compadd() {
          local suffix=" "
          while [[ $1 == -* ]]; do
            case $1 in (-S) suffix=$2; shift ;; (--) shift; break ;; esac
            shift
          done
          printf "%s\n" "${@/%/$suffix}" | sed "s/ \$//"
        }
        _files() { print -r -- "(files)"; }
        compdef() { :; }
        source "$1"
        words=(${(z)2})
        [[ $2 == *" " ]] && words+=("")
        CURRENT=${#words}
        _zpkctl' _ "$script" "$1"
    }
    ;;
  fish)
    candidates() {
      fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1" | cut -f1
    }
    ;;
  *) echo "unknown shell $shell" >&2; exit 2 ;;
esac

failures=0
# expect LINE WORD...: each WORD is among the candidates of LINE.
expect() {
  local line=$1 word got
  shift
  got=$(candidates "$line")
  for word in "$@"; do
    if ! grep -qxF -- "$word" <<< "$got"; then
      echo "FAIL ($shell): \"$line\" does not offer \"$word\"; it offers:" $got
      failures=$((failures + 1))
    fi
  done
}

expect "zpkctl " reg status profile global --registry
expect "zpkctl pro" profile
expect "zpkctl profile " list show activate
expect "zpkctl status --" --watch --json
expect "zpkctl profile activate " Office
expect "zpkctl profile show O" Office
expect "zpkctl global set Roam" RoamTrigger=
case "$shell" in
  bash) expect "zpkctl profile show " 'My\ Home' ;;
  *) expect "zpkctl profile show " "My Home" ;;
esac
exit $((failures > 0))
