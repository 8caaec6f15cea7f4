"""Draws the summoning screen's layouts and pictures under assets/ (subsystem 16): the poster
carousel with its page dot, the draw confirmation popups and their messages, the closed-draw
popup and the line-up popup with its rows; the posters of the fixture's summons, the ten-draw
counter and the campaign mark (the element icons are the party drawings').

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer; make_shop_art.py
runs it. The node names here are the ones the gacha screens bind:

- csb/gacha/GachaMainSceneLayer.csb: "PlayButton", "RenButton" (with "Text"), "ListButton",
  "ReturnButton", "BackButton", "NextButton", "PosterFrame" with "Node".
- csb/gacha/GachaMainSceneLayerMarker.csb: "Frame" with "Selected".
- csb/gacha/GachaCheckPopupLayer01.csb, 02, 03: "PopupFrame" with "TitleText" and "MessageNode";
  01 and 02 "ButtonPlay" (with "Text"), 02 also "ButtonStone", 03 "ButtonPlay01" to
  "ButtonPlay03"; each "ButtonClose".
- csb/gacha/GachaCheckPopupMessageLayer01.csb to 04: "SingleNode", "RenNode" with
  "CountFrame.NumText", "ConsumeFrame.NumText", "PossessionFrame.NumText", "CountText".
- csb/gacha/GachaNextPopupLayer.csb: "PopupFrame" with "TitleText"; "ButtonClose".
- csb/gacha/GachaListPopupLayer.csb: "PopupFrame" with "TitleText" and "ScrollNode";
  "PopupButton".
- csb/gacha/GachaListPopupTitleLayer.csb: "Frame" with "Text".
- csb/gacha/GachaListPopupIconLayer01.csb to 05: "IconNode01" up to "IconNode0n".
- csb/gacha/GachaListPopupCharaLayer.csb: "name", "rate", the sprite "element_icon", "up_arrow".
- csb/gacha/GachaListPopupRateLayer.csb: "Frame" with "RarityText0k", "NumText0k", "RateText0k"
  for k = 1 to 3.
"""
import banner_art
import make_art
import ui_frame_art
from csb_writer import node, write_layout
# The popups' frame and buttons are the shared popup pictures.
from ui_popup_art import BUTTONS, FRAME

W, H = 568, 320
WHITE = [255, 255, 255]
INK = [60, 45, 30]
BROWN = [90, 60, 30]
RED = [200, 40, 30]
INSETS = [15, 12, 18, 16]
FRAME_INSETS = [15, 15, 18, 18]
POSTER_W, POSTER_H = 428, 219
# The summoning screen's poster centre and the list popup's row width.
POSTER_CENTRE = [284, 176]
ROW_W = 380
# The posters of the fixture's summons: id -> (title, top colour, bottom colour).
POSTERS = {
    6501: ("PREMIUM", (250, 200, 90), (150, 60, 140)),
    6502: ("FRIEND", (140, 220, 160), (40, 110, 90)),
    6503: ("RETRY", (120, 180, 250), (40, 50, 140)),
    6504: ("FREE", (250, 240, 200), (200, 120, 60)),
    6505: ("OPENING", (200, 200, 200), (90, 90, 90)),
    6506: ("STEP UP", (250, 160, 160), (140, 40, 60)),
    6507: ("FIRST", (250, 230, 140), (60, 150, 120)),
}

def text(name, s, x, y, size=10, colour=INK, anchor=(0.5, 0.5), area=None, align="center", visible=True):
    fields = dict(text=s, fontSize=size, textColor=colour, anchor=list(anchor), position=[x, y], visible=visible)
    if area:
        fields.update(areaSize=list(area), hAlign=align, vAlign="center")
    return node("Text", name, **fields)


def button(name, label, x, y, colour="gray", w=110, h=30, visible=True):
    # The label is a child "Text", so that the code can rewrite it.
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], visible=visible,
                children=[text("Text", label, w / 2, h / 2, 11, WHITE)])


def plate(name, x, y, w, h, children=None, anchor=(0.5, 0.5), image=FRAME, visible=True):
    return node("Image", name, image=image, scale9=True, capInsets=FRAME_INSETS, anchor=list(anchor), position=[x, y],
                size=[w, h], visible=visible, children=children)


def panel(name, w, h, children, y=176):
    return node("Panel", name, backgroundImage=FRAME, scale9=True, capInsets=FRAME_INSETS, anchor=[0.5, 0.5],
                position=[W / 2, y], size=[w, h], children=children)


def layer(name, children, size=(W, H)):
    return node("Node", name, size=list(size), anchor=[0, 0], children=children)


# ---- the summoning screen ----

def main_screen():
    backdrop = node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[40, 30, 60, 255])
    frame = node("Node", "PosterFrame", anchor=[0.5, 0.5], position=POSTER_CENTRE, size=[POSTER_W, POSTER_H],
                 children=[node("Node", "Node", anchor=[0.5, 0.5], position=[POSTER_W / 2, POSTER_H / 2])])
    arrows = [node("Button", name, normal="image/gacha/summons_arrow%s.png" % side, anchor=[0.5, 0.5],
                   position=[x, POSTER_CENTRE[1]], size=[28, 44])
              for name, side, x in (("BackButton", "_left", 30), ("NextButton", "_right", W - 30))]
    buttons = [
        # The tutorial's summon is a single draw: its button sits in the middle, where the lesson
        # points.
        button("PlayButton", "1回召喚", 285, 28, "blue", w=124, h=34),
        button("RenButton", "10連召喚", 418, 28, "orange", w=124, h=34),
        button("ListButton", "ラインナップ", 522, 28, "gray", w=84, h=26),
        button("ReturnButton", "戻る", 52, 28, "gray", w=80, h=26),
    ]
    write_layout("csb/gacha/GachaMainSceneLayer.csb", layer("GachaMainSceneLayer", [backdrop, frame] + arrows + buttons))
    dot = node("Sprite", "Frame", image="image/gacha/summons_dot.png", anchor=[0.5, 0.5], position=[6, 6],
               size=[12, 12], children=[node("Sprite", "Selected", image="image/gacha/summons_dot_on.png",
                                             anchor=[0.5, 0.5], position=[6, 6], size=[12, 12])])
    write_layout("csb/gacha/GachaMainSceneLayerMarker.csb", layer("GachaMainSceneLayerMarker", [dot], size=(12, 12)))


# ---- the confirmation popups ----

def check_popups():
    pw, ph = 380, 200

    def frame(inner=None):
        return panel("PopupFrame", pw, ph, [
            text("TitleText", "", pw / 2, ph - 20, 13, BROWN),
            node("Node", "MessageNode", anchor=[0.5, 0.5], position=[pw / 2, ph / 2 - 10], size=[pw - 30, ph - 60])]
            + (inner or []))

    below = 176 - ph / 2 - 22
    write_layout("csb/gacha/GachaCheckPopupLayer01.csb", layer("GachaCheckPopupLayer01", [
        frame(), button("ButtonPlay", "召喚", W / 2 - 70, below, "orange", w=124),
        button("ButtonClose", "閉じる", W / 2 + 70, below, w=124)]))
    write_layout("csb/gacha/GachaCheckPopupLayer02.csb", layer("GachaCheckPopupLayer02", [
        frame(), button("ButtonPlay", "ruzで召喚", W / 2 - 130, below, "orange", w=110),
        button("ButtonStone", "召喚石で召喚", W / 2, below, "blue", w=110),
        button("ButtonClose", "閉じる", W / 2 + 130, below, w=110)]))
    write_layout("csb/gacha/GachaCheckPopupLayer03.csb", layer("GachaCheckPopupLayer03", [
        frame(), button("ButtonPlay01", "召喚石(銅)", W / 2 - 150, below, "orange", w=94),
        button("ButtonPlay02", "召喚石(銀)", W / 2 - 50, below, "orange", w=94),
        button("ButtonPlay03", "召喚石(金)", W / 2 + 50, below, "orange", w=94),
        button("ButtonClose", "閉じる", W / 2 + 150, below, w=94)]))
    mw, mh = pw - 30, ph - 60
    for number, currency, unit in ((1, "ruz", "ruz"), (2, "召喚石", "個"), (3, "フレンドポイント", "pt"),
                                   (4, "無料", "")):
        def line(name, caption, y):
            return plate(name, mw / 2, y, mw - 20, 24, children=[
                text("Caption", caption, 12, 12, 10, anchor=(0, 0.5)),
                text("NumText", "0", mw - 60, 12, 11, anchor=(1, 0.5)),
                text("Unit", unit, mw - 54, 12, 10, anchor=(0, 0.5))])
        children = [
            node("Node", "SingleNode", anchor=[0, 0], position=[0, 0], size=[mw, mh], children=[
                text("Text", "%sで1回召喚します" % currency if number != 4 else "無料で1回召喚します", mw / 2, mh - 12, 11)]),
            node("Node", "RenNode", anchor=[0, 0], position=[0, 0], size=[mw, mh], children=[
                text("Text", "%sでまとめて召喚します" % currency, mw / 2 - 40, mh - 12, 11),
                plate("CountFrame", mw - 60, mh - 12, 90, 22, children=[
                    text("Caption", "10連回数", 8, 11, 8, anchor=(0, 0.5)),
                    text("NumText", "0", 82, 11, 10, RED, anchor=(1, 0.5))])]),
            line("ConsumeFrame", "消費", mh - 42),
            line("PossessionFrame", "所持", mh - 70),
            text("CountCaption", "召喚できる回数", mw / 2 + 40, 10, 9, anchor=(1, 0.5)),
            text("CountText", "0", mw / 2 + 70, 10, 11, RED, anchor=(1, 0.5)),
            text("CountUnit", "回", mw / 2 + 72, 10, 9, anchor=(0, 0.5)),
        ]
        write_layout("csb/gacha/GachaCheckPopupMessageLayer%02d.csb" % number,
                     layer("GachaCheckPopupMessageLayer%02d" % number, children, size=(mw, mh)))
    nh = 150
    write_layout("csb/gacha/GachaNextPopupLayer.csb", layer("GachaNextPopupLayer", [
        panel("PopupFrame", 340, nh, [
            text("TitleText", "", 170, nh - 20, 13, BROWN),
            text("Text", "この召喚は終了しました。", 170, nh / 2 - 8, 11)]),
        button("ButtonClose", "閉じる", W / 2, 176 - nh / 2 - 22, w=124)]))


# ---- the line-up popup ----

def list_popup():
    pw, ph = 440, 270
    write_layout("csb/gacha/GachaListPopupLayer.csb", layer("GachaListPopupLayer", [
        panel("PopupFrame", pw, ph, [
            text("TitleText", "", pw / 2, ph - 18, 13, BROWN),
            node("Node", "ScrollNode", anchor=[0.5, 0.5], position=[pw / 2, ph / 2 - 12], size=[ROW_W, 220])], y=180),
        button("PopupButton", "閉じる", W / 2, 26, w=124)]))
    write_layout("csb/gacha/GachaListPopupTitleLayer.csb", layer("GachaListPopupTitleLayer", [
        plate("Frame", ROW_W / 2, 13, ROW_W - 10, 24, image=BUTTONS["blue"],
              children=[text("Text", "", (ROW_W - 10) / 2, 12, 11, WHITE)])], size=(ROW_W, 26)))
    for n in range(1, 6):
        step = ROW_W / 5
        slots = [node("Node", "IconNode%02d" % (i + 1), anchor=[0.5, 0.5], position=[step * (i + 0.5), 38],
                      size=[68, 68]) for i in range(n)]
        write_layout("csb/gacha/GachaListPopupIconLayer%02d.csb" % n,
                     layer("GachaListPopupIconLayer%02d" % n, slots, size=(ROW_W, 76)))
    write_layout("csb/gacha/GachaListPopupCharaLayer.csb", layer("GachaListPopupCharaLayer", [
        node("Sprite", "element_icon", image="image/chara/element/chara_other09.png", anchor=[0.5, 0.5],
             position=[24, 12], size=[18, 18]),
        text("name", "", 40, 12, 10, anchor=(0, 0.5)),
        node("Sprite", "up_arrow", image="image/gacha/summons_up_arrow.png", anchor=[0.5, 0.5],
             position=[ROW_W - 110, 12], size=[14, 16], visible=False),
        text("rate", "0.000%", ROW_W - 20, 12, 10, anchor=(1, 0.5))], size=(ROW_W, 24)))
    rows = []
    for k in range(1, 4):
        y = 78 - k * 22
        rows += [text("RarityText%02d" % k, "", 60, y, 11, anchor=(0.5, 0.5)),
                 text("NumText%02d" % k, "", 190, y, 11, anchor=(1, 0.5)),
                 text("Unit%02d" % k, "体", 194, y, 9, anchor=(0, 0.5)),
                 text("RateText%02d" % k, "", 320, y, 11, anchor=(1, 0.5)),
                 text("Percent%02d" % k, "%", 324, y, 9, anchor=(0, 0.5))]
    write_layout("csb/gacha/GachaListPopupRateLayer.csb", layer("GachaListPopupRateLayer", [
        plate("Frame", ROW_W / 2, 40, ROW_W - 20, 76, children=[
            text("RarityCaption", "レアリティ", 60, 66, 8), text("NumCaption", "体数", 180, 66, 8),
            text("RateCaption", "確率", 310, 66, 8)] + rows)], size=(ROW_W, 80)))


# ---- pictures ----

def posters():
    s = 2
    for gacha_id, (title, top, bottom) in POSTERS.items():
        motif = {"PREMIUM": "gem", "FRIEND": "heart", "RETRY": "star", "FREE": "gift", "OPENING": "fall",
                 "STEP UP": "star"}.get(title, "star")
        banner_art.poster(POSTER_W * s, POSTER_H * s, title, top, bottom, motif, subtitle="SUMMON", seed=gacha_id).save(
            "image/gacha/poster/summons_poster%02d.png" % gacha_id)


def counter():
    back = make_art.Image(240, 44)
    back.round_rect(0, 0, 240, 44, 12, (30, 20, 40, 200))
    ui_frame_art.centred_text(back, "10 DRAW BONUS", 96, 22, 2, (255, 230, 160, 255))
    back.save("image/gacha/summons_line03.png")
    # Three steps of a ten-draw series: _01 the frame, _02 and _03 the first and second marks lit,
    # _04 the third step's whole frame.
    frame = make_art.Image(80, 28)
    for i in range(3):
        frame.round_rect(4 + i * 25, 4, 24 + i * 25, 24, 4, (120, 110, 130, 255))
    frame.save("image/gacha/summons_line03_01.png")
    for name, lit in (("02", 1), ("03", 2)):
        img = make_art.Image(80, 28)
        for i in range(lit):
            img.round_rect(6 + i * 25, 6, 22 + i * 25, 22, 3, (250, 200, 60, 255))
        img.save("image/gacha/summons_line03_%s.png" % name)
    full = make_art.Image(80, 28)
    for i in range(3):
        full.round_rect(4 + i * 25, 4, 24 + i * 25, 24, 4, (250, 120, 60, 255))
    full.save("image/gacha/summons_line03_04.png")


def marks():
    for name, colour in (("summons_dot", (120, 110, 140, 255)), ("summons_dot_on", (250, 220, 90, 255))):
        img = make_art.Image(24, 24)
        img.ellipse(12, 12, 9, 9, colour)
        img.save("image/gacha/%s.png" % name)
    for side, flip in (("_left", True), ("_right", False)):
        img = make_art.Image(56, 88)
        for y in range(88):
            half = 44 - abs(y - 44)
            for x in range(half):
                img.put(55 - x if flip else x + 6, y, (250, 230, 170, 255))
        img.save("image/gacha/summons_arrow%s.png" % side)
    up = make_art.Image(100, 36)
    up.round_rect(0, 0, 100, 36, 10, (220, 50, 40, 255))
    ui_frame_art.centred_text(up, "UP", 50, 18, 3, (255, 255, 255, 255))
    up.save("image/icon/summons_font01.png")
    arrow = make_art.Image(28, 32)
    for y in range(16):
        arrow.rect(14 - y, y, 14 + y, y + 1, (220, 50, 40, 255))
    arrow.rect(8, 16, 20, 32, (220, 50, 40, 255))
    arrow.save("image/gacha/summons_up_arrow.png")


def main():
    main_screen()
    check_popups()
    list_popup()
    posters()
    counter()
    marks()


if __name__ == "__main__":
    main()
