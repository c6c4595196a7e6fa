#!/usr/bin/env python3
"""The web build's dev server: serves the built folder on 127.0.0.1 with the two headers
the game's threads need, and keeps what a scripted run sends (shots, host-log lines and the
data folder's files) in the folders given. Standard library only.

Uploads are plain file names only: a name with a folder, a leading dot or any character
outside [A-Za-z0-9 ._-] is refused, so no upload can leave its folder."""
import argparse
import http.server
import os
import re
import sys
import urllib.parse

ISOLATION_HEADERS = {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
}
MAX_UPLOAD_BYTES = 32 * 1024 * 1024
UPLOAD_NAME = re.compile(r'^[A-Za-z0-9 _-][A-Za-z0-9 ._-]{0,127}$')


def safe_upload_path(folder, quoted_name):
    """The path of an uploaded file inside `folder`, or None for a name that could leave it."""
    if folder is None:
        return None
    name = urllib.parse.unquote(quoted_name)
    if not UPLOAD_NAME.match(name):
        return None
    path = os.path.realpath(os.path.join(folder, name))
    if os.path.dirname(path) != os.path.realpath(folder):
        return None
    return path


def make_handler(options):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          '.wasm': 'application/wasm', '.js': 'text/javascript',
                          '.data': 'application/octet-stream'}

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=options.root, **kwargs)

        def log_message(self, format, *args):
            if options.verbose:
                super().log_message(format, *args)

        def end_headers(self):
            if not options.no_isolation:
                for name, value in ISOLATION_HEADERS.items():
                    self.send_header(name, value)
            self.send_header('Cache-Control', 'no-cache')
            super().end_headers()

        def translate_path(self, path):
            # The data folder a run sent, under /files/.
            route = urllib.parse.urlsplit(path).path
            # Input scripts (*.script only) of the folder given, under /scripts/.
            if route.startswith('/scripts/') and options.scripts:
                base = os.path.realpath(options.scripts)
                target = os.path.realpath(os.path.join(base, urllib.parse.unquote(route[len('/scripts/'):])))
                if target.startswith(base + os.sep) and target.endswith('.script'):
                    return target
                return os.path.join(base, '.refused')
            if route.startswith('/files/') and options.files:
                target = safe_upload_path(options.files, route[len('/files/'):])
                return target or os.path.join(options.files, '.refused')
            return super().translate_path(path)

        def do_POST(self):
            route = urllib.parse.urlsplit(self.path).path
            length = int(self.headers.get('Content-Length') or 0)
            if length < 0 or length > MAX_UPLOAD_BYTES:
                self.send_error(413)
                return
            body = self.rfile.read(length)
            if route == '/dev/host-log' and options.host_log:
                with open(options.host_log, 'ab') as log:
                    log.write(body if body.endswith(b'\n') or not body else body + b'\n')
                self.send_response(204)
                self.end_headers()
                return
            for prefix, folder in (('/dev/shot/', options.shots), ('/dev/file/', options.files)):
                if route.startswith(prefix):
                    target = safe_upload_path(folder, route[len(prefix):])
                    if target is None:
                        self.send_error(403 if folder else 404)
                        return
                    with open(target + '.part', 'wb') as out:
                        out.write(body)
                    os.replace(target + '.part', target)
                    self.send_response(204)
                    self.end_headers()
                    return
            self.send_error(404)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', required=True, help='the built folder to serve')
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--shots', help='folder for the shots of a scripted run')
    parser.add_argument('--host-log', help='file the host-log lines are appended to')
    parser.add_argument('--files', help='folder for the data files a run sends; served under /files/')
    parser.add_argument('--scripts', help='folder whose *.script files are served under /scripts/')
    parser.add_argument('--no-isolation', action='store_true',
                        help='leave out the isolation headers (to see the page say so)')
    parser.add_argument('--verbose', action='store_true', help='log every request')
    options = parser.parse_args()
    for folder in (options.shots, options.files):
        if folder:
            os.makedirs(folder, exist_ok=True)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', options.port), make_handler(options))
    print(f'Plumcrest: http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
