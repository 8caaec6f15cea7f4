#!/usr/bin/env python3
"""Draws the battle's art under assets/:

- the field strips: the default, battle (sky) and scaffold (ground) backgrounds of image id 1
  under image/bg/, and the situation strips' pictures, the ship on its swell and the tunnel's
  train, under flash/lwf/situation/;
- the big bosses' movies under flash/lwf/boss/ (golem, robot, dragon): every motion a label of
  the root movie ("wait", "walk", "entry", "appeal", "attack1", "skill1", the golem's "skill2",
  "damage", "down") ending with "<label>_end", the attack raising "attack1_effect_1" and
  "attack1_hit1" and the skills "skill1_effect_1", "skill1_effect" and "skill2_effect_1"; each
  boss's picture beside its movie, and the same picture for the boss characters 901 to 903;
- the stage effects' weather under vfx/bmsln/: "sparks", "rain" and "snow2";
- the two HUD bands of the battle screen, image/battle/battle_line01 and battle_line02;
- through battle_effect_art.py, the battle's one-shot movies (banners, counters, words, the
  timed prompt), the HUD's pictures and fonts and the hit, ailment and support effects;
- through battle_hud_art.py, the actors' overlays, the turn-order strip, the esoteric and skill
  HUD with its two detail layouts, the wave entry banner, the cut-ins and the theme-skill banner;
- through battle_popup_art.py, the in-battle popups: the battle menu, the retire question, the
  options, the combatant status, the continue offers and the stone store;
- through battle_result_art.py, the stand-alone battle result's frames, gauge, stamp, chests and
  items.

Pure Python; the image and PNG writing are make_art.py's, the movies lwf_writer.py's. Run it
again after changing a drawing: `python3 tools/make_battle_art.py`.
"""
import json
import math
import os

import battle_effect_art
import battle_hud_art
import battle_popup_art
import battle_result_art
import make_art
from lwf_writer import FPS, write_movie

DARK = (30, 24, 20, 255)
# The field is drawn at the content scale: 2 pixels a point, the design area 1136 x 640.
W, H = 1136, 640


def gradient_rows(img, y0, y1, top, bottom):
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        img.px[y * img.w:(y + 1) * img.w] = [list(c) for _ in range(img.w)]


# The battle fields by id: the sky behind ("main") and the ground the parties stand on
# ("scaffold"). Field 0 is the plain meadow a quest without its own field gets; field 2, the
# forest, is drawn below.
SKIES = {1: ((90, 150, 230), (200, 225, 250), (110, 160, 120), (255, 255, 255))}
GROUNDS = {0: ((130, 180, 80), (90, 130, 60), (250, 240, 140)), 1: ((120, 170, 70), (80, 110, 50), (140, 120, 90))}


def field_backgrounds():
    for sky_id, (top, bottom, hills, clouds) in SKIES.items():
        sky = make_art.Image(W, H)
        gradient_rows(sky, 0, H, top, bottom)
        for cx, cy, r in ((180, 150, 46), (240, 140, 60), (300, 156, 40), (760, 110, 50), (830, 100, 64),
                          (900, 118, 44)):
            sky.ellipse(cx, cy + sky_id * 8, r * 1.4, r * 0.8, clouds + (230,))
        # Far hills, so that the scrolling shows.
        for x in range(W):
            top_y = int(400 + 40 * math.sin(x / (90.0 + sky_id * 20)) + 24 * math.sin(x / 37.0 + sky_id))
            for y in range(top_y, H):
                sky.px[y * W + x] = list(hills) + [255]
        sky.save("image/bg/battle/main/%d.png" % sky_id)
    for ground_id, (near, far, dots) in GROUNDS.items():
        ground = make_art.Image(W, H)
        for y in range(440, H):
            t = (y - 440) / (H - 440)
            row = [int(near[i] - (near[i] - far[i]) * t) for i in range(3)] + [255]
            ground.px[y * W:(y + 1) * W] = [list(row) for _ in range(W)]
        for x in range(0, W, 24):
            h = 10 + (x * 7 + ground_id * 5) % 13
            ground.rect(x, 440 - h, x + 4, 442, tuple(int(c * 0.8) for c in near) + (255,))
        for i in range(40):
            x, y = (i * 197 + ground_id * 61) % W, 480 + (i * 53) % 150
            if ground_id == 0:  # flowers in the grass
                ground.ellipse(x, y, 5, 5, dots + (255,))
            else:  # stones
                ground.ellipse(x, y, 10, 5, dots + (255,))
        ground.save("image/bg/battle/scaffold/%d.png" % ground_id)

    # The forest the conversations of the first areas stand in: a green dusk over dark trees.
    forest = make_art.Image(W, H)
    gradient_rows(forest, 0, H, (70, 110, 140), (190, 200, 170))
    for x in range(W):
        top = int(330 + 50 * math.sin(x / 40.0) + 30 * math.sin(x / 17.0 + 2))
        for y in range(top, H):
            forest.px[y * W + x] = [50, 95, 60, 255]
    forest.save("image/bg/battle/main/2.png")

    floor = make_art.Image(W, H)
    for y in range(450, H):
        t = (y - 450) / (H - 450)
        row = [int(90 - 30 * t), int(120 - 40 * t), int(60 - 20 * t), 255]
        floor.px[y * W:(y + 1) * W] = [list(row) for _ in range(W)]
    for i in range(30):
        x, y = (i * 173) % W, 470 + (i * 61) % 160
        floor.ellipse(x, y, 14, 6, (70, 60, 40, 255))
    floor.save("image/bg/battle/scaffold/2.png")

    default = make_art.Image(W, H)
    gradient_rows(default, 0, H, (60, 50, 80), (150, 110, 120))
    default.save("image/bg/default/1.png")


def situation_pictures():
    # Both pictures fill the design height like the backgrounds, their subject in the lower part.
    # The ship scrolls over the design width on its swell.
    ship = make_art.Image(W, H)
    for x in range(W):
        top = int(470 + 14 * math.sin(x / 40.0))
        for y in range(top, H):
            ship.px[y * W + x] = [40, 90, 170, 255]
        for y in range(top, min(H, top + 6)):
            ship.px[y * W + x] = [220, 235, 250, 255]
    ship.rect(380, 420, 760, 482, DARK)
    ship.rect(386, 426, 754, 476, (150, 90, 40, 255))
    ship.rect(560, 260, 570, 426, (90, 60, 30, 255))
    for i in range(150):
        w = int(i * 0.9)
        ship.rect(570, 270 + i, 570 + w, 271 + i, (245, 240, 225, 255))
    ship.save("flash/lwf/situation/tsunami/ship.png")

    # The train is 1741 pixels long.
    train = make_art.Image(1741, H)
    for car in range(5):
        x0 = 20 + car * 344
        train.round_rect(x0, 340, x0 + 330, 530, 16, DARK)
        train.round_rect(x0 + 4, 344, x0 + 326, 526, 14, (170, 40, 40, 255) if car == 0 else (60, 90, 140, 255))
        for wx in range(x0 + 30, x0 + 300, 70):
            train.rect(wx, 370, wx + 44, 420, (220, 235, 250, 255))
        for wx in (x0 + 60, x0 + 270):
            train.ellipse(wx, 536, 26, 26, DARK)
            train.ellipse(wx, 536, 18, 18, (120, 120, 130, 255))
    train.rect(0, 560, 1741, 570, (90, 80, 70, 255))
    train.save("flash/lwf/situation/tunnel/graphic_train.png")


def blocks(img, boxes, colour, radius):
    """Outlined blocks, rounded by `radius` (0: square)."""
    for x0, y0, x1, y1 in boxes:
        if radius:
            img.round_rect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, radius + 2, DARK)
            img.round_rect(x0, y0, x1, y1, radius, colour)
        else:
            img.rect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, DARK)
            img.rect(x0, y0, x1, y1, colour)


def golem(w, h):
    img = make_art.Image(w, h)
    blocks(img, ((150, 40, 410, 200), (110, 190, 450, 380), (30, 200, 130, 400), (430, 200, 530, 400),
                 (150, 370, 260, 470), (300, 370, 410, 470)), (150, 140, 125, 255), 16)
    img.ellipse(220, 120, 18, 14, (255, 120, 40, 255))
    img.ellipse(330, 120, 18, 14, (255, 120, 40, 255))
    img.rect(170, 260, 390, 270, (110, 100, 90, 255))
    return img


def robot(w, h):
    img = make_art.Image(w, h)
    blocks(img, ((220, 30, 420, 170), (160, 170, 480, 420), (60, 190, 160, 330), (480, 190, 580, 330),
                 (200, 420, 300, 540), (340, 420, 440, 540)), (170, 180, 195, 255), 0)
    img.rect(250, 80, 390, 110, (60, 220, 255, 255))
    img.ellipse(320, 290, 50, 50, (255, 210, 60, 255))
    return img


def dragon(w, h):
    img = make_art.Image(w, h)
    green = (70, 150, 80, 255)
    for i in range(160):
        img.rect(420 + i, 80 + i // 2, 421 + i, 300 - i // 3, (50, 110, 60, 255))
    img.ellipse(360, 330, 170, 120, DARK)
    img.ellipse(360, 330, 164, 114, green)
    img.ellipse(140, 200, 110, 70, DARK)
    img.ellipse(140, 200, 104, 64, green)
    img.ellipse(90, 180, 14, 14, (255, 230, 60, 255))
    for tooth in range(6):
        img.rect(50 + tooth * 16, 236, 58 + tooth * 16, 252, (250, 250, 240, 255))
    for leg in (240, 440):
        img.rect(leg, 420, leg + 60, 540, DARK)
        img.rect(leg + 4, 420, leg + 56, 536, green)
    # Drawn head to the left; the game mirrors the dragon, so its picture faces right.
    return img.mirrored()


# type name, picture, stage (pixels of the movie, twice the design points), the picture's size
# in the drawing and in the movie, its place, the drawing, the boss character, and whether the
# game shows the movie mirrored. A boss stands on the right and faces left, toward the party: a
# mirrored movie is authored facing right, like the character pictures that may replace its own.
# All three are: an enemy of any kind wears an ordinary character's picture in its boss movie.
BOSSES = [
    ("boss_golem", "PACK_boss_golem.png", (300, 260), (560, 480), (280, 240), (10, 15), golem, 901, True),
    ("boss_robot", "PACK_boss_robot.png", (340, 300), (640, 560), (320, 280), (10, 15), robot, 902, True),
    ("boss_dragon", "PACK_dragon.png", (380, 300), (720, 560), (360, 280), (10, 15), dragon, 903, True),
]


def boss_movie(name, picture, stage, size, at, mirrored):
    """The root plays every motion; the body follows keys; one-shot motions hold their last
    frame ("down" included, so that the boss lies until told otherwise). The keys are those of a
    boss facing left (lunging toward -x), turned about for a movie the game mirrors."""
    forward = 1 if mirrored else -1
    motions = [("wait", 40, True), ("walk", 30, True), ("entry", 40, False), ("appeal", 30, False),
               ("attack1", 36, False), ("skill1", 44, False), ("damage", 16, False), ("down", 30, False)]
    if name == "boss_golem":
        motions.insert(6, ("skill2", 50, False))
    labels, events, jumps, stops, keys = {}, {}, {}, [], []
    frame = 1
    for label, length, loops in motions:
        start, last = frame, frame + length - 1
        labels[label] = start
        events.setdefault(str(last), []).append(label + "_end")
        if loops:
            jumps[str(last)] = label
        else:
            stops.append(last)
        mid = start + length // 2
        if label == "attack1":
            events.setdefault(str(mid), []).extend(["attack1_effect_1", "attack1_hit1"])
            keys += [[start, 0, 0], [mid - 4, -15 * forward, -5], [mid, 40 * forward, 0], [last, 0, 0]]
        elif label in ("skill1", "skill2"):
            events.setdefault(str(mid), []).append(label + "_effect_1")
            if label == "skill1":
                events[str(mid)].append("skill1_effect")
            keys += [[start, 0, 0], [mid, 0, -15], [last, 0, 0]]
        elif label == "damage":
            keys += [[start, 0, 0], [start + 4, -15 * forward, 0], [last, 0, 0]]
        elif label == "down":
            keys += [[start, 0, 0], [last, -20 * forward, 60]]
        elif label in ("walk", "entry"):
            keys += [[start, 0, 0], [start + length // 4, 0, -6], [mid, 0, 0], [mid + length // 4, 0, -6],
                     [last, 0, 0]]
        else:
            keys += [[start, 0, 0], [mid, 0, -4], [last, 0, 0]]
        frame = last + 1
    return {
        "version": 1, "stage": list(stage), "fps": FPS, "images": [picture],
        "root": {"frames": frame - 1, "labels": labels, "events": events, "jumps": jumps, "stop": stops,
                 "children": [{"name": "body", "keys": [[f, at[0] + x, at[1] + y] for f, x, y in keys],
                               "movie": {"image": picture, "size": list(size)}}]},
    }


def bosses():
    for name, picture, stage, drawn, size, at, draw, character_id, mirrored in BOSSES:
        img = draw(*drawn)
        img.save("flash/lwf/boss/%s/%s" % (name, picture))
        img.save("image/chara/%d/chara.png" % character_id)
        write_movie("boss/%s/%s.lwf" % (name, name), boss_movie(name, picture, stage, size, at, mirrored))


def write_effect(name, effect):
    path = os.path.join(make_art.ROOT, "vfx", "bmsln", name + ".bmb")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(dict({"version": 1}, **effect), indent=1) + "\n")


def stage_effects():
    # Weather lasts the whole battle: the effects loop.
    write_effect("sparks", {"frames": 60, "loop": True, "emitters": [
        {"name": "ember", "rate": 3, "life": 50, "speed": 1.6, "angle": 90, "spread": 160, "size": 2.5,
         "color": [1, 0.55, 0.15, 1]},
        {"name": "glow", "rate": 1, "life": 40, "speed": 0.9, "angle": 90, "spread": 120, "size": 4,
         "color": [1, 0.85, 0.4, 0.8]}]})
    write_effect("rain", {"frames": 30, "loop": True, "emitters": [
        {"name": "drop", "rate": 14, "life": 40, "speed": 6, "angle": -100, "spread": 110, "size": 1.2,
         "color": [0.75, 0.85, 1, 0.85]}]})
    write_effect("snow2", {"frames": 60, "loop": True, "emitters": [
        {"name": "flake", "rate": 3, "life": 90, "speed": 1.2, "angle": -90, "spread": 170, "size": 3,
         "color": [1, 1, 1, 0.95]}]})


def hud_lines():
    """The bands under the top HUD and above the bottom one (image/battle/battle_line01/02):
    a translucent dark strip across the design width with a gold edge toward the field."""
    for name, height, edge_at_top in (("battle_line01", 168, True), ("battle_line02", 69, False)):
        img = make_art.Image(W, height)
        for y in range(height):
            fade = y / max(1, height - 1) if edge_at_top else 1 - y / max(1, height - 1)
            alpha = int(60 + 110 * fade)
            img.px[y * W:(y + 1) * W] = [[24, 22, 40, alpha] for _ in range(W)]
        edge = range(0, 4) if edge_at_top else range(height - 4, height)
        for y in edge:
            img.px[y * W:(y + 1) * W] = [[240, 200, 90, 255] for _ in range(W)]
        img.save("image/battle/%s.png" % name)


def main():
    hud_lines()
    field_backgrounds()
    situation_pictures()
    bosses()
    stage_effects()
    battle_effect_art.main()
    battle_hud_art.main()
    battle_popup_art.main()
    battle_result_art.main()


if __name__ == "__main__":
    main()
