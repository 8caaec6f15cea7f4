"""The main character's layouts, movies and pictures (subsystem 15), drawn by make_room_art.py:
the status screen with its four popups, the equipment screen and its rows, the set esoteric
skill, the esoteric list with its rows, sort popup and set error popup, the esoteric detail, the
chaos word collection and its rows; the power-up and forget movies; the rank, level, new and up
marks.

The node names are the ones the screens bind:

- csb/room/MainCharacterStatusScene.csb: "status_table" with "basic_", "equipment_" and
  "total_" + "magic", "chant", "inte" (each ".point") and "character_stage_icon";
  "background.header.status_point"; "equipment_button" with "weapon", "head", "body", "other";
  "status_change_button" with "magic_up", "magic_down", "chant_up", "chant_down", "inte_up",
  "inte_down"; "powerup_button", "forget_button", "home_button", "add_button", "reset_button",
  "return_button".
- csb/room/PopUpMainCharacterStatusConf.csb: "background" with "magic", "chant", "inte" (each
  "before", "after", "up_sprite"); "add_button", "cancel_button".
- csb/room/PopUpMainCharacterStatusReset.csb: "background"; "reset_button" (with "text"),
  "close_button".
- csb/room/PopUpMainCharacterStatusConfEnd.csb: "background" with "magic.point", "chant.point",
  "inte.point"; "close_button".
- csb/room/PopUpMainCharacterForgetConf.csb: "background" with "use_data.icon",
  "have_data.icon", "have_data.num"; "item_button", "cancel_button", "stone_button",
  "shop_button".
- csb/room/MainCharacterEquipmentScene.csb: "character_stage", "Image_1" with "magic.point",
  "chant.point", "inte.point"; "reset_button", "home_button".
- csb/room/TableCellMainCharacterEquipmentScene.csb: "background" with the kind labels
  "weapon", "head", "body", "other", "name", "frame.comment", "icon".
- csb/room/EsotericScene.csb: "character_stage"; "esoteric_frame" with "name", "name_kana",
  "simple_comment.text", "rank_icon1" to "rank_icon4"; "kind.text", "chant.text",
  "target.text", "inte.text"; "level" with "icon1" to "icon3" (each with "silver");
  "change_button" (with the new mark "icon"), "home_button".
- csb/room/EsotericListScene.csb: "table_bg", "sort_frame1.text", "sort_frame2",
  "chaos_word_button", "sort_button", "return_button".
- csb/room/TableEsotericListScene.csb: "background" with "name", "name_kana",
  "simple_comment.text", "kind.text", "chant.text", "rank_icon1" to "rank_icon4",
  "level_icon1" to "level_icon3" (each with "silver"), "frame", "new_icon".
- csb/sort/PopUpEsotericSort.csb: "background" with "rank_button", "kind_button",
  "chant_button" and their "_selected" twins; "add_button", "reset_button", "cancel_button".
- csb/room/PopUpEsotericSetError.csb: "background" with "have_data.point" and
  "use_data.point"; "close_button".
- csb/room/EsotericDetailScene.csb: "base" with "name", "name_kana", "comment", "rank_icon1" to
  "rank_icon4"; "kind.text", "chant.text", "inte.text", "target.text"; "level" with "icon1" to
  "icon3" (each with "silver"); "chaos_word" with "word1" to "word5" (each "text", which reads
  "？？？？" while the word is not owned); "set_button", "return_button".
- csb/room/ChaosWordListScene.csb: "table_bg", "return_button".
- csb/room/TableChaosWordListScene.csb: "frame1" to "frame3", each with "name" and "mask".

Movies (the root plays once and rests at its end; the worn avatars dress "chara_hime_body.png"
and "chara_hime_head.png"):
- flash/lwf/kyouka/kyouka.lwf: the main character powering up in a rising glow.
- flash/lwf/forget/forget.lwf: the main character as the spent points drift away.
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from make_character_art import BUTTONS, INSETS, RED, W, WHITE, backdrop, layer, plate, text
from make_equipment_art import sort_popup, sprite
from workshop_art import clip, hero_pictures

ROOM = "image/UI/room/"
RANK = ROOM + "esoteric_rank%d.png"
STAR = ROOM + "level_star.png"
SILVER = ROOM + "level_star_silver.png"
NEW = ROOM + "new_icon.png"
UP = ROOM + "status_up.png"
MASK = ROOM + "chaos_word_mask.png"
SLOT = ROOM + "avatar_slot.png"
SET_FRAME = ROOM + "esoteric_set_frame.png"
BLUE = [40, 80, 200]
STATUSES = [("magic", "魔力"), ("chant", "詠唱"), ("inte", "知力")]


def caption_button(name, caption, x, y, colour="gray", w=100, h=28, visible=True, extra=None):
    """A button whose caption is a text child named "text"."""
    children = [text("text", caption, w / 2, h / 2, 11, WHITE)] + (extra or [])
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], visible=visible, children=children)


def ranks(x, y):
    return [sprite("rank_icon%d" % r, RANK % r, x, y, visible=False) for r in range(1, 5)]


def stars(prefix, x, y):
    return [sprite("%s%d" % (prefix, i), STAR, x + (i - 1) * 16, y, scale=0.5) for i in range(1, 4)]


def with_silver(star_nodes):
    for star in star_nodes:
        star["children"] = [sprite("silver", SILVER, 14, 14)]
    return star_nodes


def labelled_value(name, caption, x, y, w=120, value=""):
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[w, 20], children=[
        text("caption", caption, 0, 10, 9, RED, anchor=(0, 0.5)),
        text("text", value, w, 10, 11, anchor=(1, 0.5))])


# ---- status points ----

def status_screen():
    table_y, table_h = 162, 180
    rows = []
    for i, (key, word) in enumerate(STATUSES):
        y = 134 - i * 34
        rows.append(text("caption_" + key, word, 14, y, 11, RED, anchor=(0, 0.5)))
        for column, x in (("basic", 112), ("equipment", 172), ("total", 232)):
            rows.append(node("Node", "%s_%s" % (column, key), anchor=[0.5, 0.5], position=[x, y], size=[50, 24],
                             children=[text("point", "0", 25, 12, 13)]))
    heads = [text("head_" + column, caption, x, 164, 9) for column, caption, x in
             (("basic", "基本", 112), ("equipment", "アバター", 172), ("total", "合計", 232))]
    table = plate("status_table", 300, table_y, 270, table_h, children=heads + rows + [
        figure_stage("character_stage_icon", [14, 4], (60, 40), 2.2, anchor=(0, 0))])
    slots = [node("Image", kind, image=SLOT, anchor=[0.5, 0.5], position=[35 + i * 66, 30], size=[58, 58])
             for i, kind in enumerate(("weapon", "head", "body", "other"))]
    slot_row = node("Node", "equipment_button", anchor=[0, 0], position=[140, 4], size=[270, 60], children=slots)
    change = []
    for i, (key, word) in enumerate(STATUSES):
        # Beside the table's rows once the table has moved aside.
        y = table_y - table_h / 2 + 134 - i * 34
        change.append(caption_button(key + "_up", "＋", 0, y, "orange", w=30, h=26))
        change.append(caption_button(key + "_down", "－", 36, y, "blue", w=30, h=26))
    change_node = node("Node", "status_change_button", anchor=[0, 0], position=[330, 0], size=[70, 320],
                       children=change)
    header = plate("background", 300, 272, 270, 30, children=[
        node("Node", "header", anchor=[0, 0], position=[0, 0], size=[270, 30], children=[
            text("caption", "ステータスポイント", 14, 15, 10, anchor=(0, 0.5)),
            text("status_point", "0", 256, 15, 13, RED, anchor=(1, 0.5))])])
    x = 508
    buttons = [caption_button("powerup_button", "強化", x, 220, "orange"),
               caption_button("forget_button", "忘却", x, 180, "blue"),
               caption_button("home_button", "戻る", x, 40),
               caption_button("add_button", "決定", x, 220, "orange"),
               caption_button("reset_button", "リセット", x, 180, "blue"),
               caption_button("return_button", "戻る", x, 40)]
    write_layout("csb/room/MainCharacterStatusScene.csb",
                 layer("MainCharacterStatusScene", [backdrop(), header, table, slot_row, change_node] + buttons))


def status_conf_popup():
    pw, ph = 360, 200
    inner = [text("title", "ステータスを強化しますか？", pw / 2, ph - 20, 12)]
    for i, (key, word) in enumerate(STATUSES):
        y = ph - 60 - i * 34
        inner.append(node("Node", key, anchor=[0, 0], position=[50, y - 12], size=[260, 24], children=[
            text("caption", word, 0, 12, 11, RED, anchor=(0, 0.5)),
            text("before", "0", 110, 12, 13), text("arrow", "→", 160, 12, 11), text("after", "0", 210, 12, 13),
            sprite("up_sprite", UP, 244, 12, visible=False)]))
    root = layer("PopUpMainCharacterStatusConf", [
        plate("background", W / 2, 190, pw, ph, children=inner),
        caption_button("add_button", "強化する", W / 2 - 70, 52, "orange", w=120),
        caption_button("cancel_button", "やめる", W / 2 + 70, 52, "gray", w=120)])
    write_layout("csb/room/PopUpMainCharacterStatusConf.csb", root)


def status_reset_popup():
    pw, ph = 340, 130
    root = layer("PopUpMainCharacterStatusReset", [
        plate("background", W / 2, 200, pw, ph, children=[
            text("title", "振り分けたポイントを元に戻しますか？", pw / 2, ph / 2 + 10, 11)]),
        caption_button("reset_button", "リセット", W / 2 - 70, 100, "orange", w=120),
        caption_button("close_button", "やめる", W / 2 + 70, 100, "gray", w=120)])
    write_layout("csb/room/PopUpMainCharacterStatusReset.csb", root)


def status_end_popup():
    pw, ph = 320, 180
    inner = [text("title", "ステータスを強化しました", pw / 2, ph - 20, 12)]
    for i, (key, word) in enumerate(STATUSES):
        y = ph - 60 - i * 32
        inner.append(node("Node", key, anchor=[0, 0], position=[70, y - 12], size=[180, 24], children=[
            text("caption", word, 0, 12, 11, RED, anchor=(0, 0.5)), text("point", "0", 180, 12, 13, anchor=(1, 0.5))]))
    root = layer("PopUpMainCharacterStatusConfEnd", [
        plate("background", W / 2, 190, pw, ph, children=inner),
        caption_button("close_button", "閉じる", W / 2, 64, "gray", w=120)])
    write_layout("csb/room/PopUpMainCharacterStatusConfEnd.csb", root)


def forget_popup():
    pw, ph = 380, 200

    def count(name, caption, y):
        return node("Node", name, anchor=[0, 0], position=[60, y], size=[260, 24], children=[
            text("caption", caption, 0, 12, 10, anchor=(0, 0.5)),
            node("Sprite", "icon", image="image/UI/popup/button_blue.png", anchor=[0.5, 0.5], position=[150, 12],
                 scale=0.3),
            text("num", "1" if name == "use_data" else "0", 260, 12, 13, anchor=(1, 0.5))])

    inner = [text("title", "振り分けたステータスポイントを全て戻します", pw / 2, ph - 22, 11),
             text("note", "（チケットがない時は魔石を使います）", pw / 2, ph - 44, 9),
             count("use_data", "消費", 86), count("have_data", "所持", 56)]
    root = layer("PopUpMainCharacterForgetConf", [
        plate("background", W / 2, 190, pw, ph, children=inner),
        caption_button("item_button", "チケットで戻す", W / 2 - 70, 52, "orange", w=130, visible=False),
        caption_button("stone_button", "魔石で戻す", W / 2 - 70, 52, "orange", w=130, visible=False),
        caption_button("shop_button", "魔石を買う", W / 2 - 70, 52, "blue", w=130, visible=False),
        caption_button("cancel_button", "やめる", W / 2 + 70, 52, "gray", w=120)])
    write_layout("csb/room/PopUpMainCharacterForgetConf.csb", root)


# ---- equipment ----

def figure_stage(name, position, frame, scale, anchor=(0.5, 0.5)):
    """The place the screen stands the dressed main character in. The screens scale the figure
    down to a quarter of the character view (whose own movie is already shrunk for the home), so
    the place is scaled up to give the figure the size of the frame it stands in: a node a
    `scale`-th of the frame, scaled by `scale`."""
    return node("Node", name, anchor=list(anchor), position=position, size=[frame[0] / scale, frame[1] / scale],
                scale=scale)


def equipment_screen():
    sums = [node("Node", key, anchor=[0, 0], position=[12, 50 - i * 22], size=[116, 22], children=[
        text("caption", word, 0, 11, 10, RED, anchor=(0, 0.5)), text("point", "0", 116, 11, 12, anchor=(1, 0.5))])
        for i, (key, word) in enumerate(STATUSES)]
    root = layer("MainCharacterEquipmentScene", [
        backdrop(),
        plate("stage_plate", 90, 188, 160, 168),
        # Every entry reloads the figure at the character view's own scale (not the quarter the
        # first one is drawn at), so the place is scaled for a whole view.
        figure_stage("character_stage", [90, 188], (150, 160), 1.5),
        plate("Image_1", 90, 52, 150, 96, children=sums + [text("title", "アバター補正", 75, 84, 9)]),
        plate("table_plate", 325, 160, 300, 272),
        caption_button("reset_button", "全て外す", 508, 220, "blue"),
        caption_button("home_button", "戻る", 508, 40)])
    write_layout("csb/room/MainCharacterEquipmentScene.csb", root)


def equipment_cell():
    cw, ch = 279.5, 65
    labels = [text(kind, word, 150, ch / 2, 13, [120, 110, 100], visible=False)
              for kind, word in (("weapon", "武器"), ("head", "頭"), ("body", "体"), ("other", "その他"))]
    root = node("Node", "TableCellMainCharacterEquipmentScene", size=[cw, ch], anchor=[0, 0], children=[
        plate("background", cw / 2, ch / 2, cw - 4, ch - 4, children=labels + [
            node("Image", "icon", image=SLOT, anchor=[0.5, 0.5], position=[34, (ch - 4) / 2], size=[54, 54]),
            text("name", "", 70, 44, 11, anchor=(0, 0.5)),
            node("Node", "frame", anchor=[0, 0], position=[66, 6], size=[200, 24], children=[
                text("comment", "", 4, 12, 9, anchor=(0, 0.5))])])])
    write_layout("csb/room/TableCellMainCharacterEquipmentScene.csb", root)


# ---- esoteric ----

def esoteric_screen():
    frame = plate("esoteric_frame", 330, 206, 300, 110, children=[
        text("name", "", 60, 82, 14, anchor=(0, 0.5)), text("name_kana", "", 60, 100, 8, anchor=(0, 0.5)),
        node("Node", "simple_comment", anchor=[0, 0], position=[14, 14], size=[272, 44], children=[
            text("text", "", 0, 22, 9, anchor=(0, 0.5), area=(272, 44), align="left")])] + ranks(30, 84))
    root = layer("EsotericScene", [
        backdrop(),
        plate("stage_plate", 90, 160, 160, 240),
        figure_stage("character_stage", [90, 150], (150, 190), 7),
        frame,
        labelled_value("kind", "系統", 190, 108),
        labelled_value("chant", "詠唱", 190, 84),
        labelled_value("target", "対象", 190, 60),
        labelled_value("inte", "知力", 330, 108),
        node("Image", "level_plate", image=SLOT, anchor=[0, 0], position=[330, 60], size=[120, 40], children=[
            text("caption", "レベル", 6, 30, 9, RED, anchor=(0, 0.5))]),
        node("Node", "level", anchor=[0, 0], position=[340, 60], size=[60, 20],
             children=with_silver(stars("icon", 8, 10))),
        caption_button("change_button", "奥義変更", 508, 220, "orange",
                       extra=[sprite("icon", NEW, 92, 24)]),
        caption_button("home_button", "戻る", 508, 40)])
    write_layout("csb/room/EsotericScene.csb", root)


def esoteric_list():
    root = layer("EsotericListScene", [
        backdrop(),
        plate("list_plate", 226, 140, 436, 262),
        node("Node", "table_bg", anchor=[0, 0], position=[17, 15], size=[418, 250]),
        plate("sort_frame1", 508, 250, 112, 26, children=[text("text", "", 56, 13, 10)]),
        plate("sort_frame2", 508, 220, 112, 26, visible=False),
        caption_button("sort_button", "並び替え", 508, 210, "blue"),
        caption_button("chaos_word_button", "カオスワード", 508, 150, "orange"),
        caption_button("return_button", "戻る", 508, 40)])
    write_layout("csb/room/EsotericListScene.csb", root)


def esoteric_row():
    cw, ch = 418, 76
    inner = ranks(24, 50) + [
        text("name", "", 48, 52, 12, anchor=(0, 0.5)),
        text("name_kana", "", 48, 66, 7, anchor=(0, 0.5)),
        node("Node", "simple_comment", anchor=[0, 0], position=[12, 6], size=[280, 24], children=[
            text("text", "", 0, 12, 9, anchor=(0, 0.5))]),
        labelled_value("kind", "系統", 300, 44, 100),
        labelled_value("chant", "詠唱", 300, 22, 100),
        sprite("new_icon", NEW, 270, 56, visible=False),
        node("Image", "frame", image=SET_FRAME, scale9=True, capInsets=[8, 8, 8, 8], anchor=[0.5, 0.5],
             position=[(cw - 4) / 2, (ch - 4) / 2], size=[cw - 4, ch - 4], visible=False),
    ] + with_silver(stars("level_icon", 200, 54))
    root = node("Node", "TableEsotericListScene", size=[cw, ch], anchor=[0, 0], children=[
        plate("background", cw / 2, ch / 2, cw - 4, ch - 4, children=inner)])
    write_layout("csb/room/TableEsotericListScene.csb", root)


def esoteric_sort():
    sort_popup("csb/sort/PopUpEsotericSort.csb", "PopUpEsotericSort",
               [("rank_button", "ランク"), ("kind_button", "系統"), ("chant_button", "詠唱")], "並び替え")


def esoteric_error():
    pw, ph = 340, 170

    def row(name, caption, y):
        return node("Node", name, anchor=[0, 0], position=[60, y], size=[220, 22], children=[
            text("caption", caption, 0, 11, 10, anchor=(0, 0.5)), text("point", "0", 220, 11, 13, anchor=(1, 0.5))])

    root = layer("PopUpEsotericSetError", [
        plate("background", W / 2, 190, pw, ph, children=[
            text("title", "知力が足りないため設定できません", pw / 2, ph - 22, 11),
            row("use_data", "必要な知力", 78), row("have_data", "主人公の知力", 48)]),
        caption_button("close_button", "閉じる", W / 2, 70, "gray", w=120)])
    write_layout("csb/room/PopUpEsotericSetError.csb", root)


def esoteric_detail():
    words = [node("Image", "word%d" % i, image=SLOT, anchor=[0.5, 0.5], position=[48 + (i - 1) * 92, 20],
                  size=[86, 30], children=[text("text", "？？？？", 43, 15, 10)]) for i in range(1, 6)]
    base = plate("base", 284, 232, 540, 120, children=ranks(30, 96) + [
        text("name", "", 60, 96, 15, anchor=(0, 0.5)), text("name_kana", "", 60, 110, 8, anchor=(0, 0.5)),
        text("comment", "", 14, 42, 10, anchor=(0, 0.5), area=(510, 60), align="left")])
    root = layer("EsotericDetailScene", [
        backdrop(), base,
        labelled_value("kind", "系統", 30, 146),
        labelled_value("chant", "詠唱", 170, 146),
        labelled_value("target", "対象", 310, 146),
        labelled_value("inte", "知力", 30, 122),
        node("Node", "level", anchor=[0, 0], position=[180, 112], size=[60, 20],
             children=[text("caption", "レベル", -10, 10, 9, RED, anchor=(1, 0.5))] + with_silver(stars("icon", 8, 10))),
        plate("chaos_plate", 250, 70, 480, 64, children=[text("caption", "カオスワード", 10, 54, 9, RED, anchor=(0, 0.5))]),
        node("Node", "chaos_word", anchor=[0, 0], position=[14, 42], size=[470, 40], children=words),
        caption_button("set_button", "設定する", 508, 110, "orange"),
        caption_button("return_button", "戻る", 508, 40)])
    write_layout("csb/room/EsotericDetailScene.csb", root)


def chaos_words():
    root = layer("ChaosWordListScene", [
        backdrop(),
        plate("list_plate", 236, 140, 456, 256),
        node("Node", "table_bg", anchor=[0, 0], position=[16, 20], size=[440, 240]),
        text("title", "カオスワード一覧", 508, 250, 11),
        caption_button("return_button", "戻る", 508, 40)])
    write_layout("csb/room/ChaosWordListScene.csb", root)
    frames = [node("Image", "frame%d" % k, image=SLOT, anchor=[0.5, 0.5], position=[70 + (k - 1) * 140, 15.25],
                   size=[132, 27], children=[text("name", "", 66, 13.5, 10),
                                             sprite("mask", MASK, 66, 13.5, visible=False)]) for k in range(1, 4)]
    write_layout("csb/room/TableChaosWordListScene.csb",
                 node("Node", "TableChaosWordListScene", size=[420, 30.5], anchor=[0, 0], children=frames))


# ---- movies ----

def hero():
    return [clip("body", (240, 120), {"image": "chara_hime_body.png", "size": [90, 110]}),
            clip("head", (255, 70), {"image": "chara_hime_head.png", "size": [60, 60]})]


def movies():
    # 1-60: the glow rises round the main character and the word shows.
    write_movie("kyouka/kyouka.lwf", {"version": 1, "stage": [568, 320], "fps": 30,
                                      "images": ["chara_hime_body.png", "chara_hime_head.png", "glow.png", "word.png"],
                                      "root": {"frames": 60, "labels": {"start": 1}, "stop": [60], "children": [
                                          clip("glow", (214, 40), {"image": "glow.png", "size": [140, 200]},
                                               keys=[[1, 214, 260], [40, 214, 40]])] + hero() + [
                                          clip("word", (214, 250), {"image": "word.png", "size": [140, 44]},
                                               **{"from": 30, "to": 60})]}})
    # 1-60: the spent points float up and fade away.
    write_movie("forget/forget.lwf", {"version": 1, "stage": [568, 320], "fps": 30,
                                      "images": ["chara_hime_body.png", "chara_hime_head.png", "mote.png", "word.png"],
                                      "root": {"frames": 60, "labels": {"start": 1}, "stop": [60], "children": hero() + [
                                          clip("mote%d" % i, (200 + i * 40, 80), {"image": "mote.png", "size": [30, 30]},
                                               keys=[[1, 200 + i * 40, 80], [50, 190 + i * 46, 300]])
                                          for i in range(4)] + [
                                          clip("word", (214, 250), {"image": "word.png", "size": [140, 44]},
                                               **{"from": 30, "to": 60})]}})


# ---- pictures ----

def word(base, s, colour):
    img = make_art.Image(280, 88)
    img.round_rect(0, 0, 280, 88, 20, (255, 250, 235, 230))
    ui_frame_art.centred_text(img, s, 140, 44, 5, colour)
    img.save(base + "word.png")


def pictures():
    colours = {1: (150, 150, 160), 2: (90, 160, 220), 3: (230, 190, 60), 4: (220, 90, 200)}
    for rank, colour in colours.items():
        img = make_art.Image(40, 40)
        img.ellipse(20, 20, 19, 19, (60, 40, 30, 255))
        img.ellipse(20, 20, 16, 16, colour + (255,))
        ui_frame_art.centred_text(img, str(rank), 20, 20, 3, (255, 255, 255, 255))
        img.save(RANK % rank)
    for rel, colour in ((STAR, (240, 200, 50, 255)), (SILVER, (200, 205, 215, 255))):
        img = make_art.Image(28, 28)
        img.ellipse(14, 14, 13, 13, (90, 70, 40, 255))
        img.ellipse(14, 14, 10, 10, colour)
        img.save(rel)
    new = make_art.Image(44, 22)
    new.round_rect(0, 0, 44, 22, 8, (230, 50, 40, 255))
    ui_frame_art.centred_text(new, "NEW", 22, 11, 2, (255, 255, 255, 255))
    new.save(NEW)
    up = make_art.Image(20, 20)
    for row in range(12):
        up.rect(10 - row * 8 // 12, row + 2, 10 + row * 8 // 12 + 1, row + 3, (230, 60, 40, 255))
    up.rect(7, 13, 13, 19, (230, 60, 40, 255))
    up.save(UP)
    mask = make_art.Image(132, 27)
    mask.round_rect(0, 0, 132, 27, 6, (70, 60, 80, 255))
    ui_frame_art.centred_text(mask, "???", 66, 13, 2, (200, 190, 210, 255))
    mask.save(MASK)
    slot = make_art.Image(58, 58)
    slot.round_rect(0, 0, 58, 58, 8, (120, 100, 80, 255))
    slot.round_rect(3, 3, 55, 55, 6, (240, 230, 210, 255))
    slot.save(SLOT)
    frame = make_art.Image(40, 40)
    frame.round_rect(0, 0, 40, 40, 8, (240, 170, 30, 255))
    # A ring: the row shows through.
    for y in range(4, 36):
        for x in range(4, 36):
            frame.px[y * 40 + x] = [0, 0, 0, 0]
    frame.save(SET_FRAME)

    kyouka = "flash/lwf/kyouka/"
    hero_pictures(kyouka)
    glow = make_art.Image(140, 200)
    for r, alpha in ((68, 50), (52, 100), (34, 180)):
        glow.ellipse(70, 100, r, r * 1.4, (255, 220, 120, alpha))
    glow.save(kyouka + "glow.png")
    word(kyouka, "POWER UP!", (230, 60, 40, 255))
    forget = "flash/lwf/forget/"
    hero_pictures(forget)
    mote = make_art.Image(30, 30)
    mote.ellipse(15, 15, 14, 14, (140, 200, 255, 160))
    mote.ellipse(15, 15, 8, 8, (230, 245, 255, 230))
    mote.save(forget + "mote.png")
    word(forget, "RESET", (70, 70, 150, 255))


def main():
    status_screen()
    status_conf_popup()
    status_reset_popup()
    status_end_popup()
    forget_popup()
    equipment_screen()
    equipment_cell()
    esoteric_screen()
    esoteric_list()
    esoteric_row()
    esoteric_sort()
    esoteric_error()
    esoteric_detail()
    chaos_words()
    movies()
    pictures()
