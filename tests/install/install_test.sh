#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that exactly the program's files land
# where desktops look for them, and that the desktop entry and the metainfo validate.
#   install_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

sizes=(16 32 48 64 128 256)
expected=(
    bin/velmora
    share/doc/velmora/changelog.gz
    share/doc/velmora/copyright
    share/man/man1/velmora.1.gz
    share/applications/io.velmora.Velmora.desktop
    share/metainfo/io.velmora.Velmora.metainfo.xml
    share/icons/hicolor/scalable/apps/io.velmora.Velmora.svg
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/io.velmora.Velmora.png")
done

installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
    echo "installed files differ from the expected ones:"
    diff <(echo "$wanted") <(echo "$installed") || true
    exit 1
fi

[ -x "$prefix/bin/velmora" ] || { echo "bin/velmora is not executable"; exit 1; }
for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/io.velmora.Velmora.png
    actual=$(identify -format '%wx%h' "$png")
    [ "$actual" = "${size}x${size}" ] || { echo "$png is $actual"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/io.velmora.Velmora.desktop"
metainfo=$prefix/share/metainfo/io.velmora.Velmora.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || { echo "no release $version in the metainfo"; exit 1; }

# The desktop entry and the metainfo speak every language the window does.
desktop=$prefix/share/applications/io.velmora.Velmora.desktop
for catalogue in "$(dirname "$0")"/../../translations/velmora_*.ts; do
    language=$(basename "$catalogue" .ts)
    language=${language#velmora_}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" || { echo "no $key[$language] in the desktop entry"; exit 1; }
    done
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" || { echo "no $element in $language in the metainfo"; exit 1; }
    done
done

# Each action of the desktop entry is named in every language, and the installed program takes
# its command line: with --version after it, it answers without opening a window.
actions=$(sed -n 's/^Actions=//p' "$desktop" | tr ';' ' ')
[ -n "$actions" ] || { echo "the desktop entry has no actions"; exit 1; }
for action in $actions; do
    group=$(sed -n "/^\[Desktop Action $action\]$/,/^\[/p" "$desktop")
    for catalogue in "$(dirname "$0")"/../../translations/velmora_*.ts; do
        language=$(basename "$catalogue" .ts)
        language=${language#velmora_}
        grep -q "^Name\[$language\]=" <<< "$group" || { echo "no Name[$language] in action $action"; exit 1; }
    done
    command=$(sed -n 's/^Exec=velmora //p' <<< "$group")
    [ -n "$command" ] || { echo "action $action does not run velmora"; exit 1; }
    # Word-split as a desktop entry's Exec is: none of these values holds a blank or a quote.
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/velmora" $command --version > /dev/null \
        || { echo "velmora refuses the command line of action $action: $command"; exit 1; }
done
echo "installed and valid: ${#expected[@]} files"
