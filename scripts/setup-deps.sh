#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those that are missing.
set -euo pipefail

packages=(
    cmake g++ clang libclang-rt-14-dev make
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev libginac-dev pkg-config
    fonts-liberation2 locales
    xvfb openbox libxcb1-dev  # the user-path tests' virtual X server and window manager
    valgrind  # the window paths under memcheck, in the release build
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale tests need a locale with "," as decimal mark (they skip without it).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    { "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen &&
        "${sudo_cmd[@]}" locale-gen >/dev/null; } || echo "de_DE.UTF-8 not generated: the locale tests will skip"
fi
