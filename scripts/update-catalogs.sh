#!/usr/bin/env bash
# Regenerates the catalog template resources/translations/mhscores.pot from
# the sources and merges it into every catalog (msgmerge). Run through the
# build target `update-catalogs`.
#   scripts/update-catalogs.sh [QT_BIN_DIR]
#
# Where the texts come from:
#   - the window layouts (.ui) and tr() of Qt classes: Qt's lupdate, whose
#     output lconvert turns into a template;
#   - QCoreApplication::translate("Context", "text") and
#     QT_TRANSLATE_NOOP("Context", "text") anywhere: xgettext;
#   - a file-local helper of the form
#       QString tr(const char *text)
#       { return QCoreApplication::translate("Context", text); }
#     (any helper name): xgettext with that helper as keyword, the entries
#     taking the helper's context. lupdate does not follow such helpers; it
#     would take a helper named tr for the tr() of the class around the call,
#     so it does not read the files that define one of that name;
#   - the captions of the encoding selector (encoding/EncodingChoices.h),
#     shown by the main window through its helper, as long as the table does
#     not mark them with QT_TRANSLATE_NOOP itself.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qtbin=${1:-/usr/lib/qt6/bin}
dir=$root/resources/translations
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
source_dirs=(app ui runtime scorefile encoding settings cli)
mapfile -t sources < <(find "${source_dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
mapfile -t layouts < <(find resources/layouts -type f -name '*.ui' | LC_ALL=C sort)

# "name context" for every translation helper a file defines.
helpers_of() {
  perl -0777 -ne '
    while (/QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*
            return\s+QCoreApplication::translate\(\s*"([^"]+)"\s*,\s*\2\s*\)\s*;\s*\}/gx) {
      print "$1 $3\n";
    }' "$1"
}

xgettext_base=(xgettext --from-code=UTF-8 --language=C++ --qt --keyword= --omit-header
               --no-location --no-wrap --add-comments=TRANSLATORS:)
plain_sources=()
parts=()
n=0
for file in "${sources[@]}"; do
  helpers=$(helpers_of "$file")
  grep -q '^tr ' <<<"$helpers" || plain_sources+=("$file")
  [[ -n $helpers ]] || continue
  while read -r name context; do
    n=$((n + 1))
    "${xgettext_base[@]}" --keyword="$name:1" -o "$work/helper$n.pot" "$file"
    if [[ -s $work/helper$n.pot ]]; then
      # Every entry of this run is a text of the helper: give it its context.
      sed -E "s/^msgid /msgctxt \"$context\"\nmsgid /" "$work/helper$n.pot" >"$work/helper$n.ctx.pot"
      parts+=("$work/helper$n.ctx.pot")
    fi
  done <<<"$helpers"
done

# Texts with their context written out, in every source file.
"${xgettext_base[@]}" --keyword=translate:1c,2 --keyword=QT_TRANSLATE_NOOP:1c,2 \
  --keyword=QT_TRANSLATE_NOOP3:1c,2,3t -o "$work/explicit.pot" "${sources[@]}"
[[ -s $work/explicit.pot ]] && parts+=("$work/explicit.pot")

# The encoding captions, unless the table marks them already.
choices=encoding/EncodingChoices.h
if [[ -f $choices ]] && ! grep -q QT_TRANSLATE_NOOP "$choices"; then
  awk '/EncodingChoices\{\{/ { table = 1; next }
       table && /^\}\};/   { table = 0 }
       table && match($0, /^[ \t]*\{"[^"]+"/) {
         caption = substr($0, RSTART, RLENGTH); sub(/^[ \t]*\{/, "", caption)
         printf "msgctxt \"THighScoresForm\"\nmsgid %s\nmsgstr \"\"\n\n", caption
       }' "$choices" >"$work/choices.pot"
  [[ -s $work/choices.pot ]] && parts+=("$work/choices.pot")
fi

# The layouts and the tr() of Qt classes.
"$qtbin/lupdate" -silent -no-obsolete -locations none \
  "${layouts[@]}" "${plain_sources[@]}" -ts "$work/mhscores.ts"
"$qtbin/lconvert" -i "$work/mhscores.ts" -of pot -o "$work/raw.pot"
# lconvert writes the context as "Context|disambiguation"; the program looks
# texts up by the plain context, and uses no disambiguations.
awk 'BEGIN { body = 0 } /^$/ { body = 1 } body' "$work/raw.pot" |
  sed -E 's/^msgctxt "(.*)\|"$/msgctxt "\1"/' >"$work/layouts.pot"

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
  for part in "$work/layouts.pot" "${parts[@]}"; do
    echo
    cat "$part"
  done
} >"$work/all.pot"
# One entry per (context, text); the first occurrence keeps its place.
msguniq --use-first --no-wrap -o "$dir/mhscores.pot" "$work/all.pot"

shopt -s nullglob
catalogs=("$dir"/*.po)
for po in "${catalogs[@]}"; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap "$po" "$dir/mhscores.pot"
  msgattrib --no-obsolete --no-wrap -o "$po" "$po"
done
echo "Updated $dir/mhscores.pot ($(grep -c '^msgid ' "$dir/mhscores.pot") texts with the header) and ${#catalogs[@]} catalogs."
