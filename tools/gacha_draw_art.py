"""Draws what a granted draw shows under assets/ (subsystem 16): the rope and the single-draw
movie, the ten-draw movie, the single result screen with its sharing popups, the ten-draw end
buttons and list, and the retry and decision popups. make_shop_art.py runs it.

Movies (tools/lwf_writer.py) and what the screens rely on:

- flash/lwf/gacha/summon.lwf: root labels "start" (held while the rope hangs), "hutuu",
  "gekiatu", "normal", "rare", "super", "ultra"; clip "wait_mc" with "wait" and "open1" (event
  "open1_end"); "hutuu_mc" (event "get1_normal_end" on the root) with "stone"; "gekiatu_mc"
  (event "get2_gekiatu_end") with "stone1" to "stone9"; "rare_n_mc", "rare_r_mc", "rare_sr_mc",
  "rare_ur_mc" with "n_end", "r_end", "sr_end", "ur_end" and the events "n_end_end" and so on;
  "new_mc" (frame 1 blank, the mark from frame 2). Every stone clip has six frames, one colour
  each. Images "chara_new.png", "graphic__illust.png" and the main character's parts.
- flash/lwf/gacha_ten_ren/gacha_ten_ren.lwf: root labels "start", "normal", "rare", "super",
  "ultra", "result"; events "bunki" (after the opening and on the branch frame each reveal ends
  on), "end_end" (end of "result"); a rarity label is a gate frame without "_root.main", so every
  reveal starts the clip afresh. "_root.main" (label "start2" at 40, event "new_letter") holds "chara_new" (300 frames,
  the skip frames 39, 109, 186, 276 lie in it), "moji" with "new_anim" and "letter_new" (labels
  "new", "not_new"), "stone1" to "stone11" (two frames) and "new1" to "new10" (label "new").
  Images "chara_new.png", "graphic_illust.png", "graphic_thum1.png" to "graphic_thum10.png".

Layouts (tools/csb_writer.py) under csb/gacha/: GachaResultSceneLayer, GachaSnsPostingPopupLayer
and its Success and Failure popups, GachaTenRenResultButtonLayer, GachaTenRenResultSceneLayer,
GachaRetryPopupLayer, GachaNotRetryPopupLayer, with the node names the screens bind.
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from gacha_art import H, W, BROWN, INK, RED, WHITE, button, layer, panel, plate, text
from lwf_writer import write_movie

STAGE = [568, 320]
HIME_IMAGES = ["chara_hime_body.png", "chara_hime_head.png", "chara_hime_acc.png",
               "chara_new_graphic_weapon(ID).png"]
STONE_COLOURS = [(200, 200, 210), (120, 200, 250), (250, 220, 90), (250, 140, 200), (160, 250, 160),
                 (250, 120, 80)]
RARITY_COLOURS = {"n": (170, 170, 180), "r": (90, 170, 250), "sr": (250, 200, 60), "ur": (250, 110, 200)}


def clip(name, position, movie, **extra):
    out = {"name": name, "position": list(position), "movie": movie}
    out.update(extra)
    return out


def picture(image, size):
    return {"image": image, "size": list(size)}


# ---- pictures ----

def pictures(folder):
    """The movies' own pictures in flash/lwf/<folder>/."""
    body = make_art.Image(80, 100)
    body.round_rect(10, 4, 70, 100, 16, (60, 40, 70, 255))
    body.round_rect(14, 8, 66, 96, 14, (200, 70, 100, 255))
    body.save("flash/lwf/%s/chara_hime_body.png" % folder)
    head = make_art.Image(70, 70)
    head.ellipse(35, 35, 33, 33, (60, 40, 70, 255))
    head.ellipse(35, 35, 30, 30, (250, 220, 190, 255))
    head.ellipse(35, 14, 31, 16, (120, 60, 30, 255))
    head.save("flash/lwf/%s/chara_hime_head.png" % folder)
    acc = make_art.Image(30, 20)
    acc.round_rect(0, 0, 30, 20, 6, (250, 220, 90, 255))
    acc.save("flash/lwf/%s/chara_hime_acc.png" % folder)
    weapon = make_art.Image(16, 80)
    weapon.rect(6, 0, 10, 80, (200, 200, 220, 255))
    weapon.rect(0, 60, 16, 66, (120, 80, 40, 255))
    weapon.save("flash/lwf/%s/chara_new_graphic_weapon(ID).png" % folder)
    back = make_art.Image(568, 320)
    ui_frame_art.vertical_gradient(back, 0, 0, 568, 320, (30, 20, 60, 255), (90, 40, 110, 255), 16)
    for i, (cx, cy, r) in enumerate(((90, 60, 30), (470, 90, 40), (300, 40, 20), (520, 260, 26), (60, 250, 34))):
        back.ellipse(cx, cy, r, r, (255, 255, 255, 30 + 10 * i))
    back.save("flash/lwf/%s/summon_back.png" % folder)
    for i, colour in enumerate(STONE_COLOURS, 1):
        stone = make_art.Image(24, 24)
        for y in range(24):
            half = 12 - abs(y - 12)
            stone.rect(12 - half, y, 12 + half, y + 1, colour + (255,))
        stone.save("flash/lwf/%s/stone%d.png" % (folder, i))
    for key, colour in RARITY_COLOURS.items():
        glow = make_art.Image(240, 240)
        for r in range(110, 10, -20):
            glow.ellipse(120, 120, r, r, colour + (40 + (110 - r),))
        glow.save("flash/lwf/%s/glow_%s.png" % (folder, key))
        band = make_art.Image(200, 40)
        band.round_rect(0, 0, 200, 40, 12, colour + (230,))
        ui_frame_art.centred_text(band, key.upper(), 100, 20, 3, (255, 255, 255, 255))
        band.save("flash/lwf/%s/rarity_%s.png" % (folder, key))
    for name, label, colour in (("mark_new", "NEW", (230, 50, 40)), ("mark_hutuu", "OPEN", (120, 120, 200)),
                                ("mark_gekiatu", "CHANCE!", (250, 90, 30))):
        mark = make_art.Image(120, 36)
        mark.round_rect(0, 0, 120, 36, 10, colour + (255,))
        ui_frame_art.centred_text(mark, label, 60, 18, 3, (255, 255, 255, 255))
        mark.save("flash/lwf/%s/%s.png" % (folder, name))
    door = make_art.Image(160, 200)
    door.round_rect(0, 0, 160, 200, 20, (70, 50, 90, 255))
    door.round_rect(8, 8, 152, 192, 16, (140, 100, 170, 255))
    door.ellipse(80, 100, 40, 40, (250, 230, 160, 200))
    door.save("flash/lwf/%s/gate.png" % folder)


def rope():
    img = make_art.Image(32, 360)
    for y in range(0, 336, 8):
        img.rect(11, y, 21, y + 5, (200, 160, 90, 255))
        img.rect(12, y + 5, 20, y + 8, (150, 110, 60, 255))
    img.ellipse(16, 344, 15, 15, (230, 60, 60, 255))
    img.save("image/gacha/graphic_himo.png")


def hime(x, y):
    """The main character, dressed by the player's avatar at run time."""
    return [clip("hime_body", (x, y + 60), picture("chara_hime_body.png", (80, 100))),
            clip("hime_weapon", (x + 70, y + 60), picture("chara_new_graphic_weapon(ID).png", (16, 80))),
            clip("hime_head", (x + 5, y), picture("chara_hime_head.png", (70, 70))),
            clip("hime_acc", (x + 25, y - 6), picture("chara_hime_acc.png", (30, 20)))]


def stone_movie(frames=6):
    """A gem that shows one colour per frame; the screens stop it at the draw's frame."""
    return {"frames": frames, "stop": list(range(1, frames + 1)),
            "children": [clip("gem%d" % f, (0, 0), picture("stone%d.png" % (f if f <= 6 else 6), (24, 24)),
                              **{"from": f, "to": f}) for f in range(1, frames + 1)]}


# ---- the single draw ----

def summon():
    wait = {"frames": 60, "labels": {"wait": 1, "open1": 31}, "jumps": {"30": "wait"},
            "events": {"60": ["open1_end"]}, "stop": [60],
            "children": [clip("gate", (204, 60), picture("gate.png", (160, 200))),
                         clip("stone", (272, 40), stone_movie())]}
    hutuu = {"frames": 60, "children": [
        clip("mark", (224, 20), picture("mark_hutuu.png", (120, 36))),
        clip("stone", (272, 150), stone_movie(), keys=[[1, 272, 150], [40, 272, 120]])]}
    stones = [clip("stone%d" % (i + 1), (150 + 30 * i, 150), stone_movie(),
                   keys=[[1, 150 + 30 * i, 260], [30 + 3 * i, 150 + 30 * i, 130 - (i % 3) * 20]]) for i in range(9)]
    gekiatu = {"frames": 80, "children": [clip("mark", (224, 20), picture("mark_gekiatu.png", (120, 36)))] + stones}

    def rare(key):
        return {"frames": 60, "labels": {"loop": 1, "%s_end" % key: 31}, "jumps": {"30": "loop"},
                "events": {"60": ["%s_end_end" % key]}, "stop": [60],
                "children": [clip("glow", (164, 40), picture("glow_%s.png" % key, (240, 240))),
                             clip("band", (184, 268), picture("rarity_%s.png" % key, (200, 40)), **{"from": 1, "to": 45})]}

    new = {"frames": 20, "labels": {"loop": 1}, "jumps": {"20": "loop"},
           "children": [clip("mark", (380, 60), picture("mark_new.png", (120, 36)), **{"from": 2})]}
    children = [clip("back", (0, 0), picture("summon_back.png", STAGE)),
                clip("wait_mc", (0, 0), wait, to=60),
                clip("hutuu_mc", (0, 0), hutuu, **{"from": 61, "to": 120}),
                clip("gekiatu_mc", (0, 0), gekiatu, **{"from": 121, "to": 200})]
    labels = {"start": 1, "hutuu": 61, "gekiatu": 121}
    stops = [1, 120, 200]
    for i, (label, key) in enumerate((("normal", "n"), ("rare", "r"), ("super", "sr"), ("ultra", "ur"))):
        first = 201 + 30 * i
        labels[label] = first
        stops.append(first + 29)
        children.append(clip("rare_%s_mc" % key, (0, 0), rare(key), **{"from": first, "to": first + 29}))
    # "graphic__illust.png" stays a replaceable name without a clip: most characters have no
    # illustration, and the reveal shows the character itself.
    children += [clip("chara", (214, 70), picture("chara_new.png", (140, 180)), **{"from": 201}),
                 clip("new_mc", (0, 0), new, **{"from": 201})]
    children += [dict(c, to=200) for c in hime(60, 120)]
    root = {"frames": 320, "labels": labels, "stop": stops,
            "events": {"120": ["get1_normal_end"], "200": ["get2_gekiatu_end"]}, "children": children}
    images = ["chara_new.png", "graphic__illust.png"] + HIME_IMAGES + [
        "summon_back.png", "gate.png", "mark_new.png", "mark_hutuu.png", "mark_gekiatu.png"] + [
        "stone%d.png" % i for i in range(1, 7)] + ["glow_%s.png" % k for k in RARITY_COLOURS] + [
        "rarity_%s.png" % k for k in RARITY_COLOURS]
    write_movie("gacha/summon.lwf", {"version": 1, "stage": STAGE, "fps": 30, "images": images, "root": root})


# ---- the ten draw ----

RESULT_SHIFT = 400
THUMB_POSITIONS = [(64 + 92 * (i % 5), 70 if i < 5 else 190) for i in range(10)]


def ten_ren():
    flag = {"frames": 20, "labels": {"new": 1, "not_new": 11}, "stop": [10, 20],
            "children": [clip("mark", (0, 0), picture("mark_new.png", (120, 36)), **{"from": 1, "to": 10})]}
    chara_new = {"frames": 300, "stop": [300], "children": [
        clip("pic", (214, 300), picture("chara_new.png", (140, 180)),
             keys=[[1, 214, 330], [30, 214, 60], [39, 214, 60], [80, 214, 320], [100, 214, 330], [109, 214, 60],
                   [150, 214, 320], [176, 214, 330], [186, 214, 60], [240, 214, 320], [266, 214, 330],
                   [276, 214, 60]])]}
    # The marks lie a result's shift above the stage: they come down onto the thumbnails when
    # "main" moves down for the result, taking the reveal's pieces out of view.
    marks = [clip("new%d" % (i + 1), (x + 10, y - 26 - RESULT_SHIFT), {"frames": 10, "labels": {"new": 2}, "stop": [1, 10],
                                                         "children": [clip("mark", (0, 0),
                                                                           picture("mark_new.png", (60, 18)),
                                                                           **{"from": 2})]})
             for i, (x, y) in enumerate(THUMB_POSITIONS)]
    stones = [clip("stone%d" % (i + 1), (40 + 45 * i, 290), stone_movie(2)) for i in range(11)]
    main = {"frames": 60, "labels": {"start": 1, "start2": 40}, "stop": [60], "events": {"45": ["new_letter"]},
            "children": [clip("chara_new", (0, 0), chara_new),
                         clip("moji", (0, 0), {"frames": 1, "children": [
                             clip("new_anim", (380, 60), flag), clip("letter_new", (380, 100), flag)]},
                              **{"from": 40})] + stones + marks}
    children = [clip("back", (0, 0), picture("summon_back.png", STAGE))]
    children += [dict(c, to=30) for c in hime(60, 120)]
    children.append(clip("gate", (204, 60), picture("gate.png", (160, 200)), **{"from": 2, "to": 30}))
    # The gate frames 31 to 35 hold no "main": a reveal entered through them starts it afresh.
    # A reveal ends on the branch frame 36, outside "main" as well, so that what the next reveal
    # asks of "main" waits for its fresh instance.
    labels = {"wait": 1, "start": 2, "normal": 31, "rare": 32, "super": 33, "ultra": 34, "result": 35,
              "branch": 36, "normal_go": 41, "rare_go": 101, "super_go": 161, "ultra_go": 221, "result_go": 281}
    jumps = {"31": "normal_go", "32": "rare_go", "33": "super_go", "34": "ultra_go", "35": "result_go",
             "100": "branch", "160": "branch", "220": "branch", "280": "branch"}
    events = {"30": ["bunki"], "36": ["bunki"], "340": ["end_end"]}
    for i, key in enumerate(("n", "r", "sr", "ur")):
        first = 41 + 60 * i
        children.append(clip("glow_%s" % key, (164, 40), picture("glow_%s.png" % key, (240, 240)),
                             **{"from": first, "to": first + 59}))
    for i, (x, y) in enumerate(THUMB_POSITIONS):
        children.append(clip("thum%d" % (i + 1), (x, y), picture("graphic_thum%d.png" % (i + 1), (68, 68)),
                             **{"from": 281}))
    children.append(clip("main", (0, 0), main, keys=[[41, 0, 0], [280, 0, 0], [281, 0, RESULT_SHIFT]],
                         **{"from": 41}))
    root = {"frames": 340, "labels": labels, "jumps": jumps, "events": events,
            "stop": [1, 30, 36, 340], "children": children}
    images = ["chara_new.png", "graphic_illust.png"] + ["graphic_thum%d.png" % i for i in range(1, 11)] + \
        HIME_IMAGES + ["summon_back.png", "gate.png", "mark_new.png", "stone1.png", "stone2.png"] + \
        ["glow_%s.png" % k for k in RARITY_COLOURS]
    write_movie("gacha_ten_ren/gacha_ten_ren.lwf",
                {"version": 1, "stage": STAGE, "fps": 30, "images": images, "root": root})


# ---- the single result screen ----

def result_screen():
    back = node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[40, 30, 60, 255])
    chara = node("Node", "chara_node", anchor=[0.5, 0.5], position=[150, 170], size=[260, 260])
    rarity = [node("Text", "rarity%02d" % r, text="★" * r, fontSize=12, textColor=[250, 210, 60],
                   anchor=[0, 0.5], position=[300, 276], visible=False) for r in range(1, 6)]
    themes = node("Node", "theme", anchor=[0, 0], position=[300, 238], size=[250, 20], children=[
        plate("theme%02d" % (i + 1), 20 + 42 * i, 10, 40, 16, children=[text("text", "", 20, 8, 7)])
        for i in range(6)])

    def stat(name, caption, x, y, value="num"):
        return node("Node", name, anchor=[0, 0], position=[x, y], size=[120, 16], children=[
            text("caption", caption, 0, 8, 9, WHITE, anchor=(0, 0.5)),
            text(value, "0", 118, 8, 10, WHITE, anchor=(1, 0.5))])

    level = node("Node", "level", anchor=[0, 0], position=[0, 64], size=[120, 16], children=[
        text("caption", "Lv", 0, 8, 9, WHITE, anchor=(0, 0.5)), text("now", "1", 70, 8, 10, WHITE, anchor=(1, 0.5)),
        text("slash", "/", 76, 8, 10, WHITE), text("max", "1", 118, 8, 10, WHITE, anchor=(1, 0.5))])
    limit = node("Node", "limit", anchor=[0, 0], position=[130, 64], size=[120, 16], children=[
        node("Node", "limit%02d" % (i + 1), anchor=[0, 0], position=[40 + 18 * i, 0], size=[16, 16], children=[
            node("Sprite", "icon", image="image/icon/thumbnail_icon01.png", anchor=[0, 0], position=[0, 0],
                 size=[16, 16], visible=False)]) for i in range(4)] + [text("caption", "限界突破", 0, 8, 9, WHITE,
                                                                              anchor=(0, 0.5))])
    status = node("Node", "status", anchor=[0, 0], position=[300, 128], size=[250, 84], children=[
        level, limit, stat("cost", "コスト", 0, 44), stat("kind", "タイプ", 130, 44, "kind"),
        stat("element", "属性", 0, 24, "element"), stat("hp", "HP", 130, 24), stat("act", "行動", 0, 4),
        stat("atk", "攻撃", 130, 4), stat("def", "防御", 130, -16)])
    skill = node("Node", "skill", anchor=[0, 0], position=[300, 44], size=[250, 60], children=[
        node("Node", "name", anchor=[0, 0], position=[0, 40], size=[250, 18], children=[
            text("text", "", 0, 9, 10, [250, 230, 160], anchor=(0, 0.5)),
            text("text01", "Lv", 190, 9, 9, WHITE, anchor=(0, 0.5)),
            text("level", "1", 248, 9, 10, WHITE, anchor=(1, 0.5))]),
        node("Node", "use", anchor=[0, 0], position=[0, 22], size=[250, 16], children=[
            text("caption", "ゲージ", 0, 8, 9, WHITE, anchor=(0, 0.5)),
            text("num", "0", 80, 8, 10, WHITE, anchor=(1, 0.5))]),
        text("description", "", 0, 8, 9, WHITE, anchor=(0, 0.5), area=(250, 24), align="left")])
    name = plate("name", 420, 298, 250, 26, children=[text("text", "", 125, 13, 13, BROWN)])
    buttons = [button("PlayButton", "もう一度召喚", 360, 18, "orange", w=110, h=28),
               button("CameraButton", "撮影", 250, 18, "blue", w=70, h=28),
               button("BackButton", "戻る", 490, 18, "gray", w=100, h=28),
               button("change_button", "切替", 40, 300, "blue", w=60, h=24, visible=False)]
    # The full view of the illustration lies over everything, hidden until asked for.
    full = node("Panel", "illust_bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[0, 0, 0, 230],
                visible=False, children=[node("Node", "frame", anchor=[0.5, 0.5], position=[W / 2, H / 2],
                                              size=[320, 180])])
    children = [back, chara, name] + rarity + [text("illustrator", "", 420, 258, 9, WHITE), themes, status, skill] + \
        buttons + [full]
    write_layout("csb/gacha/GachaResultSceneLayer.csb", layer("GachaResultSceneLayer", children))


def sns_popups():
    pw, ph = 360, 230

    def frame(title, inner):
        return panel("PopupFrame", pw, ph, [
            text("TitleText", title, pw / 2, ph - 20, 13, BROWN),
            node("Node", "SSFrame", anchor=[0.5, 0.5], position=[pw / 2, ph / 2 + 10], size=[193, 117.5])] + inner)

    # The buttons stand at the layout's top level, where the popup finds them by name.
    bottom = 176 - ph / 2
    write_layout("csb/gacha/GachaSnsPostingPopupLayer.csb", layer("GachaSnsPostingPopupLayer", [
        frame("スクリーンショットを投稿", []),
        button("LineButton", "LINE", W / 2 - 110, bottom + 30, "orange", w=90),
        button("TwitterButton", "Twitter", W / 2, bottom + 30, "blue", w=90),
        button("FacebookButton", "Facebook", W / 2 + 110, bottom + 30, "blue", w=90),
        button("CloseButton", "閉じる", W / 2, bottom - 20, w=124)]))
    for name, message in (("Success", "投稿しました。"), ("Failure", "投稿できませんでした。")):
        write_layout("csb/gacha/GachaSnsPosting%sPopupLayer.csb" % name, layer("GachaSnsPosting%sPopupLayer" % name, [
            frame(message, []), button("CloseButton", "閉じる", W / 2, 176 - ph / 2 - 20, w=124)]))


# ---- the ten-draw buttons and list, the retry popups ----

def play_button(x, y):
    b = button("PlayButton", "", x, y, "orange", w=124, h=32)
    b["children"] = [text("PlayText", "もう一度召喚", 62, 16, 11, WHITE),
                     text("RetryText", "引き直す", 62, 16, 11, WHITE, visible=False)]
    return b


def end_buttons(y=24):
    return [play_button(W / 2 - 140, y), button("ConfirmButton", "確定", W / 2, y, "blue", w=124, h=32),
            button("BackButton", "戻る", W / 2 + 140, y, "gray", w=124, h=32)]


def ten_ren_layouts():
    write_layout("csb/gacha/GachaTenRenResultButtonLayer.csb", layer("GachaTenRenResultButtonLayer", end_buttons()))
    slots = [node("Node", "IconNode%02d" % (i + 1), anchor=[0.5, 0.5],
                  position=[60 + 86 * (i % 5), 134 if i < 5 else 54], size=[68, 68]) for i in range(10)]
    back = node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[40, 30, 60, 255])
    # The title stands under the frame's rule (nine points from its top), the icons below it.
    frame = plate("Frame", W / 2, 160, 460, 200, children=slots + [text("Title", "召喚結果", 230, 180, 12, BROWN)])
    write_layout("csb/gacha/GachaTenRenResultSceneLayer.csb",
                 layer("GachaTenRenResultSceneLayer", [back, frame] + end_buttons(24)))
    pw, ph = 360, 170
    for name, title, message, play in (
            ("GachaRetryPopupLayer", "引き直し", "もう一度10連召喚を引き直しますか？", ("PlayButton", "引き直す")),
            ("GachaNotRetryPopupLayer", "確定", "この召喚結果で確定しますか？#n確定すると引き直せません。",
             ("DecisionButton", "確定する"))):
        write_layout("csb/gacha/%s.csb" % name, layer(name, [
            panel("PopupFrame", pw, ph, [text("TitleText", title, pw / 2, ph - 20, 13, BROWN),
                                         text("Text", message.replace("#n", "\n"), pw / 2, ph / 2, 11, INK,
                                              area=(pw - 40, 60))]),
            button(play[0], play[1], W / 2 - 70, 176 - ph / 2 - 22, "orange", w=124),
            button("CloseButton", "閉じる", W / 2 + 70, 176 - ph / 2 - 22, w=124)]))


def main():
    pictures("gacha")
    pictures("gacha_ten_ren")
    rope()
    summon()
    ten_ren()
    result_screen()
    sns_popups()
    ten_ren_layouts()


if __name__ == "__main__":
    main()
