#!/usr/bin/env bash
# ./run and ./test for an ordinary user without sudo, on a machine that lacks packages: each prints the one line to
# hand to an administrator and stops, and ./run asks only for what the program needs.
#
#   setup_test.sh TOP-OF-THE-CHECKOUT
set -uo pipefail
source "$1/tools/setup.sh"

# A copy that any user may read, and a PATH with the few commands the scripts use before they stop: no sudo, and a
# dpkg-query that finds no package installed.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/top/tools" "$scratch/bin"
cp "$1"/{run,test} "$scratch/top/"
cp "$1"/tools/{setup,server}.sh "$scratch/top/tools/"
for command in bash dirname nproc; do
    ln -s "$(command -v "$command")" "$scratch/bin/"
done
printf '#!/bin/sh\necho not-installed\n' >"$scratch/bin/dpkg-query"
chmod -R a+rX "$scratch"

# As CI does, the tests may run as root; the scripts then run as nobody.
as_ordinary_user() {
    if ((EUID == 0)); then (cd / && runuser -u nobody -- "$@"); else "$@"; fi
}

failures=0
expect_stop() {
    local script=$1 asked=$2 output status line
    output=$(as_ordinary_user /usr/bin/env -i PATH="$scratch/bin" "$scratch/top/$script" 2>&1)
    status=$?
    line=$(grep '^ *apt-get install' <<<"$output")
    if ((status == 0)) || [[ $line != "    apt-get install --no-install-recommends $asked" ]]; then
        printf './%s should stop with the one line "apt-get install --no-install-recommends %s".\n' "$script" "$asked"
        printf 'It stopped with status %d and said:\n%s\n\n' "$status" "$output"
        failures=$((failures + 1))
    fi
}

expect_stop run "${packages[*]}"
expect_stop test "${packages[*]} ${test_packages[*]}"
exit $((failures > 0))
