#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build, run and test Tirelo.
set -eu
PAKETE="cmake ninja-build g++ clang libgtest-dev libgmock-dev googletest libbenchmark-dev \
qt6-base-dev qt6-svg-dev libqt6svgwidgets6 qt6-websockets-dev qt6-translations-l10n libgl-dev xvfb xauth imagemagick fonts-dejavu-core poppler-utils libpugixml-dev libxml2-utils zlib1g-dev \
wrk nginx"
fehlt=""
for p in $PAKETE; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt="$fehlt $p"
done
if [ -n "$fehlt" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Fehlende Pakete:$fehlt – bitte als root ausführen." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends $fehlt
fi
