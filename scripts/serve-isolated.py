#!/usr/bin/python3
"""Serves a built site on 127.0.0.1 isolated from other origins, as the
Worker build of the game needs (its threads share memory, and browsers give
a page SharedArrayBuffer only with these two headers):

  serve-isolated.py [SITE] [--port PORT]

SITE is build-web-worker/site/ unless given; PORT is a free one unless given."""

import argparse
import functools
import http.server
import os

ISOLATION_HEADERS = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
}


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    """Files of the folder, each sent with the isolation headers."""

    def end_headers(self):
        for name, value in ISOLATION_HEADERS.items():
            self.send_header(name, value)
        super().end_headers()


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser = argparse.ArgumentParser()
    parser.add_argument("site", nargs="?", default=os.path.join(root, "build-web-worker", "site"))
    parser.add_argument("--port", type=int, default=0)
    options = parser.parse_args()
    handler = functools.partial(IsolatedHandler, directory=options.site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    print("Chortleon is at http://127.0.0.1:%d/ (Ctrl-C stops the server)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
