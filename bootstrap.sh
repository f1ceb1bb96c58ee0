#!/usr/bin/env bash
# Installs what a Debian 12 machine lacks to build, test and run KEVO, then builds it.
#   ./bootstrap.sh         install and build
#   ./bootstrap.sh run     ... then create the demo database on first use and start kevo
#   ./bootstrap.sh test    ... then run every test through ctest
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev libxcb1-dev libxcb-xkb-dev libbenchmark-dev
    # running and testing the windows (Qt's own texts in Turkish: qt6-translations-l10n)
    qt6-qpa-plugins qt6-translations-l10n xvfb xauth xdotool x11-xkb-utils imagemagick poppler-utils fonts-liberation2
    # database tools
    sqlite3
    # help: the CHM reading library (loaded at run time) and the CHM compiler of the build
    libchm1 fp-utils
    # tests that read exported files back
    python3
    # the Debian package (cpack -G DEB: dpkg-shlibdeps, file) and the checks of what it holds
    dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "bootstrap: installing ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DKEVO_WERROR="${KEVO_WERROR:-OFF}" >/dev/null
cmake --build build

case "${1:-build}" in
build) ;;
run)
    # The first start finds no database behind the alias: create one with the demo sample.
    status=0
    build/bin/kevodb check >/dev/null 2>&1 || status=$?
    if [ "$status" -eq 2 ]; then
        build/bin/kevodb init && build/bin/kevodb demo || true
    fi
    exec build/bin/kevo
    ;;
test)
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: $0 [build|run|test]" >&2
    exit 2
    ;;
esac
