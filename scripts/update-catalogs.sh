#!/usr/bin/env bash
# Regenerates the catalog template resources/translations/mhscores.pot from
# the sources (Qt's lupdate and lconvert) and merges it into every catalog
# (msgmerge). Run through the build target `update-catalogs`.
#   scripts/update-catalogs.sh [QT_BIN_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qtbin=${1:-/usr/lib/qt6/bin}
dir=$root/resources/translations
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
"$qtbin/lupdate" -silent -no-obsolete -locations none \
  app ui runtime scorefile encoding settings cli resources/layouts -ts "$work/mhscores.ts"
"$qtbin/lconvert" -i "$work/mhscores.ts" -of pot -o "$work/raw.pot"

# lconvert writes the context as "Context|disambiguation"; the program looks
# texts up by the plain context, and uses no disambiguations.
{
  cat <<'HEADER'
# Murkhold High Scores: template of the translation catalogs.
# This file is distributed under the same licence as the program.
msgid ""
msgstr ""
"Project-Id-Version: mhscores 1.1.0.0\n"
"Report-Msgid-Bugs-To: \n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
"Last-Translator: \n"
"Language-Team: \n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
HEADER
  awk 'BEGIN { body = 0 } /^$/ { body = 1 } body' "$work/raw.pot" |
    sed -E 's/^msgctxt "(.*)\|"$/msgctxt "\1"/'
} >"$work/mhscores.pot"
msguniq --use-first -o "$dir/mhscores.pot" "$work/mhscores.pot"

shopt -s nullglob
for po in "$dir"/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" "$dir/mhscores.pot"
  msgattrib --no-obsolete -o "$po" "$po"
done
echo "Updated $dir/mhscores.pot and $(ls "$dir"/*.po 2>/dev/null | wc -l) catalogs."
