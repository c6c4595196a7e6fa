#!/usr/bin/env python3
"""A local HTTP server with fault modes for the HTTP client tests.

Listens on 127.0.0.1 on a free port, prints "PORT <n>" on standard output, and serves
until its standard input closes. It speaks raw HTTP so the tests see header lines
exactly as the client sent them and can get broken answers on purpose.

Routes:
  /ok                 200, a short text body
  /headers            200, the request's header lines, one per line, as received
  /status500          500 with a JSON body
  /truncated          200 announcing 1000 bytes, sends 100, then closes
  /big-declared?n=N   200 with Content-Length N, then N bytes
  /big-streamed?n=N   200 without Content-Length (ends at close), N bytes
  /stall?id=X         200 announcing 1000 bytes, sends 10, prints "STALLED X" on
                      standard output, then waits for the client to leave
  /gzip               200, the short text body gzip-compressed (Content-Encoding: gzip)
  /gzip-bomb          200, 64 KB of gzip that unpacks to 64 MiB of zero bytes
"""
import socket
import socketserver
import sys
import threading
import urllib.parse
import zlib

OK_BODY = b"plumcrest ok"
ERROR_BODY = b'{"error":"server fault"}'
CHUNK_BYTES = 64 * 1024
BOMB_BYTES = 64 * 1024 * 1024
OUTPUT_LOCK = threading.Lock()


def gzipped(chunks):
    packer = zlib.compressobj(9, zlib.DEFLATED, 16 + zlib.MAX_WBITS)  # gzip framing
    return b"".join(packer.compress(chunk) for chunk in chunks) + packer.flush()


def head(status, reason, headers):
    lines = [f"HTTP/1.1 {status} {reason}"] + [f"{k}: {v}" for k, v in headers]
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
        target = request_line.split(" ")[1]
        url = urllib.parse.urlsplit(target)
        query = urllib.parse.parse_qs(url.query)
        try:
            self.answer(url.path, query, header_lines)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, which some tests ask for

    def send_body(self, status, reason, body, extra=()):
        headers = [("Content-Length", len(body)), ("Connection", "close"), *extra]
        self.request.sendall(head(status, reason, headers) + body)

    def stream(self, total):
        left = total
        while left > 0:
            count = min(left, CHUNK_BYTES)
            self.request.sendall(b"x" * count)
            left -= count

    def answer(self, path, query, header_lines):
        if path == "/ok":
            self.send_body(200, "OK", OK_BODY)
        elif path == "/headers":
            self.send_body(200, "OK", "\n".join(header_lines).encode("latin-1"))
        elif path == "/status500":
            self.send_body(500, "Internal Server Error", ERROR_BODY)
        elif path == "/truncated":
            self.request.sendall(head(200, "OK", [("Content-Length", 1000)]) + b"y" * 100)
        elif path == "/big-declared":
            total = int(query["n"][0])
            self.request.sendall(head(200, "OK", [("Content-Length", total)]))
            self.stream(total)
        elif path == "/big-streamed":
            total = int(query["n"][0])
            self.request.sendall(head(200, "OK", [("Connection", "close")]))
            self.stream(total)
        elif path == "/gzip":
            self.send_body(200, "OK", gzipped([OK_BODY]), [("Content-Encoding", "gzip")])
        elif path == "/gzip-bomb":
            body = gzipped(bytes(CHUNK_BYTES) for _ in range(BOMB_BYTES // CHUNK_BYTES))
            self.send_body(200, "OK", body, [("Content-Encoding", "gzip")])
        elif path == "/stall":
            self.request.sendall(head(200, "OK", [("Content-Length", 1000)]) + b"z" * 10)
            # One write under a lock: stalls reported at once from several threads would
            # otherwise interleave their texts and newlines.
            with OUTPUT_LOCK:
                sys.stdout.write(f"STALLED {query.get('id', [''])[0]}\n")
                sys.stdout.flush()
            while self.request.recv(4096):
                pass
        else:
            self.send_body(404, "Not Found", b"no such route")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"PORT {server.server_address[1]}", flush=True)
    sys.stdin.read()  # returns when the test closes our standard input
    server.shutdown()


if __name__ == "__main__":
    main()
