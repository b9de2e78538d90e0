# Shared by scripts/play and scripts/test: install what is missing, configure and build a preset.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

PACKAGES=(g++ cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libfmt-dev libbox2d-dev libcurl4-openssl-dev libcpp-httplib-dev libicu-dev ccache mold
          python3 clang-format git)

zb_install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# Parallel jobs: ZB_JOBS when set, else one per core, but no more than the memory holds (a
# sanitizer compile of a large test file can take well over a gigabyte).
zb_jobs() {
  if [ -n "${ZB_JOBS:-}" ]; then
    echo "$ZB_JOBS"
    return
  fi
  local cores mem_gb
  cores=$(nproc)
  mem_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
  local by_mem=$((mem_gb / 2))
  ((by_mem < 1)) && by_mem=1
  ((by_mem < cores)) && cores=$by_mem
  echo "$cores"
}

# Every build goes through ccache, its cache in the user's cache folder, so a rebuild and CI on
# the same machine reuse what was compiled; the precompiled headers hit only with these
# sloppiness settings. Paths stay absolute in the hash: a precompiled header names the headers it
# was made from, so one from another clone would bring that clone's headers into this build.
zb_ccache_env() {
  command -v ccache >/dev/null || return 0
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
}

# zb_build PRESET [TARGET...]: configure and build the preset (only the targets, when given).
zb_build() {
  local preset="$1"
  shift
  zb_ccache_env
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake --preset "$preset" -S "$ROOT" "${launcher[@]}" >/dev/null
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build --preset "$preset" -j "$(zb_jobs)" "${targets[@]}"
}
