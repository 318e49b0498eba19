"""A reader of the PNG files cairo writes (8-bit RGB or RGBA, not interlaced),
enough for tests to look at pixels without an imaging library."""

import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, channels):
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise ValueError("unknown PNG filter %d" % kind)
        rows.append(line)
        previous = line
    return rows


class Png:
    """width, height, chunks (type -> list of data) and pixel(x, y) -> (r, g, b)."""

    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG file")
        self.chunks, at, idat = {}, 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            crc = struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]
            if zlib.crc32(kind + body) != crc:
                raise ValueError("bad CRC in chunk %r" % kind)
            self.chunks.setdefault(kind.decode(), []).append(body)
            if kind == b"IDAT":
                idat += body
            at += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
            ">IIBBBBB", self.chunks["IHDR"][0])
        if depth != 8 or colour not in (2, 6) or interlace:
            raise ValueError("only 8-bit RGB or RGBA, not interlaced")
        self.channels = 3 if colour == 2 else 4
        self.rows = _unfilter(zlib.decompress(idat), self.width, self.height, self.channels)

    def pixel(self, x, y):
        at = x * self.channels
        return tuple(self.rows[y][at:at + 3])


def read_png(path):
    with open(path, "rb") as f:
        return Png(f.read())
