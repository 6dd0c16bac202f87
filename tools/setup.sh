# Sourced by run.sh and test.sh: installs what a fresh Debian 12 machine lacks and builds.

# velmora_build_depends [CONTROL]: the packages of the Build-Depends fields of debian/control
# (or CONTROL), one a line, whatever build profile they are for (<!nocheck>): what the package's
# own build and tests need. Versions, architectures and profiles are left out, of alternatives
# (a | b) the first is taken, and debhelper-compat is debhelper, which provides it.
velmora_build_depends() {
    awk '
        /^#/ { next }
        /^[^ \t]/ { inside = $0 ~ /^Build-Depends(-Arch|-Indep)?:/; sub(/^[^:]*:/, "") }
        inside { print }
    ' "${1:-$velmora_root/debian/control}" | tr ',' '\n' \
        | sed -E 's/\|.*//; s/[(<[].*//; s/^[[:space:]]+//; s/[[:space:]]+$//; s/:[a-z0-9]+$//; /^$/d' \
        | sed 's/^debhelper-compat$/debhelper/'
}

# What only the work beyond the Debian package's own build needs, which debian/rules leaves
# out: Ninja and the compilers CMakePresets.json names, the benchmarks, the fuzzers and the
# layout check, the end-to-end tests (X, D-Bus, AT-SPI, Wayland, Orca), the Windows resources'
# check, the start-up comparison and the package's own test.
velmora_more_packages=(
    ninja-build g++
    libbenchmark-dev hyperfine time
    clang libclang-rt-14-dev clang-format
    xvfb xauth xdotool x11-utils python3 python3-xlib python3-odf
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    qt6-wayland weston
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xfwm4
    binutils-mingw-w64-x86-64
    dpkg-dev build-essential file lintian
)

# Installs every package of velmora_build_depends and velmora_more_packages that is missing.
velmora_install_missing() {
    local missing=() package packages
    mapfile -t packages < <(velmora_build_depends)
    for package in "${packages[@]}" "${velmora_more_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# velmora_build PRESET: configures and builds one of CMakePresets.json's builds (normal in
# build/, sanitize in build-sanitize/, makefiles in build-make/, fuzz in build-fuzz/), as an IDE
# that reads them would, with CMAKE_BUILD_PARALLEL_LEVEL jobs or one a processor: Make, unlike
# Ninja, runs one at a time unless told.
velmora_build() {
    (cd "$velmora_root" && cmake --preset "$1" \
        && cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}")
}

# Lists the C++ sources whose layout differs from .clang-format's and fails if there are any.
velmora_check_format() {
    local file unformatted=()
    while IFS= read -r file; do
        clang-format --dry-run --Werror "$velmora_root/$file" >/dev/null 2>&1 || unformatted+=("$file")
    done < <(cd "$velmora_root" && find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
    [ ${#unformatted[@]} -eq 0 ] && return 0
    echo "These files are not laid out as .clang-format says; clang-format -i fixes them:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    return 1
}

velmora_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
