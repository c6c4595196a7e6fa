#!/usr/bin/env python3
"""A local game-implementation server to play and test against (standard library only).

Serves the configuration answer at GET /rest/game/impl (signed-in form, with the
"Authorization" and "GIK" header lines) and at GET /rest/game/impl/<key>, and promoted
games' icons under /icons/. Binds 127.0.0.1; prints "PORT <n>" once it listens.

  serve.py [--port N] [--answer FILE] [--fault MODE] [--record FILE]
           [--delay-seconds S] [--trickle-seconds S] [--exit-on-stdin-eof]

--port 0 (the default) picks a free port. --answer names a JSON answer file; every
"{{SERVER}}" in it becomes this server's base URL, so icon addresses can point here.
Without it a built-in answer is served whose icons come from this server. --record
appends one JSON object per request (method, path, header lines as received) to FILE
before the answer is sent. Icons are Resources/Images/CrossPromoX/<name> when that file
exists, else a generated 64x64 RGBA PNG. Fault modes (one per run):

  status500       HTTP 500 with the JSON body {}
  not-json        a body that is not JSON
  root-array      a JSON array as the root
  no-placements   the answer without "adPlacementPriorities"
  bad-network     the second placement's second network entry is a number
  no-crosspromo   the answer without "crossPromo"
  empty-details   "crossPromoDetails": []
  slow            the answer in pieces spread over --delay-seconds (default 0.3)
  never           the request is read and never answered
  cut             the connection is closed halfway through the body
  huge            a body over the client's 4 MiB cap
  icons-404       every icon is 404
  icons-404-png   every icon is 404 with a picture as its body (an error_page picture)
  icons-500-png   every icon is 500 with a picture as its body
  icons-not-png   every icon is text served as image/png
  icons-large     every icon is a 1024x1024 picture, the size of a store icon
  trickle-icons   every icon one byte every --trickle-seconds
  gzip            the answer gzip-compressed (Content-Encoding: gzip), asked for or not
  gzip-bomb       a gzip answer of a quarter of a megabyte that unpacks to 256 MiB
  icon-bomb       the first game's icon is a small PNG declaring 16000x16000 pixels
  huge-answer     3000 network entries in "at_launch" and 3000 promoted games, in
                  descending priority (a worst case for a quadratic sort), under the cap
  trickle         the answer one byte every --trickle-seconds (default 20)
  trickle-icon    the first game's icon one byte every --trickle-seconds; the others at once
  redirect-host   the answer is a 302 to the same route on "localhost", another host
                  name for this same server, so a record shows what follows the redirect

"never" is the silent server: it reads the request and never answers.
"""
import argparse
import json
import pathlib
import socket
import socketserver
import struct
import sys
import threading
import time
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ICON_FOLDER = ROOT / "Resources" / "Images" / "CrossPromoX"
ICON_PATH_PREFIX = "/icons/"
SIGNED_IN_PATH = "/rest/game/impl"
KEY_PATH_PREFIX = "/rest/game/impl/"
OVER_CAP_BYTES = 4 * 1024 * 1024 + 1
ICON_SIDE_PIXELS = 64
SLOW_PIECES = 4
BOMB_SIDE_PIXELS = 16000
HUGE_ENTRIES = 3000
LARGE_ICON_SIDE_PIXELS = 1024
GZIP_BOMB_BYTES = 256 * 1024 * 1024
FAULTS = ("none", "status500", "not-json", "root-array", "no-placements", "bad-network",
          "no-crosspromo", "empty-details", "slow", "never", "cut", "huge", "icons-404",
          "icons-404-png", "icons-500-png", "icons-not-png", "icons-large", "trickle-icons",
          "icon-bomb", "huge-answer", "trickle", "trickle-icon", "redirect-host", "gzip",
          "gzip-bomb")

BUILT_IN_GAMES = [  # priority, name, icon file, package
    (2, "Mossy Farm", "cpx_icon_mossyfarm.png", "com.pelkoapps.mossyfarm"),
    (1, "Pipkin Pets", "cpx_icon_pipkinpets.png", "com.pelkoapps.pipkinpets"),
    (3, "Bloop Sea", "cpx_icon_bloopsea.png", "com.pelkoapps.bloopsea"),
]


def built_in_answer():
    def network(name, kind, priority):
        return {"adNetworkName": name, "adTypeTag": kind, "priority": priority}

    return {
        "crossPromoMode": True,
        "adPlacementPriorities": [
            {"adPlacementTag": "at_launch", "adPriorities": [
                network("CHARTBOOST", "Interstitial", 1), network("ADMOB", "Banner", 1)]},
            {"adPlacementTag": "at_mid", "adPriorities": [
                network("ADMOB", "Interstitial", 1), network("HEYZAP", "Interstitial", 2)]},
            {"adPlacementTag": "at_end", "adPriorities": [
                network("HEYZAP", "Interstitial", 1), network("CHARTBOOST", "Interstitial", 2)]},
        ],
        "crossPromo": {"crossPromoDetails": [
            {"priority": priority, "gameImpl": {
                "gameImplementationName": name,
                "icon": "{{SERVER}}" + ICON_PATH_PREFIX + icon,
                "link": "market://details?id=" + package,
                "gameImplementationKey": "",
                "packageName": package}}
            for priority, name, icon, package in BUILT_IN_GAMES]},
    }


def faulted_answer(answer_text, fault):
    """The body for the answer routes under `fault` (None for the transport faults)."""
    if fault == "status500":
        return b"{}"
    if fault == "not-json":
        return b"<html><body>Service Unavailable</body></html>"
    if fault == "root-array":
        return b"[1, 2, 3]"
    if fault == "huge":
        return b'{"padding": "' + b"x" * OVER_CAP_BYTES + b'"}'
    if fault == "huge-answer":
        return json.dumps(huge_answer(json.loads(answer_text))).encode()
    if fault in ("no-placements", "bad-network", "no-crosspromo", "empty-details"):
        answer = json.loads(answer_text)
        if fault == "no-placements":
            answer.pop("adPlacementPriorities", None)
        elif fault == "bad-network":
            answer["adPlacementPriorities"][1]["adPriorities"][1] = 7
        elif fault == "no-crosspromo":
            answer.pop("crossPromo", None)
        else:
            answer["crossPromo"]["crossPromoDetails"] = []
        return json.dumps(answer, indent=2).encode()
    return answer_text.encode()


def huge_answer(answer):
    """The answer with HUGE_ENTRIES networks and games, each list in descending priority."""
    answer["adPlacementPriorities"] = [{"adPlacementTag": "at_launch", "adPriorities": [
        {"adNetworkName": "ADMOB", "adTypeTag": "Interstitial", "priority": HUGE_ENTRIES - i}
        for i in range(HUGE_ENTRIES)]}]
    details = answer["crossPromo"]["crossPromoDetails"]
    template = details[0]["gameImpl"] if details else {"icon": ""}
    answer["crossPromo"]["crossPromoDetails"] = [
        {"priority": HUGE_ENTRIES - i, "gameImpl": dict(
            template, gameImplementationName=f"Huge Game {i}")}
        for i in range(HUGE_ENTRIES)]
    return answer


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def generated_icon(name):
    """A 64x64 RGBA PNG in a colour of the name, with a transparent corner."""
    seed = zlib.crc32(name.encode())
    red, green, blue = seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF
    rows = bytearray()
    for y in range(ICON_SIDE_PIXELS):
        rows.append(0)  # filter: none
        for x in range(ICON_SIDE_PIXELS):
            alpha = 0 if x < 8 and y < 8 else 255
            rows += bytes((red, green, blue, alpha))
    header = struct.pack(">IIBBBBB", ICON_SIDE_PIXELS, ICON_SIDE_PIXELS, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(bytes(rows))) + png_chunk(b"IEND", b""))


_large_icons = {}


def large_icon(name):
    """A LARGE_ICON_SIDE_PIXELS square RGB PNG of the name: diagonal bands in its colour over
    a fine checker, so that it compresses about as badly as a drawn store icon. Made once
    per name."""
    if name not in _large_icons:
        seed = zlib.crc32(name.encode())
        colour = bytes((seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF))
        side = LARGE_ICON_SIDE_PIXELS
        rows = bytearray()
        for y in range(side):
            rows.append(0)  # filter: none
            row = bytearray()
            for x in range(side):
                if ((x + y) // 32) % 2:
                    row += colour
                else:
                    shade = 255 if (x ^ y) & 1 else (x * 7 + y * 13) & 0xFF
                    row += bytes((shade, shade, shade))
            rows += row
        header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
        _large_icons[name] = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                              png_chunk(b"IDAT", zlib.compress(bytes(rows), 6)) +
                              png_chunk(b"IEND", b""))
    return _large_icons[name]


_gzip_bomb = []


def gzip_bomb():
    """GZIP_BOMB_BYTES of spaces, gzip-compressed: some 250 KB. Made once."""
    if not _gzip_bomb:
        packer = zlib.compressobj(9, zlib.DEFLATED, 16 + zlib.MAX_WBITS)  # gzip framing
        block = b" " * (1024 * 1024)
        data = b"".join(packer.compress(block) for _ in range(GZIP_BOMB_BYTES // len(block)))
        _gzip_bomb.append(data + packer.flush())
    return _gzip_bomb[0]


def gzipped(body):
    packer = zlib.compressobj(6, zlib.DEFLATED, 16 + zlib.MAX_WBITS)
    return packer.compress(body) + packer.flush()


_bomb = []


def bomb_icon():
    """A PNG of BOMB_SIDE_PIXELS a side of black greyscale pixels: a quarter of a megabyte on the
    wire, a gigabyte once decoded as RGBA. Made once."""
    if not _bomb:
        row = bytes(1 + BOMB_SIDE_PIXELS)  # filter byte, then black pixels
        packer = zlib.compressobj(9)
        data = b"".join(packer.compress(row) for _ in range(BOMB_SIDE_PIXELS)) + packer.flush()
        header = struct.pack(">IIBBBBB", BOMB_SIDE_PIXELS, BOMB_SIDE_PIXELS, 8, 0, 0, 0, 0)
        _bomb.append(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                     png_chunk(b"IDAT", data) + png_chunk(b"IEND", b""))
    return _bomb[0]


def icon_bytes(file_name):
    candidate = ICON_FOLDER / file_name
    if "/" not in file_name and candidate.is_file():
        return candidate.read_bytes()
    return generated_icon(file_name)


def first_icon_path(answer_text, base):
    """The path of the first promoted game's icon, when it is served here."""
    try:
        details = json.loads(answer_text)["crossPromo"]["crossPromoDetails"]
        icon = details[0]["gameImpl"]["icon"]
    except (ValueError, KeyError, IndexError, TypeError):
        return None
    return icon[len(base):] if isinstance(icon, str) and icon.startswith(base) else None


# A browser game reads the answers from another origin (the page's): every response allows
# any origin to read it, as the answers hold nothing private and no cookie is ever used.
CORS_HEADERS = [("Access-Control-Allow-Origin", "*")]
PREFLIGHT_MAX_AGE_SECONDS = 600


def head(status, reason, headers):
    lines = [f"HTTP/1.1 {status} {reason}"] + [f"{k}: {v}" for k, v in [*headers, *CORS_HEADERS]]
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1")


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        request = b""
        while b"\r\n\r\n" not in request:
            data = self.request.recv(4096)
            if not data:
                return
            request += data
        head_text = request.split(b"\r\n\r\n", 1)[0].decode("latin-1")
        request_line, *header_lines = head_text.split("\r\n")
        method, target = request_line.split(" ")[:2]
        self.server.record(method, target, header_lines)
        try:
            if method == "OPTIONS":
                self.answer_preflight(header_lines)
                return
            self.answer(target.split("?", 1)[0])
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up

    def answer_preflight(self, header_lines):
        """The browser's question before a GET with the game's header lines: GET with the
        header names it asks for is allowed."""
        asked = ""
        for line in header_lines:
            name, _, value = line.partition(":")
            if name.strip().lower() == "access-control-request-headers":
                asked = value.strip()
        headers = [("Access-Control-Allow-Methods", "GET"),
                   ("Access-Control-Max-Age", PREFLIGHT_MAX_AGE_SECONDS),
                   ("Content-Length", 0), ("Connection", "close")]
        if asked:
            headers.append(("Access-Control-Allow-Headers", asked))
        self.request.sendall(head(204, "No Content", headers))

    def send_body(self, status, reason, body, content_type="application/json", extra=()):
        headers = [("Content-Type", content_type), ("Content-Length", len(body)),
                   ("Connection", "close"), *extra]
        self.request.sendall(head(status, reason, headers) + body)

    def trickle_body(self, body, content_type):
        """The head at once, then one byte every --trickle-seconds."""
        self.request.sendall(head(200, "OK", [("Content-Type", content_type),
                                              ("Content-Length", len(body)),
                                              ("Connection", "close")]))
        for byte in body:
            time.sleep(self.server.trickle_seconds)
            self.request.sendall(bytes((byte,)))

    def is_first_icon(self, path):
        return path == self.server.first_icon_path

    def answer(self, path):
        fault = self.server.fault
        if path == SIGNED_IN_PATH or path.startswith(KEY_PATH_PREFIX):
            self.answer_configuration(fault, path)
        elif path.startswith(ICON_PATH_PREFIX):
            name = path[len(ICON_PATH_PREFIX):]
            if fault == "icons-404":
                self.send_body(404, "Not Found", b"no such icon", "text/plain")
            elif fault == "icons-404-png":
                self.send_body(404, "Not Found", generated_icon("not found"), "image/png")
            elif fault == "icons-500-png":
                self.send_body(500, "Internal Server Error", generated_icon("error"),
                               "image/png")
            elif fault == "icons-large":
                self.send_body(200, "OK", large_icon(name), "image/png")
            elif fault == "trickle-icons":
                self.trickle_body(icon_bytes(name), "image/png")
            elif fault == "icons-not-png":
                self.send_body(200, "OK", b"this is not a picture", "image/png")
            elif fault == "icon-bomb" and self.is_first_icon(path):
                self.send_body(200, "OK", bomb_icon(), "image/png")
            elif fault == "trickle-icon" and self.is_first_icon(path):
                self.trickle_body(icon_bytes(path[len(ICON_PATH_PREFIX):]), "image/png")
            else:
                self.send_body(200, "OK", icon_bytes(name), "image/png")
        else:
            self.send_body(404, "Not Found", b"no such route", "text/plain")

    def answer_configuration(self, fault, path):
        body = faulted_answer(self.server.answer_text, fault)
        if fault == "redirect-host" and not self.server.redirected:
            self.server.redirected = True
            port = self.server.server_address[1]
            self.request.sendall(head(302, "Found", [
                ("Location", f"http://localhost:{port}{path}"), ("Content-Length", 0),
                ("Connection", "close")]))
        elif fault == "trickle":
            self.trickle_body(body, "application/json")
        elif fault == "status500":
            self.send_body(500, "Internal Server Error", body)
        elif fault in ("gzip", "gzip-bomb"):
            packed = gzipped(body) if fault == "gzip" else gzip_bomb()
            self.send_body(200, "OK", packed, extra=[("Content-Encoding", "gzip")])
        elif fault == "never":
            while self.request.recv(4096):
                pass  # until the client leaves
        elif fault == "cut":
            self.request.sendall(head(200, "OK", [("Content-Length", len(body))]) +
                                 body[: len(body) // 2])
        elif fault == "slow":
            self.request.sendall(head(200, "OK", [("Content-Length", len(body)),
                                                  ("Connection", "close")]))
            piece = max(1, len(body) // SLOW_PIECES + 1)
            for start in range(0, len(body), piece):
                time.sleep(self.server.delay_seconds / SLOW_PIECES)
                self.request.sendall(body[start:start + piece])
        else:
            self.send_body(200, "OK", body)


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, answer_text, fault, record_path, delay_seconds, trickle_seconds):
        super().__init__(("127.0.0.1", port), Handler)
        base = f"http://127.0.0.1:{self.server_address[1]}"
        self.answer_text = answer_text.replace("{{SERVER}}", base)
        self.fault = fault
        self.delay_seconds = delay_seconds
        self.trickle_seconds = trickle_seconds
        self.first_icon_path = first_icon_path(self.answer_text, base)
        self.redirected = False
        self.record_path = record_path
        self.record_lock = threading.Lock()

    def record(self, method, target, header_lines):
        if not self.record_path:
            return
        line = json.dumps({"method": method, "path": target, "headers": header_lines})
        with self.record_lock, open(self.record_path, "a", encoding="utf-8") as out:
            out.write(line + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--answer", type=pathlib.Path)
    parser.add_argument("--fault", choices=FAULTS, default="none")
    parser.add_argument("--record")
    parser.add_argument("--delay-seconds", type=float, default=0.3)
    parser.add_argument("--trickle-seconds", type=float, default=20)
    parser.add_argument("--exit-on-stdin-eof", action="store_true",
                        help="stop when standard input closes (for tests)")
    options = parser.parse_args()
    answer_text = (options.answer.read_text(encoding="utf-8") if options.answer
                   else json.dumps(built_in_answer(), indent=2))
    if options.fault == "icon-bomb":
        bomb_icon()  # made before the port is announced, so no client waits on it
    if options.fault == "gzip-bomb":
        gzip_bomb()
    server = Server(options.port, answer_text, options.fault, options.record,
                    options.delay_seconds, options.trickle_seconds)
    print(f"PORT {server.server_address[1]}", flush=True)
    if options.exit_on_stdin_eof:
        # A short poll so that a test's server stops soon after its input closes.
        threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05},
                         daemon=True).start()
        sys.stdin.read()
        server.shutdown()
    else:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
