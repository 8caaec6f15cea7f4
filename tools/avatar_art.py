"""The avatar and sewing screens' layouts and pictures (subsystem 15), drawn by make_room_art.py:
the avatar box, the wear picker, the sale and its question, the detail with the default restore's
three popups, the avatar sort popup, the sewing picker, the sewing screen and its three popups;
the thumbnails and detail pictures of the fixture's avatar sets 6301 to 6303 and the detail
pictures of the travellers' set 1.

The node names are the ones the avatar screens bind:

- csb/room/AvatarListScene.csb: "background.header.now_num", "background.header.max_num",
  "background.sort_frame1.text", "table_bg", "sell_button", "sort_button", "home_button".
- csb/room/AvatarListEquipmentScene.csb: "background.header.have_num", "background.header.max_num",
  "sort_frame1.text", "table_bg", "remove_button", "sort_button", "return_button".
- csb/room/AvatarSellScene.csb: "background.header.have_num", "background.header.max_num",
  "table_bg", "sell_frame.sprite", "ring_frame.sprite", "add_button", "return_button".
- csb/room/PopUpAvatarSellConf.csb: "background" with "game_money.point", "ring.point",
  "icon1" to "icon10"; "add_button", "cancel_button".
- csb/room/AvatarDetailScene.csb: "detail_image", "name.text", "story.background.text",
  "status.status1" to "status3" with "title" and "point", "status.comment" with "icon";
  "lock_add_button", "lock_remove_button", "default_button", "return_button".
- csb/room/PopUpAvatarDefaultConf.csb, PopUpAvatarDefaultConfFromStone.csb,
  PopUpAvatarDefaultResult.csb: "background" with the names of the detail's popups.
- csb/sort/PopUpAvatarSort.csb: the seven sort buttons with their "_selected" twins.
- csb/room/SewingAvatarListScene.csb: as the wear picker, with "home_button" and "return_button".
- csb/room/SewingScene.csb: "select_data.base", ".copy", ".result", each with "icon" (and its
  "select_font"), "name" and "status.text"; "add_button", "home_button".
- csb/room/PopUpSewingConf.csb, PopUpSewingConfFromStone.csb, PopUpSewingConfEnd.csb.
"""
# make_equipment_art and blacksmith_art import each other; entering through blacksmith_art lets
# both finish loading.
import blacksmith_art  # noqa: F401
import json
import os

import make_art
import make_ui_art
from csb_writer import node, write_layout
from make_character_art import BUTTONS, INSETS, RED, W, WHITE, backdrop, layer, plate, text
from make_equipment_art import labelled_button, sort_popup, sprite

BLUE = [40, 60, 200]
# The status panel is dark, so that the white (own) and blue (carried) values both read.
DARK_PLATE = "image/avatar/status_plate.png"
TABLE_W, TABLE_H = 440, 233
COLUMN_X = 508
# The avatar master the sets' pictures are drawn for.
AVATAR_MASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "data", "tables", "master",
                             "avatar_master.json")
# A set's colours from the word its avatars' names begin with (cloth, gem, hat).
SET_COLOURS = [("紅", (180, 60, 70), (255, 210, 90)), ("蒼", (60, 110, 190), (160, 240, 255)),
               ("翠", (70, 150, 90), (250, 140, 200)), ("雷鳴", (220, 180, 50), (120, 90, 220)),
               ("羽根", (220, 180, 50), (120, 90, 220)), ("魔導士", (110, 70, 180), (250, 230, 90)),
               ("王家", (150, 40, 70), (240, 200, 70)), ("星", (50, 60, 130), (250, 240, 140)),
               ("見習い", (70, 150, 90), (250, 140, 200)), ("賢者", (60, 110, 190), (160, 240, 255))]
PARTS = ["weapon", "head", "body", "acc", "acc_d", "acc_u"]


# ---- layouts ----

def table_bg(h=TABLE_H, y=14):
    # The grid stands 10 above its holder's origin.
    return node("Node", "table_bg", anchor=[0, 0], position=[10, y - 10], size=[TABLE_W, h])


def grid_frame(h=TABLE_H, y=14):
    return plate("grid_frame", 6, y - 6, TABLE_W + 8, h + 12, anchor=(0, 0))


def count_plate(now_name, y=168):
    return node("Node", "header", anchor=[0.5, 0.5], position=[COLUMN_X, y], size=[112, 30], children=[
        text("caption", "所持数", 8, 15, 8, anchor=(0, 0.5)),
        text(now_name, "0", 68, 15, 11, anchor=(1, 0.5)), text("slash", "/", 74, 15, 11),
        text("max_num", "0", 80, 15, 11, anchor=(0, 0.5))])


def background(children):
    return node("Node", "background", anchor=[0, 0], position=[0, 0], size=[W, 320], children=children)


def sort_frame(y=240):
    return plate("sort_frame1", COLUMN_X, y, 112, 26, children=[text("text", "", 56, 13, 10)])


def avatar_list():
    root = layer("AvatarListScene", [
        backdrop(), grid_frame(),
        background([plate("count_plate", COLUMN_X, 168, 112, 30), count_plate("now_num"), sort_frame()]),
        table_bg(),
        labelled_button("sort_button", "並び替え", COLUMN_X, 210, "blue"),
        labelled_button("sell_button", "売却", COLUMN_X, 98, "orange"),
        labelled_button("home_button", "戻る", COLUMN_X, 26)])
    write_layout("csb/room/AvatarListScene.csb", root)


def picker(rel, root_name, buttons):
    root = layer(root_name, [
        backdrop(), grid_frame(),
        background([plate("count_plate", COLUMN_X, 168, 112, 30), count_plate("have_num")]),
        sort_frame(),
        table_bg(),
        labelled_button("sort_button", "並び替え", COLUMN_X, 210, "blue")] + buttons)
    write_layout(rel, root)


def avatar_wear():
    picker("csb/room/AvatarListEquipmentScene.csb", "AvatarListEquipmentScene", [
        labelled_button("remove_button", "外す", COLUMN_X, 98, "orange"),
        labelled_button("return_button", "戻る", COLUMN_X, 26)])


def sewing_list():
    picker("csb/room/SewingAvatarListScene.csb", "SewingAvatarListScene", [
        # Broken where the words part, not where the line runs out.
        text("hint", "裁縫するアバターを\n選んでください", COLUMN_X, 120, 8, area=(112, 30)),
        labelled_button("home_button", "戻る", COLUMN_X, 26),
        labelled_button("return_button", "裁縫へ", COLUMN_X, 26, "orange", visible=False)])


def total_frame(name, caption, y):
    return plate(name, COLUMN_X, y, 112, 34, children=[
        text("caption", caption, 8, 27, 8, anchor=(0, 0.5)),
        node("Node", "sprite", anchor=[0.5, 0.5], position=[64, 13], size=[90, 18])])


def avatar_sell():
    root = layer("AvatarSellScene", [
        backdrop(), grid_frame(190, 14),
        background([plate("count_plate", COLUMN_X, 240, 112, 30), count_plate("have_num", 240)]),
        table_bg(190, 14),
        plate("sell_title", 224, 232, 440, 40, children=[
            text("text", "売却するアバターを選んでください（最大10個）", 220, 20, 11)]),
        total_frame("sell_frame", "売却額", 190),
        total_frame("ring_frame", "リング", 148),
        labelled_button("add_button", "売却する", COLUMN_X, 98, "orange"),
        labelled_button("return_button", "戻る", COLUMN_X, 26)])
    write_layout("csb/room/AvatarSellScene.csb", root)


def question(rel, root_name, inner, buttons, pw=420, ph=210, y=186):
    write_layout(rel, layer(root_name, [plate("background", W / 2, y, pw, ph, children=inner)] + buttons))


def popup_buttons(add="はい", cancel="いいえ", shop=False, add_name="add_button", cancel_name="cancel_button"):
    out = [labelled_button(add_name, add, W / 2 - 80, 50, "orange", w=130),
           labelled_button(cancel_name, cancel, W / 2 + 80, 50, "gray", w=130)]
    if shop:
        out.append(labelled_button("shop_button", "ショップへ", W / 2 - 80, 50, "blue", w=130))
    return out


def sell_question():
    pw, ph = 440, 220
    icons = [node("Node", "icon%d" % (i + 1), anchor=[0.5, 0.5], position=[60 + (i % 5) * 80, 150 - (i // 5) * 62],
                  size=[56, 56]) for i in range(10)]
    inner = [text("title", "以下のアバターを売却します", pw / 2, ph - 16, 12)] + icons + [
        node("Node", "game_money", anchor=[0, 0], position=[40, 40], size=[360, 20], children=[
            text("caption", "売却額", 0, 10, 10, anchor=(0, 0.5)), text("point", "0", 360, 10, 12, anchor=(1, 0.5))]),
        node("Node", "ring", anchor=[0, 0], position=[40, 16], size=[360, 20], children=[
            text("caption", "リング", 0, 10, 10, anchor=(0, 0.5)), text("point", "0", 360, 10, 12, anchor=(1, 0.5))])]
    question("csb/room/PopUpAvatarSellConf.csb", "PopUpAvatarSellConf", inner,
             popup_buttons("売却する", "やめる"), pw, ph, 190)


def avatar_detail():
    status = [plate("status_plate", 0, 0, 212, 150, anchor=(0, 0), image=DARK_PLATE)]
    for i in range(3):
        status.append(node("Node", "status%d" % (i + 1), anchor=[0, 0], position=[14, 112 - i * 26], size=[184, 22],
                           children=[text("title", "", 0, 11, 11, WHITE, anchor=(0, 0.5)),
                                     text("point", "0", 184, 11, 13, WHITE, anchor=(1, 0.5))]))
    status.append(text("comment", "", 34, 20, 9, WHITE, anchor=(0, 0.5), area=(170, 30), align="left"))
    status[-1]["children"] = [sprite("icon", "image/avatar/skill_icon.png", -14, 15)]
    root = layer("AvatarDetailScene", [
        backdrop(),
        plate("image_plate", 8, 8, 230, 270, anchor=(0, 0)),
        sprite("detail_image", "image/avatar/1/_detail.png", 123, 130),
        plate("name", 350, 262, 212, 30, children=[text("text", "", 106, 15, 13)]),
        node("Node", "status", anchor=[0, 0], position=[244, 92], size=[212, 150], children=status),
        node("Node", "story", anchor=[0, 0], position=[244, 12], size=[212, 74], children=[
            plate("background", 0, 0, 212, 74, anchor=(0, 0), children=[
                text("text", "", 10, 37, 10, anchor=(0, 0.5), area=(192, 60), align="left")])]),
        labelled_button("return_button", "戻る", COLUMN_X + 8, 26, w=90),
        labelled_button("lock_add_button", "ロック", COLUMN_X + 8, 210, "blue", w=90),
        labelled_button("lock_remove_button", "ロック解除", COLUMN_X + 8, 210, "gray", w=90),
        labelled_button("default_button", "初期化", COLUMN_X + 8, 160, "orange", w=90)])
    write_layout("csb/room/AvatarDetailScene.csb", root)


def data_row(name, caption, x, y, with_icon=True):
    children = [text("caption", caption, 0, 12, 10, anchor=(0, 0.5))]
    if with_icon:
        children.append(sprite("icon", "image/item/mini/item1.png", 90, 12))
    children.append(text("point", "0", 200, 12, 12, anchor=(1, 0.5)))
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[200, 24], children=children)


def default_popups():
    pw, ph = 420, 210
    avatar = [text("avatar_name", "", pw / 2, ph - 44, 12),
              node("Node", "avatar_icon", anchor=[0.5, 0.5], position=[70, 100], size=[68, 68])]
    question("csb/room/PopUpAvatarDefaultConf.csb", "PopUpAvatarDefaultConf", [
        text("title", "アバターを初期化しますか？", pw / 2, ph - 18, 12)] + avatar + [
        data_row("use_data", "使用", 160, 100), data_row("have_data", "所持", 160, 70),
        text("note", "魔力・詠唱・知力とスキルが元に戻ります", pw / 2, 30, 9)], popup_buttons("初期化する", "やめる"))
    question("csb/room/PopUpAvatarDefaultConfFromStone.csb", "PopUpAvatarDefaultConfFromStone", [
        text("title", "", pw / 2, ph - 18, 12),
        text("item_name", "", pw / 2, ph - 50, 11),
        text("price", "ruz10個で初期化しますか？", pw / 2, ph - 74, 11),
        data_row("have_data", "所持ruz", 110, 80, with_icon=False)], popup_buttons("初期化する", "やめる", shop=True))
    result = [text("title", "初期化しました", pw / 2, ph - 18, 12)] + avatar
    for i, (name, caption) in enumerate((("magic", "魔力"), ("chant", "詠唱"), ("inte", "知力"))):
        result.append(node("Node", name, anchor=[0, 0], position=[150, 120 - i * 24], size=[200, 22], children=[
            text("caption", caption, 0, 11, 11, anchor=(0, 0.5)), text("point", "", 200, 11, 12, RED, anchor=(1, 0.5))]))
    result += [text("skill%d" % (i + 1), "スキル" if i == 0 else "", 150 + i * 20, 40, 10, anchor=(0, 0.5))
               for i in range(3)]
    result.append(text("skil_comment", "", 350, 40, 10, anchor=(1, 0.5)))
    question("csb/room/PopUpAvatarDefaultResult.csb", "PopUpAvatarDefaultResult", result,
             [labelled_button("cancel_button", "閉じる", W / 2, 50, "gray", w=130)])


def avatar_sort():
    sort_popup("csb/sort/PopUpAvatarSort.csb", "PopUpAvatarSort", [
        ("kind_button", "種類"), ("magic_button", "魔力"), ("chant_button", "詠唱"), ("inte_button", "知力"),
        ("skill_button", "スキル"), ("get_date_button", "入手順"), ("set_button", "セット")], "並び替え")


def section(name, caption, x):
    return plate(name, x, 150, 160, 200, children=[
        text("caption", caption, 80, 176, 11),
        node("Sprite", "icon", image="image/icon/frame.png", anchor=[0.5, 0.5], position=[80, 120], children=[
            text("select_font", "タップして選択", 34, 34, 9, RED, visible=False)]),
        text("name", "", 80, 70, 11),
        node("Node", "status", anchor=[0.5, 0.5], position=[80, 36], size=[150, 40], children=[
            text("text", "", 75, 20, 9, area=(150, 36))])])


def sewing_screen():
    root = layer("SewingScene", [
        backdrop(),
        node("Node", "select_data", anchor=[0, 0], position=[0, 0], size=[W, 320], children=[
            section("base", "ベース", 96), section("copy", "コピー元", 284), section("result", "裁縫後", 472)]),
        text("arrow1", "＋", 190, 150, 18), text("arrow2", "→", 378, 150, 18),
        labelled_button("add_button", "裁縫する", W / 2 + 70, 26, "orange", w=130),
        labelled_button("home_button", "戻る", W / 2 - 70, 26, w=130)])
    write_layout("csb/room/SewingScene.csb", root)


def sewing_popups():
    pw, ph = 420, 210
    question("csb/room/PopUpSewingConf.csb", "PopUpSewingConf", [
        text("title", "裁縫チケットを使って裁縫しますか？", pw / 2, ph - 18, 12),
        data_row("use_data", "使用", 110, 110), data_row("have_data", "所持", 110, 80),
        text("note", "ベースのアバターがコピー元の能力になります", pw / 2, 36, 9)], popup_buttons("裁縫する", "やめる"))
    question("csb/room/PopUpSewingConfFromStone.csb", "PopUpSewingConfFromStone", [
        text("title", "裁縫チケット不足", pw / 2, ph - 18, 12),
        text("price", "ruz10個で裁縫しますか？", pw / 2, ph - 50, 11),
        data_row("have_data", "所持ruz", 110, 80, with_icon=False)], popup_buttons("裁縫する", "やめる", shop=True))
    inner = [text("title", "裁縫しました", pw / 2, ph - 18, 12),
             node("Node", "icon", anchor=[0.5, 0.5], position=[80, 100], size=[68, 68]),
             node("Node", "status", anchor=[0, 0], position=[160, 40], size=[220, 110], children=[
                 text("data%d" % (i + 1), "", 0, 96 - i * 24, 12, anchor=(0, 0.5)) for i in range(3)] + [
                 text("simple_comment", "", 0, 16, 10, BLUE, anchor=(0, 0.5))])]
    question("csb/room/PopUpSewingConfEnd.csb", "PopUpSewingConfEnd", inner,
             [labelled_button("close_button", "閉じる", W / 2, 50, "gray", w=130)])


# ---- pictures ----

def draw_part(img, part, cloth, gem, s):
    """One avatar part in a square of `s` pixels: a staff, a hat, a robe or a jewel."""
    c = cloth + (255,)
    g = gem + (255,)
    dark = tuple(v // 2 for v in cloth) + (255,)
    h = s // 2
    if part == "weapon":
        img.rect(h - s // 30, s // 5, h + s // 30, s * 9 // 10, (120, 80, 40, 255))
        img.ellipse(h, s // 5, s // 8, s // 8, g)
    elif part == "head":
        img.ellipse(h, s * 3 // 5, s * 2 // 5, s // 10, dark)
        img.round_rect(s * 3 // 10, s // 5, s * 7 // 10, s * 3 // 5, s // 12, c)
        img.rect(s * 3 // 10, s // 2, s * 7 // 10, s * 11 // 20, g)
    elif part == "body":
        img.round_rect(s // 4, s // 4, s * 3 // 4, s * 9 // 10, s // 10, c)
        img.rect(h - s // 40, s // 4, h + s // 40, s * 9 // 10, dark)
        img.ellipse(h, s // 4, s // 8, s // 16, g)
    else:
        cy = {"acc": h, "acc_d": s * 3 // 5, "acc_u": s * 2 // 5}[part]
        img.ellipse(h, cy, s // 4, s // 4, dark)
        img.ellipse(h, cy, s // 5, s // 5, g)


def avatar_sets():
    """{set id: [(avatar id, kind, accessory kind, name)]} of the avatar master, the main
    character's own sets (0 and 1, drawn with her movie) aside."""
    with open(AVATAR_MASTER, encoding="utf-8") as f:
        master = json.load(f)
    sets = {}
    for row in master.values():
        if isinstance(row, dict) and int(row.get("set_id", 0)) > 1:
            sets.setdefault(int(row["set_id"]), []).append((int(row["avatar_id"]), int(row.get("kind", 0)),
                                                            int(row.get("acc_kind", 0)), row.get("name", "")))
    return dict(sorted(sets.items()))


def set_colours(rows):
    for word, cloth, gem in SET_COLOURS:
        if any(name.startswith(word) for _id, _kind, _acc, name in rows):
            return cloth, gem
    return (120, 110, 150), (250, 220, 120)


# Avatar kinds: 0 the hand-held item, 1 the head, 2 the body, 3 an accessory (its kind: 0 at the
# neck, 1 at the ear, 2 in the hair).
ACCESSORY_PARTS = {0: "acc", 1: "acc_d", 2: "acc_u"}


def pictures():
    """Every picture of every avatar set the tables name: the part icons and details of the
    lists, the layers of the set and main character icons, and the parts the main character's
    movie wears, each for the parts the set has."""
    for set_id, rows in avatar_sets().items():
        cloth, gem = set_colours(rows)
        folder = "image/avatar/%d/" % set_id
        look = {"hair": make_ui_art.AVATAR_SETS[0]["hair"], "cloth": cloth, "acc": gem, "gem": gem + (255,),
                "hat": tuple(int(v * 0.8) for v in cloth), "trim": gem}
        for _avatar_id, kind, acc_kind, _name in rows:
            parts = {0: ["weapon"], 1: ["head"], 2: ["body"]}.get(kind) or [ACCESSORY_PARTS.get(acc_kind, "acc")]
            for part in parts:
                icon = make_art.Image(136, 136, (70, 56, 44, 255))
                icon.round_rect(6, 6, 130, 130, 14, (150, 130, 170, 255))
                draw_part(icon, part, cloth, gem, 136)
                icon.save(folder + "_thum_%s.png" % part)
                detail = make_art.Image(360, 360)
                detail.ellipse(180, 180, 170, 170, (240, 230, 210, 120))
                draw_part(detail, part, cloth, gem, 360)
                detail.save(folder + "_detail_%s.png" % part)
            if kind != 3:
                make_ui_art.avatar_part_pictures(folder, look, kind)
        accessories = tuple(acc_kind for _avatar_id, kind, acc_kind, _name in rows if kind == 3)
        if accessories:
            make_ui_art.avatar_part_pictures(folder, look, 3, accessories)


def small_pictures():
    """The skill mark of the detail and the mini icons of the sewing (8) and default (9) tickets."""
    star = make_art.Image(40, 40)
    star.ellipse(20, 20, 18, 18, (250, 200, 60, 255))
    star.ellipse(20, 20, 9, 9, (255, 250, 220, 255))
    star.save("image/avatar/skill_icon.png")
    panel = make_art.Image(128, 128)
    panel.round_rect(0, 0, 128, 128, 20, (60, 45, 35, 255))
    panel.round_rect(8, 8, 120, 120, 14, (112, 100, 90, 255))
    panel.save(DARK_PLATE)
    for item_id, colour in ((8, (200, 80, 150)), (9, (80, 160, 210))):
        mini = make_art.Image(48, 48)
        mini.round_rect(2, 6, 46, 42, 6, (60, 45, 35, 255))
        mini.round_rect(5, 9, 43, 39, 5, colour + (255,))
        mini.text_centred(str(item_id), 24, 24, 2, (255, 255, 255, 255))
        mini.save("image/item/mini/item%d.png" % item_id)


def main():
    avatar_list()
    avatar_wear()
    avatar_sell()
    sell_question()
    avatar_detail()
    default_popups()
    avatar_sort()
    sewing_list()
    sewing_screen()
    sewing_popups()
    pictures()
    small_pictures()
