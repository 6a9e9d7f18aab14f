#!/usr/bin/env bash
# Puts Ostrevane and Vertula in the desktop's menu, for this user: one
# desktop entry each, starting the program from its program folder with its
# own icon. Run by run.sh after installing; the folder is the program folder.
#   scripts/escritorio.sh /ruta/a/Ostrevane
set -euo pipefail
carpeta="$(cd "${1:?falta la carpeta del programa}" && pwd)"
destino="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$destino"

# A path in a desktop entry's Exec key is quoted, with \ " ` $ escaped.
entrecomillado() {
  local t="$1"
  t="${t//\\/\\\\\\\\}"
  t="${t//\"/\\\\\"}"
  t="${t//\`/\\\\\`}"
  t="${t//\$/\\\\\$}"
  printf '"%s"' "$t"
}

entrada() {  # file name, Name, program, icon, Comment
  local fichero="$destino/$1.desktop"
  cat >"$fichero.nuevo" <<FIN
[Desktop Entry]
Type=Application
Version=1.0
Name=$2
Comment=$5
Exec=$(entrecomillado "$carpeta/$3")
Path=$carpeta
Icon=$carpeta/iconos/$4.png
Terminal=false
Categories=Office;Finance;
StartupWMClass=$3
FIN
  mv -f "$fichero.nuevo" "$fichero"
}

entrada ostrevane Ostrevane ostrevane ostrevane "Gestión de la tienda y del taller de reparaciones"
entrada vertula Vertula vertula vertula "Importación de hojas de cálculo a las bases de datos de Ostrevane"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$destino" || true
