#!/usr/bin/env python3
"""Draws the art of the story conversations under assets/: the conversation's control layout
(message frame, name plate, backlog and skip buttons) and its skip popup, the message frame's
pictures and end marker, the portraits of the fixture world's characters with the mask that fades
them across their width, the backlog's frame and return button, and the choice buttons' atlas;
through tutorial_art.py, the tutorials' overlays, popups and reward names; and through
replay_art.py, the replay's layouts and pictures.

Pure Python; the PNG writing is make_art.py's, the layouts csb_writer.py's, and the character
looks and heads make_ui_art.py's. Run it again after changing a drawing:
`python3 tools/make_story_art.py`.
"""
import make_art
import replay_art
import tutorial_art
import ui_frame_art
from csb_writer import node, write_layout

WHITE = (255, 255, 255, 255)
DARK = (30, 24, 20, 255)
INK = (20, 24, 48, 255)

CONTROL_LAYOUT = "csb/conversation/01300_conversation_control_00_layer.csb"
SKIP_POPUP_LAYOUT = "csb/conversation/91200_conversation_skip_popup_00_layer.csb"
UI = "image/UI/conversation/"


def image(w, h):
    return make_art.Image(w, h)


# ---- the message frame ----

def message_frame():
    """A dark blue glass panel with a light rim; nine-sliced by the layout."""
    img = image(120, 60)
    img.round_rect(0, 0, 120, 60, 14, (200, 215, 255, 230))
    ui_frame_art.vertical_gradient(img, 3, 3, 117, 57, (40, 52, 110, 225), (14, 18, 46, 235), 11)
    img.save(UI + "messageFrame.png")


def name_frame():
    img = image(80, 40)
    img.round_rect(0, 0, 80, 40, 12, (255, 235, 250, 255))
    ui_frame_art.vertical_gradient(img, 3, 3, 77, 37, (170, 70, 180, 255), (100, 30, 120, 255), 9)
    img.save(UI + "nameFrame.png")


def small_button(label, rel, base):
    img = image(112, 44)
    img.round_rect(0, 2, 112, 44, 12, (0, 0, 0, 120))
    img.round_rect(0, 0, 112, 42, 12, (235, 235, 255, 255))
    ui_frame_art.vertical_gradient(img, 3, 3, 109, 39, base, tuple(int(c * 0.6) for c in base[:3]) + (255,), 9)
    ui_frame_art.centred_text(img, label, 56, 21, 3, WHITE)
    img.save(rel)


def text_end():
    """The end marker: a small downward triangle."""
    img = image(20, 14)
    for y in range(14):
        half = 10 * (1 - y / 13)
        img.rect(int(10 - half), y, int(10 + half + 0.5), y + 1, WHITE)
    img.save(UI + "textEnd.png")


# ---- portraits ----

def portrait_mask():
    """White, clear at the left edge and opaque from the middle on: the portrait fades in from
    the left. Only its middle row is read; every row is the same."""
    img = image(128, 4)
    for x in range(128):
        a = min(255, int(255 * x / 63))
        img.rect(x, 0, x + 1, 4, (255, 255, 255, a))
    img.save("image/chara/mask_detail.png")


# ---- the backlog ----

def backlog_frame():
    w, h = 880, 560
    img = image(w, h)
    img.round_rect(0, 0, w, h, 24, (210, 200, 255, 235))
    img.round_rect(6, 6, w - 6, h - 6, 20, (24, 20, 52, 235))
    for y in range(16, h - 16, 180):
        img.rect(30, y + 172, w - 30, y + 174, (120, 110, 180, 160))
    img.save(UI + "backlogFrame.png")


def return_button():
    # The same grey pill and words as every other back button.
    ui_frame_art.back_pill(180, 56).save("image/UI/button/00_base/return_button01.png")
    caption = image(80, 30)
    ui_frame_art.back_caption(caption, 40, 13, 2)
    caption.save("image/UI/font/00_base/return_font04.png")


# ---- the choice buttons' atlas ----

def choice_atlas():
    """"image/UI/00_base_3.png" with its property list, holding the choice button's frame."""
    frame_name = "image/UI/frame/00_base/frame03.png"
    w, h = 440, 76
    frame = image(w, h)
    frame.round_rect(0, 0, w, h, 20, (240, 214, 150, 255))
    ui_frame_art.vertical_gradient(frame, 4, 4, w - 4, h - 4, (96, 62, 120, 255), (52, 30, 70, 255), 16)
    frame.round_rect(10, 8, w - 10, h // 2 - 2, 12, (255, 255, 255, 40))
    sheet = image(512, 80)
    sheet.blit(frame, 0, 0)
    sheet.save("image/UI/00_base_3.png")
    make_art.write_atlas_plist("image/UI/00_base_3.plist", [(frame_name, 0, 0, w, h)], "00_base_3.png")


# ---- layouts ----

def control_layout():
    """The message frame to the right of the speaker's portrait (which the player places with its
    top-right corner at (166.5, 143)); the player puts the message box at the frame's left + 50."""
    frame = node("Panel", "frame", position=[367, 4], anchor=[0.5, 0], size=[394, 104],
                 backgroundImage=UI + "messageFrame.png", scale9=True, capInsets=[12, 12, 36, 6], children=[
                     node("Panel", "nameFrame", position=[64, 104], anchor=[0.5, 0.5], size=[116, 24],
                          backgroundImage=UI + "nameFrame.png", scale9=True, capInsets=[10, 8, 20, 4], children=[
                              node("Text", "name", text="", position=[58, 12], anchor=[0.5, 0.5], fontSize=13,
                                   textColor=[255, 255, 255], hAlign="center", vAlign="center")]),
                     node("Button", "logButton", position=[300, 104], anchor=[0.5, 0.5], size=[56, 22],
                          normal=UI + "logButton.png", pressedZoom=True),
                     node("Button", "skipButton", position=[360, 104], anchor=[0.5, 0.5], size=[56, 22],
                          normal=UI + "skipButton.png", pressedZoom=True)])
    root = node("Node", "Layer", size=[568, 320], children=[
        node("Node", "rootLayer", size=[568, 320], children=[frame])])
    write_layout(CONTROL_LAYOUT, root)


def skip_popup_layout():
    root = node("Node", "Layer", size=[568, 320], children=[
        node("Panel", "frame", position=[284, 178], anchor=[0.5, 0.5], size=[320, 130],
             backgroundImage="image/UI/popup/popup_frame.png", scale9=True, capInsets=[15, 15, 18, 18], children=[
                 node("Text", "title", text="スキップ", position=[160, 104], anchor=[0.5, 0.5], fontSize=16,
                      textColor=[90, 60, 30], hAlign="center", vAlign="center"),
                 node("Text", "text", text="会話をスキップしますか？", position=[160, 62], anchor=[0.5, 0.5],
                      fontSize=14, textColor=[60, 50, 40], hAlign="center", vAlign="center")]),
        node("Button", "cancelButton", position=[214, 96], anchor=[0.5, 0.5], size=[120, 40],
             normal="image/UI/popup/button_gray.png", scale9=True, capInsets=[15, 12, 18, 16],
             title="キャンセル", titleFontSize=14, titleColor=[255, 255, 255]),
        node("Button", "skipButton", position=[354, 96], anchor=[0.5, 0.5], size=[120, 40],
             normal="image/UI/popup/button_orange.png", scale9=True, capInsets=[15, 12, 18, 16],
             title="スキップ", titleFontSize=14, titleColor=[255, 255, 255])])
    write_layout(SKIP_POPUP_LAYOUT, root)


def main():
    message_frame()
    name_frame()
    small_button("LOG", UI + "logButton.png", (70, 140, 220, 255))
    small_button("SKIP", UI + "skipButton.png", (220, 110, 60, 255))
    text_end()
    portrait_mask()
    backlog_frame()
    return_button()
    choice_atlas()
    control_layout()
    skip_popup_layout()
    tutorial_art.main()
    replay_art.main()


if __name__ == "__main__":
    main()
