#!/usr/bin/env python3
"""Draws the shared UI art under assets/: the digit sheet and its marks, the popup mask, the lock
panel, the web view popup's buttons and the scroll bars; the icons' marks, captions, frames and
the thumbnails of the fixture world's characters, avatars, cards, materials, items and
equipment; the icons' bitmap fonts; the character movies (the roster character, the main
character, the emotion balloon and the test bust movie) with their pictures; and, through
ui_frame_art.py, the frame of the role-playing screens (header, menu, footer, status popup) with
its layouts and movies, and, through ui_popup_art.py, the shared popups' layouts and pictures.

Pure Python; the image and PNG writing are make_art.py's, the movies lwf_writer.py's and the fonts
fnt_writer.py's. Run it again after changing a drawing: `python3 tools/make_ui_art.py`.

The digit sheet's layout is fixed by the code that cuts it: ten digits side by side, each
after a 1-pixel gap, 28 pixels high, with the widths in DIGIT_WIDTHS.
"""
import math
import os

import fnt_writer
import make_art
import ui_frame_art
import ui_popup_art
from lwf_writer import FPS, write_movie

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


def glyph(img, rows, x0, y0, scale, colour, outline=OUTLINE):
    """Draws a pixel-font glyph with a one-pixel outline; only its used columns."""
    used = [c for c in range(len(rows[0])) if any(r[c] == "1" for r in rows)]
    first = used[0] if used else 0
    cells = [(c - first, r) for r, row in enumerate(rows) for c, v in enumerate(row) if v == "1"]
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        for c, r in cells:
            img.rect(x0 + c * scale + dx, y0 + r * scale + dy, x0 + (c + 1) * scale + dx, y0 + (r + 1) * scale + dy,
                     outline)
    for c, r in cells:
        img.rect(x0 + c * scale, y0 + r * scale, x0 + (c + 1) * scale, y0 + (r + 1) * scale, colour)
    return (used[-1] - first + 1) * scale if used else 0


def glyph_width(rows, scale):
    used = [c for c in range(len(rows[0])) if any(r[c] == "1" for r in rows)]
    return (used[-1] - used[0] + 1) * scale


# The plain numbers' digits: dark, with a light rim, so that they read on the cream panels the
# totals stand on and on the pictures the levels stand on alike.
DIGIT_INK = (52, 36, 24, 255)
DIGIT_RIM = (255, 250, 240, 255)


def digit_sheet():
    scale = 3
    width = sum(DIGIT_WIDTHS) + len(DIGIT_WIDTHS)
    img = Image(width, SHEET_HEIGHT)
    x = 0
    for d, w in enumerate(DIGIT_WIDTHS):
        x += 1
        gw = glyph_width(DIGITS[d], scale)
        glyph(img, DIGITS[d], x + (w - gw) // 2, (SHEET_HEIGHT - 7 * scale) // 2, scale, DIGIT_INK, DIGIT_RIM)
        x += w
    img.save("number/0/number.png")

    colon = Image(8, SHEET_HEIGHT)
    glyph(colon, ["1", "0", "0", "0", "1"], 2, 7, 3, DIGIT_INK, DIGIT_RIM)
    colon.save("number/0/colon.png")

    times = Image(20, SHEET_HEIGHT)
    glyph(times, ["10001", "01010", "00100", "01010", "10001"], 2, 6, 3, DIGIT_INK, DIGIT_RIM)
    times.save("number/0/multiple.png")


def popup_mask():
    Image(8, 8, (0, 0, 0, 255)).save("popup_mask.png")


def lock_art():
    # A plate hung over the control it locks: it sits at the control's centre and covers the
    # control's own label whole, so that the two never show through each other. 80 x 24 points
    # holds the longest locked label of the home's views and, at the 0.8 the level-10 plate is
    # drawn at, fits the footer's tab above its word.
    frame = Image(160, 48)
    frame.round_rect(0, 0, 160, 48, 10, (150, 118, 60, 255))
    frame.round_rect(3, 3, 157, 45, 8, (58, 44, 30, 255))
    frame.round_rect(5, 5, 155, 43, 6, (40, 31, 24, 250))
    frame.save("lock/frame.png")

    lock = Image(48, 48)
    ui_frame_art.draw_padlock(lock, 10, 4, 28)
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


# ---- icons ----------------------------------------------------------------------------------
# Icon art is drawn at the content scale (2 pixels a point); an icon of 68 points is 136 pixels.

DARK = (30, 24, 20, 255)


def art(w, h):
    """A blending canvas whose save() takes a path under assets/."""
    return make_art.Image(w, h)


def text_width(s, scale):
    return len(s) * 6 * scale - scale


def outlined_text(img, s, x, y, scale, colour, outline=DARK):
    for dx in (-scale // 2 or -1, 0, scale // 2 or 1):
        for dy in (-scale // 2 or -1, 0, scale // 2 or 1):
            if dx or dy:
                img.text(s, x + dx, y + dy, scale, outline)
    img.text(s, x, y, scale, colour)


def caption_image(s, colour, scale=2, band=None):
    """A caption of the pixel font with an outline, on an optional rounded band."""
    w = text_width(s, scale) + 4 * scale
    h = 7 * scale + 4 * scale
    img = art(w, h)
    if band:
        img.round_rect(0, 0, w, h, h // 3, band)
    outlined_text(img, s, 2 * scale, 2 * scale, scale, colour)
    return img


STATUS_CAPTIONS = {
    "thumbnail_font01": ("LV", (255, 236, 120, 255)),
    "thumbnail_font011": ("HP", (140, 255, 140, 255)),
    "thumbnail_font07": ("ATK", (255, 150, 120, 255)),
    "thumbnail_font013": ("DEF", (140, 200, 255, 255)),
    "thumbnail_font08": ("SPD", (255, 255, 255, 255)),
    "thumbnail_font021": ("COST", (230, 180, 255, 255)),
    "thumbnail_font016": ("EL", (255, 200, 90, 255)),
    "thumbnail_font028": ("LV", (180, 255, 240, 255)),
    "thumbnail_font029": ("CRI", (255, 120, 160, 255)),
}
# Character kinds 1-5 and skill kinds 1-6, on coloured bands.
KIND_CAPTIONS = {
    "thumbnail_font017": ("DEMON", (120, 40, 120, 230)),
    "thumbnail_font018": ("YOKAI", (40, 110, 90, 230)),
    "thumbnail_font019": ("HUMAN", (150, 100, 40, 230)),
    "thumbnail_font020": ("MECHA", (70, 80, 100, 230)),
    "thumbnail_font038": ("SPCL", (160, 130, 20, 230)),
    "thumbnail_font022": ("ATK", (170, 50, 40, 230)),
    "thumbnail_font023": ("HEAL", (40, 140, 70, 230)),
    "thumbnail_font024": ("ALL", (150, 60, 150, 230)),
    "thumbnail_font025": ("BUFF", (40, 90, 170, 230)),
    "thumbnail_font026": ("DEBF", (90, 60, 40, 230)),
    "thumbnail_font027": ("SPCL", (160, 130, 20, 230)),
}
# Marks on bands: the blink mark, the party and equipped marks, equipment kinds, the slot, the
# evolution marks and "new".
BAND_MARKS = {
    "thumbnail_font04": ("MAX", (200, 40, 40, 235)),
    "thumbnail_font05": ("PARTY", (40, 120, 200, 235)),
    "thumbnail_font015": ("WORN", (220, 120, 20, 235)),
    "thumbnail_font033": ("SWORD", (60, 60, 70, 200)),
    "thumbnail_font034": ("ROD", (60, 60, 70, 200)),
    "thumbnail_font035": ("AXE", (60, 60, 70, 200)),
    "thumbnail_font036": ("SPEAR", (60, 60, 70, 200)),
    "thumbnail_font037": ("BOW", (60, 60, 70, 200)),
    "thumbnail_font039": ("SLOT", (40, 130, 110, 235)),
    "thumbnail_font040": ("EVO", (210, 60, 150, 235)),
    "thumbnail_font041": ("ALT", (110, 60, 210, 235)),
    "thumbnail_font02": ("NEW", (230, 40, 40, 240)),
}
RARITY_COLOURS = {1: (170, 170, 170), 2: (80, 170, 255), 3: (255, 200, 60), 4: (255, 110, 200), 5: (140, 255, 220)}
RARITY_NAMES = {1: "N", 2: "R", 3: "SR", 4: "UR", 5: "LR"}


def icon_marks():
    for name, (s, colour) in STATUS_CAPTIONS.items():
        caption_image(s, colour).save("image/icon/%s.png" % name)
    for name, (s, band) in list(KIND_CAPTIONS.items()) + list(BAND_MARKS.items()):
        caption_image(s, (255, 255, 255, 255), band=band).save("image/icon/%s.png" % name)

    lock = art(36, 44)
    for y in range(2, 22):
        for x in range(4, 32):
            d = (x - 18) ** 2 + (y - 20) ** 2
            if 64 <= d <= 150 and y < 20:
                lock.put(x, y, (210, 210, 220, 255))
    lock.round_rect(2, 18, 34, 42, 4, DARK)
    lock.round_rect(4, 20, 32, 40, 3, (230, 180, 50, 255))
    lock.rect(16, 25, 20, 35, DARK)
    lock.save("image/icon/other01.png")

    limit = art(24, 24)
    for y in range(24):
        for x in range(24):
            if abs(x - 11.5) + abs(y - 11.5) <= 11:
                limit.put(x, y, DARK)
            if abs(x - 11.5) + abs(y - 11.5) <= 8:
                limit.put(x, y, (255, 220, 80, 255))
    limit.save("image/icon/thumbnail_icon01.png")

    dyed = art(22, 22)
    dyed.ellipse(11, 11, 10, 10, DARK)
    dyed.ellipse(11, 11, 8, 8, (120, 220, 255, 255))
    dyed.ellipse(8, 8, 3, 3, (255, 255, 255, 220))
    dyed.save("image/UI/icon/00_base/thumbnail_icon02.png")

    badge = art(40, 40)
    badge.ellipse(20, 20, 19, 19, (255, 255, 255, 255))
    badge.ellipse(20, 20, 16, 16, (220, 30, 40, 255))
    badge.save("image/UI/icon/03_home/icon_number01.png")

    times = art(14, 16)
    glyph(times, fnt_writer.EXTRA_GLYPHS["x"], 2, 1, 2, WHITE)
    times.save("image/icon/font01.png")

    # The set icons' back and frame.
    back = art(136, 136)
    for y in range(136):
        t = y / 135
        back.rect(0, y, 136, y + 1, (int(230 - 60 * t), int(210 - 50 * t), int(250 - 40 * t), 255))
    back.save("image/icon/background.png")
    frame = art(136, 136)
    frame.rect(0, 0, 136, 6, (120, 90, 50, 255))
    frame.rect(0, 130, 136, 136, (120, 90, 50, 255))
    frame.rect(0, 0, 6, 136, (120, 90, 50, 255))
    frame.rect(130, 0, 136, 136, (120, 90, 50, 255))
    frame.rect(3, 3, 133, 5, (240, 210, 120, 255))
    frame.rect(3, 131, 133, 133, (240, 210, 120, 255))
    frame.save("image/icon/frame.png")

    # The rarity glows behind character icons.
    for rarity, colour in RARITY_COLOURS.items():
        glow = art(168, 168)
        for y in range(168):
            for x in range(168):
                d = math.hypot(x - 83.5, y - 83.5) / 84
                if d < 1:
                    glow.put(x, y, colour + (int(255 * (1 - d) ** 1.5),))
        glow.save("image/chara/flashing/thum_%s_w.png" % RARITY_NAMES[rarity])


def icon_fonts():
    fnt_writer.write_font("fonts/icon_number02.fnt", "0123456789+!", 2, (255, 255, 255, 255), DARK)
    fnt_writer.write_font("fonts/base_header_number05.fnt", "0123456789,", 2, (255, 255, 255, 255), DARK)


# ---- the fixture world's pictures -------------------------------------------------------------

# Characters of the fixture world: hair, clothes, skin and the element's background.
CHARACTERS = {
    1: {"hair": (150, 80, 40), "cloth": (60, 110, 190), "back": (230, 120, 90), "rarity": 1, "sword": True},
    2: {"hair": (150, 80, 40), "cloth": (40, 70, 150), "back": (230, 120, 90), "rarity": 2, "sword": True,
        "cape": (190, 30, 40)},
    3: {"hair": (90, 40, 120), "cloth": (50, 30, 70), "back": (110, 80, 150), "rarity": 3, "hat": (60, 30, 90)},
}
SKIN = (250, 220, 190, 255)


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def draw_head(img, cx, cy, r, look, facing_left=True):
    """A round head with hair, an eye on the side it faces and a hat when the look has one."""
    img.ellipse(cx, cy, r + 2, r + 2, DARK)
    img.ellipse(cx, cy, r, r, SKIN)
    hair = rgba(look["hair"])
    img.ellipse(cx, cy - r * 0.35, r * 1.02, r * 0.7, hair)
    side = -1 if facing_left else 1
    img.ellipse(cx - side * r * 0.75, cy + r * 0.1, r * 0.3, r * 0.75, hair)
    for ex in ((cx + side * r * 0.2, cx + side * r * 0.6) if facing_left else (cx - r * 0.4, cx + r * 0.4)):
        img.ellipse(ex, cy + r * 0.15, r * 0.12, r * 0.2, DARK)
    if "hat" in look:
        hat = rgba(look["hat"])
        img.ellipse(cx, cy - r * 0.75, r * 1.4, r * 0.3, hat)
        for i in range(int(r * 1.4)):
            w = (r * 0.8) * (1 - i / (r * 1.4))
            img.rect(int(cx - w), int(cy - r * 0.75 - i), int(cx + w), int(cy - r * 0.75 - i + 1), hat)


def full_figure(look, w=200, h=300):
    """The character standing, facing right (the pictures face right; a view facing left mirrors
    them). Drawn facing left, then mirrored."""
    img = art(w, h)
    cloth = rgba(look["cloth"])
    if "cape" in look:
        img.round_rect(70, 110, 150, 250, 16, rgba(look["cape"]))
    img.rect(78, 230, 96, 290, DARK)
    img.rect(110, 230, 128, 290, DARK)
    img.round_rect(60, 280, 98, 298, 6, (70, 40, 20, 255))
    img.round_rect(104, 280, 142, 298, 6, (70, 40, 20, 255))
    img.round_rect(64, 110, 140, 240, 18, DARK)
    img.round_rect(68, 114, 136, 236, 16, cloth)
    img.round_rect(40, 130, 72, 150, 8, cloth)
    img.ellipse(40, 140, 11, 11, SKIN)
    draw_head(img, 102, 68, 50, look)
    return img.mirrored()


def sword(w, h, blade=(220, 225, 235, 255)):
    img = art(w, h)
    img.rect(w // 2 - 5, 8, w // 2 + 5, int(h * 0.7), DARK)
    img.rect(w // 2 - 3, 10, w // 2 + 3, int(h * 0.7), blade)
    img.rect(w // 2 - 16, int(h * 0.7), w // 2 + 16, int(h * 0.7) + 8, (200, 160, 50, 255))
    img.rect(w // 2 - 4, int(h * 0.7) + 8, w // 2 + 4, h - 6, (110, 60, 30, 255))
    return img


def staff(w, h, gem=(120, 220, 255, 255)):
    img = art(w, h)
    img.rect(w // 2 - 4, 20, w // 2 + 4, h - 4, (130, 80, 40, 255))
    img.ellipse(w // 2, 18, 14, 14, DARK)
    img.ellipse(w // 2, 18, 11, 11, gem)
    return img


def axe(w, h):
    img = art(w, h)
    img.rect(w // 2 - 4, 10, w // 2 + 4, h - 4, (120, 70, 30, 255))
    img.ellipse(w // 2 + 14, 30, 22, 20, DARK)
    img.ellipse(w // 2 + 14, 30, 19, 17, (200, 205, 215, 255))
    return img


def icon_plate(colour):
    img = art(136, 136)
    img.round_rect(0, 0, 136, 136, 14, DARK)
    img.round_rect(4, 4, 132, 132, 12, colour)
    return img


def equipment_pictures():
    for root_id, draw in ((1, sword), (2, staff), (3, axe)):
        icon = icon_plate((90, 100, 120, 255))
        pic = draw(80, 120)
        for y in range(pic.h):
            for x in range(pic.w):
                icon.put(28 + x, 8 + y, pic.px[y * pic.w + x])
        icon.save("image/equipment/%d/icon.png" % root_id)
        draw(60, 140).save("image/equipment/%d/weapon.png" % root_id)


def blit_over(dst, src, x0, y0):
    for y in range(src.h):
        for x in range(src.w):
            dst.put(x0 + x, y0 + y, src.px[y * src.w + x])


# Avatar sets: 0 the main character's own look, 1 the travellers' set.
AVATAR_SETS = {
    0: {"hair": (250, 200, 90), "cloth": (240, 240, 250), "acc": None, "gem": (255, 120, 160, 255)},
    1: {"hair": (250, 200, 90), "cloth": (70, 140, 90), "acc": (60, 110, 220), "gem": (120, 220, 255, 255),
        "hat": (120, 80, 40)},
}


def avatar_pictures():
    for set_id, look in AVATAR_SETS.items():
        folder = "image/avatar/%d/" % set_id
        # Parts of the dressed figure (set and main character icons), one layer each at 136 px.
        layers = icon_layers(look)
        for name in ("hair", "head", "body"):
            layers[name].save(folder + "_parts_thum_%s.png" % name)
        for part, layer in accessory_layers(look, (1,) if look["acc"] else ()).items():
            layer.save(folder + "_parts_thum_%s.png" % part)
        # Part thumbnails.
        for part, draw in (("weapon", lambda: staff(80, 120, look["gem"])),):
            icon = icon_plate((120, 110, 150, 255))
            blit_over(icon, draw(), 28, 8)
            icon.save(folder + "_thum_%s.png" % part)
        for part in ("head", "body", "acc", "acc_u", "acc_d"):
            icon = icon_plate((120, 110, 150, 255))
            if part == "head":
                blit_over(icon, layers["hair"], 0, 0)
                blit_over(icon, layers["head"], 0, 0)
            elif part == "body":
                blit_over(icon, layers["body"], 0, -40)
            elif look["acc"]:
                icon.ellipse(68, 68, 22, 22, DARK)
                icon.ellipse(68, 68, 19, 19, rgba(look["acc"]))
            icon.save(folder + "_thum_%s.png" % part)
        # The main character movie's replacements.
        hime_pictures(look, folder)
        staff(60, 140, look["gem"]).save(folder + "weapon.png")


def icon_layers(look):
    """The hair, head and body layers (136 px) of the set and main character icons: the hat when
    the look has one, its trim in its own colour when it has that too."""
    hair = art(136, 136)
    hair.ellipse(68, 58, 42, 36, rgba(look["hair"]))
    hair.ellipse(34, 84, 14, 30, rgba(look["hair"]))
    hair.ellipse(102, 84, 14, 30, rgba(look["hair"]))
    head = art(136, 136)
    head.ellipse(68, 70, 30, 30, SKIN)
    head.ellipse(68, 46, 32, 16, rgba(look["hair"]))
    head.ellipse(57, 74, 4, 6, DARK)
    head.ellipse(79, 74, 4, 6, DARK)
    if "hat" in look:
        head.ellipse(68, 40, 46, 10, rgba(look["hat"]))
        head.round_rect(44, 14, 92, 42, 10, rgba(look["hat"]))
        if look.get("trim"):
            head.rect(44, 34, 92, 38, rgba(look["trim"]))
    body = art(136, 136)
    body.round_rect(36, 100, 100, 150, 18, rgba(look["cloth"]))
    if look.get("trim"):
        body.rect(66, 100, 70, 136, rgba(look["trim"]))
    return {"hair": hair, "head": head, "body": body}


def accessory_layers(look, acc_kinds):
    """The three accessory layers of the icons, each drawn when the set has an accessory of its
    kind (0 at the neck, 1 at the ear, 2 in the hair) and clear otherwise."""
    worn = {{0: "acc", 1: "acc_d", 2: "acc_u"}.get(k, "acc") for k in acc_kinds}
    layers = {}
    for part, y in (("acc", 100), ("acc_u", 40), ("acc_d", 104)):
        layer = art(136, 136)
        if part in worn and look["acc"]:
            layer.ellipse(68, y, 9, 9, rgba(look["acc"]))
        layers[part] = layer
    return layers


def avatar_part_pictures(folder, look, kind, acc_kinds=(0,)):
    """What the main character's movie and her icons take of one avatar of a set under `folder`:
    kind 0 the staff she holds, 1 her head (its hair layer too), 2 her body, 3 the set's
    accessories (acc_kinds: 0 at the neck, 1 at the ear, 2 in the hair; the layers of the kinds
    the set lacks stay clear)."""
    if kind == 0:
        staff(60, 140, look["gem"]).save(folder + "weapon.png")
        return
    if kind == 1:
        layers = icon_layers(look)
        layers["hair"].save(folder + "_parts_thum_hair.png")
        layers["head"].save(folder + "_parts_thum_head.png")
    elif kind == 2:
        icon_layers(look)["body"].save(folder + "_parts_thum_body.png")
    else:
        for part, layer in accessory_layers(look, acc_kinds).items():
            layer.save(folder + "_parts_thum_%s.png" % part)
    hime_part_pictures(look, folder, kind, acc_kinds)


def hime_pictures(look, folder):
    """The main character's head, body and accessories for her movie, under `folder`."""
    for kind in (1, 2):
        hime_part_pictures(look, folder, kind)
    hime_part_pictures(look, folder, 3, (1,) if look["acc"] else ())


def hime_part_pictures(look, folder, kind, acc_kinds=(0,)):
    """One part of the main character's movie: 1 her head, 2 her body, 3 her accessories (those
    of `acc_kinds` drawn, the others clear)."""
    if kind == 1:
        head = art(140, 140)
        head.ellipse(70, 76, 48, 44, DARK)
        head.ellipse(70, 76, 45, 41, SKIN)
        head.ellipse(70, 48, 50, 26, rgba(look["hair"]))
        head.ellipse(26, 92, 14, 34, rgba(look["hair"]))
        head.ellipse(44, 82, 6, 9, DARK)
        head.ellipse(64, 82, 6, 9, DARK)
        if "hat" in look:
            head.ellipse(70, 36, 62, 12, rgba(look["hat"]))
            head.round_rect(40, 2, 100, 36, 12, rgba(look["hat"]))
        # Drawn facing left; she faces right like every character picture.
        head.mirrored().save(folder + "chara_head.png")
    elif kind == 2:
        body = art(120, 170)
        body.round_rect(20, 0, 100, 130, 18, DARK)
        body.round_rect(23, 3, 97, 127, 16, rgba(look["cloth"]))
        body.rect(36, 126, 52, 166, DARK)
        body.rect(68, 126, 84, 166, DARK)
        body.save(folder + "chara_body.png")
    elif kind == 3:
        worn = {{0: "acc", 1: "acc_d", 2: "acc_u"}.get(k) for k in acc_kinds}
        for part in ("acc", "acc_u", "acc_d"):
            layer = art(60, 60)
            if part in worn:
                layer.ellipse(30, 30, 12, 12, DARK)
                layer.ellipse(30, 30, 10, 10, rgba(look["acc"]))
            layer.save(folder + part + ".png")


def card_material_item_pictures():
    for rarity in (1, 2, 3, 4, 5, 12):
        colour = RARITY_COLOURS.get(rarity, (200, 120, 255))
        card = icon_plate((40, 40, 60, 255))
        card.round_rect(20, 12, 116, 124, 8, rgba(colour))
        card.round_rect(28, 20, 108, 116, 6, (250, 245, 230, 255))
        outlined_text(card, "%d" % rarity, 68 - text_width("%d" % rarity, 5) // 2, 52, 5, rgba(colour))
        card.save("image/card/card%02d/icon.png" % rarity)
    potion = art(100, 100)
    potion.round_rect(0, 0, 100, 100, 12, (60, 70, 90, 255))
    potion.ellipse(50, 62, 26, 26, DARK)
    potion.ellipse(50, 62, 23, 23, (230, 60, 90, 255))
    potion.rect(42, 22, 58, 42, (220, 230, 240, 255))
    potion.rect(40, 16, 60, 24, (140, 90, 50, 255))
    potion.save("image/item/1/icon.png")
    ticket = art(100, 100)
    ticket.round_rect(0, 0, 100, 100, 12, (60, 70, 90, 255))
    ticket.round_rect(10, 30, 90, 70, 6, (250, 200, 60, 255))
    outlined_text(ticket, "GACHA", 50 - text_width("GACHA", 2) // 2, 44, 2, (255, 255, 255, 255))
    ticket.save("image/item/2/icon.png")
    paper = art(100, 100)
    paper.round_rect(0, 0, 100, 100, 12, (60, 70, 90, 255))
    paper.rect(24, 14, 76, 86, (250, 250, 240, 255))
    for y in (30, 42, 54, 66):
        paper.rect(32, y, 68, y + 3, (120, 120, 130, 255))
    paper.save("image/item/3/icon.png")


# ---- character movies ------------------------------------------------------------------------

# The motions of the character movies and how their bodies move: each motion is a run of frames
# of its family's instance, ending with "<label>_end"; looping motions go back to their label.
# Attacks raise "approach_start" on their first frame, "<label>_hit_<n>" at each hit,
# "move_front" between the hits of a combination and "move_back" after the last.
FAMILY_OUTSIDE = [
    "wait", "wait2", "walk1", "walk2", "run1", "run2", "run3", "run4", "run5", "run10", "fall_down1",
    "fall_down2", "fall_down3", "fall_down4", "jump", "step_back", "recession", "indication", "throw1",
    "throw2", "kick", "pick_up1", "magic_move", "magic_move_end", "pick_up2", "frightened", "stand_up1",
    "panic", "roar1", "roar2", "roar3", "roar4", "hurray", "hurray2", "joy", "joy2", "guts_pose", "think",
    "laugh1", "laugh2", "wear_dress1", "wear_dress2", "provocation", "yawn1", "yawn2", "stretch1", "stretch2",
    "sleep", "blacksmith", "run6", "run7", "possess", "possess_close", "drink", "umbrella1", "umbrella2",
    "umbrella3", "umbrella4", "run8", "run9", "umbrella5", "umbrella6"]
FAMILY_BATTLE = [
    "weapon_in", "attack_wait1", "attack_wait2", "attack_wait3", "attack_wait4", "weapon_out", "attack1",
    "attack2", "attack3", "attack4", "attack5", "attack6", "attack7", "attack7_end", "attack8", "attack9",
    "complex_attack1", "complex_attack2", "complex_attack3", "complex_attack4", "complex_attack5",
    "complex_attack6", "complex_attack7", "damage1", "damage2", "down1", "down2", "down3", "stand_up2", "skill",
    "charge1", "charge2", "charge3", "trigger1", "trigger2", "trigger3", "invocation1", "invocation2",
    "invocation3", "invocation4", "invocation5", "dolphin", "flowed", "attack_wait6", "attack_wait7",
    "attack_wait8", "attack_wait5", "attack10", "attack11", "attack12", "guard", "guard2", "death1", "death2",
    "ghost", "revival", "LR_attack1", "LR_attack2", "LR_attack3", "LR_attack4", "LR_attack5", "LR_attack6",
    "LR_attack7", "LR_attack8", "LR_attack9"]
ATTACK_HITS = dict(
    [(l, 1) for l in ("attack1", "attack2", "attack3", "attack4", "attack5", "attack6", "attack7", "attack7_end",
                      "attack8", "attack9", "attack10", "complex_attack7", "LR_attack1", "LR_attack4",
                      "LR_attack7")] +
    [(l, 2) for l in ("attack11", "complex_attack1", "complex_attack4", "LR_attack2", "LR_attack5", "LR_attack8")] +
    [(l, 3) for l in ("attack12", "complex_attack2", "complex_attack3", "complex_attack5", "complex_attack6",
                      "LR_attack3", "LR_attack6", "LR_attack9")])
LOOPING = {"wait", "wait2", "walk1", "walk2", "sleep", "blacksmith", "think", "panic", "frightened",
           "charge1", "charge2", "charge3", "guard", "guard2", "ghost", "dolphin", "flowed"}
LOOPING_PREFIXES = ("run", "umbrella", "attack_wait")
# Motions that end lying down keep lying in a repeat of their own.
REPEATS = {"down1": "down1_repeat", "down2": "down2_repeat", "possess": "possess_loop"}
# Motions that raise an event of their own halfway: a skill's attack its effect, the possess pose
# the moment the quest limit shows, the magic move its arrival, the friend's landing and its
# pattern-1 strike the moment the battle goes on.
# The smith's blow opens a tap window a few frames in and closes it before the next swing.
WINDOW_EVENTS = {"blacksmith": [(4, "touch_start"), (13, "touch_end")]}
MIDWAY_EVENTS = dict([(l, l + "_effect_1") for l in ("attack_wait1", "attack4", "attack5", "attack7", "attack8",
                                                       "attack9")] +
                     [("possess", "possess_number"), ("magic_move", "magic_move"),
                      ("magic_move_end", "magic_move_end"), ("attack7_end", "attack7_end")])


def motion_keys(label, start, length):
    """Keys of the body through one motion, in stage units from its resting place; the figures
    face right, so an attack lunges toward +x and a blow throws them back toward -x."""
    def k(t, x, y):
        return [start + min(length - 1, int(round(t * (length - 1)))), x, y]
    if label in ATTACK_HITS:
        hits = ATTACK_HITS[label]
        keys = [k(0, 0, 0), k(0.15, -20, -6)]
        for i in range(hits):
            t = 0.25 + 0.5 * i / max(1, hits)
            keys += [k(t, 60 + 10 * i, 0), k(t + 0.08, 50 + 10 * i, -4)]
        return keys + [k(1, 0, 0)]
    if label.startswith(("walk", "run", "umbrella")):
        return [k(0, 0, 0), k(0.25, 4, -8), k(0.5, 0, 0), k(0.75, 4, -8), k(1, 0, 0)]
    if label.startswith(("damage", "recession", "step_back", "frightened", "panic")):
        return [k(0, 0, 0), k(0.3, -24, -4), k(1, 0, 0)]
    if label.startswith(("down", "death", "fall_down")):
        return [k(0, 0, 0), k(0.5, -16, 30), k(1, -24, 60)]
    if label.startswith(("jump", "hurray", "joy", "guts_pose", "roar", "revival", "trigger", "invocation")):
        return [k(0, 0, 0), k(0.4, 0, -40), k(0.8, 0, 0), k(1, 0, 0)]
    return [k(0, 0, 0), k(0.5, 0, -6), k(1, 0, 0)]


def motion_length(label):
    if label in ATTACK_HITS:
        return 18 + 6 * ATTACK_HITS[label]
    if label.startswith("invocation"):
        return 24
    if label.startswith("trigger"):
        return 10
    if label == "wait":
        return 30
    return 16


def family_movie(labels, body, body_at):
    """One family's instance: every label a run of frames, the body following keys."""
    frame = 1
    movie = {"labels": {}, "events": {}, "jumps": {}, "stop": []}
    keys = []
    for label in labels:
        length = motion_length(label)
        start = frame
        movie["labels"][label] = start
        keys += motion_keys(label, start, length)
        last = start + length - 1
        events = []
        if label in ATTACK_HITS:
            hits = ATTACK_HITS[label]
            movie["events"].setdefault(str(start), []).append("approach_start")
            for i in range(hits):
                at = start + int(round((0.25 + 0.5 * i / max(1, hits)) * (length - 1)))
                movie["events"].setdefault(str(at), []).append("%s_hit_%d" % (label, i + 1))
                if 0 < i:
                    movie["events"].setdefault(str(at - 2), []).append("move_front")
            movie["events"].setdefault(str(last - 2), []).append("move_back")
        if label in MIDWAY_EVENTS:
            movie["events"].setdefault(str(start + length // 2), []).append(MIDWAY_EVENTS[label])
        for offset, name in WINDOW_EVENTS.get(label, []):
            movie["events"].setdefault(str(start + offset), []).append(name)
        events.append(label + "_end")
        movie["events"].setdefault(str(last), []).extend(events)
        if label in LOOPING or label.startswith(LOOPING_PREFIXES):
            movie["jumps"][str(last)] = label
        elif label in REPEATS:
            repeat = REPEATS[label]
            movie["jumps"][str(last)] = repeat
            movie["labels"][repeat] = last + 1
            # A fall keeps lying; a pose keeps standing.
            rest = (-24, 60) if label.startswith("down") else (0, 0)
            keys += [[last + 1, rest[0], rest[1]], [last + 12, rest[0], rest[1] - 2]]
            movie["jumps"][str(last + 12)] = repeat
            last += 12
        else:
            movie["stop"].append(last)
        frame = last + 1
    movie["frames"] = frame - 1
    # Keys are relative to the body's resting place.
    movie["children"] = [{"name": "body", "keys": [[f, body_at[0] + x, body_at[1] + y] for f, x, y in keys],
                          "movie": body}]
    return movie


def character_movie(body, images, body_at, stage=(400, 400)):
    """A character movie: root frame 1 holds "chara" (motions outside battle), frame 2
    "chara_battle" (battle motions); both root frames hold."""
    return {
        "version": 1, "stage": list(stage), "fps": FPS, "images": images,
        "root": {
            "frames": 2, "stop": [1, 2],
            "children": [
                {"name": "chara", "from": 1, "to": 1, "movie": family_movie(FAMILY_OUTSIDE, body, body_at)},
                {"name": "chara_battle", "from": 2, "to": 2, "movie": family_movie(FAMILY_BATTLE, body, body_at)},
            ],
        },
    }


def weapon_instance(image, at, size):
    return {"name": "weapon", "position": at, "movie": {"image": image, "size": size}}


# Where the roster figure (200 x 300, facing right) holds its weapon: in its front hand.
ROSTER_WEAPON = ([138, 60], [48, 112])
# The main character's parts in her movie's body, facing right: (instance, image, place, size).
HIME_PARTS = [("acc", "graphic_acc.png", [60, 30], [60, 60]), ("body_part", "chara_body.png", [40, 130], [120, 170]),
              ("head_part", "chara_head.png", [30, 0], [140, 140]), ("acc_d", "graphic_acc_d.png", [70, 120], [60, 60]),
              ("acc_u", "graphic_acc_u.png", [100, -10], [60, 60]),
              ("weapon", "graphic_weapon(ID).png", [156, 120], [44, 110])]


# The file of each of the main character's movie pictures in her own movie, by part.
HIME_FILES = {"chara_head": "chara_head.png", "chara_body": "chara_body.png", "acc": "graphic_acc.png",
              "acc_u": "graphic_acc_u.png", "acc_d": "graphic_acc_d.png", "weapon": "graphic_weapon(ID).png"}


def own_hime_pictures(folder, files):
    """The main character's movie pictures in her own look (the first avatar set) under `folder`,
    each part in the file `files` names: her own movie's, or a movie that shows her under names
    of its own. Drawn, not copied, so that no generator reads another's output."""
    own = AVATAR_SETS[0]
    hime_pictures(own, folder + "tmp_")
    for part in ("chara_head", "chara_body", "acc", "acc_u", "acc_d"):
        os.replace(os.path.join(make_art.ROOT, folder + "tmp_%s.png" % part),
                   os.path.join(make_art.ROOT, folder + files[part]))
    staff(44, 110, own["gem"]).save(folder + files["weapon"])


def character_movies():
    # The roster character: its picture and its weapon in its front hand.
    roster = {"image": "chara.png", "size": [200, 300],
              "children": [weapon_instance("graphic_weapon(ID).png", *ROSTER_WEAPON)]}
    write_movie("chara/chara.lwf", character_movie(roster, ["chara.png", "graphic_weapon(ID).png"], [100, 80]))
    full_figure(CHARACTERS[1]).save("flash/lwf/chara/chara.png")
    sword(48, 112).save("flash/lwf/chara/graphic_weapon(ID).png")

    # The main character: body, head and accessories, then her magic item.
    def part(name, image, at, size):
        return {"name": name, "position": at, "movie": {"image": image, "size": size}}
    hime = {"children": [part(name, image, at, size) for name, image, at, size in HIME_PARTS]}
    hime_images = [image for _, image, _, _ in HIME_PARTS]
    write_movie("chara_hime/chara_hime.lwf", character_movie(hime, hime_images, [100, 70]))
    own_hime_pictures("flash/lwf/chara_hime/", HIME_FILES)

    # The test bust movie: the roster movie's motions on one picture.
    bust = {"image": "chara.png", "size": [200, 300]}
    write_movie("test/lwf_hime/chara_all.lwf", character_movie(bust, ["chara.png"], [100, 80]))
    full_figure(CHARACTERS[3]).save("flash/lwf/test/lwf_hime/chara.png")


# The emotion balloons: id -> (symbol, colour).
EMOTIONS = {1: ("!", (230, 60, 40)), 2: ("?", (60, 120, 220)), 3: ("heart", (230, 80, 140)),
            4: ("drop", (80, 170, 230)), 5: ("anger", (220, 40, 40)), 6: ("note", (60, 160, 80))}


def emotion_symbol(kind, colour):
    img = art(80, 80)
    img.ellipse(40, 36, 36, 32, DARK)
    img.ellipse(40, 36, 33, 29, (255, 255, 255, 255))
    for i in range(12):
        img.rect(20 + i, 62 + i, 30, 64 + i, DARK)
    c = rgba(colour)
    if kind == "!":
        img.rect(35, 14, 45, 44, c)
        img.rect(35, 50, 45, 58, c)
    elif kind == "?":
        img.ellipse(40, 26, 13, 12, c)
        img.ellipse(40, 26, 6, 5, (255, 255, 255, 255))
        img.rect(26, 24, 40, 34, (255, 255, 255, 255))
        img.rect(36, 34, 44, 46, c)
        img.rect(36, 50, 44, 58, c)
    elif kind == "heart":
        img.ellipse(31, 30, 11, 11, c)
        img.ellipse(49, 30, 11, 11, c)
        for y in range(30, 56):
            w = 20 * (56 - y) / 26
            img.rect(int(40 - w), y, int(40 + w), y + 1, c)
    elif kind == "drop":
        img.ellipse(40, 42, 12, 12, c)
        for y in range(14, 42):
            w = 12 * (y - 14) / 28
            img.rect(int(40 - w), y, int(40 + w) + 1, y + 1, c)
    elif kind == "anger":
        for dx, dy in ((-8, -8), (8, -8), (-8, 8), (8, 8)):
            img.rect(40 + dx - 3 - (dx > 0) * 6, 36 + dy - 3, 40 + dx + 3 + (dx < 0) * 6, 36 + dy + 3, c)
    else:
        img.ellipse(32, 48, 8, 6, c)
        img.rect(38, 16, 42, 48, c)
        img.rect(38, 16, 54, 22, c)
    return img


def emotion_side_movie(side):
    """One side's balloons: frame 1 empty and held; per emotion "start<n>" pops in and runs on
    into "loop<n>", whose every turn ends with "loop<n>_end"; "end<n>" floats away and ends with
    "end<n>_end"."""
    frame = 2
    movie = {"labels": {}, "events": {}, "jumps": {}, "stop": [1], "children": []}
    x = 30 if side == "right" else 2
    for n in EMOTIONS:
        start, loop, end = frame, frame + 6, frame + 30
        last = end + 9
        movie["labels"].update({"start%d" % n: start, "loop%d" % n: loop, "end%d" % n: end})
        movie["events"][str(end - 1)] = ["loop%d_end" % n]
        movie["jumps"][str(end - 1)] = "loop%d" % n
        movie["events"][str(last)] = ["end%d_end" % n]
        movie["stop"].append(last)
        keys = [[start, x, 10], [start + 4, x, -2], [loop - 1, x, 0], [loop + 12, x, -2], [end - 1, x, 0],
                [last, x, -10]]
        movie["children"].append({"name": "emotion%d" % n, "from": start, "to": last, "keys": keys,
                                  "movie": {"image": "emotion_%d.png" % n, "size": [28, 28]}})
        frame = last + 1
    movie["frames"] = frame - 1
    return movie


def emotion_movie():
    # Authored in design points: the balloon shows at 28 points over a character's head.
    images = ["emotion_%d.png" % n for n in EMOTIONS]
    write_movie("chara_emotion/chara_emotion.lwf", {
        "version": 1, "stage": [60, 36], "fps": FPS, "images": images,
        "root": {"frames": 2, "labels": {"left": 1, "right": 2}, "stop": [1, 2],
                 "children": [
                     {"name": "emotion_left", "from": 1, "to": 1, "movie": emotion_side_movie("left")},
                     {"name": "emotion_right", "from": 2, "to": 2, "movie": emotion_side_movie("right")}]}})
    for n, (kind, colour) in EMOTIONS.items():
        emotion_symbol(kind, colour).save("flash/lwf/chara_emotion/emotion_%d.png" % n)


def main():
    digit_sheet()
    popup_mask()
    lock_art()
    popup_buttons()
    scroll_bar_art()
    icon_marks()
    icon_fonts()
    equipment_pictures()
    avatar_pictures()
    card_material_item_pictures()
    character_movies()
    emotion_movie()
    ui_frame_art.main()
    ui_popup_art.main()


if __name__ == "__main__":
    main()
