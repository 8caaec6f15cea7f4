#!/usr/bin/env python3
"""Draws the character box's layouts and pictures under assets/ (subsystem 13): the box and its
rows, the theme headers, the sort popup with its theme pull-down, the character detail, the sell
list and its check popup; the icons' centre labels, the thumbnails of the fixture's characters,
the illustrations and their mask; synthesis_art.py draws the growth screens (synthesis, element
synthesis and the character notices).

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer. Run it again
after changing a drawing: `python3 tools/make_character_art.py`.

The node names here are the ones the character screens bind:

- csb/chara/CharaListItemLayer.csb: "icon_node01" to "icon_node06" in a 423.5 x 80 row.
- csb/chara/CharaListCategoryNameLayer.csb: "frame" with "text".
- csb/chara/CharaListSceneLayer.csb: "decision_button", "sell_button", "remove_button",
  "sort_button", "return_button", "chara_return_button" (with "font_image"), "info_frame" with
  "now" and "max", "sort_item_frame.text", "list_frame" with "node".
- csb/sort/PopUpCharaSort.csb: "background" with the eleven sort buttons and their "_selected"
  twins (each with "text"), the six element buttons, "thema", "pull_down" with "arrow" and
  "text"; "add_button", "reset_button", "cancel_button".
- csb/chara/CharaThemePullDownItemLayer.csb: "name" and the mark "selected".
- csb/chara/CharaDetailSceneLayer.csb: the nodes the detail screen names (see its header).
- csb/chara/CharaSellListSceneLayer.csb: "sell_button", "sort_button", "return_button",
  "list_frame.node", "sell.num", "ring.num", "sort_item_frame.text", "info_frame.now",
  "info_frame.max".
- csb/chara/CharaSellCheckPopupLayer.csb: "popup_frame" with "icon01" to "icon10",
  "rarity_text", "gold.num", "ring.num"; "sell_button", "close_button".
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout

W, H = 568, 320
WHITE = [255, 255, 255]
INK = [50, 40, 30]
RED = [200, 40, 30]
FRAME = "image/UI/popup/popup_frame.png"
BUTTONS = {"gray": "image/UI/popup/button_gray.png", "blue": "image/UI/popup/button_blue.png",
           "orange": "image/UI/popup/button_orange.png"}
INSETS = [15, 12, 18, 16]
FRAME_INSETS = [15, 15, 18, 18]
ROW_W, ROW_H, HEADER_H = 423.5, 80, 40
LABELS = {"thumbnail_font09": ("IN USE", (70, 70, 160, 230)), "thumbnail_font03": ("COST", (170, 60, 40, 230)),
          "thumbnail_font012": ("SAME", (40, 120, 60, 230)), "thumbnail_font010": ("NO", (90, 90, 90, 230)),
          "thumbnail_font06": ("LIMIT", (170, 120, 20, 230))}
# The fixture's characters: (id, element) -> the thumbnail's colour.
ELEMENT_COLOURS = {1: (220, 80, 50), 2: (60, 120, 220), 3: (220, 200, 60), 4: (140, 100, 50), 5: (240, 240, 200),
                   6: (110, 60, 150)}
RARITY_COLOURS = [(150, 150, 150), (90, 160, 220), (230, 190, 60), (220, 90, 200), (240, 120, 60)]
RARITY_NAMES = ["N", "R", "SR", "UR", "LR"]
BG = [214, 196, 160, 255]


def text(name, s, x, y, size=10, colour=INK, anchor=(0.5, 0.5), area=None, align="center", visible=True):
    fields = dict(text=s, fontSize=size, textColor=colour, anchor=list(anchor), position=[x, y], visible=visible)
    if area:
        fields.update(areaSize=list(area), hAlign=align, vAlign="center")
    return node("Text", name, **fields)


def button(name, label, x, y, colour="gray", w=100, h=28, visible=True, children=None):
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], title=label, titleFontSize=11, titleColor=WHITE, visible=visible,
                children=children)


def plate(name, x, y, w, h, children=None, anchor=(0.5, 0.5), visible=True, image=FRAME):
    return node("Image", name, image=image, scale9=True, capInsets=FRAME_INSETS, anchor=list(anchor), position=[x, y],
                size=[w, h], visible=visible, children=children)


def layer(name, children):
    return node("Node", name, size=[W, H], anchor=[0, 0], children=children)


def backdrop():
    return node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=BG)


# ---- the box ----

def list_rows():
    step = ROW_W / 6
    places = [node("Node", "icon_node%02d" % (i + 1), anchor=[0.5, 0.5], position=[step * (i + 0.5), ROW_H / 2],
                   size=[68, 68]) for i in range(6)]
    write_layout("csb/chara/CharaListItemLayer.csb",
                 node("Node", "CharaListItemLayer", size=[ROW_W, ROW_H], anchor=[0, 0], children=places))
    header = plate("frame", ROW_W / 2, HEADER_H / 2, ROW_W - 8, HEADER_H - 6, image=BUTTONS["blue"],
                   children=[text("text", "", (ROW_W - 8) / 2, (HEADER_H - 6) / 2, 12, WHITE)])
    write_layout("csb/chara/CharaListCategoryNameLayer.csb",
                 node("Node", "CharaListCategoryNameLayer", size=[ROW_W, HEADER_H], anchor=[0, 0],
                      children=[header]))


def side_column(x, with_picker_buttons):
    """The box's right-hand column: the sort key, the count and the buttons."""
    children = [
        plate("sort_item_frame", x, 240, 112, 26, children=[text("text", "", 56, 13, 10)]),
        button("sort_button", "並び替え", x, 210, "blue"),
        plate("info_frame", x, 176, 112, 30, children=[
            text("caption", "所持数", 8, 15, 8, anchor=(0, 0.5)),
            text("now", "0", 68, 15, 11, anchor=(1, 0.5)),
            text("slash", "/", 74, 15, 11),
            text("max", "0", 80, 15, 11, anchor=(0, 0.5))]),
    ]
    if with_picker_buttons:
        children += [
            button("decision_button", "決定", x, 130, "orange"),
            button("remove_button", "はずす", x, 98, "gray", visible=False),
            button("sell_button", "売却", x, 66, "orange", visible=False),
            button("return_button", "戻る", x, 26),
            button("chara_return_button", "", x, 26, visible=False, children=[
                node("Sprite", "font_image", image="image/UI/font/00_base/return_font04.png", anchor=[0.5, 0.5],
                     position=[50, 14])]),
        ]
    return children


def box_screen():
    # The empty notice of a list with no one to show (the evolution selection shows it).
    notice = [node("Sprite", "chara_card", image="image/UI/chara/synthesis_slot.png", anchor=[0.5, 0.5],
                   position=[0, 20], size=[58, 58], visible=False),
              text("text", "対象のキャラクターがいません", 0, -30, 11, visible=False)]
    frame = plate("list_frame", 8, 12, 440, 242, anchor=(0, 0), children=[
        node("Node", "node", anchor=[0.5, 0.5], position=[220, 121], children=notice)])
    write_layout("csb/chara/CharaListSceneLayer.csb",
                 layer("CharaListSceneLayer", [backdrop(), frame] + side_column(508, True)))


# ---- the sort popup ----

SORT_KEYS = [("rarity_button", "レアリティ"), ("level_button", "レベル"), ("element_button", "属性"),
             ("kind_button", "種族"), ("cost_button", "コスト"), ("hp_button", "体力"), ("atk_button", "攻撃力"),
             ("def_button", "防御力"), ("act_button", "行動力"), ("get_date_button", "入手順"),
             ("skill_button", "スキル")]
ELEMENTS = [("fire_button", "火"), ("water_button", "水"), ("thunder_button", "雷"), ("earth_button", "土"),
            ("light_button", "光"), ("dark_button", "闇")]


def sort_popup():
    pw, ph = 420, 236
    inner = [text("title", "並び替え・絞り込み", pw / 2, ph - 16, 12)]
    for i, (key, caption) in enumerate(SORT_KEYS):
        x, y = 52 + (i % 4) * 92, ph - 44 - (i // 4) * 32
        for suffix, colour in (("", "gray"), ("_selected", "orange")):
            inner.append(node("Button", key + suffix, normal=BUTTONS[colour], scale9=True, capInsets=INSETS,
                              anchor=[0.5, 0.5], position=[x, y], size=[86, 28], visible=suffix == "",
                              children=[text("text", caption, 43, 14, 10, WHITE)]))
    inner.append(text("element_caption", "表示する属性", 16, 92, 9, anchor=(0, 0.5)))
    for i, (key, caption) in enumerate(ELEMENTS):
        inner.append(node("Button", key, normal=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                          position=[112 + i * 50, 92], size=[44, 26], children=[text("text", caption, 22, 13, 11, WHITE)]))
    inner.append(text("thema", "テーマ", 16, 52, 9, anchor=(0, 0.5)))
    inner.append(node("Button", "pull_down", normal=BUTTONS["gray"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                      position=[170, 52], size=[180, 28], children=[
                          text("text", "－－－", 80, 14, 10, WHITE),
                          node("Sprite", "arrow", image="image/UI/chara/pull_down_arrow.png", anchor=[0.5, 0.5],
                               position=[166, 14])]))
    root = layer("PopUpCharaSort", [
        plate("background", W / 2, 180, pw, ph, children=inner),
        button("add_button", "決定", W / 2 - 130, 40, "orange", w=110),
        button("reset_button", "リセット", W / 2, 40, "blue", w=110),
        button("cancel_button", "キャンセル", W / 2 + 130, 40, "gray", w=110)])
    write_layout("csb/sort/PopUpCharaSort.csb", root)
    cell = node("Node", "CharaThemePullDownItemLayer", size=[180, 30], anchor=[0, 0], children=[
        node("Image", "plate", image=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0, 0], position=[2, 2],
             size=[176, 26]),
        text("name", "", 16, 15, 10, WHITE, anchor=(0, 0.5)),
        node("Sprite", "selected", image="image/UI/chara/pull_down_selected.png", anchor=[0.5, 0.5],
             position=[162, 15])])
    write_layout("csb/chara/CharaThemePullDownItemLayer.csb", cell)


# ---- the detail ----

def labelled(name, caption, x, y, value_name, width=120, value=""):
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[width, 16], children=[
        text("caption", caption, 0, 8, 9, anchor=(0, 0.5)),
        text(value_name, value, width, 8, 10, anchor=(1, 0.5))])


def detail_screen():
    status = node("Node", "status", anchor=[0, 0], position=[250, 130], size=[290, 110], children=[
        node("Node", "level", anchor=[0, 0], position=[0, 92], size=[140, 16], children=[
            text("caption", "Lv", 0, 8, 9, anchor=(0, 0.5)),
            text("now", "", 90, 8, 10, anchor=(1, 0.5)),
            text("slash", "/", 96, 8, 10),
            text("max", "", 102, 8, 10, anchor=(0, 0.5))]),
        labelled("cost", "コスト", 150, 92, "num", 130),
        labelled("kind", "種族", 0, 72, "kind", 140),
        labelled("element", "属性", 150, 72, "element", 130),
        labelled("hp", "体力", 0, 52, "num", 140),
        labelled("act", "行動力", 150, 52, "num", 130),
        labelled("atk", "攻撃力", 0, 32, "num", 140),
        labelled("def", "防御力", 150, 32, "num", 130),
        node("Node", "limit", anchor=[0, 0], position=[0, 6], size=[140, 20], children=[
            text("caption", "限界突破", 0, 10, 9, anchor=(0, 0.5))] + [
            node("Node", "limit%02d" % (i + 1), anchor=[0.5, 0.5], position=[70 + i * 20, 10], size=[16, 16],
                 children=[node("Sprite", "icon", image="image/UI/chara/limit_icon.png", anchor=[0.5, 0.5],
                                position=[8, 8], visible=False)]) for i in range(4)])])
    skill = node("Node", "skill", anchor=[0, 0], position=[250, 66], size=[290, 60], children=[
        node("Node", "name", anchor=[0, 0], position=[0, 40], size=[290, 18], children=[
            text("text", "", 0, 9, 11, anchor=(0, 0.5)),
            text("text01", "Lv", 200, 9, 9, anchor=(0, 0.5)),
            text("level", "", 230, 9, 10, anchor=(0, 0.5))]),
        node("Node", "use", anchor=[0, 0], position=[0, 22], size=[290, 16], children=[
            text("caption", "必要ゲージ", 0, 8, 9, anchor=(0, 0.5)),
            text("num", "", 120, 8, 10, anchor=(1, 0.5))]),
        text("description", "", 0, 8, 9, anchor=(0, 0.5), area=(290, 16), align="left")])
    slots = [node("Sprite", "slot%02d" % (i + 1), image="image/UI/icon/00_base/equipment_icon00.png",
                  anchor=[0.5, 0.5], position=[120 + i * 18, 10], visible=False) for i in range(4)]
    equip = node("Node", "equip", anchor=[0, 0], position=[250, 8], size=[290, 54], children=[
        node("Button", "select_button", normal=BUTTONS["gray"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
             position=[26, 27], size=[50, 50], children=[node("Node", "node", anchor=[0.5, 0.5], position=[25, 25])]),
        node("Node", "name", anchor=[0, 0], position=[58, 34], size=[200, 16], children=[
            text("text", "", 0, 8, 10, anchor=(0, 0.5))]),
        node("Node", "refining", anchor=[0, 0], position=[58, 18], size=[100, 14], children=[
            text("caption", "精錬", 0, 7, 8, anchor=(0, 0.5)), text("num", "", 50, 7, 9, anchor=(1, 0.5))]),
        node("Node", "act", anchor=[0, 0], position=[170, 18], size=[100, 14], children=[
            text("caption", "攻撃", 0, 7, 8, anchor=(0, 0.5)), text("num", "", 60, 7, 9, anchor=(1, 0.5))])] + [
        node("Sprite", "rarity%02d" % (i + 1), image="image/UI/chara/rarity%02d.png" % (i + 1), anchor=[0.5, 0.5],
             position=[260, 42], scale=0.7, visible=False) for i in range(3)] + [
        node("Node", "slot", anchor=[0, 0], position=[58, 0], size=[200, 18], children=slots)])
    profile = node("Node", "profile", anchor=[0, 0], position=[250, 110], size=[290, 130], visible=False, children=[
        labelled("street", "通り名", 0, 110, "name", 280),
        labelled("hobby", "趣味", 0, 88, "name", 280),
        labelled("favorite", "好きなもの", 0, 66, "name", 280),
        labelled("dislike", "嫌いなもの", 0, 44, "name", 280)])
    story = node("Node", "story", anchor=[0, 0], position=[250, 16], size=[290, 90], visible=False, children=[
        text("text", "", 0, 45, 10, anchor=(0, 0.5), area=(290, 86), align="left")])
    name = node("Node", "name", anchor=[0, 0], position=[12, 232], size=[220, 20], children=[
        text("text", "", 0, 10, 14, anchor=(0, 0.5))])
    rarities = [node("Sprite", "rarity%02d" % (i + 1), image="image/UI/chara/rarity%02d.png" % (i + 1),
                     anchor=[0.5, 0.5], position=[206, 242], visible=False) for i in range(5)]
    themes = node("Node", "theme", anchor=[0, 0], position=[250, 232], size=[300, 20], children=[
        node("Node", "theme%02d" % (i + 1), anchor=[0, 0], position=[i * 50, 0], size=[48, 20], children=[
            text("text", "", 24, 10, 9)]) for i in range(6)])
    lock = node("Button", "lock_button", normal=BUTTONS["gray"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[40, 30], size=[70, 28], children=[
                    text("lock", "ロック", 35, 14, 10, WHITE),
                    node("Image", "locked_img", image=BUTTONS["orange"], scale9=True, capInsets=INSETS,
                         anchor=[0, 0], position=[0, 0], size=[70, 28], visible=False),
                    text("locked", "ロック中", 40, 14, 10, WHITE, visible=False),
                    node("Sprite", "locked_icon", image="image/icon/other01.png", anchor=[0.5, 0.5], position=[12, 14],
                         visible=False)])
    full = node("Panel", "illust_bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[0, 0, 0, 230],
                visible=False, children=[node("Node", "frame", anchor=[0.5, 0.5], position=[W / 2, H / 2],
                                              size=[H * 0.75, H])])
    root = layer("CharaDetailSceneLayer", [
        backdrop(),
        plate("chara_plate", 6, 6, 236, 258, anchor=(0, 0)),
        plate("info_plate", 242, 6, 320, 258, anchor=(0, 0)),
        node("Node", "chara_node", anchor=[0.5, 0.5], position=[124, 130], size=[200, 190]),
        name, text("illustrator", "", 16, 54, 8, anchor=(0, 0.5)), status, skill, equip, profile, story, themes, lock,
        button("detail_button", "詳細", 110, 30, "blue", w=70),
        button("change_button", "切替", 190, 30, "blue", w=70, visible=False),
        button("return_button", "戻る", 520, 280, w=80)] + rarities + [full])
    write_layout("csb/chara/CharaDetailSceneLayer.csb", root)


# ---- selling ----

def sell_screen():
    frame = plate("list_frame", 8, 60, 440, 196, anchor=(0, 0), children=[
        node("Node", "node", anchor=[0.5, 0.5], position=[220, 98])])
    totals = plate("totals", 8, 8, 440, 48, anchor=(0, 0), children=[
        text("sell_caption", "売却額", 20, 24, 10, anchor=(0, 0.5)),
        text("ring_caption", "リング", 250, 24, 10, anchor=(0, 0.5))])
    # The totals' numbers sit over the plate, at the layout's top level where the screen names them.
    numbers = [node("Node", "sell", anchor=[0.5, 0.5], position=[178, 32], size=[120, 24], children=[
                   node("Node", "num", anchor=[0.5, 0.5], position=[60, 12])]),
               node("Node", "ring", anchor=[0.5, 0.5], position=[368, 32], size=[100, 24], children=[
                   node("Node", "num", anchor=[0.5, 0.5], position=[50, 12])])]
    column = side_column(508, False) + [button("sell_button", "売却する", 508, 100, "orange"),
                                        button("return_button", "戻る", 508, 26)]
    write_layout("csb/chara/CharaSellListSceneLayer.csb",
                 layer("CharaSellListSceneLayer", [backdrop(), frame, totals] + numbers + column))
    pw, ph = 400, 220
    icons = [node("Node", "icon%02d" % (i + 1), anchor=[0.5, 0.5], position=[60 + (i % 5) * 70, 160 - (i // 5) * 70],
                  size=[68, 68], visible=False) for i in range(10)]
    inner = [text("title", "以下のキャラクターを売却します", pw / 2, ph - 16, 11)] + icons + [
        text("rarity_text", "レアリティSR以上のキャラクターが含まれています", pw / 2, 72, 9, RED, visible=False),
        text("gold_caption", "売却額", 60, 44, 10, anchor=(0, 0.5)),
        node("Node", "gold", anchor=[0, 0], position=[120, 36], size=[100, 16], children=[
            text("num", "0", 100, 8, 11, anchor=(1, 0.5))]),
        text("ring_caption", "リング", 240, 44, 10, anchor=(0, 0.5)),
        node("Node", "ring", anchor=[0, 0], position=[290, 36], size=[60, 16], children=[
            text("num", "0", 60, 8, 11, anchor=(1, 0.5))])]
    root = layer("CharaSellCheckPopupLayer", [
        plate("popup_frame", W / 2, 180, pw, ph, children=inner),
        button("sell_button", "売却する", W / 2 - 70, 44, "orange", w=120),
        button("close_button", "やめる", W / 2 + 70, 44, "gray", w=120)])
    write_layout("csb/chara/CharaSellCheckPopupLayer.csb", root)


# ---- pictures ----

def label_images():
    for name, (word, colour) in LABELS.items():
        img = make_art.Image(120, 36)
        img.round_rect(0, 0, 120, 36, 10, colour)
        ui_frame_art.centred_text(img, word, 60, 18, 3, (255, 255, 255, 255))
        img.save("image/icon/%s.png" % name)
    back = make_art.Image(80, 30)
    ui_frame_art.back_caption(back, 40, 13, 2)
    back.save("image/UI/font/00_base/return_font05.png")


def illustration_mask():
    mask = make_art.Image(400, 380)
    mask.round_rect(0, 0, 400, 380, 40, (255, 255, 255, 255))
    mask.save("image/chara/mask_chara_illust.png")


def small_pictures():
    for i, (colour, name) in enumerate(zip(RARITY_COLOURS, RARITY_NAMES)):
        img = make_art.Image(64, 28)
        img.round_rect(0, 0, 64, 28, 8, colour + (255,))
        ui_frame_art.centred_text(img, name, 32, 14, 3, (255, 255, 255, 255))
        img.save("image/UI/chara/rarity%02d.png" % (i + 1))
    limit = make_art.Image(32, 32)
    limit.ellipse(16, 16, 14, 14, (240, 190, 50, 255))
    limit.save("image/UI/chara/limit_icon.png")
    arrow = make_art.Image(24, 16)
    for y in range(12):
        arrow.rect(12 - (12 - y), 2 + y, 12 + (12 - y), 3 + y, (255, 255, 255, 255))
    arrow.save("image/UI/chara/pull_down_arrow.png")
    mark = make_art.Image(24, 24)
    mark.ellipse(12, 12, 9, 9, (255, 220, 80, 255))
    mark.save("image/UI/chara/pull_down_selected.png")
    for filled, name in ((False, "equipment_icon00"), (True, "equipment_icon01")):
        img = make_art.Image(28, 28)
        img.round_rect(0, 0, 28, 28, 6, (90, 80, 70, 255))
        if filled:
            img.round_rect(5, 5, 23, 23, 4, (120, 200, 240, 255))
        img.save("image/UI/icon/00_base/%s.png" % name)


def main():
    list_rows()
    box_screen()
    sort_popup()
    detail_screen()
    sell_screen()
    label_images()
    illustration_mask()
    small_pictures()
    # Every picture of every character.
    import chara_art
    chara_art.main()
    # The party screens' drawings use the helpers above, so they are read once this module is.
    import party_art
    party_art.main()
    # The growth screens' module draws with the same helpers.
    import synthesis_art
    synthesis_art.main()
    # So do the evolution's.
    import evolution_art
    evolution_art.main()


if __name__ == "__main__":
    main()
