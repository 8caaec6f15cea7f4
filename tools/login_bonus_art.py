"""The login bonus's movies, layouts and pictures, for make_home_art.py (subsystem 11).

Movies (stage 1136 x 640, drawn at the content scale; the screens show them at half size):

- flash/lwf/login_bonus/login_bonus_month.lwf: root labels "start" (event "date_select" on its
  second frame) and "end" (the sheet slides away); "_root.main_mc" with "day1".."day31" (each
  raises "date_select" as it starts and "dayN_end" when its stamp has landed), the instances
  "base_sheet" ("month"), "title" ("month", "month_1".."month_12"), "stamp_base" ("month"),
  "stamp_day1".."stamp_day31" ("got", "yuukyuu_get", "yuukyuu") and "day_28_stamp"..
  "day_31_stamp" ("day_N", "non"); images "graphic_icon_day01.png".."graphic_icon_day31.png"
  and "graphic_number_icon.png" (the special reward, in the box the screen's tap opens).
- flash/lwf/login_bonus/login_bonus_week.lwf: the same root; "_root.main_mc" with "day1".."day7"
  and "dayN_end"; "base_sheet", "title" and "stamp_base" with "newbie" and "special"; images
  "graphic_icon_day01.png".."graphic_icon_day07.png" and "graphic_icon_special.png".
- flash/lwf/login_bonus_salaried/login_bonus_item.lwf: "start0" (event "start0_end"), "result1"
  and the rare "result2" (events "result1_end", "result2_end"), with the avatar's pictures.
- The login bonus's segments of the shared reward movie (flash/lwf/reward/reward.lwf: "start3",
  "loop3", "end3", "start4", the special segment, ending on frame 536, and "end4", with the events
  "start3_end" and "end3_end") are written with the whole movie by ui_popup_art.py.

Layouts under csb/home/login_bonus/: "Scene.csb" ("SalariedBtn", "AllSalariedBtn", "InfoBtn",
"ReturnBtn"), "ConfirmSalariedPopup.csb" ("Popup" with "Info" (format "%s") and its "Days",
"Msg" (format "%s"), "Use.Num", "Use.Icon", "Have.Num", "Have.Icon"; "ExecuteBtn", "CancelBtn"),
"ConfirmPurchaseStonePopup.csb" ("Popup.Use.Num", "Popup.Have.Num"; "PurchaseBtn", "CancelBtn"),
"NotLoginPopup.csb" ("Popup.Msg", format "%d"; "CloseBtn"), "InfoPopup.csb" ("CloseBtn") and
"LoginBonusSpecialPopup.csb" ("Popup.Avatar", "Popup.Frame.MagicPt", "ChantPt", "IntePt",
"SkillVal", "Popup.Icon0".."Icon3"; "CloseBtn").

The screen's background "image/UI/bg/00_base/bg01.jpg" keeps the name the code gives it but holds
a PNG (the texture loader reads images by their content).
"""
import make_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from ui_popup_art import BROWN, DARK, WHITE, button, layer, panel, text

SW, SH = 1136, 640
MONTH_DIR = "flash/lwf/login_bonus/"
SALARIED_DIR = "flash/lwf/login_bonus_salaried/"
CREAM = (255, 248, 226, 255)
EDGE = (150, 100, 50, 255)
RED = (220, 60, 50, 255)
BLUE = (60, 110, 220, 255)
INK = (90, 60, 30, 255)
SEGMENT = 20  # frames of one day's stamp

# The month sheet's grid: 7 columns of 5 rows, in stage pixels.
GRID_X, GRID_Y, CELL_W, CELL_H = 28, 96, 120, 76
SPECIAL_BOX = (520, 490, 360, 120)  # x, y, w, h: design (260, 15)-(440, 75) on screen
SHEET = (16, 12, 880, 616)


# Pixel sizes of the movies' pictures by file name: the movies draw each at that size in stage
# units (a movie image without a size would take the texture's size in points, half of it).
SIZES = {}


def save(img, rel):
    SIZES[rel.split("/")[-1]] = [img.w, img.h]
    img.save(rel)


def cell_origin(day):
    i = day - 1
    return GRID_X + (i % 7) * CELL_W, GRID_Y + (i // 7) * CELL_H


def stamp(colour, word, size=72):
    img = make_art.Image(size, size)
    c = size / 2
    img.ellipse(c, c, c - 1, c - 1, colour)
    img.ellipse(c, c, c - 6, c - 6, (0, 0, 0, 0))
    for y in range(size):
        for x in range(size):
            if ((x - c) ** 2 + (y - c) ** 2) <= (c - 6) ** 2:
                img.px[y * size + x] = [255, 255, 255, 120]
    img.text_centred(word, int(c), int(c), 2, colour)
    return img


def pictures():
    sheet = make_art.Image(SHEET[2], SHEET[3])
    sheet.round_rect(0, 0, SHEET[2], SHEET[3], 24, EDGE)
    sheet.round_rect(6, 6, SHEET[2] - 6, SHEET[3] - 6, 20, CREAM)
    for day in range(1, 32):
        x, y = cell_origin(day)
        x -= SHEET[0]
        y -= SHEET[1]
        sheet.round_rect(x + 2, y + 2, x + CELL_W - 2, y + CELL_H - 2, 8, (236, 214, 170, 255))
        sheet.round_rect(x + 4, y + 4, x + CELL_W - 4, y + CELL_H - 4, 6, (255, 255, 255, 255))
        sheet.text(str(day), x + 8, y + 8, 2, INK)
    bx, by, bw, bh = SPECIAL_BOX
    bx -= SHEET[0]
    by -= SHEET[1]
    sheet.round_rect(bx, by, bx + bw, by + bh, 12, (230, 170, 60, 255))
    sheet.round_rect(bx + 4, by + 4, bx + bw - 4, by + bh - 4, 10, (255, 236, 180, 255))
    sheet.text("SPECIAL", bx + 130, by + 30, 3, RED)
    sheet.text("TAP TO SEE", bx + 140, by + 70, 2, INK)
    sheet.round_rect(12, by, bx - 16, by + bh, 12, (236, 214, 170, 255))
    sheet.text("PAID LEAVE FILLS", 36, by + 34, 3, INK)
    sheet.text("A MISSED DAY", 36, by + 70, 3, INK)
    save(sheet, MONTH_DIR + "sheet_month.png")

    for month in range(1, 13):
        title = make_art.Image(560, 60)
        title.round_rect(0, 0, 560, 60, 16, (200, 80, 60, 255))
        title.text_centred("LOGIN BONUS  %d" % month, 280, 30, 4, (255, 255, 255, 255))
        save(title, MONTH_DIR + "title_month_%d.png" % month)
    save(stamp(RED, "GET"), MONTH_DIR + "stamp_got.png")
    save(stamp(BLUE, "PAID"), MONTH_DIR + "stamp_paid.png")
    non = make_art.Image(CELL_W - 8, CELL_H - 8, (90, 90, 90, 200))
    non.text_centred("X", (CELL_W - 8) // 2, (CELL_H - 8) // 2, 4, (255, 255, 255, 255))
    save(non, MONTH_DIR + "non.png")
    gift = make_art.Image(56, 56)
    gift.round_rect(6, 18, 50, 52, 4, (240, 120, 120, 255))
    gift.rect(25, 18, 31, 52, (255, 230, 90, 255))
    gift.rect(6, 12, 50, 20, (250, 140, 140, 255))
    for name in ["graphic_icon_day%02d.png" % d for d in range(1, 32)] + ["graphic_number_icon.png",
                                                                       "graphic_icon_special.png"]:
        save(gift, MONTH_DIR + name)

    for kind, colour, word in (("newbie", (80, 170, 110, 255), "NEWBIE BONUS"),
                               ("campaign", (90, 120, 210, 255), "CAMPAIGN BONUS")):
        week = make_art.Image(1000, 520)
        week.round_rect(0, 0, 1000, 520, 28, colour)
        week.round_rect(8, 8, 992, 512, 24, CREAM)
        for i in range(8):
            x, y = week_cell(i + 1)
            x -= 68
            y -= 60
            week.round_rect(x, y, x + 200, y + 180, 12, (236, 214, 170, 255))
            week.round_rect(x + 4, y + 4, x + 196, y + 176, 10, (255, 255, 255, 255))
            week.text("DAY %d" % (i + 1) if i < 7 else "SPECIAL", x + 16, y + 14, 3, INK)
        save(week, MONTH_DIR + "sheet_%s.png" % kind)
        title = make_art.Image(600, 64)
        title.round_rect(0, 0, 600, 64, 18, colour)
        title.text_centred(word, 300, 32, 4, (255, 255, 255, 255))
        save(title, MONTH_DIR + "title_%s.png" % kind)

    paper = make_art.Image(420, 300)
    paper.round_rect(0, 0, 420, 300, 16, (120, 90, 60, 255))
    paper.round_rect(6, 6, 414, 294, 12, (255, 252, 240, 255))
    paper.text_centred("PAID LEAVE", 210, 50, 5, INK)
    for y in (110, 150, 190, 230):
        paper.rect(40, y, 380, y + 4, (200, 190, 170, 255))
    save(paper, SALARIED_DIR + "paper.png")
    save(stamp(RED, "OK", 160), SALARIED_DIR + "stamp.png")
    save(stamp((230, 170, 30, 255), "WOW!", 200), SALARIED_DIR + "stamp_rare.png")
    figure = make_art.Image(160, 240)
    figure.ellipse(80, 60, 48, 48, (250, 220, 190, 255))
    figure.round_rect(30, 110, 130, 236, 20, (120, 160, 220, 255))
    save(figure, SALARIED_DIR + "chara_hime_body.png")
    hair = make_art.Image(160, 240)
    hair.ellipse(80, 40, 54, 30, (120, 70, 40, 255))
    save(hair, SALARIED_DIR + "chara_hime_head.png")

    bg = make_art.Image(1136, 640, (200, 225, 240, 255))
    for y in range(640):
        for x in range(1136):
            if (x // 40 + y // 40) % 2 == 0:
                bg.px[y * 1136 + x] = [214, 234, 246, 255]
    bg.save("image/UI/bg/00_base/bg01.jpg")
    frame = make_art.Image(1080, 180)
    frame.round_rect(0, 0, 1080, 180, 24, (40, 30, 60, 230))
    frame.round_rect(6, 6, 1074, 174, 20, (70, 60, 100, 220))
    frame.save("image/UI/conversation/frame.png")
    # The guide, character 500004, who also stands in the information building and the records
    # (land_art.py and make_document_art.py leave her to this one drawing): short enough to stand
    # whole inside the message frame, whose top she would otherwise cross.
    guide = make_art.Image(200, 260)
    guide.ellipse(100, 80, 62, 62, (250, 224, 196, 255))
    guide.ellipse(100, 52, 70, 40, (200, 90, 120, 255))
    guide.ellipse(78, 90, 6, 8, (40, 40, 60, 255))
    guide.ellipse(122, 90, 6, 8, (40, 40, 60, 255))
    guide.round_rect(40, 150, 160, 258, 30, (200, 90, 120, 255))
    guide.save("image/chara/500004/_detail.png")
    avatar = make_art.Image(220, 320)
    avatar.round_rect(0, 0, 220, 320, 20, (210, 200, 240, 255))
    avatar.ellipse(110, 96, 56, 56, (250, 224, 196, 255))
    avatar.ellipse(110, 56, 70, 30, (120, 80, 50, 255))
    avatar.round_rect(54, 156, 166, 300, 24, (90, 140, 90, 255))
    avatar.text_centred("SET 1", 110, 290, 3, (255, 255, 255, 255))
    avatar.save("image/avatar/1/_detail.png")


def week_cell(i):
    """Stage origin of the week sheet's cell i (1..7 days, 8 the special reward)."""
    row, col = (0, i - 1) if i <= 4 else (1, i - 5)
    return 88 + col * 240, 150 + row * 210


def image_movie(image, frames=1, size=None):
    movie = {"frames": frames, "image": image, "size": size or SIZES[image]}
    return movie


def sheet_root(main_mc):
    """The root both sheets share: "start" holds still, "end" slides the sheet away upwards."""
    main = {"name": "main_mc", "keys": [[31, 0, 0], [50, 0, -720]], "movie": main_mc}
    return {"frames": 60, "labels": {"start": 1, "end": 31}, "events": {"2": ["date_select"]}, "stop": [30, 60],
            "children": [main]}


def month_movie():
    children = [
        {"name": "base_sheet", "movie": {"frames": 1, "labels": {"month": 1}, "stop": [1], "children": [
            {"name": "bg", "position": [SHEET[0], SHEET[1]], "movie": image_movie("sheet_month.png")}]}},
        {"name": "title", "position": [176, 20], "movie": {
            "frames": 13, "labels": dict({"month": 1}, **{"month_%d" % m: m + 1 for m in range(1, 13)}),
            "stop": list(range(1, 14)),
            "children": [{"name": "t%d" % m, "from": m + 1, "to": m + 1, "movie": image_movie("title_month_%d.png" % m)}
                         for m in range(1, 13)]}},
        {"name": "stamp_base", "movie": {"frames": 1, "labels": {"month": 1}, "stop": [1]}},
        {"name": "special_icon", "position": [SPECIAL_BOX[0] + 20, SPECIAL_BOX[1] + 12],
         "movie": image_movie("graphic_number_icon.png", size=[96, 96])},
    ]
    for day in range(1, 32):
        x, y = cell_origin(day)
        children.append({"name": "icon%d" % day, "position": [x + 52, y + 14],
                         "movie": image_movie("graphic_icon_day%02d.png" % day, size=[56, 56])})
    for day in range(28, 32):
        x, y = cell_origin(day)
        children.append({"name": "day_%d_stamp" % day, "position": [x + 4, y + 4], "movie": {
            "frames": 2, "labels": {"day_%d" % day: 1, "non": 2}, "stop": [1, 2],
            "children": [{"name": "cover", "from": 2, "to": 2, "movie": image_movie("non.png")}]}})
    for day in range(1, 32):
        x, y = cell_origin(day)
        children.append({"name": "stamp_day%d" % day, "position": [x + 24, y + 2], "movie": {
            "frames": 13, "labels": {"idle": 1, "got": 2, "yuukyuu_get": 3, "yuukyuu": 4}, "stop": [1, 2, 3, 13],
            "children": [
                {"name": "got", "from": 2, "to": 2, "movie": image_movie("stamp_got.png")},
                {"name": "paid", "from": 3, "to": 3, "movie": image_movie("stamp_paid.png")},
                {"name": "paid_drop", "from": 4, "to": 13, "keys": [[4, 0, -90], [10, 0, 0]],
                 "movie": image_movie("stamp_paid.png")}]}})
    labels, events, stops = {"idle": 1}, {}, [1]
    for day in range(1, 32):
        start = 2 + (day - 1) * SEGMENT
        end = start + SEGMENT - 1
        labels["day%d" % day] = start
        events[str(start)] = ["date_select"]
        events[str(end)] = ["day%d_end" % day]
        stops.append(end)
        x, y = cell_origin(day)
        children.append({"name": "today%d" % day, "from": start, "to": end,
                         "keys": [[start, x + 24, y - 120], [start + 8, x + 24, y + 2]],
                         "movie": image_movie("stamp_got.png")})
    main_mc = {"frames": 1 + 31 * SEGMENT, "labels": labels, "events": events, "stop": stops, "children": children}
    images = ["sheet_month.png", "stamp_got.png", "stamp_paid.png", "non.png", "graphic_number_icon.png"]
    images += ["title_month_%d.png" % m for m in range(1, 13)]
    images += ["graphic_icon_day%02d.png" % d for d in range(1, 32)]
    write_movie("login_bonus/login_bonus_month.lwf",
                {"version": 1, "stage": [SW, SH], "fps": 30, "images": images, "root": sheet_root(main_mc)})


def week_movie():
    kinds = {"newbie": 1, "special": 2}
    children = [
        {"name": "base_sheet", "movie": {"frames": 2, "labels": kinds, "stop": [1, 2], "children": [
            {"name": "newbie", "from": 1, "to": 1, "position": [68, 60], "movie": image_movie("sheet_newbie.png")},
            {"name": "campaign", "from": 2, "to": 2, "position": [68, 60], "movie": image_movie("sheet_campaign.png")}]}},
        {"name": "title", "position": [268, 26], "movie": {"frames": 2, "labels": kinds, "stop": [1, 2], "children": [
            {"name": "newbie", "from": 1, "to": 1, "movie": image_movie("title_newbie.png")},
            {"name": "campaign", "from": 2, "to": 2, "movie": image_movie("title_campaign.png")}]}},
        {"name": "stamp_base", "movie": {"frames": 2, "labels": kinds, "stop": [1, 2]}},
    ]
    for i in range(1, 9):
        x, y = week_cell(i)
        image = "graphic_icon_day%02d.png" % i if i <= 7 else "graphic_icon_special.png"
        children.append({"name": "icon%d" % i, "position": [x + 50, y + 50],
                         "movie": image_movie(image, size=[100, 100])})
    labels, events, stops = {"idle": 1}, {}, [1]
    for day in range(1, 8):
        start = 2 + (day - 1) * SEGMENT
        end = start + SEGMENT - 1
        labels["day%d" % day] = start
        events[str(end)] = ["day%d_end" % day]
        stops.append(end)
        stamps = []
        for earlier in range(1, day):
            x, y = week_cell(earlier)
            stamps.append({"name": "got%d" % earlier, "position": [x + 64, y + 54], "movie": image_movie("stamp_got.png")})
        x, y = week_cell(day)
        stamps.append({"name": "today", "keys": [[1, x + 64, y - 80], [9, x + 64, y + 54]],
                       "movie": image_movie("stamp_got.png")})
        children.append({"name": "seg%d" % day, "from": start, "to": end,
                         "movie": {"frames": SEGMENT, "stop": [SEGMENT], "children": stamps}})
    main_mc = {"frames": 1 + 7 * SEGMENT, "labels": labels, "events": events, "stop": stops, "children": children}
    images = ["sheet_newbie.png", "sheet_campaign.png", "title_newbie.png", "title_campaign.png", "stamp_got.png",
              "graphic_icon_special.png"] + ["graphic_icon_day%02d.png" % d for d in range(1, 8)]
    write_movie("login_bonus/login_bonus_week.lwf",
                {"version": 1, "stage": [SW, SH], "fps": 30, "images": images, "root": sheet_root(main_mc)})


def salaried_movie():
    figure = [{"name": "body", "position": [200, 240], "movie": image_movie("chara_hime_body.png")},
              {"name": "head", "position": [200, 240], "movie": image_movie("chara_hime_head.png")}]
    root = {"frames": 90, "labels": {"start0": 1, "result1": 31, "result2": 61},
            "events": {"30": ["start0_end"], "60": ["result1_end"], "90": ["result2_end"]}, "stop": [30, 60, 90],
            "children": figure + [
                {"name": "paper", "keys": [[1, 520, 700], [14, 520, 170]], "movie": image_movie("paper.png")},
                {"name": "stamp", "from": 31, "to": 60, "keys": [[31, 760, -200], [40, 760, 250]],
                 "movie": image_movie("stamp.png")},
                {"name": "stamp_rare", "from": 61, "to": 90, "keys": [[61, 730, -240], [72, 730, 220]],
                 "movie": image_movie("stamp_rare.png")}]}
    write_movie("login_bonus_salaried/login_bonus_item.lwf",
                {"version": 1, "stage": [SW, SH], "fps": 30,
                 "images": ["paper.png", "stamp.png", "stamp_rare.png", "chara_hime_body.png", "chara_hime_head.png"],
                 "root": root})


# ---- layouts ----

def caption_num(name, label, x, y, with_icon=False, icon="image/item/mini/stone.png"):
    children = [text("Caption", label, 0, 0, 10, BROWN, anchor=(0, 0.5)),
                text("Num", "0", 120, 0, 11, DARK, anchor=(1, 0.5))]
    if with_icon:
        children.append(node("Sprite", "Icon", image=icon, anchor=[0.5, 0.5], position=[136, 0], scale=0.8))
    return node("Node", name, anchor=[0, 0], position=[x, y], children=children)


def layouts():
    right = 511
    write_layout("csb/home/login_bonus/Scene.csb", layer("LoginBonusScene", [
        button("SalariedBtn", "有給申請", right, 236, "orange", w=104, h=32),
        button("AllSalariedBtn", "まとめて申請", right, 196, "orange", w=104, h=32),
        button("InfoBtn", "説明", right, 110, "blue", w=104, h=28),
        button("ReturnBtn", "戻る", right, 36, "gray", w=104, h=28)]))

    confirm = [
        node("Text", "Info", text="%s", fontSize=13, textColor=BROWN, anchor=[0.5, 0.5], position=[170, 150],
             children=[text("Days", "1", 0, -22, 12, DARK, anchor=(1, 0.5)),
                       text("DaysUnit", "日分を申請します", 4, -22, 10, DARK, anchor=(0, 0.5))]),
        text("Msg", "%sを使用します", 170, 96, 10, DARK),
        caption_num("Use", "使用数", 90, 70, True),
        caption_num("Have", "所持数", 90, 44, True),
    ]
    # The day count sits under the headline, its unit beside it.
    confirm[0]["children"][0]["position"] = [0, -22]
    write_layout("csb/home/login_bonus/ConfirmSalariedPopup.csb", layer("ConfirmSalariedPopup", [
        panel("Popup", 340, 180, confirm, y=180), button("ExecuteBtn", "申請する", 214, 62, "orange"),
        button("CancelBtn", "キャンセル", 354, 62)]))

    purchase = [text("Title", "ruzが足りません", 170, 128, 13, BROWN),
                text("Text", "ruzを購入しますか？", 170, 100, 10, DARK),
                caption_num("Use", "必要数", 90, 70), caption_num("Have", "所持数", 90, 44)]
    write_layout("csb/home/login_bonus/ConfirmPurchaseStonePopup.csb", layer("ConfirmPurchaseStonePopup", [
        panel("Popup", 340, 160, purchase, y=182), button("PurchaseBtn", "購入する", 214, 70, "orange"),
        button("CancelBtn", "キャンセル", 354, 70)]))

    write_layout("csb/home/login_bonus/NotLoginPopup.csb", layer("NotLoginPopup", [
        panel("Popup", 340, 130, [
            text("Title", "受け取っていない日", 170, 104, 13, BROWN),
            text("Msg", "今月は%d日分のログインボーナスを#n受け取っていません。#n有給申請で受け取ることができます。", 170, 56, 10,
                 DARK, area=(300, 70))], y=190),
        button("CloseBtn", "閉じる", 284, 96)]))

    write_layout("csb/home/login_bonus/InfoPopup.csb", layer("InfoPopup", [
        panel("Popup", 380, 170, [
            text("Title", "ログインボーナスについて", 190, 146, 13, BROWN),
            text("Text", "毎日ログインすると、その日の報酬を受け取れます。#n受け取れなかった日は「有給申請」で#n"
                 "有給申請書かruzを使って受け取ることができます。#nログインボーナスは毎日5:00以降に更新されます。",
                 190, 76, 10, DARK, area=(350, 110))], y=178),
        button("CloseBtn", "閉じる", 284, 62)]))

    frame = node("Node", "Frame", anchor=[0, 0], position=[170, 70], children=[
        text("MagicCap", "魔力", 0, 100, 10, BROWN, anchor=(0, 0.5)),
        text("MagicPt", "0", 180, 100, 11, DARK, anchor=(1, 0.5)),
        text("ChantCap", "詠唱", 0, 80, 10, BROWN, anchor=(0, 0.5)),
        text("ChantPt", "0", 180, 80, 11, DARK, anchor=(1, 0.5)),
        text("InteCap", "知力", 0, 60, 10, BROWN, anchor=(0, 0.5)),
        text("IntePt", "0", 180, 60, 11, DARK, anchor=(1, 0.5)),
        text("SkillCap", "スキル", 0, 40, 10, BROWN, anchor=(0, 0.5)),
        text("SkillVal", "なし", 180, 40, 10, DARK, anchor=(1, 0.5))])
    # The parts' icons keep the scale of these sprites when their pictures replace them.
    icons = [node("Sprite", "Icon%d" % i, image="image/item/mini/avatar.png", anchor=[0.5, 0.5],
                  position=[196 + i * 44, 40], scale=0.55) for i in range(4)]
    write_layout("csb/home/login_bonus/LoginBonusSpecialPopup.csb", layer("LoginBonusSpecialPopup", [
        panel("Popup", 400, 220, [text("Title", "特別報酬", 200, 202, 13, BROWN),
                                  node("Node", "Avatar", anchor=[0.5, 0.5], position=[86, 104]),
                                  frame] + icons, y=180),
        button("CloseBtn", "閉じる", 284, 46)]))


def main():
    pictures()
    month_movie()
    week_movie()
    salaried_movie()
    layouts()
