#!/usr/bin/env bash
# A screen to look at the programs as a user sees them, for developers: an
# X server in memory with a window manager, at the size given (1024x768
# unless told), on display :N (:7 unless told). Installs what it needs.
#   scripts/pantalla.sh [ANCHOxALTO] [N]
#   DISPLAY=:7 ./Ostrevane/ostrevane &      then   DISPLAY=:7 import -window root foto.png
set -euo pipefail
tamano="${1:-1024x768}"
pantalla="${2:-7}"
paquetes=(xvfb openbox imagemagick x11-utils xdotool)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi
Xvfb ":$pantalla" -screen 0 "${tamano}x24" -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 50); do xdpyinfo -display ":$pantalla" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=":$pantalla" openbox >/dev/null 2>&1 &
echo "Pantalla :$pantalla de $tamano lista (DISPLAY=:$pantalla)."
