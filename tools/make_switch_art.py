#!/usr/bin/env python3
"""Draws the screen switch's two movies and their art under assets/flash/lwf/:

- curtain/curtain.lwf and curtain/curtain_ipad.lwf: two velvet panels that close ("start",
  frames 1-12, held closed on 12) and open ("end", frames 13-24, held open on 24). The plain file
  has the 568 x 320 design stage and covers every screen up to that aspect ratio once it is
  fitted to the window's height; the "_ipad" file is wider for the wider screens.
- loading/loading.lwf: "NOW LOADING" with dots that fill in a 32-frame cycle (160 frames in all,
  so the switch may start it anywhere) and the bird in "_root.chara", which bobs ("wait") or now
  and then hops ("jump") and goes back to waiting. It is authored at twice the design size, as the
  switch scales it by the inverse of the content scale.

Pure Python; the image and PNG writing are make_art.py's, the movie writing lwf_writer.py's. Run it
again after changing a drawing:
`python3 tools/make_switch_art.py`.
"""
import math

import make_art
from lwf_writer import FPS, write_movie

# Pixels per stage unit of the curtain panels (they are drawn at the display's density).
CURTAIN_DENSITY = 2
CURTAIN_HEIGHT = 320
CURTAIN_STAGES = {"curtain": 568, "curtain_ipad": 704}
# The widest panel; narrower stages draw it a little narrower.
PANEL_WIDTH = max(CURTAIN_STAGES.values()) // 2

VELVET = (150, 20, 36)
GOLD = (232, 186, 72, 255)
GOLD_DARK = (160, 112, 30, 255)


def velvet_panel(inner_edge_right):
    """One panel: vertical folds of red velvet, a gold braid down the inner edge and a fringed hem."""
    w, h = PANEL_WIDTH * CURTAIN_DENSITY, CURTAIN_HEIGHT * CURTAIN_DENSITY
    img = make_art.Image(w, h)
    fold = 88.0
    for x in range(w):
        shade = 0.55 + 0.45 * math.cos(math.pi * x / fold) ** 2
        colour = [int(c * shade) for c in VELVET] + [255]
        for y in range(h):
            img.px[y * w + x] = list(colour)
    braid = 14
    x0 = w - braid if inner_edge_right else 0
    img.rect(x0, 0, x0 + braid, h, GOLD)
    img.rect(x0 + braid // 2 - 1, 0, x0 + braid // 2 + 1, h, GOLD_DARK)
    hem = 26
    img.rect(0, h - hem, w, h - hem + 8, GOLD)
    for x in range(6, w, 16):
        img.rect(x, h - hem + 8, x + 6, h, GOLD_DARK)
    return img


def curtain_movie(stage_width):
    half = stage_width / 2
    panel = [half, CURTAIN_HEIGHT]
    # Fast at first and settling at the end, both ways.
    closing = [(1, 0.0), (5, 0.62), (9, 0.93), (12, 1.0)]
    opening = [(13, 1.0), (16, 0.93), (20, 0.38), (24, 0.0)]

    def keys(open_x, closed_x):
        return [[f, round(open_x + (closed_x - open_x) * t, 2), 0] for f, t in closing + opening]

    return {
        "version": 1, "stage": [stage_width, CURTAIN_HEIGHT], "fps": FPS,
        "images": ["curtain_left.png", "curtain_right.png"],
        "root": {
            "frames": 24, "labels": {"start": 1, "end": 13}, "stop": [12, 24],
            "events": {"12": ["curtain_closed"], "24": ["curtain_opened"]},
            "children": [
                {"name": "left", "keys": keys(-half, 0),
                 "movie": {"image": "curtain_left.png", "size": panel}},
                {"name": "right", "keys": keys(stage_width, half),
                 "movie": {"image": "curtain_right.png", "size": panel}},
            ],
        },
    }


# Loading movie, in its own stage units (twice the design units).
LOADING_STAGE = [1136, 640]
LOADING_FRAMES = 160
DOT_CYCLE = 32
TEXT_SCALE = 6
TEXT = "NOW LOADING"
BIRD_SIZE = [120, 96]


def loading_movie(text_w, text_h, dot_size):
    text_x = LOADING_STAGE[0] - text_w - 3 * dot_size * 2 - 40
    text_y = LOADING_STAGE[1] - text_h - 40
    children = [{"name": "text", "position": [text_x, text_y],
                 "movie": {"image": "loading_text.png", "size": [text_w, text_h]}}]
    # Each dot fills in at its step of the cycle and all three clear together at its end.
    for cycle in range(LOADING_FRAMES // DOT_CYCLE):
        start = cycle * DOT_CYCLE + 1
        for i in range(3):
            children.append({
                "name": "dot%d_%d" % (i + 1, cycle + 1),
                "from": start + 8 * (i + 1), "to": start + DOT_CYCLE - 1,
                "position": [text_x + text_w + 8 + i * dot_size * 2, text_y + text_h - dot_size - 12],
                "movie": {"image": "loading_dot.png", "size": [dot_size, dot_size]}})

    def bird(name, image, first, last, keys):
        return {"name": name, "from": first, "to": last, "keys": keys,
                "movie": {"image": image, "size": BIRD_SIZE}}

    # "wait": two wing beats with a small bob; "jump": a hop with the wings up.
    wait = [[1, 0, 0], [8, 0, -8], [15, 0, 0], [23, 0, -8], [30, 0, 0]]
    chara = {
        "frames": 60, "labels": {"wait": 1, "jump": 31}, "jumps": {"30": "wait", "60": "wait"},
        "children": [
            bird("wing_up_1", "loading_chara_up.png", 1, 7, wait),
            bird("wing_down_1", "loading_chara_down.png", 8, 15, wait),
            bird("wing_up_2", "loading_chara_up.png", 16, 22, wait),
            bird("wing_down_2", "loading_chara_down.png", 23, 30, wait),
            bird("hop", "loading_chara_up.png", 31, 60,
                 [[31, 0, 0], [37, 0, -80], [43, 0, -104], [50, 0, -64], [56, 0, 0]]),
        ],
    }
    children.append({"name": "chara", "position": [text_x - BIRD_SIZE[0] - 24, text_y + text_h - BIRD_SIZE[1]],
                     "movie": chara})
    return {
        "version": 1, "stage": LOADING_STAGE, "fps": FPS,
        "images": ["loading_text.png", "loading_dot.png", "loading_chara_up.png", "loading_chara_down.png"],
        "root": {"frames": LOADING_FRAMES, "children": children},
    }


def main():
    velvet_panel(True).save("flash/lwf/curtain/curtain_left.png")
    velvet_panel(False).save("flash/lwf/curtain/curtain_right.png")
    for name, width in CURTAIN_STAGES.items():
        write_movie("curtain/%s.lwf" % name, curtain_movie(width))

    text = make_art.caption(TEXT, TEXT_SCALE, (255, 255, 255, 255), shadow=(90, 90, 110, 255))
    text.save("flash/lwf/loading/loading_text.png")
    dot_size = TEXT_SCALE * 2
    dot = make_art.Image(dot_size, dot_size)
    dot.rect(0, 0, dot_size, dot_size, (255, 255, 255, 255))
    dot.save("flash/lwf/loading/loading_dot.png")
    make_art.bird(True).save("flash/lwf/loading/loading_chara_up.png")
    make_art.bird(False).save("flash/lwf/loading/loading_chara_down.png")
    write_movie("loading/loading.lwf", loading_movie(text.w, text.h, dot_size))


if __name__ == "__main__":
    main()
