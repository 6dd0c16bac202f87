# Sourced by run.sh and test.sh: installs what a fresh Debian 12 machine lacks and builds.

# Everything the build, the tests, the benchmarks and the package need.
velmora_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xauth xdotool x11-utils imagemagick python3 python3-xlib
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    desktop-file-utils appstream libxml2-utils binutils-mingw-w64-x86-64
    locales hyperfine time dpkg-dev build-essential debhelper file lintian
    qt6-wayland weston man-db
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox
)

velmora_install_missing() {
    local missing=() package
    for package in "${velmora_packages[@]}"; do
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
