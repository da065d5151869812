# Serving the built page and the Node packages its tests use; sourced by tests/web/run and
# scripts/web --bench.

# puppeteer-core from tests/web's lock file, installed into the web build folder once per lock.
web_test_modules() {
  local dir="$1/page-test"
  local lock="$ROOT/tests/web/package-lock.json"
  if ! cmp -s "$lock" "$dir/package-lock.json" || [ ! -d "$dir/node_modules/puppeteer-core" ]; then
    mkdir -p "$dir"
    cp "$ROOT/tests/web/package.json" "$lock" "$dir/"
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  fi
  WEB_TEST_MODULES="$dir/node_modules"
}

# Starts the page's server on a free port of 127.0.0.1; sets WEB_URL and WEB_SERVER_PID.
web_serve_start() {
  local log
  log=$(mktemp)
  python3 "$ROOT/scripts/lib/web_serve.py" "$1" 0 >"$log" 2>&1 &
  WEB_SERVER_PID=$!
  local i
  for i in $(seq 1 100); do
    WEB_URL=$(sed -n 's/^serving .* on \(http[^ ]*\)$/\1/p' "$log")
    [ -n "$WEB_URL" ] && break
    sleep 0.1
  done
  rm -f "$log"
  [ -n "$WEB_URL" ] || { echo "the page's server did not start" >&2; return 1; }
}

web_serve_stop() {
  [ -n "${WEB_SERVER_PID:-}" ] && kill "$WEB_SERVER_PID" 2>/dev/null || true
  WEB_SERVER_PID=
}
