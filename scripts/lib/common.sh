# Shared by scripts/play and scripts/test: install what is missing, configure and build a preset.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

PACKAGES=(g++ cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libfmt-dev libbox2d-dev libcurl4-openssl-dev libcpp-httplib-dev libicu-dev)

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

# Parallel jobs: one per core, but no more than the memory holds (a sanitizer compile of a large
# test file can take well over a gigabyte).
zb_jobs() {
  local cores mem_gb
  cores=$(nproc)
  mem_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
  local by_mem=$((mem_gb / 2))
  ((by_mem < 1)) && by_mem=1
  ((by_mem < cores)) && cores=$by_mem
  echo "$cores"
}

zb_build() {
  local preset="$1"
  cmake --preset "$preset" -S "$ROOT" >/dev/null
  cmake --build --preset "$preset" -j "$(zb_jobs)"
}
