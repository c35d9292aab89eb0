#!/usr/bin/env bash
# Every source file of a gcc build tree once more through clang, syntax and warnings only, with
# the tree's own flags (warnings as errors among them): clang warns of things gcc does not, and
# the browser build compiles with clang. Nothing is generated or linked, so this costs a fraction
# of a second build tree; a file is checked again only when it or a header it reads changed.
#
#   scripts/clang-check.sh [BUILD_DIR [JOBS]]      BUILD_DIR defaults to build
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
jobs=${2:-$(nproc)}
db=$dir/compile_commands.json
[ -f "$db" ] || { echo "clang-check: no $db (configure $dir first)" >&2; exit 2; }
root=$PWD/
mkdir -p "$dir/clang-check"
rules=$dir/clang-check/build.ninja

# CMake writes one `"command": "..."` line per file, with only \" and \\ escaped.
mapfile -t commands < <(sed -n 's/^  "command": "\(.*\)",\{0,1\}$/\1/p' "$db" | sed 's/\\\(.\)/\1/g')

object_flag='^(.*) -o [^ ]*(.*)$'
header_line='^(.* -x c\+\+-header) -include ([^ ]*)( .*)$'
{
    cat <<'EOF'
# Made by scripts/clang-check.sh from compile_commands.json; run in the build tree.
# Its own build log: ninja drops the entries of outputs it does not know from a log it tidies,
# and the build tree's log then forgets its own.
builddir = clang-check
rule clang
  command = $cmd -MD -MT $out -MF $out.d
  deps = gcc
  depfile = $out.d
  description = clang $out
rule check
  command = $cmd -MD -MT $out -MF $out.d && touch $out
  deps = gcc
  depfile = $out.d
  description = clang $out
EOF
    declare -A clang_pch  # gcc's precompiled header source -> clang's precompiled header
    checks=()
    for cmd in "${commands[@]}"; do
        cmd=${cmd//\$/\$\$}
        read -r compiler flags <<<"$cmd"
        case "$compiler" in
            *++) compiler=clang++ ;;
            *) compiler=clang ;;
        esac
        flags=" $flags"
        [[ $flags =~ $object_flag ]] && flags=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
        if [[ $flags =~ $header_line ]]; then
            # A line that makes one of gcc's precompiled headers makes clang's from the same
            # header (clang cannot read gcc's), included past the driver, which would take the
            # .gch beside it for a clang one.
            hxx=${BASH_REMATCH[2]}
            out=clang-check/$(basename "$(dirname "$hxx")" .dir).pch
            clang_pch[$hxx]=$out
            printf 'build %s: clang\n  cmd = %s\n' "$out" \
                "$compiler${BASH_REMATCH[1]} -Xclang -include -Xclang $hxx${BASH_REMATCH[3]} -o $out"
        else
            checks+=("$flags")
        fi
    done
    for flags in "${checks[@]}"; do
        source=${flags##* }
        out=clang-check/${source#"$root"}.ok
        pch=""
        # A file that includes gcc's precompiled header reads clang's.
        if [[ $flags =~ \ -include\ ([^ ]*) ]] && [ -n "${clang_pch[${BASH_REMATCH[1]}]:-}" ]; then
            pch=${clang_pch[${BASH_REMATCH[1]}]}
            flags=${flags/ -include ${BASH_REMATCH[1]}/ -include-pch $pch}
        fi
        compiler=clang++
        [[ $source == *.c ]] && compiler=clang
        printf 'build %s: check %s%s\n  cmd = %s -fsyntax-only%s\n' "$out" "$source" \
            "${pch:+ | $pch}" "$compiler" "$flags"
    done
} >"$rules.new"
mv "$rules.new" "$rules"

echo "clang-check: ${#commands[@]} lines of $db"
# -k 0: every file that fails, not only the first.
if ! ninja -C "$dir" -f clang-check/build.ninja -j "$jobs" -k 0 --quiet; then
    echo "clang-check: clang found warnings or errors (above)" >&2
    exit 1
fi
