"""The limited-time events, for make_shop_art.py: the layouts of the event entrance, the plans
list, the event quest list, the missions, the point exchange and its popup, and the point
rewards, with their rows; the events' banners, the difficulty marks, the plates and buttons, the
check box and the reached mark.

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer. The node names
here are the ones the event screens bind:

- csb/event/EventEntranceScene.csb: "return_button", "plans_button", "table_bg".
- csb/event/EventPlansScene.csb: "return_button", "table_bg".
- csb/event/TableEventSelect.csb: the sprite "banner", "default_message" with "start_date" and
  "end_date", "close_message", the check box "CheckBox_1", "campaign_frame".
- csb/event/EventQuestSelectScene.csb: "return_button", "mission_button", "detail_button",
  "point_change_button", "quest_table_bg", "scroll_view", "point_frame" with "have_point" and
  "total_point", "left_bg" with "start_date" and "end_date", "vip_exp1" to "vip_exp4",
  "campaign_frame".
- csb/event/TableEventQuestSelect.csb: the image "normal_button" with "quest_name", "use_actpt",
  "easy_icon", "normal_icon", "hard_icon", "very_hard_icon", "death_icon", "rank_icon".
- csb/event/EventMissionScene.csb: "return_button", "table_bg", "background.header.title".
- csb/home/mission/00302_home_mission_00_layer.csb: "Frame" with "Name.Text", "Progress.Text",
  the bar "Progress.Bar", "Reward", the sprite "Category" with "Daily".
- csb/event/EventPointChangeScene.csb: "return_button", "reward_button", "table_bg",
  "background.header.have_num".
- csb/event/EventPointRewardScene.csb: "point_change_button", "return_button", "table_bg",
  "background.header.total_num".
- csb/event/TableEventPointChangeSelect.csb and TableEventPointRewardSelect.csb: the image
  "button" with "icon", "name_frame" ("name", "num"), "point_frame.point",
  "comment_frame.comment".
- csb/event/PopUpPointChange.csb: "background" with "icon", "name_frame" ("name", "num"),
  "have_frame" and "need_frame" (each "num" and "unit"); "add_button", "close_button".
"""
import banner_art
import make_art
import ui_frame_art
from csb_writer import node, write_layout

W, H = 568, 320
WHITE = [255, 255, 255]
INK = [60, 40, 30]
NIGHT = [40, 44, 90, 255]
EVENT = "image/UI/event/"
PLATE = EVENT + "event_plate.png"
DARK_PLATE = EVENT + "event_plate_dark.png"
HEADER = EVENT + "event_header.png"
# Back buttons wear the grey pill of every other screen's.
BUTTONS = {"gold": EVENT + "button_gold.png", "blue": EVENT + "button_blue.png", "gray": EVENT + "button_gray.png",
           "back": "image/UI/popup/button_gray.png"}
CHECK_OFF = EVENT + "check_off.png"
CHECK_ON = EVENT + "check_on.png"
QUEST_ROW = "image/UI/frame/09_land/country_frame11.png"
DONE_MARK = "image/UI/icon/99_popup/story_icon09.png"
CATEGORY = "image/UI/icon/03_home/bese_specification_icon02_5.png"
BAR = EVENT + "progress_bar.png"
DIFFICULTIES = [("easy_icon", "EASY", (90, 190, 90, 255)), ("normal_icon", "NORMAL", (70, 130, 220, 255)),
                ("hard_icon", "HARD", (230, 150, 40, 255)), ("very_hard_icon", "V.HARD", (210, 60, 60, 255)),
                ("death_icon", "DEATH", (120, 40, 140, 255))]
# The fixture world's events: their banners' titles, colours and motifs, one banner an event
# (the event screens show them at 0.7, the replay's list whole, 232 x 60 points).
BANNERS = {1: ("HARVEST FESTIVAL", (236, 160, 60), (140, 70, 24), "wheat"),
           2: ("STAR FESTIVAL", (90, 110, 220), (24, 24, 96), "star"),
           6901: ("STARFALL FESTIVAL", (96, 80, 190), (24, 18, 70), "fall"),
           6902: ("FOREST TRIAL", (80, 170, 90), (24, 70, 30), "leaf"),
           6903: ("ICE BANQUET", (150, 210, 246), (50, 96, 160), "snow"),
           6904: ("SUMMER'S END", (250, 180, 70), (190, 80, 40), "sun")}
INSETS = [14, 12, 16, 14]


# ---- pictures ----

def plate(rel, light, dark, rim):
    img = make_art.Image(120, 60)
    img.round_rect(0, 2, 120, 60, 14, (0, 0, 0, 80))
    img.round_rect(0, 0, 120, 58, 14, rim)
    ui_frame_art.vertical_gradient(img, 4, 4, 116, 54, light, dark, 11)
    img.save(rel)


def button(rel, light, dark):
    img = make_art.Image(120, 48)
    img.round_rect(0, 2, 120, 48, 16, (0, 0, 0, 100))
    img.round_rect(0, 0, 120, 46, 16, (250, 236, 200, 255))
    ui_frame_art.vertical_gradient(img, 3, 3, 117, 43, light, dark, 13)
    img.round_rect(10, 6, 110, 16, 6, (255, 255, 255, 70))
    img.save(rel)


def banners():
    for event_id, (title, top, bottom, motif) in BANNERS.items():
        banner_art.poster(464, 120, title, top, bottom, motif, seed=event_id).save(
            "image/banner/ev_banner_%02d.png" % event_id)


def marks():
    for name, label, colour in DIFFICULTIES:
        img = make_art.Image(64, 24)
        img.round_rect(0, 0, 64, 24, 10, (30, 20, 20, 255))
        img.round_rect(2, 2, 62, 22, 8, colour)
        ui_frame_art.centred_text(img, label, 32, 12, 1, (255, 255, 255, 255))
        img.save(EVENT + name + ".png")
    done = make_art.Image(120, 120)
    ui_frame_art.ring(done, 60, 60, 56, 46, (220, 40, 40, 230))
    ui_frame_art.centred_text(done, "CLEAR", 60, 60, 3, (220, 40, 40, 255))
    done.save(DONE_MARK)
    category = make_art.Image(64, 40)
    category.round_rect(0, 0, 64, 40, 10, (200, 120, 40, 255))
    ui_frame_art.centred_text(category, "EVENT", 32, 20, 2, (255, 255, 255, 255))
    category.save(CATEGORY)
    for rel, on in ((CHECK_OFF, False), (CHECK_ON, True)):
        img = make_art.Image(48, 48)
        img.round_rect(0, 0, 48, 48, 10, (80, 60, 40, 255))
        img.round_rect(4, 4, 44, 44, 8, (250, 246, 230, 255))
        if on:
            for t in range(14):
                img.rect(10 + t, 22 + t // 2, 14 + t, 28 + t // 2, (220, 60, 40, 255))
                img.rect(22 + t, 34 - t, 26 + t, 40 - t, (220, 60, 40, 255))
        img.save(rel)
    bar = make_art.Image(200, 16)
    ui_frame_art.vertical_gradient(bar, 0, 0, 200, 16, (255, 220, 90, 255), (230, 140, 20, 255), 7)
    bar.save(BAR)
    header = make_art.Image(200, 40)
    ui_frame_art.vertical_gradient(header, 0, 0, 200, 40, (110, 70, 160, 255), (50, 30, 90, 255), 12)
    header.save(HEADER)


# ---- layouts ----

def text(name, s, x, y, size, colour=INK, anchor=(0.5, 0.5), width=None, align="center"):
    fields = dict(text=s, fontSize=size, textColor=list(colour), anchor=list(anchor), position=[x, y])
    if width:
        fields.update(areaSize=[width, size * 2], hAlign=align, vAlign="center")
    return node("Text", name, **fields)


def image(name, rel, x, y, w, h, children=None, anchor=(0, 0), visible=True):
    return node("Image", name, image=rel, scale9=True, capInsets=INSETS, anchor=list(anchor), position=[x, y],
                size=[w, h], visible=visible, children=children)


def panel(name, x, y, w, h, colour, children=None, visible=True):
    return node("Panel", name, backgroundColor=colour, anchor=[0, 0], position=[x, y], size=[w, h], visible=visible,
                children=children)


def btn(name, label, x, y, colour="gray", w=100, h=30):
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[16, 12, 18, 16], anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], title=label, titleFontSize=11, titleColor=WHITE)


def screen(rel, name, title, holder, buttons, extra=(), holder_rect=(10, 14, 448, 250)):
    x, y, w, h = holder_rect
    children = [panel("bg", 0, 0, W, H, NIGHT),
                image("background", DARK_PLATE, x - 4, y - 4, w + 8, h + 8, children=[
                    image("header", HEADER, w / 2 + 4 - 110, h + 2, 220, 24, children=[
                        text("title", title, 110, 12, 12, WHITE)])]),
                panel(holder, x, y, w, h, [0, 0, 0, 0])] + list(extra) + buttons
    write_layout(rel, node("Node", name, size=[W, H], anchor=[0, 0], children=children))


def entrance_layouts():
    screen("csb/event/EventEntranceScene.csb", "EventEntranceScene", "開催中のイベント", "table_bg",
           [btn("plans_button", "開催予定", 512, 170, "blue", w=92, h=34), btn("return_button", "戻る", 512, 40, "back", w=92)],
           holder_rect=(12, 36, 442, 214))
    screen("csb/event/EventPlansScene.csb", "EventPlansScene", "開催予定のイベント", "table_bg",
           [btn("return_button", "戻る", 512, 40, "back", w=92)], holder_rect=(12, 36, 442, 214))
    cell = node("Node", "TableEventSelect", anchor=[0, 0], size=[435, 135], children=[
        image("plate", PLATE, 2, 2, 428, 128),
        node("Sprite", "banner", image="image/banner/ev_banner_01.png", anchor=[0.5, 0.5], position=[150, 72],
             scale=0.7),
        node("Node", "default_message", anchor=[0, 0], position=[296, 40], children=[
            text("caption", "開催期間", 60, 62, 10, INK),
            text("start_date", "", 60, 42, 12, INK),
            text("wave", "〜", 60, 26, 10, INK),
            text("end_date", "", 60, 10, 12, INK)]),
        text("close_message", "このイベントは終了しました", 356, 72, 10, [200, 40, 40]),
        node("CheckBox", "CheckBox_1", background=CHECK_OFF, cross=CHECK_ON, anchor=[0.5, 0.5], position=[404, 22],
             size=[22, 22], children=[text("caption", "お知らせ", -20, 11, 8, INK)]),
        image("campaign_frame", PLATE, 12, 104, 80, 22, visible=False)])
    write_layout("csb/event/TableEventSelect.csb", cell)


def quest_layouts():
    # One line per rank; the player's rank leaves its own (a rank without a bonus, every line).
    # The lines are the root's children, as the screen names them, drawn over the left plate.
    vip = [text("vip_exp%d" % n, "VIP%dボーナス 経験値+%d%%" % (n + 1, n * 5), 96, 120 - n * 14, 8, [255, 230, 120])
           for n in range(1, 5)]
    left = image("left_bg", DARK_PLATE, 8, 40, 176, 230, children=[
        text("period", "開催期間", 88, 206, 10, WHITE),
        text("start_date", "", 88, 186, 11, WHITE), text("wave", "〜", 88, 170, 10, WHITE),
        text("end_date", "", 88, 154, 11, WHITE)])
    points = image("point_frame", PLATE, 16, 112, 160, 56, children=[
        text("have_caption", "所持ポイント", 8, 40, 8, INK, anchor=(0, 0.5)),
        text("have_point", "0", 150, 40, 12, [180, 60, 20], anchor=(1, 0.5)),
        text("total_caption", "累計ポイント", 8, 16, 8, INK, anchor=(0, 0.5)),
        text("total_point", "0", 150, 16, 12, [180, 60, 20], anchor=(1, 0.5))])
    root = node("Node", "EventQuestSelectScene", size=[W, H], anchor=[0, 0], children=[
        panel("bg", 0, 0, W, H, NIGHT),
        node("Scroll", "scroll_view", anchor=[0, 0], position=[0, 0], size=[W, H], innerSize=[W, H]),
        left] + vip + [points,
        image("list_bg", DARK_PLATE, 190, 14, 304, 252),
        panel("quest_table_bg", 194, 18, 296, 244, [0, 0, 0, 0]),
        btn("mission_button", "ミッション", 530, 230, "blue", w=72, h=30),
        btn("point_change_button", "交換所", 530, 190, "gold", w=72, h=30),
        btn("detail_button", "詳細", 530, 150, "gray", w=72, h=30),
        btn("return_button", "戻る", 530, 40, "back", w=72, h=30),
        image("campaign_frame", PLATE, 200, 240, 100, 24, visible=False)])
    write_layout("csb/event/EventQuestSelectScene.csb", root)
    marks = [node("Image", name, image=EVENT + name + ".png", anchor=[0.5, 0.5], position=[112, 56], size=[56, 20],
                  visible=(name == "easy_icon")) for name, _, _ in DIFFICULTIES]
    cell = node("Node", "TableEventQuestSelect", anchor=[0, 0], size=[275, 80], children=[
        image("normal_button", QUEST_ROW, 2, 2, 270, 74, children=[
            text("quest_name", "", 84, 28, 12, INK, anchor=(0, 0.5)),
            text("actpt_caption", "消費AP", 186, 56, 8, INK),
            text("use_actpt", "0", 222, 56, 12, [180, 60, 20]),
            node("Node", "rank_icon", anchor=[0.5, 0.5], position=[236, 28], size=[40, 40])] + marks)])
    write_layout("csb/event/TableEventQuestSelect.csb", cell)


def item_row(rel, name, point_caption):
    cell = node("Node", name, anchor=[0, 0], size=[410, 90], children=[
        image("button", PLATE, 2, 2, 404, 84, children=[
            node("Node", "icon", anchor=[0.5, 0.5], position=[44, 42], size=[56, 56]),
            node("Node", "name_frame", anchor=[0, 0], position=[84, 50], children=[
                text("name", "", 0, 0, 12, INK, anchor=(0, 0.5)),
                text("num", "", 150, 0, 12, INK, anchor=(0, 0.5))]),
            node("Node", "point_frame", anchor=[0, 0], position=[300, 50], children=[
                text("caption", point_caption, 0, 0, 8, INK, anchor=(1, 0.5)),
                text("point", "0", 90, 0, 14, [0, 0, 0], anchor=(1, 0.5))]),
            node("Node", "comment_frame", anchor=[0, 0], position=[84, 22], children=[
                text("comment", "", 0, 0, 9, [110, 80, 60], anchor=(0, 0.5))])])])
    write_layout(rel, cell)


def point_layouts():
    for rel, name, title, number, caption, first in (
            ("csb/event/EventPointChangeScene.csb", "EventPointChangeScene", "ポイント交換所", "have_num", "所持",
             btn("reward_button", "累計報酬", 512, 170, "blue", w=92, h=34)),
            ("csb/event/EventPointRewardScene.csb", "EventPointRewardScene", "累計ポイント報酬", "total_num", "累計",
             btn("point_change_button", "交換所", 512, 170, "gold", w=92, h=34))):
        # The header's number is reached as "background.header.<number>".
        header = image("header", HEADER, 98, 252, 260, 24, children=[
            text("title", title, 76, 12, 12, WHITE), text("caption", caption, 170, 12, 9, WHITE, anchor=(1, 0.5)),
            text(number, "0", 244, 12, 12, [255, 230, 120], anchor=(1, 0.5))])
        children = [panel("bg", 0, 0, W, H, NIGHT),
                    image("background", DARK_PLATE, 8, 10, 456, 256, children=[header]),
                    panel("table_bg", 12, 14, 448, 250, [0, 0, 0, 0]),
                    first, btn("return_button", "戻る", 512, 40, "back", w=92)]
        write_layout(rel, node("Node", name, size=[W, H], anchor=[0, 0], children=children))
    item_row("csb/event/TableEventPointChangeSelect.csb", "TableEventPointChangeSelect", "交換")
    item_row("csb/event/TableEventPointRewardSelect.csb", "TableEventPointRewardSelect", "累計")
    w, h = 320, 200
    frame = lambda key, caption, y: node("Node", key, anchor=[0, 0], position=[60, y], children=[
        text("caption", caption, 0, 0, 10, INK, anchor=(0, 0.5)),
        text("num", "0", 170, 0, 13, [180, 60, 20], anchor=(1, 0.5)),
        text("unit", "", 176, 0, 10, INK, anchor=(0, 0.5))])
    popup = node("Node", "PopUpPointChange", size=[W, H], anchor=[0, 0], children=[
        image("background", PLATE, W / 2, 172, w, h, anchor=(0.5, 0.5), children=[
            text("title", "アイテム交換", w / 2, h - 20, 13, INK),
            node("Node", "icon", anchor=[0.5, 0.5], position=[60, 124], size=[56, 56]),
            node("Node", "name_frame", anchor=[0, 0], position=[100, 124], children=[
                text("name", "", 0, 0, 12, INK, anchor=(0, 0.5)), text("num", "", 130, 0, 12, INK, anchor=(0, 0.5))]),
            frame("have_frame", "所持ポイント", 76), frame("need_frame", "必要ポイント", 52),
            text("question", "交換しますか？", w / 2, 26, 10, INK)]),
        btn("add_button", "交換する", W / 2 - 66, 52, "gold", w=110, h=30),
        btn("close_button", "やめる", W / 2 + 66, 52, "gray", w=110, h=30)])
    write_layout("csb/event/PopUpPointChange.csb", popup)


def mission_layouts():
    screen("csb/event/EventMissionScene.csb", "EventMissionScene", "イベントミッション", "table_bg",
           [btn("return_button", "戻る", 512, 40, "back", w=92)])
    cell = node("Node", "HomeMissionLayer", anchor=[0, 0], size=[410, 90], children=[
        image("Frame", PLATE, 2, 2, 404, 84, children=[
            node("Node", "Name", anchor=[0, 0], position=[88, 60], children=[
                text("Text", "", 0, 0, 12, INK, anchor=(0, 0.5))]),
            node("Node", "Progress", anchor=[0, 0], position=[88, 24], children=[
                text("Text", "", 0, 16, 9, INK, anchor=(0, 0.5)),
                node("ProgressBar", "Bar", image=BAR, anchor=[0, 0.5], position=[0, 0], size=[200, 10], percent=0)]),
            node("Node", "Reward", anchor=[0.5, 0.5], position=[350, 42], size=[56, 56]),
            node("Sprite", "Category", image=CATEGORY, anchor=[0.5, 0.5], position=[44, 42], children=[
                text("Daily", "デイリー", 16, 5, 6, WHITE)])])])
    write_layout("csb/home/mission/00302_home_mission_00_layer.csb", cell)


def main():
    plate(PLATE, (255, 250, 236, 255), (236, 220, 190, 255), (150, 110, 60, 255))
    plate(DARK_PLATE, (70, 60, 120, 235), (30, 26, 70, 235), (200, 170, 90, 255))
    button(BUTTONS["gold"], (250, 200, 80, 255), (200, 120, 30, 255))
    button(BUTTONS["blue"], (110, 160, 240, 255), (40, 80, 180, 255))
    button(BUTTONS["gray"], (170, 170, 180, 255), (100, 100, 115, 255))
    banners()
    marks()
    entrance_layouts()
    quest_layouts()
    point_layouts()
    mission_layouts()
