#!/usr/bin/env python3
"""Draws the shared UI art (PNG) under assets/image/: the digit sheet and its marks, the popup
mask, the lock panel, the web view popup's buttons and the scroll bars; and, through ui_frame_art.py,
the frame of the role-playing screens (header, menu, footer, status popup) with its layouts and movies.

Pure Python; the image and PNG writing are make_art.py's. Run it again after changing a drawing:
`python3 tools/make_ui_art.py`.

The digit sheet's layout is fixed by the code that cuts it: ten digits side by side, each
after a 1-pixel gap, 28 pixels high, with the widths in DIGIT_WIDTHS.
"""
import os

import make_art
import ui_frame_art

# Relative to make_art's assets/ folder, which writes the files.
IMAGE_DIR = "image"

DIGIT_WIDTHS = [17, 11, 16, 17, 17, 17, 17, 17, 17, 17]
SHEET_HEIGHT = 28

# The captions' pixel font draws the digits too.
DIGITS = {d: make_art.GLYPHS[str(d)] for d in range(10)}

WHITE = (255, 255, 255, 255)
OUTLINE = (40, 30, 20, 255)


class Image(make_art.Image):
    """The UI art is drawn opaque: a pixel replaces what is under it, alpha and all."""

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(c)

    set = put

    def save(self, rel):
        super().save(os.path.join(IMAGE_DIR, rel))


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


def scroll_bar_art():
    """Scroll bar tracks and thumbs: 4 x 40 points (and 40 x 4), rounded ends within the 5 % caps
    at each end that do not stretch."""
    for kind, colour in (("bg", (40, 30, 20, 110)), ("bar", (235, 220, 180, 230))):
        tall = Image(8, 80)
        tall.round_rect(0, 0, 8, 80, 3, colour)
        tall.save("scrollView/scrollBar/%s_vertical.png" % kind)
        wide = Image(80, 8)
        wide.round_rect(0, 0, 80, 8, 3, colour)
        wide.save("scrollView/scrollBar/%s_horizontal.png" % kind)


def main():
    digit_sheet()
    popup_mask()
    lock_art()
    popup_buttons()
    scroll_bar_art()
    ui_frame_art.main()


if __name__ == "__main__":
    main()
