"""The battle's one-shot movies, HUD pictures, fonts and particle effects, for make_battle_art.py:

- the movies under flash/lwf/: banners, counters, words and prompts, each with the labels,
  child movies, digit movies and events its node binds (see the node classes in
  src/battle/view), their pictures beside them;
- the HUD's pictures under image/battle/ (buttons, ailment icons, the HP gauge, the counters'
  icons, the revival words and bubble, the action prompt's gauge), the element icons under
  image/UI/icon/07_chara/, the quest limit's digit sheet under image/number/3/;
- the bitmap fonts of the HP number and the revival count under fonts/;
- the hit, ailment, support and situation effects under vfx/bmsln/.

Movies are authored at the content scale (2 pixels a point; the nodes scale them by one half).
Digit movies show digit d at frame d + 1 and nothing at frame 11, and a digit movie that a node
sets right after jumping its root to a label stands on stage on every frame of the root (it
would not be there yet otherwise); where the digits belong to one variant only, their holder is
parked off stage on the other variants' frames.
"""
import json
import os

import fnt_writer
import make_art
import make_ui_art
from lwf_writer import FPS, write_movie

DARK = (30, 24, 20, 255)
WHITE = (255, 255, 255, 255)
OFF_STAGE = -4000


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


# ---- drawing ------------------------------------------------------------------------------------

def word(s, colour, scale=6, band=None, pad=None):
    """A word of the pixel font, outlined, on an optional rounded band."""
    pad = scale * 2 if pad is None else pad
    w = make_ui_art.text_width(s, scale) + 2 * pad
    h = 7 * scale + 2 * pad
    img = make_art.Image(w, h)
    if band:
        img.round_rect(0, 0, w, h, h // 3, DARK)
        img.round_rect(3, 3, w - 3, h - 3, h // 3 - 2, band)
    make_ui_art.outlined_text(img, s, pad, pad, scale, colour)
    return img


def digits(folder, colour, scale):
    """num_0.png .. num_9.png in a movie's folder; answers the digits' size."""
    size = None
    for d in range(10):
        img = word(str(d), colour, scale, pad=scale)
        img.save("flash/lwf/%s/num_%d.png" % (folder, d))
        size = (img.w, img.h)
    return size


def save(img, rel):
    img.save(rel)
    return img


# ---- movies -------------------------------------------------------------------------------------

class Timeline:
    """A movie's timeline built segment by segment: labels, events, stops, jumps and children."""

    def __init__(self):
        self.frames = 0
        self.labels, self.events, self.jumps = {}, {}, {}
        self.stops, self.children = [], []

    def segment(self, label, length, end=None, stop=True, loop_to=None):
        first, last = self.frames + 1, self.frames + length
        self.frames = last
        if label:
            self.labels[label] = first
        if end:
            self.event(last, end)
        if loop_to:
            self.jumps[str(last)] = loop_to
        elif stop:
            self.stops.append(last)
        return first, last

    def event(self, frame, name):
        self.events.setdefault(str(frame), []).append(name)

    def child(self, name, movie, first=1, last=0, at=None, keys=None, button=None):
        entry = {"name": name, "from": first, "movie": movie}
        if last:
            entry["to"] = last
        if at:
            entry["position"] = list(at)
        if keys:
            entry["keys"] = keys
        if button:
            entry["button"] = list(button)
        self.children.append(entry)
        return entry

    def movie(self):
        out = {"frames": self.frames, "labels": self.labels, "events": self.events, "stop": sorted(set(self.stops))}
        if self.jumps:
            out["jumps"] = self.jumps
        if self.children:
            out["children"] = self.children
        return out


def picture(image, size):
    return {"image": image, "size": list(size)}


def centred(stage, size, dy=0):
    return (stage[0] // 2 - size[0] // 2, stage[1] // 2 - size[1] // 2 + dy)


def slide(first, last, at, dx=-600, inn=6, out=6):
    """Keys that slide in from dx, hold, and slide on out by -dx."""
    x, y = at
    return [[first, x + dx, y], [first + inn, x, y], [last - out, x, y], [last, x - dx, y]]


def drop(first, last, at, dy=-120, inn=5):
    x, y = at
    return [[first, x, y + dy], [first + inn, x, y], [last, x, y]]


def parked(at, frames_on, total):
    """Keys that keep an instance off stage except on the given (first, last) ranges of a
    timeline of `total` frames."""
    keys = [[1, OFF_STAGE, at[1]]]
    for first, last in frames_on:
        keys += [[first - 1, OFF_STAGE, at[1]], [first, at[0], at[1]], [last, at[0], at[1]]]
        if last < total:
            keys.append([last + 1, OFF_STAGE, at[1]])
    return keys


def digit_movie(size):
    """Frames 1-10 the digits 0-9, frame 11 empty; every frame holds."""
    return {"frames": 11, "stop": list(range(1, 12)),
            "children": [{"name": "d%d" % d, "from": d + 1, "to": d + 1, "movie": picture("num_%d.png" % d, size)}
                         for d in range(10)]}


def row_of_digits(names, size, gap=2):
    """Digit movies side by side, left to right, as children of one holder movie."""
    return {"frames": 1, "children": [{"name": n, "position": [i * (size[0] + gap), 0], "movie": digit_movie(size)}
                                      for i, n in enumerate(names)]}


def doc(stage, root, images=()):
    return {"version": 1, "stage": list(stage), "fps": FPS, "images": list(images), "root": root}


def word_banner(folder, name, text, colour, band, end_event, stage=(900, 240), length=45):
    """A whole-animation banner: the word slides in, holds and slides out, then the end event."""
    img = save(word(text, colour, 10, band), "flash/lwf/%s/%s.png" % (folder, name))
    t = Timeline()
    first, last = t.segment(None, length, end_event)
    at = centred(stage, (img.w, img.h))
    t.child(name, picture(name + ".png", (img.w, img.h)), keys=slide(first, last, at))
    write_movie("%s/%s.lwf" % (folder, folder.split("/")[-1]), doc(stage, t.movie()))


def banners():
    word_banner("battle/boss_battle", "boss_battle", "BOSS BATTLE", (255, 220, 80, 255), (150, 30, 30, 240),
                "start_end")
    word_banner("battle/intrusion_battle_start", "intrusion", "INTRUDER", (255, 255, 255, 255), (160, 80, 20, 240),
                "start_end")
    word_banner("battle/evil_battle_start", "evil", "EVIL BATTLE", (230, 150, 255, 255), (60, 20, 80, 240),
                "end_end")
    word_banner("battle/challenge_failed", "challenge_failed", "CHALLENGE FAILED", (200, 210, 230, 255),
                (60, 60, 80, 230), "start_end")
    word_banner("battle/timelimit", "timelimit", "TIME UP", (255, 120, 100, 255), (80, 20, 20, 230), "start_end")
    word_banner("battle/win", "win", "WIN!", (255, 230, 90, 255), None, "start_end", stage=(600, 240))


def encounter_banner(folder, title, colour, plain_labels, digit_label, thumb_label=None):
    """A boss's arrival: a plain variant, a variant with the speed challenge's turn digits (their
    holder parked off stage elsewhere) and, for the big boss, one with the boss's thumbnail."""
    stage = (1000, 320)
    name = folder.split("/")[-1]
    boss = save(word(title, colour, 12, (40, 10, 10, 230)), "flash/lwf/%s/boss.png" % folder)
    size = digits(folder, (255, 240, 120, 255), 6)
    clear = save(word("CLEAR IN", WHITE, 4), "flash/lwf/%s/clear_in.png" % folder)
    turns = save(word("TURNS", WHITE, 4), "flash/lwf/%s/turns.png" % folder)
    t = Timeline()
    t.segment("idle", 2)
    ranges = {}
    for label in plain_labels + [digit_label] + ([thumb_label] if thumb_label else []):
        ranges[label] = t.segment(label, 45, label + "_end")
    at = (stage[0] // 2 - boss.w // 2, 20)
    for label, (first, last) in ranges.items():
        t.child("boss_" + label, picture("boss.png", (boss.w, boss.h)), first, last, keys=slide(first, last, at))
    # The digits' line: "CLEAR IN nn TURNS".
    line_y = 40 + boss.h
    holder = {"frames": 1, "children": [
        {"name": "clear_in", "position": [0, (size[1] - clear.h) // 2], "movie": picture("clear_in.png", (clear.w, clear.h))},
        {"name": "dig_ten_mc", "position": [clear.w + 12, 0], "movie": digit_movie(size)},
        {"name": "dig_one_mc", "position": [clear.w + 14 + size[0], 0], "movie": digit_movie(size)},
        {"name": "turns", "position": [clear.w + 28 + 2 * size[0], (size[1] - turns.h) // 2],
         "movie": picture("turns.png", (turns.w, turns.h))}]}
    line_w = clear.w + turns.w + 28 + 2 * size[0]
    t.child("speed_mc", holder, keys=parked((stage[0] // 2 - line_w // 2, line_y), [ranges[digit_label]], t.frames))
    images = []
    if thumb_label:
        first, last = ranges[thumb_label]
        t.child("thumbnail", picture("dummy__thum.png", (120, 120)), first, last,
                keys=slide(first, last, (stage[0] // 2 - 60, line_y - 10), dx=600))
        thumb = make_art.Image(120, 120, (90, 90, 100, 255))
        thumb.ellipse(60, 46, 22, 22, (60, 60, 70, 255))
        thumb.ellipse(60, 110, 40, 36, (60, 60, 70, 255))
        thumb.save("flash/lwf/%s/dummy__thum.png" % folder)
        images.append("dummy__thum.png")
    write_movie("%s/%s.lwf" % (folder, name), doc(stage, t.movie(), images))


def encounters():
    encounter_banner("battle/boss_encount", "BOSS", (255, 80, 60, 255), ["start0"], "start1")
    encounter_banner("battle/boss_encounter", "BIG BOSS", (255, 150, 60, 255), ["start0"], "start2", thumb_label="start1")
    encounter_banner("battle/intrusion_encount", "INTRUDER", (255, 200, 90, 255), ["start"], "start1")
    encounter_banner("battle/evil_encount", "EVIL", (220, 130, 255, 255), ["start"], "start1")


def battle_count():
    folder = "battle/battle_count"
    stage = (700, 200)
    size = digits(folder, WHITE, 7)
    battle = save(word("BATTLE", (255, 220, 90, 255), 7), "flash/lwf/%s/battle.png" % folder)
    slash = save(slash_picture(size), "flash/lwf/%s/slash.png" % folder)
    t = Timeline()
    first, last = t.segment(None, 50, "battlecount_end")

    def part(children, length=10):
        return {"frames": length, "stop": [length], "children": children}

    x = 40
    y = (stage[1] - size[1]) // 2
    t.child("battle", part([{"name": "word", "keys": [[1, -200, 0], [8, 0, 0]],
                             "movie": picture("battle.png", (battle.w, battle.h))}]),
            at=(x, (stage[1] - battle.h) // 2))
    x += battle.w + 24
    t.child("number_current", part([
        {"name": "number_current_ten", "keys": [[1, 0, -80], [6, 0, 0]], "movie": digit_movie(size)},
        {"name": "number_current_one", "keys": [[1, size[0] + 2, -80], [8, size[0] + 2, 0]],
         "movie": digit_movie(size)}]), at=(x, y))
    x += 2 * size[0] + 6
    t.child("slash", picture("slash.png", (slash.w, slash.h)), at=(x, (stage[1] - slash.h) // 2))
    x += slash.w + 4
    t.child("number_total", part([
        {"name": "number_total_ten", "keys": [[1, 0, 80], [6, 0, 0]], "movie": digit_movie(size)},
        {"name": "number_total_one", "keys": [[1, size[0] + 2, 80], [8, size[0] + 2, 0]],
         "movie": digit_movie(size)}]), at=(x, y))
    write_movie("%s/battle_count.lwf" % folder, doc(stage, t.movie()))


def slash_picture(size):
    img = make_art.Image(size[0] // 2 + 8, size[1])
    for y in range(4, size[1] - 4):
        x = int((size[1] - y) * (img.w - 8) / size[1]) + 2
        img.rect(x - 2, y, x + 6, y + 1, DARK)
        img.rect(x, y, x + 4, y + 1, WHITE)
    return img


def word_and_two_digits(folder, text, colours, scale, stage, end_event, digit_names, motion):
    """A word followed by a two-digit number, moving together by `motion` (slide or drop)."""
    name = folder.split("/")[-1]
    size = digits(folder, colours[1], scale)
    img = save(word(text, colours[0], scale), "flash/lwf/%s/%s_word.png" % (folder, name))
    t = Timeline()
    first, last = t.segment(None, 40, end_event)
    y = (stage[1] - size[1]) // 2
    t.child("word", picture(name + "_word.png", (img.w, img.h)), keys=motion(first, last, (40, (stage[1] - img.h) // 2)))
    x = 60 + img.w
    for i, digit in enumerate(digit_names):
        t.child(digit, digit_movie(size), keys=motion(first, last, (x + i * (size[0] + 2), y)))
    write_movie("%s/%s.lwf" % (folder, name), doc(stage, t.movie()))


def turn_count():
    word_and_two_digits("battle/turn_count", "TURN", ((255, 200, 90, 255), (255, 240, 200, 255)), 8, (600, 200),
                        "turn_end", ["number_current_ten", "number_current_one"], slide)


def overkill():
    word_and_two_digits("battle/overkill", "OVERKILL", ((255, 230, 90, 255), (255, 120, 60, 255)), 6, (600, 160),
                        "end_end", ["dig_ten_mc", "dig_one_mc"], drop)


def damage_test():
    folder = "battle/damage_test"
    size = digits(folder, (255, 250, 210, 255), 5)
    # The letters: "COMBO" and "CRITICAL!".
    combo = save(word("COMBO", (120, 220, 255, 255), 4), "flash/lwf/%s/combo.png" % folder)
    critical = save(word("CRITICAL!", (255, 90, 60, 255), 4), "flash/lwf/%s/critical.png" % folder)
    stage = (260, 80)
    t = Timeline()
    t.segment(None, 1)
    for label, img in (("combo", combo), ("critical", critical)):
        first, last = t.segment(label, 20, label + "_end")
        at = centred(stage, (img.w, img.h))
        t.child(label, picture(label + ".png", (img.w, img.h)), first, last,
                keys=[[first, at[0], at[1] + 20], [first + 4, at[0], at[1]], [last, at[0], at[1] - 10]])
    write_movie("%s/damage_letter.lwf" % folder, doc(stage, t.movie()))

    # The number: five digit places from the ones (right) to the ten-thousands (left), which rise
    # and settle on every variant; the heal variant wears a green cross.
    stage = (5 * (size[0] + 2) + 40, size[1] + 60)
    plus = make_art.Image(28, 28)
    plus.rect(10, 0, 18, 28, DARK)
    plus.rect(0, 10, 28, 18, DARK)
    plus.rect(12, 2, 16, 26, (90, 230, 110, 255))
    plus.rect(2, 12, 26, 16, (90, 230, 110, 255))
    plus.save("flash/lwf/%s/heal.png" % folder)
    t = Timeline()
    t.segment(None, 1)
    ranges = []
    for label in ("damage", "heal", "total"):
        first, last = t.segment(label, 30, label + "_end")
        t.event(first + 1, "number_input")
        ranges.append((first, last))
    names = ["dig_number_million", "dig_number_thousand", "dig_number_hundred", "dig_number_ten", "dig_number_one"]
    keys = []
    for first, last in ranges:
        keys += [[first, 40, 60], [first + 4, 40, 20], [first + 8, 40, 30], [last, 40, 24]]
    t.child("number", row_of_digits(names, size), keys=keys)
    first, last = ranges[1]
    t.child("heal_mark", picture("heal.png", (28, 28)), first, last, at=(4, 36))
    write_movie("%s/damage_number.lwf" % folder, doc(stage, t.movie()))


COMBO_WORDS = [("touketu", "FROST", (150, 220, 255, 255)), ("kousoku", "BIND", (230, 200, 120, 255)),
               ("mahi", "SHOCK", (255, 240, 90, 255)), ("nensyou", "BURN", (255, 120, 60, 255))]


def combo():
    folder = "battle/combo"
    stage = (700, 260)
    combo_word = save(word("COMBO", WHITE, 8, (40, 40, 60, 220)), "flash/lwf/%s/combo.png" % folder)
    moji = Timeline()
    moji.segment(None, 1)
    for label, text, colour in COMBO_WORDS:
        img = save(word(text, colour, 10), "flash/lwf/%s/%s.png" % (folder, label))
        first, last = moji.segment(label, 10)
        moji.child(label, picture(label + ".png", (img.w, img.h)), first, last,
                   keys=[[first, 400, 0], [first + 5, 0, 0], [last, 0, 0]])
    t = Timeline()
    first, last = t.segment(None, 40, "end_end")
    t.child("combo", picture("combo.png", (combo_word.w, combo_word.h)),
            keys=drop(first, last, (stage[0] // 2 - combo_word.w // 2, 10)))
    t.child("moji_mc", moji.movie(), at=(stage[0] // 2 - 150, 30 + combo_word.h))
    write_movie("%s/combo.lwf" % folder, doc(stage, t.movie()))


def game_over():
    folder = "battle/game_over"
    stage = (900, 260)
    img = save(word("GAME OVER", (220, 40, 40, 255), 12), "flash/lwf/%s/game_over.png" % folder)
    at = centred(stage, (img.w, img.h))
    t = Timeline()
    intro = t.segment(None, 20, stop=False)
    loop = t.segment("loop", 20, "loop_end", loop_to="loop")
    end = t.segment("end", 20, "end_end")
    keys = [[intro[0], at[0], at[1] - 200], [intro[1], at[0], at[1]], [loop[0] + 10, at[0], at[1] + 8],
            [loop[1], at[0], at[1]], [end[1], at[0], at[1] + 260]]
    t.child("game_over", picture("game_over.png", (img.w, img.h)), keys=keys)
    write_movie("%s/game_over.lwf" % folder, doc(stage, t.movie()))


def stage_clear():
    folder = "battle/stage_clear"
    stage = (1000, 320)
    clear = save(word("STAGE CLEAR", (255, 230, 90, 255), 10, (30, 60, 120, 230)), "flash/lwf/%s/clear.png" % folder)
    subs = {0: save(word("SPEED CLEAR!", (140, 255, 160, 255), 5), "flash/lwf/%s/speed_clear.png" % folder),
            1: save(word("CHALLENGE FAILED", (200, 200, 220, 255), 5), "flash/lwf/%s/speed_fail.png" % folder)}
    t = Timeline()
    t.segment("idle", 2)
    at = (stage[0] // 2 - clear.w // 2, 40)
    for i in range(3):
        intro = t.segment("start%d" % i, 15, stop=False)
        loop = t.segment("loop%d" % i, 20, "loop%d_end" % i, loop_to="loop%d" % i)
        end = t.segment("end%d" % i, 15, "end%d_end" % i)
        t.child("clear%d" % i, picture("clear.png", (clear.w, clear.h)), intro[0], end[1],
                keys=[[intro[0], at[0], at[1] - 160], [intro[1], at[0], at[1]], [loop[0] + 10, at[0], at[1] - 6],
                      [loop[1], at[0], at[1]], [end[1], at[0] + 1200, at[1]]])
        if i in subs:
            sub = subs[i]
            name = "speed_clear" if i == 0 else "speed_fail"
            sat = (stage[0] // 2 - sub.w // 2, at[1] + clear.h + 20)
            t.child("sub%d" % i, picture(name + ".png", (sub.w, sub.h)), intro[0], end[1],
                    keys=[[intro[0], sat[0] - 900, sat[1]], [intro[1], sat[0], sat[1]], [end[1] - 5, sat[0], sat[1]],
                          [end[1], sat[0] + 1200, sat[1]]])
    write_movie("%s/stage_clear.lwf" % folder, doc(stage, t.movie()))


def resurrection():
    folder = "battle/resurrection"
    stage = (900, 320)
    revive = save(word("RESURRECTION", (255, 250, 200, 255), 8, (200, 150, 40, 220)), "flash/lwf/%s/revive.png" % folder)
    stone = make_art.Image(80, 80)
    for r, c in ((36, DARK), (32, (80, 200, 255, 255)), (18, (200, 240, 255, 255))):
        for y in range(80):
            w = r - abs(y - 40)
            if w > 0:
                stone.rect(40 - w, y, 40 + w, y + 1, c)
    stone.save("flash/lwf/%s/stone.png" % folder)
    t = Timeline()
    t.segment("idle", 2)
    at = (stage[0] // 2 - revive.w // 2, 100)
    for i in (0, 1):
        first, last = t.segment("start%d" % i, 45, "end%d_end" % i)
        t.child("revive%d" % i, picture("revive.png", (revive.w, revive.h)), first, last,
                keys=[[first, at[0], at[1] + 120], [first + 8, at[0], at[1]], [last - 6, at[0], at[1]],
                      [last, at[0], at[1] - 200]])
        if i == 0:
            t.child("stone", picture("stone.png", (80, 80)), first, last,
                    keys=[[first, stage[0] // 2 - 40, 320], [first + 10, stage[0] // 2 - 40, 10], [last, stage[0] // 2 - 40, 10]])
    write_movie("%s/resurrection.lwf" % folder, doc(stage, t.movie()))


def gimmick():
    folder = "battle/gimmick"
    stage = (700, 300)
    warn = save(word("GIMMICK", (255, 230, 90, 255), 8, (120, 30, 30, 230)), "flash/lwf/%s/warning.png" % folder)
    pictures = {1: "ROCKS", 2: "FLOOD", 3: "BOLT", 4: "POISON"}
    glow_colours = {1: (255, 160, 60), 2: (80, 180, 255), 3: (255, 255, 120), 4: (140, 255, 120)}
    pics, glows = Timeline(), Timeline()
    for n, text in pictures.items():
        img = save(word(text, WHITE, 6), "flash/lwf/%s/gimmick%d.png" % (folder, n))
        first, _ = pics.segment(None, 1)
        pics.child("pic%d" % n, picture("gimmick%d.png" % n, (img.w, img.h)), first, first)
        glow = make_art.Image(360, 110)
        glow.ellipse(180, 55, 178, 54, rgba(glow_colours[n], 90))
        glow.ellipse(180, 55, 140, 40, rgba(glow_colours[n], 120))
        glow.save("flash/lwf/%s/glow%d.png" % (folder, n))
        first, _ = glows.segment(None, 1)
        glows.child("glow%d" % n, picture("glow%d.png" % n, (360, 110)), first, first)
    t = Timeline()
    # Over in the second the scene gives it before the actor moves.
    first, last = t.segment(None, FPS, "start_end")
    t.child("warning", picture("warning.png", (warn.w, warn.h)), keys=slide(first, last, (stage[0] // 2 - warn.w // 2, 20)))
    t.child("glow", glows.movie(), keys=drop(first, last, (stage[0] // 2 - 180, 40 + warn.h)))
    t.child("gimmick", pics.movie(), keys=drop(first, last, (stage[0] // 2 - 120, 70 + warn.h)))
    write_movie("%s/gimmick.lwf" % folder, doc(stage, t.movie()))


def chest(colour, band):
    img = make_art.Image(96, 80)
    img.round_rect(4, 24, 92, 78, 8, DARK)
    img.round_rect(8, 28, 88, 74, 6, colour)
    img.round_rect(2, 6, 94, 34, 10, DARK)
    img.round_rect(6, 10, 90, 30, 8, colour)
    img.rect(8, 32, 88, 38, band)
    img.rect(42, 26, 54, 48, band)
    img.rect(45, 30, 51, 42, DARK)
    return img


def item_drop():
    folder = "battle/item_drop"
    stage = (200, 200)
    grades = Timeline()
    for n, (colour, band) in enumerate((((150, 90, 40, 255), (200, 150, 80, 255)),
                                        ((170, 175, 190, 255), (230, 235, 245, 255)),
                                        ((230, 180, 40, 255), (255, 240, 150, 255))), 1):
        chest(colour, band).save("flash/lwf/%s/chest%d.png" % (folder, n))
        first, _ = grades.segment(None, 1)
        grades.child("chest%d" % n, picture("chest%d.png" % n, (96, 80)), first, first)
    coin = make_art.Image(28, 28)
    coin.ellipse(14, 14, 13, 13, DARK)
    coin.ellipse(14, 14, 10, 10, (255, 210, 60, 255))
    coin.save("flash/lwf/%s/coin.png" % folder)
    t = Timeline()
    t.segment(None, 1)
    start1 = t.segment("start1", 20)
    t.event(start1[0] + 2, "box_rare")
    end1 = t.segment("end1", 15, "end1_end")
    start2 = t.segment("start2", 24, "start2_end")
    t.child("treasure_mc", grades.movie(), start1[0], end1[1],
            keys=[[start1[0], 52, -90], [start1[0] + 8, 52, 110], [start1[0] + 11, 52, 96], [start1[0] + 14, 52, 110],
                  [end1[0], 52, 110], [end1[1], 52, -100]])
    for i, x in enumerate((40, 86, 132)):
        t.child("coin%d" % i, picture("coin.png", (28, 28)), start2[0], start2[1],
                keys=[[start2[0] + i * 3, x, -30], [start2[0] + i * 3 + 10, x, 150], [start2[1], x, 150]])
    write_movie("%s/item_drop.lwf" % folder, doc(stage, t.movie()))


def match_start():
    folder = "match/match_start"
    stage = (1136, 640)
    vs = save(word("VS", (255, 90, 60, 255), 14), "flash/lwf/%s/vs.png" % folder)
    band = make_art.Image(1136, 200)
    band.rect(0, 0, 1136, 200, (20, 20, 40, 200))
    band.rect(0, 0, 1136, 6, (255, 200, 80, 255))
    band.rect(0, 194, 1136, 200, (255, 200, 80, 255))
    band.save("flash/lwf/%s/band.png" % folder)
    images = []
    for slot in range(1, 11):
        images.append("dummy__thum%d.png" % slot)
        make_art.Image(100, 100, (90, 90, 100, 255)).save("flash/lwf/%s/dummy__thum%d.png" % (folder, slot))

    def side(first_slot):
        # "<n>_player" shows n places.
        m = Timeline()
        for n in range(1, 6):
            m.segment("%d_player" % n, 1)
        for k in range(1, 6):
            m.child("slot%d" % k, picture("dummy__thum%d.png" % (first_slot + k - 1), (100, 100)), k, 5,
                    at=((k - 1) * 112, 0))
        return m.movie()

    t = Timeline()
    first, last = t.segment(None, 90)
    t.child("band_top", picture("band.png", (1136, 200)), keys=slide(first, last, (0, 40), dx=-1136, inn=10, out=1))
    t.child("band_bottom", picture("band.png", (1136, 200)), keys=slide(first, last, (0, 400), dx=1136, inn=10, out=1))
    # The player's side along the top under its name, the opponent's along the bottom over its.
    t.child("chara2_mc", side(6), keys=slide(first, last, (40, 104), dx=-1136, inn=12, out=1))
    t.child("chara1_mc", side(1), keys=slide(first, last, (540, 450), dx=1136, inn=12, out=1))
    t.child("vs", picture("vs.png", (vs.w, vs.h)), keys=drop(first, last, centred(stage, (vs.w, vs.h))))
    write_movie("%s/match_start.lwf" % folder, doc(stage, t.movie(), images))


def action_button():
    folder = "action_button"
    stage = (240, 240)
    btn = make_art.Image(180, 180)
    btn.ellipse(90, 90, 88, 88, DARK)
    btn.ellipse(90, 90, 82, 82, (240, 120, 40, 255))
    btn.ellipse(90, 80, 70, 62, (255, 170, 70, 255))
    make_ui_art.outlined_text(btn, "TAP", 90 - make_ui_art.text_width("TAP", 6) // 2, 70, 6, WHITE)
    btn.save("flash/lwf/%s/btn.png" % folder)
    good = save(word("GOOD!", (255, 240, 120, 255), 6), "flash/lwf/%s/good.png" % folder)
    miss = save(word("MISS", (160, 170, 200, 255), 6), "flash/lwf/%s/miss.png" % folder)
    t = Timeline()
    t.segment("idle", 2)
    start0 = t.segment("start0", 10, stop=False)
    loop = t.segment("start0_loop", 20, loop_to="start0_loop")
    success = t.segment("start0_success", 20, "start0_success_end")
    missed = t.segment("start0_miss", 20, "start0_miss_end")
    # The button stands on every frame, so that a release can come at any time.
    t.child("btn", picture("btn.png", (180, 180)), button=(180, 180),
            keys=[[1, 30, 30], [start0[0], 30, 140], [start0[0] + 5, 30, 24], [start0[1], 30, 30],
                  [loop[0] + 10, 30, 36], [loop[1], 30, 30], [success[0], 30, 30], [success[0] + 4, 30, 20],
                  [success[1], 30, 30], [missed[0], 30, 30], [missed[1], 30, 60]])
    t.child("good", picture("good.png", (good.w, good.h)), success[0], success[1],
            keys=drop(success[0], success[1], (120 - good.w // 2, 100 - good.h // 2), dy=40))
    t.child("miss", picture("miss.png", (miss.w, miss.h)), missed[0], missed[1],
            keys=drop(missed[0], missed[1], (120 - miss.w // 2, 100 - miss.h // 2), dy=-40))
    write_movie("%s/action_button.lwf" % folder, doc(stage, t.movie()))

    gauge("image/battle/action/battle_gauge07", (240, 28), (70, 60, 50, 255), (255, 200, 60, 255),
          (255, 240, 170, 255))


def situation_movies():
    # The tsunami rolls in from the right over the ship, striking four times.
    stage = (1136, 640)
    # The face curls down to the sea at the front, and a long body follows it, wider than the
    # stage, so that no edge of the water shows while it crosses.
    width, height = 1400, 560
    wave = make_art.Image(width, height)
    for x in range(width):
        if x > 140:
            top = int(min(60 + 0.0008 * (x - 140) ** 2, 380))
        else:
            top = int(60 + (height - 60) * ((140 - x) / 140.0) ** 2)
        for y in range(top, height):
            t = (y - top) / 500.0
            wave.px[y * width + x] = [int(60 - 30 * t), int(140 - 60 * t), int(220 - 60 * t), 235]
        wave.rect(x, top, x + 1, min(top + 16, height), (230, 245, 255, 255))
    wave.ellipse(130, 70, 60, 34, (240, 250, 255, 255))
    wave.ellipse(150, 90, 44, 22, (60, 140, 220, 255))
    wave.save("flash/lwf/situation/tsunami/wave.png")
    t = Timeline()
    t.segment(None, 1)
    first, last = t.segment("tsunami", 60, "tsunami_end")
    for n, f in enumerate((20, 28, 36, 44), 1):
        t.event(f, "impact%d" % n)
    t.child("wave", picture("wave.png", (width, height)), first, last,
            keys=[[first, 1200, 80], [first + 18, 500, 80], [first + 44, 200, 100], [last, -800, 120]])
    write_movie("situation/tsunami/tsunami.lwf", doc(stage, t.movie()))

    # The tunnel's mouth passes in front of the train, its far wall behind it.
    mouth = make_art.Image(500, 640)
    mouth.rect(0, 0, 500, 640, (60, 50, 45, 255))
    mouth.rect(0, 0, 40, 640, (40, 32, 28, 255))
    for y in range(0, 640, 48):
        mouth.rect(0, y, 500, y + 4, (80, 70, 60, 255))
    mouth.save("flash/lwf/situation/tunnel/mouth.png")
    t = Timeline()
    t.segment(None, 1)
    first, last = t.segment("tunnel", 60, "tunel_end")
    t.event(first + 18, "impact")
    t.child("mouth", picture("mouth.png", (500, 640)), first, last,
            keys=[[first, 1200, 0], [first + 18, 400, 0], [last, -600, 0]])
    write_movie("situation/tunnel/tunnel_front.lwf", doc(stage, t.movie()))

    wall = make_art.Image(1136, 640, (20, 18, 16, 240))
    for y in range(0, 640, 64):
        wall.rect(0, y, 1136, y + 3, (50, 44, 38, 255))
    wall.save("flash/lwf/tunnel/wall.png")
    t = Timeline()
    t.segment(None, 1)
    first, last = t.segment("tunnel", 60, "tunel_end")
    t.child("wall", picture("wall.png", (1136, 640)), first + 18, last - 10)
    write_movie("tunnel/tunnel_back.lwf", doc(stage, t.movie()))


def move_cutin():
    folder = "battle_move_cutin"
    stage = (1136, 400)
    band = make_art.Image(1136, 260)
    band.rect(0, 0, 1136, 260, (30, 20, 50, 220))
    band.rect(0, 0, 1136, 8, (200, 160, 255, 255))
    band.rect(0, 252, 1136, 260, (200, 160, 255, 255))
    band.save("flash/lwf/%s/band.png" % folder)
    body = make_art.Image(160, 200)
    body.round_rect(20, 10, 140, 200, 30, DARK)
    body.round_rect(26, 16, 134, 196, 26, (200, 60, 90, 255))
    body.save("flash/lwf/%s/chara_hime_body.png" % folder)
    head = make_art.Image(140, 140)
    head.ellipse(70, 70, 66, 66, DARK)
    head.ellipse(70, 70, 60, 60, (250, 220, 190, 255))
    head.ellipse(70, 30, 62, 34, (120, 60, 30, 255))
    head.save("flash/lwf/%s/chara_hime_head.png" % folder)
    t = Timeline()
    first, last = t.segment(None, 60, "start_end")
    t.event(20, "letter_in")
    t.child("band", picture("band.png", (1136, 260)), keys=slide(first, last, (0, 70), dx=-1136, inn=8, out=8))
    t.child("body", picture("chara_hime_body.png", (160, 200)), keys=slide(first, last, (480, 160), dx=-900))
    t.child("head", picture("chara_hime_head.png", (140, 140)), keys=slide(first, last, (490, 40), dx=-900))
    write_movie("%s/battle_move_cutin.lwf" % folder,
                doc(stage, t.movie(), ["chara_hime_body.png", "chara_hime_head.png"]))


# ---- HUD pictures -------------------------------------------------------------------------------

def plate(w, h, colour, radius=10):
    img = make_art.Image(w, h)
    img.round_rect(0, 0, w, h, radius, DARK)
    img.round_rect(3, 3, w - 3, h - 3, radius - 2, colour)
    return img


def hud_buttons():
    attack = make_art.Image(120, 120)
    attack.ellipse(60, 60, 58, 58, DARK)
    attack.ellipse(60, 60, 53, 53, (200, 50, 40, 255))
    attack.ellipse(60, 54, 44, 40, (235, 90, 70, 255))
    for i in range(60):  # the blade, corner to corner
        attack.rect(30 + i, 88 - i, 36 + i, 94 - i, (235, 235, 245, 255))
    attack.rect(28, 80, 46, 86, (120, 80, 40, 255))
    make_ui_art.outlined_text(attack, "ATK", 60 - make_ui_art.text_width("ATK", 3) // 2, 92, 3, WHITE)
    attack.save("image/battle/battle_icon12.png")
    for name, text, colour in (("battle_font04", "AUTO", (90, 90, 100, 240)), ("battle_font05", "AUTO", (40, 170, 90, 250)),
                               ("battle_font06", "MENU", (60, 80, 150, 240))):
        img = plate(120, 52, colour, 14)
        make_ui_art.outlined_text(img, text, 60 - make_ui_art.text_width(text, 4) // 2, 12, 4,
                                  WHITE if name != "battle_font04" else (190, 190, 190, 255))
        img.save("image/battle/%s.png" % name)


AILMENT_ICONS = {18: ("SL", (120, 60, 170, 255), None), 19: ("PS", (80, 160, 60, 255), None),
                 20: ("AT", (200, 60, 40, 255), True), 21: ("DF", (60, 110, 200, 255), True),
                 22: ("SP", (40, 170, 150, 255), True), 23: ("CR", (220, 150, 30, 255), True),
                 24: ("AT", (200, 60, 40, 255), False), 25: ("DF", (60, 110, 200, 255), False),
                 26: ("SP", (40, 170, 150, 255), False), 27: ("CR", (220, 150, 30, 255), False)}


def ailment_icons():
    for n, (text, colour, up) in AILMENT_ICONS.items():
        img = plate(44, 44, colour, 8)
        make_ui_art.outlined_text(img, text, 4, 6, 3, WHITE)
        if up is not None:
            # A triangle pointing up (a rise) or down (a fall) in the lower right corner.
            arrow = (255, 240, 120, 255) if up else (150, 220, 255, 255)
            for i in range(10):
                y = 28 + i if up else 39 - i
                img.rect(31 - i, y, 33 + i, y + 1, DARK)
                img.rect(32 - i + 1, y, 32 + i, y + 1, arrow)
        img.save("image/battle/battle_icon%d.png" % n)


ELEMENT_ICONS = {9: (230, 70, 40), 8: (50, 120, 230), 6: (240, 210, 40), 7: (150, 110, 60), 5: (250, 245, 200),
                 4: (110, 50, 150)}


def element_icons():
    # Fire, water, thunder, earth, light and dark, as CharacterMaster names their files.
    for n, colour in ELEMENT_ICONS.items():
        img = make_art.Image(36, 36)
        img.ellipse(18, 18, 17, 17, DARK)
        img.ellipse(18, 18, 14, 14, rgba(colour))
        img.ellipse(14, 13, 5, 4, (255, 255, 255, 140))
        img.save("image/UI/icon/07_chara/chara_other0%d.png" % n)


def gauge(frame_name, size, inside, fill, shine, bar_name=None):
    """A gauge's frame and the bar that fits in it, 3 pixels in from each edge."""
    w, h = size
    frame = make_art.Image(w, h)
    frame.round_rect(0, 0, w, h, h // 2 - 2, DARK)
    frame.round_rect(2, 2, w - 2, h - 2, h // 2 - 4, inside)
    frame.save(frame_name + ".png")
    bar = make_art.Image(w - 6, h - 6)
    bar.round_rect(0, 0, w - 6, h - 6, (h - 6) // 2 - 2, fill)
    bar.rect(4, 2, w - 10, 2 + (h - 6) // 4, shine)
    bar.save((bar_name or frame_name + "_1") + ".png")


def gauges_and_counters():
    gauge("image/battle/battle_frame08", (124, 18), (60, 40, 40, 255), (70, 210, 90, 255), (170, 250, 170, 255),
          bar_name="image/battle/battle_gauge03")

    wave = make_art.Image(44, 44)
    for i in range(34):  # two crossed blades
        wave.rect(5 + i, 36 - i, 9 + i, 40 - i, DARK)
        wave.rect(6 + i, 37 - i, 8 + i, 39 - i, (230, 230, 240, 255))
        wave.rect(35 - i, 36 - i, 39 - i, 40 - i, DARK)
        wave.rect(36 - i, 37 - i, 38 - i, 39 - i, (230, 230, 240, 255))
    wave.save("image/battle/battle_other04.png")
    box = chest((150, 90, 40, 255), (220, 180, 90, 255))
    small = make_art.Image(44, 44)
    for y in range(44):
        for x in range(44):
            small.px[y * 44 + x] = list(box.px[min(79, y * 80 // 44) * 96 + min(95, x * 96 // 44)])
    small.save("image/battle/frame_icon06.png")


def limit_digits():
    """The quest limit's sheet: the digits 0-9 side by side at the places LimitNumberBase cuts
    them (each step truncated to whole points, at 2 pixels a point), 53 pixels high."""
    widths = [25, 23, 24, 25, 32, 24, 28, 28, 28, 29]
    xs, x = [], 0.0
    for w in widths:
        xs.append(int(x) * 2)
        x = int(x + (w + 1) / 2.0)
    sheet = make_art.Image(xs[-1] + widths[-1], 53)
    for d, (x0, w) in enumerate(zip(xs, widths)):
        rows = make_art.GLYPHS[str(d)]
        scale = 6
        gw = make_ui_art.glyph_width(rows, scale)
        make_ui_art.glyph(sheet, rows, x0 + (w - gw) // 2, (53 - 7 * scale) // 2, scale, (255, 236, 120, 255))
    sheet.save("image/number/3/number.png")
    colon = make_art.Image(14, 53)
    make_ui_art.glyph(colon, ["1", "0", "0", "0", "1"], 4, 12, 6, (255, 236, 120, 255))
    colon.save("image/number/3/colon.png")


def revival_pictures():
    for name, text, colour in (("battle_font08", "REVIVE", (255, 230, 120, 255)),
                               ("battle_font08_1", "REVIVE", (255, 255, 230, 255)),
                               ("battle_font10", "WAIT", (170, 190, 230, 255))):
        word(text, colour, 3, (60, 40, 30, 210), pad=5).save("image/battle/%s.png" % name)
    glow = make_art.Image(110, 50)
    glow.ellipse(55, 25, 54, 24, (255, 250, 180, 90))
    glow.ellipse(55, 25, 40, 16, (255, 255, 220, 90))
    glow.save("image/battle/battle_other02.png")
    bubble = make_art.Image(52, 48)
    bubble.ellipse(26, 20, 25, 19, DARK)
    bubble.ellipse(26, 20, 22, 16, (250, 250, 245, 255))
    for i in range(12):
        bubble.rect(12 + i // 2, 34 + i, 20 - i // 3, 35 + i, DARK)
    bubble.save("image/battle/battle_frame20.png")


def fonts():
    fnt_writer.write_font("fonts/battle_number_01.fnt", "0123456789,", 2, WHITE, DARK)
    fnt_writer.write_font("fonts/font_base_header_number06.fnt", "0123456789", 2, (200, 60, 40, 255), WHITE)


# ---- particle effects ---------------------------------------------------------------------------

def write_effect(name, effect):
    path = os.path.join(make_art.ROOT, "vfx", "bmsln", name + ".bmb")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(dict({"version": 1}, **effect), indent=1) + "\n")


def burst(frames, colour, rate=6, life=14, speed=2.0, spread=360, size=3.0, angle=90, second=None):
    emitters = [{"name": "burst", "rate": rate, "life": life, "speed": speed, "angle": angle, "spread": spread,
                 "size": size, "color": list(colour)}]
    if second:
        emitters.append(dict({"name": "glow", "angle": 90}, **second))
    return {"frames": frames, "emitters": emitters}


ELEMENT_COLOURS = {"f": [1, 0.45, 0.15, 1], "w": [0.3, 0.6, 1, 1], "t": [1, 0.95, 0.3, 1], "e": [0.7, 0.5, 0.25, 1],
                   "l": [1, 1, 0.85, 1], "d": [0.6, 0.3, 0.8, 1]}


def effects():
    # Hits: by the attacker's element; 01 slashes, 02 a big boss's blow, 03 cuts, 04 strikes.
    shapes = {"01": dict(rate=8, life=10, speed=3.0, spread=60, angle=135, size=2.5),
              "02": dict(rate=12, life=18, speed=2.5, size=4.5),
              "03": dict(rate=6, life=8, speed=3.5, spread=30, angle=160, size=2),
              "04": dict(rate=9, life=12, speed=2.0, size=3.5)}
    for letter, colour in ELEMENT_COLOURS.items():
        for number, shape in shapes.items():
            write_effect("eff_atk_%s_%s" % (letter, number), burst(16, colour, **shape))
    # Element ailments, then poison and bind, which outlast the 2 s after which they are cut off.
    write_effect("eff_u_f_01", burst(30, [1, 0.4, 0.1, 1], rate=4, life=20, speed=1.0, spread=60, size=3))
    write_effect("eff_u_w_01", burst(30, [0.7, 0.9, 1, 1], rate=3, life=24, speed=0.6, size=3.5))
    write_effect("eff_u_t_01", burst(30, [1, 1, 0.4, 1], rate=5, life=8, speed=3, size=2))
    write_effect("eff_u_e_01", burst(30, [0.75, 0.6, 0.3, 1], rate=3, life=20, speed=0.8, angle=-90, spread=90, size=4))
    write_effect("eff_u_p_01", burst(90, [0.5, 0.9, 0.3, 0.9], rate=2, life=40, speed=0.5, spread=90, size=4))
    write_effect("eff_u_b_01", burst(90, [0.9, 0.8, 0.5, 0.9], rate=2, life=30, speed=0.3, size=3))
    # Supports, the combo and the theme skill.
    for name, colour in (("eff_sk_s_03", [1, 0.5, 0.3, 1]), ("eff_sk_s_01", [0.4, 0.7, 1, 1]),
                         ("eff_sk_i_01", [0.6, 0.3, 0.9, 1]), ("eff_sk_r_01", [0.4, 1, 0.5, 1]),
                         ("eff_c_c_01", [1, 1, 1, 1]), ("eff_ts_s_01", [1, 0.85, 0.3, 1])):
        write_effect(name, burst(36, colour, rate=3, life=24, speed=1.0, angle=90, spread=50, size=3,
                                 second=dict(rate=1, life=30, speed=0.3, spread=360, size=6, color=colour[:3] + [0.5])))
    write_effect("eff_t_s_01", burst(40, [1, 0.8, 0.4, 1], rate=8, life=12, speed=3.5, angle=180, spread=40, size=1.5))
    # The effect master's skills.
    write_effect("slash", burst(20, [1, 1, 1, 1], rate=10, life=10, speed=3.0, angle=135, spread=40, size=2.5))
    write_effect("nightmare", burst(40, [0.5, 0.2, 0.7, 1], rate=6, life=24, speed=1.5, size=4.5))


def main():
    banners()
    encounters()
    battle_count()
    turn_count()
    overkill()
    damage_test()
    combo()
    game_over()
    stage_clear()
    resurrection()
    gimmick()
    item_drop()
    match_start()
    action_button()
    situation_movies()
    move_cutin()
    hud_buttons()
    ailment_icons()
    element_icons()
    gauges_and_counters()
    limit_digits()
    revival_pictures()
    fonts()
    effects()
