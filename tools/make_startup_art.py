#!/usr/bin/env python3
"""The start-up road's layouts and pictures (src/startup, and src/home as it comes): the takeover
popup, the one-time-password popup and the frame of their input fields. Run it again after
changing a drawing: `python3 tools/make_startup_art.py`.

The node names here are the ones the code binds:

- csb/basic/TakeoverPopup.csb: "background" with "text", "sprite" (the input state), "text_fail",
  "sprite_fail" (the failure state), "image_id.edit" and "image_pass.edit" (replaced by edit
  boxes); the buttons "button_send" and "button_close".
- csb/basic/OneTimePasswordCreatePopup.csb: "background" with "edit" (replaced by an edit box);
  the buttons "button_send" and "button_close".
- image/UI/frame/00_base/frame22.png: the input fields' background.
- csb/basic/TermsOfServicePopup.csb: "Popup" with the buttons "TermsOfServiceBtn" and "AcceptBtn".
- csb/basic/TitleMenuPopup.csb: "background" with "button_info", "button_qa", "button_inquiry",
  "button_redownload" and "button_takeover"; the close button "button_close".
- csb/basic/InputNamePopup.csb: "Popup" with "Input" (replaced by an edit box); "AcceptBtn".
- csb/basic/90101_basic_qres_popup_00_layer.csb: "popup_frame01_2" with "Text_1_0" (the quest)
  and "Text_1_0_0" (its difficulty); the buttons "button_1" (resume) and "button_4" (give up).
- csb/basic/DownloadScene.csb: "BG", "Loading" ("Bar", "Percent", "Nums"), "Note", "InfoBtn" and
  the showcase "Frame" ("Rarity_N" .. "Rarity_LR", "Name", "Race.Value", "Attribute.Value",
  "Cost.Value", "Story", "Stage", "StageFrame.Top").
- the title's movies under flash/lwf/: title/title.lwf ("start", "loop", the event "start_end"),
  title_menu/menu_btn.lwf, game_start/gamestart_btn.lwf, take_over/takeover_btn.lwf (each with
  "push") and touch_start/touchstart.lwf; the logo image/UI/bg/00_base/basic_other03.png.
"""
import os

import make_art
import ui_frame_art
from csb_writer import node, write_layout
from lwf_writer import write_movie

W, H = 568, 320
BROWN = [90, 60, 30]
DARK = [60, 50, 40]
RED = [200, 40, 40]
WHITE = [255, 255, 255]
FIELD_IMAGE = "image/UI/frame/00_base/frame22.png"


def text(name, s, x, y, size=10, colour=DARK, **fields):
    return node("Text", name, text=s, fontSize=size, textColor=colour, anchor=[0.5, 0.5], position=[x, y],
                hAlign="center", vAlign="center", **fields)


def panel(children):
    """The popups' frame, its top below the header of the screens that show one (the support
    screen opens the password popup)."""
    return node("Panel", "background", backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=[284, 170], size=[400, 220],
                children=children)


def button(name, title, image, x):
    return node("Button", name, normal="image/UI/popup/%s.png" % image, scale9=True, capInsets=[15, 12, 18, 16],
                anchor=[0.5, 0.5], position=[x, 82], size=[140, 40], title=title, titleFontSize=13,
                titleColor=WHITE)


def field(name, caption, y):
    """A caption and, to its right, the place of an edit box ("edit")."""
    return node("Node", name, anchor=[0, 0], position=[0, 0], children=[
        text("caption", caption, 82, y, 10, BROWN),
        node("Node", "edit", anchor=[0.5, 0.5], position=[240, y], size=[200, 26])])


def takeover_layout():
    background = panel([
        text("title", "データ引継ぎ", 200, 198, 14, BROWN),
        node("Sprite", "sprite", image="image/startup/takeover_key.png", anchor=[0.5, 0.5], position=[44, 160]),
        text("text", "前の端末で発行した引継ぎIDと\nパスワードを入力してください", 210, 160, 10,
             areaSize=[300, 40]),
        node("Sprite", "sprite_fail", image="image/startup/takeover_fail.png", anchor=[0.5, 0.5],
             position=[44, 160]),
        text("text_fail", "引継ぎIDかパスワードが\n違います", 210, 160, 10, RED, areaSize=[300, 40]),
        field("image_id", "引継ぎID", 118),
        field("image_pass", "パスワード", 84),
    ])
    root = node("Node", "TakeoverPopup", size=[W, H], anchor=[0, 0], children=[
        background, button("button_close", "閉じる", "button_gray", 204), button("button_send", "送信", "button_orange", 364)])
    write_layout("csb/basic/TakeoverPopup.csb", root)


def one_time_password_layout():
    background = panel([
        text("title", "引継ぎパスワード発行", 200, 198, 14, BROWN),
        text("text", "引継ぎ用のパスワードを発行して\n入力したメールアドレスに送ります", 200, 156, 10,
             areaSize=[340, 40]),
        node("Node", "edit", anchor=[0.5, 0.5], position=[200, 104], size=[300, 26]),
    ])
    root = node("Node", "OneTimePasswordCreatePopup", size=[W, H], anchor=[0, 0], children=[
        background, button("button_close", "閉じる", "button_gray", 204), button("button_send", "送信", "button_orange", 364)])
    write_layout("csb/basic/OneTimePasswordCreatePopup.csb", root)


def field_frame():
    img = make_art.Image(48, 32)
    img.round_rect(0, 0, 48, 32, 8, (150, 110, 60, 255))
    img.round_rect(3, 3, 45, 29, 6, (255, 252, 240, 255))
    img.save(FIELD_IMAGE)


def marks():
    key = make_art.Image(40, 40)
    key.ellipse(13, 20, 10, 10, (232, 190, 90, 255))
    key.ellipse(13, 20, 4, 4, (150, 110, 40, 255))
    key.rect(21, 18, 38, 23, (232, 190, 90, 255))
    key.rect(30, 23, 34, 30, (232, 190, 90, 255))
    key.save("image/startup/takeover_key.png")
    fail = make_art.Image(40, 40)
    fail.ellipse(20, 20, 18, 18, (200, 40, 40, 255))
    for i in range(-9, 10):
        fail.rect(20 + i - 2, 20 + i - 2, 20 + i + 2, 20 + i + 2, (255, 255, 255, 255))
        fail.rect(20 + i - 2, 20 - i - 2, 20 + i + 2, 20 - i + 2, (255, 255, 255, 255))
    fail.save("image/startup/takeover_fail.png")


def popup_button(name, title, image, x, y, w=140, h=40):
    return node("Button", name, normal="image/UI/popup/%s.png" % image, scale9=True, capInsets=[15, 12, 18, 16],
                anchor=[0.5, 0.5], position=[x, y], size=[w, h], title=title, titleFontSize=13, titleColor=WHITE)


def framed(name, size, position, children):
    return node("Panel", name, backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=position, size=size, children=children)


def terms_layout():
    popup = framed("Popup", [420, 220], [284, 180], [
        text("title", "利用規約", 210, 196, 14, BROWN),
        text("text", "ゲームを始める前に利用規約をお読みください。\n「同意する」を押すと利用規約に同意したものとみなします。",
             210, 120, 10, areaSize=[380, 80])])
    root = node("Node", "TermsOfServicePopup", size=[W, H], anchor=[0, 0], children=[
        popup, popup_button("TermsOfServiceBtn", "利用規約", "button_blue", 204, 92),
        popup_button("AcceptBtn", "同意する", "button_orange", 364, 92)])
    write_layout("csb/basic/TermsOfServicePopup.csb", root)


def title_menu_layout():
    rows = [("button_info", "お知らせ", 170, 190), ("button_qa", "よくある質問", 330, 190),
            ("button_inquiry", "お問い合わせ", 170, 140), ("button_redownload", "データ再ダウンロード", 330, 140),
            ("button_takeover", "データ引継ぎ", 170, 90)]
    background = framed("background", [400, 240], [284, 170], [text("title", "メニュー", 200, 218, 14, BROWN)] + [
        popup_button(name, title, "button_blue", x - 60, y - 50, 160, 36) for name, title, x, y in rows])
    root = node("Node", "TitleMenuPopup", size=[W, H], anchor=[0, 0], children=[
        background, popup_button("button_close", "閉じる", "button_gray", 284, 30)])
    write_layout("csb/basic/TitleMenuPopup.csb", root)


def input_name_layout():
    popup = framed("Popup", [380, 180], [284, 190], [
        text("title", "名前を入力してください", 190, 150, 14, BROWN),
        text("text", "あとから変更することはできません", 190, 122, 10),
        node("Node", "Input", anchor=[0.5, 0.5], position=[190, 80], size=[240, 30])])
    root = node("Node", "InputNamePopup", size=[W, H], anchor=[0, 0], children=[
        popup, popup_button("AcceptBtn", "決定", "button_orange", 284, 76)])
    write_layout("csb/basic/InputNamePopup.csb", root)


def quest_restart_layout():
    popup = framed("popup_frame01_2", [400, 200], [284, 185], [
        text("Text_1", "中断したクエストがあります。再開しますか？", 200, 160, 12, BROWN),
        text("Text_1_0", "", 200, 112, 13),
        text("Text_1_0_0", "", 200, 84, 11, RED),
        text("Text_2", "諦めると報酬は得られません", 200, 40, 9)])
    root = node("Node", "QuestRestartPopup", size=[W, H], anchor=[0, 0], children=[
        popup, popup_button("button_4", "諦める", "button_gray", 204, 62),
        popup_button("button_1", "再開する", "button_orange", 364, 62)])
    write_layout("csb/basic/90101_basic_qres_popup_00_layer.csb", root)


def download_layout():
    rarities = [node("Sprite", "Rarity_" + r, image="image/startup/rarity_%s.png" % r.lower(), anchor=[0.5, 0.5],
                     position=[300, 196], visible=False) for r in ("N", "R", "SR", "UR", "LR")]

    def row(name, caption, y):
        return node("Node", name, anchor=[0, 0], position=[300, y], children=[
            text("Caption", caption, 30, 0, 10, BROWN), text("Value", "", 120, 0, 11)])

    frame = node("Panel", "Frame", backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                 capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=[284, 178], size=[520, 220], children=rarities + [
        node("Panel", "StageFrame", anchor=[0, 0], position=[14, 14], size=[240, 192],
             backgroundImage="image/startup/stage.png", scale9=True, capInsets=[8, 8, 8, 8], children=[
                 text("Top", "", 120, 180, 10, BROWN)]),
        node("Node", "Stage", anchor=[0, 0], position=[14, 14], size=[240, 170]),
        text("Name", "", 390, 196, 14, BROWN),
        row("Race", "種族", 166), row("Attribute", "属性", 144), row("Cost", "コスト", 122),
        text("Story", "", 390, 62, 9, areaSize=[230, 80])])
    root = node("Node", "DownloadScene", size=[W, H], anchor=[0, 0], children=[
        node("Sprite", "BG", image="image/startup/download_bg.png", anchor=[0, 0], position=[0, 0]),
        frame,
        node("Node", "Loading", anchor=[0, 0], position=[0, 0], children=[
            node("Sprite", "BarFrame", image="image/startup/bar_frame.png", anchor=[0.5, 0.5], position=[284, 46]),
            node("LoadingBar", "Bar", image="image/startup/bar.png", anchor=[0.5, 0.5], position=[284, 46],
                 size=[400, 12], percent=0),
            text("Percent", "  0%", 284, 64, 12, WHITE, outline={"color": [0, 0, 0], "size": 1}),
            text("Nums", "0/0", 470, 64, 10, WHITE, outline={"color": [0, 0, 0], "size": 1})]),
        text("Note", "", 284, 22, 11, WHITE, outline={"color": [0, 0, 0], "size": 1}),
        popup_button("InfoBtn", "お知らせ", "button_blue", 510, 300, 90, 30)])
    write_layout("csb/basic/DownloadScene.csb", root)


def download_pictures():
    bg = make_art.Image(1136, 640)
    for y in range(0, 640, 2):
        c = (40 + y * 60 // 640, 70 + y * 80 // 640, 120 + y * 80 // 640, 255)
        bg.rect(0, y, 1136, y + 2, c)
    bg.save("image/startup/download_bg.png")
    stage = make_art.Image(48, 48)
    stage.round_rect(0, 0, 48, 48, 8, (120, 90, 50, 255))
    stage.round_rect(3, 3, 45, 45, 6, (210, 235, 200, 255))
    stage.save("image/startup/stage.png")
    bar = make_art.Image(400, 12)
    bar.round_rect(0, 0, 400, 12, 5, (120, 220, 90, 255))
    bar.rect(4, 2, 396, 5, (190, 250, 170, 255))
    bar.save("image/startup/bar.png")
    frame = make_art.Image(408, 20)
    frame.round_rect(0, 0, 408, 20, 8, (40, 30, 20, 255))
    frame.round_rect(2, 2, 406, 18, 7, (80, 70, 60, 255))
    frame.save("image/startup/bar_frame.png")
    colours = {"n": (150, 150, 150), "r": (80, 140, 220), "sr": (230, 180, 40), "ur": (200, 80, 220), "lr": (230, 60, 60)}
    for name, c in colours.items():
        img = make_art.Image(48, 24)
        img.round_rect(0, 0, 48, 24, 6, c + (255,))
        img.text_centred(name.upper(), 24, 12, 2, (255, 255, 255, 255))
        img.save("image/startup/rarity_%s.png" % name)


def title_picture():
    import chara_art
    import terrain_art
    w, h = 1136, 640
    img = make_art.Image(w, h)
    img.bands(0, 0, w, 408, (64, 96, 180), (250, 200, 150), 12)
    img.ellipse(568, 408, 70, 70, (255, 236, 170, 255))
    for cx, cy, r in ((150, 90, 40), (210, 80, 50), (930, 120, 46), (990, 108, 56), (560, 60, 36)):
        img.ellipse(cx, cy, r * 1.6, r * 0.7, (255, 246, 236, 235))
    rng = terrain_art.Random(31)
    for x0 in range(-120, w, 180):
        peak = 300 + rng.between(-30, 30)
        img.polygon([(x0, 420), (x0 + 130, peak), (x0 + 280, 420)], (120, 116, 150, 255))
        img.polygon([(x0 + 100, peak + 22), (x0 + 130, peak), (x0 + 160, peak + 22)], (240, 240, 250, 255))
    img.rect(0, 410, w, h, (112, 170, 84, 255))
    img.ellipse(180, 520, 260, 90, (90, 146, 66, 255))
    # The road from the castle down to the viewer.
    img.polygon([(905, 550), (945, 550), (760, h), (640, h)], (214, 190, 134, 255))
    # The castle, clear below the name's plate.
    stone, dark, roof = (214, 206, 190, 255), (48, 34, 26, 255), (190, 60, 50, 255)
    dy = 80
    img.ellipse(930, 470 + dy, 230, 70, (100, 156, 74, 255))
    for x0, y0, x1, y1 in ((840, 350, 1010, 470), (820, 310, 860, 470), (990, 310, 1030, 470), (895, 290, 955, 470)):
        img.rect(x0 - 4, y0 - 4 + dy, x1 + 4, y1 + 2 + dy, dark)
        img.rect(x0, y0 + dy, x1, y1 + dy, stone)
    for x0, x1, y in ((816, 864, 310), (986, 1034, 310), (890, 960, 290)):
        img.polygon([(x0 - 4, y + 2 + dy), ((x0 + x1) / 2, y - 58 + dy), (x1 + 4, y + 2 + dy)], dark)
        img.polygon([(x0, y + dy), ((x0 + x1) / 2, y - 52 + dy), (x1, y + dy)], roof)
    for x in range(846, 1006, 22):
        img.rect(x, 338 + dy, x + 12, 350 + dy, stone)
    img.round_rect(906, 420 + dy, 944, 470 + dy, 18, (96, 64, 40, 255))
    for x, y in ((870, 380), (976, 380), (918, 330), (836, 340), (1006, 340)):
        img.round_rect(x, y + dy, x + 12, y + 18 + dy, 4, (250, 230, 150, 255))
    for x in (840, 1010):
        img.rect(x, 222 + dy, x + 4, 258 + dy, dark)
        img.rect(x + 4, 222 + dy, x + 30, 238 + dy, (230, 70, 50, 255))
    for x in range(20, w, 96):
        if not 700 < x < 1060:
            terrain_art.tree(img, x, 430 + (x // 96 % 2) * 8, 1.6, terrain_art.THEMES["meadow"])
    # A hero on the near hill, looking towards the castle.
    hero = chara_art.look_of(1, 1, 3, 1, 1)
    chara_art.figure(chara_art.Pen(img, 110, 330, 0.6, mirror=True), hero)
    # The name on its plate.
    img.round_rect(156, 146, 980, 294, 34, (250, 226, 150, 255))
    img.round_rect(164, 154, 972, 286, 28, (46, 34, 86, 235))
    ui_frame_art.centred_text(img, "MIVY SAGA", 568, 220, 14, (255, 226, 110, 255), (90, 50, 20, 255))
    return img


def title_movies():
    # The title picture (pixels 1136 x 640, shown at half scale): a dawn sky over far mountains,
    # the castle on its hill to the right, the road leading to it, a hero looking on from the
    # left, and the name on its plate above them all, nothing under it.
    img = title_picture()
    img.save("flash/lwf/title/title_bg.png")
    write_movie("title/title.lwf", {
        "version": 1, "stage": [1136, 640], "fps": 30, "images": ["title_bg.png"],
        "root": {"frames": 60, "labels": {"start": 1, "loop": 31}, "events": {"30": ["start_end"]},
                 "jumps": {"60": "loop"}, "children": [
                     {"name": "bg_mc", "movie": {"image": "title_bg.png", "size": [1136, 640]},
                      "keys": [[1, 0, -40], [30, 0, 0]]}]}})

    def button_movie(rel, image, w, h, label, fill):
        picture = make_art.Image(w, h)
        picture.round_rect(0, 0, w, h, min(w, h) // 3, (90, 50, 20, 255))
        picture.round_rect(4, 4, w - 4, h - 4, min(w, h) // 3 - 3, fill)
        scale = max(2, min(h // 22, (w - 24) // (6 * len(label))))
        picture.text_centred(label, w // 2, h // 2, scale, (255, 255, 255, 255))
        folder = os.path.dirname(rel)
        picture.save("flash/lwf/%s/%s" % (folder, image))
        write_movie(rel, {
            "version": 1, "stage": [w, h], "fps": 30, "images": [image],
            "root": {"frames": 20, "labels": {"wait": 1, "push": 11}, "stop": [10, 20], "children": [
                {"name": "button_mc", "movie": {"image": image, "size": [w, h]},
                 "keys": [[11, 0, 0], [14, 0, 6], [18, 0, 0]]}]}})

    button_movie("title_menu/menu_btn.lwf", "menu_btn.png", 120, 120, "MENU", (70, 110, 180, 255))
    button_movie("game_start/gamestart_btn.lwf", "gamestart_btn.png", 400, 96, "GAME START", (230, 120, 40, 255))
    button_movie("take_over/takeover_btn.lwf", "takeover_btn.png", 320, 70, "TAKEOVER", (80, 150, 90, 255))
    touch = make_art.Image(520, 80)
    touch.text_centred("TOUCH START", 260, 40, 7, (255, 255, 255, 255))
    touch.save("flash/lwf/touch_start/touchstart.png")
    write_movie("touch_start/touchstart.lwf", {
        "version": 1, "stage": [520, 80], "fps": 30, "images": ["touchstart.png"],
        "root": {"frames": 40, "labels": {"start": 1}, "jumps": {"40": "start"}, "children": [
            {"name": "text_mc", "from": 1, "to": 30, "movie": {"image": "touchstart.png", "size": [520, 80]}}]}})
    logo = make_art.Image(300, 120)
    logo.round_rect(0, 0, 300, 120, 20, (250, 240, 220, 255))
    logo.round_rect(6, 6, 294, 114, 16, (200, 60, 60, 255))
    logo.text_centred("MIVY", 150, 60, 9, (255, 255, 255, 255))
    logo.save("image/UI/bg/00_base/basic_other03.png")


def main():
    field_frame()
    marks()
    takeover_layout()
    one_time_password_layout()
    terms_layout()
    title_menu_layout()
    input_name_layout()
    quest_restart_layout()
    download_layout()
    download_pictures()
    title_movies()


if __name__ == "__main__":
    main()
