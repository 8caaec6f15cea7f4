"""Banners and posters in the game's one style: a banded ground in the campaign's colours, its
motif scattered over it (stars, leaves, snow, sun, wheat, gifts, gems, hearts), a rim, and the
campaign's own title in the pixel letters, with a smaller line under it when there is one.

Used by the home's, the events', the draws', the serial codes' and the recommended apps'
banners, so that every campaign shows its own name and no two look alike.
"""
import math

import make_art
import ui_frame_art

WHITE = (255, 255, 255, 255)
INK = (40, 28, 22, 255)


def _shade(c, k):
    if k >= 1:
        return tuple(min(255, int(v + (255 - v) * (k - 1))) for v in c[:3]) + (255,)
    return tuple(max(0, int(v * k)) for v in c[:3]) + (255,)


def _star(img, cx, cy, r, c):
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    img.polygon(points, c)


def _motif(img, kind, x, y, r, c):
    if kind == "star":
        _star(img, x, y, r, c)
    elif kind == "fall":  # a falling star and its trail
        img.polygon([(x - r * 3, y - r * 2), (x - r * 0.4, y - r * 0.4), (x - r * 0.8, y + r * 0.2)],
                 (c[0], c[1], c[2], c[3] // 2))
        _star(img, x, y, r, c)
    elif kind == "leaf":
        img.ellipse(x, y, r * 1.3, r * 0.6, c)
        img.rect(int(x - r * 1.3), int(y), int(x + r * 1.3), int(y + 1), _shade(c, 0.7))
    elif kind == "snow":
        for k in range(3):
            a = k * math.pi / 3
            dx, dy = math.cos(a) * r, math.sin(a) * r
            for t in range(-int(r), int(r) + 1):
                img.put(int(x + dx * t / r), int(y + dy * t / r), c)
                img.put(int(x + dx * t / r) + 1, int(y + dy * t / r), c)
    elif kind == "sun":
        img.ellipse(x, y, r, r, c)
        for k in range(8):
            a = k * math.pi / 4
            img.ellipse(x + math.cos(a) * r * 1.6, y + math.sin(a) * r * 1.6, r * 0.25, r * 0.25, c)
    elif kind == "wheat":
        img.rect(int(x), int(y - r * 2), int(x + 2), int(y + r), _shade(c, 0.8))
        for k in range(4):
            img.ellipse(x - 3, y - r * 1.8 + k * r * 0.6, r * 0.35, r * 0.22, c)
            img.ellipse(x + 5, y - r * 1.5 + k * r * 0.6, r * 0.35, r * 0.22, c)
    elif kind == "gift":
        img.round_rect(int(x - r), int(y - r * 0.7), int(x + r), int(y + r), 3, c)
        img.rect(int(x - r), int(y - r * 0.1), int(x + r), int(y + r * 0.15), WHITE)
        img.rect(int(x - r * 0.15), int(y - r * 0.7), int(x + r * 0.15), int(y + r), WHITE)
    elif kind == "gem":
        img.polygon([(x, y - r), (x + r * 0.8, y - r * 0.2), (x, y + r), (x - r * 0.8, y - r * 0.2)], c)
        img.polygon([(x, y - r), (x + r * 0.3, y - r * 0.2), (x, y + r * 0.4), (x - r * 0.3, y - r * 0.2)],
                 (255, 255, 255, c[3] // 2))
    elif kind == "heart":
        img.ellipse(x - r * 0.45, y - r * 0.2, r * 0.55, r * 0.55, c)
        img.ellipse(x + r * 0.45, y - r * 0.2, r * 0.55, r * 0.55, c)
        img.polygon([(x - r, y - r * 0.05), (x + r, y - r * 0.05), (x, y + r)], c)
    elif kind == "note":  # a news sheet
        img.round_rect(int(x - r * 0.8), int(y - r), int(x + r * 0.8), int(y + r), 3, c)
        for k in range(3):
            img.rect(int(x - r * 0.5), int(y - r * 0.5 + k * r * 0.45), int(x + r * 0.5),
                     int(y - r * 0.5 + k * r * 0.45 + 2), _shade(c, 0.6))
    else:  # bubbles
        img.ellipse(x, y, r, r, c)


def poster(w, h, title, top, bottom, motif, subtitle=None, scale=None, seed=1):
    """A banner w x h with `title` (and `subtitle`) over its motif, its colours from `top` to
    `bottom`."""
    img = make_art.Image(w, h)
    img.bands(0, 0, w, h, top, bottom, 8)
    state = seed * 7919 + len(title) * 131
    count = max(5, w * h // 6000)
    for k in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = state % w
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = state % h
        r = max(4, h // 14) * (1 + (k % 3) * 0.5)
        _motif(img, motif, x, y, r, (255, 255, 255, 45 + (k % 3) * 20))
    # The rim, and a darker bed the title stands on.
    rim = _shade(top, 1.35)
    img.rect(0, 0, w, max(3, h // 40), rim)
    img.rect(0, h - max(3, h // 40), w, h, _shade(bottom, 0.7))
    if scale is None:
        scale = max(2, min(h // (22 if subtitle else 14), (w - w // 6) // max(1, ui_frame_art.text_width(title, 1))))
    bed_h = 7 * scale + scale * 6
    small = max(1, scale // 2)
    # The title and the line under it stand together in the upper middle.
    title_y = h // 2 - (small * 7 if subtitle else 0)
    img.round_rect(w // 2 - ui_frame_art.text_width(title, scale) // 2 - scale * 3, title_y - bed_h // 2,
                   w // 2 + ui_frame_art.text_width(title, scale) // 2 + scale * 3, title_y + bed_h // 2, scale * 2,
                   (0, 0, 0, 60))
    ui_frame_art.centred_text(img, title, w // 2, title_y, scale, WHITE)
    if subtitle:
        ui_frame_art.centred_text(img, subtitle, w // 2, title_y + bed_h // 2 + small * 5, small, (255, 240, 200, 255))
    return img
