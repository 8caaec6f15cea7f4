"""Terrain pictures for the story maps and the land: fields with their grass, woods, hills and
mountains, lakes and seas with their shores, in the game's flat style. A picture is drawn one
pixel a design point, y down, and kept clear around the places the map puts its icons on.

Every choice comes from the seed, so the same map number gives the same picture.
"""
import math

import make_art

INK = (40, 28, 22, 255)

THEMES = {
    "meadow": {"ground": (128, 182, 96), "patch": (112, 168, 84), "dry": (150, 196, 110), "tree": (62, 120, 70),
               "leaf": (92, 150, 84), "hill": (104, 150, 80), "rock": (150, 140, 126), "snow": (246, 246, 250)},
    "forest": {"ground": (96, 150, 80), "patch": (82, 136, 70), "dry": (118, 164, 92), "tree": (44, 98, 58),
               "leaf": (70, 128, 70), "hill": (84, 126, 68), "rock": (130, 124, 112), "snow": (240, 240, 246)},
    "desert": {"ground": (222, 196, 134), "patch": (210, 182, 120), "dry": (234, 212, 156), "tree": (96, 140, 70),
               "leaf": (126, 166, 90), "hill": (196, 160, 104), "rock": (170, 130, 96), "snow": (250, 240, 220)},
    "snow": {"ground": (230, 236, 244), "patch": (214, 222, 236), "dry": (244, 246, 250), "tree": (58, 96, 84),
             "leaf": (86, 126, 110), "hill": (190, 200, 216), "rock": (140, 146, 160), "snow": (255, 255, 255)},
}
WATER = (92, 150, 212)
DEEP = (70, 124, 196)
SHORE = (226, 210, 160)


class Random:
    """A small linear congruential generator: the same seed, the same map on every machine."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 97) & 0x7FFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF

    def between(self, a, b):
        return a + (b - a) * self.next()


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def block_noise(rng, w, h, cell):
    """Coarse random values on a grid of `cell` pixels, read back smoothly."""
    gw, gh = w // cell + 2, h // cell + 2
    grid = [[rng.next() for _ in range(gw)] for _ in range(gh)]

    def at(x, y):
        fx, fy = x / cell, y / cell
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        a = grid[iy][ix] * (1 - tx) + grid[iy][ix + 1] * tx
        b = grid[iy + 1][ix] * (1 - tx) + grid[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty
    return at


def clear_of(x, y, places, margin):
    return all((x - px) ** 2 + (y - py) ** 2 > (r + margin) ** 2 for px, py, r in places)


def tree(img, x, y, s, theme):
    img.rect(int(x - 2 * s), int(y), int(x + 2 * s), int(y + 7 * s), (110, 74, 44, 255))
    img.ellipse(x, y - 2 * s, 9 * s, 9 * s, INK)
    img.ellipse(x, y - 2 * s, 8 * s, 8 * s, rgba(theme["tree"]))
    img.ellipse(x - 2.5 * s, y - 5 * s, 3.5 * s, 3 * s, rgba(theme["leaf"]))


def mountain(img, x, y, s, theme):
    """A peak standing on (x, y), lit from the left, with snow on top."""
    left, right, top = (x - 34 * s, y), (x + 34 * s, y), (x, y - 46 * s)
    img.polygon([(left[0] - 2, y + 1), (top[0], top[1] - 3), (right[0] + 2, y + 1)], INK)
    img.polygon([left, top, right], rgba(theme["rock"]))
    img.polygon([top, right, (x, y)], rgba(tuple(int(c * 0.8) for c in theme["rock"])))
    img.polygon([(x - 11 * s, y - 31 * s), top, (x + 11 * s, y - 31 * s), (x + 4 * s, y - 27 * s),
                   (x - 3 * s, y - 32 * s)], rgba(theme["snow"]))


def hill(img, x, y, s, theme):
    """The top half of a mound standing on (x, y)."""
    for outline, c, grow in ((True, INK, 2), (False, rgba(theme["hill"]), 0)):
        rx, ry = 30 * s + grow, 16 * s + grow
        for py in range(int(y - ry), int(y) + 1):
            for px in range(int(x - rx), int(x + rx) + 1):
                if ((px - x) / rx) ** 2 + ((py - y) / ry) ** 2 <= 1:
                    img.put(px, py, c)
    img.ellipse(x - 8 * s, y - 8 * s, 9 * s, 4 * s, rgba(theme["dry"]))


def water_body(img, rng, cx, cy, rx, ry):
    """A lake (or a bay, when it reaches past the edge) with a sandy shore and a few waves."""
    wobble = [rng.between(0.85, 1.1) for _ in range(12)]

    def inside(x, y, grow):
        a = math.atan2((y - cy) / ry, (x - cx) / rx)
        k = (a + math.pi) / (2 * math.pi) * 12
        i = int(k) % 12
        t = k - int(k)
        r = wobble[i] * (1 - t) + wobble[(i + 1) % 12] * t
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= (r * grow) ** 2

    x0, x1 = int(cx - rx * 1.3), int(cx + rx * 1.3)
    y0, y1 = int(cy - ry * 1.3), int(cy + ry * 1.3)
    for y in range(max(0, y0), min(img.h, y1)):
        for x in range(max(0, x0), min(img.w, x1)):
            if inside(x, y, 0.82):
                img.px[y * img.w + x] = list(rgba(DEEP if inside(x, y, 0.55) else WATER))
            elif inside(x, y, 0.9):
                img.px[y * img.w + x] = list(rgba(SHORE))
    for _ in range(int(rx * ry / 1800) + 2):
        wx, wy = rng.between(cx - rx * 0.5, cx + rx * 0.5), rng.between(cy - ry * 0.5, cy + ry * 0.5)
        if inside(wx, wy, 0.6):
            img.rect(int(wx - 6), int(wy), int(wx + 6), int(wy + 2), (170, 210, 240, 255))
    return inside


def field(w, h, seed, theme="meadow", places=(), lakes=1, mountains=3, woods=4):
    """A map picture of w x h: `places` are (x, y, radius) in design points, y up, kept clear."""
    rng = Random(seed)
    look = THEMES[theme]
    img = make_art.Image(w, h, rgba(look["ground"]))
    spots = [(x, h - y, r) for x, y, r in places]
    # Patches of lush and dry ground, four pixels a step, as the rest of the game's pixels are.
    noise = block_noise(rng, w, h, 90)
    for by in range(0, h, 4):
        for bx in range(0, w, 4):
            v = noise(bx, by)
            if v < 0.35:
                img.rect(bx, by, bx + 4, by + 4, rgba(look["patch"]))
            elif v > 0.72:
                img.rect(bx, by, bx + 4, by + 4, rgba(look["dry"]))
    taken = list(spots)
    for _ in range(lakes):
        for _attempt in range(30):
            rx, ry = rng.between(w * 0.08, w * 0.16), rng.between(h * 0.08, h * 0.15)
            cx, cy = rng.between(0, w), rng.between(0, h)
            if clear_of(cx, cy, taken, max(rx, ry) + 20):
                water_body(img, rng, cx, cy, rx, ry)
                taken.append((cx, cy, max(rx, ry)))
                break
    for _ in range(mountains):
        for _attempt in range(30):
            cx, cy = rng.between(40, w - 40), rng.between(60, h - 10)
            if clear_of(cx, cy, taken, 70):
                for k in range(rng.next() > 0.5 and 2 or 3):
                    mountain(img, cx + k * 38 - 30, cy + (k % 2) * 10, rng.between(0.8, 1.15), look)
                taken.append((cx, cy, 60))
                break
    for _ in range(woods):
        for _attempt in range(30):
            cx, cy = rng.between(20, w - 20), rng.between(20, h - 10)
            if clear_of(cx, cy, taken, 60):
                trees = [(cx + rng.between(-46, 46), cy + rng.between(-26, 26)) for _ in range(9)]
                for tx, ty in sorted(trees, key=lambda t: t[1]):
                    tree(img, tx, ty, rng.between(0.9, 1.3), look)
                taken.append((cx, cy, 50))
                break
    # Hills and lone trees fill the open ground between.
    for _ in range(int(w * h / 40000)):
        cx, cy = rng.between(20, w - 20), rng.between(20, h - 10)
        if clear_of(cx, cy, taken, 36):
            if rng.next() < 0.5:
                hill(img, cx, cy, rng.between(0.7, 1.1), look)
            else:
                tree(img, cx, cy, rng.between(0.8, 1.1), look)
            taken.append((cx, cy, 24))
    return img


def islands(w, h, seed, lands):
    """A sea with islands: `lands` are (x, y, w, h, theme) in design points, y up, the land's
    middle and reach; each island gets its shore, its ground and a few trees and peaks."""
    rng = Random(seed)
    img = make_art.Image(w, h, rgba(WATER))
    for _ in range(int(w * h / 2500)):
        x, y = rng.between(0, w), rng.between(0, h)
        img.rect(int(x - 5), int(y), int(x + 5), int(y + 2), (140, 190, 236, 255))
    for lx, ly, lw, lh, theme in lands:
        look = THEMES[theme]
        cx, cy, rx, ry = lx, h - ly, lw / 2, lh / 2
        wobble = [rng.between(0.82, 1.12) for _ in range(16)]

        def reach(x, y):
            a = math.atan2((y - cy) / ry, (x - cx) / rx)
            k = (a + math.pi) / (2 * math.pi) * 16
            i = int(k) % 16
            t = k - int(k)
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2, (wobble[i] * (1 - t) + wobble[(i + 1) % 16] * t) ** 2

        for y in range(max(0, int(cy - ry * 1.3)), min(h, int(cy + ry * 1.3))):
            for x in range(max(0, int(cx - rx * 1.3)), min(w, int(cx + rx * 1.3))):
                d, r = reach(x, y)
                if d <= r * 0.86:
                    img.px[y * w + x] = list(rgba(look["ground"] if d <= r * 0.74 else SHORE))
                elif d <= r * 1.02:
                    img.px[y * w + x] = list(rgba((140, 190, 236)))
        # The middle stays open for the continent's name.
        features = []
        for k in range(12):
            tx, ty = cx + rng.between(-rx * 0.75, rx * 0.75), cy + rng.between(-ry * 0.65, ry * 0.65)
            d, r = reach(tx, ty)
            peak = k % 3 == 0
            # A peak reaches up from where it stands, a tree a little around it.
            top, bottom = (ty - 30, ty) if peak else (ty - 10, ty + 6)
            if d < r * 0.5 and (bottom < cy - 12 or top > cy + 12 or abs(tx - cx) > 58):
                features.append((ty, tx, peak))
        # Nearer (lower) things in front.
        for ty, tx, peak in sorted(features):
            (mountain if peak else tree)(img, tx, ty, 0.6 if peak else 1.0, look)
    return img
