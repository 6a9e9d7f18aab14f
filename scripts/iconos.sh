#!/usr/bin/env bash
# Draws the programs' icons (share/iconos/*.png) from their drawings in
# ImageMagick's drawing language (share/iconos/*.mvg), for whoever changes a
# drawing; the pictures are kept in the repository, so a build needs neither.
set -euo pipefail
cd "$(dirname "$0")/../share/iconos"
for dibujo in *.mvg; do
  convert -size 256x256 xc:none -draw "$(grep -v '^#' "$dibujo")" "${dibujo%.mvg}.png"
done
