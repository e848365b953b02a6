"""Serves a folder on 127.0.0.1 as a static host should serve the web game: each file with its
media type, which browsers insist on for modules, the manifest and the font; validators (ETag and
Last-Modified) and no-cache, so that a browser asks again every time and hears 304 while nothing
changed; no folder listings.

Usage: serve_site.py [--port PORT ...] FOLDER
Binds the first of the ports that is free (0 is any free one; 8080, else any, if none is given),
and prints that port on its first line, then the address to open."""

import argparse
import errno
import functools
import http.server
import os

# The types of every kind of file the site holds; anything else is plain bytes.
MEDIA_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".svg": "image/svg+xml",
    ".md": "text/markdown; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    etag = None

    def guess_type(self, path):
        return MEDIA_TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")

    def list_directory(self, path):
        self.send_error(404, "File not found")

    def send_head(self):
        # The base class answers If-Modified-Since itself, and leaves it to If-None-Match where a
        # request has both, as it should.
        self.etag = self.etag_of(self.translate_path(self.path))
        if self.etag and self.etag in self.asked_etags():
            self.send_response(304)
            self.end_headers()
            return None
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        if self.etag:
            self.send_header("ETag", self.etag)
        super().end_headers()

    def asked_etags(self):
        asked = self.headers.get("If-None-Match", "")
        return {tag.strip().removeprefix("W/") for tag in asked.split(",")}

    @staticmethod
    def etag_of(path):
        if path.endswith("/"):
            path += "index.html"
        if not os.path.isfile(path):
            return None
        status = os.stat(path)
        return f'"{status.st_mtime_ns:x}-{status.st_size:x}"'


def bind(ports, handler):
    *first, last = ports
    for port in first:
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        except OSError as error:
            if error.errno != errno.EADDRINUSE:
                raise
    return http.server.ThreadingHTTPServer(("127.0.0.1", last), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--port", type=int, action="append", dest="ports")
    parser.add_argument("folder")
    arguments = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=arguments.folder)
    with bind(arguments.ports or [8080, 0], handler) as server:
        port = server.server_address[1]
        print(port, flush=True)
        print(f"Bafík: http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
