#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that building, testing and
# running Ostrevane need, and only those that are missing.
set -euo pipefail

paquetes=(
  cmake ninja-build g++ pkg-config ccache
  clang
  qt6-base-dev libgl-dev
  qt6-translations-l10n
  libsqlite3-dev sqlite3
  libxlsxwriter-dev zlib1g-dev libexpat1-dev
  libsodium-dev
  libcups2-dev
  libgtest-dev
  fonts-liberation fonts-crosextra-carlito fonts-crosextra-caladea fonts-wine
  poppler-utils python3
  zbar-tools
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltan[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo_cmd=(sudo); else
    echo "Faltan paquetes (${faltan[*]}) y no se puede instalar sin ser root ni tener sudo." >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
