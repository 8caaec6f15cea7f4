#!/usr/bin/env python3
"""Draws the records facility's layouts under assets/ (the document hub and the card book's rows;
the collection books use the warehouse's item grid screen, make_room_art.py).

Layouts go through csb_writer.py; the shapes come from make_character_art.py and
make_equipment_art.py. Run it again after changing a drawing: `python3 tools/make_document_art.py`.

The node names here are the ones the records screens bind:

- csb/land/LandDocumentSceneLayer.csb: "return_button", "npc_node", "frame.scroll_view.menu" with
  "chara_button", "material_button", "item_button", "equip_button", "card_button",
  "avatar_button", "degree_button", "theme_button" (each with "now" and "max"),
  "record_button" and "area_clear_button".
- csb/land/LandCardListItemLayer.csb: "CardFrame" with "CardBack.Illust", "NameText",
  "StatusFrame.Text", "KindFrame.KindText" in a 413 x 72.5 row.
"""
# make_equipment_art and blacksmith_art import each other; the drawing module comes in first.
import blacksmith_art  # noqa: F401
from csb_writer import node, write_layout
from make_character_art import BUTTONS, INSETS, WHITE, backdrop, layer, plate, text
from make_equipment_art import labelled_button, sprite

# (node name, caption, counted)
ENTRIES = [
    ("chara_button", "キャラクター図鑑", True), ("material_button", "素材図鑑", True),
    ("item_button", "アイテム図鑑", True), ("equip_button", "装備図鑑", True),
    ("card_button", "カード図鑑", True), ("avatar_button", "アバター図鑑", True),
    ("degree_button", "称号", True), ("theme_button", "テーマスキル", True),
    ("record_button", "プレイ記録", False), ("area_clear_button", "エリア踏破記録", False),
]
ENTRY_W, ENTRY_H = 178, 48
VIEW_W, VIEW_H = 380, 214
CARD_W, CARD_H = 413, 72.5


def entry(name, caption, counted, x, y):
    children = [text("caption", caption, 10, ENTRY_H - 15, 11, WHITE, anchor=(0, 0.5))]
    if counted:
        children += [text("now", "", 112, 14, 11, WHITE, anchor=(1, 0.5)), text("line", "/", 120, 14, 11, WHITE),
                     text("max", "", 168, 14, 11, WHITE, anchor=(1, 0.5))]
    return node("Image", name, image=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[x, y], size=[ENTRY_W, ENTRY_H], children=children)


def hub():
    rows = (len(ENTRIES) + 1) // 2
    inner_h = rows * (ENTRY_H + 8) + 8
    entries = [entry(name, caption, counted, VIEW_W / 4 + (i % 2) * VIEW_W / 2 + (2 - (i % 2) * 4),
                     inner_h - 8 - ENTRY_H / 2 - (i // 2) * (ENTRY_H + 8))
               for i, (name, caption, counted) in enumerate(ENTRIES)]
    menu = node("Node", "menu", anchor=[0, 0], position=[0, 0], size=[VIEW_W, inner_h], children=entries)
    scroll = node("Scroll", "scroll_view", anchor=[0, 0], position=[8, 8], size=[VIEW_W, VIEW_H],
                  innerSize=[VIEW_W, inner_h], direction="vertical", bounce=True, children=[menu])
    frame = plate("frame", 362, 132, VIEW_W + 16, VIEW_H + 16, children=[scroll])
    root = layer("LandDocumentSceneLayer", [
        backdrop(),
        plate("title_plate", 88, 262, 150, 30, children=[text("text", "記録所", 75, 15, 14)]),
        node("Node", "npc_node", anchor=[0.5, 0.5], position=[88, 140], size=[0, 0]),
        labelled_button("return_button", "戻る", 88, 26)])
    root["children"].insert(2, frame)
    write_layout("csb/land/LandDocumentSceneLayer.csb", root)


def card_row():
    card = plate("CardFrame", CARD_W / 2, CARD_H / 2, CARD_W - 6, CARD_H - 6, children=[
        node("Node", "CardBack", anchor=[0.5, 0.5], position=[34, (CARD_H - 6) / 2], size=[48, 60], children=[
            sprite("Illust", "image/UI/icon/99_popup/card_11.png", 24, 30, scale=0.62)]),
        text("NameText", "", 70, 48, 12, anchor=(0, 0.5)),
        node("Node", "StatusFrame", anchor=[0, 0], position=[70, 12], size=[210, 18], children=[
            text("Text", "", 0, 9, 10, anchor=(0, 0.5))]),
        node("Node", "KindFrame", anchor=[0, 0], position=[290, 40], size=[110, 20], children=[
            text("caption", "種類", 0, 10, 8, anchor=(0, 0.5)), text("KindText", "－", 108, 10, 10, anchor=(1, 0.5))])])
    write_layout("csb/land/LandCardListItemLayer.csb",
                 node("Node", "LandCardListItemLayer", size=[CARD_W, CARD_H], anchor=[0, 0], children=[card]))


def main():
    hub()
    card_row()


if __name__ == "__main__":
    main()
