"""The story maps' art under assets/, called by make_quest_art.py: the area, stage and continent
screens (csb/story/), their map layouts (one per map number, with a "map.area_" or "map.stage_"
node per id of the story fixture), the quest list's cell, the map icons' movies and their
pictures ("image/storyV2/").

The names the code binds:
- AreaSelectScene.csb: "continent_name.text", "home_button", "hard_button", "normal_button",
  "left_bg" with "clear_button", "event_button", "new_button", "chara_button", "Image_1" and
  "chara_card"; "vip_exp1" to "vip_exp4", "continent_button" with "icon", the scroll view "map".
- AreaSelectSceneMap<n>.csb and StageSelectSceneMap<n>.csb: "map" and its place nodes.
- StageSelectScene.csb: "left_bg.area_name", "left_bg.stage_name", "quest_table_bg",
  "key_character_button", "mask", "stage_select_button", "area_select_button", "event_button",
  "vip_exp1" to "vip_exp4", "campaign_frame" with "id1" to "id5", "time", "time_unit1" to
  "time_unit4", the scroll view "scroll_view".
- TableQuestSelect.csb: "normal_button" and "chara_quest_button", each with "quest_name",
  "use_actpt", "rank_icon" and "clear_reward".
- The movies' clips and labels: see each function below.
"""
import math

import make_art
import terrain_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from ui_popup_art import BUTTONS, DARK, H, W, WHITE, text

GRASS = [120, 176, 92, 255]
WATER = [96, 150, 210, 255]
PATH = [196, 168, 110, 255]
INK = (60, 40, 20, 255)

# Map places of the story fixture (design points inside each map's "map" node).
AREA_MAPS = {1: ((960, 560), {1: (300, 250), 2: (520, 330), 4: (300, 250)}),
             2: ((960, 560), {3: (480, 280)})}
STAGE_MAPS = {1: ((900, 520), {1: (220, 300), 2: (440, 330), 5: (660, 300)}),
              2: ((900, 520), {3: (220, 300), 6: (480, 340)}),
              3: ((900, 520), {4: (450, 260)}),
              9: ((900, 520), {7: (450, 260)})}


def button(name, label, x, y, colour="gray", w=100, h=28, **extra):
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], title=label, titleFontSize=10, titleColor=WHITE, **extra)


def plate(name, x, y, w, h, colour, children=None, anchor=(0.5, 0.5), **extra):
    return node("Panel", name, backgroundColor=colour, anchor=list(anchor), position=[x, y], size=[w, h],
                children=children, **extra)


def crossed_sword(img, degrees):
    """One of the quest icon's two swords, its point up at `degrees` from the icon's middle:
    blade, guard and grip, each outlined."""
    ca, sa = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def at(u, v):  # u along the sword from the guard's side of its middle, v across it
        return (50 + u * ca - v * sa, 52 + u * sa + v * ca)

    for grow, blade, guard, grip in ((2.2, INK, INK, INK), (0, (225, 228, 236, 255), (230, 180, 50, 255), (120, 70, 40, 255))):
        img.polygon([at(-10, -4 - grow), at(30 + grow, -4 - grow), at(36 + grow * 1.5, 0), at(30 + grow, 4 + grow),
                     at(-10, 4 + grow)], blade)
        img.polygon([at(-14 - grow, -11 - grow), at(-8 + grow, -11 - grow), at(-8 + grow, 11 + grow),
                     at(-14 - grow, 11 + grow)], guard)
        img.polygon([at(-30 - grow, -3 - grow), at(-14, -3 - grow), at(-14, 3 + grow), at(-30 - grow, 3 + grow)], grip)
    img.polygon([at(-6, -1), at(28, -1), at(28, 1), at(-6, 1)], (170, 176, 190, 255))


def vip_marks(x, y):
    return [plate("vip_exp%d" % i, x + (i - 1) * 30, y, 28, 16, [200, 150, 40, 255],
                  [text("text", "VIP%d" % i, 14, 8, 7, WHITE)]) for i in range(1, 5)]


# The look of each map, by its number: the area maps, then the stage maps.
AREA_THEMES = {1: ("meadow", 2), 2: ("forest", 1)}
STAGE_THEMES = {1: ("meadow", 1), 2: ("forest", 1), 3: ("desert", 0), 9: ("snow", 1)}


def map_layout(rel, picture, size, places, prefix, seed, theme):
    """The map's layout over its terrain picture, one pixel a design point, kept clear around the
    places the icons stand on."""
    w, h = size
    name, lakes = theme
    terrain_art.field(w, h, seed, name, [(x, y, 46) for x, y in places.values()], lakes=lakes,
                      mountains=3, woods=5).save(picture)
    children = [node("Node", "%s%d" % (prefix, pid), anchor=[0.5, 0.5], position=[x, y], size=[10, 10])
                for pid, (x, y) in sorted(places.items())]
    base = plate("map", 0, 0, w, h, [0, 0, 0, 0], children, anchor=(0, 0), touchEnabled=True, backgroundImage=picture)
    write_layout(rel, node("Node", "Map", size=[w, h], anchor=[0, 0], children=[base]))


def area_screen():
    left = plate("left_bg", 4, 150, 96, 150, [40, 30, 20, 240], [
        button("new_button", "最新ステージ", 48, 128, "orange", w=88, h=24),
        button("chara_button", "キャラクエ", 48, 98, "blue", w=88, h=24),
        button("event_button", "イベント", 48, 68, "blue", w=88, h=24),
        button("clear_button", "クリア報酬", 48, 38, w=88, h=24),
        node("Image", "Image_1", image="image/storyV2/side_mark.png", anchor=[0.5, 0.5], position=[48, 12]),
        node("Image", "chara_card", image="image/storyV2/chara_card.png", anchor=[0.5, 0.5], position=[48, 75],
             visible=False)], anchor=(0, 0.5))
    root = node("Node", "AreaSelectScene", size=[W, H], anchor=[0, 0], children=[
        node("Scroll", "map", anchor=[0, 0], position=[0, 0], size=[W, H], innerSize=[W, H], direction="both",
             bounce=False),
        plate("continent_name", W / 2, 268, 180, 24, [40, 30, 20, 240], [text("text", "", 90, 12, 12, WHITE)]),
        left,
        button("hard_button", "ハード", W - 60, 232, "orange", w=90),
        button("normal_button", "ノーマル", W - 60, 232, "blue", w=90),
        button("home_button", "戻る", W - 60, 24),
        node("Button", "continent_button", normal=BUTTONS["gray"], scale9=True, capInsets=[15, 12, 18, 16],
             anchor=[0.5, 0.5], position=[W - 60, 200], size=[90, 28], title="大陸", titleFontSize=10,
             titleColor=WHITE, children=[node("Image", "icon", image="image/storyV2/continent_icon.png",
                                             anchor=[0.5, 0.5], position=[8, 22])]),
    ] + vip_marks(140, 24))
    write_layout("csb/story/AreaSelectScene.csb", root)
    for number, (size, places) in AREA_MAPS.items():
        map_layout("csb/story/AreaSelectSceneMap%d.csb" % number, "image/storyV2/map/area_%d.png" % number, size,
                   places, "area_", number, AREA_THEMES.get(number, ("meadow", 1)))


def stage_screen():
    campaign = plate("campaign_frame", 161, 222, 170, 30, [150, 40, 40, 230], [
        text("title", "キャンペーン", 40, 24, 8, WHITE)] + [
        text("id%d" % i, label, 40, 10, 8, [255, 230, 120])
        for i, label in enumerate(("経験値2倍", "ゴールド2倍", "ドロップ2倍", "AP半分", "友情2倍"), 1)] + [
        text("time", "", 108, 17, 12, WHITE, anchor=(1, 0.5))] + [
        text("time_unit%d" % i, unit, 112, 17, 9, WHITE, anchor=(0, 0.5))
        for i, unit in enumerate(("日", "時間", "分", "秒"), 1)])
    table_bg = plate("quest_table_bg", 410, 142, 304, 250, [60, 45, 30, 235], [
        text("title", "クエスト選択", 152, 243, 9, [255, 230, 160])])
    left = plate("left_bg", 76, 262, 190, 36, [40, 30, 20, 240], [
        text("area_name", "", 8, 28, 9, [255, 230, 160], anchor=(0, 0.5)),
        text("stage_name", "", 8, 12, 11, WHITE, anchor=(0, 0.5))], anchor=(0, 0.5))
    root = node("Node", "StageSelectScene", size=[W, H], anchor=[0, 0], children=[
        node("Scroll", "scroll_view", anchor=[0, 0], position=[0, 0], size=[W, H], innerSize=[W, H],
             direction="both", bounce=False),
        campaign,
        plate("mask", 0, 0, W, H, [0, 0, 0, 255], anchor=(0, 0)),
        left,
        table_bg,
        button("area_select_button", "エリア選択", 200, 24, "blue"),
        button("stage_select_button", "ステージ選択", 200, 24, "blue"),
        button("key_character_button", "キーキャラ", 310, 24, "orange"),
        button("event_button", "イベント", W - 60, 24, "orange"),
    ] + vip_marks(130, 290))
    write_layout("csb/story/StageSelectScene.csb", root)
    for number, (size, places) in STAGE_MAPS.items():
        map_layout("csb/story/StageSelectSceneMap%d.csb" % number, "image/storyV2/map/stage_%d.png" % number, size,
                   places, "stage_", 100 + number, STAGE_THEMES.get(number, ("meadow", 1)))


def quest_cell():
    def face(name, colour, visible):
        return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16],
                    anchor=[0, 0], position=[2, 2], size=[271, 76], touchEnabled=False, visible=visible, children=[
                        text("quest_name", "", 62, 52, 10, WHITE, anchor=(0, 0.5)),
                        text("caption", "消費AP", 62, 24, 8, [255, 240, 200], anchor=(0, 0.5)),
                        text("use_actpt", "", 130, 24, 11, WHITE, anchor=(1, 0.5)),
                        node("Node", "rank_icon", anchor=[0.5, 0.5], position=[236, 38], size=[40, 40]),
                        node("Image", "clear_reward", image="image/storyV2/clear_reward.png", anchor=[0.5, 0.5],
                             position=[236, 38])])
    write_layout("csb/story/TableQuestSelect.csb",
                 node("Node", "TableQuestSelect", size=[275, 80], anchor=[0, 0],
                      children=[face("normal_button", "blue", True), face("chara_quest_button", "orange", False)]))


def continent_screen():
    # The sea and its two continents, one picture; the continents' plates are the places a tap
    # lands on, clear over the land the picture draws.
    world = "image/storyV2/map/continents.png"
    terrain_art.islands(W, H, 7, [(170, 150, 230, 150, "meadow"), (410, 170, 190, 140, "desert")]).save(world)
    root = node("Node", "ContinentSelectScene", size=[W, H], anchor=[0, 0], children=[
        plate("sea", 0, 0, W, H, [0, 0, 0, 0], anchor=(0, 0), backgroundImage=world),
        plate("continent1", 170, 150, 200, 120, [0, 0, 0, 0], [text("name", "アルカ大陸", 100, 60, 12, DARK)]),
        plate("continent2", 410, 170, 160, 110, [0, 0, 0, 0], [text("name", "ベルダ大陸", 80, 55, 12, DARK)]),
        text("title", "大陸選択", W / 2, 262, 14, WHITE)])
    write_layout("csb/story/ContinentSelectScene.csb", root)


# ---- pictures ----

def pictures():
    road = make_art.Image(64, 14)
    road.round_rect(0, 0, 64, 14, 6, (150, 110, 60, 255))
    road.rect(0, 4, 64, 10, (226, 196, 130, 255))
    for x in range(4, 64, 16):
        road.rect(x, 6, x + 8, 8, (255, 240, 200, 255))
    road.save("image/storyV2/road.png")
    end = make_art.Image(568, 320, (20, 16, 30, 235))
    end.round_rect(84, 100, 484, 220, 20, (60, 40, 80, 255))
    end.text_centred("THE END", 284, 140, 7, (250, 220, 120, 255))
    end.text_centred("TAP TO CONTINUE", 284, 196, 2, (230, 230, 240, 255))
    end.save("image/storyV2/end.png")
    frame = make_art.Image(150, 40)
    frame.round_rect(0, 0, 150, 40, 12, (90, 60, 30, 255))
    frame.round_rect(3, 3, 147, 37, 10, (250, 240, 215, 255))
    frame.save("image/storyV2/stage_icon/frame.png")
    colours = {1: (230, 120, 60), 2: (90, 170, 80), 3: (60, 140, 90), 4: (220, 190, 90), 6: (160, 90, 200),
               7: (200, 60, 60), 8: (240, 170, 40)}
    for number, (r, g, b) in colours.items():
        icon = make_art.Image(80, 80)
        icon.ellipse(40, 40, 38, 38, (60, 40, 20, 255))
        icon.ellipse(40, 40, 34, 34, (r, g, b, 255))
        stage_pictogram(icon, number)
        icon.save("image/storyV2/stage_icon/%d.png" % number)
    for rel, label, colour in (("image/storyV2/clear_reward.png", "1ST", (230, 80, 60, 255)),
                               ("image/storyV2/side_mark.png", "STORY", (120, 80, 40, 255)),
                               ("image/storyV2/continent_icon.png", "NEW", (230, 60, 60, 255))):
        img = make_art.Image(56, 24)
        img.round_rect(0, 0, 56, 24, 8, colour)
        img.text_centred(label, 28, 12, 1, (255, 255, 255, 255))
        img.save(rel)
    card = make_art.Image(80, 100)
    card.round_rect(0, 0, 80, 100, 10, (90, 70, 140, 255))
    card.ellipse(40, 40, 20, 20, (250, 220, 190, 255))
    card.save("image/storyV2/chara_card.png")
    lwf_pictures()


def stage_pictogram(img, number):
    """What a stage icon shows of its place, by the icon's number: a gate, a hill, woods, a
    tent, a tower, a crown, a peak."""
    ink, light = (60, 40, 20, 255), (250, 245, 230, 255)
    kind = number % 7
    if kind == 1:  # a gate
        img.rect(24, 28, 56, 58, ink)
        img.rect(27, 31, 53, 58, light)
        img.round_rect(33, 40, 47, 58, 7, ink)
        img.rect(22, 22, 58, 30, ink)
    elif kind == 2:  # a hill with a flag
        img.polygon([(16, 58), (40, 30), (64, 58)], ink)
        img.polygon([(20, 56), (40, 34), (60, 56)], light)
        img.rect(39, 14, 42, 34, ink)
        img.rect(42, 14, 54, 22, (230, 70, 50, 255))
    elif kind == 3:  # woods
        for cx, cy in ((30, 42), (50, 42), (40, 30)):
            img.ellipse(cx, cy, 11, 11, ink)
            img.ellipse(cx, cy, 9, 9, light)
        img.rect(38, 48, 42, 60, ink)
    elif kind == 4:  # a tent
        img.polygon([(18, 58), (40, 22), (62, 58)], ink)
        img.polygon([(23, 55), (40, 28), (57, 55)], light)
        img.polygon([(34, 56), (40, 42), (46, 56)], ink)
    elif kind == 6:  # a tower
        img.rect(30, 24, 50, 60, ink)
        img.rect(33, 27, 47, 60, light)
        for x in (28, 36, 44):
            img.rect(x, 18, x + 6, 26, ink)
        img.rect(38, 34, 42, 42, ink)
    elif kind == 0:  # a crown: the stage of a boss
        img.polygon([(20, 54), (22, 28), (32, 42), (40, 24), (48, 42), (58, 28), (60, 54)], ink)
        img.polygon([(24, 51), (25, 34), (32, 46), (40, 30), (48, 46), (55, 34), (56, 51)], light)
    else:  # a peak
        img.polygon([(16, 58), (36, 24), (46, 40), (52, 32), (66, 58)], ink)
        img.polygon([(21, 55), (36, 30), (46, 45), (52, 38), (61, 55)], light)


def badge(rel, label, colour, w=60, h=24, scale=2):
    img = make_art.Image(w, h)
    img.round_rect(0, 0, w, h, 8, colour)
    img.text_centred(label, w // 2, h // 2, scale, (255, 255, 255, 255))
    img.save("flash/lwf/" + rel)


def lwf_pictures():
    castle = make_art.Image(120, 100)
    castle.ellipse(60, 80, 56, 18, (70, 110, 60, 255))
    castle.rect(30, 30, 90, 80, (200, 190, 170, 255))
    castle.rect(22, 16, 42, 80, (180, 170, 150, 255))
    castle.rect(78, 16, 98, 80, (180, 170, 150, 255))
    castle.rect(50, 56, 70, 80, (90, 60, 40, 255))
    castle.rect(22, 10, 42, 18, (200, 60, 50, 255))
    castle.rect(78, 10, 98, 18, (200, 60, 50, 255))
    castle.save("flash/lwf/area_icon/area_icon.png")
    badge("area_icon/next.png", "GO", (230, 60, 60, 255))
    badge("area_icon/campaign.png", "CP", (240, 170, 30, 255), w=40)
    badge("area_icon/ghost.png", "GHOST", (120, 60, 160, 255), w=70)
    badge("stage_icon/next.png", "GO", (230, 60, 60, 255))
    badge("stage_icon/invasion.png", "INV", (200, 120, 30, 255))
    badge("stage_icon/complete.png", "DONE", (60, 160, 80, 255))
    badge("stage_icon/fight.png", "FIGHT", (180, 40, 40, 255), w=70)
    badge("stage_icon/ghost.png", "GHOST", (120, 60, 160, 255), w=70)
    story = make_art.Image(80, 80)
    story.ellipse(40, 40, 36, 36, (200, 200, 200, 255))
    story.save("flash/lwf/stage_icon/story_icon_01.png")
    cloud = make_art.Image(340, 220)
    for cx, cy, r in ((110, 120, 80), (190, 90, 90), (250, 130, 75), (170, 150, 70)):
        cloud.ellipse(cx, cy, r, r * 0.8, (245, 245, 250, 235))
    cloud.save("flash/lwf/area_selection/cloud.png")
    quest = make_art.Image(100, 100)
    quest.ellipse(50, 50, 46, 46, (90, 60, 30, 255))
    quest.ellipse(50, 50, 40, 40, (250, 230, 170, 255))
    quest.ellipse(50, 50, 32, 32, (240, 212, 140, 255))
    crossed_sword(quest, -135)
    crossed_sword(quest, -45)
    quest.save("flash/lwf/quest_select/quest_icon.png")
    badge("quest_select/shine.png", "!", (255, 220, 60, 255), w=30, h=30)
    badge("quest_select/clear.png", "CLEAR", (60, 140, 200, 255), w=70)
    badge("quest_select/marker.png", "", (250, 200, 60, 255), w=16, h=16)
    badge("quest_select/graphic_quest.png", "CQ", (160, 90, 200, 255), w=60, h=60)
    for i, letter in enumerate("SABC"):
        badge("rank_icon/rank_%d.png" % (i + 1), letter, ((240, 190, 40, 255), (220, 80, 60, 255),
                                                          (80, 140, 220, 255), (120, 160, 90, 255))[i],
              w=60, h=60, scale=5)


# ---- movies ----

def clip(name, movie, position=(0, 0), **extra):
    out = {"name": name, "position": list(position), "movie": movie}
    out.update(extra)
    return out


def picture(name, image, position, size, **extra):
    return clip(name, {"image": image, "size": list(size)}, position, **extra)


def states(labels, shown):
    """A movie of one frame per label, frame 1 the first label; `shown` maps a label to the
    pictures on its frame."""
    frames = {label: i + 1 for i, label in enumerate(labels)}
    children = []
    for label, pictures in shown.items():
        for p in pictures:
            p = dict(p)
            p["name"] = "%s_%s" % (p["name"], label)
            p["from"] = p["to"] = frames[label]
            children.append(p)
    return {"frames": len(labels), "labels": frames, "stop": list(frames.values()), "children": children}


def effect_states(picture_clip):
    """The effect-state labels "start", "loop", "active" and "end" with a picture on the first
    three; frame 1 ("non") shows nothing, as a clip no code has played."""
    return states(["non", "start", "loop", "active", "end"],
                  {"start": [picture_clip], "loop": [picture_clip], "active": [picture_clip]})


def area_icon():
    """Root "type0" to "type3" (campaign kinds, "type1" to "type3" with the campaign badge);
    "next" ("non", "active"), "evil_spirit" (effect labels), and the campaign's detail clips
    "state1.kind1_cat1" ("type_1" to "type_4"), "state1.kind1_cat2" ("def", "att"),
    "state1.kind1_cat3" (frames 1-3), "state2.kind2_cat1" (frames 1-6), "state2.kind2_cat2"
    (frames 1-2)."""
    campaign = picture("campaign", "campaign.png", (120, 0), (40, 24))
    root = states(["type0", "type1", "type2", "type3"], {t: [campaign] for t in ("type1", "type2", "type3")})
    root["children"] = [picture("icon", "area_icon.png", (20, 0), (120, 100))] + root["children"] + [
        clip("next", states(["non", "active"], {"active": [picture("mark", "next.png", (0, 0), (60, 24))]}), (50, 0)),
        clip("evil_spirit", effect_states(picture("ghost", "ghost.png", (0, 0), (70, 24))), (45, 38)),
        clip("state1", {"children": [
            clip("kind1_cat1", states(["type_1", "type_2", "type_3", "type_4"], {})),
            clip("kind1_cat2", states(["def", "att"], {})),
            clip("kind1_cat3", {"frames": 3, "stop": [1, 2, 3]})]}),
        clip("state2", {"children": [clip("kind2_cat1", {"frames": 6, "stop": [1, 2, 3, 4, 5, 6]}),
                                     clip("kind2_cat2", {"frames": 2, "stop": [1, 2]})]})]
    write_movie("area_icon/area_icon.lwf", {"version": 1, "stage": [160, 140], "fps": 30,
                                            "images": ["area_icon.png", "next.png", "campaign.png", "ghost.png"],
                                            "root": root})


def area_selection():
    """A cloud "cloud"i over each later area L[i] of the first continent: "loop" (drifting in
    place), "end" (gone), "open" (blowing away, then gone)."""
    centre = (960, 560)  # the stage's centre in stage units (the map at half scale)
    places = AREA_MAPS[1][1]
    clouds = []
    # Clouds 2 and 3 stand over places a longer continent would have; unplayed, a cloud shows
    # nothing (its first frame is "end").
    for i, (x, y) in enumerate((places[2], (820, 420), (840, 150)), 1):
        # The map's centre plus (-30, 0) points is the stage's centre; stage y points down.
        sx = centre[0] + (x - 480 + 30) * 2
        sy = centre[1] - (y - 280) * 2
        cloud = {"frames": 60, "labels": {"end": 1, "loop": 2, "open": 22}, "stop": [1, 60],
                 "jumps": {"21": "loop"},
                 "children": [picture("puff", "cloud.png", (0, 0), (340, 220), to=21, **{"from": 2},
                                      keys=[[2, 0, 0], [11, 8, 0], [21, 0, 0]]),
                              picture("blow", "cloud.png", (0, 0), (340, 220), **{"from": 22, "to": 50},
                                      keys=[[22, 0, 0], [50, 300, -80]])]}
        clouds.append(clip("cloud%d" % i, cloud, (sx - 170, sy - 110)))
    write_movie("area_selection/area_selection.lwf",
                {"version": 1, "stage": [1920, 1120], "fps": 30, "images": ["cloud.png"],
                 "root": {"frames": 1, "children": clouds}})


def stage_icon():
    """Root effect labels ("start", "loop", "active", "end"; the icon leaves on "end");
    "state_icon" (effect labels) with "state" ("non", "state0" next, "state1" invasion complete,
    "state2" invasion); "fight" ("non", "active", "end"); "evil_spirit" (effect labels). The
    icon picture is "story_icon_01.png", replaced per stage."""
    state = states(["non", "state0", "state1", "state2"], {
        "state0": [picture("next", "next.png", (0, 0), (60, 24))],
        "state1": [picture("complete", "complete.png", (0, 0), (60, 24))],
        "state2": [picture("invasion", "invasion.png", (0, 0), (60, 24))]})
    state_icon = states(["non", "start", "loop", "active", "end"], {})
    state_icon["children"] = [clip("state", state)]
    # The icon stands clear above the name plate the screen puts under it (21 points below the
    # middle). The player's figure stops 30 points to either side of the icon, so the state badge
    # sits centred on the icon's top and the ghost's centred above it, and the fight mark at its
    # right below the figure's feet: no two cover each other and the figure covers none.
    icon = picture("icon", "story_icon_01.png", (10, 2), (80, 80))
    root = {"frames": 40, "labels": {"start": 1, "loop": 11, "active": 21, "end": 31},
            "stop": [10, 30, 40], "jumps": {"20": "loop"},
            "children": [dict(icon, to=34, keys=[[1, 10, 22], [8, 10, 2]]),
                         clip("state_icon", state_icon, (20, -18)),
                         clip("fight", states(["non", "active", "end"],
                                              {"active": [picture("mark", "fight.png", (0, 0), (70, 24))]}), (66, 34)),
                         clip("evil_spirit", effect_states(picture("ghost", "ghost.png", (0, 0), (70, 24))), (15, -42))]}
    write_movie("stage_icon/stage_icon.lwf",
                {"version": 1, "stage": [100, 100], "fps": 30,
                 "images": ["story_icon_01.png", "next.png", "complete.png", "invasion.png", "fight.png", "ghost.png"],
                 "root": root})


def quest_select():
    """"state" ("state1" open, "state2" cleared), "shine_mc" ("non", "active"), "quest_icon_mc"
    ("non", "state1"), "event_arrow_mc" ("non", "active") with the markers "stage1" to "stage4"
    ("non", "state1", and frame 47 for a quest held)."""
    marker = {"frames": 60, "labels": {"non": 1, "state1": 2}, "stop": [1, 2, 60],
              "children": [picture("held", "marker.png", (0, 0), (16, 16), **{"from": 47})]}
    arrow = states(["non", "active"], {})
    arrow["children"] = [clip("stage%d" % k, marker, (300 + k * 20, 120)) for k in range(1, 5)]
    root = {"frames": 1, "children": [
        clip("state", states(["state1", "state2"], {
            "state1": [picture("icon", "quest_icon.png", (10, 26), (100, 100))],
            "state2": [picture("icon", "quest_icon.png", (10, 26), (100, 100)),
                       picture("clear", "clear.png", (25, 110), (70, 24))]})),
        clip("shine_mc", states(["non", "active"], {"active": [picture("shine", "shine.png", (90, 20), (30, 30))]})),
        clip("quest_icon_mc", states(["non", "state1"], {"state1": [picture("chara", "graphic_quest.png", (30, 46),
                                                                            (60, 60))]})),
        clip("event_arrow_mc", arrow)]}
    write_movie("quest_select/quest_select.lwf",
                {"version": 1, "stage": [540, 152], "fps": 30,
                 "images": ["quest_icon.png", "shine.png", "clear.png", "marker.png", "graphic_quest.png"],
                 "root": root})


def rank_icon():
    """"icon_mc" ("start" grows in, "loop") with "icon" stopped at frames 1 (rank 4) to 4."""
    letters = {"frames": 4, "stop": [1, 2, 3, 4],
               "children": [picture("rank%d" % f, "rank_%d.png" % f, (0, 0), (60, 60), **{"from": f, "to": f})
                            for f in range(1, 5)]}
    icon_mc = {"frames": 20, "labels": {"start": 1, "loop": 11}, "stop": [20], "jumps": {"10": "loop"},
               "children": [clip("icon", letters, (0, 0))]}
    write_movie("rank_icon/rank_icon.lwf",
                {"version": 1, "stage": [60, 60], "fps": 30,
                 "images": ["rank_%d.png" % f for f in range(1, 5)], "root": {"frames": 1, "children": [
                     clip("icon_mc", icon_mc)]}})


def character_quest_screen():
    """CharacterQuestSelectScene.csb: "return_button", "scroll_view" (the drifting map),
    "quest_table_bg" with "non_sprite" (no quest open), "character_list_button", "vip_exp1" to
    "vip_exp4"."""
    table_bg = plate("quest_table_bg", 410, 142, 304, 250, [60, 45, 30, 235], [
        plate("non_sprite", 152, 120, 240, 60, [30, 22, 15, 230], [
            text("text", "挑戦できるキャラクエストはありません", 120, 30, 9, WHITE)])])
    root = node("Node", "CharacterQuestSelectScene", size=[W, H], anchor=[0, 0], children=[
        node("Scroll", "scroll_view", anchor=[0, 0], position=[0, 0], size=[W, H], innerSize=[W, H],
             direction="both", bounce=False),
        plate("title_bg", 76, 262, 190, 36, [40, 30, 20, 240], [
            text("text", "キャラクエスト", 8, 18, 11, WHITE, anchor=(0, 0.5))], anchor=(0, 0.5)),
        table_bg,
        button("return_button", "戻る", 200, 24),
        button("character_list_button", "キャラ一覧", 310, 24, "orange"),
    ] + vip_marks(130, 290))
    write_layout("csb/story/CharacterQuestSelectScene.csb", root)


def main():
    area_screen()
    stage_screen()
    character_quest_screen()
    quest_cell()
    continent_screen()
    pictures()
    area_icon()
    area_selection()
    stage_icon()
    quest_select()
    rank_icon()


if __name__ == "__main__":
    main()
