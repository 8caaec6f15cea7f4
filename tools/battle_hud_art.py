"""The battle actors' overlays, the turn-order strip, the esoteric and skill HUD, the wave entry
banner, the cut-ins and the theme-skill banner, for make_battle_art.py:

- the pictures under image/battle/ (spotlight, target frames, command marks, the esoteric
  button's layers, the strip's frames, the skill button and gauge, the entry row's arrows),
  the gimmick icons and level marks under image/UI/icon/00_base/, the reserve mark under
  image/UI/frame/00_base/ and the big bosses' turn portraits;
- the layouts "csb/battle/90215_battle_esoteric_00_node.csb" and
  "csb/battle/90216_battle_skill_00_node.csb" with the node names the detail panels fill;
- the movies under flash/lwf/: battle/entry, skill_gauge, skill_invoke, hime_skill_invoke,
  ougi_BG and theme_skill, with the labels, child movies, replaceable images and events their
  nodes bind (see EntryLWF, SkillGaugeMaxLWF, SkillInvokeLWF, EsotericCutInLWF,
  EsotericCutInBgLWF and ThemaSkillLWF in src/battle/view).

Movies are authored at the content scale (2 pixels a point); child movies that a node stops
right after a start stand on stage on every frame of the root.
"""
import make_art
import make_ui_art
from battle_effect_art import DARK, WHITE, Timeline, doc, picture, plate, rgba, save, word
from csb_writer import node, write_layout
from lwf_writer import write_movie

# Fire, water, thunder, earth, light and dark, as the element numbers go (1 to 6).
ELEMENTS = [(229, 38, 20), (0, 113, 254), (255, 233, 0), (113, 219, 0), (230, 230, 230), (184, 61, 255)]


def disc(size, colour, rim=DARK, inner=None):
    img = make_art.Image(size, size)
    r = size / 2
    img.ellipse(r, r, r - 1, r - 1, rim)
    img.ellipse(r, r, r - 4, r - 4, colour)
    if inner:
        img.ellipse(r, r, r / 2, r / 2, inner)
    return img


def ring(size, colour, width=6):
    img = make_art.Image(size, size)
    r = size / 2
    img.ellipse(r, r, r - 1, r - 1, DARK)
    img.ellipse(r, r, r - 3, r - 3, colour)
    img.ellipse(r, r, r - 3 - width, r - 3 - width, (0, 0, 0, 0))
    for y in range(size):  # the hole is cut, not painted over
        for x in range(size):
            if ((x - r) ** 2 + (y - r) ** 2) <= (r - 3 - width) ** 2:
                img.px[y * size + x] = [0, 0, 0, 0]
    return img


# ---- actor overlays ----------------------------------------------------------------------------

def actor_pictures():
    spot = make_art.Image(160, 60)
    for i in range(12, 0, -1):
        spot.ellipse(80, 30, 6 * i + 8, 2 * i + 6, (255, 250, 200, 24))
    spot.save("image/battle/battle_other05.png")

    # The target frame: four corner brackets, neutral, strong (red) and weak (blue).
    for suffix, colour in (("", (255, 240, 120, 255)), ("_1", (255, 80, 60, 255)), ("_2", (90, 170, 255, 255))):
        img = make_art.Image(120, 120)
        for x0, y0, dx, dy in ((0, 0, 1, 1), (119, 0, -1, 1), (0, 119, 1, -1), (119, 119, -1, -1)):
            for inset, c in ((0, DARK), (2, colour)):
                for i in range(inset, 34 - inset):
                    for j in range(inset, 8 - inset):
                        img.put(x0 + dx * i, y0 + dy * j, c)
                        img.put(x0 + dx * j, y0 + dy * i, c)
        img.save("image/battle/battle_frame04%s.png" % suffix)

    # The chosen command's mark over a party member: attack, skill, disabled.
    for suffix, text, colour in (("", "ATK", (200, 60, 40, 255)), ("_1", "SKL", (60, 110, 210, 255)),
                                 ("_2", "---", (110, 110, 110, 255))):
        img = plate(56, 32, colour, 10)
        make_ui_art.outlined_text(img, text, 28 - make_ui_art.text_width(text, 3) // 2, 6, 3, WHITE)
        img.save("image/battle/battle_frame21%s.png" % suffix)


# ---- the turn-order strip ----------------------------------------------------------------------

GIMMICK_ICONS = {8: ("!", (230, 70, 40)), 9: ("?", (60, 120, 220)), 10: ("+", (70, 190, 90)),
                 11: ("S", (220, 150, 30)), 12: ("W", (40, 140, 200)), 13: ("B", (150, 80, 200))}


def strip_pictures():
    # The frames around an 80-pixel portrait: the player's side blue, the enemy's red; the friend
    # gimmick's second frame gold.
    for n, colour in ((7, (60, 140, 255, 255)), (6, (230, 60, 50, 255)), (8, (255, 200, 60, 255))):
        ring(84, colour, 5).save("image/battle/battle_icon%02d.png" % n)
    for n, (text, colour) in GIMMICK_ICONS.items():
        img = disc(80, rgba(colour))
        make_ui_art.outlined_text(img, text, 40 - make_ui_art.text_width(text, 7) // 2, 16, 7, WHITE)
        img.save("image/UI/icon/00_base/battle_icon%02d.png" % n)
    # The big bosses' turn portraits.
    for cid, colour in ((901, (150, 140, 125)), (902, (170, 180, 195)), (903, (70, 150, 80))):
        img = disc(80, rgba(colour))
        img.ellipse(30, 34, 7, 6, (255, 120, 40, 255))
        img.ellipse(50, 34, 7, 6, (255, 120, 40, 255))
        img.save("image/chara/%d/_turn.png" % cid)
    # The commander's (the main character, Mivo) turn portrait, which the esoteric's turn shows.
    mivo = make_ui_art.art(80, 80)
    mivo.ellipse(40, 40, 39, 39, (120, 190, 240, 255))
    make_ui_art.draw_head(mivo, 40, 44, 26, {"hair": (250, 210, 90), "cloth": (240, 240, 250)}, facing_left=False)
    mivo.save("image/chara/500001/_turn.png")


# ---- esoteric and skill HUD --------------------------------------------------------------------

def esoteric_button():
    size = 120
    base = disc(size, (70, 40, 110, 255))
    base.save("image/battle/battle_icon03.png")
    gauge = make_art.Image(size, size)
    gauge.ellipse(60, 60, 52, 52, (250, 170, 60, 255))
    gauge.ellipse(60, 70, 40, 34, (255, 210, 100, 255))
    gauge.save("image/battle/battle_icon03_1.png")
    # The cover: a rim and a star-like gem in the middle, over the gauge.
    cover = make_art.Image(size, size)
    cover.ellipse(60, 60, 58, 58, DARK)
    cover.ellipse(60, 60, 53, 53, (0, 0, 0, 0))
    for y in range(size):
        for x in range(size):
            if ((x - 60) ** 2 + (y - 60) ** 2) <= 53 ** 2:
                cover.px[y * size + x] = [0, 0, 0, 0]
    for i in range(18):
        cover.rect(60 - i // 2, 30 + i, 61 + i // 2, 31 + i, (255, 250, 220, 255))
        cover.rect(60 - i // 2, 89 - i, 61 + i // 2, 90 - i, (255, 250, 220, 255))
    cover.ellipse(60, 60, 9, 9, (255, 250, 220, 255))
    cover.save("image/battle/battle_icon03_2.png")
    glow = make_art.Image(size, size)
    for i in range(10, 0, -1):
        glow.ellipse(60, 60, 50 + i, 50 + i, (255, 240, 150, 26))
    glow.save("image/battle/battle_icon03_3.png")
    word("ESOTERIC", (255, 240, 160, 255), 2, (60, 30, 90, 230), pad=4).save("image/battle/battle_font07.png")


def skill_hud():
    button = disc(120, (40, 90, 190, 255), inner=None)
    make_ui_art.outlined_text(button, "SKILL", 60 - make_ui_art.text_width("SKILL", 4) // 2, 46, 4, WHITE)
    button.save("image/battle/battle_icon11.png")
    # The gauge's frame (320 x 20 points) with its bar (288 x 12 points) right of a small badge.
    frame = make_art.Image(640, 40)
    frame.round_rect(0, 0, 640, 40, 18, DARK)
    frame.round_rect(3, 3, 637, 37, 16, (40, 40, 60, 255))
    frame.round_rect(6, 6, 38, 34, 10, (60, 110, 210, 255))
    make_ui_art.outlined_text(frame, "S", 16, 10, 3, WHITE)
    frame.save("image/battle/battle_gauge04.png")
    bar = make_art.Image(576, 24)
    bar.round_rect(0, 0, 576, 24, 10, (80, 170, 255, 255))
    bar.rect(8, 3, 568, 8, (190, 230, 255, 255))
    bar.save("image/battle/battle_gauge05.png")
    # The reserve mark: an orange fill whichever part of it a nine-slice takes.
    mark = make_art.Image(48, 48)
    mark.rect(0, 0, 48, 48, (255, 150, 40, 235))
    mark.save("image/UI/frame/00_base/frame34.png")
    # The level marks: the layout's own (gold) and the low levels' (silver).
    for name, colour in (("icon06_1", (210, 215, 225)), ("icon06_2", (255, 200, 60))):
        disc(28, rgba(colour), inner=(255, 255, 255, 160)).save("image/UI/icon/00_base/%s.png" % name)
    for n in range(1, 5):
        img = plate(60, 28, (150, 60 + 30 * n, 200 - 30 * n, 255), 8)
        make_ui_art.outlined_text(img, "R%d" % n, 30 - make_ui_art.text_width("R%d" % n, 3) // 2, 4, 3, WHITE)
        img.save("image/UI/icon/00_base/rank_icon%d.png" % n)
    panel = plate(560, 220, (30, 30, 50, 235), 18)
    panel.save("image/battle/battle_frame03_1.png")
    panel = plate(520, 150, (30, 40, 60, 235), 18)
    panel.save("image/battle/battle_frame22_1.png")


def text(name, at, content, size=9, h="left", colour=(255, 255, 255, 255)):
    return node("Text", name, position=list(at), anchor=[0 if h == "left" else 0.5, 0.5], text=content,
                fontSize=size, textColor=list(colour), hAlign=h)


def detail_layouts():
    # The esoteric panel (280 x 110 points), its frame at the node's origin.
    marks = [node("Sprite", n, position=[200 + 16 * i, 92], image="image/UI/icon/00_base/icon06_2.png", scale=0.5)
             for i, n in enumerate(("icon06_63", "icon06_63_0", "icon06_63_1", "icon06_63_2", "icon06_63_3"))]
    ranks = [node("Sprite", "rank_icon%d" % n, position=[256, 74], image="image/UI/icon/00_base/rank_icon%d.png" % n,
                  scale=0.5) for n in range(1, 5)]
    frame = node("Sprite", "battle_frame03_1", position=[0, 0], anchor=[0, 0], image="image/battle/battle_frame03_1.png",
                 children=[
        text("text_0", (14, 92), "name", 12, colour=(255, 240, 160, 255)),
        text("text_1", (14, 78), "kana", 7),
        text("text_2", (14, 62), "kind", 8),
        text("text_3", (100, 62), "target", 8),
        text("text_4", (190, 62), "chant", 8),
        text("text_5", (14, 32), "comment", 8)] + marks + ranks)
    write_layout("csb/battle/90215_battle_esoteric_00_node.csb", node("Node", "Node", size=[280, 110], children=[frame]))
    # The skill panel (260 x 75 points).
    frame = node("Sprite", "battle_frame22_1", position=[0, 0], anchor=[0, 0], image="image/battle/battle_frame22_1.png",
                 children=[
        text("text_1", (14, 58), "skill", 12, colour=(160, 220, 255, 255)),
        text("text_2", (14, 34), "comment", 8),
        text("text_4", (150, 12), "COST", 8, colour=(255, 200, 120, 255)),
        text("text_3", (180, 12), "0.0", 9),
        text("text_6", (14, 12), "LV", 8, colour=(255, 200, 120, 255)),
        text("text_5", (30, 12), "+0", 9)])
    write_layout("csb/battle/90216_battle_skill_00_node.csb", node("Node", "Node", size=[260, 75], children=[frame]))


def skill_gauge_movie():
    folder = "skill_gauge"
    shine = make_art.Image(60, 24)
    for x in range(60):
        a = int(200 * (1 - abs(x - 30) / 30.0))
        shine.rect(x, 0, x + 1, 24, (255, 255, 255, a))
    shine.save("flash/lwf/%s/shine.png" % folder)
    t = Timeline()
    t.segment("flash", 24, loop_to="flash")
    t.child("shine", picture("shine.png", (60, 24)), keys=[[1, -280, -12], [24, 220, -12]])
    write_movie("%s/skill_gauge.lwf" % folder, doc((600, 40), t.movie()))


# ---- the wave entry banner ---------------------------------------------------------------------

LEVEL_WORDS = ["NORMAL", "HARD", "VERY HARD", "MASTER", "LEGEND"]


def entry_movie():
    """The band holds the names above its middle and the stage effect row near its foot (64.5
    points below the middle); the badge sits in its top-left corner."""
    folder = "battle/entry"
    stage = (1000, 340)
    band = make_art.Image(1000, 300)
    for y in range(300):
        edge = min(y, 299 - y)
        band.rect(0, y, 1000, y + 1, DARK if edge < 4 else (20, 30, 60, 200 if edge > 6 else 255))
    band.rect(0, 10, 1000, 14, (255, 210, 90, 255))
    band.rect(0, 286, 1000, 290, (255, 210, 90, 255))
    band.save("flash/lwf/%s/band.png" % folder)
    level = {"frames": 6, "stop": list(range(1, 7)), "children": []}
    for n, text in enumerate(LEVEL_WORDS):
        img = save(word(text, WHITE, 3, (170 - 20 * n, 60 + 25 * n, 200 - 35 * n, 240), pad=6),
                   "flash/lwf/%s/level%d.png" % (folder, n + 1))
        level["children"].append({"name": "lv%d" % (n + 1), "from": n + 1, "to": n + 1,
                                  "movie": picture("level%d.png" % (n + 1), (img.w, img.h))})
    t = Timeline()
    t.segment("", 100, end="end")
    t.event(8, "letterin")
    t.event(16, "letterin2")
    t.event(80, "letterout")
    t.child("band", picture("band.png", (1000, 300)), keys=[[1, -1000, 20], [8, 0, 20], [92, 0, 20], [100, 1000, 20]])
    t.child("level", level, keys=[[1, 30, 40], [100, 30, 40]])
    write_movie("%s/entry.lwf" % folder, doc(stage, t.movie()))


def entry_arrows():
    for name, up, colour in (("battle_other06", True, (255, 120, 60, 255)), ("battle_other07", False, (90, 170, 255, 255))):
        img = make_art.Image(28, 28)
        for i in range(12):
            y = 4 + i if up else 23 - i
            img.rect(13 - i, y, 15 + i, y + 1, DARK)
            img.rect(14 - i + 1, y, 14 + i, y + 1, colour)
        img.save("image/battle/%s.png" % name)


# ---- the cut-ins -------------------------------------------------------------------------------

ATTACK_LABELS = ["attack_wait1", "attack5", "attack9", "attack7", "attack4", "attack8"]


def element_movie(name_of, size, count=6):
    """A movie whose frame e shows the element e's picture; the last frame shows nothing."""
    return {"frames": count + 1, "stop": list(range(1, count + 2)),
            "children": [{"name": "e%d" % (e + 1), "from": e + 1, "to": e + 1, "movie": picture(name_of(e + 1), size)}
                         for e in range(count)]}


def figure_movie(labels, parts):
    """The cut-in's figure: each attack label a short lunge ending in "<label>_end"."""
    t = Timeline()
    keys = []
    for label in labels:
        first, last = t.segment(label, 24, end=label + "_end")
        # The figures face right: a wind-up back, then the lunge forward.
        keys += [[first, 0, 0], [first + 8, -30, -10], [first + 14, 60, 0], [last, 0, 0]]
    return {"frames": t.frames, "labels": t.labels, "events": t.events, "stop": t.stops,
            "children": [{"name": "body", "keys": keys, "movie": {"frames": 1, "children": parts}}]}


def cut_in_backgrounds(folder):
    """Full-stage backgrounds: the element's band across the middle, where the figure acts, and a
    dark panel along the foot for the skill's name and text."""
    for e, colour in enumerate(ELEMENTS, 1):
        img = make_art.Image(1136, 640)
        for y in range(80, 460):
            k = 1 - abs(y - 270) / 190.0
            c = tuple(int(v * (0.35 + 0.5 * k)) for v in colour) + (230,)
            img.rect(0, y, 1136, y + 1, c)
        for i in range(0, 1136, 48):
            img.rect(i, 80, i + 12, 460, (255, 255, 255, 30))
        img.rect(0, 460, 1136, 640, (16, 14, 24, 220))
        img.rect(0, 460, 1136, 466, rgba(colour))
        img.save("flash/lwf/%s/bg%d.png" % (folder, e))
        disc(36, rgba(tuple(min(255, v + 40) for v in colour)), rim=(255, 255, 255, 200)).save(
            "flash/lwf/%s/spark%d.png" % (folder, e))


def skill_invoke_movie():
    folder = "skill_invoke"
    cut_in_backgrounds(folder)
    make_ui_art.full_figure(make_ui_art.CHARACTERS[1]).save("flash/lwf/%s/chara.png" % folder)
    make_ui_art.sword(48, 112).save("flash/lwf/%s/chara_hime_graphic_weapon(ID).png" % folder)
    illust = make_art.Image(400, 560)
    illust.round_rect(0, 0, 400, 560, 30, (250, 240, 220, 255))
    illust.save("flash/lwf/%s/graphic_illust.png" % folder)
    t = Timeline()
    segments = {}
    for side in ("friend", "enemy"):
        first, last = t.segment("skill_" + side, 40)
        t.event(first + 6, "letter_in")
        t.event(first + 10, "chara_motion_start")
        segments["skill_" + side] = (first, last)
        # The friend's closing end event is spelled as the game binds it.
        end_event = "skill_freind_end_end" if side == "friend" else "skill_enemy_end_end"
        segments["skill_%s_end" % side] = t.segment("skill_%s_end" % side, 14, end=end_event)
    for side in ("friend", "enemy"):
        first, last = t.segment("illust_" + side, 50, end="illust_%s_end" % side)
        t.event(first + 6, "letter_in")
        segments["illust_" + side] = (first, last)
    total = t.frames
    t.child("bg", element_movie(lambda e: "bg%d.png" % e, (1136, 640)), keys=[[1, 0, 0], [total, 0, 0]])
    for n in range(1, 15):
        x, y = 40 + (n * 157) % 1050, 100 + (n * 61) % 320
        t.child("eff%d" % n, element_movie(lambda e: "spark%d.png" % e, (36, 36)), keys=[[1, x, y], [total, x, y]])
    parts = [{"name": "figure", "movie": picture("chara.png", (200, 300))},
             {"name": "weapon", "position": make_ui_art.ROSTER_WEAPON[0],
              "movie": picture("chara_hime_graphic_weapon(ID).png", tuple(make_ui_art.ROSTER_WEAPON[1]))}]
    chara_keys = []
    for side, x in (("friend", 180), ("enemy", 756)):
        first, _ = segments["skill_" + side]
        _, last = segments["skill_%s_end" % side]
        chara_keys += [[first, x - 400 if side == "friend" else x + 400, 130], [first + 6, x, 130], [last - 8, x, 130],
                       [last, x, 130]]
    skill_last = segments["skill_enemy_end"][1]
    t.child("chara", figure_movie(ATTACK_LABELS, parts), first=1, last=skill_last, keys=chara_keys)
    illust_keys = []
    for side, x in (("friend", 100), ("enemy", 636)):
        first, last = segments["illust_" + side]
        illust_keys += [[first, x, -100], [first + 8, x, -100], [last, x, -100]]
    t.child("illust", picture("graphic_illust.png", (400, 560)), first=skill_last + 1, keys=illust_keys)
    images = ["graphic_illust.png", "chara.png", "chara_hime_graphic_weapon(ID).png"]
    write_movie("%s/skill_invoke.lwf" % folder, doc((1136, 640), t.movie(), images))


# The cut-in's own name of each of the main character's movie pictures.
HIME_PICTURES = {"graphic_acc.png": "chara_hime_acc.png", "chara_body.png": "chara_hime_body.png",
                 "chara_head.png": "chara_hime_head.png", "graphic_acc_d.png": "chara_hime_acc_d.png",
                 "graphic_acc_u.png": "chara_hime_acc_u.png", "graphic_weapon(ID).png": "chara_hime_graphic_weapon(ID).png"}
# Her parts placed as in her own movie.
HIME_PARTS = [(name, HIME_PICTURES[image], at, size) for name, image, at, size in make_ui_art.HIME_PARTS]


def hime_skill_invoke_movie():
    folder = "hime_skill_invoke"
    make_ui_art.own_hime_pictures("flash/lwf/%s/" % folder,
                                  {part: HIME_PICTURES[file] for part, file in make_ui_art.HIME_FILES.items()})
    # The band where the commander acts, and the foot's panel for the esoteric's name and reading.
    band = make_art.Image(1136, 640)
    for y in range(130, 470):
        k = 1 - abs(y - 300) / 170.0
        band.rect(0, y, 1136, y + 1, (int(90 + 120 * k), int(40 + 60 * k), int(140 + 80 * k), 235))
    band.rect(0, 490, 1136, 640, (16, 14, 24, 220))
    band.rect(0, 490, 1136, 496, (255, 210, 90, 255))
    band.save("flash/lwf/%s/band.png" % folder)
    t = Timeline()
    ranges = {}
    for side in ("friend", "enemy"):
        first, last = t.segment("ougi_" + side, 40)
        t.event(first + 1, "bg_in")
        t.event(first + 6, "letter_in")
        t.event(first + 10, "chara_motion_start")
        _, end_last = t.segment("ougi_%s_end" % side, 14, end="ougi_%s_end_end" % side)
        ranges[side] = (first, end_last)
    total = t.frames
    t.child("band", picture("band.png", (1136, 640)), keys=[[1, 0, 0], [total, 0, 0]])
    parts = [{"name": n, "position": at, "movie": picture(image, size)} for n, image, at, size in HIME_PARTS]
    keys = []
    for side, x in (("friend", 160), ("enemy", 776)):
        first, last = ranges[side]
        keys += [[first, x, 140], [first + 6, x, 140], [last, x, 140]]
    t.child("chara", figure_movie(["attack4"], parts), keys=keys)
    write_movie("%s/hime_skill_invoke.lwf" % folder, doc((1136, 640), t.movie(), [image for _, image, _, _ in HIME_PARTS]))


def ougi_bg_movie():
    folder = "ougi_BG"
    bg = make_art.Image(1136, 640)
    for y in range(640):
        k = 1 - abs(y - 320) / 320.0
        bg.rect(0, y, 1136, y + 1, (int(20 + 60 * k), int(10 + 20 * k), int(40 + 90 * k), 200))
    for i in range(24):
        x = (i * 211) % 1136
        bg.rect(x, 0, x + 3, 640, (255, 230, 160, 60))
    bg.save("flash/lwf/%s/bg.png" % folder)
    t = Timeline()
    t.segment("start", 20, stop=False)
    t.segment("loop", 20, loop_to="loop")
    end_first, end_last = t.segment("end", 14, end="end_end")
    t.child("bg", picture("bg.png", (1136, 640)), first=1, last=end_last - 1,
            keys=[[1, 0, 0], [end_first, 0, 0], [end_last - 1, 0, 640]])
    write_movie("%s/ougi_BG.lwf" % folder, doc((1136, 640), t.movie()))


# ---- the theme-skill banner --------------------------------------------------------------------

def theme_skill_movie():
    folder = "theme_skill"
    panel = make_art.Image(360, 200)
    panel.round_rect(0, 0, 360, 200, 20, DARK)
    panel.round_rect(4, 4, 356, 196, 18, (40, 30, 70, 225))
    make_ui_art.outlined_text(panel, "THEME SKILL", 180 - make_ui_art.text_width("THEME SKILL", 3) // 2, 12, 3,
                              (255, 220, 120, 255))
    panel.save("flash/lwf/%s/panel.png" % folder)
    row = make_art.Image(320, 44)
    row.round_rect(0, 0, 320, 44, 14, (255, 210, 90, 90))
    row.save("flash/lwf/%s/row.png" % folder)
    t = Timeline()
    rows = []
    for n in (1, 2, 3):
        first, last = t.segment("skill%d" % n, 30 + 22 * n, end="skill%d_end" % n)
        for k in range(1, n + 1):
            at = first + 8 + 20 * (k - 1)
            t.event(at, "skillname%d_in" % k)
            t.event(at + 6, "effect%d_in" % k)
            t.event(last - 4, "skillname%d_end" % k)
            rows.append((k, at, last))
    total = t.frames
    t.child("panel", picture("panel.png", (360, 200)), keys=[[1, 800, 36], [total, 800, 36]])
    # One highlight per name row, at the rows the names are laid on (87, 139, 193 from the top).
    for k, y in ((1, 87), (2, 139), (3, 193)):
        t.child("row%d" % k, picture("row.png", (320, 44)), keys=[[1, 819, y - 22], [total, 819, y - 22]])
    write_movie("%s/theme_skill.lwf" % folder, doc((1136, 640), t.movie()))


def main():
    actor_pictures()
    strip_pictures()
    esoteric_button()
    skill_hud()
    detail_layouts()
    skill_gauge_movie()
    entry_movie()
    entry_arrows()
    skill_invoke_movie()
    hime_skill_invoke_movie()
    ougi_bg_movie()
    theme_skill_movie()
