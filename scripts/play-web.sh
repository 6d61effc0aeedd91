#!/usr/bin/env bash
# ./play.sh --web [--no-serve] [--port PORT]: builds the game for a browser
# into build-web/site/ and serves it on 127.0.0.1 (on PORT, else a free
# port), printing the address to open; with --no-serve it only builds.
set -euo pipefail
root=$(CDPATH='' cd -P -- "$(dirname -- "$0")/.." && pwd -P)
serve=yes
port=0
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=no ;;
    --port) port="$2"; shift ;;
    *) echo "usage: ./play.sh --web [--no-serve] [--port PORT]" >&2; exit 2 ;;
  esac
  shift
done
"$root/scripts/build-web.sh"
[ "$serve" = yes ] || exit 0
exec python3 - "$root/build-web/site" "$port" <<'SERVE'
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), handler)
print("Chortleon is at http://127.0.0.1:%d/ (Ctrl-C stops the server)" % server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
SERVE
