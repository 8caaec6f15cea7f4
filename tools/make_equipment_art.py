#!/usr/bin/env python3
"""Draws the equipment box's layouts and pictures under assets/ (subsystem 14): the equipment grid
and its rows, the equipment box and picker, the sort popups of equipment and cards, the detail of
one piece with its card slots, the card list and its rows, the card detail and the card sell
popup; the pictures of the fixture's pieces and cards, the detail's mask, the slot and card kind
marks.

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer; the shapes the
character box draws (text, buttons, plates) come from make_character_art.py. Run it again after
changing a drawing: `python3 tools/make_equipment_art.py`.

The node names here are the ones the equipment screens bind:

- csb/equip/EquipListItemLayer.csb: "IconNode01" to "IconNode06" in a 423.5 x 80 row.
- csb/equip/EquipListSceneLayer.csb: "SellButton", "SortButton", "ReturnButton",
  "equip_return_button", "RemoveButton", "InfoFrame" with "NowNumText" and "MaxNumText",
  "SortItemFrame.Text", "ListFrame.Node".
- csb/sort/PopUpEquipSort.csb and csb/sort/PopUpCardSort.csb: "background" with the sort buttons
  and their "_selected" twins (each with "text"); "add_button", "reset_button", "cancel_button".
- csb/equip/EquipDetailSceneLayer.csb: the nodes the detail screen names (see its header).
- csb/equip/CardListItemLayer.csb: "CardFrame" with "NameText", "StatusFrame.Text",
  "NumFrame.NumText", "KindFrame.KindText", "CardBack.Illust"; "SettingFrame".
- csb/equip/CardListSceneLayer.csb: "SellButton", "SortButton", "ReturnButton", "RemoveButton",
  "ListFrame.ListNode", "InfoFrame.NowNumText", "SortItemFrame.Text".
- csb/equip/CardDetailSceneLayer.csb: "ReturnButton", "NameFrame.Text", "StatusFrame.Text",
  "StoryFrame.Text", "CardBack.Illust".
- csb/equip/CardSellCheckPopupLayer.csb: "PopupFrame" with "NameText", "PossessionFrame.NumText",
  "SellFrame.NumText", "CoinFrame.NumText", "RingFrame.NumText", "PlusButton", "MinusButton";
  "SellButton", "CloseButton".
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from make_character_art import BUTTONS, INK, INSETS, RED, W, WHITE, backdrop, button, layer, plate, text

ROW_W, ROW_H = 423.5, 80
CARD_W, CARD_H = 413, 86
EMPTY_SLOT = "image/UI/icon/00_base/equipment_icon01_01.png"
# Card kinds 1 to 4: attack, support, hindrance, composite.
KIND_COLOURS = [(220, 70, 50), (60, 170, 90), (120, 80, 190), (220, 170, 40)]
KIND_WORDS = ["ATK", "SUP", "HIN", "MIX"]
# The fixture's pictures: equipment root -> (blade colour, shape), card image number -> colour.
PIECES = {1: ((200, 140, 80), "sword"), 2: ((150, 100, 60), "staff"), 3: ((200, 200, 210), "sword"),
          5801: ((170, 220, 240), "sword"), 5803: ((150, 110, 70), "staff"), 5804: ((190, 190, 190), "dagger"),
          5805: ((140, 100, 60), "hammer"), 5806: ((120, 220, 180), "rapier")}
CARDS = {11: (220, 80, 60), 12: (70, 120, 220), 13: (200, 160, 60), 51: (230, 90, 40), 52: (80, 190, 110),
         53: (130, 90, 200), 54: (230, 190, 60)}


def sprite(name, image, x, y, visible=True, scale=None):
    fields = dict(image=image, anchor=[0.5, 0.5], position=[x, y], visible=visible)
    if scale:
        fields["scale"] = scale
    return node("Sprite", name, **fields)


def labelled_button(name, caption, x, y, colour="gray", w=100, h=28, visible=True, extra=None):
    """A button whose caption is a text child named "Text" (others may follow)."""
    children = [text("Text", caption, w / 2, h / 2, 11, WHITE)] + (extra or [])
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], visible=visible, children=children)


def side_column(x, with_max=True):
    """The right-hand column of the list screens: the sort key, the sort button and the count (of
    a box with a size, out of it)."""
    count = [text("NowNumText", "0", 68, 15, 11, anchor=(1, 0.5)), text("slash", "/", 74, 15, 11),
             text("MaxNumText", "0", 80, 15, 11, anchor=(0, 0.5))] if with_max else [
             text("NowNumText", "0", 104, 15, 11, anchor=(1, 0.5))]
    return [
        plate("SortItemFrame", x, 240, 112, 26, children=[text("Text", "", 56, 13, 10)]),
        labelled_button("SortButton", "絞り込み" if not with_max else "並び替え", x, 210, "blue"),
        plate("InfoFrame", x, 176, 112, 30, children=[text("caption", "所持数", 8, 15, 8, anchor=(0, 0.5))] + count),
    ]


# ---- the equipment box ----

def equip_list():
    step = ROW_W / 6
    places = [node("Node", "IconNode%02d" % (i + 1), anchor=[0.5, 0.5], position=[step * (i + 0.5), ROW_H / 2],
                   size=[68, 68]) for i in range(6)]
    write_layout("csb/equip/EquipListItemLayer.csb",
                 node("Node", "EquipListItemLayer", size=[ROW_W, ROW_H], anchor=[0, 0], children=places))
    frame = plate("ListFrame", 8, 12, 440, 242, anchor=(0, 0), children=[
        node("Node", "Node", anchor=[0.5, 0.5], position=[220, 121])])
    column = side_column(508) + [
        labelled_button("RemoveButton", "はずす", 508, 130, "gray"),
        labelled_button("SellButton", "売却", 508, 98, "orange", visible=False),
        labelled_button("ReturnButton", "戻る", 508, 26),
        labelled_button("equip_return_button", "戻る", 508, 26, visible=False)]
    write_layout("csb/equip/EquipListSceneLayer.csb", layer("EquipListSceneLayer", [backdrop(), frame] + column))


def sort_popup(rel, root_name, keys, title):
    pw, ph = 420, 200
    inner = [text("title", title, pw / 2, ph - 16, 12)]
    for i, (key, caption) in enumerate(keys):
        x, y = 62 + (i % 4) * 98, ph - 52 - (i // 4) * 38
        for suffix, colour in (("", "gray"), ("_selected", "orange")):
            inner.append(node("Button", key + suffix, normal=BUTTONS[colour], scale9=True, capInsets=INSETS,
                              anchor=[0.5, 0.5], position=[x, y], size=[90, 30], visible=suffix == "",
                              children=[text("text", caption, 45, 15, 10, WHITE)]))
    root = layer(root_name, [
        plate("background", W / 2, 190, pw, ph, children=inner),
        button("add_button", "決定", W / 2 - 130, 50, "orange", w=110),
        button("reset_button", "リセット", W / 2, 50, "blue", w=110),
        button("cancel_button", "キャンセル", W / 2 + 130, 50, "gray", w=110)])
    write_layout(rel, root)


def sort_popups():
    sort_popup("csb/sort/PopUpEquipSort.csb", "PopUpEquipSort", [
        ("rarity_button", "レア"), ("kind_button", "種類"), ("refining_button", "精錬値"), ("hp_button", "体力"),
        ("attack_button", "攻撃力"), ("defense_button", "防御力"), ("action_button", "行動力"),
        ("critical_button", "会心力"), ("date_button", "入手順")], "並び替え")
    sort_popup("csb/sort/PopUpCardSort.csb", "PopUpCardSort", [
        ("attack_button", "攻撃系"), ("buff_button", "補助系"), ("interference_button", "妨害系"),
        ("composite_button", "複合系")], "絞り込み")


# ---- the detail of a piece ----

def slot_frame(i):
    x, y = 256, 206 - i * 44
    back = node("Node", "CardBack", anchor=[0.5, 0.5], position=[22, 20], size=[30, 36], children=[
        sprite("Illust", "image/UI/icon/99_popup/card_11.png", 15, 18, scale=0.42)])
    kinds = [sprite("KindIcon%02d" % (k + 1), "image/UI/equip/card_kind%02d.png" % (k + 1), 276, 28, visible=False)
             for k in range(4)]
    return plate("SlotFrame%02d" % (i + 1), x, y, 300, 40, anchor=(0, 0.5), visible=False, children=[
        back,
        text("CardNameText", "", 46, 27, 11, anchor=(0, 0.5)),
        node("Node", "StatusFrame", anchor=[0, 0], position=[46, 3], size=[220, 16], children=[
            text("Text", "", 0, 9, 9, anchor=(0, 0.5))])] + kinds)


def equip_detail():
    lines = [node("Node", "Status%02d" % (i + 1), anchor=[0, 0], position=[0, 100 - i * 20], size=[290, 18],
                  visible=False, children=[text("Text", "", 0, 9, 10, anchor=(0, 0.5))]) for i in range(6)]
    status = node("Node", "StatusFrame", anchor=[0, 0], position=[258, 96], size=[290, 120], children=lines)
    special = plate("SpStatusFrame", 256, 70, 300, 40, anchor=(0, 0.5), visible=False, children=[
        text("caption", "特殊", 10, 29, 8, RED, anchor=(0, 0.5)),
        text("Text", "", 10, 14, 10, anchor=(0, 0.5), area=(280, 18), align="left")])
    frame = node("Node", "Frame", anchor=[0, 0], position=[258, 236], size=[290, 20], children=[
        node("Node", "KindFrame", anchor=[0, 0], position=[0, 0], size=[140, 20], children=[
            text("caption", "種類", 0, 10, 9, anchor=(0, 0.5)), text("KindText", "", 60, 10, 11, anchor=(0, 0.5))]),
        node("Node", "LevelFrame", anchor=[0, 0], position=[150, 0], size=[140, 20], children=[
            text("caption", "精錬値", 0, 10, 9, anchor=(0, 0.5)), text("LevelText", "", 70, 10, 11, anchor=(0, 0.5))])])
    name = node("Node", "NameFrame", anchor=[0, 0], position=[12, 282], size=[220, 22], children=[
        text("NameText", "", 0, 11, 14, anchor=(0, 0.5))])
    rarities = [sprite("RarityIcon%02d" % (i + 1), "image/UI/chara/rarity%02d.png" % (i + 1), 206, 293, visible=False)
                for i in range(3)]
    slot_icons = [sprite("SlotIcon%02d" % (i + 1), EMPTY_SLOT, 24 + i * 22, 44, visible=False) for i in range(4)]
    lock = node("Button", "LockButton", normal=BUTTONS["gray"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[300, 26], size=[80, 30], children=[
                    text("LockText", "ロック", 40, 15, 10, WHITE),
                    node("Image", "locked_img", image=BUTTONS["orange"], scale9=True, capInsets=INSETS, anchor=[0, 0],
                         position=[0, 0], size=[80, 30], visible=False),
                    text("LockedText", "ロック中", 46, 15, 10, WHITE, visible=False),
                    sprite("Icon", "image/icon/other01.png", 12, 15, visible=False)])
    slot = node("Button", "SlotButton", normal=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[390, 26], size=[80, 30], children=[
                    text("SlotText", "スロット", 40, 15, 10, WHITE),
                    text("StatusText", "ステータス", 40, 15, 10, WHITE, visible=False)])
    detail = node("Button", "DetailButton", normal=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                  position=[480, 26], size=[80, 30], children=[
                      text("DetailText", "詳細", 40, 15, 10, WHITE),
                      text("StatusText", "ステータス", 40, 15, 10, WHITE, visible=False)])
    profile = plate("ProfileFrame", 256, 170, 300, 90, anchor=(0, 0.5), visible=False, children=[
        text("caption", "プロフィール", 10, 78, 8, anchor=(0, 0.5)),
        text("Text", "", 10, 40, 10, anchor=(0, 0.5), area=(280, 56), align="left")])
    story = plate("StoryFrame", 256, 80, 300, 80, anchor=(0, 0.5), visible=False, children=[
        text("caption", "ストーリー", 10, 68, 8, anchor=(0, 0.5)),
        text("Text", "", 10, 34, 10, anchor=(0, 0.5), area=(280, 50), align="left")])
    root = layer("EquipDetailSceneLayer", [
        backdrop(),
        plate("image_plate", 6, 6, 242, 268, anchor=(0, 0)),
        plate("info_plate", 250, 6, 312, 268, anchor=(0, 0)),
        node("Node", "ImageNode", anchor=[0.5, 0.5], position=[127, 160], size=[220, 200]),
        name, status, special, frame, profile, story, lock, slot, detail,
        labelled_button("ReturnButton", "戻る", 520, 294, w=80)] + rarities + slot_icons +
        [slot_frame(i) for i in range(4)])
    write_layout("csb/equip/EquipDetailSceneLayer.csb", root)


# ---- cards ----

def card_list():
    card = plate("CardFrame", CARD_W / 2, CARD_H / 2, CARD_W - 6, CARD_H - 6, children=[
        node("Node", "CardBack", anchor=[0.5, 0.5], position=[36, 40], size=[56, 70], children=[
            sprite("Illust", "image/UI/icon/99_popup/card_11.png", 28, 35, scale=0.75)]),
        text("NameText", "", 76, 58, 12, anchor=(0, 0.5)),
        node("Node", "StatusFrame", anchor=[0, 0], position=[76, 16], size=[200, 18], children=[
            text("Text", "", 0, 9, 10, anchor=(0, 0.5))]),
        node("Node", "KindFrame", anchor=[0, 0], position=[280, 48], size=[110, 20], children=[
            text("caption", "種類", 0, 10, 8, anchor=(0, 0.5)), text("KindText", "", 108, 10, 10, anchor=(1, 0.5))]),
        node("Node", "NumFrame", anchor=[0, 0], position=[280, 16], size=[110, 20], children=[
            text("caption", "所持数", 0, 10, 8, anchor=(0, 0.5)), text("NumText", "", 108, 10, 11, anchor=(1, 0.5))])])
    setting = plate("SettingFrame", 300, 70, 84, 20, image=BUTTONS["orange"], visible=False, children=[
        text("Text", "セット中", 42, 10, 9, WHITE)])
    write_layout("csb/equip/CardListItemLayer.csb",
                 node("Node", "CardListItemLayer", size=[CARD_W, CARD_H], anchor=[0, 0], children=[card, setting]))
    frame = plate("ListFrame", 8, 12, 440, 242, anchor=(0, 0), children=[
        node("Node", "ListNode", anchor=[0.5, 0.5], position=[220, 121])])
    column = side_column(508, with_max=False) + [
        labelled_button("RemoveButton", "はずす", 508, 130, "gray"),
        labelled_button("SellButton", "売却", 508, 98, "orange", visible=False),
        labelled_button("ReturnButton", "戻る", 508, 26)]
    write_layout("csb/equip/CardListSceneLayer.csb", layer("CardListSceneLayer", [backdrop(), frame] + column))


def card_detail():
    root = layer("CardDetailSceneLayer", [
        backdrop(),
        plate("card_plate", 6, 6, 200, 268, anchor=(0, 0)),
        node("Node", "CardBack", anchor=[0.5, 0.5], position=[106, 150], size=[160, 200], children=[
            sprite("Illust", "image/UI/icon/99_popup/card_11.png", 80, 100, scale=2)]),
        plate("NameFrame", 390, 250, 340, 34, children=[text("Text", "", 170, 17, 14)]),
        plate("StatusFrame", 390, 190, 340, 60, children=[
            text("caption", "効果", 10, 48, 8, RED, anchor=(0, 0.5)),
            text("Text", "", 10, 24, 11, anchor=(0, 0.5), area=(320, 36), align="left")]),
        plate("StoryFrame", 390, 100, 340, 100, children=[
            text("caption", "ストーリー", 10, 88, 8, anchor=(0, 0.5)),
            text("Text", "", 10, 46, 10, anchor=(0, 0.5), area=(320, 70), align="left")]),
        labelled_button("ReturnButton", "戻る", 520, 294, w=80)])
    write_layout("csb/equip/CardDetailSceneLayer.csb", root)


def card_sell_popup():
    sell_popup("csb/equip/CardSellCheckPopupLayer.csb", "CardSellCheckPopupLayer", "以下のカードを売却します")


def sell_popup(rel, root_name, title):
    """The sale of a count of one stock (cards, materials): the count with plus and minus, the
    copies owned and the gold and rings the count fetches."""
    pw, ph = 400, 210

    def row(name, caption, y):
        return node("Node", name, anchor=[0, 0], position=[40, y], size=[320, 20], children=[
            text("caption", caption, 0, 10, 10, anchor=(0, 0.5)), text("NumText", "0", 320, 10, 12, anchor=(1, 0.5))])

    inner = [
        text("title", title, pw / 2, ph - 16, 11),
        text("NameText", "", pw / 2, ph - 42, 13),
        row("PossessionFrame", "所持数", 130),
        node("Node", "SellFrame", anchor=[0, 0], position=[40, 100], size=[320, 24], children=[
            text("caption", "売却数", 0, 12, 10, anchor=(0, 0.5)), text("NumText", "1", 200, 12, 13, anchor=(0.5, 0.5))]),
        labelled_button("MinusButton", "－", 170, 112, "blue", w=36, h=26),
        labelled_button("PlusButton", "＋", 310, 112, "blue", w=36, h=26),
        row("CoinFrame", "売却額", 66),
        row("RingFrame", "リング", 42)]
    root = layer(root_name, [
        plate("PopupFrame", W / 2, 180, pw, ph, children=inner),
        labelled_button("SellButton", "売却する", W / 2 - 70, 50, "orange", w=120),
        labelled_button("CloseButton", "やめる", W / 2 + 70, 50, "gray", w=120)])
    write_layout(rel, root)


# ---- pictures ----

def draw_piece(img, colour, shape, size, ox=0, oy=0):
    """One piece of equipment, drawn diagonally across a square of `size` pixels at (ox, oy)."""
    r, g, b = colour
    blade = (r, g, b, 255)
    dark = (r // 2, g // 2, b // 2, 255)
    grip = (110, 70, 40, 255)
    s = size / 136.0
    for t in range(int(96 * s)):
        x, y = ox + int(20 * s) + t, oy + int(116 * s) - t
        width = {"sword": 7, "dagger": 6, "rapier": 3, "staff": 4, "hammer": 5}[shape] * s
        length = {"sword": 96, "dagger": 60, "rapier": 100, "staff": 96, "hammer": 84}[shape] * s
        if t > length:
            break
        c = grip if t < 24 * s and shape != "staff" else (blade if shape not in ("staff", "hammer") else grip)
        img.rect(int(x - width), int(y - width), int(x + width), int(y + width), c)
    if shape in ("sword", "dagger", "rapier"):
        img.rect(ox + int(34 * s), oy + int(82 * s), ox + int(54 * s), oy + int(102 * s), dark)
    if shape == "staff":
        img.ellipse(ox + int(112 * s), oy + int(24 * s), int(16 * s), int(16 * s), blade)
    if shape == "hammer":
        img.round_rect(ox + int(84 * s), oy + int(10 * s), ox + int(128 * s), oy + int(50 * s), int(6 * s), blade)


def piece_pictures():
    for root, (colour, shape) in PIECES.items():
        # The story's pieces have their icons and weapons from the battle's art; only their
        # detail pictures are drawn here.
        own = root >= 5800
        icon = make_art.Image(136, 136)
        icon.round_rect(0, 0, 136, 136, 16, (70, 56, 44, 255))
        ui_frame_art.vertical_gradient(icon, 6, 6, 130, 130, (120, 110, 96, 255), (60, 50, 40, 255), 12)
        draw_piece(icon, colour, shape, 136)
        if own:
            icon.save("image/equipment/%d/icon.png" % root)
        detail = make_art.Image(440, 400)
        ui_frame_art.vertical_gradient(detail, 0, 0, 440, 400, (90, 80, 120, 255), (30, 26, 44, 255), 0)
        draw_piece(detail, colour, shape, 360, 40, 20)
        detail.save("image/equipment/%d/detail.png" % root)
        if own:
            weapon = make_art.Image(120, 120)
            draw_piece(weapon, colour, shape, 120)
            weapon.save("image/equipment/%d/weapon.png" % root)
    mask = make_art.Image(440, 400)
    mask.round_rect(0, 0, 440, 400, 6, (255, 255, 255, 255))
    mask.save("image/equipment/mask_equip_detail.png")


def card_pictures():
    for number, colour in CARDS.items():
        r, g, b = colour
        img = make_art.Image(72, 92)
        img.round_rect(0, 0, 72, 92, 8, (60, 44, 30, 255))
        ui_frame_art.vertical_gradient(img, 4, 4, 68, 88, (min(r + 50, 255), min(g + 50, 255), min(b + 50, 255), 255),
                                       (r // 2, g // 2, b // 2, 255), 6)
        img.ellipse(36, 40, 18, 18, (255, 250, 230, 255))
        img.ellipse(36, 40, 11, 11, (r, g, b, 255))
        ui_frame_art.centred_text(img, str(number), 36, 76, 2, (255, 255, 255, 255))
        img.save("image/UI/icon/99_popup/card_%d.png" % number)
    for i, (colour, word) in enumerate(zip(KIND_COLOURS, KIND_WORDS)):
        img = make_art.Image(56, 24)
        img.round_rect(0, 0, 56, 24, 8, colour + (255,))
        ui_frame_art.centred_text(img, word, 28, 12, 2, (255, 255, 255, 255))
        img.save("image/UI/equip/card_kind%02d.png" % (i + 1))
    empty = make_art.Image(28, 28)
    empty.round_rect(0, 0, 28, 28, 6, (90, 80, 70, 255))
    empty.round_rect(6, 6, 22, 22, 4, (50, 44, 38, 255))
    empty.save(EMPTY_SLOT)


def main():
    equip_list()
    sort_popups()
    equip_detail()
    card_list()
    card_detail()
    card_sell_popup()
    piece_pictures()
    card_pictures()
    # Imported here: it takes helpers from this module, which another generator may import.
    import blacksmith_art
    blacksmith_art.main()
    # The sale, refining and slot enchanting screens.
    import workshop_art
    workshop_art.main()


if __name__ == "__main__":
    main()
