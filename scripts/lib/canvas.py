"""A small RGB canvas for the preview scripts: filled rectangles, frames, shaded buttons, saved as a 24-bit BMP."""
import struct


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def rect(self, x, y, w, h, c):
        for yy in range(max(0, y), min(self.h, y + h)):
            row = self.px[yy]
            for xx in range(max(0, x), min(self.w, x + w)):
                row[xx] = c

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def pill(self, x, y, w, h, top, bottom, edge):
        for i in range(h):
            t = i / max(1, h - 1)
            c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            inset = 2 if i in (0, h - 1) else (1 if i in (1, h - 2) else 0)
            self.rect(x + inset, y + i, w - 2 * inset, 1, c)
        self.rect(x + 2, y, w - 4, 1, edge)
        self.rect(x + 2, y + h - 1, w - 4, 1, edge)

    def save_bmp(self, path):
        stride = (self.w * 3 + 3) & ~3
        pixels = bytearray()
        for row in reversed(self.px):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            line += b"\0" * (stride - len(line))
            pixels += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
        path.write_bytes(header + info + pixels)
