#!/usr/bin/env bash
# Renders the committed pictures from their SVG sources (needs rsvg-convert from librsvg2-bin
# and ImageMagick). The build uses the committed results; run this after changing an SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" kevo.svg -o "kevo-$size.png"
done
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$tmp"' EXIT
rsvg-convert -w 208 -h 144 aboutbox.svg -o "$tmp"
convert "$tmp" -background '#102f57' -flatten -dither FloydSteinberg -colors 256 aboutbox.gif
# The same picture for the English interface: its one line of text in English.
sed 's/>Tercüme bürosu programı</>Translation office program</' aboutbox.svg | rsvg-convert -w 208 -h 144 -o "$tmp"
convert "$tmp" -background '#102f57' -flatten -dither FloydSteinberg -colors 256 aboutbox_en.gif
