#!/usr/bin/env bash
# Sets up what is missing, builds the editor and starts it.
#   scripts/run.sh [arguments for the editor...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/bootstrap.sh"
mh_install_packages "${MH_DESKTOP_PACKAGES[@]}"

build=$root/build
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target mhscores

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "The editor is built ($build/bin/mhscores) but there is no display to show it on." >&2
  echo "Run this from a desktop session, or set DISPLAY (for example under Xvfb)." >&2
  exit 1
fi
exec "$build/bin/mhscores" "$@"
