#!/usr/bin/env python3
"""The arena's layouts and pictures under assets/ (subsystem 17), called by make_social_art.py (or
run alone: `python3 tools/arena_art.py`).

The names the code binds:
- csb/arena/ArenaEntranceScene.csb: "left_frame" with "class_icon_node", "character_node",
  "soul.num", "ranking.num", "ranking.unit", "total_win.num", "result.num", the marks
  "match_font02_1" (the rank's "位") and "match_font03_2"; the buttons "world_button",
  "friend_button", "ranking_button", "detail_button", "home_button" and the tournament's
  "right_button" and "left_button".
- csb/arena/ArenaRankingScene.csb: "background" with "header.title", the list holder "table_bg",
  "return_button" and "add_button" with "text".
- csb/arena/TableArenaRanking.csb: "background" with the rank format "rank", "name.text",
  "point.num", "rank_icon_node", "chara_icon_node" and the line styles "line1" to "line4".
- csb/arena/PopUpArenaPenalty.csb: "background"; "result_button".
- csb/arena/PopUpArenaPromotionBattleMatching.csb: "background" with the format "message" and
  "icon1" to "icon5", each with the marks "win" and "lose".
- image/UI/arena/class/: the class emblem's frames "match_rank01.png" to "match_rank09.png", the
  grades "match_rank_<letter><step>.png" (letters f, e, d, c, b, a, s, steps 01 to 05) and the
  plates "match_rank_a00.png", "match_rank_s00.png".
"""
import make_art
from csb_writer import node, write_layout
from ui_popup_art import BROWN, BUTTONS, DARK, H, W, WHITE, button, layer, panel, text

CLASS = "image/UI/arena/class/"
BACKDROP = [40, 34, 60, 255]
SHEET = [250, 243, 228, 235]
GOLD = [255, 226, 150]
# The emblem frames of the nine groups of five classes, lowest first.
FRAME_COLOURS = [(150, 110, 70), (170, 170, 180), (90, 150, 90), (70, 130, 190), (150, 90, 190),
                 (220, 170, 50), (230, 120, 40), (210, 60, 60), (250, 230, 120)]
LETTERS = "fedcbas"
LINES = [(250, 220, 110, 255), (215, 215, 225, 255), (215, 160, 110, 255), (245, 238, 222, 255)]


def plate(name, x, y, w, h, colour, children=None, anchor=(0, 0), **extra):
    return node("Panel", name, backgroundColor=colour, anchor=list(anchor), position=[x, y], size=[w, h],
                children=children, **extra)


def entry_frame(name, caption, x, y, unit=""):
    """A caption with a number "num" (and a unit "unit") under it."""
    return node("Node", name, anchor=[0, 0], position=[x, y], children=[
        text("caption", caption, 0, 14, 9, GOLD, anchor=(0, 0.5), align="left"),
        text("num", "", 120, 0, 14, WHITE, anchor=(1, 0.5), align="right"),
        text("unit", unit, 124, 0, 10, GOLD, anchor=(0, 0.5), align="left")])


def entrance():
    left = plate("left_frame", 14, 44, 300, 226, [30, 24, 44, 230], children=[
        node("Node", "class_icon_node", anchor=[0.5, 0.5], position=[64, 166]),
        node("Node", "character_node", anchor=[0.5, 0.5], position=[64, 46]),
        entry_frame("soul", "ソウル", 140, 188, "ソウル"),
        entry_frame("ranking", "全国ランキング", 140, 144),
        text("match_font02_1", "位", 268, 144, 10, GOLD),
        entry_frame("total_win", "通算勝利数", 140, 100, "勝"),
        entry_frame("result", "最近の成績", 140, 56, "勝"),
        text("match_font03_2", "大会", 268, 56, 10, GOLD)])
    root = layer("ArenaEntranceScene", [
        plate("base", 0, 0, W, H, BACKDROP),
        text("title", "闘技場", 440, 262, 16, GOLD),
        left,
        button("world_button", "全国対戦", 440, 214, "orange", w=200, h=44),
        button("friend_button", "フレンド対戦", 440, 160, "blue", w=200, h=44),
        button("ranking_button", "ランキング", 390, 108, w=96, h=34),
        button("detail_button", "詳細", 490, 108, w=96, h=34),
        button("home_button", "ホーム", 490, 62, w=96, h=30),
        button("left_button", "<", 330, 160, w=30, h=44),
        button("right_button", ">", 550, 160, w=30, h=44)])
    write_layout("csb/arena/ArenaEntranceScene.csb", root)


def ranking():
    caption = node("Button", "add_button", normal=BUTTONS["blue"], scale9=True, capInsets=[15, 12, 18, 16],
                   anchor=[0.5, 0.5], position=[510, 200], size=[96, 44],
                   children=[text("text", "", 48, 22, 10, WHITE, area=(90, 40))])
    root = layer("ArenaRankingScene", [
        plate("background", 0, 0, W, H, BACKDROP, children=[
            plate("header", 10, 258, 444, 24, [80, 60, 40, 255], children=[
                text("title", "", 222, 12, 12, GOLD)])]),
        plate("table_bg", 10, 8, 444, 250, [30, 24, 44, 230]),
        caption,
        button("return_button", "もどる", 510, 36, w=96)])
    write_layout("csb/arena/ArenaRankingScene.csb", root)


def ranking_cell():
    lines = [node("Image", "line%d" % k, image="image/UI/arena/ranking_line%d.png" % k, scale9=True,
                  capInsets=[8, 8, 8, 8], anchor=[0, 0], position=[0, 0], size=[420, 79]) for k in (1, 2, 3, 4)]
    inner = lines + [
        text("rank", "%d位", 36, 40, 14, BROWN),
        node("Node", "rank_icon_node", anchor=[0.5, 0.5], position=[100, 40]),
        node("Node", "chara_icon_node", anchor=[0.5, 0.5], position=[160, 40]),
        node("Node", "name", anchor=[0, 0], position=[200, 52], children=[
            text("text", "", 0, 0, 12, DARK, anchor=(0, 0.5), align="left")]),
        text("point_caption", "ソウル", 200, 24, 9, BROWN, anchor=(0, 0.5), align="left"),
        node("Node", "point", anchor=[0, 0], position=[400, 24], children=[
            text("num", "", 0, 0, 12, DARK, anchor=(1, 0.5), align="right")])]
    back = node("Node", "background", anchor=[0, 0], position=[2, 2], size=[420, 79], children=inner)
    write_layout("csb/arena/TableArenaRanking.csb",
                 node("Node", "TableArenaRanking", size=[424, 83], anchor=[0, 0], children=[back]))


def popups():
    below = 172 - 85 - 22
    inner = [text("title", "ペナルティ", 170, 148, 13, BROWN),
             text("text", "前回の対戦を途中で終了したため、\n敗北として扱われます。", 170, 84, 10, DARK, area=(300, 90))]
    write_layout("csb/arena/PopUpArenaPenalty.csb", layer("PopUpArenaPenalty", [
        panel("background", 340, 170, inner), button("result_button", "結果へ", 284, below, "orange")]))
    icons = []
    for k in range(1, 6):
        icons.append(node("Sprite", "icon%d" % k, image="image/UI/arena/promotion_slot.png", anchor=[0.5, 0.5],
                          position=[30 + (k - 1) * 40, 50], children=[
                              node("Sprite", "win", image="image/UI/arena/promotion_win.png", anchor=[0.5, 0.5],
                                   position=[16, 16]),
                              node("Sprite", "lose", image="image/UI/arena/promotion_lose.png", anchor=[0.5, 0.5],
                                   position=[16, 16])]))
    inner = [text("title", "昇格戦", 110, 118, 13, BROWN),
             text("message", "%d戦中%d勝で昇格", 110, 88, 10, DARK)] + icons
    back = node("Panel", "background", backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=[140, 170], size=[220, 140], children=inner)
    write_layout("csb/arena/PopUpArenaPromotionBattleMatching.csb", layer("PopUpArenaPromotionBattleMatching", [back]))


def emblems():
    for g, colour in enumerate(FRAME_COLOURS):
        frame = make_art.Image(160, 160)
        frame.ellipse(80, 80, 78, 78, (40, 30, 20, 255))
        frame.ellipse(80, 80, 73, 73, colour + (255,))
        frame.ellipse(80, 80, 56, 56, (30, 24, 44, 255))
        for i in range(g // 2 + 1):
            frame.ellipse(80 - 10 * (g // 2) + 20 * i, 13, 6, 6, (255, 240, 200, 255))
        frame.save(CLASS + "match_rank%02d.png" % (g + 1))
    for letter in LETTERS:
        for step in range(1, 6):
            grade = make_art.Image(84, 84)
            grade.text_centred(letter, 42, 34, 8, (255, 240, 200, 255))
            grade.text_centred("%d" % step, 42, 74, 3, (255, 200, 90, 255))
            grade.save(CLASS + "match_rank_%s%02d.png" % (letter, step))
    for letter, colour in (("a", (230, 120, 40)), ("s", (250, 230, 120))):
        mark = make_art.Image(40, 40)
        mark.ellipse(20, 20, 18, 18, (40, 30, 20, 255))
        mark.ellipse(20, 20, 14, 14, colour + (255,))
        mark.ellipse(20, 20, 6, 6, (255, 255, 255, 255))
        mark.save(CLASS + "match_rank_%s00.png" % letter)


def pictures():
    for k, colour in enumerate(LINES, 1):
        line = make_art.Image(64, 64)
        line.round_rect(0, 0, 64, 64, 10, (60, 40, 20, 255))
        line.round_rect(3, 3, 61, 61, 8, colour)
        line.save("image/UI/arena/ranking_line%d.png" % k)
    slot = make_art.Image(64, 64)
    slot.ellipse(32, 32, 30, 30, (90, 80, 70, 255))
    slot.ellipse(32, 32, 26, 26, (200, 190, 170, 255))
    slot.save("image/UI/arena/promotion_slot.png")
    win = make_art.Image(56, 56)
    win.ellipse(28, 28, 26, 26, (220, 60, 50, 255))
    win.ellipse(28, 28, 17, 17, (0, 0, 0, 0))
    win.save("image/UI/arena/promotion_win.png")
    lose = make_art.Image(56, 56)
    for i in range(-20, 21):
        for d in range(-3, 4):
            lose.put(28 + i, 28 + i + d, (60, 90, 200, 255))
            lose.put(28 + i, 28 - i + d, (60, 90, 200, 255))
    lose.save("image/UI/arena/promotion_lose.png")


def main():
    entrance()
    ranking()
    ranking_cell()
    popups()
    emblems()
    pictures()


if __name__ == "__main__":
    main()
