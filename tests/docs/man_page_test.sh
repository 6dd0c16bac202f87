#!/usr/bin/env bash
# Renders the manual page with man -l and checks that man and groff find nothing to warn about,
# that it has every section, and that it names every option and key the program's --help lists.
#   man_page_test.sh MAN_PAGE PROGRAM VERSION
set -euo pipefail
page=$1 program=$2 version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" > "$work/page.txt" 2> "$work/warnings.txt"
if [ -s "$work/warnings.txt" ]; then
    echo "man warns:"
    cat "$work/warnings.txt"
    exit 1
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS 'EXIT STATUS'; do
    grep -qx "$section" "$work/page.txt" || fail "no section $section"
done
grep -q "^velmora $version " "$work/page.txt" || fail "the footer does not name velmora $version"

# The terms of --help's lists: each option's names and each key, before their descriptions.
# The page is English, so its usage is too, whatever the desktop's language.
env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 "$program" --help > "$work/help.txt"
terms=$(sed -n 's/^  \(.*[^ ]\)   *[A-Z].*$/\1/p' "$work/help.txt")
[ -n "$terms" ] || fail "no options found in --help"
while IFS= read -r term; do
    for name in $(grep -o -- '-\{1,2\}[a-z]\+' <<< "$term"); do
        grep -q -- "$name\b" "$work/page.txt" || fail "the page does not name $name"
    done
    case $term in -*) ;; *) grep -q -- "$term" "$work/page.txt" || fail "the page does not name the keys $term" ;; esac
done <<< "$terms"

[ "$failures" -eq 0 ] || exit 1
echo "the manual page renders cleanly and names all $(wc -l <<< "$terms") options and keys of --help"
