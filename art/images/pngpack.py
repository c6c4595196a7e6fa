"""Lossless PNG recompression with the standard library: drops the alpha
channel of opaque pictures, stores pictures of few colours as a palette, and
keeps the smallest of a few row filters at zlib level 9. No metadata chunks,
so the bytes depend only on the pixels."""

import struct
import zlib

FILTERS_TRIED = (0, 1, 2)   # none, sub, up: enough for flat-colour art
PALETTE_LIMIT = 256


def _chunks(data):
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(data):
    """(width, height, channels, rows) of an 8-bit RGB/RGBA PNG."""
    idat = b""
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and not interlace, \
                "expected 8-bit RGB(A) non-interlaced PNG from rsvg-convert"
        elif kind == b"IDAT":
            idat += body
    ch = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * ch
    rows, prev = [], bytearray(stride)
    pos = 0
    for _ in range(h):
        ft = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if ft == 1:
            for i in range(ch, stride):
                line[i] = (line[i] + line[i - ch]) & 255
        elif ft == 2:
            line = bytearray((x + y) & 255 for x, y in zip(line, prev))
        elif ft == 3:
            for i in range(stride):
                left = line[i - ch] if i >= ch else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif ft == 4:
            for i in range(stride):
                left = line[i - ch] if i >= ch else 0
                upleft = prev[i - ch] if i >= ch else 0
                line[i] = (line[i] + _paeth(left, prev[i], upleft)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, ch, rows


def _filtered(rows, bpp, ft):
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        out.append(ft)
        if ft == 0:
            out += row
        elif ft == 1:
            out += row[:bpp] + bytes((row[i] - row[i - bpp]) & 255 for i in range(bpp, len(row)))
        else:
            out += bytes((x - y) & 255 for x, y in zip(row, prev))
        prev = row
    return bytes(out)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode(w, h, ctype, rows, bpp, plte=None, trns=None):
    best = min((zlib.compress(_filtered(rows, bpp, ft), 9) for ft in FILTERS_TRIED), key=len)
    out = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, ctype, 0, 0, 0))
    if plte is not None:
        out += _chunk(b"PLTE", plte)
        if trns:
            out += _chunk(b"tRNS", trns)
    return out + _chunk(b"IDAT", best) + _chunk(b"IEND", b"")


def repack(data):
    w, h, ch, rows = decode(data)
    if ch == 4 and all(row[3::4] == b"\xff" * w for row in rows):
        rows = [bytes(b for i, b in enumerate(row) if i % 4 != 3) for row in rows]
        ch = 3
    colours = {}
    for row in rows:
        for i in range(0, len(row), ch):
            colours.setdefault(row[i:i + ch], None)
            if len(colours) > PALETTE_LIMIT:
                break
        if len(colours) > PALETTE_LIMIT:
            break
    candidates = [encode(w, h, 6 if ch == 4 else 2, rows, ch)]
    if len(colours) <= PALETTE_LIMIT:
        order = sorted(colours, key=lambda c: (c[3] if ch == 4 else 255, c))
        index = {c: i for i, c in enumerate(order)}
        prow = [bytes(index[row[i:i + ch]] for i in range(0, len(row), ch)) for row in rows]
        plte = b"".join(c[:3] for c in order)
        trns = bytes(c[3] for c in order if ch == 4 and c[3] < 255)
        candidates.append(encode(w, h, 3, prow, 1, plte, trns))
    return min(candidates, key=len)
