#!/usr/bin/env python3
"""Draws the game's simple original art (PNG) and the bird sprite atlas under assets/.

Pure Python (zlib + struct), so it needs nothing beyond the interpreter. Run it again after
changing a drawing: `python3 tools/make_art.py`.
"""
import math
import os
import struct
import zlib

# Where every generator writes: assets/, or the folder MIVY_ART_OUT names (check_generated.py
# writes there to compare with what is committed).
ROOT = os.environ.get("MIVY_ART_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# A 5 x 7 pixel font for the captions.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "'": ["00100", "00100", "01000", "00000", "00000", "00000", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    " ": ["00000"] * 7,
}


class Image:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            a = c[3] / 255.0
            if a >= 1:
                self.px[y * self.w + x] = list(c)
                return
            d = self.px[y * self.w + x]
            out_a = a + d[3] / 255.0 * (1 - a)
            if out_a <= 0:
                return
            for i in range(3):
                d[i] = int((c[i] * a + d[i] * d[3] / 255.0 * (1 - a)) / out_a)
            d[3] = int(out_a * 255)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def round_rect(self, x0, y0, x1, y1, r, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                dx = max(x0 + r - x, 0, x - (x1 - 1 - r))
                dy = max(y0 + r - y, 0, y - (y1 - 1 - r))
                if dx * dx + dy * dy <= r * r:
                    self.put(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def bands(self, x0, y0, x1, y1, top, bottom, count=8):
        """A gradient from `top` to `bottom` in `count` flat bands, as the game's backgrounds are."""
        h = y1 - y0
        for b in range(count):
            t = b / max(1, count - 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
            self.rect(x0, y0 + h * b // count, x1, y0 + h * (b + 1) // count, c)

    def polygon(self, points, c):
        """Fills the polygon through `points` (even-odd rule)."""
        ys = [p[1] for p in points]
        n = len(points)
        for y in range(int(min(ys)), int(max(ys)) + 1):
            py = y + 0.5
            cuts = []
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= py < y1) or (y1 <= py < y0):
                    cuts.append(x0 + (py - y0) * (x1 - x0) / (y1 - y0))
            cuts.sort()
            for a, b in zip(cuts[0::2], cuts[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(b + 0.5)):
                    self.put(x, y, c)

    def text(self, s, x, y, scale, c):
        for ch in s:
            g = GLYPHS.get(ch.upper(), GLYPHS[" "])
            for gy, row in enumerate(g):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 6 * scale

    def text_centred(self, s, cx, cy, scale, c):
        w = len(s) * 6 * scale - scale
        self.text(s, cx - w // 2, cy - 7 * scale // 2, scale, c)

    def mirrored(self):
        """The image mirrored left to right."""
        out = Image(self.w, self.h)
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            out.px[y * self.w:(y + 1) * self.w] = [list(p) for p in reversed(row)]
        return out

    def blit(self, other, x0, y0):
        for y in range(other.h):
            for x in range(other.w):
                self.px[(y0 + y) * self.w + x0 + x] = list(other.px[y * other.w + x])

    def save(self, rel):
        """Writes the image as a PNG at `rel` under assets/, as small as it can be: indexed (a
        palette with its alphas) when it has at most 256 colours, as flat drawings do, else 8-bit
        RGBA. Fully clear pixels are all one colour. The same drawing gives the same bytes."""
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png_bytes())

    def png_bytes(self):
        pixels = [(0, 0, 0, 0) if p[3] == 0 else tuple(p) for p in self.px]
        index = {}
        for p in pixels:
            if p not in index:
                index[p] = len(index)
                if len(index) > 256:
                    break

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        w, h = self.w, self.h
        png = b"\x89PNG\r\n\x1a\n"
        if len(index) <= 256:
            colours = sorted(index, key=index.get)
            depth = 1 if len(colours) <= 2 else 2 if len(colours) <= 4 else 4 if len(colours) <= 16 else 8
            per_byte = 8 // depth
            rows = []
            for y in range(h):
                row = [index[p] for p in pixels[y * w:(y + 1) * w]]
                packed = bytearray()
                for x in range(0, w, per_byte):
                    byte = 0
                    for k in range(per_byte):
                        byte = (byte << depth) | (row[x + k] if x + k < w else 0)
                    packed.append(byte)
                rows.append(b"\x00" + bytes(packed))
            png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, 3, 0, 0, 0))
            png += chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours))
            alphas = [c[3] for c in colours]
            while alphas and alphas[-1] == 255:
                alphas.pop()
            if alphas:
                png += chunk(b"tRNS", bytes(alphas))
            data = zlib.compress(b"".join(rows), 9)
        else:
            raw = [bytes(v for p in pixels[y * w:(y + 1) * w] for v in p) for y in range(h)]
            plain = b"".join(b"\x00" + r for r in raw)
            # Each row less the one above: smooth gradients shrink the most.
            up = [b"\x00" + raw[0]] + [b"\x02" + bytes((a - b) & 255 for a, b in zip(raw[y], raw[y - 1]))
                                        for y in range(1, h)]
            data = min(zlib.compress(plain, 9), zlib.compress(b"".join(up), 9), key=len)
            png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", data) + chunk(b"IEND", b"")
        return png


def write_atlas_plist(rel, frames, texture_file):
    """Writes the property list of a sprite-frame atlas at `rel` under assets/: `frames` are
    (name, x, y, w, h) in the atlas image's pixels, none rotated or trimmed."""
    plist = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "  <key>frames</key>", "  <dict>"]
    for name, px, py, w, h in frames:
        plist += [f"    <key>{name}</key>", "    <dict>",
                  f"      <key>frame</key><string>{{{{{px},{py}}},{{{w},{h}}}}}</string>",
                  "      <key>offset</key><string>{0,0}</string>",
                  "      <key>rotated</key><false/>",
                  f"      <key>sourceSize</key><string>{{{w},{h}}}</string>",
                  "    </dict>"]
    plist += ["  </dict>", "  <key>metadata</key>", "  <dict>",
              "    <key>format</key><integer>2</integer>",
              f"    <key>textureFileName</key><string>{texture_file}</string>",
              "  </dict>", "</dict>", "</plist>", ""]
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("\n".join(plist))


def caption(s, scale, fg, shadow=(60, 40, 20, 255)):
    w = len(s) * 6 * scale + 2 * scale
    img = Image(w, 7 * scale + 2 * scale)
    img.text(s, scale, scale, scale, shadow)
    img.text(s, 0, 0, scale, fg)
    return img


def button(w, h, label, base, scale=4):
    img = Image(w, h)
    img.round_rect(0, 4, w, h, 18, (40, 40, 40, 160))
    img.round_rect(0, 0, w, h - 4, 18, base)
    img.round_rect(6, 6, w - 6, h // 2 - 2, 12, (255, 255, 255, 60))
    img.text_centred(label, w // 2, (h - 4) // 2, scale, (255, 255, 255, 255))
    return img


def bird(wing_up, dead=False):
    img = Image(100, 80)
    body = (250, 200, 40, 255) if not dead else (170, 150, 120, 255)
    img.ellipse(48, 42, 38, 32, (120, 80, 10, 255))
    img.ellipse(48, 42, 35, 29, body)
    wing_y = 36 if wing_up else 50
    img.ellipse(30, wing_y, 18, 10, (255, 240, 200, 255))
    img.ellipse(66, 30, 11, 11, (255, 255, 255, 255))
    if dead:
        img.text("X", 62, 24, 2, (0, 0, 0, 255))
    else:
        img.ellipse(69, 30, 4, 5, (0, 0, 0, 255))
    img.ellipse(88, 48, 12, 6, (240, 110, 40, 255))
    return img


def ground_tile():
    img = Image(96, 80)
    img.rect(0, 0, 96, 80, (222, 200, 140, 255))
    img.rect(0, 0, 96, 10, (90, 180, 60, 255))
    img.rect(0, 10, 96, 14, (60, 140, 40, 255))
    for i in range(0, 96, 24):
        img.rect(i, 14, i + 12, 20, (200, 176, 120, 255))
    return img


def main():
    # Background: sky, clouds and hills; twice the design width so two copies scroll.
    bg = Image(1200, 880)
    for y in range(880):
        t = y / 880.0
        bg.rect(0, y, 1200, y + 1, (int(110 + 90 * t), int(190 + 50 * t), 255, 255))
    for cx, cy in ((180, 200), (520, 140), (860, 230), (1080, 120)):
        for dx, r in ((-40, 40), (0, 55), (45, 38)):
            bg.ellipse(cx + dx, cy, r, r * 0.7, (255, 255, 255, 230))
    for i in range(0, 1200, 200):
        bg.ellipse(i + 100, 840, 160, 170, (120, 200, 110, 255))
    bg.save("image/mivyBird/game_bg01.png")

    # Pillar: 89 rows of head, 3 rows that stretch, 16 rows of foot.
    pillar = Image(116, 108)
    pillar.rect(8, 0, 108, 108, (70, 160, 60, 255))
    pillar.rect(0, 0, 116, 86, (90, 190, 70, 255))
    pillar.rect(0, 82, 116, 89, (40, 110, 30, 255))
    pillar.rect(10, 4, 30, 80, (160, 230, 140, 255))
    pillar.rect(18, 89, 34, 108, (130, 210, 110, 255))
    pillar.save("image/mivyBird/game_other02.png")

    # Digits 0-9 in cells of 42 x 48.
    digits = Image(420, 48)
    for i in range(10):
        d = caption(str(i), 5, (255, 255, 255, 255))
        digits.blit(d, i * 42 + (42 - d.w) // 2, (48 - d.h) // 2)
    digits.save("image/mivyBird/game_number.png")

    caption("GAME OVER", 6, (255, 120, 60, 255)).save("image/mivyBird/game_font05.png")
    button(160, 64, "SHARE", (60, 160, 230, 255)).save("image/mivyBird/bese_alliance_button03.png")
    # Wide enough for the support menu's longest entry (資金決済法に基づく表示 and its kin at 14 points).
    button(380, 72, "", (240, 150, 60, 255)).save("image/UI/button/03_home/base_menu_frame01.png")
    button(240, 80, "START", (240, 120, 60, 255)).save("image/mivyBird/button_start.png")
    button(240, 80, "RANKING", (120, 120, 200, 255)).save("image/mivyBird/button_ranking.png")
    button(160, 64, "EXIT", (150, 150, 150, 255)).save("image/mivyBird/button_exit.png")
    button(200, 72, "TITLE", (120, 170, 80, 255)).save("image/mivyBird/button_title.png")
    button(200, 72, "RETRY", (240, 120, 60, 255)).save("image/mivyBird/button_retry.png")
    caption("MIVY BIRD", 12, (255, 220, 60, 255)).save("image/mivyBird/title_logo.png")

    frame = Image(480, 300)
    frame.round_rect(0, 0, 480, 300, 24, (120, 80, 40, 255))
    frame.round_rect(8, 8, 472, 292, 18, (250, 240, 210, 255))
    frame.save("image/mivyBird/result_frame.png")

    # The sprite sheet and its atlas.
    parts = [
        ("game_icon01.png", bird(True)),
        ("game_icon02.png", bird(False)),
        ("game_icon03.png", bird(False, dead=True)),
        ("game_other01.png", ground_tile()),
        ("game_font03.png", caption("SCORE", 4, (255, 255, 255, 255))),
        ("game_font04.png", caption("BEST", 4, (255, 230, 90, 255))),
    ]
    sheet_w = 512
    x = y = row_h = 0
    placed = []
    for name, img in parts:
        if x + img.w > sheet_w:
            x, y, row_h = 0, y + row_h + 2, 0
        placed.append((name, img, x, y))
        x += img.w + 2
        row_h = max(row_h, img.h)
    sheet = Image(sheet_w, y + row_h)
    for name, img, px, py in placed:
        sheet.blit(img, px, py)
    sheet.save("image/mivyBird/sprites.png")
    write_atlas_plist("image/mivyBird/sprites.plist", [(name, px, py, img.w, img.h) for name, img, px, py in placed],
                      "sprites.png")

    # The maker's logos for the logo screen.
    for i, (name, colour) in enumerate((("MIVY", (240, 120, 60, 255)), ("GAMES", (60, 140, 230, 255))), start=1):
        logo = Image(640, 240)
        logo.round_rect(0, 0, 640, 240, 40, (255, 255, 255, 255))
        logo.text_centred(name, 320, 120, 16, colour)
        logo.save(f"image/logo/logo{i:02d}.png")


if __name__ == "__main__":
    main()
