#!/usr/bin/env bash
# The engine layer is a chain: a folder of src/platform/ includes only folders below it, so any
# layer can be read, built and tested without those above. Run by the test command; exits non-zero
# with one line per include that runs against the chain.
#
#   core < scene < input < store < physics < ui < render < audio < net < ads < anim < app
#
# Also: a folder's *Internal.h headers are its own, and the engine layer includes nothing of the
# game (src/progress, src/level, ...). `web/` is the browser build's copy of stb and includes
# nothing.
# An argument names another tree to check (the test of this script gives it a broken one).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

CHAIN=(core scene input store physics ui render audio net ads anim app)
declare -A rank
for i in "${!CHAIN[@]}"; do rank[${CHAIN[$i]}]=$i; done

bad=0
complain() {
    echo "$1" >&2
    bad=1
}

include_re='#[[:space:]]*include "([^"]+)"'
while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    lineno=${rest%%:*}
    [[ $rest =~ $include_re ]] || continue
    included=${BASH_REMATCH[1]}
    where="$file:$lineno: includes $included"
    from=""
    if [[ $file == src/platform/* ]]; then
        from=${file#src/platform/}
        from=${from%%/*}
    fi
    if [[ $included == platform/* ]]; then
        to=${included#platform/}
        to=${to%%/*}
        if [[ $included == *Internal.h && $from != "$to" ]]; then
            complain "$where, which is internal to platform/$to"
        fi
        [ -z "$from" ] && continue
        [ "$from" = "$to" ] && continue
        if [ -z "${rank[$from]+x}" ]; then
            complain "$where, but platform/$from/ has no place in the chain (scripts/check-includes.sh)"
        elif [ -z "${rank[$to]+x}" ]; then
            complain "$where, but platform/$to/ has no place in the chain (scripts/check-includes.sh)"
        elif ((rank[$to] > rank[$from])); then
            complain "$where: platform/$from/ is below platform/$to/ in the chain"
        fi
    elif [ -n "$from" ] && [[ $included == */* ]] && [ -d "src/${included%%/*}" ]; then
        complain "$where: the engine layer includes nothing of the game"
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.c' --exclude-dir=fixtures \
    '^[[:space:]]*#[[:space:]]*include "' src tests bench tools 2>/dev/null || true)

if [ $bad -ne 0 ]; then
    echo "include chain: broken (see above)" >&2
    exit 1
fi
echo "include chain: ${CHAIN[*]} -- every include runs downwards"
