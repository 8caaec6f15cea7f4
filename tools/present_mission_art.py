"""The present box's and the missions' layouts, movies and pictures, for make_shop_art.py
(subsystem 16). Node names are those the screens bind:

- csb/home/present/00304_home_gift_00.csb: "HomeBtn", "ReturnBtn", "transition_btn" (its label
  "text").
- csb/home/present/ReceiveLayer.csb: "info" with "Text_1" (format "%d", the box size),
  "max_count", "now_count"; "receive_btn"; the list's "frame" with the empty-box message
  "bese_specification_font01_3" and picture "card_7_2".
- csb/home/present/00304_home_gift_00_layer.csb (one row): "frame02_1" with "icon",
  "Image_1_0.name", "Image_1_0.count", "remaining_days", "Image_1_0_1.comment", "Button_1" and
  the over-the-box marker "bese_specification_frame04_4"; "more_btn".
- csb/home/present/ReceivePopup.csb: "Popup" with "Icon", "Name", "Info.Num"; "CloseBtn".
- csb/home/present/HistoryLayer.csb: "frame" with "card_7_2" and "Text_1".
- csb/home/present/HistoryTableViewCell.csb: "Frame" with "Icon", "Title.Name", "Title.Num",
  "Info.Text", "Date".
- csb/home/mission/00302_home_mission_00.csb: "BG.Info.Text", "ListFrame", "ChangeBtn",
  "DegreeBtn", "ClearedBtn" (label "Text"), "ReturnBtn".
- The mission list's row, csb/home/mission/00302_home_mission_00_layer.csb, is event_art.py's (the
  event missions share it).
- csb/home/mission/00303_home_newbmission_00.csb: "Illustration" with "Panel1".."Panel9";
  "DegreeBtn", "ReturnBtn".
- flash/lwf/panel_mission/panel_mission.lwf (stage 1136 x 640): "_root.main.card1".."card9",
  each with the label "start" and the event "card_open" when the card has turned; the root's
  label "complete".
- The degree's segment of the shared reward movie (flash/lwf/reward/reward.lwf: "start2" and
  "end2", with the events "mission_name_in", "shougou_name_in", "start2_end" and "end2_end") is
  written with the whole movie by ui_popup_art.py.
"""
import make_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from ui_popup_art import BROWN, DARK, WHITE, button, layer, panel, text

W, H = 568, 320
CREAM = (255, 248, 226, 255)
EDGE = (150, 100, 50, 255)
INK = (90, 60, 30, 255)
ROW_BG = "image/UI/frame/03_home/present_row.png"
MISSION_ROW_BG = "image/UI/frame/03_home/mission_row.png"
LIST_BG = "image/UI/frame/03_home/list_frame.png"
MARKER = "image/UI/frame/03_home/bese_specification_frame04.png"
EMPTY_PICTURE = "image/UI/frame/03_home/card_7.png"
BAR = "image/UI/frame/03_home/mission_bar.png"
DAILY = "image/UI/icon/03_home/daily.png"
ILLUSTRATION = "image/UI/bg/03_home/newbie_mission.png"
PANEL = "image/UI/bg/03_home/newbie_panel_%d.png"
BACKGROUND = "image/UI/bg/03_home/present_bg.png"


def pictures():
    row = make_art.Image(860, 104)
    row.round_rect(0, 0, 860, 104, 14, EDGE)
    row.round_rect(4, 4, 856, 100, 12, CREAM)
    row.save(ROW_BG)
    mrow = make_art.Image(880, 112)
    mrow.round_rect(0, 0, 880, 112, 14, (90, 110, 150, 255))
    mrow.round_rect(4, 4, 876, 108, 12, (240, 244, 255, 255))
    mrow.save(MISSION_ROW_BG)
    frame = make_art.Image(900, 480)
    frame.round_rect(0, 0, 900, 480, 20, (110, 80, 50, 230))
    frame.round_rect(6, 6, 894, 474, 16, (60, 45, 30, 200))
    frame.save(LIST_BG)
    marker = make_art.Image(860, 104)
    for x in range(860):
        for y in (0, 1, 2, 3, 100, 101, 102, 103):
            marker.px[y * 860 + x] = [230, 40, 40, 255]
    for y in range(104):
        for x in (0, 1, 2, 3, 856, 857, 858, 859):
            marker.px[y * 860 + x] = [230, 40, 40, 255]
    marker.save(MARKER)
    empty = make_art.Image(200, 160)
    empty.round_rect(20, 50, 180, 150, 10, (240, 120, 120, 255))
    empty.rect(92, 50, 108, 150, (255, 230, 90, 255))
    empty.rect(14, 34, 186, 56, (250, 140, 140, 255))
    empty.save(EMPTY_PICTURE)
    bar = make_art.Image(300, 16, (90, 200, 110, 255))
    bar.save(BAR)
    daily = make_art.Image(40, 20, (230, 120, 40, 255))
    daily.text_centred("DAY", 20, 10, 1, (255, 255, 255, 255))
    daily.save(DAILY)
    for category, colour in ((1, (220, 90, 80, 255)), (2, (80, 140, 220, 255)), (3, (90, 180, 100, 255)),
                             (4, (200, 160, 60, 255))):
        icon = make_art.Image(64, 64)
        icon.ellipse(32, 32, 30, 30, colour)
        # The number sits high, leaving the circle's foot to a daily mission's デイリー.
        icon.text_centred(str(category), 32, 24, 3, (255, 255, 255, 255))
        icon.save("image/UI/icon/03_home/bese_specification_icon02_%d.png" % category)
    bg = make_art.Image(1136, 640, (232, 218, 190, 255))
    for y in range(640):
        for x in range(1136):
            if (x // 48 + y // 48) % 2 == 0:
                bg.px[y * 1136 + x] = [240, 228, 204, 255]
    bg.save(BACKGROUND)
    ill = make_art.Image(600, 480)
    for y in range(480):
        for x in range(600):
            ill.px[y * 600 + x] = [120 + x * 100 // 600, 170, 220 - y * 80 // 480, 255]
    ill.ellipse(300, 220, 150, 150, (255, 230, 120, 255))
    ill.text_centred("CLEAR!", 300, 230, 8, (200, 80, 60, 255))
    ill.save(ILLUSTRATION)
    for i in range(1, 10):
        p = make_art.Image(196, 156)
        p.round_rect(0, 0, 196, 156, 10, (70, 60, 120, 255))
        p.round_rect(4, 4, 192, 152, 8, (120, 100, 190, 255))
        p.text_centred(str(i), 98, 60, 7, (255, 255, 255, 255))
        p.text_centred("MISSION", 98, 120, 2, (230, 230, 255, 255))
        p.save(PANEL % i)
    card = make_art.Image(196, 156)
    card.round_rect(0, 0, 196, 156, 10, (250, 220, 90, 255))
    card.text_centred("OPEN", 98, 78, 5, (160, 80, 30, 255))
    card.save("flash/lwf/panel_mission/card.png")
    done = make_art.Image(600, 160)
    done.round_rect(0, 0, 600, 160, 24, (220, 70, 60, 255))
    done.text_centred("COMPLETE!", 300, 80, 9, (255, 255, 255, 255))
    done.save("flash/lwf/panel_mission/complete.png")


def plain_button(name, label, x, y, colour="gray", w=96, h=28, child_text=None, lines=False):
    """`lines`: the child text may be set to two lines, each centred in the button's area."""
    b = button(name, label if child_text is None else "", x, y, colour, w, h)
    if child_text is not None:
        b["children"] = [text(child_text, label, w / 2, h / 2, 10, WHITE, area=(w, h) if lines else None)]
    return b


def present_layouts():
    write_layout("csb/home/present/00304_home_gift_00.csb", layer("Gift", [
        node("Sprite", "bg", image=BACKGROUND, anchor=[0.5, 0.5], position=[W / 2, H / 2]),
        text("Title", "プレゼントボックス", 80, 262, 14, BROWN, anchor=(0, 0.5)),
        plain_button("HomeBtn", "ホーム", 512, 24, "gray", 88, 28),
        plain_button("ReturnBtn", "戻る", 512, 24, "gray", 88, 28),
        plain_button("transition_btn", "受け取り履歴", 512, 248, "orange", 88, 40, child_text="text", lines=True),
    ]))
    write_layout("csb/home/present/ReceiveLayer.csb", layer("ReceiveLayer", [
        node("Node", "info", position=[300, 262], anchor=[0, 0], children=[
            node("Panel", "plate", backgroundImage=LIST_BG, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0, 0.5],
                 position=[-8, 0], size=[172, 24]),
            text("Text_1", "保存数（最大%d件）", 0, 0, 10, WHITE, anchor=(0, 0.5)),
            text("now_count", "0", 110, 0, 12, WHITE, anchor=(1, 0.5)),
            text("slash", "/", 116, 0, 12, WHITE),
            text("max_count", "200", 122, 0, 12, WHITE, anchor=(0, 0.5))]),
        plain_button("receive_btn", "一括受け取り", 512, 200, "blue", 88, 40),
        node("Panel", "frame", backgroundImage=LIST_BG, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0, 0],
             position=[10, 16], size=[450, 236], children=[
                 node("Sprite", "card_7_2", image=EMPTY_PICTURE, anchor=[0.5, 0.5], position=[225, 138]),
                 text("bese_specification_font01_3", "プレゼントはありません", 225, 76, 12, WHITE)]),
    ]))
    row = node("Node", "GiftRow", size=[430, 54], anchor=[0, 0], children=[
        node("Panel", "frame02_1", backgroundImage=ROW_BG, scale9=True, capInsets=[14, 14, 14, 14], anchor=[0, 0],
             position=[0, 1], size=[430, 52], children=[
                 node("Sprite", "icon", image="image/item/gold/icon.png", anchor=[0.5, 0.5], position=[26, 26],
                      scale=0.6),
                 node("Node", "Image_1_0", position=[54, 36], anchor=[0, 0], children=[
                     text("name", "", 0, 0, 10, DARK, anchor=(0, 0.5)),
                     text("count", "", 170, 0, 10, DARK, anchor=(1, 0.5))]),
                 node("Node", "Image_1_0_1", position=[54, 16], anchor=[0, 0], children=[
                     text("comment", "", 0, 0, 8, BROWN, anchor=(0, 0.5))]),
                 text("days_caption", "残り", 250, 36, 8, BROWN),
                 text("remaining_days", "0", 290, 36, 11, DARK, anchor=(1, 0.5)),
                 text("days_unit", "日", 300, 36, 8, BROWN),
                 plain_button("Button_1", "受け取る", 380, 26, "blue", 80, 28),
                 node("Sprite", "bese_specification_frame04_4", image=MARKER, anchor=[0, 0], position=[0, 0],
                      visible=False)]),
        plain_button("more_btn", "もっと見る", 215, 27, "gray", 160, 30),
    ])
    write_layout("csb/home/present/00304_home_gift_00_layer.csb", row)
    write_layout("csb/home/present/ReceivePopup.csb", layer("ReceivePopup", [
        panel("Popup", 300, 170, [
            text("Msg", "プレゼントを受け取りました。", 150, 146, 11, BROWN),
            node("Sprite", "Icon", image="image/item/gold/icon.png", anchor=[0.5, 0.5], position=[150, 96],
                 scale=0.8),
            text("Name", "", 150, 54, 11, DARK),
            node("Node", "Info", position=[150, 32], anchor=[0, 0], children=[text("Num", "", 0, 0, 11, DARK)])]),
        button("CloseBtn", "閉じる", 284, 60)]))
    write_layout("csb/home/present/HistoryLayer.csb", layer("HistoryLayer", [
        node("Panel", "frame", backgroundImage=LIST_BG, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0, 0],
             position=[10, 16], size=[450, 236], children=[
                 node("Sprite", "card_7_2", image=EMPTY_PICTURE, anchor=[0.5, 0.5], position=[225, 138]),
                 text("Text_1", "受け取り履歴はありません", 225, 76, 12, WHITE)]),
    ]))
    write_layout("csb/home/present/HistoryTableViewCell.csb", node("Node", "HistoryRow", size=[430, 54], anchor=[0, 0],
        children=[node("Panel", "Frame", backgroundImage=ROW_BG, scale9=True, capInsets=[14, 14, 14, 14],
                       anchor=[0, 0], position=[0, 1], size=[430, 52], children=[
            node("Sprite", "Icon", image="image/item/gold/icon.png", anchor=[0.5, 0.5], position=[26, 26], scale=0.6),
            node("Node", "Title", position=[54, 36], anchor=[0, 0], children=[
                text("Name", "", 0, 0, 10, DARK, anchor=(0, 0.5)),
                text("Num", "", 200, 0, 10, DARK, anchor=(1, 0.5))]),
            node("Node", "Info", position=[54, 16], anchor=[0, 0], children=[
                text("Text", "", 0, 0, 8, BROWN, anchor=(0, 0.5))]),
            text("Date", "", 380, 26, 9, DARK, area=(80, 40))])]))


def mission_layouts():
    write_layout("csb/home/mission/00302_home_mission_00.csb", layer("Mission", [
        node("Sprite", "bgImage", image=BACKGROUND, anchor=[0.5, 0.5], position=[W / 2, H / 2]),
        node("Node", "BG", position=[80, 262], anchor=[0, 0], children=[
            node("Node", "Info", children=[text("Text", "ミッション", 0, 0, 14, BROWN, anchor=(0, 0.5))])]),
        node("Panel", "ListFrame", backgroundImage=LIST_BG, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0, 0],
             position=[10, 16], size=[450, 236]),
        plain_button("ChangeBtn", "イベント", 512, 248, "orange", 88, 30),
        plain_button("DegreeBtn", "称号", 512, 208, "gray", 88, 30),
        plain_button("ClearedBtn", "受取済みへ", 512, 168, "blue", 88, 30, child_text="Text"),
        plain_button("ReturnBtn", "戻る", 512, 24, "gray", 88, 28),
    ]))
    panels = []
    for i in range(1, 10):
        col, row = (i - 1) % 3, (i - 1) // 3
        panels.append(node("Sprite", "Panel%d" % i, image=PANEL % i, anchor=[0.5, 0.5],
                           position=[50 + col * 100, 200 - row * 80]))
    write_layout("csb/home/mission/00303_home_newbmission_00.csb", layer("NewbieMission", [
        node("Sprite", "bgImage", image=BACKGROUND, anchor=[0.5, 0.5], position=[W / 2, H / 2]),
        text("Title", "初心者ミッション", 80, 272, 14, BROWN, anchor=(0, 0.5)),
        node("Sprite", "Illustration", image=ILLUSTRATION, anchor=[0.5, 0.5], position=[250, 138], children=panels),
        plain_button("DegreeBtn", "称号", 512, 208, "gray", 88, 30),
        plain_button("ReturnBtn", "戻る", 512, 24, "gray", 88, 28),
    ]))


def panel_movie():
    """The board's cards over the illustration (stage = 1136 x 640, shown at half size)."""
    cards = []
    for i in range(1, 10):
        col, row = (i - 1) % 3, (i - 1) // 3
        # Over the layout's panels: the illustration (300 x 240) is centred at design (250, 138),
        # its panels' centres 100 x 80 apart from (50, 200) inside it.
        x = (150 + col * 100) * 2 - 98
        y = (320 - (218 - row * 80)) * 2 - 78
        cards.append({"name": "card%d" % i, "position": [x, y], "movie": {
            "frames": 16, "labels": {"idle": 1, "start": 2}, "stop": [1, 16], "events": {"12": ["card_open"]},
            "children": [{"name": "face", "from": 2, "to": 15, "movie": {"frames": 1, "image": "card.png",
                                                                      "size": [196, 156]}}]}})
    root = {"frames": 40, "labels": {"idle": 1, "complete": 2}, "stop": [1, 40], "events": {"40": ["complete_end"]},
            "children": [{"name": "main", "movie": {"frames": 1, "children": cards}},
                         {"name": "complete_mc", "from": 2, "position": [268, 240],
                          "movie": {"frames": 1, "image": "complete.png", "size": [600, 160]}}]}
    write_movie("panel_mission/panel_mission.lwf", {"version": 1, "stage": [1136, 640], "fps": 30,
                                                     "images": ["card.png", "complete.png"], "root": root})


def main():
    pictures()
    present_layouts()
    mission_layouts()
    panel_movie()
