#!/usr/bin/env python3
"""Draws the home hub's layouts and pictures under assets/ (subsystem 11): the base layout with
its floor, the five views, the friend-helper bonus popup, the campaign balloon and the mission
mark.

Layouts go through csb_writer.py with the shared popups' helpers (ui_popup_art.py) and pictures
through make_art.py's PNG writer. Run it again after changing a drawing:
`python3 tools/make_home_art.py`.

The node names and tags here are the ones the home screen's code binds and routes:

- csb/home/00300_home_base_00.csb: the backdrop and the floor "bese_specification_bg01_4_0" on
  which the characters walk.
- csb/home/00300_home_base_00_layer.csb (the main view): "btn_story" (52), "btn_event" (51),
  "btn_mission" (53), "btn_info" (54) and "btn_present" (55), the last two with a badge
  "count_frame" holding the bitmap number "count"; "node_banner" holding "sprite_banner_frame".
- csb/home/00305_home_room_00_layer.csb: "Button_1" (6), "Button_2" (48, esoteric), "Button_3"
  (49, sewing), "Button_4" (46), "Button_5" (50).
- csb/home/00306_home_chara_00_layer.csb: "Button_1" (1384), "Button_3" (1386), "Button_9"
  (16012), "Button_9_0" (16013, the list where characters are sold), "Button_9_0_0" (16014).
- csb/home/00307_home_equip_00_layer.csb: "Button_1" (1592), "Button_1_0" (1593, making),
  "Button_1_0_0" (1594, refining), "Button_1_0_0_0" (hidden: no screen of this build answers it),
  "Button_1_0_0_0_0" (1597, slot enchanting), "Button_1_0_0_0_0_0" (1598, the list where
  equipment is sold).
- csb/home/home_StoreView.csb: "purchase_stone_btn" (1371), "purchase_item_btn" (53),
  "recover_atcpt_btn" (52), "extension_btn" (55), "exchange_ring_btn" (54).
- The login bonus's movies, layouts and pictures: login_bonus_art.py.
- csb/home/FriendBonusPopup.csb: "Popup" with "Info.Num" (format "%d"), "Mon1".."Mon3" (each
  with "Text", format "%s"), "Reward.Text" (format "%s"); "CloseBtn".
"""
import login_bonus_art
import make_art
from csb_writer import node, write_layout
from ui_popup_art import BROWN, BUTTONS, DARK, WHITE, button, layer, panel, text

W, H = 568, 320
SKY = [170, 210, 236, 255]
WALL = [236, 222, 196, 255]
FLOOR = [196, 156, 108, 255]
SIDE = [60, 45, 30, 150]
BADGE = "image/friend/badge.png"
SLOT = "image/friend/slot.png"
BALLOON = "image/graphic_fukidashi_base.png"
MISSION_MARK = "image/UI/icon/00_base/icon02.png"
BANNER_FRAME = "image/banner/banner_frame.png"
NUMBER_FONT = "fonts/icon_number02.fnt"


def tag_button(name, tag, label, x, y, colour="gray", w=130, h=32, children=(), visible=True):
    return node("Button", name, tag=tag, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16],
                anchor=[0.5, 0.5], position=[x, y], size=[w, h], title=label, titleFontSize=11, titleColor=WHITE,
                visible=visible, children=list(children))


def badge(x, y):
    """The red count badge in a button's top right corner, its number "count"."""
    return node("Sprite", "count_frame", image=BADGE, anchor=[0.5, 0.5], position=[x, y], scale=0.6, children=[
        node("BitmapText", "count", text="0", fontFile=NUMBER_FONT, anchor=[0.5, 0.5], position=[10, 10], scale=1.4)])


SIDE_X, SIDE_Y, SIDE_W, SIDE_H = W - 160, 62, 156, 212


def side_view(rel, name, title, specs, colours=("orange", "blue")):
    """A view whose buttons stand in a column on a dark strip at the right, under its title. The
    buttons are children of the layout's root, where the view binds them by name. The shown ones
    take turns in the colours; grey is not among them, since grey is how a button turned off
    looks."""
    strip = node("Panel", "Side", anchor=[0, 0], position=[SIDE_X, SIDE_Y], size=[SIDE_W, SIDE_H],
                 backgroundColor=SIDE, children=[text("Title", title, SIDE_W / 2, SIDE_H - 9, 12, WHITE)])
    buttons = []
    y = SIDE_Y + 172
    shown = 0
    for spec in specs:
        button_name, tag, label = spec[:3]
        visible = spec[3] if len(spec) > 3 else True
        buttons.append(tag_button(button_name, tag, label, SIDE_X + SIDE_W / 2, y, colours[shown % len(colours)],
                                  visible=visible))
        if visible:
            y -= 30
            shown += 1
    write_layout(rel, layer(name, [strip] + buttons))


def base():
    root = layer("HomeBase", [
        node("Panel", "Sky", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=SKY),
        node("Panel", "Wall", anchor=[0, 0], position=[0, 130], size=[W, 160], backgroundColor=WALL, children=[
            node("Panel", "Shelf", anchor=[0.5, 0.5], position=[284, 40], size=[140, 10],
                 backgroundColor=[150, 110, 70, 255])]),
        # The floor: the characters walk on the band the home screen lays over it.
        node("Panel", "bese_specification_bg01_4_0", anchor=[0, 0], position=[0, 40], size=[W, 200],
             backgroundColor=[0, 0, 0, 0], children=[
                 node("Panel", "Boards", anchor=[0, 0], position=[0, 0], size=[W, 90], backgroundColor=FLOOR),
                 node("Panel", "Rug", anchor=[0.5, 0.5], position=[W / 2, 55], size=[360, 50],
                      backgroundColor=[200, 90, 80, 255])]),
    ])
    write_layout("csb/home/00300_home_base_00.csb", root)


def main_view():
    left = [
        tag_button("btn_mission", 53, "ミッション", 62, 236, "blue", w=104),
        tag_button("btn_info", 54, "お知らせ", 62, 200, "blue", w=104, children=[badge(100, 30)]),
        tag_button("btn_present", 55, "プレゼント", 62, 164, "blue", w=104, children=[badge(100, 30)]),
    ]
    right = [
        tag_button("btn_story", 52, "ストーリー", 494, 230, "orange", w=130, h=52),
        tag_button("btn_event", 51, "アリーナ", 494, 170, "orange", w=130, h=44),
    ]
    banner = node("Node", "node_banner", anchor=[0, 0], position=[0, 0], size=[W, H], children=[
        node("Sprite", "sprite_banner_frame", image=BANNER_FRAME, anchor=[0.5, 0.5], position=[284, 236])])
    write_layout("csb/home/00300_home_base_00_layer.csb", layer("HomeMainView", [banner] + left + right))


def room_view():
    side_view("csb/home/00305_home_room_00_layer.csb", "HomeRoomView", "ルーム", [
        ("Button_1", 6, "装備変更"), ("Button_4", 46, "ステータス"), ("Button_2", 48, "奥義"),
        ("Button_3", 49, "裁縫"), ("Button_5", 50, "アバター一覧")])


def chara_view():
    side_view("csb/home/00306_home_chara_00_layer.csb", "HomeCharaView", "キャラ", [
        ("Button_1", 1384, "強化合成"), ("Button_3", 1386, "進化"), ("Button_9_0_0", 16014, "パーティ編成"),
        ("Button_9", 16012, "助っ人設定"), ("Button_9_0", 16013, "キャラ一覧・売却")])


def equip_view():
    side_view("csb/home/00307_home_equip_00_layer.csb", "HomeEquipView", "装備", [
        ("Button_1", 1592, "装備変更"), ("Button_1_0", 1593, "装備作成"), ("Button_1_0_0", 1594, "精錬"),
        ("Button_1_0_0_0", 1595, "装備強化", False), ("Button_1_0_0_0_0", 1597, "スロット付与"),
        ("Button_1_0_0_0_0_0", 1598, "装備一覧・売却")])


def store_view():
    side_view("csb/home/home_StoreView.csb", "HomeStoreView", "ショップ", [
        ("purchase_stone_btn", 1371, "魔法石購入"), ("purchase_item_btn", 53, "アイテム購入"),
        ("recover_atcpt_btn", 52, "行動力回復"), ("extension_btn", 55, "所持枠拡張"),
        ("exchange_ring_btn", 54, "リング交換")])


def friend_bonus_popup():
    monsters = []
    for n in range(1, 4):
        monsters.append(node("Sprite", "Mon%d" % n, image=SLOT, anchor=[0.5, 0.5], position=[80 + (n - 1) * 90, 92],
                             scale=0.4, children=[
                                 text("Text", "%s回", 34, -24, 24, DARK)]))
    inner = [
        text("Title", "助っ人ボーナス", 170, 178, 13, BROWN),
        node("Node", "Info", anchor=[0, 0], position=[170, 150], children=[
            text("Num", "あなたのキャラが%d回助っ人として活躍しました", 0, 0, 10, DARK)]),
    ] + monsters + [
        node("Node", "Reward", anchor=[0, 0], position=[170, 36], children=[
            text("Text", "フレンドポイント %spt を獲得しました", 0, 0, 10, BROWN)]),
    ]
    write_layout("csb/home/FriendBonusPopup.csb", layer("FriendBonusPopup", [
        panel("Popup", 340, 196, inner, y=178), button("CloseBtn", "閉じる", 284, 56)]))


def pictures():
    # Wide enough for a campaign text of eight letters at the balloon's font size (11 points, two
    # pixels a point), with the tail under the middle where the balloon is anchored.
    balloon = make_art.Image(200, 40)
    balloon.round_rect(0, 0, 200, 32, 10, (120, 40, 30, 255))
    balloon.round_rect(2, 2, 198, 30, 8, (255, 250, 230, 255))
    for row in range(8):
        for x in range(96 + row, 104 - row):
            balloon.put(x, 31 + row, (120, 40, 30, 255) if row > 5 or x in (96 + row, 103 - row) else
                        (255, 250, 230, 255))
    balloon.save(BALLOON)
    mark = make_art.Image(24, 24)
    mark.ellipse(12, 12, 11, 11, (255, 255, 255, 255))
    mark.ellipse(12, 12, 9, 9, (230, 60, 50, 255))
    mark.text_centred("!", 12, 12, 2, (255, 255, 255, 255))
    mark.save(MISSION_MARK)
    frame = make_art.Image(500, 168)
    frame.round_rect(0, 0, 500, 168, 12, (90, 60, 30, 255))
    # Only the rim: the banner's pictures show through the middle.
    for y in range(6, 162):
        for x in range(6, 494):
            frame.px[y * frame.w + x] = [0, 0, 0, 0]
    frame.save(BANNER_FRAME)


def main():
    base()
    main_view()
    room_view()
    chara_view()
    equip_view()
    store_view()
    friend_bonus_popup()
    pictures()
    login_bonus_art.main()


if __name__ == "__main__":
    main()
