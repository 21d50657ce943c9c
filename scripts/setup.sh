#!/usr/bin/env bash
# Shared set-up of scripts/play and scripts/test: installs the Debian packages the build and the
# tests need when any is missing. Sourced, not run.
set -euo pipefail

RV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

RV_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libjpeg62-turbo-dev libpq-dev zlib1g-dev
  libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# Extra packages that a part of the build asks for (tests that need a server, fixture makers).
if [[ -f "$RV_ROOT/scripts/packages.extra" ]]; then
  while read -r p; do [[ -n "$p" && "$p" != \#* ]] && RV_PACKAGES+=("$p"); done < "$RV_ROOT/scripts/packages.extra"
fi

rv_install_missing() {
  local missing=()
  for p in "${RV_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

rv_jobs() { nproc 2>/dev/null || echo 4; }

# Configure (once) and build one preset.
rv_build() {
  local preset=$1; shift
  local dir
  dir=$(rv_preset_dir "$preset")
  if [[ ! -f "$dir/CMakeCache.txt" ]]; then
    cmake --preset "$preset" -S "$RV_ROOT" >/dev/null
  fi
  cmake --build "$dir" -j "$(rv_jobs)" "$@"
}

rv_preset_dir() {
  case $1 in
    release) echo "$RV_ROOT/build" ;;
    *) echo "$RV_ROOT/build/$1" ;;
  esac
}
