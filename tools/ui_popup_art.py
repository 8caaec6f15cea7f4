"""The shared popups, for make_ui_art.py: the notice popups, the received-rewards list, the
action-point notice, the friend-apply layer's profile and outcome popups, the debug screen's
sort popup and pull-down row, the rewards' mini icons and the currencies' and books' pictures, and
the reward movie every reward announcement plays.

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer. The node names
here are the ones the popups' code binds:

- csb/chara/CharaOverPopupLayer.csb: "PopupFrame"; "ShopButton", "CharaButton", "CloseButton".
- csb/story/PopUpAvatarMax.csb, csb/story/PopUpEquipmentMax.csb: "background"; "add_button",
  "close_button".
- csb/basic/LevelMaxPopup.csb: "background" with "title", "detail1", "detail2"; "close_button".
- csb/basic/ConfirmGameEndPopup.csb: "Popup"; "YesBtn", "NoBtn".
- csb/basic/StoryResumePopup.csb: "background"; "button_resume", "button_withdrawal".
- csb/home/utils/ReceivedListPopup.csb: "Popup" with "Msg", "Warning" and the list "List" whose
  one row holds "Icon", "Name" and "Num"; "CloseBtn".
- csb/store/PopUpUselessActRecoverPopup.csb and the three friend outcome popups: "Popup";
  "CloseBtn".
- csb/home/friend/result/FriendResultProfilePopup.csb: "Frame" with "Degree.Text", "Name.Text",
  "Level.Num", "FriendLv.Num", "Word.Text", "Mon0".."Mon2" (each with "Lv.Num"),
  "Avatar.Stage"; "ApplyBtn", "CloseBtn".
- csb/debug/TestSortPopUp.csb: "background" with the keys "rarity_button", "level_button",
  "hp_button" and their "_selected" twins, each with a "text" label; "add_button",
  "reset_button", "cancel_button".
- csb/debug/TestPullDownCell.csb: "Plate", "Text" and the mark "Mark".

The movie flash/lwf/reward/reward.lwf (stage 568 x 320) is written here whole, every screen's
segment of it with it: the reward popup's "start0", "loop0", "end0" (= "start1", "loop1",
"end1"), the degree's "start2", "loop2", "end2", the login bonus's "start3", "loop3", "end3"
and its special "start4" (ending on frame 536) and "end4"; the instances "plate" (the dimmed
screen and the band behind the captions, reward_plate.png), "icon", "letter" and "next".
"""
import make_art
from csb_writer import node, write_layout
from lwf_writer import write_movie

W, H = 568, 320
BROWN = [90, 60, 30]
DARK = [60, 50, 40]
WHITE = [255, 255, 255]
FRAME = "image/UI/popup/popup_frame.png"
BUTTONS = {"gray": "image/UI/popup/button_gray.png", "blue": "image/UI/popup/button_blue.png",
           "orange": "image/UI/popup/button_orange.png"}


def text(name, s, x, y, size=10, colour=DARK, anchor=(0.5, 0.5), area=None, align="center"):
    fields = dict(text=s, fontSize=size, textColor=colour, anchor=list(anchor), position=[x, y])
    # Alignment acts inside a text area; a text without one is placed by its anchor alone.
    if area:
        fields.update(areaSize=list(area), hAlign=align, vAlign="center")
    return node("Text", name, **fields)


def panel(name, w, h, children, y=172):
    return node("Panel", name, backgroundImage=FRAME, scale9=True, capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5],
                position=[W / 2, y], size=[w, h], children=children)


def button(name, label, x, y, colour="gray", w=120, h=30):
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], title=label, titleFontSize=11, titleColor=WHITE)


def layer(name, children):
    return node("Node", name, size=[W, H], anchor=[0, 0], children=children)


def notice(rel, panel_name, title, body, buttons, w=340, h=170, extra=None):
    """A titled panel with a body text and buttons below it, outside the panel."""
    pw = w
    inner = [text("title", title, pw / 2, h - 22, 13, BROWN),
             text("text", body, pw / 2, h / 2 - 4, 10, DARK, area=(pw - 40, h - 70))]
    inner += extra or []
    write_layout(rel, layer(rel.split("/")[-1].split(".")[0], [panel(panel_name, w, h, inner)] + buttons))


def notices():
    below = 172 - 85 - 22
    notice("csb/chara/CharaOverPopupLayer.csb", "PopupFrame", "キャラクター所持数オーバー",
           "キャラクターの所持数が上限に達しています。\nショップで所持枠を拡張するか、\nキャラクターを整理してください。",
           [button("ShopButton", "ショップへ", 284 - 130, below, "orange"),
            button("CharaButton", "キャラ一覧へ", 284, below, "blue"),
            button("CloseButton", "閉じる", 284 + 130, below)])
    notice("csb/story/PopUpAvatarMax.csb", "background", "アバター所持数オーバー",
           "アバターの所持数が上限に達しています。\nアバターを整理してください。",
           [button("add_button", "アバター一覧へ", 284 - 70, below, "blue"),
            button("close_button", "閉じる", 284 + 70, below)])
    notice("csb/story/PopUpEquipmentMax.csb", "background", "装備所持数オーバー",
           "装備の所持数が上限に達しています。\n装備を整理してください。",
           [button("add_button", "装備一覧へ", 284 - 70, below, "blue"),
            button("close_button", "閉じる", 284 + 70, below)])
    # The texts of the level popup are the code's; the layout holds their places.
    level = panel("background", 320, 180, [
        text("title", "", 160, 156, 13, BROWN),
        text("detail1", "", 160, 104, 11, DARK, area=(280, 44)),
        text("detail2", "", 160, 52, 9, [150, 60, 40], area=(280, 40))])
    write_layout("csb/basic/LevelMaxPopup.csb", layer("LevelMaxPopup", [level, button("close_button", "閉じる", 284, 60)]))
    notice("csb/basic/ConfirmGameEndPopup.csb", "Popup", "ゲーム終了", "ゲームを終了しますか？",
           [button("YesBtn", "はい", 284 - 70, below, "orange"), button("NoBtn", "いいえ", 284 + 70, below)], h=150)
    notice("csb/basic/StoryResumePopup.csb", "background", "ストーリー再開",
           "中断したストーリーがあります。\n再開しますか？",
           [button("button_resume", "再開する", 284 - 70, below, "orange"),
            button("button_withdrawal", "あきらめる", 284 + 70, below)])
    notice("csb/store/PopUpUselessActRecoverPopup.csb", "Popup", "AP回復",
           "APは最大値まで回復しています。\n回復の必要はありません。", [button("CloseBtn", "閉じる", 284, below)], h=150)
    for rel, title, body in (
            ("csb/home/friend/find/FriendFindApplySuccessPopup.csb", "フレンド申請", "フレンド申請を送りました。"),
            ("csb/home/friend/result/FriendResultOverPopup.csb", "フレンド申請",
             "フレンド数が上限に達しているため\n申請できませんでした。"),
            ("csb/home/friend/find/FriendFindApplyFailuerPopup.csb", "フレンド申請", "フレンド申請に失敗しました。")):
        notice(rel, "Popup", title, body, [button("CloseBtn", "閉じる", 284, below)], h=140)


def received_list():
    row = node("Panel", "Row", size=[280, 30], anchor=[0, 0], backgroundColor=[255, 245, 225, 255], children=[
        node("Image", "Icon", image="image/item/mini/unknown.png", anchor=[0.5, 0.5], position=[18, 15], size=[24, 24]),
        text("Name", "", 38, 15, 10, DARK, anchor=(0, 0.5), align="left"),
        text("Num", "", 270, 15, 10, BROWN, anchor=(1, 0.5), align="right")])
    inner = [text("Title", "受け取りリスト", 170, 208, 13, BROWN),
             text("Msg", "", 170, 180, 9, DARK, area=(300, 30)),
             text("Warning", "※所持数が上限のため一部はプレゼントボックスに送られました", 170, 18, 7, [190, 50, 40],
                  area=(300, 14)),
             node("List", "List", anchor=[0, 0], position=[30, 32], size=[280, 128], direction="vertical",
                  itemMargin=2, bounce=True, children=[row])]
    write_layout("csb/home/utils/ReceivedListPopup.csb",
                 layer("ReceivedListPopup", [panel("Popup", 340, 226, inner, y=180), button("CloseBtn", "閉じる", 284, 44)]))


def profile_frame(position, monster_slots=3):
    """The panel "Frame" of a player's profile, as FriendSceneData's profile fill binds it: "Degree.Text",
    "Name.Text", "Level.Num", "FriendLv.Num", "Word.Text", "Mon0".. (each with "Lv.Num"), "Avatar.Stage"."""
    def labelled(name, caption, x, y, value_name, w=80):
        return node("Node", name, position=[x, y], anchor=[0, 0], children=[
            text("Caption", caption, 0, 0, 8, BROWN, anchor=(0, 0.5), align="left"),
            text(value_name, "", w, 0, 10, DARK, anchor=(1, 0.5), align="right")])

    monsters = []
    for i in range(monster_slots):
        monsters.append(node("Node", "Mon%d" % i, size=[48, 48], anchor=[0.5, 0.5], position=[186 + i * 74, 92],
                             children=[node("Node", "Lv", visible=False, position=[24, 4], anchor=[0.5, 0.5], children=[
                                 node("BitmapText", "Num", text="", fontFile="fonts/icon_number02.fnt",
                                      anchor=[0.5, 0.5], position=[0, 0])])]))
    inner = [
        node("Node", "Degree", position=[150, 196], anchor=[0, 0], children=[
            text("Text", "", 0, 0, 9, [150, 90, 30], anchor=(0, 0.5), align="left")]),
        node("Node", "Name", position=[150, 178], anchor=[0, 0], children=[
            text("Text", "", 0, 0, 13, DARK, anchor=(0, 0.5), align="left")]),
        labelled("Level", "ランク", 150, 156, "Num"),
        labelled("FriendLv", "絆Lv", 250, 156, "Num", w=60),
        node("Node", "Word", position=[150, 134], anchor=[0, 0], children=[
            text("Text", "", 0, 0, 9, DARK, anchor=(0, 0.5), align="left", area=(200, 24))]),
        node("Panel", "Avatar", anchor=[0, 0], position=[18, 40], size=[120, 160],
             backgroundColor=[235, 225, 200, 255], children=[
                 node("Node", "Stage", anchor=[0, 0], position=[0, 0], size=[120, 160])]),
    ] + monsters
    return node("Panel", "Frame", backgroundImage=FRAME, scale9=True, capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5],
                position=list(position), size=[380, 220], children=inner)


def friend_profile():
    root = layer("FriendResultProfilePopup", [
        profile_frame((284, 176)),
        button("ApplyBtn", "フレンド申請", 284 - 70, 44, "orange"),
        button("CloseBtn", "閉じる", 284 + 70, 44)])
    write_layout("csb/home/friend/result/FriendResultProfilePopup.csb", root)


def sort_popup():
    keys = (("rarity_button", "レア度"), ("level_button", "レベル"), ("hp_button", "HP"))
    inner = [text("title", "並び替え", 170, 150, 13, BROWN)]
    for i, (key, caption) in enumerate(keys):
        x, y = 70 + i * 100, 100
        for suffix, colour in (("", "gray"), ("_selected", "orange")):
            inner.append(node("Button", key + suffix, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16],
                              anchor=[0.5, 0.5], position=[x, y], size=[88, 30], visible=suffix == "",
                              children=[text("text", caption, 44, 15, 11, WHITE)]))
    inner.append(text("note", "選んだ順に一覧を並び替えます", 170, 60, 8, DARK))
    root = layer("TestSortPopUp", [
        panel("background", 340, 170, inner, y=180),
        button("add_button", "決定", 284 - 130, 66, "orange", w=110),
        button("reset_button", "リセット", 284, 66, "blue", w=110),
        button("cancel_button", "キャンセル", 284 + 130, 66, "gray", w=110)])
    write_layout("csb/debug/TestSortPopUp.csb", root)


def pull_down_cell():
    cell = node("Node", "TestPullDownCell", size=[170, 26], anchor=[0, 0], children=[
        node("Image", "Plate", image=BUTTONS["blue"], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0, 0],
             position=[2, 1], size=[166, 24]),
        text("Text", "", 14, 13, 10, WHITE, anchor=(0, 0.5), align="left"),
        node("Image", "Mark", image="image/debug/pull_down_mark.png", anchor=[0.5, 0.5], position=[152, 13])])
    write_layout("csb/debug/TestPullDownCell.csb", cell)


# ---- pictures ----

MINI_ICONS = {
    "gold": ((240, 200, 60), "G"), "stone": ((120, 200, 240), "R"), "ring": ((110, 60, 150), "O"),
    "friend": ((240, 150, 90), "F"), "character": ((230, 120, 90), "C"), "equipment": ((170, 170, 190), "E"),
    "material": ((120, 180, 100), "M"), "avatar": ((220, 120, 200), "A"), "card": ((90, 120, 200), "K"),
    "unknown": ((150, 150, 150), "?"), "book_witch": ((150, 90, 60), "B"),
    "item1": ((200, 80, 80), "1"), "item2": ((80, 160, 200), "2"), "item3": ((200, 200, 80), "3"),
}


def mini_icons():
    """Coin-like 48-pixel discs (24 points) with a letter."""
    for name, (colour, letter) in MINI_ICONS.items():
        img = make_art.Image(48, 48)
        img.ellipse(24, 24, 23, 23, (60, 40, 20, 255))
        img.ellipse(24, 24, 20, 20, colour + (255,))
        img.ellipse(20, 18, 8, 6, tuple(min(255, c + 60) for c in colour) + (255,))
        img.text_centred(letter, 24, 24, 4, (40, 30, 20, 255))
        img.save("image/item/mini/%s.png" % name)


# The currencies' and books' pictures of the item rules (image/item/<name>/icon.png), 136 pixels.
ITEM_ICONS = {"gold": (240, 200, 60), "stone": (120, 200, 240), "ring": (110, 60, 150), "friend": (240, 150, 90),
              "book": (150, 110, 70), "book_witch": (120, 60, 130)}


def item_icons():
    for name, colour in ITEM_ICONS.items():
        img = make_art.Image(136, 136)
        img.round_rect(0, 0, 136, 136, 14, (60, 40, 20, 255))
        img.round_rect(6, 6, 130, 130, 10, (250, 240, 215, 255))
        light = tuple(min(255, c + 60) for c in colour) + (255,)
        if name.startswith("book"):
            img.rect(34, 28, 102, 108, (60, 40, 20, 255))
            img.rect(38, 32, 98, 104, colour + (255,))
            img.rect(46, 40, 90, 50, light)
        else:
            for k, (dx, dy) in enumerate(((-14, 14), (14, 6), (0, -12))):
                img.ellipse(68 + dx, 70 + dy, 30, 30, (60, 40, 20, 255))
                img.ellipse(68 + dx, 70 + dy, 26, 26, colour + (255,))
                img.ellipse(62 + dx, 62 + dy, 10, 8, light)
        img.save("image/item/%s/icon.png" % name)


def pull_down_mark():
    img = make_art.Image(28, 28)
    img.ellipse(14, 14, 13, 13, (255, 255, 255, 255))
    img.ellipse(14, 14, 10, 10, (240, 150, 40, 255))
    for k in range(6):
        img.rect(7 + k, 13 + k, 10 + k, 16 + k, (255, 255, 255, 255))
    for k in range(9):
        img.rect(12 + k, 18 - k, 15 + k, 21 - k, (255, 255, 255, 255))
    img.save("image/debug/pull_down_mark.png")


def reward_plate():
    """The reward announcement's own frame under its icon and its two captions: the screen dimmed
    behind it and a band across the middle that holds the title (at the left) and the reward's
    name (under the icon), so that neither is printed over the screen below."""
    img = make_art.Image(W, H, (0, 0, 0, 110))
    img.rect(0, 88, W, 230, (24, 18, 40, 215))
    img.rect(0, 88, W, 92, (232, 190, 90, 255))
    img.rect(0, 226, W, 230, (232, 190, 90, 255))
    img.save("flash/lwf/reward/reward_plate.png")


def reward_movie():
    """The one reward movie of every reward announcement, each screen's segment in it: one file with
    one writer, since the popups, the missions and the login bonus play it by its labels."""
    labels = {
        # The reward popup (and the missions' rewards): the icon and the name come in, loop, go.
        "start0": 1, "loop0": 20, "end0": 41, "start1": 1, "loop1": 20, "end1": 41,
        # The login bonus's day reward, and its special reward, which stops at the end of its segment.
        "start3": 61, "loop3": 80, "end3": 101, "start4": 500, "end4": 537,
        # The degree won by a mission.
        "start2": 141, "loop2": 160, "end2": 181}
    events = {
        "3": ["mission_name_in"], "8": ["item_name_in"], "35": ["loop0_end", "loop1_end"],
        "19": ["start1_end"], "60": ["end1_end"],
        "63": ["mission_name_in"], "68": ["item_name_in"], "79": ["start3_end"], "120": ["end3_end"],
        "143": ["mission_name_in"], "148": ["shougou_name_in"], "159": ["start2_end"], "200": ["end2_end"]}
    children = [
        {"name": "plate", "position": [0, 0], "movie": {"image": "reward_plate.png", "size": [W, H]}},
        {"name": "icon", "position": [244, 100],
         "movie": {"frames": 10, "labels": {"idle": 1, "icon_reload": 2}, "stop": [1, 10],
                   "events": {"6": ["icon_switch"]}, "image": "graphic_icon_special.png", "size": [80, 80]}},
        {"name": "letter", "movie": {"frames": 10, "labels": {"idle": 1, "next": 2}, "stop": [1, 10],
                                     "events": {"8": ["item_name_in"]}}},
        {"name": "next", "movie": {"frames": 3, "labels": {"idle": 1, "non": 2}, "stop": [1, 3]}}]
    root = {"frames": 556, "labels": labels, "events": events,
            "jumps": {"40": "loop0", "100": "loop3", "180": "loop2"},
            "stop": [60, 120, 200, 536, 556], "children": children}
    write_movie("reward/reward.lwf", {"version": 1, "stage": [W, H], "fps": 30,
                                      "images": ["graphic_icon_special.png", "reward_plate.png"], "root": root})


def main():
    notices()
    received_list()
    friend_profile()
    sort_popup()
    pull_down_cell()
    mini_icons()
    item_icons()
    pull_down_mark()
    reward_plate()
    reward_movie()
