#!/usr/bin/env python3
"""Draws the shared UI art (PNG) under assets/image/: the digit sheet and its marks, the popup
mask, the lock panel and the web view popup's buttons.

Pure Python (zlib + struct). Run it again after changing a drawing:
`python3 tools/make_ui_art.py`.

The digit sheet's layout is fixed by the code that cuts it: ten digits side by side, each
after a 1-pixel gap, 28 pixels high, with the widths in DIGIT_WIDTHS.
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "image")

DIGIT_WIDTHS = [17, 11, 16, 17, 17, 17, 17, 17, 17, 17]
SHEET_HEIGHT = 28

DIGITS = {
    0: ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    1: ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    2: ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    3: ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    4: ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    5: ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    6: ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    7: ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    8: ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    9: ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}

WHITE = (255, 255, 255, 255)
OUTLINE = (40, 30, 20, 255)
CLEAR = (0, 0, 0, 0)


class Image:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, c)

    def save(self, rel):
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def glyph(img, rows, x0, y0, scale, colour):
    """Draws a pixel-font glyph with a one-pixel outline; only its used columns."""
    used = [c for c in range(len(rows[0])) if any(r[c] == "1" for r in rows)]
    first = used[0] if used else 0
    cells = [(c - first, r) for r, row in enumerate(rows) for c, v in enumerate(row) if v == "1"]
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        for c, r in cells:
            img.rect(x0 + c * scale + dx, y0 + r * scale + dy, x0 + (c + 1) * scale + dx, y0 + (r + 1) * scale + dy,
                     OUTLINE)
    for c, r in cells:
        img.rect(x0 + c * scale, y0 + r * scale, x0 + (c + 1) * scale, y0 + (r + 1) * scale, colour)
    return (used[-1] - first + 1) * scale if used else 0


def glyph_width(rows, scale):
    used = [c for c in range(len(rows[0])) if any(r[c] == "1" for r in rows)]
    return (used[-1] - used[0] + 1) * scale


def digit_sheet():
    scale = 3
    width = sum(DIGIT_WIDTHS) + len(DIGIT_WIDTHS)
    img = Image(width, SHEET_HEIGHT)
    x = 0
    for d, w in enumerate(DIGIT_WIDTHS):
        x += 1
        gw = glyph_width(DIGITS[d], scale)
        glyph(img, DIGITS[d], x + (w - gw) // 2, (SHEET_HEIGHT - 7 * scale) // 2, scale, WHITE)
        x += w
    img.save("number/0/number.png")

    colon = Image(8, SHEET_HEIGHT)
    glyph(colon, ["1", "0", "0", "0", "1"], 2, 7, 3, WHITE)
    colon.save("number/0/colon.png")

    times = Image(20, SHEET_HEIGHT)
    glyph(times, ["10001", "01010", "00100", "01010", "10001"], 2, 6, 3, WHITE)
    times.save("number/0/multiple.png")


def popup_mask():
    Image(8, 8, (0, 0, 0, 255)).save("popup_mask.png")


def lock_art():
    frame = Image(96, 96)
    frame.rect(0, 0, 96, 96, (60, 50, 40, 230))
    frame.rect(4, 4, 92, 92, (120, 100, 70, 230))
    frame.rect(8, 8, 88, 88, (30, 25, 20, 200))
    frame.save("lock/frame.png")

    lock = Image(48, 48)
    for y in range(4, 24):
        for x in range(10, 38):
            inside = (x - 24) ** 2 + (y - 22) ** 2
            if 100 <= inside <= 196 and y < 22:
                lock.set(x, y, (200, 200, 210, 255))
    lock.rect(8, 22, 40, 44, (220, 180, 60, 255))
    lock.rect(22, 28, 26, 38, (60, 40, 20, 255))
    lock.save("lock/lock.png")


def popup_buttons():
    for name, w, h in (("btn_close", 88, 88), ("btn_back", 160, 72)):
        img = Image(w, h)
        img.rect(0, 0, w, h, (70, 50, 30, 255))
        img.rect(3, 3, w - 3, h - 3, (180, 140, 80, 255))
        img.rect(3, h // 2, w - 3, h - 3, (150, 110, 60, 255))
        img.save("popup/%s.png" % name)


def main():
    digit_sheet()
    popup_mask()
    lock_art()
    popup_buttons()


if __name__ == "__main__":
    main()
