#!/usr/bin/env python3
"""Serves the browser build's page on 127.0.0.1 as a static host should.

usage: serve.py DIRECTORY [PORT]   (PORT 0 picks a free one; the port is printed)

A file with a precompressed neighbour (FILE.br, FILE.gz) is sent as that neighbour with its
Content-Encoding when the browser accepts it. Files under a v/ folder are named by the build
and never change: they get a year's cache lifetime; everything else is revalidated.
"""
import http.server
import os
import sys
import urllib.parse
from email.utils import parsedate_to_datetime

IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    accepted = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if params.replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            continue
        accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".svg": "image/svg+xml",
    }

    def send_head(self):
        url_path = urllib.parse.urlsplit(self.path).path
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not url_path.endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
            url_path += "index.html"
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        encoding, served = None, path
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        immutable = "/v/" in url_path
        stat = os.stat(served)
        if not immutable and self.not_modified_since(stat.st_mtime):
            self.send_response(304)
            self.send_caching_headers(stat.st_mtime, immutable)
            self.end_headers()
            return None
        file = open(served, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_caching_headers(stat.st_mtime, immutable)
        self.end_headers()
        return file

    def send_caching_headers(self, mtime, immutable):
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(mtime))
        self.send_header("Cache-Control", IMMUTABLE if immutable else REVALIDATE)

    def not_modified_since(self, mtime):
        since = self.headers.get("If-Modified-Since")
        if not since:
            return False
        try:
            return int(mtime) <= parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            return False

    def log_message(self, format, *args):
        sys.stderr.write("web: %s\n" % (format % args))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip().splitlines()[2].strip())
    directory = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    handler = lambda *a, **k: Handler(*a, directory=directory, **k)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"web: serving {directory} on port {server.server_address[1]}", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
