#!/usr/bin/env bash
# Installs what is missing, builds Ostrevane, installs it with its shipped
# files into ./Ostrevane (the program folder, which is also its data folder
# until a server folder is chosen) and starts it there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREVANE_PARTS=all
cmake --build build
cmake --install build --prefix "$PWD/Ostrevane" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No hay pantalla gráfica (DISPLAY vacío): Ostrevane está instalado en ./Ostrevane, pero no puede abrir su ventana." >&2
  exit 1
fi
cd Ostrevane
exec ./ostrevane
