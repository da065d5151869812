# Bullet, SQLite and SDL2 for WebAssembly, built from Debian's own source packages.
# Sourced by scripts/web. Everything lives under $WEB_DEPS (inside the build folder, never
# committed); each library is built once and reused while its stamp file exists and this
# file is unchanged.
set -euo pipefail

# What the web build needs from Debian: dpkg-dev unpacks the source packages, tcl makes
# SQLite's amalgamation, node-acorn is what emcc's JavaScript optimizer needs; the header-only
# libraries and the fonts come from the host (fonttools cuts the emoji font down to the smileys
# the game draws). npm comes with a nodejs that has none of its own.
WEB_PACKAGES=(emscripten nodejs node-acorn dpkg-dev tcl cmake ninja-build python3
              libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core fonts-symbola fonttools)
command -v npm >/dev/null || WEB_PACKAGES+=(npm)

# The game's ad network and remote config run on worker threads, so every object is built
# with shared memory (a page served cross-origin isolated).
WEB_THREADS="-pthread"

# A private apt configuration with deb-src lines made from the machine's own apt source,
# so the system's apt setup is left as it was and no mirror is written into the repo.
web_apt_setup() {
  local apt="$WEB_DEPS/apt"
  mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/archives/partial"
  local src=""
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    # deb822 stanzas: keep the Debian ones enabled and turn them into deb-src.
    src=$(cat /etc/apt/sources.list.d/*.sources | sed -e 's/^Types:.*/Types: deb-src/')
    printf '%s\n' "$src" >"$apt/parts/debian-src.sources"
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n -e 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
  else
    : >"$apt/sources.list"
  fi
  APT_OPTS=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
            -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::Archives=$apt/archives"
            -o "APT::Sandbox::User=root")
  if [ ! -f "$apt/updated.stamp" ]; then
    apt-get "${APT_OPTS[@]}" update -qq
    touch "$apt/updated.stamp"
  fi
}

# Unpacks a Debian source package once; prints its folder.
web_source() {
  local pkg="$1"
  local dir="$WEB_DEPS/src/$pkg"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get "${APT_OPTS[@]}" source -qq "$pkg" >/dev/null)
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1
}

# emcmake's configure of a CMake source package into build/NAME, to install into the prefix;
# further arguments are the package's own options.
web_cmake() {
  local src="$1" name="$2"
  shift 2
  emcmake cmake -S "$src" -B "$WEB_DEPS/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_DEPS/prefix" -DCMAKE_CROSSCOMPILING_EMULATOR=node \
    -DCMAKE_C_FLAGS="$WEB_THREADS" -DCMAKE_CXX_FLAGS="$WEB_THREADS" "$@" >/dev/null
}

web_build_bullet() {
  [ -f "$WEB_DEPS/bullet.stamp" ] && return 0
  local src
  src=$(web_source bullet)
  web_cmake "$src" bullet -DUSE_DOUBLE_PRECISION=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_SHARED_LIBS=OFF -DINSTALL_LIBS=ON
  cmake --build "$WEB_DEPS/build/bullet" -j "$WEB_JOBS" --target LinearMath BulletCollision BulletDynamics
  mkdir -p "$WEB_DEPS/prefix/lib" "$WEB_DEPS/prefix/include/bullet"
  find "$WEB_DEPS/build/bullet" -name 'lib*.a' -exec cp {} "$WEB_DEPS/prefix/lib/" \;
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$WEB_DEPS/prefix/include/bullet/" \;)
  touch "$WEB_DEPS/bullet.stamp"
}

web_build_sqlite() {
  [ -f "$WEB_DEPS/sqlite.stamp" ] && return 0
  local src
  src=$(web_source sqlite3)
  local out="$WEB_DEPS/build/sqlite"
  mkdir -p "$out" "$WEB_DEPS/prefix/lib" "$WEB_DEPS/prefix/include"
  # The amalgamation is made on the host (it needs tclsh), then compiled for the web.
  (cd "$out" && "$src/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
  emcc -O2 $WEB_THREADS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$out/sqlite3.c" -o "$out/sqlite3.o"
  emar rcs "$WEB_DEPS/prefix/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$WEB_DEPS/prefix/include/"
  touch "$WEB_DEPS/sqlite.stamp"
}

# SDL2 with its own configuration for Emscripten (include/SDL_config_emscripten.h) instead of a
# CMake configure, which spends about two minutes of one core testing the compiler. Two
# changes to that configuration: threads on (the page is built with -pthread and runs worker
# threads, so SDL's locks must be real ones), and no dynamic loading (the page is one module).
SDL2_SOURCES=(src src/atomic src/audio src/audio/disk src/audio/dummy src/audio/emscripten src/cpuinfo
              src/dynapi src/events src/file src/filesystem/emscripten src/haptic src/hidapi src/joystick
              src/joystick/emscripten src/libm src/loadso/dummy src/locale src/locale/emscripten src/misc
              src/misc/emscripten src/power src/power/emscripten src/render src/render/opengles2
              src/render/software src/sensor src/sensor/dummy src/stdlib src/thread src/thread/pthread
              src/timer src/timer/unix src/video src/video/emscripten src/video/yuv2rgb)
web_build_sdl2() {
  [ -f "$WEB_DEPS/sdl2.stamp" ] && return 0
  local src
  src=$(web_source libsdl2)
  local out="$WEB_DEPS/build/sdl2" include="$WEB_DEPS/prefix/include/SDL2"
  rm -rf "$out" "$include" && mkdir -p "$out" "$include" "$WEB_DEPS/prefix/lib"
  cp "$src"/include/*.h "$include/"
  sed -i -e '/#define SDL_THREADS_DISABLED/d' -e 's/#define SDL_LOADSO_DLOPEN/#define SDL_LOADSO_DUMMY/' \
    "$include/SDL_config_emscripten.h"
  # Sources by their path in the package; an object is named after it (file names repeat
  # across folders). One compiler per core.
  local dir
  for dir in "${SDL2_SOURCES[@]}"; do
    compgen -G "$src/$dir/*.c" >/dev/null || { echo "web: SDL2 has no sources in $dir" >&2; return 1; }
    (cd "$src" && printf '%s\n' "$dir"/*.c)
  done >"$out/sources"
  (cd "$src" && xargs -d '\n' -n 1 -P "$WEB_JOBS" sh -c 'emcc -O2 '"$WEB_THREADS"' -D_REENTRANT -DSDL_STATIC_LIB \
      -fno-strict-aliasing -fvisibility=hidden -I"$0" -idirafter src/video/khronos \
      -c "$2" -o "$1/$(printf %s "$2" | tr / _).o"' "$include" "$out" <"$out/sources")
  rm -f "$WEB_DEPS/prefix/lib/libSDL2.a"
  emar rcs "$WEB_DEPS/prefix/lib/libSDL2.a" "$out"/*.o
  touch "$WEB_DEPS/sdl2.stamp"
}

# The libraries are also kept outside the tree, one folder per version of this file, so a
# fresh clone on the same machine (CI's) copies them in instead of building them again.
WEB_DEPS_CACHE="${MINIGOLF_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/minigolf/web-deps}"

web_build_deps() {
  mkdir -p "$WEB_DEPS"
  local recipe
  recipe=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)
  local cached="$WEB_DEPS_CACHE/$recipe"
  # Libraries built by another version of this file are built again.
  if [ "$(cat "$WEB_DEPS/recipe" 2>/dev/null)" != "$recipe" ]; then
    rm -rf "$WEB_DEPS/prefix" "$WEB_DEPS/build" "$WEB_DEPS"/*.stamp
    if [ -f "$cached/complete" ]; then
      cp -a "$cached/prefix" "$WEB_DEPS/prefix"
      touch "$WEB_DEPS/bullet.stamp" "$WEB_DEPS/sqlite.stamp" "$WEB_DEPS/sdl2.stamp"
      echo "web: dependencies copied from $cached"
    fi
    echo "$recipe" >"$WEB_DEPS/recipe"
  fi
  if [ -f "$WEB_DEPS/bullet.stamp" ] && [ -f "$WEB_DEPS/sqlite.stamp" ] && [ -f "$WEB_DEPS/sdl2.stamp" ]; then
    return 0
  fi
  web_apt_setup
  local start=$SECONDS
  web_build_bullet & local bullet=$!
  web_build_sqlite & local sqlite=$!
  web_build_sdl2 & local sdl2=$!
  wait "$bullet" && wait "$sqlite" && wait "$sdl2"
  echo "web: dependencies ready in $((SECONDS - start)) s"
  if [ ! -f "$cached/complete" ] && mkdir -p "$cached" 2>/dev/null; then
    rm -rf "$cached/prefix" && cp -a "$WEB_DEPS/prefix" "$cached/prefix" && touch "$cached/complete"
  fi
}
