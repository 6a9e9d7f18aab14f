#!/usr/bin/env bash
# Installs what is missing, builds Ostrevane and Vertula (nothing else),
# installs them with their shipped files into ./Ostrevane (the program
# folder, which is also its data folder until a server folder is chosen) and
# starts Ostrevane there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dependencias.sh
# Only the two programs, in a build folder of their own: the tests and the
# bench are test.sh's, and a shop's first start need not wait for them.
cmake -S . -B build-programa -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREVANE_PARTS=all -DBUILD_TESTING=OFF
cmake --build build-programa --target ostrevane vertula manual
cmake --install build-programa --prefix "$PWD/Ostrevane" >/dev/null
# Both programs in the desktop's menu, started from this program folder.
./scripts/escritorio.sh "$PWD/Ostrevane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No hay pantalla gráfica (DISPLAY vacío): Ostrevane está instalado en ./Ostrevane, pero no puede abrir su ventana." >&2
  exit 1
fi
cd Ostrevane
exec ./ostrevane
