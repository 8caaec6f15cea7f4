"""The frame of the role-playing screens, for make_ui_art.py: the header with its level gauge and
heading plates, the device-info strip, the menu button and the home menu's panel, the player
status popup, the footer's seven buttons, the header numbers' bitmap font and sample banners.

Layouts go through csb_writer.py, movies through lwf_writer.py and pictures through make_art.py's
PNG writer. The node names, tags and labels here are the ones the frame's code binds:

- csb/basic/00000_header.csb: "Layer" > "base" with "stone_num", "game_money_num", "actpt_num"
  (bitmap texts), "actpt_max" (text), "actpt_gauge", "actpt_over_gauge" (loading bars) and
  "actpt_after_time" (bitmap text); the long-press area is the root's child with tag 27.
- csb/basic/00001_header_device_info.csb: "time_bmpfont" and "battery_icon" with "battery_lv1".."3".
- csb/basic/00002_header_menu.csb: "MenuBtn" with its "Light".
- csb/home/00301_home_menu_00_layer.csb: the entry buttons with their tags, "FriendBtn.Icon" and
  "FriendBtn.Num", "ItemBtn" hidden.
- csb/home/PlayerInfoPopup.csb: "Popup" and "CloseBtn" with the texts and gauges it fills.
- flash/lwf/footer/footer.lwf: "_root" with "wait", "active" and "end", "_root.icon" and
  "_root.lable_mc" with frames 1 to 7.
- flash/lwf/header_gauge/header_gauge.lwf and its material/ pictures.
"""
import math
import os

import make_art
from csb_writer import node, write_layout
from lwf_writer import FPS, write_movie

W, H = 568, 320
HEADER_H = 36

NAVY = (28, 34, 62, 235)
NAVY_LIGHT = (52, 62, 104, 255)
GOLD = (232, 190, 90, 255)
GOLD_DARK = (150, 110, 40, 255)
WHITE = (255, 255, 255, 255)
OUTLINE = (30, 24, 40, 255)
SHADOW = (0, 0, 0, 110)

# Glyphs the captions' font lacks.
EXTRA_GLYPHS = {
    ",": ["00000", "00000", "00000", "00000", "00110", "00100", "01000"],
    ":": ["00000", "00100", "00100", "00000", "00100", "00100", "00000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
}
GLYPHS = dict(make_art.GLYPHS, **EXTRA_GLYPHS)


# ---- drawing helpers ----

def outlined_text(img, s, x, y, scale, colour, outline=OUTLINE):
    """Pixel-font text with a one-pixel outline, top-left at (x, y); returns its width."""
    def cells():
        cx = x
        for ch in s:
            rows = GLYPHS.get(ch.upper(), GLYPHS[" "])
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        yield cx + gx * scale, y + gy * scale
            cx += 6 * scale
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (1, -1), (-1, 1)):
        for px, py in cells():
            img.rect(px + dx, py + dy, px + scale + dx, py + scale + dy, outline)
    for px, py in cells():
        img.rect(px, py, px + scale, py + scale, colour)
    return text_width(s, scale)


def text_width(s, scale):
    return len(s) * 6 * scale - scale


def centred_text(img, s, cx, cy, scale, colour, outline=OUTLINE):
    outlined_text(img, s, cx - text_width(s, scale) // 2, cy - 7 * scale // 2, scale, colour, outline)


def vertical_gradient(img, x0, y0, x1, y1, top, bottom, radius=0):
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
        if radius:
            for x in range(x0, x1):
                dx = max(x0 + radius - x, 0, x - (x1 - 1 - radius))
                dy = max(y0 + radius - y, 0, y - (y1 - 1 - radius))
                if dx * dx + dy * dy <= radius * radius:
                    img.put(x, y, c)
        else:
            img.rect(x0, y, x1, y + 1, c)


def plate(w, h, top, bottom, border=GOLD, radius=10):
    img = make_art.Image(w, h)
    img.round_rect(0, 2, w, h, radius, SHADOW)
    img.round_rect(0, 0, w, h - 2, radius, border)
    vertical_gradient(img, 3, 3, w - 3, h - 5, top, bottom, max(1, radius - 3))
    img.round_rect(6, 5, w - 6, (h - 2) // 2, max(1, radius - 5), (255, 255, 255, 40))
    return img


def circle(img, cx, cy, r, c):
    img.ellipse(cx, cy, r, r, c)


def ring(img, cx, cy, r_out, r_in, c):
    for y in range(int(cy - r_out) - 1, int(cy + r_out) + 2):
        for x in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r_in <= d <= r_out:
                img.put(x, y, c)


# ---- icons (drawn into a box of size s at x0, y0) ----

def icon_gem(img, x0, y0, s, colour=(90, 200, 255, 255)):
    cx = x0 + s / 2
    for y in range(s):
        half = (y + 1) * 0.9 if y < s * 0.4 else (s - y) * 0.6
        half = min(half, s * 0.45)
        img.rect(int(cx - half), y0 + y, int(cx + half), y0 + y + 1, colour)
    img.rect(int(cx - s * 0.2), y0 + s // 5, int(cx), y0 + s // 2, (230, 250, 255, 220))


def icon_coin(img, x0, y0, s):
    circle(img, x0 + s / 2, y0 + s / 2, s / 2 - 1, (160, 110, 20, 255))
    circle(img, x0 + s / 2, y0 + s / 2, s / 2 - 3, (250, 210, 60, 255))
    img.rect(x0 + s // 2 - 2, y0 + s // 4, x0 + s // 2 + 2, y0 + 3 * s // 4, (200, 150, 30, 255))


def icon_house(img, x0, y0, s, colour):
    for y in range(s // 2):
        half = y + 2
        img.rect(x0 + s // 2 - half, y0 + y, x0 + s // 2 + half, y0 + y + 1, (200, 70, 60, 255))
    img.rect(x0 + s // 6, y0 + s // 2, x0 + 5 * s // 6, y0 + s, colour)
    img.rect(x0 + s // 2 - s // 10, y0 + 2 * s // 3, x0 + s // 2 + s // 10, y0 + s, (110, 70, 40, 255))


def icon_person(img, x0, y0, s, colour):
    circle(img, x0 + s / 2, y0 + s * 0.28, s * 0.2, (255, 220, 190, 255))
    img.round_rect(x0 + s // 5, y0 + s // 2, x0 + 4 * s // 5, y0 + s, s // 6, colour)


def icon_sword(img, x0, y0, s, colour):
    for i in range(s - s // 4):
        img.rect(x0 + s // 6 + i, y0 + s - s // 4 - i - 3, x0 + s // 6 + i + 4, y0 + s - s // 4 - i + 1, (220, 230, 240, 255))
    img.rect(x0 + s // 8, y0 + s - s // 3, x0 + s // 2, y0 + s - s // 3 + 4, colour)
    img.rect(x0 + s // 5, y0 + s - s // 4, x0 + s // 5 + 5, y0 + s, (120, 80, 40, 255))


def icon_castle(img, x0, y0, s, colour):
    img.rect(x0 + s // 6, y0 + s // 3, x0 + 5 * s // 6, y0 + s, colour)
    for i in range(3):
        bx = x0 + s // 6 + i * (2 * s // 9) + 1
        img.rect(bx, y0 + s // 6, bx + s // 8, y0 + s // 3, colour)
    img.round_rect(x0 + s // 2 - s // 8, y0 + 2 * s // 3, x0 + s // 2 + s // 8, y0 + s, 4, (90, 60, 40, 255))


def icon_tree(img, x0, y0, s, colour):
    img.rect(x0 + s // 2 - 3, y0 + s // 2, x0 + s // 2 + 3, y0 + s, (120, 80, 40, 255))
    circle(img, x0 + s / 2, y0 + s * 0.38, s * 0.34, colour)


def icon_star(img, x0, y0, s, colour):
    cx, cy, r = x0 + s / 2, y0 + s / 2, s / 2 - 1
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    for y in range(y0, y0 + s):
        xs = []
        for i in range(10):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % 10]
            if (ya <= y + 0.5 < yb) or (yb <= y + 0.5 < ya):
                xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
        xs.sort()
        for i in range(0, len(xs) - 1, 2):
            img.rect(int(xs[i]), y, int(xs[i + 1]) + 1, y + 1, colour)


def icon_bag(img, x0, y0, s, colour):
    ring(img, x0 + s / 2, y0 + s * 0.35, s * 0.22, s * 0.14, (120, 80, 40, 255))
    img.round_rect(x0 + s // 6, y0 + s // 3, x0 + 5 * s // 6, y0 + s, s // 6, colour)
    img.rect(x0 + s // 6, y0 + s // 2, x0 + 5 * s // 6, y0 + s // 2 + 3, (255, 255, 255, 120))


# Footer buttons in Footer::Type order 1..7: (icon, label, colour).
FOOTER_BUTTONS = [
    (icon_house, "ROOM", (240, 200, 150, 255)),
    (icon_person, "CHARA", (90, 150, 230, 255)),
    (icon_sword, "EQUIP", (200, 160, 60, 255)),
    (icon_castle, "HOME", (230, 230, 240, 255)),
    (icon_tree, "LAND", (90, 190, 90, 255)),
    (icon_star, "SUMMON", (250, 210, 60, 255)),
    (icon_bag, "SHOP", (220, 110, 90, 255)),
]

# Header::HeadingType 0..5: (file name, icon, caption, colour).
HEADINGS = [
    ("summons", icon_star, "SUMMON", (250, 210, 60, 255)),
    ("land", icon_tree, "LAND", (90, 190, 90, 255)),
    ("equipment", icon_sword, "EQUIP", (200, 160, 60, 255)),
    ("character", icon_person, "CHARA", (90, 150, 230, 255)),
    ("house", icon_house, "ROOM", (240, 200, 150, 255)),
    ("shop", icon_bag, "SHOP", (220, 110, 90, 255)),
]


# ---- the header numbers' bitmap font ----

FONT_CHARS = "0123456789,:/-+"
FONT_SCALE = 2


def header_font():
    """White pixel digits with an outline, tinted by the code (orange for points over the maximum)."""
    cell_w, cell_h = 5 * FONT_SCALE + 2, 7 * FONT_SCALE + 2
    img = make_art.Image(cell_w * len(FONT_CHARS), cell_h)
    lines = ['info face="header_number" size=%d' % cell_h,
             'common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1' % (cell_h, cell_h - 1, img.w, img.h),
             'page id=0 file="header_number.png"', 'chars count=%d' % len(FONT_CHARS)]
    for i, ch in enumerate(FONT_CHARS):
        outlined_text(img, ch, i * cell_w + 1, 1, FONT_SCALE, WHITE)
        advance = cell_w if ch not in ",:" else cell_w - 4
        offset = 0 if ch not in ",:" else -2
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=%d yoffset=0 xadvance=%d page=0"
                     % (ord(ch), i * cell_w, cell_w, cell_h, offset, advance))
    img.save("fonts/header_number.png")
    with open(os.path.join(make_art.ROOT, "fonts/header_number.fnt"), "w") as f:
        f.write("\n".join(lines) + "\n")


HEADER_FONT = "fonts/header_number.fnt"


# ---- header ----

def header_art():
    bar = make_art.Image(W * 2, HEADER_H * 2)
    vertical_gradient(bar, 0, 0, bar.w, bar.h - 4, (52, 60, 100, 255), (20, 24, 46, 255))
    bar.rect(0, bar.h - 4, bar.w, bar.h - 2, GOLD)
    bar.rect(0, bar.h - 2, bar.w, bar.h, (0, 0, 0, 90))
    bar.save("image/header/header_base.png")

    slot = make_art.Image(150, 28)
    slot.round_rect(0, 0, 150, 28, 12, (0, 0, 0, 120))
    slot.round_rect(1, 1, 149, 27, 11, (14, 16, 30, 200))
    slot.save("image/header/number_slot.png")

    gem = make_art.Image(32, 32)
    icon_gem(gem, 2, 2, 28)
    gem.save("image/header/icon_stone.png")
    coin = make_art.Image(32, 32)
    icon_coin(coin, 2, 2, 28)
    coin.save("image/header/icon_money.png")
    ap = make_art.Image(40, 26)
    ap.round_rect(0, 0, 40, 26, 8, (60, 170, 80, 255))
    centred_text(ap, "AP", 20, 13, 2, WHITE)
    ap.save("image/header/icon_actpt.png")

    frame = make_art.Image(180, 18)
    frame.round_rect(0, 0, 180, 18, 8, (0, 0, 0, 200))
    frame.round_rect(2, 2, 178, 16, 6, (40, 40, 60, 255))
    frame.save("image/header/gauge_frame.png")
    for name, top, bottom in (("gauge_actpt", (140, 240, 120, 255), (40, 160, 60, 255)),
                              ("gauge_over", (255, 210, 100, 255), (240, 120, 30, 255))):
        bar = make_art.Image(172, 10)
        vertical_gradient(bar, 0, 0, 172, 10, top, bottom, 4)
        bar.save("image/header/%s.png" % name)

    for name, icon, label, colour in HEADINGS:
        img = make_art.Image(152, 72)
        img.round_rect(0, 0, 152, 70, 14, GOLD_DARK)
        vertical_gradient(img, 3, 3, 149, 67, (80, 70, 130, 255), (36, 30, 70, 255), 12)
        icon(img, 8, 10, 50, colour)
        outlined_text(img, label, 62, 28, 2, WHITE)
        img.save("image/header/%s.png" % name)

    button = plate(104, 64, (230, 160, 70, 255), (170, 90, 30, 255), GOLD, 14)
    for i in range(3):
        button.rect(30, 16 + i * 10, 74, 21 + i * 10, WHITE)
    button.save("image/header/menu_button.png")
    grey = plate(104, 64, (150, 146, 140, 255), (100, 96, 92, 255), (120, 116, 110, 255), 14)
    for i in range(3):
        grey.rect(30, 16 + i * 10, 74, 21 + i * 10, (200, 200, 200, 255))
    grey.save("image/header/menu_button_disabled.png")
    light = make_art.Image(104, 64)
    for y in range(64):
        for x in range(104):
            d = math.hypot((x - 52) / 52, (y - 32) / 32)
            if d < 1:
                light.put(x, y, (255, 250, 180, int(200 * (1 - d))))
    light.save("image/header/menu_light.png")

    battery = make_art.Image(60, 26)
    battery.round_rect(0, 0, 54, 26, 5, WHITE)
    battery.round_rect(3, 3, 51, 23, 3, (20, 22, 40, 255))
    battery.rect(54, 8, 60, 18, WHITE)
    battery.save("image/header/battery_frame.png")
    cell = make_art.Image(12, 16)
    cell.rect(0, 0, 12, 16, WHITE)
    cell.save("image/header/battery_bar.png")


def header_layout():
    y = H - HEADER_H / 2
    top, bottom = y + 8, y - 8
    base = node("Node", "base", position=[0, 0], anchor=[0, 0], size=[W, H], children=[
        node("Image", "bar", image="image/header/header_base.png", anchor=[0, 1], position=[0, H]),
        node("Image", "stone_slot", image="image/header/number_slot.png", anchor=[0, 0.5], position=[92, top]),
        node("Sprite", "stone_icon", image="image/header/icon_stone.png", anchor=[0.5, 0.5], position=[96, top]),
        node("BitmapText", "stone_num", text="0", fontFile=HEADER_FONT, anchor=[1, 0.5], position=[164, top]),
        node("Image", "money_slot", image="image/header/number_slot.png", anchor=[0, 0.5], position=[174, top]),
        node("Sprite", "money_icon", image="image/header/icon_money.png", anchor=[0.5, 0.5], position=[178, top]),
        node("BitmapText", "game_money_num", text="0", fontFile=HEADER_FONT, anchor=[1, 0.5], position=[246, top]),
        node("Sprite", "actpt_icon", image="image/header/icon_actpt.png", anchor=[0.5, 0.5], position=[102, bottom]),
        node("BitmapText", "actpt_num", text="0", fontFile=HEADER_FONT, anchor=[1, 0.5], position=[142, bottom]),
        node("BitmapText", "actpt_slash", text="/", fontFile=HEADER_FONT, anchor=[0, 0.5], position=[143, bottom]),
        node("Text", "actpt_max", text="0", fontSize=8, textColor=[220, 230, 255], anchor=[0, 0.5],
             position=[150, bottom], outline={"color": [20, 20, 40], "size": 0.5}),
        node("Image", "actpt_gauge_frame", image="image/header/gauge_frame.png", anchor=[0, 0.5], position=[170, bottom]),
        node("LoadingBar", "actpt_gauge", image="image/header/gauge_actpt.png", anchor=[0, 0.5],
             position=[172, bottom], percent=0),
        node("LoadingBar", "actpt_over_gauge", image="image/header/gauge_over.png", anchor=[0, 0.5],
             position=[172, bottom], percent=0),
        node("BitmapText", "actpt_after_time", text="--:--", fontFile=HEADER_FONT, anchor=[0.5, 0.5],
             position=[284, bottom]),
    ])
    touch = node("Panel", "status_touch", tag=27, anchor=[0, 1], position=[84, H], size=[228, HEADER_H])
    root = node("Node", "Layer", size=[W, H], anchor=[0, 0], children=[base, touch])
    write_layout("csb/basic/00000_header.csb", root)


def device_info_layout():
    battery = node("Sprite", "battery_icon", image="image/header/battery_frame.png", anchor=[0.5, 0.5],
                   position=[56, 7], children=[
                       node("Sprite", "battery_lv%d" % i, image="image/header/battery_bar.png", anchor=[0, 0.5],
                            position=[2.5 + (i - 1) * 7.5, 6.5]) for i in (1, 2, 3)])
    root = node("Node", "Layer", size=[74, 14], anchor=[0, 0], children=[
        node("BitmapText", "time_bmpfont", text="00:00", fontFile=HEADER_FONT, anchor=[0.5, 0.5], position=[20, 7]),
        battery])
    write_layout("csb/basic/00001_header_device_info.csb", root)


def menu_button_layout():
    button = node("Button", "MenuBtn", normal="image/header/menu_button.png",
                  disabled="image/header/menu_button_disabled.png", anchor=[1, 1], position=[566, 319],
                  size=[52, 32], pressedZoom=True, children=[
                      node("Sprite", "Light", image="image/header/menu_light.png", anchor=[0.5, 0.5],
                           position=[26, 16], visible=False)])
    root = node("Node", "Layer", size=[W, H], anchor=[0, 0], children=[button])
    write_layout("csb/basic/00002_header_menu.csb", root)


# ---- the level gauge ----

GAUGE_DIR = "flash/lwf/header_gauge/"
MASK_R = 28          # design units
FOUNDATION = 73      # design units


def level_gauge_art():
    s = FOUNDATION * 2
    c = s / 2
    foundation = make_art.Image(s, s)
    circle(foundation, c, c + 2, c - 1, SHADOW)
    circle(foundation, c, c, c - 2, GOLD_DARK)
    circle(foundation, c, c, c - 5, GOLD)
    circle(foundation, c, c, c - 9, (30, 30, 56, 255))
    foundation.save(GAUGE_DIR + "material/foundation.png")

    r = MASK_R * 2
    mask = make_art.Image(2 * r, 2 * r)
    circle(mask, r, r, r - 0.5, WHITE)
    mask.save(GAUGE_DIR + "material/mask.png")

    glass = make_art.Image(2 * r, 2 * r)
    ring(glass, r, r, r, r - 3, (255, 255, 255, 90))
    for y in range(2 * r):
        for x in range(2 * r):
            dx, dy = (x - r * 0.7) / (r * 0.45), (y - r * 0.55) / (r * 0.28)
            if dx * dx + dy * dy < 1:
                glass.put(x, y, (255, 255, 255, int(90 * (1 - dx * dx - dy * dy))))
    glass.save(GAUGE_DIR + "material/glass.png")

    lv = make_art.Image(36, 20)
    outlined_text(lv, "LV", 4, 3, 2, (255, 236, 150, 255))
    lv.save(GAUGE_DIR + "material/lv.png")

    # The liquid: a wave two periods wide, slid by one period per loop.
    wave = make_art.Image(320, 132)
    for x in range(320):
        top = 8 + 5 * math.sin(2 * math.pi * x / 160)
        for y in range(132):
            if y >= top:
                t = (y - top) / 132
                wave.put(x, y, (int(90 - 60 * t), int(200 - 90 * t), int(255 - 60 * t), 255))
            if top <= y < top + 3:
                wave.put(x, y, (200, 245, 255, 255))
    wave.save(GAUGE_DIR + "header_gauge_wave.png")

    # Stage 160 x 320, shown at half size with its centre 10 units below the mask's: the wave's top
    # sits at the mask's bottom, and the 55 units the gauge rises at most bring it to the top.
    loop = 60
    write_movie("header_gauge/header_gauge.lwf", {
        "version": 1, "stage": [160, 320], "fps": FPS, "images": ["header_gauge_wave.png"],
        "root": {"frames": loop, "labels": {"loop": 1}, "jumps": {str(loop): "loop"},
                 "children": [{"name": "wave", "keys": [[1, 0, 188], [loop, -160, 188]],
                               "movie": {"image": "header_gauge_wave.png", "size": [320, 132]}}]},
    })

    # The level digits: cells of 29 x 29 from "0", each digit as wide as its cell allows, since the
    # label sets its letters a whole cell apart: narrower ones read as spaced out ("1 2").
    sheet = make_art.Image(29 * 10, 29)
    for d in range(10):
        centred_text(sheet, str(d), d * 29 + 14, 14, 4, WHITE)
    sheet.save("image/UI/Exception/number/base_header_number06.png")


# ---- the footer ----

FOOTER_STAGE = [162, 120]


def footer_art():
    w, h = FOOTER_STAGE
    base = plate(w - 6, h - 8, (70, 60, 120, 255), (30, 26, 60, 255), GOLD_DARK, 16)
    base.save("flash/lwf/footer/footer_base.png")
    lit = plate(w - 6, h - 8, (150, 120, 200, 255), (80, 60, 140, 255), GOLD, 16)
    lit.save("flash/lwf/footer/footer_base_active.png")
    glow = make_art.Image(w, h)
    for y in range(h):
        for x in range(w):
            d = max(abs(x - w / 2) / (w / 2), abs(y - h / 2) / (h / 2))
            if d < 1:
                glow.put(x, y, (255, 230, 120, int(230 * (1 - d) ** 0.5)))
    glow.save("flash/lwf/footer/footer_active.png")
    for i, (icon, label, colour) in enumerate(FOOTER_BUTTONS, start=1):
        img = make_art.Image(64, 60)
        icon(img, 4, 2, 56, colour)
        img.save("flash/lwf/footer/footer_icon%d.png" % i)
        text = make_art.Image(140, 22)
        centred_text(text, label, 70, 11, 2, WHITE)
        text.save("flash/lwf/footer/footer_label%d.png" % i)


def footer_movie():
    w, h = FOOTER_STAGE
    icon_x, icon_y = (w - 64) // 2, 14
    # Frames: 1 "wait" (held), 2-13 "active" (the glow comes up and the icon lifts, held on 13),
    # 14-24 "end" (back down, then "wait").
    lift = [[1, icon_x, icon_y], [2, icon_x, icon_y], [6, icon_x, icon_y - 10], [9, icon_x, icon_y - 6],
            [13, icon_x, icon_y - 8], [14, icon_x, icon_y - 8], [20, icon_x, icon_y], [24, icon_x, icon_y]]

    def frames_of(kind, size):
        return {"frames": 7, "stop": [1], "children": [
            {"name": "%s%d" % (kind, i), "from": i, "to": i,
             "movie": {"image": "footer_%s%d.png" % (kind, i), "size": size}} for i in range(1, 8)]}

    write_movie("footer/footer.lwf", {
        "version": 1, "stage": FOOTER_STAGE, "fps": FPS,
        "images": ["footer_base.png", "footer_base_active.png", "footer_active.png"] +
                  ["footer_icon%d.png" % i for i in range(1, 8)] + ["footer_label%d.png" % i for i in range(1, 8)],
        "root": {
            "frames": 24, "labels": {"wait": 1, "active": 2, "end": 14}, "stop": [1, 13], "jumps": {"24": "wait"},
            "events": {"13": ["active_end"], "24": ["end_end"]},
            "children": [
                {"name": "glow", "from": 2, "to": 19, "position": [0, 0],
                 "movie": {"image": "footer_active.png", "size": [w, h]}},
                {"name": "base", "position": [3, 4], "movie": {"image": "footer_base.png", "size": [w - 6, h - 8]}},
                {"name": "base_active", "from": 2, "to": 19, "position": [3, 4],
                 "movie": {"image": "footer_base_active.png", "size": [w - 6, h - 8]}},
                {"name": "icon", "keys": lift, "movie": frames_of("icon", [64, 60])},
                {"name": "lable_mc", "position": [(w - 140) // 2, h - 36], "movie": frames_of("label", [140, 22])},
            ],
        },
    })


# ---- the home menu ----

# (name, tag, text) in rows of two, top to bottom; "ItemBtn" shares the serial code's place.
MENU_ENTRIES = [
    [("StoryBtn", 94, "ストーリー"), ("EventBtn", 95, "イベント")],
    [("ProfileBtn", 1416, "プロフィール"), ("FriendBtn", 1428, "フレンド")],
    [("LoginBonusBtn", 1422, "ログインボーナス"), ("SerialCodeBtn", 1419, "シリアルコード")],
    [("OptionBtn", 1423, "オプション"), ("HelpBtn", 1429, "ヘルプ")],
    [("SupportBtn", 1425, "サポート"), ("OtherBtn", 1434, "その他")],
    [("TitleBtn", 1435, "タイトルへ")],
]
ITEM_ENTRY = ("ItemBtn", 35, "プレゼント")
MENU_PANEL_X = 346


def menu_art():
    panel = make_art.Image(448, 456)
    panel.round_rect(0, 4, 448, 456, 24, SHADOW)
    panel.round_rect(0, 0, 448, 452, 24, GOLD_DARK)
    vertical_gradient(panel, 4, 4, 444, 448, (46, 44, 86, 245), (22, 20, 46, 245), 20)
    panel.save("image/home/menu_panel.png")
    for name, top, bottom, border in (("menu_entry", (250, 240, 220, 255), (210, 190, 160, 255), (120, 90, 50, 255)),
                                      ("menu_entry_pressed", (220, 200, 170, 255), (180, 150, 110, 255), (120, 90, 50, 255)),
                                      ("menu_entry_disabled", (130, 128, 124, 255), (100, 98, 94, 255), (70, 68, 64, 255))):
        plate(200, 60, top, bottom, border, 14).save("image/home/%s.png" % name)
    badge = make_art.Image(30, 30)
    circle(badge, 15, 15, 14.5, WHITE)
    circle(badge, 15, 15, 12.5, (230, 50, 60, 255))
    badge.save("image/home/menu_badge.png")


def menu_layout():
    def entry(name, tag, text, x, y, visible=True):
        children = [node("Text", "Text", text=text, fontSize=9, textColor=[70, 50, 30], anchor=[0.5, 0.5],
                         position=[50, 15.5])]
        if name == "FriendBtn":
            children += [
                node("Sprite", "Icon", image="image/home/menu_badge.png", anchor=[0.5, 0.5], position=[94, 27]),
                node("BitmapText", "Num", text="0", fontFile=HEADER_FONT, anchor=[0.5, 0.5], position=[94, 27]),
            ]
        fields = dict(tag=tag, normal="image/home/menu_entry.png", pressed="image/home/menu_entry_pressed.png",
                      disabled="image/home/menu_entry_disabled.png", anchor=[0.5, 0.5], position=[x, y],
                      size=[100, 30], pressedZoom=True)
        if not visible:
            fields["visible"] = False
        return node("Button", name, children=children, **fields)

    buttons = []
    for row, entries in enumerate(MENU_ENTRIES):
        y = 254 - row * 34
        for col, (name, tag, text) in enumerate(entries):
            buttons.append(entry(name, tag, text, MENU_PANEL_X + 58 + col * 106, y))
    name, tag, text = ITEM_ENTRY
    buttons.append(entry(name, tag, text, MENU_PANEL_X + 58 + 106, 254 - 2 * 34, visible=False))
    back = node("Image", "Back", image="image/home/menu_panel.png", anchor=[0, 0.5], position=[MENU_PANEL_X, 170])
    title = node("Text", "Title", text="メニュー", fontSize=10, textColor=[255, 236, 170], anchor=[0.5, 0.5],
                 position=[MENU_PANEL_X + 112, 276.5])
    root = node("Node", "Layer", size=[W, H], anchor=[0, 0], children=[back, title] + buttons)
    write_layout("csb/home/00301_home_menu_00_layer.csb", root)


# ---- the player status popup ----

def info_art():
    plate_img = make_art.Image(120, 36)
    plate_img.round_rect(0, 0, 120, 36, 10, (120, 90, 60, 255))
    plate_img.round_rect(2, 2, 118, 34, 8, (255, 250, 236, 255))
    plate_img.save("image/home/info_plate.png")
    for name, top, bottom in (("info_gauge_exp", (160, 220, 255, 255), (60, 130, 230, 255)),
                              ("info_gauge_actpt", (140, 240, 120, 255), (40, 160, 60, 255)),
                              ("info_gauge_over", (255, 210, 100, 255), (240, 120, 30, 255))):
        bar = make_art.Image(240, 14)
        vertical_gradient(bar, 0, 0, 240, 14, top, bottom, 6)
        bar.save("image/home/%s.png" % name)
    frame = make_art.Image(248, 22)
    frame.round_rect(0, 0, 248, 22, 10, (90, 70, 50, 255))
    frame.round_rect(2, 2, 246, 20, 8, (50, 40, 30, 255))
    frame.save("image/home/info_gauge_frame.png")


def info_layout():
    brown = [90, 60, 30]
    dark = [60, 50, 40]

    def text(name, s, x, y, size=9, colour=dark, anchor=(0, 0.5)):
        return node("Text", name, text=s, fontSize=size, textColor=colour, anchor=list(anchor), position=[x, y])

    def framed(name, x, y, w, children):
        return node("Image", name, image="image/home/info_plate.png", scale9=True, capInsets=[5, 5, 50, 8],
                    anchor=[0, 0.5], position=[x, y], size=[w, 16], children=children)

    def gauge(name, image, x, y):
        return node("LoadingBar", name, image="image/home/%s.png" % image, anchor=[0, 0.5], position=[x + 4, y],
                    percent=0)

    def gauge_frame(x, y):
        return node("Image", "GaugeFrame", image="image/home/info_gauge_frame.png", anchor=[0, 0.5], position=[x, y])

    def counter(name, caption, x, y):
        return node("Node", name, position=[0, 0], anchor=[0, 0], children=[
            text("Caption", caption, x, y, 9, brown),
            text("Num", "0", x + 150, y, 10, dark, (1, 0.5))])

    panel = node("Panel", "Popup", backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                 capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=[284, 172], size=[352, 236], children=[
                     text("Title", "プレイヤー情報", 176, 220, 12, brown, (0.5, 0.5)),
                     node("Node", "Name", position=[0, 0], anchor=[0, 0], children=[
                         text("Caption", "名前", 22, 196, 9, brown),
                         framed("Frame", 70, 196, 150, []),
                         text("Text", "", 78, 196, 10)]),
                     node("Node", "Lv", position=[0, 0], anchor=[0, 0], children=[
                         text("Caption", "ランク", 22, 172, 9, brown),
                         framed("Frame", 70, 172, 46, [text("Num", "0", 23, 8, 10, dark, (0.5, 0.5))]),
                         gauge_frame(124, 172),
                         gauge("Gauge", "info_gauge_exp", 124, 172),
                         node("Node", "あと", position=[0, 0], anchor=[0, 0], children=[
                             text("Caption", "次のランクまで あと", 124, 158, 7, brown),
                             text("AfterExp", "0", 248, 158, 8, dark, (1, 0.5))])]),
                     node("Node", "ActPt", position=[0, 0], anchor=[0, 0], children=[
                         text("Caption", "AP", 22, 136, 9, brown),
                         framed("Frame", 70, 136, 46, [
                             text("Current", "0", 21, 8, 9, dark, (1, 0.5)),
                             text("Slash", "/", 23, 8, 9, dark, (0.5, 0.5)),
                             text("Max", "0", 25, 8, 9, dark, (0, 0.5))]),
                         gauge_frame(124, 136),
                         gauge("Gauge", "info_gauge_actpt", 124, 136),
                         gauge("OverGauge", "info_gauge_over", 124, 136),
                         text("Caption2", "全回復まで", 124, 122, 7, brown),
                         text("AfterMin", "0", 236, 122, 8, dark, (1, 0.5)),
                         text("Unit", "分", 238, 122, 7, brown)]),
                     counter("Stone", "ruz", 22, 100),
                     counter("Money", "ゴールド", 180, 100),
                     counter("FriendCoin", "フレンドポイント", 22, 78),
                     counter("Ring", "リング", 180, 78),
                 ])
    close = node("Button", "CloseBtn", normal="image/UI/popup/button_gray.png", scale9=True, capInsets=[15, 12, 18, 16],
                 anchor=[0.5, 0.5], position=[284, 82], size=[120, 32], title="閉じる", titleFontSize=12,
                 titleColor=[255, 255, 255])
    root = node("Node", "Layer", size=[W, H], anchor=[0, 0], children=[panel, close])
    write_layout("csb/home/PlayerInfoPopup.csb", root)


# ---- lock levels the fixtures name ----

def draw_padlock(img, x, y, w):
    """A padlock `w` wide with its top left at (x, y): the shackle over a gold body."""
    r = w * 0.36
    cx, cy = x + w / 2, y + r + 1
    for py in range(int(y), int(cy) + 1):
        for px in range(int(x), int(x + w)):
            inside = (px + 0.5 - cx) ** 2 + (py + 0.5 - cy) ** 2
            if (r - w * 0.14) ** 2 <= inside <= r * r:
                img.put(px, py, (200, 200, 210, 255))
    for px in (int(cx - r), int(cx + r - w * 0.14)):
        img.rect(px, int(cy), px + max(2, int(w * 0.14)), int(cy) + 3, (200, 200, 210, 255))
    body_top = int(cy) + 2
    img.rect(int(x), body_top, int(x + w), body_top + int(w * 0.8), (220, 180, 60, 255))
    img.rect(int(cx) - 2, body_top + int(w * 0.2), int(cx) + 2, body_top + int(w * 0.55), (60, 40, 20, 255))


def unlock_art():
    # A padlock and the level, centred on the lock plate's frame (make_ui_art.py).
    for level in (5, 10, 15, 20, 30):
        label = "LV%d" % level
        width = 20 + 6 + text_width(label, 3) + 2
        img = make_art.Image(width, 36)
        draw_padlock(img, 1, 4, 18)
        outlined_text(img, label, 27, 7, 3, (255, 236, 150, 255))
        img.save("image/lock/unlock%d.png" % level)


# ---- banners ----

BANNERS = [("banner_01", "EVENT", "NOW ON", (200, 70, 90), (90, 30, 60), "fall"),
           ("banner_02", "SUMMON", "PREMIUM", (70, 120, 220), (30, 40, 110), "gem"),
           ("banner_03", "NEWS", "INFORMATION", (70, 170, 110), (20, 80, 60), "note")]


def banner_art():
    import banner_art as posters
    for n, (name, title, subtitle, top, bottom, motif) in enumerate(BANNERS):
        posters.poster(480, 160, title, top, bottom, motif, subtitle=subtitle, seed=n + 1).save("image/banner/%s.png" % name)


def main():
    header_font()
    header_art()
    header_layout()
    device_info_layout()
    menu_button_layout()
    level_gauge_art()
    footer_art()
    footer_movie()
    menu_art()
    menu_layout()
    info_art()
    info_layout()
    unlock_art()
    banner_art()


# ---- the back button ----

# The two letters every back button reads, drawn 12 x 10 for the pictures that carry their own
# caption (the pixel font has no kana or kanji).
BACK_GLYPHS = {
    "戻": ["############",
          ".#........#.",
          ".##########.",
          ".#..........",
          ".#....#.....",
          ".#.#######..",
          ".#....#.....",
          ".#...#.#....",
          ".#..#...#...",
          "#..#.....##."],
    "る": [".#######....",
          "......#.....",
          ".....#......",
          "....######..",
          "...#......#.",
          "..#........#",
          "...........#",
          "....####..#.",
          "...#....##..",
          "....####...."],
}


def back_caption(img, cx, cy, scale, colour=WHITE, outline=OUTLINE):
    """"戻る" centred on (cx, cy), outlined as the pixel captions are."""
    w = (12 * 2 + 2) * scale
    x0, y0 = cx - w // 2, cy - 5 * scale
    cells = []
    for k, ch in enumerate("戻る"):
        for gy, row in enumerate(BACK_GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit == "#":
                    cells.append((x0 + (k * 14 + gx) * scale, y0 + gy * scale))
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        for px, py in cells:
            img.rect(px + dx, py + dy, px + scale + dx, py + scale + dy, outline)
    for px, py in cells:
        img.rect(px, py, px + scale, py + scale, colour)


def back_pill(w, h):
    """The grey pill every back button wears (as image/UI/popup/button_gray.png draws it)."""
    img = make_art.Image(w, h)
    r = min(h // 2, 22)
    img.round_rect(0, 0, w, h, r, (40, 40, 40, 255))
    img.round_rect(0, 0, w, h - 6, r, (140, 140, 140, 255))
    img.round_rect(8, 8, w - 8, h // 2 - 4, r // 2, (171, 171, 171, 255))
    return img
