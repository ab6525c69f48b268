#!/bin/sh
# Regenerates the toolbar, menu and flag images and the program icon renders
# in resources/. Needs the Debian packages tango-icon-theme,
# famfamfam-flag-png, librsvg2-bin, imagemagick and icoutils, plus python3.
# Every PNG is written as 8-bit RGBA so that each image has an alpha channel.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$here")
tango=/usr/share/icons/Tango
flags=/usr/share/flags/countries/16x11
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rgba() { convert "$1" -strip -define png:color-type=6 "PNG32:$2"; }

# svg <source.svg> <size> <target.png>
svg() {
  rsvg-convert -w "$2" -h "$2" "$1" -o "$tmp/render.png"
  rgba "$tmp/render.png" "$3"
}

# tango <context/name> <size> <target base name>: 1x and 2x renders
tango() {
  svg "$tango/scalable/$1.svg" "$2" "$here/$3.png"
  svg "$tango/scalable/$1.svg" "$(($2 * 2))" "$here/$3@2x.png"
}

tango actions/document-open 48 open
tango actions/document-save 44 save
tango actions/list-add 48 add
tango actions/list-remove 46 delete
tango actions/view-refresh 48 reload

# Tango has no stand-alone padlock; the padlock of system-lock-screen is cut
# out of that drawing (only its padlock group is kept, framed by a new
# viewBox) so that the lock toggle shows a plain padlock, not a screen.
python3 - "$tango/scalable/actions/system-lock-screen.svg" "$tmp/padlock.svg" <<'EOF'
import re, sys
s = open(sys.argv[1], encoding="utf-8").read()
start = s.index('<g\n     id="layer1"')
lock = s.index('<g\n       id="g1879"')
end = s.rindex("</g>")
s = s[:start] + '<g id="layer1">\n' + s[lock:end] + "</g>\n</svg>\n"
for attr in ("width", "height", "viewBox"):
    s = re.sub(r'<svg([^>]*?)\s' + attr + r'="[^"]*"', r"<svg\1", s, count=1)
s = s.replace("<svg", '<svg width="48" height="48" viewBox="13.75 7.0 21 21"', 1)
open(sys.argv[2], "w", encoding="utf-8").write(s)
EOF
svg "$tmp/padlock.svg" 48 "$here/lock.png"
svg "$tmp/padlock.svg" 96 "$here/lock@2x.png"

# The menu images use Tango's hand-tuned small bitmaps.
rgba "$tango/16x16/places/folder.png" "$here/folder.png"
rgba "$tango/32x32/places/folder.png" "$here/folder@2x.png"
rgba "$tango/16x16/actions/system-log-out.png" "$here/quit.png"
rgba "$tango/32x32/actions/system-log-out.png" "$here/quit@2x.png"

mkdir -p "$res/flags"
rgba "$flags/gb.png" "$res/flags/en.png"
rgba "$flags/jp.png" "$res/flags/ja.png"
rgba "$flags/fr.png" "$res/flags/fr.png"

# The program icon, drawn for this program: mhscores.svg for every size but
# 16 px, which has its own pixel-aligned drawing in mhscores-16.svg.
svg "$here/mhscores-16.svg" 16 "$tmp/mhscores-16.png"
for size in 32 48 128 256; do
  svg "$here/mhscores.svg" "$size" "$tmp/mhscores-$size.png"
done
cp "$tmp/mhscores-128.png" "$here/mhscores.png"
cp "$tmp/mhscores-48.png" "$here/mhscores-48.png"
cp "$tmp/mhscores-256.png" "$here/mhscores@2x.png"
icotool -c -o "$here/mhscores.ico" \
  "$tmp/mhscores-16.png" "$tmp/mhscores-32.png" \
  "$tmp/mhscores-48.png" "$tmp/mhscores-128.png"
