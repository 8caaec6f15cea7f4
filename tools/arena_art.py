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
- csb/arena/ArenaResultScene.csb: "left_frame" with "character_node", "class_icon_node", the
  rows "frame1" to "frame3" (each "title" and "num") and the bonus marks "<bonus>_red" and
  "<bonus>_white" (alive, enemy, attack, speed, damage, sp); "promotion_frame" with the format
  "message" and "icon1" to "icon5", each with "win" and "lose"; "right_frame" with the gauge
  "gauge" (its bottom at its position, scaled upward), "next_rank_soul.num" and
  "total_soul.num"; the tournament's "tournament_frame", "ranking_boad1", "ranking_boad2".
- image/UI/arena/: the gauge's middle-reward mark "match_line02.png" and reward icon
  "match_icon03.png", the gauge "match_gauge.png" and its case "match_gauge_bg.png", the bonus
  marks "bonus_red.png", "bonus_white.png".
- flash/lwf/rank_up_failure/rank_up_failure.lwf: the labels "rankup", "rankdown" and "rankfail",
  each with a loop part that raises "<label>_loop_end" and goes round again, and its closing part
  "<label>_end", which stops; the events "rankcontrol" (rank-up), "rank_control" and
  "rank_next_control" (rank-down); the clips "rank_icon.rank_current", "rank_icon.rankframe_current",
  "rank_icon.rank_next", "rank_icon.rankframe_next", whose frame c shows class c (grades) or
  group c (frames). The next emblem stands off the stage during a rank-up.
"""
import make_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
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
        button("return_button", "戻る", 510, 36, w=96)])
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


def series_slots(x, step, y):
    """The five battle slots of a promotion series, "icon1" to "icon5", each with its marks "win"
    and "lose"."""
    return [node("Sprite", "icon%d" % k, image="image/UI/arena/promotion_slot.png", anchor=[0.5, 0.5],
                 position=[x + (k - 1) * step, y], children=[
                     node("Sprite", mark, image="image/UI/arena/promotion_%s.png" % mark, anchor=[0.5, 0.5],
                          position=[16, 16]) for mark in ("win", "lose")]) for k in range(1, 6)]


def popups():
    below = 172 - 85 - 22
    inner = [text("title", "ペナルティ", 170, 148, 13, BROWN),
             text("text", "前回の対戦を途中で終了したため、\n敗北として扱われます。", 170, 84, 10, DARK, area=(300, 90))]
    write_layout("csb/arena/PopUpArenaPenalty.csb", layer("PopUpArenaPenalty", [
        panel("background", 340, 170, inner), button("result_button", "結果へ", 284, below, "orange")]))
    icons = series_slots(30, 40, 50)
    inner = [text("title", "昇格戦", 110, 118, 13, BROWN),
             text("message", "%d戦中%d勝で昇格", 110, 88, 10, DARK)] + icons
    back = node("Panel", "background", backgroundImage="image/UI/popup/popup_frame.png", scale9=True,
                capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5], position=[140, 170], size=[220, 140], children=inner)
    write_layout("csb/arena/PopUpArenaPromotionBattleMatching.csb", layer("PopUpArenaPromotionBattleMatching", [back]))


def emblem_frame(g, colour):
    frame = make_art.Image(160, 160)
    frame.ellipse(80, 80, 78, 78, (40, 30, 20, 255))
    frame.ellipse(80, 80, 73, 73, colour + (255,))
    frame.ellipse(80, 80, 56, 56, (30, 24, 44, 255))
    for i in range(g // 2 + 1):
        frame.ellipse(80 - 10 * (g // 2) + 20 * i, 13, 6, 6, (255, 240, 200, 255))
    return frame


def emblem_grade(letter, step):
    grade = make_art.Image(84, 84)
    grade.text_centred(letter, 42, 34, 8, (255, 240, 200, 255))
    grade.text_centred("%d" % step, 42, 74, 3, (255, 200, 90, 255))
    return grade


PLATES = (("a", (230, 120, 40)), ("s", (250, 230, 120)))


def emblem_plate(colour):
    mark = make_art.Image(40, 40)
    mark.ellipse(20, 20, 18, 18, (40, 30, 20, 255))
    mark.ellipse(20, 20, 14, 14, colour + (255,))
    mark.ellipse(20, 20, 6, 6, (255, 255, 255, 255))
    return mark


def emblems():
    for g, colour in enumerate(FRAME_COLOURS):
        emblem_frame(g, colour).save(CLASS + "match_rank%02d.png" % (g + 1))
    for letter in LETTERS:
        for step in range(1, 6):
            emblem_grade(letter, step).save(CLASS + "match_rank_%s%02d.png" % (letter, step))
    for letter, colour in PLATES:
        emblem_plate(colour).save(CLASS + "match_rank_%s00.png" % letter)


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


RESULT_BONUSES = (("alive", "生存"), ("enemy", "全滅"), ("attack", "攻撃"), ("speed", "速攻"), ("damage", "無傷"),
                  ("sp", "奥義"))
GAUGE_W, GAUGE_H = 18, 190


def result_row(name, caption, y):
    """A caption "title" over a right-aligned number "num"."""
    return node("Node", name, anchor=[0, 0], position=[120, y], children=[
        text("title", caption, 0, 12, 9, GOLD, anchor=(0, 0.5), align="left"),
        text("num", "", 180, -4, 15, WHITE, anchor=(1, 0.5), align="right")])


def result():
    marks = []
    for i, (bonus, caption) in enumerate(RESULT_BONUSES):
        x = 132 + i * 30
        for colour in ("white", "red"):
            marks.append(node("Sprite", "%s_%s" % (bonus, colour), image="image/UI/arena/bonus_%s.png" % colour,
                              anchor=[0.5, 0.5], position=[x, 40], children=[
                                  text("text", caption, 13, 13, 8, DARK if colour == "white" else WHITE)]))
    left = plate("left_frame", 14, 24, 330, 240, [30, 24, 44, 230], children=[
        node("Node", "class_icon_node", anchor=[0.5, 0.5], position=[58, 180]),
        node("Node", "character_node", anchor=[0.5, 0.5], position=[58, 58]),
        result_row("frame1", "", 190),
        result_row("frame2", "ボーナス倍率", 145),
        result_row("frame3", "", 100),
        text("bonus_caption", "バトルボーナス", 120, 64, 9, GOLD, anchor=(0, 0.5), align="left")] + marks)
    icons = series_slots(65, 50, 100)
    promotion = plate("promotion_frame", 14, 24, 330, 240, [30, 24, 44, 230], children=[
        text("title", "昇格戦", 165, 200, 16, GOLD),
        text("message", "%d戦中%d勝で昇格", 165, 160, 11, WHITE)] + icons)
    right = plate("right_frame", 356, 24, 198, 240, [30, 24, 44, 230], children=[
        node("Image", "gauge_bg", image="image/UI/arena/match_gauge_bg.png", scale9=True, capInsets=[4, 4, 4, 4],
             anchor=[0, 0], position=[30 - 3, 24 - 3], size=[GAUGE_W + 6, GAUGE_H + 6]),
        node("Image", "gauge", image="image/UI/arena/match_gauge.png", scale9=True, capInsets=[2, 2, 2, 2],
             anchor=[0, 0], position=[30, 24], size=[GAUGE_W, GAUGE_H]),
        node("Node", "total_soul", anchor=[0, 0], position=[70, 170], children=[
            text("caption", "総ソウル", 0, 16, 9, GOLD, anchor=(0, 0.5), align="left"),
            text("num", "", 110, 0, 15, WHITE, anchor=(1, 0.5), align="right")]),
        node("Node", "next_rank_soul", anchor=[0, 0], position=[70, 110], children=[
            text("caption", "次のランクまで", 0, 16, 9, GOLD, anchor=(0, 0.5), align="left"),
            text("num", "", 110, 0, 15, WHITE, anchor=(1, 0.5), align="right"),
            text("unit", "ソウル", 112, -2, 8, GOLD, anchor=(0, 0.5), align="left")])])
    root = layer("ArenaResultScene", [
        plate("base", 0, 0, W, H, BACKDROP),
        text("title", "対戦結果", 284, 298, 16, GOLD),
        left, promotion, right,
        plate("tournament_frame", 14, 24, 330, 240, [60, 40, 30, 230]),
        plate("ranking_boad1", 356, 150, 198, 110, [60, 40, 30, 230]),
        plate("ranking_boad2", 356, 30, 198, 110, [60, 40, 30, 230])])
    write_layout("csb/arena/ArenaResultScene.csb", root)


def result_pictures():
    line = make_art.Image(72, 8)
    line.round_rect(0, 0, 72, 8, 3, (60, 40, 20, 255))
    line.round_rect(1, 2, 71, 6, 2, (255, 226, 150, 255))
    line.save("image/UI/arena/match_line02.png")
    icon = make_art.Image(36, 36)
    icon.round_rect(4, 12, 32, 34, 4, (200, 60, 60, 255))
    icon.rect(16, 12, 20, 34, (255, 226, 120, 255))
    icon.round_rect(2, 8, 34, 15, 3, (230, 80, 80, 255))
    icon.rect(16, 8, 20, 15, (255, 226, 120, 255))
    icon.ellipse(12, 6, 5, 4, (255, 226, 120, 255))
    icon.ellipse(24, 6, 5, 4, (255, 226, 120, 255))
    icon.save("image/UI/arena/match_icon03.png")
    gauge = make_art.Image(16, 16)
    gauge.round_rect(0, 0, 16, 16, 3, (90, 200, 255, 255))
    gauge.rect(3, 2, 6, 14, (200, 240, 255, 255))
    gauge.save("image/UI/arena/match_gauge.png")
    case = make_art.Image(16, 16)
    case.round_rect(0, 0, 16, 16, 4, (120, 100, 70, 255))
    case.round_rect(3, 3, 13, 13, 2, (15, 12, 25, 255))
    case.save("image/UI/arena/match_gauge_bg.png")
    for colour, fill in (("red", (220, 60, 50, 255)), ("white", (235, 235, 235, 255))):
        mark = make_art.Image(52, 52)
        mark.ellipse(26, 26, 25, 25, (60, 40, 20, 255))
        mark.ellipse(26, 26, 22, 22, fill)
        mark.save("image/UI/arena/bonus_%s.png" % colour)


def overlay(base, top, x0, y0):
    """Draws `top` over `base` with its alpha, its top-left corner at (x0, y0)."""
    for y in range(top.h):
        for x in range(top.w):
            c = top.px[y * top.w + x]
            if c[3]:
                base.put(x0 + x, y0 + y, tuple(c))


RANK = "flash/lwf/rank_up_failure/"
# The emblem's side in the movie (stage units) and the distance of the next emblem to the current.
EMBLEM = 80
NEXT_SHIFT = 330


def rank_grade(class_id):
    """A class's grade on a transparent 160 x 160 square, with its plate as the class emblem has it."""
    group, step = (class_id - 1) // 5, 5 - (class_id - 1) % 5
    letter = ("f", "e", "d", "c", "b", "a", "a", "s", "s")[group]
    picture = make_art.Image(160, 160)
    grade = emblem_grade(letter, step)
    plate_colour = {6: PLATES[0][1], 8: PLATES[1][1]}.get(group)
    if plate_colour is None:
        overlay(picture, grade, 80 - 42, 80 - 42)
    else:
        overlay(picture, grade, 80 - 42 + int(0.3 * 84), 80 - 42)
        overlay(picture, emblem_plate(plate_colour), 80 - 20 - int(0.48 * 40), 80 - 20)
    return picture


def frame_clip(count, image_of):
    """A clip whose frame k (from 1) shows the image `image_of(k)` alone."""
    return {"frames": count, "children": [
        {"name": "f%d" % k, "from": k, "to": k,
         "movie": {"frames": 1, "image": image_of(k), "size": [EMBLEM, EMBLEM]}} for k in range(1, count + 1)]}


def rank_movie():
    images = []
    for g, colour in enumerate(FRAME_COLOURS):
        emblem_frame(g, colour).save(RANK + "rankframe%02d.png" % (g + 1))
        images.append("rankframe%02d.png" % (g + 1))
    for c in range(1, 46):
        rank_grade(c).save(RANK + "rank%02d.png" % c)
        images.append("rank%02d.png" % c)
    band = make_art.Image(568, 150, (10, 8, 20, 200))
    band.rect(0, 0, 568, 4, (255, 226, 150, 255))
    band.rect(0, 146, 568, 150, (255, 226, 150, 255))
    band.save(RANK + "band.png")
    titles = {"up": ("RANK UP!", (255, 226, 120, 255)), "down": ("RANK DOWN", (150, 190, 255, 255)),
              "fail": ("PROMOTION FAILED", (230, 110, 100, 255))}
    for key, (caption, colour) in titles.items():
        make_art.caption(caption, 5, colour).save(RANK + "title_%s.png" % key)
    arrow = make_art.Image(60, 40)
    arrow.rect(0, 14, 36, 26, (150, 190, 255, 255))
    for i in range(20):
        arrow.rect(36 + i, 2 + i * 18 // 20, 37 + i, 38 - i * 18 // 20, (150, 190, 255, 255))
    arrow.save(RANK + "arrow.png")
    images += ["band.png", "title_up.png", "title_down.png", "title_fail.png", "arrow.png"]

    def title(key, start):
        w, h = len(titles[key][0]) * 30 + 10, 45
        return {"name": "title_" + key, "from": start, "to": start + 59,
                "keys": [[start, 284 - w / 4, 50], [start + 10, 284 - w / 4, 62]],
                "movie": {"frames": 1, "image": "title_%s.png" % key, "size": [w / 2, h / 2]}}

    icon = {"frames": 1, "children": [
        {"name": "rankframe_current", "movie": frame_clip(9, lambda g: "rankframe%02d.png" % g)},
        {"name": "rank_current", "movie": frame_clip(45, lambda c: "rank%02d.png" % c)},
        {"name": "rankframe_next", "position": [NEXT_SHIFT, 0], "movie": frame_clip(9, lambda g: "rankframe%02d.png" % g)},
        {"name": "rank_next", "position": [NEXT_SHIFT, 0], "movie": frame_clip(45, lambda c: "rank%02d.png" % c)}]}
    up_x, down_x, y = 284 - EMBLEM / 2, 144 - EMBLEM / 2, 110
    root = {
        "frames": 180,
        "labels": {"rankup": 1, "rankup_loop": 16, "rankup_end": 46,
                   "rankdown": 61, "rankdown_loop": 76, "rankdown_end": 106,
                   "rankfail": 121, "rankfail_loop": 136, "rankfail_end": 166},
        "events": {"2": "rankcontrol", "45": "rankup_loop_end",
                   "62": ["rank_control", "rank_next_control"], "105": "rankdown_loop_end",
                   "165": "rankfail_loop_end"},
        "jumps": {"45": "rankup_loop", "105": "rankdown_loop", "165": "rankfail_loop"},
        "stop": [60, 120, 180],
        "children": [
            {"name": "band", "position": [0, 85], "movie": {"frames": 1, "image": "band.png", "size": [568, 150]}},
            title("up", 1), title("down", 61), title("fail", 121),
            {"name": "arrow", "from": 61, "to": 120, "keys": [[61, 254, 130], [76, 284, 130]],
             "movie": {"frames": 1, "image": "arrow.png", "size": [30, 20]}},
            # The next emblem is off the stage during a rank-up: only a rank-down shows two.
            {"name": "rank_icon", "from": 1, "to": 120,
             "keys": [[1, up_x, y - 40], [10, up_x, y], [60, up_x, y], [61, down_x, y], [120, down_x, y]],
             "movie": icon},
        ]}
    write_movie("rank_up_failure/rank_up_failure.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": images, "root": root})


def main():
    entrance()
    ranking()
    ranking_cell()
    popups()
    emblems()
    pictures()
    result()
    result_pictures()
    rank_movie()


if __name__ == "__main__":
    main()
