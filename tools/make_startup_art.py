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
"""
import make_art
from csb_writer import node, write_layout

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
    return node("Panel", "background", backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=[284, 178], size=[400, 240],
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
        text("title", "データ引継ぎ", 200, 218, 14, BROWN),
        node("Sprite", "sprite", image="image/startup/takeover_key.png", anchor=[0.5, 0.5], position=[44, 180]),
        text("text", "前の端末で発行した引継ぎIDと\nパスワードを入力してください", 210, 180, 10,
             areaSize=[300, 40]),
        node("Sprite", "sprite_fail", image="image/startup/takeover_fail.png", anchor=[0.5, 0.5],
             position=[44, 180]),
        text("text_fail", "引継ぎIDかパスワードが\n違います", 210, 180, 10, RED, areaSize=[300, 40]),
        field("image_id", "引継ぎID", 138),
        field("image_pass", "パスワード", 104),
    ])
    root = node("Node", "TakeoverPopup", size=[W, H], anchor=[0, 0], children=[
        background, button("button_close", "閉じる", "button_gray", 204), button("button_send", "送信", "button_orange", 364)])
    write_layout("csb/basic/TakeoverPopup.csb", root)


def one_time_password_layout():
    background = panel([
        text("title", "引継ぎパスワード発行", 200, 218, 14, BROWN),
        text("text", "引継ぎ用のパスワードを発行して\n入力したメールアドレスに送ります", 200, 176, 10,
             areaSize=[340, 40]),
        node("Node", "edit", anchor=[0.5, 0.5], position=[200, 124], size=[300, 26]),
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


def main():
    field_frame()
    marks()
    takeover_layout()
    one_time_password_layout()


if __name__ == "__main__":
    main()
