# Sourced by the other scripts, which then run from the project's root.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

font_packages=(fonts-league-spartan fonts-quicksand fonts-inter fonts-dseg)
build_packages=(
    g++ cmake ninja-build ccache pkg-config
    juce-modules-source juce-tools fst-dev libeigen3-dev nlohmann-json3-dev libgtest-dev libgmock-dev
    libpng-dev zlib1g-dev libfreetype-dev
    libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev libxrender-dev
    "${font_packages[@]}"
)
artwork_packages=(python3-cairo python3-pil python3-numpy python3-scipy python3-fonttools "${font_packages[@]}")
windows_packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev dpkg-dev)
wine_packages=(wine wine64 fonts-liberation fonts-wine)
display_packages=(xvfb xauth xdotool imagemagick)

# Installs those of the Debian packages that are missing, through sudo unless run as root.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# As many jobs as there are cores, but no more than fit in memory: a JUCE file takes over 1 GB to compile.
default_jobs() {
    awk -v cores="$(nproc)" '/MemTotal/ { n = int($2 / 1500000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo
}

# build PRESET [TARGET]...
build() {
    local preset=$1
    shift
    [[ -e build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(default_jobs)}" ${1:+--target "$@"}
}

product_names() {
    sed -n 's/^kivo_add_product(\([A-Za-z]*\).*/\1/p' products/*/CMakeLists.txt
}
