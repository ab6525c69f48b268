#!/usr/bin/env bash
# Builds the portable package with CPack, unpacks the TGZ into a fresh folder
# and checks that the programs run from there: the editor (headless) keeps
# running, and the command-line tool exports a score file.
#   scripts/package-test.sh [BUILD_DIR] [extra CMake options...]
# Pass -DMH_BUILD_GUI=OFF to check the command-line part alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/bootstrap.sh"

build=${1:-$root/build-package}
shift || true

fail() {
  echo "package-test: $*" >&2
  exit 1
}

work=$(mktemp -d)
editor_pid=
cleanup() {
  if [[ -n $editor_pid ]]; then
    # the editor itself, when it runs under strace
    kill $(ps -o pid= --ppid "$editor_pid") 2>/dev/null || true
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Only what goes into the package is built.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DMH_BUILD_TESTS=OFF -DMH_BUILD_BENCHMARKS=OFF -DMH_BUILD_FUZZERS=OFF "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
gui=$(sed -n 's/^MH_BUILD_GUI:BOOL=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

(cd "$build" && cpack -B "$work/packages" >/dev/null)
name="mhscores-$version-$(uname -s)"
[[ -f $work/packages/$name.tar.gz ]] || fail "no $name.tar.gz was made"
[[ -f $work/packages/$name.zip ]] || fail "no $name.zip was made"

mkdir "$work/unpacked"
tar -xzf "$work/packages/$name.tar.gz" -C "$work/unpacked"
package=$work/unpacked/$name
for file in mhscores-cli LICENSE README.md CREDITS.md licenses mhscores.desktop mhscores.png \
  languages/mhscores.pot; do
  [[ -e $package/$file ]] || fail "the package has no $file"
done
# Every catalog, where the translator looks: languages/<code>/mhscores.po.
shopt -s nullglob
catalogs=("$root"/resources/translations/*.po)
shopt -u nullglob
for catalog in "${catalogs[@]}"; do
  code=$(basename "$catalog" .po)
  cmp -s "$catalog" "$package/languages/$code/mhscores.po" ||
    fail "the package has no catalog languages/$code/mhscores.po"
done

# Nothing may point back into the build tree.
for program in "$package"/mhscores "$package"/mhscores-cli; do
  [[ -e $program ]] || continue
  if readelf -d "$program" | grep -qE 'R(UN)?PATH'; then
    fail "$(basename "$program") carries a run path: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
  fi
done

if [[ $gui == ON ]]; then
  [[ -x $package/mhscores ]] || fail "the package has no editor"
  # Started from another folder, the editor still keeps its settings file
  # beside itself and takes its catalogs from there. The stored language is
  # written back as "Language=fr" (the hand-written spaces go), which shows
  # the file was read and rewritten in the package folder.
  printf '[VIDeruru]\nLanguage = fr\n' >"$package/VIDeruru.ini"
  mkdir "$work/elsewhere"
  tracer=()
  if command -v strace >/dev/null; then
    tracer=(strace -f -qq -e trace=openat -o "$work/editor.trace")
  fi
  (cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen exec "${tracer[@]}" "$package/mhscores") &
  editor_pid=$!
  sleep 3
  # Under strace the editor is strace's child; strace ends with it.
  program_pid=$editor_pid
  if ((${#tracer[@]} > 0)); then
    program_pid=$(ps -o pid= --ppid "$editor_pid" | head -n1 | tr -d ' ')
  fi
  [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null ||
    fail "the editor did not keep running"
  kill "$program_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=
  [[ $(cat "$package/VIDeruru.ini") == $'[VIDeruru]\nLanguage=fr' ]] ||
    fail "the editor did not rewrite its settings file: $(cat "$package/VIDeruru.ini")"
  [[ ! -e $work/elsewhere/VIDeruru.ini ]] || fail "the editor wrote a settings file in the current folder"
  if [[ ! -f $root/resources/translations/fr.po ]]; then
    echo "package-test: there is no French catalog; not checking that the editor reads it" >&2
  elif ((${#tracer[@]} > 0)); then
    grep "\"$package/languages/fr/mhscores.po\"" "$work/editor.trace" | grep -qv ENOENT ||
      fail "the editor did not read languages/fr/mhscores.po"
  else
    echo "package-test: strace is missing; not checking which catalog the editor reads" >&2
  fi
else
  echo "package-test: the editor is not built (MH_BUILD_GUI=$gui); checking the tool only" >&2
fi

# One entry: score 100, the Western European name "Äa" (8E 61), level 3.
fixture=$work/HISCORES.DAT
{
  printf '\x64\x00\x00\x00\x8e\x61'
  head -c 62 /dev/zero
  printf '\x03\x00\x00\x00'
} >"$fixture"
expected=$'position,score,name,level\n1,100,Äa,3'
actual=$("$package/mhscores-cli" export "$fixture") || fail "mhscores-cli export failed"
[[ $actual == "$expected" ]] || fail "mhscores-cli exported: $actual"
[[ $("$package/mhscores-cli" --version) == "mhscores-cli $version" ]] ||
  fail "mhscores-cli --version does not say $version"

echo "package-test: $name is fine"
