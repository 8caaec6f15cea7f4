#!/usr/bin/env python3
"""Every picture of every character the tables name, drawn from the character's element, kind and
rarity so that a person tells two characters apart at a glance, in the game's one flat style:

- image/chara/<id>/chara.png     the character standing, facing right (200 x 300; the head at the top):
                                  the side on the left of a battle stands as drawn, facing its enemies,
                                  and a view facing left mirrors it
- image/chara/<id>/_thum.png     the face icon of lists and parties (136 x 136)
- image/chara/<id>/_illust.png   the illustration of the detail and the draw (400 x 560)
- image/chara/<id>/_detail.png   the portrait of conversations and the party detail (400 x 480)
- image/chara/<id>/_turn.png     the turn-order icon of the battle (80 x 80)
- image/chara/<id>/_quest.png    the character quest's icon (60 x 60)

The element gives the clothes and the background (fire red, water blue, thunder yellow, earth
green, light gold, dark violet); the kind gives the figure (a demon's horns and tail, a youkai's
ears and brush tail, a machine's steel skin and visor, a special being's halo and wings, a human
as a human); the rarity gives the trim (N plain, R silver, SR gold, UR rose, LR jade, with its
stars). The hair and its cut follow the character's root (or, for rows of one name, the
first of them), so that the evolutions of one character stay one person. Nothing is written on the pictures.

The characters are those of the character master (server/data/tables/master/character_master.json)
and the few the code names outside it (the arena's stand-in opponents, the debug room's figure).
Run it again after changing a drawing: `python3 tools/chara_art.py`; the same tables give the same
files.
"""
import json
import math
import os

import make_art

MASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "data", "tables", "master",
                      "character_master.json")

# Characters the code shows without a master row: (id, element, kind, rarity, root).
OUTSIDE_MASTER = [
    (246, 3, 3, 3, 246),                                   # the debug room's test figure
    (5001, 1, 3, 2, 5001), (5002, 2, 1, 3, 5002), (5003, 3, 4, 2, 5003),  # the arena's opponents
    (5004, 4, 2, 4, 5004), (5005, 6, 5, 5, 5005),
]

INK = (40, 28, 22, 255)

# element: clothes (main, light, dark), background (top, bottom) and its motif.
ELEMENTS = {
    1: {"main": (214, 70, 46), "light": (250, 160, 100), "dark": (120, 30, 22), "top": (255, 196, 140),
        "bottom": (200, 70, 50), "motif": "flame", "eye": (200, 50, 30)},
    2: {"main": (48, 118, 212), "light": (140, 200, 250), "dark": (22, 52, 120), "top": (190, 228, 255),
        "bottom": (40, 100, 190), "motif": "bubble", "eye": (40, 110, 210)},
    3: {"main": (232, 186, 36), "light": (255, 236, 140), "dark": (140, 96, 10), "top": (255, 248, 190),
        "bottom": (210, 150, 30), "motif": "bolt", "eye": (200, 150, 20)},
    4: {"main": (96, 150, 64), "light": (186, 216, 128), "dark": (56, 82, 34), "top": (220, 236, 180),
        "bottom": (110, 140, 70), "motif": "leaf", "eye": (70, 130, 50)},
    5: {"main": (240, 226, 180), "light": (255, 250, 230), "dark": (184, 150, 70), "top": (255, 252, 236),
        "bottom": (240, 206, 120), "motif": "ray", "eye": (220, 170, 40)},
    6: {"main": (104, 56, 156), "light": (176, 136, 220), "dark": (40, 20, 70), "top": (150, 120, 200),
        "bottom": (40, 24, 70), "motif": "moon", "eye": (150, 60, 200)},
}
NO_ELEMENT = {"main": (150, 140, 130), "light": (210, 204, 196), "dark": (80, 74, 68), "top": (230, 226, 220),
              "bottom": (150, 144, 136), "motif": "ray", "eye": (90, 80, 70)}

# rarity: trim colour and stars.
RARITIES = {1: ((150, 140, 130), 1), 2: ((186, 196, 210), 2), 3: ((236, 190, 60), 3), 4: ((236, 110, 160), 4),
            5: ((90, 220, 190), 5)}

HAIRS = [(150, 82, 40), (40, 34, 36), (236, 200, 110), (190, 70, 50), (90, 60, 130), (230, 230, 236),
         (70, 110, 60), (220, 130, 170), (60, 90, 170), (120, 110, 100), (250, 170, 60), (30, 60, 70)]
SKINS = {"human": (250, 220, 190), "demon": (236, 200, 210), "youkai": (252, 228, 204), "machine": (176, 188, 200),
         "special": (226, 236, 252)}
KINDS = {1: "demon", 2: "youkai", 3: "human", 4: "machine", 5: "special"}
WEAPONS = ["sword", "staff", "axe", "spear", "book", "bow"]


def shade(c, k):
    """`c` darker (k < 1) or lighter (k > 1), kept in range."""
    if k >= 1:
        return tuple(min(255, int(v + (255 - v) * (k - 1))) for v in c[:3]) + (255,)
    return tuple(max(0, int(v * k)) for v in c[:3]) + (255,)


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


# ---- the look of a character ----

def mix(n):
    """A well-stirred 32-bit number from `n`, so that neighbouring ids look nothing alike."""
    n = (n * 0x9E3779B1 + 0x7F4A7C15) & 0xFFFFFFFF
    n ^= n >> 16
    n = (n * 0x85EBCA6B) & 0xFFFFFFFF
    n ^= n >> 13
    n = (n * 0xC2B2AE35) & 0xFFFFFFFF
    return n ^ (n >> 16)


def look_of(cid, element, kind, rarity, root, gender=1):
    """Everything a drawing needs, from the character's row: the same root keeps the same person."""
    seed = mix(root)
    colours = ELEMENTS.get(element, NO_ELEMENT)
    kind_name = KINDS.get(kind, "human")
    look = {
        "id": cid, "element": element, "kind": kind_name, "rarity": max(1, min(5, rarity or 1)),
        "main": colours["main"], "light": colours["light"], "dark": colours["dark"], "top": colours["top"],
        "bottom": colours["bottom"], "motif": colours["motif"], "eye": colours["eye"],
        "hair": HAIRS[seed % len(HAIRS)],
        "cut": (seed >> 5) % 5,
        "skin": SKINS[kind_name],
        "weapon": WEAPONS[(seed >> 9) % len(WEAPONS)],
        "female": gender == 0,
        # Hats, bands and hoods for those whose kind has no headgear of its own.
        "headgear": (seed >> 13) % 4 if kind_name in ("human",) else -1,
    }
    if kind_name == "machine":
        look["hair"] = (96, 108, 124)
    trim, stars = RARITIES[look["rarity"]]
    look["trim"] = trim
    look["stars"] = stars
    return look


# ---- shapes ----

def outlined_ellipse(img, cx, cy, rx, ry, c, w):
    img.ellipse(cx, cy, rx + w, ry + w, INK)
    img.ellipse(cx, cy, rx, ry, c)


def outlined_polygon(img, points, c, w):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    grown = []
    for x, y in points:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy) or 1
        grown.append((x + dx / d * w, y + dy / d * w))
    img.polygon(grown, INK)
    img.polygon(points, c)


def star(img, cx, cy, r, c):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    img.polygon(points, c)


# ---- the figure ----
# Coordinates are those of the 200 x 300 standing picture drawn facing left; `at` maps them into
# the image (origin, scale, mirror). The standing picture, the portrait and the icons are drawn
# mirrored, facing right; the illustration stands as drawn.

class Pen:
    def __init__(self, img, ox, oy, s, mirror=False):
        self.img, self.ox, self.oy, self.s, self.mirror = img, ox, oy, s, mirror

    def x(self, x):
        return self.ox + ((200 - x) if self.mirror else x) * self.s

    def y(self, y):
        return self.oy + y * self.s

    def n(self, v):
        return v * self.s

    def ellipse(self, cx, cy, rx, ry, c, outline=0):
        if outline:
            self.img.ellipse(self.x(cx), self.y(cy), self.n(rx + outline), self.n(ry + outline), INK)
        self.img.ellipse(self.x(cx), self.y(cy), self.n(rx), self.n(ry), c)

    def poly(self, points, c, outline=0):
        pts = [(self.x(px), self.y(py)) for px, py in points]
        if outline:
            outlined_polygon(self.img, pts, c, self.n(outline))
        else:
            self.img.polygon(pts, c)

    def ring(self, cx, cy, rx, ry, width, c):
        """An ellipse's rim `width` thick, outlined."""
        X, Y, w = self.x(cx), self.y(cy), self.n(width)
        ox, oy = self.n(rx) + 1.5, self.n(ry) + 1.5
        for y in range(int(Y - oy) - 1, int(Y + oy) + 2):
            for x in range(int(X - ox) - 1, int(X + ox) + 2):
                d = ((x - X) / ox) ** 2 + ((y - Y) / oy) ** 2
                inner = ((x - X) / max(1, ox - w)) ** 2 + ((y - Y) / max(1, oy - w)) ** 2
                if d <= 1 and inner >= 1:
                    self.img.put(x, y, c if d <= 0.8 and inner >= 1.2 else INK)

    def box(self, x0, y0, x1, y1, r, c, outline=0):
        a, b = sorted((self.x(x0), self.x(x1)))
        if outline:
            o = self.n(outline)
            self.img.round_rect(int(a - o), int(self.y(y0) - o), int(b + o), int(self.y(y1) + o), int(self.n(r) + o), INK)
        self.img.round_rect(int(a), int(self.y(y0)), int(b), int(self.y(y1)), int(self.n(r)), c)


def draw_weapon(p, look):
    w = look["weapon"]
    metal = (214, 220, 232, 255)
    wood = (130, 84, 44, 255)
    if w == "sword":
        p.poly([(26, 120), (36, 120), (36, 226), (31, 236), (26, 226)], metal, 2)
        p.box(16, 222, 46, 230, 3, shade(look["trim"], 0.9), 1)
        p.box(27, 230, 35, 252, 2, wood, 1)
    elif w == "staff":
        p.box(26, 120, 34, 280, 3, wood, 1)
        p.ellipse(30, 112, 13, 13, shade(look["light"], 1.1), 2)
        p.ellipse(30, 112, 6, 6, rgba(look["main"]))
    elif w == "axe":
        p.box(27, 130, 35, 270, 3, wood, 1)
        p.poly([(31, 136), (4, 124), (0, 160), (8, 180), (31, 168)], metal, 2)
    elif w == "spear":
        p.box(28, 100, 34, 286, 2, wood, 1)
        p.poly([(31, 70), (40, 104), (22, 104)], metal, 2)
        p.box(22, 104, 40, 110, 2, rgba(look["main"]), 1)
    elif w == "book":
        p.box(14, 176, 50, 214, 4, shade(look["dark"], 1.2), 2)
        p.box(18, 180, 46, 210, 3, (246, 236, 210, 255))
        p.box(30, 180, 34, 210, 0, shade(look["dark"], 1.2))
    else:  # bow
        for i in range(24):
            a = math.pi * (0.2 + 0.6 * i / 23)
            p.ellipse(44 - math.sin(a) * 26, 190 - math.cos(a) * 70, 3.5, 3.5, wood)
        p.box(37, 124, 39, 256, 0, (236, 230, 220, 255))


def draw_back(p, look):
    """What hangs behind the body: a tail, wings, a cape."""
    kind = look["kind"]
    dark = rgba(look["dark"])
    if kind == "demon":
        p.poly([(150, 200), (184, 214), (190, 190), (198, 200), (192, 226), (150, 216)], shade(look["dark"], 0.8), 2)
        p.poly([(136, 130), (192, 96), (186, 130), (196, 150), (140, 170)], shade(look["dark"], 0.9), 2)
    elif kind == "youkai":
        p.ellipse(160, 214, 30, 18, rgba(look["hair"]), 2)
        p.ellipse(182, 204, 12, 10, (250, 246, 236, 255))
    elif kind == "special":
        # Two wings of three feathers each, fanned out behind the shoulders.
        for dy, reach in ((0, 1.0), (30, 0.8)):
            for i, (tip_x, tip_y) in enumerate(((198, 88), (200, 120), (192, 150))):
                tx = 136 + (tip_x - 136) * reach
                p.poly([(136, 124 + dy + i * 8), (tx, tip_y + dy), (tx - 12, tip_y + dy + 14), (136, 140 + dy + i * 8)],
                       (248, 250, 255, 255), 2)
    elif kind == "machine":
        p.box(128, 120, 156, 190, 6, shade(look["dark"], 1.1), 2)
        p.ellipse(142, 132, 6, 6, rgba(look["light"]))
    if look["rarity"] >= 3 and kind in ("human", "machine"):
        p.poly([(66, 118), (136, 118), (150, 248), (52, 248)], rgba(look["trim"]), 2)
        p.poly([(70, 122), (132, 122), (144, 244), (58, 244)], dark)


def draw_body(p, look):
    main = rgba(look["main"])
    light = rgba(look["light"])
    dark = rgba(look["dark"])
    trim = rgba(look["trim"])
    skin = rgba(look["skin"])
    machine = look["kind"] == "machine"
    # Legs and boots.
    leg = shade(look["dark"], 0.8) if not machine else rgba((120, 132, 146))
    p.box(78, 224, 96, 284, 5, leg, 2)
    p.box(106, 224, 124, 284, 5, leg, 2)
    boot = (70, 44, 28, 255) if not machine else rgba((80, 90, 104))
    p.box(62, 276, 98, 296, 6, boot, 2)
    p.box(104, 276, 140, 296, 6, boot, 2)
    # The robe or the coat: a skirt for the long-robed, a tunic otherwise.
    if look["female"] or look["weapon"] in ("staff", "book"):
        p.poly([(70, 150), (132, 150), (148, 244), (54, 244)], main, 2)
        p.poly([(56, 232), (146, 232), (148, 244), (54, 244)], trim)
    p.box(64, 116, 138, 236, 18, main, 2)
    p.box(64, 196, 138, 206, 0, dark)
    p.box(94, 196, 108, 206, 2, trim)
    p.poly([(86, 116), (116, 116), (101, 150)], light)
    if machine:
        p.box(68, 132, 134, 150, 4, rgba((200, 210, 222)), 1)
        p.ellipse(101, 168, 9, 9, rgba(look["light"]), 1)
    # The arm that holds the weapon, reaching forward (left), and the one behind.
    p.box(130, 126, 152, 190, 9, shade(look["main"], 0.85), 2)
    p.box(38, 128, 76, 150, 9, main, 2)
    p.ellipse(34, 140, 11, 11, skin, 2)
    p.ellipse(141, 194, 10, 10, skin, 2)
    if look["rarity"] >= 2:
        p.box(60, 112, 82, 128, 6, trim, 1)
        p.box(120, 112, 142, 128, 6, trim, 1)


def draw_head(p, look, front=False):
    """The head at (102, 66), radius 48; `front` turns the eyes to the viewer."""
    cx, cy, r = 102, 66, 48
    hair = rgba(look["hair"])
    hair_dark = shade(look["hair"], 0.75)
    skin = rgba(look["skin"])
    kind = look["kind"]
    cut = look["cut"]
    # Hair behind the head.
    if cut in (1, 4) or look["female"]:
        p.box(cx - r + 2, cy - 10, cx + r - 2, cy + r + (40 if cut == 1 else 14), 22, hair_dark, 2)
    if cut == 2:
        p.ellipse(cx + r - 2, cy + 4, 14, 30, hair_dark, 2)
    # Ears of a youkai and horns of a demon sit behind the hair's top.
    if kind == "youkai":
        for side in (-1, 1):
            ex = cx + side * 30
            p.poly([(ex - 16, cy - 30), (ex + side * 6, cy - 78), (ex + 16, cy - 30)], hair, 2)
            p.poly([(ex - 8, cy - 34), (ex + side * 4, cy - 64), (ex + 8, cy - 34)], (252, 196, 196, 255))
    # The face.
    p.ellipse(cx, cy, r, r, skin, 3)
    if kind == "machine":
        p.ellipse(cx, cy - 8, r + 1, r - 6, rgba((150, 162, 178)))
        p.ellipse(cx, cy + 14, r - 8, r - 20, skin)
    # Hair over the brow, by cut.
    if kind != "machine":
        p.ellipse(cx, cy - r * 0.42, r * 1.02, r * 0.66, hair, 0)
        if cut == 3:
            for i in range(5):
                bx = cx - 40 + i * 20
                p.poly([(bx - 12, cy - 30), (bx + 2, cy - 66), (bx + 12, cy - 30)], hair)
        elif cut == 4:
            p.box(cx - r + 4, cy - 36, cx + r - 4, cy - 12, 8, hair)
        else:
            for i in range(4):
                bx = cx - 30 + i * 20
                p.poly([(bx - 12, cy - 30), (bx, cy - 8 - (i % 2) * 6), (bx + 12, cy - 30)], hair)
        if not front:
            p.ellipse(cx + r * 0.72, cy + 4, r * 0.28, r * 0.62, hair)
    if kind == "demon":
        for side in (-1, 1):
            hx = cx + side * 28
            p.poly([(hx - 10, cy - 34), (hx + side * 22, cy - 84), (hx + 10, cy - 38)], (246, 236, 220, 255), 2)
    # The eyes: slits for a demon, a visor for a machine, stars for a special being.
    eye = rgba(look["eye"])
    eyes = (cx - 16, cx + 16) if front else (cx - 28, cx + 2)
    if kind == "machine":
        p.box(cx - r + 6, cy - 2, cx + r - 6, cy + 14, 6, (40, 46, 56, 255))
        for ex in eyes:
            p.box(ex - 7, cy + 2, ex + 7, cy + 10, 3, rgba(look["light"]))
    else:
        for ex in eyes:
            p.ellipse(ex, cy + 8, 6.5, 9.5, INK)
            if kind == "special":
                star(p.img, p.x(ex), p.y(cy + 7), p.n(6), (255, 250, 200, 255))
            else:
                p.ellipse(ex, cy + 9, 4.5, 6, eye if kind != "demon" else (210, 40, 40, 255))
                p.ellipse(ex - 1.5, cy + 5, 2, 2.4, (255, 255, 255, 255))
        mouth = cx - 12 if not front else cx
        p.box(mouth - 5, cy + 26, mouth + 5, cy + 29, 1, (170, 80, 70, 255))
        p.ellipse(cx - (22 if not front else 30), cy + 20, 6, 4, (250, 170, 160, 255))
        if front:
            p.ellipse(cx + 30, cy + 20, 6, 4, (250, 170, 160, 255))
    # Headgear.
    if kind == "machine":
        p.box(cx - 3, cy - r - 22, cx + 3, cy - r + 2, 2, rgba((120, 130, 146)), 1)
        p.ellipse(cx, cy - r - 24, 6, 6, rgba(look["light"]), 1)
    elif kind == "special":
        p.ring(cx, cy - r - 12, 34, 9, 5, rgba(look["trim"]))
    gear = look["headgear"]
    if gear == 1:  # a wide hat
        p.ellipse(cx, cy - r + 6, r + 22, 10, shade(look["dark"], 1.1), 2)
        p.box(cx - 30, cy - r - 30, cx + 30, cy - r + 6, 12, shade(look["dark"], 1.1), 2)
        p.box(cx - 30, cy - r - 6, cx + 30, cy - r + 2, 0, rgba(look["trim"]))
    elif gear == 2:  # a band
        p.box(cx - r + 2, cy - 34, cx + r - 2, cy - 24, 4, rgba(look["main"]), 1)
        p.ellipse(cx, cy - 29, 6, 6, rgba(look["trim"]), 1)
    elif gear == 3:  # a bow tied in the hair
        bx, by = cx + r * 0.62, cy - r * 0.62
        p.poly([(bx, by), (bx - 22, by - 14), (bx - 22, by + 14)], rgba(look["trim"]), 2)
        p.poly([(bx, by), (bx + 22, by - 14), (bx + 22, by + 14)], rgba(look["trim"]), 2)
        p.ellipse(bx, by, 6, 6, shade(look["trim"], 0.8), 1)
    if kind == "special" or look["rarity"] >= 4:
        p.ellipse(cx - 30, cy - 34, 6, 6, rgba(look["trim"]), 1)


def figure(p, look):
    draw_back(p, look)
    draw_weapon(p, look) if look["weapon"] not in ("book", "bow") else None
    draw_body(p, look)
    if look["weapon"] in ("book", "bow"):
        draw_weapon(p, look)
    draw_head(p, look)


# ---- backgrounds ----

def motif(img, look, x0, y0, x1, y1, scale):
    """The element's pattern over a background, light and sparse."""
    m = look["motif"]
    over = shade(look["top"], 1.25)
    w, h = x1 - x0, y1 - y0
    seed = look["id"] * 7919
    for i in range(7):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        px = x0 + seed % max(1, w)
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        py = y0 + seed % max(1, h)
        r = scale * (10 + seed % 14)
        if m == "flame":
            img.polygon([(px - r, py + r), (px, py - 2 * r), (px + r, py + r)], rgba(over, 120))
        elif m == "bubble":
            img.ellipse(px, py, r, r, rgba(over, 110))
            img.ellipse(px - r * 0.3, py - r * 0.3, r * 0.3, r * 0.3, rgba((255, 255, 255), 160))
        elif m == "bolt":
            img.polygon([(px, py - 2 * r), (px + r * 0.6, py - 0.2 * r), (px + r * 0.1, py - 0.2 * r), (px + r * 0.5, py + 2 * r),
                          (px - r * 0.6, py + 0.2 * r), (px - r * 0.1, py + 0.2 * r)], rgba(over, 130))
        elif m == "leaf":
            img.ellipse(px, py, r * 1.2, r * 0.55, rgba(over, 120))
        elif m == "ray":
            img.polygon([(px, y0), (px + r * 1.5, y0), (px - r, y1), (px - r * 2.5, y1)], rgba(over, 70))
        else:  # moon and stars
            if i == 0:
                img.ellipse(x0 + w * 0.78, y0 + h * 0.16, r * 2, r * 2, rgba((250, 246, 220), 200))
                img.ellipse(x0 + w * 0.78 + r, y0 + h * 0.16 - r * 0.6, r * 1.8, r * 1.8, rgba(look["top"]))
            else:
                star(img, px, py, r * 0.45, rgba((250, 246, 220), 170))


def rarity_frame(img, look, w, h, width):
    trim = rgba(look["trim"])
    img.rect(0, 0, w, width, trim)
    img.rect(0, h - width, w, h, trim)
    img.rect(0, 0, width, h, trim)
    img.rect(w - width, 0, w, h, trim)
    inner = shade(look["trim"], 0.6)
    img.rect(width, width, w - width, width + 2, inner)
    img.rect(width, h - width - 2, w - width, h - width, inner)
    img.rect(width, width, width + 2, h - width, inner)
    img.rect(w - width - 2, width, w - width, h - width, inner)


# ---- the pictures ----

def standing(look):
    img = make_art.Image(200, 300)
    figure(Pen(img, 0, 0, 1, mirror=True), look)
    return img


def thumbnail(look):
    img = make_art.Image(136, 136)
    img.round_rect(0, 0, 136, 136, 12, INK)
    band = make_art.Image(128, 128)
    band.bands(0, 0, 128, 128, look["top"], look["bottom"], 6)
    motif(band, look, 0, 0, 128, 128, 0.6)
    p = Pen(band, -14.4, 9, 0.8, mirror=True)
    draw_body(p, look)
    draw_head(p, look, front=True)
    for y in range(128):
        for x in range(128):
            img.px[(y + 4) * 136 + x + 4] = list(band.px[y * 128 + x])
    trim = rgba(look["trim"])
    img.rect(4, 4, 132, 8, trim)
    img.rect(4, 128, 132, 132, trim)
    img.rect(4, 4, 8, 132, trim)
    img.rect(128, 4, 132, 132, trim)
    return img


def illustration(look):
    w, h = 400, 560
    img = make_art.Image(w, h)
    img.bands(0, 0, w, h, look["top"], look["bottom"], 10)
    motif(img, look, 0, 0, w, h, 2.0)
    # The ground the character stands on.
    img.ellipse(w // 2, h - 40, 170, 36, rgba(shade(look["bottom"], 0.7), 200))
    figure(Pen(img, 30, 36, 1.68), look)
    rarity_frame(img, look, w, h, 10)
    for i in range(look["stars"]):
        star(img, 34 + i * 34, h - 36, 14, INK)
        star(img, 34 + i * 34, h - 36, 11, (255, 224, 90, 255))
    return img


def portrait(look):
    """From the chest up, facing right, on a clear ground (the conversation draws it over its scene)."""
    img = make_art.Image(400, 480)
    p = Pen(img, -44, 64, 2.3, mirror=True)
    draw_back(p, look)
    draw_body(p, look)
    draw_head(p, look)
    return img


def turn_icon(look):
    img = make_art.Image(80, 80)
    img.ellipse(40, 40, 39, 39, INK)
    img.ellipse(40, 40, 36, 36, rgba(look["main"]))
    img.ellipse(40, 40, 31, 31, rgba(look["top"]))
    face = make_art.Image(80, 80)
    draw_head(Pen(face, -20, 16, 0.58, mirror=True), look, front=True)
    for y in range(80):
        for x in range(80):
            if (x - 40) ** 2 + (y - 40) ** 2 <= 33 * 33 and face.px[y * 80 + x][3]:
                img.put(x, y, tuple(face.px[y * 80 + x]))
    img.ellipse(66, 66, 9, 9, INK)
    img.ellipse(66, 66, 7, 7, rgba(look["trim"]))
    return img


def quest_icon(look):
    img = make_art.Image(60, 60)
    img.round_rect(0, 0, 60, 60, 10, INK)
    img.round_rect(3, 3, 57, 57, 8, rgba(look["trim"]))
    inner = make_art.Image(60, 60)
    inner.bands(6, 6, 54, 54, look["top"], look["bottom"], 4)
    draw_head(Pen(inner, -10, 5, 0.39, mirror=True), look, front=True)
    for y in range(6, 54):
        for x in range(6, 54):
            img.px[y * 60 + x] = list(inner.px[y * 60 + x])
    return img


def characters():
    """(id, look) of every character to draw, in id order."""
    with open(MASTER, encoding="utf-8") as f:
        master = json.load(f)
    entries = [row for key, row in master.items() if str(key).isdigit()]
    # One person under one name: the first of the name's ids (or of its root) gives the hair.
    person = {}
    for row in sorted(entries, key=lambda r: int(r["character_id"])):
        person.setdefault(row.get("name", ""), int(row.get("character_root_id") or row["character_id"]))
    rows = []
    for row in entries:
        cid = int(row["character_id"])
        rows.append((cid, look_of(cid, int(row.get("element", 0)), int(row.get("kind", 3)), int(row.get("rarity", 1)),
                                  person.get(row.get("name", ""), cid), int(row.get("gender", 1)))))
    known = {cid for cid, _ in rows}
    for cid, element, kind, rarity, root in OUTSIDE_MASTER:
        if cid not in known:
            rows.append((cid, look_of(cid, element, kind, rarity, root)))
    return sorted(rows)


def main():
    for cid, look in characters():
        folder = "image/chara/%d/" % cid
        standing(look).save(folder + "chara.png")
        thumbnail(look).save(folder + "_thum.png")
        illustration(look).save(folder + "_illust.png")
        portrait(look).save(folder + "_detail.png")
        turn_icon(look).save(folder + "_turn.png")
        quest_icon(look).save(folder + "_quest.png")


if __name__ == "__main__":
    main()
