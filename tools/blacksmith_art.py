"""Draws the blacksmith's layouts, movies and pictures under assets/ (subsystem 14); run by
make_equipment_art.py.

The node names here are the ones the blacksmith's screens bind:

- csb/equip/EquipMakeSceneLayer.csb: "MakeButton" (with "MakeText", "ShorteningText",
  "CoinShortageText"), "StopButton", "ReturnButton", "MakeEquipFrame" (with "SelectButton.IconNode",
  "NameText", "KindFrame.KindText", "AtkFrame.NumText", "RealityIcon01".."03",
  "SlotFrame.SlotIcon01".."04"), "MakeInfoFrame" (with "SelectText", "CostNode.CostNumText",
  "TimeLeftNode.TimeLeftHourText", "TimeLeftNode.TimeLeftMinuteText", "MakingNode.DateText"),
  "InfoFrame.Text", and the mini-game area "Blacksmith" (with "chara_node", "star_node",
  "number_node", "icon_node", "font_image", "combo_image").
- csb/equip/EquipMakeListSceneLayer.csb: "SortButton", "ReturnButton", "SortKindFrame01.Text",
  "ListFrame.Node", "InfoFrame"; csb/equip/EquipMakeListItemLayer.csb: "EquipFrame" with
  "IconNode", "NameText", "RarityIcon01".."03", "KindFrame.KindText", "AtkFrame.NumText",
  "SlotFrame.SlotIcon01".."04".
- The popups, each with the root "PopupFrame": EquipMakeDetailPopupLayer.csb, EquipMakeCheckPopupLayer.csb,
  EquipMakeResultPopupLayer.csb, EquipMakeShortenCheckPopupLayer.csb, EquipMakeStopPopupLayer.csb.
- Movies: equip/equipment_create/equipment_create.lwf ("graphic_icon1.png".."graphic_icon6.png"),
  equip/equiptment_skip/equipment_skip.lwf and equip/equiptment_complete/equiptment_complete.lwf
  ("graphic_icon.png", the latter also "graphic_detail.png"), minigame_star/minigame_star.lwf.
"""
import make_art
import make_ui_art
import ui_frame_art
from csb_writer import node, write_layout
from lwf_writer import FPS, write_movie
from make_character_art import BUTTONS, INSETS, RED, W, WHITE, backdrop, layer, plate, text
from make_equipment_art import EMPTY_SLOT, draw_piece, labelled_button, sprite

CELL_W, CELL_H = 408.5, 79
# The recipes' pictures: equipment id -> (colour, shape); the materials': id -> colour.
RECIPES = {6201: ((180, 185, 200), "sword"), 6202: ((240, 110, 60), "sword"), 6203: ((170, 175, 190), "dagger"),
           6204: ((150, 200, 170), "rapier"), 6205: ((200, 180, 250), "staff"), 6206: ((230, 60, 60), "hammer")}
RARITY = "image/UI/chara/rarity%02d.png"
FOLDER = "image/UI/equip/make/"


def children_text(name, caption, x, y, size=11, colour=WHITE, visible=True):
    return text(name, caption, x, y, size, colour, visible=visible)


def recipe_frame(name, w, h, icon_name, names):
    """The recipe's icon, name, kind, attack, rarity and slot marks, as the screen and the list
    rows show them."""
    rarities = [sprite("%s%02d" % (names["rarity"], i + 1), RARITY % (i + 1), w - 26, h - 16, visible=False)
                for i in range(3)]
    slots = node("Node", "SlotFrame", anchor=[0, 0], position=[86, 8], size=[100, 20], children=[
        sprite("SlotIcon%02d" % (i + 1), EMPTY_SLOT, 10 + i * 22, 10, visible=False, scale=0.7) for i in range(4)])
    return [
        icon_name,
        text("NameText", "", 86, h - 18, 12, anchor=(0, 0.5)),
        node("Node", "KindFrame", anchor=[0, 0], position=[86, h / 2 - 10], size=[90, 20], children=[
            text("caption", "種類", 0, 10, 8, anchor=(0, 0.5)), text("KindText", "", 30, 10, 10, anchor=(0, 0.5))]),
        node("Node", "AtkFrame", anchor=[0, 0], position=[186, h / 2 - 10], size=[90, 20], children=[
            text("caption", "攻撃力", 0, 10, 8, anchor=(0, 0.5)), text("NumText", "", 40, 10, 10, anchor=(0, 0.5))]),
        slots] + rarities


# ---- the blacksmith ----

def make_scene():
    forge = node("Panel", "Blacksmith", anchor=[0, 0], position=[8, 96], size=[300, 170],
                 backgroundColor=[86, 66, 52], children=[
                     sprite("anvil", FOLDER + "anvil.png", 150, 26),
                     node("Node", "chara_node", anchor=[0.5, 0.5], position=[150, 60], size=[0, 0]),
                     node("Node", "star_node", anchor=[0.5, 0.5], position=[150, 110], size=[0, 0]),
                     node("Node", "number_node", anchor=[0.5, 0.5], position=[270, 140], size=[0, 0]),
                     node("Node", "icon_node", anchor=[0.5, 0.5], position=[40, 136], size=[60, 60]),
                     sprite("font_image", FOLDER + "tap.png", 150, 150, visible=False),
                     sprite("combo_image", FOLDER + "combo.png", 270, 116, visible=False)])
    fw, fh = 248, 96
    select = node("Button", "SelectButton", normal=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                  position=[42, fh / 2], size=[68, 68], children=[
                      node("Node", "IconNode", anchor=[0.5, 0.5], position=[34, 34], size=[60, 60])])
    frame = plate("MakeEquipFrame", 316, 170, fw, fh, anchor=(0, 0), children=recipe_frame(
        "MakeEquipFrame", fw, fh, select, {"rarity": "RealityIcon"}))
    info = plate("MakeInfoFrame", 316, 56, fw, 108, anchor=(0, 0), children=[
        text("SelectText", "製作する装備を選んでください", fw / 2, 54, 11),
        node("Node", "CostNode", anchor=[0, 0], position=[12, 74], size=[224, 22], visible=False, children=[
            text("caption", "製作費用", 0, 11, 10, anchor=(0, 0.5)),
            text("CostNumText", "0", 224, 11, 13, RED, anchor=(1, 0.5))]),
        node("Node", "TimeLeftNode", anchor=[0, 0], position=[12, 44], size=[224, 22], visible=False, children=[
            text("caption", "製作時間", 0, 11, 10, anchor=(0, 0.5)),
            text("TimeLeftHourText", "0", 150, 11, 13, anchor=(1, 0.5)),
            text("hour", "時間", 152, 11, 10, anchor=(0, 0.5)),
            text("TimeLeftMinuteText", "0", 206, 11, 13, anchor=(1, 0.5)),
            text("minute", "分", 208, 11, 10, anchor=(0, 0.5))]),
        node("Node", "MakingNode", anchor=[0, 0], position=[12, 14], size=[224, 22], visible=False, children=[
            text("caption", "完成予定", 0, 11, 10, anchor=(0, 0.5)),
            text("DateText", "", 224, 11, 12, anchor=(1, 0.5))])])
    make = node("Button", "MakeButton", normal=BUTTONS["orange"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[390, 30], size=[120, 36], children=[
                    children_text("MakeText", "製作する", 60, 18, 12),
                    children_text("ShorteningText", "時間短縮", 60, 18, 12, visible=False),
                    children_text("CoinShortageText", "お金が足りません", 60, 18, 10, visible=False)])
    campaign = plate("InfoFrame", 158, 80, 300, 24, image=BUTTONS["orange"], children=[
        text("Text", "", 150, 12, 10, WHITE)])
    root = layer("EquipMakeSceneLayer", [
        backdrop(), forge, campaign, frame, info, make,
        labelled_button("StopButton", "中止", 504, 30, "gray", w=72, h=36, visible=False),
        labelled_button("ReturnButton", "戻る", 60, 30, w=90)])
    write_layout("csb/equip/EquipMakeSceneLayer.csb", root)


# ---- the recipe list ----

def make_list():
    icon = node("Node", "IconNode", anchor=[0.5, 0.5], position=[42, CELL_H / 2 - 2], size=[64, 64])
    frame = plate("EquipFrame", CELL_W / 2, CELL_H / 2, CELL_W - 6, CELL_H - 6, children=recipe_frame(
        "EquipFrame", CELL_W - 6, CELL_H - 6, icon, {"rarity": "RarityIcon"}))
    write_layout("csb/equip/EquipMakeListItemLayer.csb",
                 node("Node", "EquipMakeListItemLayer", size=[CELL_W, CELL_H], anchor=[0, 0], children=[frame]))
    listing = plate("ListFrame", 8, 12, 440, 242, anchor=(0, 0), children=[
        node("Node", "Node", anchor=[0.5, 0.5], position=[220, 121])])
    column = [
        plate("SortKindFrame01", 508, 240, 112, 26, children=[text("Text", "", 56, 13, 10)]),
        labelled_button("SortButton", "並び替え", 508, 210, "blue"),
        plate("InfoFrame", 508, 176, 112, 30, children=[text("Text", "", 56, 15, 9)]),
        labelled_button("ReturnButton", "戻る", 508, 26)]
    write_layout("csb/equip/EquipMakeListSceneLayer.csb", layer("EquipMakeListSceneLayer", [backdrop(), listing] + column))


# ---- the popups ----

def popup(rel, name, pw, ph, inner, buttons):
    write_layout(rel, layer(name, [plate("PopupFrame", W / 2, 180, pw, ph, children=inner)] + buttons))


def count_row(name, caption, y, x=40, width=240):
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[width, 20], children=[
        text("caption", caption, 0, 10, 10, anchor=(0, 0.5)),
        sprite("StoneIcon", FOLDER + "stone.png", width - 70, 10, scale=0.5),
        text("NumText", "0", width, 10, 12, anchor=(1, 0.5))])


def popups():
    pw = 400
    detail_slots = [node("Node", "MaterialIcon%02d" % (i + 1), anchor=[0.5, 0.5], position=[176 + (i % 3) * 70, 122 - (i // 3) * 62],
                         size=[56, 56], visible=False) for i in range(6)]
    popup("csb/equip/EquipMakeDetailPopupLayer.csb", "EquipMakeDetailPopupLayer", pw, 240, [
        text("TitleText", "", pw / 2, 222, 13),
        node("Node", "EquipFrame", anchor=[0, 0], position=[12, 40], size=[130, 170], children=[
            node("Node", "ImageNode", anchor=[0.5, 0.5], position=[65, 100], size=[120, 120])] + [
            sprite("RealityIcon%02d" % (i + 1), RARITY % (i + 1), 110, 160, visible=False) for i in range(3)] + [
            text("caption", "製作時間", 4, 24, 9, anchor=(0, 0.5)),
            text("HourText", "0", 78, 10, 11, anchor=(1, 0.5)), text("h", "時間", 80, 10, 9, anchor=(0, 0.5)),
            text("MinuteText", "0", 112, 10, 11, anchor=(1, 0.5)), text("m", "分", 114, 10, 9, anchor=(0, 0.5))]),
        text("inputs", "必要素材", 246, 190, 10)] + detail_slots + [
        count_row("ConsumeFrame", "製作費用", 44, 150, 230), count_row("PossessionFrame", "所持金", 20, 150, 230)],
        [labelled_button("CloseButton", "閉じる", W / 2, 40, "gray", w=120)])

    places = [node("Node", "MaterialIcon%d" % (i + 1), anchor=[0.5, 0.5], position=[pw / 2 + (i - 1) * 90, 100],
                   size=[64, 64], visible=False) for i in range(3)]
    popup("csb/equip/EquipMakeCheckPopupLayer.csb", "EquipMakeCheckPopupLayer", pw, 200, [
        text("title", "以下の装備を素材として使用します", pw / 2, 176, 11),
        text("note", "よろしいですか？", pw / 2, 40, 10)] + places,
        [labelled_button("MakeButton", "製作する", W / 2 - 70, 50, "orange", w=120),
         labelled_button("CloseButton", "やめる", W / 2 + 70, 50, "gray", w=120)])

    popup("csb/equip/EquipMakeResultPopupLayer.csb", "EquipMakeResultPopupLayer", pw, 200, [
        text("title", "装備が完成しました！", pw / 2, 176, 12),
        node("Node", "IconFrame", anchor=[0.5, 0.5], position=[pw / 2, 110], size=[72, 72], children=[
            node("Node", "IconNode", anchor=[0.5, 0.5], position=[36, 36], size=[64, 64])]),
        text("NameText", "", pw / 2, 56, 13)],
        [labelled_button("StatusButton", "詳細", W / 2 - 130, 50, "blue", w=110),
         labelled_button("EquipButton", "装備する", W / 2, 50, "orange", w=110),
         labelled_button("CloseButton", "閉じる", W / 2 + 130, 50, "gray", w=110)])

    popup("csb/equip/EquipMakeShortenCheckPopupLayer.csb", "EquipMakeShortenCheckPopupLayer", pw, 210, [
        text("title", "製作時間を短縮しますか？", pw / 2, 190, 12),
        node("Node", "left", anchor=[0, 0], position=[40, 150], size=[320, 20], children=[
            text("caption", "残り時間", 0, 10, 10, anchor=(0, 0.5))]),
        text("HourText", "0", 250, 160, 13, anchor=(1, 0.5)), text("h", "時間", 252, 160, 10, anchor=(0, 0.5)),
        text("MinuteText", "0", 320, 160, 13, anchor=(1, 0.5)), text("m", "分", 322, 160, 10, anchor=(0, 0.5)),
        text("ItemText", "短縮チケット1枚で1時間短縮します", pw / 2, 128, 10, visible=False),
        text("CoinText", "魔法石1個で1時間短縮します", pw / 2, 128, 10, visible=False),
        text("CompleteText", "すぐに完成させることができます", pw / 2, 106, 10, visible=False),
        text("AllUseText", "すべて使っても完成しません", pw / 2, 106, 10, RED, visible=False),
        count_row("ConsumeFrame", "完成までに必要", 64, 80, 240), count_row("PossessionFrame", "所持数", 40, 80, 240)],
        [labelled_button("ShortenButton", "1時間短縮", W / 2 - 130, 50, "blue", w=110),
         labelled_button("CollectivelyButton", "", W / 2, 50, "orange", w=110, extra=[
             children_text("CompletionText", "すぐに完成", 55, 14, 11, visible=False),
             children_text("AllUseText", "すべて使う", 55, 14, 11, visible=False)]),
         labelled_button("ShopButton", "ショップへ", W / 2, 50, "orange", w=110, visible=False),
         labelled_button("CloseButton", "閉じる", W / 2 + 130, 50, "gray", w=110)])

    popup("csb/equip/EquipMakeStopPopupLayer.csb", "EquipMakeStopPopupLayer", pw, 160, [
        text("title", "製作を中止しますか？", pw / 2, 120, 12),
        text("note", "使用した素材とお金は戻りません", pw / 2, 80, 10, RED)],
        [labelled_button("StopButton", "中止する", W / 2 - 70, 60, "orange", w=120),
         labelled_button("CloseButton", "やめる", W / 2 + 70, 60, "gray", w=120)])


# ---- movies ----

def image_movie(image, size):
    return {"image": image, "size": size}


def one_shot(rel, images, children, frames=45):
    write_movie(rel, {"version": 1, "stage": [568, 320], "fps": FPS, "images": images,
                      "root": {"frames": frames, "stop": [frames], "children": children}})


def movies():
    # The inputs fly into the forge, which flares.
    places = []
    for i in range(6):
        x = 84 + i * 80
        places.append({"name": "icon%d" % (i + 1), "keys": [[1, x - 28, 40], [20, x - 28, 120], [40, 256, 200]],
                       "movie": image_movie("graphic_icon%d.png" % (i + 1), [56, 56])})
    one_shot("equip/equipment_create/equipment_create.lwf",
             ["forge.png"] + ["graphic_icon%d.png" % (i + 1) for i in range(6)],
             [{"name": "forge", "position": [204, 180], "movie": image_movie("forge.png", [160, 120])}] + places)
    one_shot("equip/equiptment_skip/equipment_skip.lwf", ["clock.png", "graphic_icon.png"], [
        {"name": "clock", "position": [224, 80], "movie": image_movie("clock.png", [120, 120])},
        {"name": "icon", "keys": [[1, 252, 220], [30, 252, 110]], "movie": image_movie("graphic_icon.png", [64, 64])}])
    one_shot("equip/equiptment_complete/equiptment_complete.lwf", ["burst.png", "graphic_detail.png", "graphic_icon.png"], [
        {"name": "burst", "position": [164, 40], "movie": image_movie("burst.png", [240, 240])},
        {"name": "detail", "position": [194, 70], "movie": image_movie("graphic_detail.png", [180, 164])},
        {"name": "icon", "keys": [[1, 60, 250], [30, 120, 240]], "movie": image_movie("graphic_icon.png", [56, 56])}],
        frames=60)
    # The star burst of a counted tap: stopped at its first frame, played from it at each tap.
    write_movie("minigame_star/minigame_star.lwf", {
        "version": 1, "stage": [120, 120], "fps": FPS, "images": ["star.png"],
        "root": {"frames": 12, "stop": [1, 12], "children": [
            {"name": "star", "from": 2, "to": 11, "keys": [[2, 40, 40], [11, 10, 10]],
             "movie": image_movie("star.png", [40, 40])}]}})


# ---- pictures ----

def star(img, cx, cy, r, colour):
    for i in range(r):
        img.rect(cx - r + i, cy - i // 3, cx + r - i, cy + i // 3 + 1, colour)
        img.rect(cx - i // 3, cy - r + i, cx + i // 3 + 1, cy + r - i, colour)


def pictures():
    for equipment_id, (colour, shape) in RECIPES.items():
        icon = make_art.Image(136, 136)
        icon.round_rect(0, 0, 136, 136, 16, (70, 56, 44, 255))
        ui_frame_art.vertical_gradient(icon, 6, 6, 130, 130, (130, 110, 90, 255), (60, 46, 36, 255), 12)
        draw_piece(icon, colour, shape, 136)
        icon.save("image/equipment/%d/icon.png" % equipment_id)
        detail = make_art.Image(440, 400)
        ui_frame_art.vertical_gradient(detail, 0, 0, 440, 400, (120, 80, 60, 255), (40, 26, 20, 255), 0)
        draw_piece(detail, colour, shape, 360, 40, 20)
        detail.save("image/equipment/%d/detail.png" % equipment_id)
    # The materials' pictures are the warehouse's (make_room_art.py).
    # The recipe detail's picture mask, image/equipment/mask_equip_res.png, is the refining
    # result's: workshop_art.py draws it.

    # The smith: the roster figure in a leather apron, and the hammer in its hand.
    look = {"hair": (60, 40, 30), "cloth": (120, 70, 40), "back": (200, 120, 60), "rarity": 1}
    smith = make_ui_art.full_figure(look)
    smith.round_rect(70, 150, 130, 240, 10, (90, 50, 30, 255))
    smith.save("flash/lwf/equip/equipment_create/chara_kaji.png")
    hammer = make_art.Image(48, 112)
    hammer.rect(20, 30, 28, 108, (120, 70, 40, 255))
    hammer.round_rect(4, 6, 44, 36, 6, (110, 110, 120, 255))
    hammer.save("flash/lwf/equip/equipment_create/chara_kaji_graphic_weapon(ID).png")

    anvil = make_art.Image(140, 50)
    anvil.round_rect(10, 0, 130, 20, 6, (60, 60, 70, 255))
    anvil.rect(50, 20, 90, 40, (50, 50, 58, 255))
    anvil.round_rect(30, 38, 110, 50, 4, (40, 40, 48, 255))
    anvil.save(FOLDER + "anvil.png")
    for name, word, colour in (("tap", "TAP!", (255, 230, 120)), ("combo", "COMBO", (255, 140, 60))):
        img = make_art.Image(len(word) * 24 + 16, 40)
        ui_frame_art.centred_text(img, word, img.w // 2, 20, 4, colour + (255,))
        img.save(FOLDER + name + ".png")
    stone = make_art.Image(40, 40)
    stone.ellipse(20, 20, 16, 18, (80, 200, 255, 255))
    stone.ellipse(14, 13, 5, 5, (230, 250, 255, 255))
    stone.save(FOLDER + "stone.png")

    # The combo digits: ten glyphs of 30 pixels side by side, 36 high.
    sheet = make_art.Image(300, 36)
    for d in range(10):
        rows = make_art.GLYPHS[str(d)]
        gw = make_ui_art.glyph_width(rows, 4)
        make_ui_art.glyph(sheet, rows, d * 30 + (30 - gw) // 2, 4, 4, (255, 220, 90, 255))
    sheet.save("image/number/2/number.png")

    flare = make_art.Image(160, 120)
    flare.round_rect(20, 40, 140, 120, 16, (70, 50, 40, 255))
    flare.ellipse(80, 60, 50, 36, (255, 140, 40, 255))
    flare.ellipse(80, 66, 30, 20, (255, 230, 120, 255))
    flare.save("flash/lwf/equip/equipment_create/forge.png")
    clock = make_art.Image(120, 120)
    clock.ellipse(60, 60, 56, 56, (240, 230, 210, 255))
    clock.ellipse(60, 60, 50, 50, (255, 255, 250, 255))
    clock.rect(57, 20, 63, 62, (60, 50, 40, 255))
    clock.rect(58, 57, 92, 63, (60, 50, 40, 255))
    clock.save("flash/lwf/equip/equiptment_skip/clock.png")
    burst = make_art.Image(240, 240)
    star(burst, 120, 120, 116, (255, 230, 120, 255))
    burst.ellipse(120, 120, 80, 80, (255, 250, 210, 255))
    burst.save("flash/lwf/equip/equiptment_complete/burst.png")
    small = make_art.Image(40, 40)
    star(small, 20, 20, 19, (255, 240, 120, 255))
    small.save("flash/lwf/minigame_star/star.png")


def main():
    make_scene()
    make_list()
    popups()
    movies()
    pictures()


if __name__ == "__main__":
    main()
