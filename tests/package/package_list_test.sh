#!/usr/bin/env bash
# The set-up's one package list: tools/setup.sh installs debian/control's Build-Depends as
# velmora_build_depends reads them, and beside them velmora_more_packages. Checks the reader on
# the forms a Build-Depends field takes, and that no package of velmora_more_packages is in
# Build-Depends as well, where a change to one of the two would leave the other behind.
#   package_list_test.sh SOURCE_DIR
set -euo pipefail
source "$1/tools/setup.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

control=$(mktemp)
trap 'rm -f "$control"' EXIT
cat >"$control" <<'CONTROL'
Source: example
Build-Depends: debhelper-compat (= 13), cmake (>= 3.25),
 qt6-base-dev,
# a comment between the lines
 libgtest-dev <!nocheck>,
 clang [amd64 arm64] | gcc,
 python3:any,
 libgl-dev,
Build-Depends-Indep: man-db <!nocheck> <!nodoc>
Standards-Version: 4.6.2
Build-Conflicts: bison

Package: example
Depends: ${misc:Depends}, libc6
CONTROL
expected="debhelper cmake qt6-base-dev libgtest-dev clang python3 libgl-dev man-db"
read_back=$(velmora_build_depends "$control" | tr '\n' ' ')
[ "$read_back" = "$expected " ] || fail "Build-Depends read as '$read_back', not '$expected'"

mapfile -t build_depends < <(velmora_build_depends)
[ ${#build_depends[@]} -gt 0 ] || fail "no Build-Depends read from debian/control"
duplicates=$(printf '%s\n' "${build_depends[@]}" "${velmora_more_packages[@]}" | sort | uniq -d | tr '\n' ' ')
[ -z "$duplicates" ] || fail "listed twice, in Build-Depends and velmora_more_packages or in one of them: $duplicates"

[ "$failures" -eq 0 ] || exit 1
echo "${#build_depends[@]} packages from Build-Depends and ${#velmora_more_packages[@]} more"
