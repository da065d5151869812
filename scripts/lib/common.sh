# Shared by scripts/play, scripts/test and scripts/fuzz: install what is missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# Debian packages the game needs to build and run (what scripts/play installs).
PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev libglm-dev nlohmann-json3-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev
  libstb-dev fonts-dejavu-core fonts-symbola
)
# What the tests (-DMINIGOLF_TESTS=ON) and the benchmarks (-DMINIGOLF_BENCH=ON) add.
# ClickHouse and curl: the analytics store the upload tests start, as scripts/analytics-server does.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clickhouse-server clickhouse-client curl)
# What the checked build (configure_checked_build) adds to those.
CHECKED_PACKAGES=(clang libclang-rt-14-dev)
# The targets build_game builds; empty is every target.
BUILD_TARGETS=()

install_missing_packages() {
  local missing=()
  local pkg
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# MINIGOLF_NO_DEBUG_INFO=1 (set by .ci/run) builds without debug info: a quarter less CPU
# for the same code.
build_game() {
  local jobs
  jobs="${MINIGOLF_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  local flags=()
  [ "${MINIGOLF_NO_DEBUG_INFO:-0}" = 1 ] &&
    flags=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${flags[@]}" "$@" >/dev/null
  local targets=()
  [ ${#BUILD_TARGETS[@]} -eq 0 ] || targets=(--target "${BUILD_TARGETS[@]}")
  cmake --build "$BUILD_DIR" -j "$jobs" "${targets[@]}"
}

# The checked build, shared by scripts/test --sanitize and scripts/fuzz: clang with
# AddressSanitizer and UndefinedBehaviorSanitizer in every library and test, the libFuzzer
# coverage hooks too, so one build serves the sanitized tests and the fuzz targets. -O1 with
# line tables only keeps its build cost down. The tests are part of it, so it needs
# TEST_PACKAGES and CHECKED_PACKAGES.
configure_checked_build() {
  local dir="$1"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIGOLF_TESTS=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DMINIGOLF_SANITIZE=ON -DMINIGOLF_FUZZ=ON -DMINIGOLF_UNITY=ON -DMINIGOLF_TEST_PCH=ON >/dev/null
}

# What the checked build's programs run with. Set before building: test discovery runs them.
export_sanitizer_options() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lib/leak-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

