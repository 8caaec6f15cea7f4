#!/usr/bin/env python3
"""Draws the warehouse's layouts and pictures under assets/ (subsystem 15): the warehouse menu and
its rows, the item grid screen and its rows (the material list, the material sale and the usable
item list share them), the material sort popup, the material sell popup, the item and material
detail; the pictures of the fixture's materials and items; the avatar and sewing screens through
avatar_art.py; main_character_art.py draws the main character's screens (status points, worn
avatars, esoteric skills, chaos words) and their movies.

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer; the shapes come
from make_character_art.py and make_equipment_art.py. Run it again after changing a drawing:
`python3 tools/make_room_art.py`.

The node names here are the ones the warehouse screens bind:

- csb/land/LandItemListItemLayer.csb: "icon_node01" to "icon_node06" in a 423.5 x 80 row.
- csb/land/LandItemListSceneLayer.csb: "sell_button", "sort_button", "return_button",
  "sort_item_frame.text", "list_frame.node", "info_frame" with "title", "now", "text", "max".
- csb/sort/PopUpMaterialSort.csb: "background" with the sort buttons and their "_selected"
  twins; "add_button", "reset_button", "cancel_button".
- csb/land/MaterialSellCheckPopupLayer.csb: as the card sell popup.
- csb/land/LandItemDetailSceneLayer.csb: "ReturnButton", "UseButton", "NameFrame.Text",
  "ProfileFrame.Text", "StoryFrame.Text", "ImageNode".
- csb/land/LandWarehouseSceneLayer.csb: "return_button", "frame".
- csb/land/LandWarehouseMenuLayer.csb: "background" with "name1", "name2", "now", "line", "max"
  in a 285 x 62.5 row.
"""
import json
import os

import avatar_art
import main_character_art
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from make_character_art import BUTTONS, INSETS, RED, W, WHITE, backdrop, layer, plate, text
from make_equipment_art import labelled_button, sort_popup, sell_popup

ROW_W, ROW_H = 423.5, 80
MENU_W, MENU_H = 285, 62.5
# Materials' colours where a fixture gave one; the others take theirs from their id. Their kinds
# (1 plant, 2 ore, 3 liquid, 4 relic, 5 crystal) are the material master's.
MATERIAL_COLOURS = {5901: (230, 230, 120), 5902: (120, 140, 200), 5903: (110, 190, 240), 5904: (180, 140, 80),
                    5905: (230, 80, 90), 5906: (200, 120, 70), 5907: (110, 180, 90), 5908: (200, 160, 240),
                    5909: (240, 230, 210), 1: (120, 110, 110), 2: (60, 170, 120), 12: (200, 205, 220),
                    6001: (240, 240, 250), 6002: (80, 180, 170), 6003: (200, 170, 120), 6201: (170, 175, 190),
                    6202: (230, 90, 40), 6203: (250, 230, 120)}
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "data")
# 8 and 9 are the tickets the presents give (sewing, the avatars' reset).
ITEMS = {5901: (230, 120, 60), 5902: (150, 150, 170), 5903: (220, 190, 70), 6801: (80, 120, 230), 6802: (90, 190, 100),
         8: (200, 110, 170), 9: (150, 150, 170)}
# An item drawn otherwise than its id's turn of bottle, key and pouch: the shop's charm is a pouch.
ITEM_SHAPES = {6802: 2}


# ---- layouts ----

def item_list():
    step = ROW_W / 6
    places = [node("Node", "icon_node%02d" % (i + 1), anchor=[0.5, 0.5], position=[step * (i + 0.5), ROW_H / 2],
                   size=[56, 56]) for i in range(6)]
    write_layout("csb/land/LandItemListItemLayer.csb",
                 node("Node", "LandItemListItemLayer", size=[ROW_W, ROW_H], anchor=[0, 0], children=places))
    frame = plate("list_frame", 8, 12, 440, 242, anchor=(0, 0), children=[
        node("Node", "node", anchor=[0.5, 0.5], position=[220, 121])])
    x = 508
    column = [
        plate("sort_item_frame", x, 240, 112, 26, children=[text("text", "", 56, 13, 10)]),
        labelled_button("sort_button", "並び替え", x, 210, "blue"),
        # The title below the frame's rule (at 34); a count reads "now / max" towards the right,
        # where a total alone stands.
        plate("info_frame", x, 168, 112, 44, children=[
            text("title", "", 56, 26, 9),
            text("now", "", 68, 11, 11, anchor=(1, 0.5)), text("text", "/", 75, 11, 11),
            text("max", "", 104, 11, 11, anchor=(1, 0.5))]),
        labelled_button("sell_button", "売却", x, 98, "orange", visible=False),
        labelled_button("return_button", "戻る", x, 26)]
    write_layout("csb/land/LandItemListSceneLayer.csb", layer("LandItemListSceneLayer", [backdrop(), frame] + column))


def material_sort():
    sort_popup("csb/sort/PopUpMaterialSort.csb", "PopUpMaterialSort", [
        ("rarity_button", "レア"), ("kind_button", "素材"), ("plant_button", "植物"), ("ore_button", "鉱石"),
        ("liquid_button", "液体"), ("relic_button", "遺物"), ("crystal_button", "結晶")], "並び替え")


def material_sell():
    sell_popup("csb/land/MaterialSellCheckPopupLayer.csb", "MaterialSellCheckPopupLayer", "以下の素材を売却します")


def item_detail():
    root = layer("LandItemDetailSceneLayer", [
        backdrop(),
        plate("image_plate", 6, 6, 220, 268, anchor=(0, 0)),
        node("Node", "ImageNode", anchor=[0.5, 0.5], position=[116, 150], size=[200, 200]),
        plate("NameFrame", 394, 250, 320, 34, children=[text("Text", "", 160, 17, 14)]),
        plate("ProfileFrame", 394, 190, 320, 60, children=[
            # Captions below their frame's rule (10 below the top), not struck through by it.
            text("caption", "説明", 10, 43, 8, RED, anchor=(0, 0.5)),
            text("Text", "", 10, 24, 11, anchor=(0, 0.5), area=(300, 36), align="left")]),
        plate("StoryFrame", 394, 100, 320, 100, children=[
            text("caption", "ストーリー", 10, 83, 8, anchor=(0, 0.5)),
            text("Text", "", 10, 46, 10, anchor=(0, 0.5), area=(300, 70), align="left")]),
        labelled_button("UseButton", "使う", 440, 26, "orange", w=80),
        labelled_button("ReturnButton", "戻る", 520, 294, w=80)])
    write_layout("csb/land/LandItemDetailSceneLayer.csb", root)


def warehouse():
    cell = plate("background", MENU_W / 2, MENU_H / 2, MENU_W - 6, MENU_H - 6, image=BUTTONS["blue"], children=[
        text("name1", "", 16, (MENU_H - 6) / 2, 13, WHITE, anchor=(0, 0.5)),
        text("name2", "", (MENU_W - 6) / 2, (MENU_H - 6) / 2, 13, WHITE),
        text("now", "", 200, (MENU_H - 6) / 2, 12, WHITE, anchor=(1, 0.5)),
        text("line", "", 214, (MENU_H - 6) / 2, 12, WHITE),
        text("max", "", 262, (MENU_H - 6) / 2, 12, WHITE, anchor=(1, 0.5))])
    write_layout("csb/land/LandWarehouseMenuLayer.csb",
                 node("Node", "LandWarehouseMenuLayer", size=[MENU_W, MENU_H], anchor=[0, 0], children=[cell]))
    root = layer("LandWarehouseSceneLayer", [
        backdrop(),
        plate("title_plate", W / 2, 262, 200, 30, children=[text("text", "倉庫", 100, 15, 14)]),
        plate("frame", W / 2, 126, 312, 222),
        labelled_button("return_button", "戻る", 508, 26)])
    write_layout("csb/land/LandWarehouseSceneLayer.csb", root)


# ---- pictures ----

def draw_material(img, kind, colour, cx, cy, s):
    """A material's shape by kind: a leaf, a rock, a flask, a gear, a crystal, `s` pixels wide."""
    r, g, b = colour
    c = (r, g, b, 255)
    dark = (r // 2, g // 2, b // 2, 255)
    h = s // 2
    if kind == 1:
        img.ellipse(cx, cy, h * 2 // 3, h, c)
        img.rect(cx - 1, cy - h, cx + 2, cy + h, dark)
    elif kind == 2:
        img.round_rect(cx - h, cy - h * 2 // 3, cx + h, cy + h * 2 // 3, h // 3, dark)
        img.round_rect(cx - h + 4, cy - h * 2 // 3 + 4, cx + h - 4, cy + h * 2 // 3 - 4, h // 4, c)
    elif kind == 3:
        img.ellipse(cx, cy + h // 4, h * 3 // 4, h * 3 // 4, c)
        img.rect(cx - h // 5, cy - h, cx + h // 5, cy - h // 3, (230, 230, 230, 255))
    elif kind == 4:
        img.ellipse(cx, cy, h, h, dark)
        img.ellipse(cx, cy, h * 3 // 4, h * 3 // 4, c)
        img.ellipse(cx, cy, h // 4, h // 4, dark)
    else:
        for t in range(h):
            w = t * 2 // 3
            img.rect(cx - w, cy - h + t, cx + w + 1, cy - h + t + 1, c)
            img.rect(cx - w, cy + h - t, cx + w + 1, cy + h - t + 1, dark)


def icon_back(size, colour):
    r, g, b = colour
    img = make_art.Image(size, size)
    img.round_rect(0, 0, size, size, size // 8, (70, 56, 44, 255))
    ui_frame_art.vertical_gradient(img, 4, 4, size - 4, size - 4, (min(r // 2 + 90, 255), min(g // 2 + 90, 255),
                                   min(b // 2 + 90, 255), 255), (r // 3, g // 3, b // 3, 255), size // 10)
    return img


def draw_item(img, shape, colour, s):
    """An item's picture on its plate, `s` times 100 pixels: a bottle, a key or a pouch."""
    c = colour + (255,)
    dark = tuple(v // 2 for v in colour) + (255,)
    light = (250, 246, 236, 255)
    if shape == 0:  # a bottle
        img.round_rect(28 * s, 40 * s, 72 * s, 84 * s, 14 * s, dark)
        img.round_rect(31 * s, 43 * s, 69 * s, 81 * s, 12 * s, c)
        img.rect(42 * s, 18 * s, 58 * s, 42 * s, light)
        img.rect(40 * s, 12 * s, 60 * s, 20 * s, (140, 90, 50, 255))
        img.round_rect(36 * s, 50 * s, 46 * s, 70 * s, 4 * s, (255, 255, 255, 120))
    elif shape == 1:  # a key
        img.ellipse(34 * s, 40 * s, 16 * s, 16 * s, dark)
        img.ellipse(34 * s, 40 * s, 7 * s, 7 * s, (70, 56, 44, 255))
        img.rect(44 * s, 36 * s, 84 * s, 45 * s, dark)
        img.rect(70 * s, 45 * s, 76 * s, 58 * s, dark)
        img.rect(78 * s, 45 * s, 84 * s, 54 * s, dark)
        img.ellipse(34 * s, 40 * s, 13 * s, 13 * s, c)
        img.ellipse(34 * s, 40 * s, 7 * s, 7 * s, (70, 56, 44, 255))
    else:  # a pouch tied at the neck
        img.ellipse(50 * s, 60 * s, 30 * s, 26 * s, dark)
        img.ellipse(50 * s, 60 * s, 27 * s, 23 * s, c)
        img.rect(40 * s, 26 * s, 60 * s, 38 * s, c)
        img.rect(38 * s, 36 * s, 62 * s, 41 * s, light)


def materials():
    """{material id: (kind, colour)} of every material the master names and every one a fixture
    gives a player or a rule asks for (those without a master row are shown as relics)."""
    with open(os.path.join(DATA, "tables", "master", "material_master.json"), encoding="utf-8") as f:
        master = {int(r["material_id"]): int(r.get("kind", 4)) for r in json.load(f).values() if isinstance(r, dict)}
    named = set(master)

    def walk(value):
        if isinstance(value, dict):
            for key, v in value.items():
                if key.endswith("material_id") and str(v).isdigit() and int(v) > 0:
                    named.add(int(v))
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
    for root in ("accounts", os.path.join("tables", "ini")):
        for folder, _dirs, files in sorted(os.walk(os.path.join(DATA, root))):
            for name in sorted(files):
                if name.endswith(".json"):
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        walk(json.load(f))
    out = {}
    for mid in sorted(named):
        seed = mid * 2654435761 & 0xFFFFFF
        out[mid] = (master.get(mid, 4), MATERIAL_COLOURS.get(mid, (90 + seed % 150, 90 + seed // 7 % 150, 90 + seed // 49 % 150)))
    return out


def pictures():
    for mid, (kind, colour) in materials().items():
        icon = icon_back(100, colour)
        draw_material(icon, kind, colour, 50, 50, 64)
        icon.save("image/material/%d/icon.png" % mid)
        detail = icon_back(400, colour)
        draw_material(detail, kind, colour, 200, 200, 260)
        detail.save("image/material/%d/detail.png" % mid)
    for iid, colour in ITEMS.items():
        for size, rel in ((100, "icon"), (400, "detail")):
            img = icon_back(size, colour)
            s = size // 100
            draw_item(img, ITEM_SHAPES.get(iid, iid % 3), colour, s)
            img.save("image/item/%d/%s.png" % (iid, rel))


def main():
    item_list()
    material_sort()
    material_sell()
    item_detail()
    warehouse()
    pictures()
    avatar_art.main()
    main_character_art.main()


if __name__ == "__main__":
    main()
