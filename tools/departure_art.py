#!/usr/bin/env python3
"""The support selection's and the departure's layouts under assets/csb/story/, called by
make_quest_art.py (or run alone: `python3 tools/departure_art.py`).

The names the code binds:
- FriendSelectScene.csb: "table_bg", "recommended_button", "return_button".
- TableFriendSelect.csb: "background" with "degree.text", "name.text", "main_character_icon"
  (a sprite with the marks "friend_font" and "guest_font"), "level" with "point", "title" and
  "guest_message", "coin.point", "character_icon1" to "character_icon3" (sprites).
- QuestLeaveScene.csb: "setting_bg.base_frame" with "story_name", "actpt_title", "actpt",
  "arena_name", "plus_icon", "friend_icon" (a sprite), "friend_message_icon",
  "guest_message_icon", "easy_icon", "normal_icon", "hard_icon", "very_hard_icon", "death_icon";
  "setting_bg.esoteric_frame" with "level_icon1" to "level_icon3" (each with "silver"),
  "rank_icon1" to "rank_icon4", "name", "name_kana", "chant.text", "simple_comment.text"; the
  buttons "add_button" (with "text"), "detail_button", "esoteric_button", "return_button",
  "left_arrow_button", "right_arrow_button"; "party_name" with "number" and "title".
- PageViewPartyIcon.csb: sprites "icon1" to "icon5". PageViewPartyThemaSkill.csb: "frame1" to
  "frame3", each with "name" and "simple_comment".
"""
from csb_writer import node, write_layout
from ui_popup_art import BUTTONS, H, W, WHITE, text

ICON = "image/icon/frame.png"
PANEL = [52, 40, 28, 235]
INNER = [84, 64, 44, 235]
GOLD = [255, 226, 150]


def plate(name, x, y, w, h, colour, children=None, anchor=(0, 0), **extra):
    return node("Panel", name, backgroundColor=colour, anchor=list(anchor), position=[x, y], size=[w, h],
                children=children, **extra)


def button(name, label, x, y, colour="gray", w=100, h=28, caption_node=False):
    fields = dict(normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                  position=[x, y], size=[w, h])
    if caption_node:
        return node("Button", name, children=[text("text", label, w / 2, h / 2, 11, WHITE)], **fields)
    return node("Button", name, title=label, titleFontSize=10, titleColor=WHITE, **fields)


def icon_slot(name, x, y, scale, children=None):
    return node("Sprite", name, image=ICON, anchor=[0.5, 0.5], position=[x, y], scale=scale, children=children)


def friend_select():
    root = node("Node", "FriendSelectScene", size=[W, H], anchor=[0, 0], children=[
        plate("base", 0, 0, W, H, [70, 96, 70, 255]),
        text("title", "サポートキャラ選択", 232, 272, 12, WHITE),
        plate("table_bg", 10, 14, 444, 250, PANEL),
        button("recommended_button", "おまかせ", 510, 160, "orange", w=96, h=32),
        button("return_button", "戻る", 510, 36, w=96),
    ])
    write_layout("csb/story/FriendSelectScene.csb", root)


def friend_cell():
    face = icon_slot("main_character_icon", 34, 44, 0.8, [
        text("friend_font", "フレンド", 34, 52, 10, [170, 240, 170]),
        text("guest_font", "ゲスト", 34, 52, 10, [255, 240, 160])])
    background = plate("background", 2, 2, 405, 76, INNER, [
        plate("degree", 70, 52, 110, 18, [120, 80, 40, 255], [text("text", "", 55, 9, 8, GOLD)]),
        node("Node", "name", anchor=[0, 0.5], position=[70, 34], size=[120, 16],
             children=[text("text", "", 0, 8, 11, WHITE, anchor=(0, 0.5))]),
        face,
        node("Node", "level", anchor=[0, 0], position=[70, 6], size=[110, 18], children=[
            text("title", "フレンドLv", 0, 9, 8, GOLD, anchor=(0, 0.5)),
            text("point", "", 64, 9, 10, WHITE, anchor=(0, 0.5)),
            text("guest_message", "フレンド申請できます", 0, 9, 8, [200, 220, 255], anchor=(0, 0.5))]),
        node("Node", "coin", anchor=[0, 0], position=[186, 6], size=[60, 18], children=[
            text("title", "友情pt", 0, 9, 8, GOLD, anchor=(0, 0.5)),
            text("point", "", 40, 9, 10, WHITE, anchor=(0, 0.5))]),
    ] + [icon_slot("character_icon%d" % k, 240 + 56 * k, 42, 0.7) for k in range(1, 4)])
    write_layout("csb/story/TableFriendSelect.csb",
                 node("Node", "TableFriendSelect", size=[409, 80], anchor=[0, 0], children=[background]))


def marks():
    out = []
    for name, label, colour in (("easy_icon", "EASY", [80, 170, 80, 255]), ("normal_icon", "NORMAL", [70, 120, 200, 255]),
                                ("hard_icon", "HARD", [200, 120, 40, 255]),
                                ("very_hard_icon", "VERY HARD", [190, 50, 50, 255]),
                                ("death_icon", "DEATH", [90, 20, 90, 255])):
        out.append(plate(name, 12, 96, 64, 16, colour, [text("text", label, 32, 8, 8, WHITE)]))
    return out


def esoteric_frame():
    levels = [node("Image", "level_icon%d" % i, image="image/icon/font01.png", anchor=[0.5, 0.5],
                   position=[16 + 14 * i, 44], children=[
                       node("Image", "silver", image="image/icon/font01.png", anchor=[0, 0], position=[0, 0],
                            color=[200, 200, 210])]) for i in range(1, 4)]
    ranks = [plate("rank_icon%d" % i, 14, 6, 44, 18, colour, [text("text", label, 22, 9, 8, WHITE)])
             for i, (label, colour) in enumerate((("初級", [90, 150, 90, 255]), ("中級", [70, 110, 190, 255]),
                                                  ("上級", [190, 110, 40, 255]), ("奥義", [170, 40, 40, 255])), 1)]
    return plate("esoteric_frame", 14, 4, 420, 58, [40, 30, 60, 235], levels + ranks + [
        text("name_kana", "", 80, 46, 7, [210, 200, 255], anchor=(0, 0.5)),
        text("name", "", 80, 30, 11, WHITE, anchor=(0, 0.5)),
        node("Node", "chant", anchor=[0, 0], position=[80, 6], size=[80, 16],
             children=[text("text", "", 0, 8, 8, GOLD, anchor=(0, 0.5))]),
        node("Node", "simple_comment", anchor=[0, 0], position=[220, 16], size=[190, 30],
             children=[text("text", "", 0, 15, 8, WHITE, anchor=(0, 0.5))])])


def quest_leave():
    base = plate("base_frame", 0, 150, 440, 128, PANEL, [
        text("story_name", "", 220, 114, 12, WHITE),
        text("actpt_title", "消費AP", 300, 92, 9, GOLD, anchor=(0, 0.5)),
        text("actpt", "", 390, 92, 11, WHITE, anchor=(1, 0.5)),
        text("arena_name", "", 220, 92, 11, WHITE),
        text("party_caption", "パーティ", 16, 78, 8, GOLD, anchor=(0, 0.5)),
        node("Image", "plus_icon", image="image/icon/background.png", anchor=[0.5, 0.5], position=[386, 40],
             scale=0.7),
        icon_slot("friend_icon", 386, 40, 0.7),
        text("friend_message_icon", "フレンド", 386, 76, 8, [160, 230, 160]),
        text("guest_message_icon", "ゲスト", 386, 76, 8, [255, 230, 150]),
    ] + marks())
    setting = plate("setting_bg", 0, 0, 448, 280, [60, 80, 60, 255], [base, esoteric_frame(),
                                                                       text("thema_caption", "テーマスキル", 20, 146, 8, GOLD,
                                                                            anchor=(0, 0.5))])
    root = node("Node", "QuestLeaveScene", size=[W, H], anchor=[0, 0], children=[
        plate("side", 448, 0, W - 448, 280, [44, 56, 44, 255]),
        setting,
        node("Node", "party_name", anchor=[0.5, 0.5], position=[508, 252], size=[80, 24], children=[
            text("title", "パーティ", 30, 12, 10, WHITE),
            text("number", "", 64, 12, 12, GOLD)]),
        button("left_arrow_button", "◀", 462, 252, "blue", w=24, h=24),
        button("right_arrow_button", "▶", 554, 252, "blue", w=24, h=24),
        button("detail_button", "パーティ詳細", 508, 206, w=96),
        button("esoteric_button", "奥義変更", 508, 170, w=96),
        button("add_button", "出発", 508, 96, "orange", w=100, h=44, caption_node=True),
        button("return_button", "戻る", 508, 30, w=96),
    ])
    write_layout("csb/story/QuestLeaveScene.csb", root)


def party_pages():
    write_layout("csb/story/PageViewPartyIcon.csb",
                 node("Node", "PageViewPartyIcon", size=[300, 65], anchor=[0, 0],
                      children=[icon_slot("icon%d" % i, 30 + 60 * (i - 1), 36, 0.75) for i in range(1, 6)]))
    frames = [plate("frame%d" % i, 4 + 137 * (i - 1), 4, 133, 72, [90, 70, 40, 235], [
        text("name", "---", 66, 54, 9, GOLD), text("simple_comment", "", 66, 26, 7, WHITE, area=(124, 36))])
              for i in range(1, 4)]
    write_layout("csb/story/PageViewPartyThemaSkill.csb",
                 node("Node", "PageViewPartyThemaSkill", size=[415, 80], anchor=[0, 0], children=frames))


def main():
    friend_select()
    friend_cell()
    quest_leave()
    party_pages()


if __name__ == "__main__":
    main()
