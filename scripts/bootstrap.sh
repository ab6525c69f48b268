#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing,
# without asking anything. Sourced by every build script.
set -euo pipefail

# What building, the tests, the fuzzers, the benchmarks and the package test
# need. Installed without recommended packages, so everything is named:
# libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) is only a
# recommendation of clang.
MH_PACKAGES=(
  cmake g++ clang libclang-rt-14-dev make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n libgl-dev
  libicu-dev libgettextpo-dev gettext
  libbenchmark-dev
  strace clang-format
)
# What the editor needs on a desktop besides: fonts for the Japanese interface
# and for Chinese, Japanese and Korean names (run.sh installs them).
MH_DESKTOP_PACKAGES=(fonts-noto-cjk)

mh_missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      echo "$pkg"
    fi
  done
}

mh_install_packages() {
  local missing
  mapfile -t missing < <(mh_missing_packages "$@")
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" </dev/null
}

mh_install_packages "${MH_PACKAGES[@]}"
