#!/usr/bin/env python3
"""The land's layouts, movies and pictures under assets/ (subsystem 17), called by
make_social_art.py (or run alone: `python3 tools/land_art.py`).

The names the code binds:
- csb/land/LandMainSceneLayer.csb: "return_button", the horizontal "scroll_view" whose "map"
  holds one place per facility ("node_castle", "node_information", "node_document",
  "node_recollection", "node_warehouse", "node_arena", "node_minigame", "node_refining",
  "node_shortening"), each with its "touch_panel".
- csb/land/LandRefiningPopupLayer.csb, LandShorteningPopupLayer.csb: "popup_frame" with
  "effect.num"; "close_button".
- csb/land/LandCastleSceneLayer.csb: "return_button", "npc_node", "frame" with "castle_button",
  "refining_button", "shortening_button", each with "lv", "lv_num", "lv_max", "lv_num_max".
- csb/land/LandLvupCheckPopupLayer.csb: "popup_frame" with "name", "build_text",
  "money_shortage_text", "consum.num", "money.num"; "decision_button", "close_button".
- csb/land/LandLvupPopupLayer.csb: "popup_frame" with "name", "lv_num", "visual.comment",
  "effect.comment"; "close_button".
- csb/land/LandOpenPopupLayer.csb: "popup_frame" with "name", "effect.comment"; "close_button".
- csb/land/LandArenaScene.csb: "list_frame.node" with "no_data"; "return_button".
- csb/land/LandArenaListItemLayer.csb: "frame" with "date", "num", "icon01", "icon02",
  "rank_node01", "rank_node02", "ranking01.num", "ranking02.num", "name01.text", "name02.text".
- csb/land/LandInformationSceneLayer.csb: "npc_node", "frame" with "chara_button",
  "match_button", "party_button"; "return_button".
- csb/land/LandCharaRankingSceneLayer.csb: "frame" with "node" and "none_node"; "return_button".
- csb/land/LandCharaRankingItemLayer.csb, LandMatchCharaRankingItemLayer.csb: "frame" with
  "chara_icon", "rank_icon1" to "rank_icon4", "rank_num", "name.text", "point.num".
- csb/land/LandDailyPartyItemLayer.csb: "party" with the sprites "main_icon" and "chara_icon01"
  to "chara_icon05"; "theme_skill01" to "theme_skill03", each with "name" and "comment".
- csb/land/LandMiniGameScene.csb: the panel "mini_game01" with "hi_score.num"; "return_button".
- flash/lwf/land_icon/<icon>/<icon>.lwf: a facility's icon, one look per frame (frames 1 to 6,
  each held), the icon frame a level asks for.
- flash/lwf/facilityopen/facilityopen.lwf: "icon_show" (frame 20), "start_end" (45).
- flash/lwf/construction/construction.lwf: "icon_hide" (5), "devil_in" (15), "icon_show" (50),
  "start_end" (70).
- flash/lwf/akuma/akuma.lwf: the devil who builds, looping.
- image/number/4/number.png: the level digits, ten glyphs 33 x 38.
- image/chara/500002/_detail.png: the castle's keeper, standing beside the castle's menu.
"""
import math

import make_art
import terrain_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from ui_popup_art import BROWN, BUTTONS, DARK, FRAME, H, W, WHITE, button, layer
from ui_popup_art import text as popup_text

SKY = [150, 200, 235, 255]
GRASS = [120, 180, 90, 255]
SHEET = [250, 243, 228, 240]
GOLD = [255, 226, 150]
MAP_W = 1136
PLACE_W, PLACE_H = 120, 100
ICON_FRAMES = 6
# (csb_node, lwf_icon, name on the map, x on the map, y, colour)
FACILITIES = [
    ("node_castle", "icon_castle", "castle", 568, 200, (200, 190, 170)),
    ("node_information", "icon_information", "info", 380, 120, (90, 140, 210)),
    ("node_document", "icon_document", "records", 760, 120, (160, 110, 70)),
    ("node_recollection", "icon_recollection", "replay", 200, 200, (170, 120, 200)),
    ("node_warehouse", "icon_warehouse", "store", 940, 200, (190, 150, 80)),
    ("node_arena", "icon_arena", "arena", 90, 90, (210, 80, 60)),
    ("node_minigame", "icon_minigame", "bird", 1040, 90, (240, 200, 60)),
    ("node_refining", "icon_refining", "forge", 560, 70, (230, 120, 40)),
    ("node_shortening", "icon_shortening", "gears", 240, 60, (120, 160, 150)),
]
RANK_ICON = "image/UI/land/rank_icon%d.png"
RANK_COLOURS = [(240, 200, 60), (200, 200, 215), (210, 140, 80), (120, 110, 100)]
PANEL = "image/UI/land/minigame_panel.png"


def text(name, s, x, y, size=10, colour=DARK, anchor=(0.5, 0.5), visible=True):
    out = popup_text(name, s, x, y, size, colour, anchor)
    if not visible:
        out["visible"] = False
    return out


def sheet(name, x, y, w, h, children=None, anchor=(0.5, 0.5), visible=True):
    return node("Image", name, image=FRAME, scale9=True, capInsets=[15, 15, 18, 18], anchor=list(anchor),
                position=[x, y], size=[w, h], visible=visible, children=children)


def caption_num(name, caption, x, y, w=200):
    """A caption on the left and the number "num" on the right of a line."""
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[w, 20], children=[
        text("caption", caption, 0, 10, 10, BROWN, anchor=(0, 0.5)),
        text("num", "", w, 10, 11, DARK, anchor=(1, 0.5))])


def return_button():
    return button("return_button", "戻る", 510, 24, w=90, h=28)


# ---- the map ----

LAND_PICTURE = "image/UI/land/land_map.png"


def land_picture():
    """The land under its facilities, one pixel a design point: the sky in bands with clouds, far
    hills, the meadow and the road through it."""
    h = H
    img = make_art.Image(MAP_W, h)
    img.bands(0, 0, MAP_W, 176, (120, 180, 232), (196, 226, 246), 8)
    for cx, cy, r in ((120, 40, 26), (160, 34, 30), (470, 52, 22), (500, 46, 28), (820, 30, 24), (860, 38, 30),
                      (1060, 56, 22)):
        img.ellipse(cx, cy, r * 1.5, r * 0.8, (250, 252, 255, 255))
    rng = terrain_art.Random(17)
    for x0 in range(-60, MAP_W, 150):
        peak = 120 + rng.between(-14, 14)
        img.polygon([(x0, 176), (x0 + 90, peak), (x0 + 200, 176)], (126, 160, 120, 255))
    img.rect(0, 170, MAP_W, h, (120, 180, 90, 255))
    noise = terrain_art.block_noise(rng, MAP_W, h, 80)
    for by in range(172, h, 4):
        for bx in range(0, MAP_W, 4):
            v = noise(bx, by)
            if v < 0.33:
                img.rect(bx, by, bx + 4, by + 4, (106, 166, 80, 255))
            elif v > 0.74:
                img.rect(bx, by, bx + 4, by + 4, (142, 194, 104, 255))
    # The road the facilities stand along.
    img.rect(0, h - 150, MAP_W, h - 134, (206, 184, 134, 255))
    img.rect(0, h - 150, MAP_W, h - 148, (176, 152, 104, 255))
    img.rect(0, h - 136, MAP_W, h - 134, (176, 152, 104, 255))
    for x in range(20, MAP_W, 70):
        terrain_art.tree(img, x, h - 160 + (x // 70 % 2) * 4, 0.9, terrain_art.THEMES["meadow"])
    return img


def main_map():
    places = []
    for csb_node, _icon, label, x, y, _colour in FACILITIES:
        places.append(node("Node", csb_node, anchor=[0.5, 0.5], position=[x, y], size=[PLACE_W, PLACE_H], children=[
            node("Panel", "touch_panel", anchor=[0, 0], position=[0, 0], size=[PLACE_W, PLACE_H], touchEnabled=True)]))
    land_picture().save(LAND_PICTURE)
    town = node("Panel", "map", anchor=[0, 0], position=[0, 0], size=[MAP_W, H], backgroundColor=[0, 0, 0, 0],
                backgroundImage=LAND_PICTURE, children=places)
    scroll = node("Scroll", "scroll_view", anchor=[0, 0], position=[0, 0], size=[W, H], innerSize=[MAP_W, H],
                  direction="horizontal", bounce=True, children=[town])
    write_layout("csb/land/LandMainSceneLayer.csb", layer("LandMainSceneLayer", [scroll, return_button()]))


def effect_popup(rel, title, caption):
    frame = sheet("popup_frame", W / 2, 172, 300, 150, children=[
        text("title", title, 150, 124, 13, BROWN),
        node("Node", "effect", anchor=[0, 0], position=[40, 60], size=[220, 30], children=[
            text("caption", caption, 0, 15, 11, BROWN, anchor=(0, 0.5)),
            text("num", "", 220, 15, 16, DARK, anchor=(1, 0.5))])])
    write_layout(rel, layer(rel.split("/")[-1].split(".")[0], [frame, button("close_button", "閉じる", W / 2, 70)]))


# ---- the castle ----

def level_button(name, label, x, y):
    children = [
        text("name", label, 70, 62, 13, WHITE),
        text("lv", "Lv", 40, 28, 12, GOLD),
        node("Node", "lv_num", anchor=[0.5, 0.5], position=[84, 28], size=[60, 24]),
        text("lv_max", "Lv", 40, 28, 12, [255, 120, 90], visible=False),
        text("lv_num_max", "MAX", 88, 28, 14, [255, 120, 90], visible=False)]
    return node("Button", name, normal=BUTTONS["orange"], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                position=[x, y], size=[140, 90], children=children)


def castle():
    frame = node("Node", "frame", anchor=[0, 0], position=[0, 0], size=[W, H], children=[
        level_button("castle_button", "城", 250, 190),
        level_button("refining_button", "精錬工房", 250 + 150, 190),
        level_button("shortening_button", "短縮工房", 250 + 75, 90)])
    root = layer("LandCastleSceneLayer", [
        node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[214, 196, 160, 255]),
        node("Node", "npc_node", anchor=[0.5, 0.5], position=[90, 140], size=[10, 10]),
        text("title", "城", W / 2, 262, 14, BROWN),
        frame, return_button()])
    write_layout("csb/land/LandCastleSceneLayer.csb", root)


def castle_popups():
    check = sheet("popup_frame", W / 2, 172, 340, 190, children=[
        text("name", "", 170, 160, 13, BROWN),
        text("build_text", "を強化しますか？", 170, 136, 11, DARK),
        text("money_shortage_text", "ゴールドが足りません", 170, 140, 12, [200, 40, 30], visible=False),
        caption_num("consum", "必要ゴールド", 70, 80),
        caption_num("money", "所持ゴールド", 70, 50)])
    write_layout("csb/land/LandLvupCheckPopupLayer.csb", layer("LandLvupCheckPopupLayer", [
        check, button("decision_button", "強化する", W / 2 - 70, 52, "orange"), button("close_button", "閉じる", W / 2 + 70, 52)]))
    lvup = sheet("popup_frame", W / 2, 172, 340, 190, children=[
        text("title", "レベルアップ！", 170, 166, 13, [200, 90, 30]),
        text("name", "", 140, 140, 13, BROWN),
        text("lv_caption", "Lv", 220, 140, 11, BROWN),
        text("lv_num", "", 250, 140, 14, DARK),
        node("Node", "visual", anchor=[0, 0], position=[30, 90], size=[280, 30], children=[
            text("caption", "見た目", 0, 15, 10, BROWN, anchor=(0, 0.5)),
            text("comment", "", 60, 15, 10, DARK, anchor=(0, 0.5))]),
        node("Node", "effect", anchor=[0, 0], position=[30, 56], size=[280, 30], children=[
            text("caption", "効果", 0, 15, 10, BROWN, anchor=(0, 0.5)),
            text("comment", "", 60, 15, 10, DARK, anchor=(0, 0.5))])])
    write_layout("csb/land/LandLvupPopupLayer.csb", layer("LandLvupPopupLayer", [
        lvup, button("close_button", "閉じる", W / 2, 52)]))
    opened = sheet("popup_frame", W / 2, 172, 340, 160, children=[
        text("title", "施設が開放されました", 170, 134, 13, [200, 90, 30]),
        text("name", "", 170, 104, 14, BROWN),
        node("Node", "effect", anchor=[0, 0], position=[30, 50], size=[280, 30], children=[
            text("comment", "", 140, 15, 10, DARK)])])
    write_layout("csb/land/LandOpenPopupLayer.csb", layer("LandOpenPopupLayer", [
        opened, button("close_button", "閉じる", W / 2, 62)]))


# ---- the arena log ----

def arena():
    holder = node("Node", "node", anchor=[0.5, 0.5], position=[230, 122], size=[425, 230], children=[
        text("no_data", "対戦記録はありません", 212, 115, 12, DARK, visible=False)])
    root = layer("LandArenaScene", [
        node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[60, 40, 50, 255]),
        sheet("list_frame", 250, 138, 460, 250, children=[holder]), return_button()])
    write_layout("csb/land/LandArenaScene.csb", root)
    inner = [
        text("date", "", 10, 108, 10, BROWN, anchor=(0, 0.5)),
        text("num", "", 396, 108, 12, BROWN, anchor=(1, 0.5)),
        node("Node", "icon01", anchor=[0.5, 0.5], position=[50, 56], size=[68, 68]),
        node("Node", "icon02", anchor=[0.5, 0.5], position=[366, 56], size=[68, 68]),
        node("Node", "rank_node01", anchor=[0.5, 0.5], position=[110, 70], size=[10, 10], scale=0.35),
        node("Node", "rank_node02", anchor=[0.5, 0.5], position=[306, 70], size=[10, 10], scale=0.35),
        node("Node", "ranking01", anchor=[0, 0], position=[100, 30], children=[text("num", "", 0, 0, 10, DARK)]),
        node("Node", "ranking02", anchor=[0, 0], position=[316, 30], children=[text("num", "", 0, 0, 10, DARK)]),
        node("Node", "name01", anchor=[0, 0], position=[140, 70], children=[
            text("text", "", 0, 0, 10, DARK, anchor=(0, 0.5))]),
        node("Node", "name02", anchor=[0, 0], position=[276, 40], children=[
            text("text", "", 0, 0, 10, DARK, anchor=(1, 0.5))]),
        text("vs", "VS", 208, 56, 14, [200, 60, 50])]
    frame = sheet("frame", 0, 0, 416, 120, children=inner, anchor=(0, 0))
    frame["position"] = [2, 2]
    write_layout("csb/land/LandArenaListItemLayer.csb",
                 node("Node", "LandArenaListItemLayer", size=[420, 124], anchor=[0, 0], children=[frame]))


# ---- the information building ----

def information():
    frame = node("Node", "frame", anchor=[0, 0], position=[0, 0], size=[W, H], children=[
        button("chara_button", "キャラランキング", 380, 210, "orange", w=200, h=44),
        button("match_button", "闘技場ランキング", 380, 150, "orange", w=200, h=44),
        button("party_button", "おすすめパーティ", 380, 90, "blue", w=200, h=44)])
    root = layer("LandInformationSceneLayer", [
        node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[200, 215, 230, 255]),
        node("Node", "npc_node", anchor=[0.5, 0.5], position=[120, 140], size=[10, 10]),
        text("title", "情報館", 380, 262, 14, BROWN),
        frame, return_button()])
    write_layout("csb/land/LandInformationSceneLayer.csb", root)
    lists = node("Node", "frame", anchor=[0, 0], position=[0, 0], size=[W, H], children=[
        sheet("sheet", 236, 138, 440, 250),
        node("Node", "node", anchor=[0.5, 0.5], position=[236, 132], size=[413, 230]),
        node("Node", "none_node", anchor=[0.5, 0.5], position=[236, 132], size=[413, 230], visible=False, children=[
            text("text", "データがありません", 206, 115, 12, DARK)])])
    write_layout("csb/land/LandCharaRankingSceneLayer.csb", layer("LandCharaRankingSceneLayer", [
        node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[200, 215, 230, 255]),
        lists, return_button()]))
    for rel, unit in (("csb/land/LandCharaRankingItemLayer.csb", "pt"), ("csb/land/LandMatchCharaRankingItemLayer.csb", "勝")):
        inner = [node("Sprite", "rank_icon%d" % k, image=RANK_ICON % k, anchor=[0.5, 0.5], position=[30, 42])
                 for k in range(1, 5)]
        inner += [
            text("rank_num", "", 30, 42, 13, DARK),
            node("Node", "chara_icon", anchor=[0.5, 0.5], position=[96, 42], size=[68, 68], scale=0.9),
            node("Node", "name", anchor=[0, 0], position=[146, 56], children=[
                text("text", "", 0, 0, 12, DARK, anchor=(0, 0.5))]),
            node("Node", "point", anchor=[0, 0], position=[370, 26], children=[
                text("num", "", 0, 0, 12, DARK, anchor=(1, 0.5))]),
            text("unit", unit, 376, 26, 10, BROWN, anchor=(0, 0.5))]
        frame = sheet("frame", 2, 2, 405, 84, children=inner, anchor=(0, 0))
        write_layout(rel, node("Node", rel.split("/")[-1].split(".")[0], size=[409, 88], anchor=[0, 0], children=[frame]))
    party = [node("Sprite", "main_icon", image="image/icon/frame.png", anchor=[0.5, 0.5], position=[44, 176], scale=0.9)]
    party += [node("Sprite", "chara_icon%02d" % k, image="image/icon/frame.png", anchor=[0.5, 0.5],
                   position=[110 + (k - 1) * 62, 176], scale=0.8) for k in range(1, 6)]
    skills = []
    for k in range(1, 4):
        skills.append(node("Node", "theme_skill%02d" % k, anchor=[0, 0], position=[20, 110 - (k - 1) * 36],
                           size=[370, 30], children=[
                               text("name", "", 0, 20, 10, BROWN, anchor=(0, 0.5)),
                               text("comment", "", 0, 6, 8, DARK, anchor=(0, 0.5))]))
    cell = [sheet("frame", 2, 2, 409, 232, anchor=(0, 0)),
            node("Node", "party", anchor=[0, 0], position=[2, 2], size=[409, 232], children=party)] + skills
    write_layout("csb/land/LandDailyPartyItemLayer.csb",
                 node("Node", "LandDailyPartyItemLayer", size=[413, 236.83], anchor=[0, 0], children=cell))


# ---- the mini-game facility ----

def minigame():
    panel = node("Image", "mini_game01", image=PANEL, anchor=[0.5, 0.5], position=[W / 2, 150], size=[300, 160],
                 children=[
                     text("title", "ミヴィバード", 150, 126, 16, WHITE),
                     text("caption", "ハイスコア", 70, 50, 11, GOLD),
                     node("Node", "hi_score", anchor=[0, 0], position=[250, 50], children=[
                         text("num", "0", 0, 0, 16, WHITE, anchor=(1, 0.5))]),
                     text("start", "タッチでスタート", 150, 18, 10, WHITE)])
    root = layer("LandMiniGameScene", [
        node("Panel", "bg", anchor=[0, 0], position=[0, 0], size=[W, H], backgroundColor=[120, 190, 230, 255]),
        panel, return_button()])
    write_layout("csb/land/LandMiniGameScene.csb", root)


# ---- movies ----

def facility_look(label, colour, look):
    """A facility's picture at a look (1..6), 240 x 200, standing on its ground: each facility
    its own building, which grows as its level does (a storey, banners, a flag a level)."""
    img = make_art.Image(PLACE_W * 2, PLACE_H * 2)
    img.ellipse(120, 182, 104, 16, (70, 110, 56, 160))
    roof = FACILITY_DRAWINGS[label](img, colour, look)
    # The flags a level gives, on the roof.
    for f in range(min(look, 5)):
        x = 120 + (f - min(look, 5) / 2) * 22
        img.rect(int(x), roof - 26, int(x) + 3, roof + 2, INK_LAND)
        img.rect(int(x) + 3, roof - 26, int(x) + 17, roof - 16, (230, 70, 50, 255) if f % 2 == 0 else (250, 200, 60, 255))
    return img


INK_LAND = (48, 34, 26, 255)


def _rgba(c, k=1.0):
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


def _block(img, x0, y0, x1, y1, c, r=4):
    img.round_rect(x0 - 3, y0 - 3, x1 + 3, y1 + 3, r + 2, INK_LAND)
    img.round_rect(x0, y0, x1, y1, r, c)


def _roof(img, x0, x1, base, height, c):
    for i in range(height + 3):
        w = (x1 - x0) / 2 * (i / max(1, height))
        img.rect(int((x0 + x1) / 2 - w - 3), base - height + i - 3, int((x0 + x1) / 2 + w + 3), base - height + i - 2,
                 INK_LAND)
    for i in range(height):
        w = (x1 - x0) / 2 * (i / max(1, height))
        img.rect(int((x0 + x1) / 2 - w), base - height + i, int((x0 + x1) / 2 + w), base - height + i + 1, c)


def _windows(img, x0, x1, y, rows, light=(250, 236, 180, 255)):
    for row in range(rows):
        for x in range(x0, x1, 22):
            img.round_rect(x, y + row * 24, x + 12, y + row * 24 + 14, 3, light)


def _castle(img, colour, look):
    wall = _rgba(colour)
    storeys = 1 + (look + 1) // 2
    top = 150 - storeys * 24
    _block(img, 58, top, 182, 176, wall)
    for x in range(58, 182, 16):
        img.rect(x, top - 8, x + 9, top, wall)
    for tx in (40, 184):
        _block(img, tx, top - 30, tx + 22, 176, _rgba(colour, 0.9))
        _roof(img, tx - 4, tx + 26, top - 30, 26, (190, 60, 50, 255))
    _roof(img, 96, 144, top - 8, 30, (190, 60, 50, 255))
    img.round_rect(106, 140, 134, 176, 12, (90, 60, 40, 255))
    _windows(img, 70, 172, top + 10, storeys - 1)
    return int(top - 38)


def _hall(img, colour, look):
    """The information hall: a domed hall with a notice board."""
    wall = _rgba(colour)
    storeys = 1 + look // 3
    top = 136 - storeys * 22
    _block(img, 56, top, 184, 176, (236, 228, 210, 255))
    img.ellipse(120, top, 50, 36, INK_LAND)
    img.ellipse(120, top, 46, 32, wall)
    img.rect(70, top, 170, top + 34, (236, 228, 210, 255))
    _windows(img, 72, 172, top + 14, storeys)
    _block(img, 96, 146, 144, 176, _rgba(colour, 0.7))
    _block(img, 186, 128, 222, 158, (200, 160, 100, 255), 2)
    for y in (136, 144, 150):
        img.rect(192, y, 216, y + 3, (250, 246, 236, 255))
    img.rect(202, 158, 206, 178, INK_LAND)
    return int(top - 34)


def _library(img, colour, look):
    """The records: a hall of columns under a pediment, a book over the door."""
    wall = (238, 232, 218, 255)
    top = 104 - look * 4
    _block(img, 48, top + 26, 192, 176, wall)
    _roof(img, 40, 200, top + 28, 30, _rgba(colour))
    for x in range(58, 190, 24):
        img.rect(x, top + 34, x + 10, 170, (214, 206, 190, 255))
    img.round_rect(106, 140, 134, 176, 4, (90, 60, 40, 255))
    img.round_rect(104, top + 2, 136, top + 22, 3, (170, 60, 50, 255))
    img.rect(119, top + 2, 121, top + 22, (250, 240, 220, 255))
    return int(top)


def _shrine(img, colour, look):
    """The recollection: a small chapel with a round window of memories."""
    wall = (236, 226, 240, 255)
    top = 110 - look * 3
    _block(img, 74, top, 166, 176, wall)
    _roof(img, 64, 176, top + 2, 44, _rgba(colour))
    img.ellipse(120, top + 30, 18, 18, INK_LAND)
    img.ellipse(120, top + 30, 15, 15, (250, 210, 90, 255))
    for dx, dy, c in ((-6, -6, (120, 170, 240, 255)), (6, -6, (240, 120, 160, 255)), (0, 6, (140, 220, 150, 255))):
        img.ellipse(120 + dx, top + 30 + dy, 5, 5, c)
    img.round_rect(108, 144, 132, 176, 12, (110, 80, 130, 255))
    return int(top - 42)


def _barn(img, colour, look):
    """The warehouse: a barn with wide doors and crates before it."""
    wall = _rgba(colour)
    top = 112 - look * 3
    _block(img, 50, top, 190, 176, wall)
    _roof(img, 42, 198, top + 2, 34, (150, 70, 50, 255))
    _block(img, 96, 130, 144, 176, (120, 80, 50, 255), 2)
    img.rect(119, 130, 121, 176, INK_LAND)
    for cx in range(min(look, 4)):
        _block(img, 156 + (cx % 2) * 18, 158 - (cx // 2) * 18, 170 + (cx % 2) * 18, 174 - (cx // 2) * 18,
               (200, 150, 90, 255), 1)
    return int(top - 32)


def _arena(img, colour, look):
    """The arena: a round wall of arches."""
    wall = _rgba(colour)
    top = 110 - look * 3
    img.ellipse(120, top + 4, 94, 18, INK_LAND)
    _block(img, 28, top, 212, 176, wall, 10)
    img.ellipse(120, top, 88, 14, _rgba(colour, 0.75))
    for row in range(2):
        for x in range(40, 204, 26):
            img.round_rect(x, top + 16 + row * 30, x + 16, top + 40 + row * 30, 8, (90, 50, 40, 255))
    img.round_rect(104, 142, 136, 176, 14, (60, 36, 28, 255))
    return int(top - 18)


def _bird_tower(img, colour, look):
    """The mini-game: a tall bird house with the yellow bird on its perch."""
    top = 80 - look * 4
    _block(img, 92, top, 148, 176, (210, 170, 120, 255))
    _roof(img, 82, 158, top + 2, 28, (90, 160, 210, 255))
    img.ellipse(120, top + 34, 12, 12, INK_LAND)
    img.ellipse(120, top + 34, 9, 9, (40, 30, 30, 255))
    img.rect(106, top + 54, 134, top + 58, INK_LAND)
    img.ellipse(150, top + 20, 15, 12, INK_LAND)
    img.ellipse(150, top + 20, 13, 10, _rgba(colour))
    img.ellipse(155, top + 16, 3, 3, INK_LAND)
    img.rect(162, top + 18, 172, top + 23, (240, 140, 40, 255))
    return int(top - 26)


def _forge(img, colour, look):
    """The refining forge: a stone smithy, its chimney smoking, an anvil at the door."""
    top = 116 - look * 3
    _block(img, 52, top, 176, 176, (170, 160, 150, 255))
    _roof(img, 44, 184, top + 2, 28, (110, 80, 60, 255))
    _block(img, 150, top - 44, 168, top, (150, 140, 130, 255), 2)
    for i, (dx, r) in enumerate(((0, 9), (8, 12), (2, 15))):
        img.ellipse(159 + dx, top - 56 - i * 18, r, r * 0.8, (220, 220, 226, 200))
    img.round_rect(84, 138, 118, 176, 6, (60, 36, 28, 255))
    img.round_rect(88, 146, 114, 172, 4, _rgba(colour))
    _block(img, 186, 158, 222, 168, (90, 90, 100, 255), 2)
    _block(img, 198, 168, 210, 178, (90, 90, 100, 255), 1)
    return int(top - 26)


def _workshop(img, colour, look):
    """The shortening workshop: a workshop under a great gear wheel."""
    top = 116 - look * 3
    _block(img, 56, top, 184, 176, (224, 214, 190, 255))
    _roof(img, 48, 192, top + 2, 24, _rgba(colour, 0.7))
    cx, cy = 120, top - 12
    for k in range(8):
        a = k * 3.14159 / 4
        x, y = cx + 30 * math.cos(a), cy + 30 * math.sin(a)
        img.ellipse(x, y, 7, 7, INK_LAND)
        img.ellipse(x, y, 5, 5, _rgba(colour))
    img.ellipse(cx, cy, 28, 28, INK_LAND)
    img.ellipse(cx, cy, 25, 25, _rgba(colour))
    img.ellipse(cx, cy, 9, 9, INK_LAND)
    img.round_rect(104, 144, 136, 176, 4, (90, 60, 40, 255))
    _windows(img, 70, 100, top + 24, 1)
    _windows(img, 148, 178, top + 24, 1)
    return int(top - 42)


FACILITY_DRAWINGS = {"castle": _castle, "info": _hall, "records": _library, "replay": _shrine, "store": _barn,
                     "arena": _arena, "bird": _bird_tower, "forge": _forge, "gears": _workshop}


def icons():
    for _node, icon, label, _x, _y, colour in FACILITIES:
        images = []
        for look in range(1, ICON_FRAMES + 1):
            name = "%s_%d.png" % (icon, look)
            facility_look(label, colour, look).save("flash/lwf/land_icon/%s/%s" % (icon, name))
            images.append(name)
        children = [{"name": "look%d" % look, "from": look, "to": look, "position": [0, 0],
                     "movie": {"frames": 1, "image": images[look - 1], "size": [PLACE_W * 2, PLACE_H * 2]}}
                    for look in range(1, ICON_FRAMES + 1)]
        root = {"frames": ICON_FRAMES, "stop": list(range(1, ICON_FRAMES + 1)), "children": children}
        write_movie("land_icon/%s/%s.lwf" % (icon, icon), {"version": 1, "stage": [PLACE_W * 2, PLACE_H * 2], "fps": 30,
                                                          "images": images, "root": root})


def effect_movies():
    sparkle = make_art.Image(200, 200)
    for i, (dx, dy) in enumerate(((0, -70), (60, -30), (60, 40), (0, 70), (-60, 40), (-60, -30))):
        sparkle.ellipse(100 + dx, 100 + dy, 12, 12, (255, 240, 120, 230))
        sparkle.ellipse(100 + dx, 100 + dy, 5, 5, (255, 255, 255, 255))
    sparkle.save("flash/lwf/facilityopen/sparkle.png")
    banner = make_art.Image(240, 50)
    banner.round_rect(0, 0, 240, 50, 14, (200, 60, 40, 230))
    banner.text_centred("OPEN!", 120, 25, 4, (255, 240, 200, 255))
    banner.save("flash/lwf/facilityopen/open.png")
    root = {"frames": 45, "labels": {"start": 1}, "events": {"20": ["icon_show"], "45": ["start_end"]}, "stop": [45],
            "children": [
                {"name": "sparkle", "from": 1, "to": 30, "position": [20, 0],
                 "movie": {"frames": 1, "image": "sparkle.png", "size": [200, 200]}},
                {"name": "banner", "from": 20, "keys": [[20, 0, 80], [30, 0, 60]],
                 "movie": {"frames": 1, "image": "open.png", "size": [240, 50]}}]}
    write_movie("facilityopen/facilityopen.lwf", {"version": 1, "stage": [240, 200], "fps": 30,
                                                  "images": ["sparkle.png", "open.png"], "root": root})
    dust = make_art.Image(240, 120)
    for i in range(7):
        dust.ellipse(30 + i * 30, 70 + (i % 2) * 20, 28, 24, (170, 150, 130, 220))
    dust.save("flash/lwf/construction/dust.png")
    scaffold = make_art.Image(200, 180)
    for x in (20, 100, 180):
        scaffold.rect(x - 4, 0, x + 4, 180, (150, 100, 50, 255))
    for y in (30, 90, 150):
        scaffold.rect(16, y - 3, 184, y + 3, (150, 100, 50, 255))
    scaffold.save("flash/lwf/construction/scaffold.png")
    root = {"frames": 70, "labels": {"start": 1},
            "events": {"5": ["icon_hide"], "15": ["devil_in"], "50": ["icon_show"], "70": ["start_end"]}, "stop": [70],
            "children": [
                {"name": "dust", "from": 1, "to": 55, "keys": [[1, 0, 100], [10, 0, 80]],
                 "movie": {"frames": 1, "image": "dust.png", "size": [240, 120]}},
                {"name": "scaffold", "from": 5, "to": 50, "position": [20, 10],
                 "movie": {"frames": 1, "image": "scaffold.png", "size": [200, 180]}}]}
    write_movie("construction/construction.lwf", {"version": 1, "stage": [240, 200], "fps": 30,
                                                  "images": ["dust.png", "scaffold.png"], "root": root})
    devil = make_art.Image(120, 160)
    devil.ellipse(60, 100, 40, 50, (90, 40, 110, 255))
    devil.ellipse(60, 50, 30, 30, (120, 60, 140, 255))
    for x in (40, 80):
        devil.rect(x - 3, 12, x + 3, 30, (60, 20, 70, 255))
        devil.ellipse(x, 48, 6, 6, (255, 230, 80, 255))
    devil.rect(95, 60, 101, 140, (120, 80, 40, 255))
    devil.rect(86, 52, 110, 66, (160, 160, 170, 255))
    devil.save("flash/lwf/akuma/akuma.png")
    root = {"frames": 30, "labels": {"start": 1},
            "children": [{"name": "akuma", "keys": [[1, 560, 200], [15, 560, 184], [30, 560, 200]],
                          "movie": {"frames": 1, "image": "akuma.png", "size": [120, 160]}}]}
    write_movie("akuma/akuma.lwf", {"version": 1, "stage": [1136, 640], "fps": 30, "images": ["akuma.png"], "root": root})


# ---- pictures ----

def pictures():
    sheet_img = make_art.Image(330, 38)
    for d in range(10):
        sheet_img.round_rect(d * 33 + 1, 1, d * 33 + 32, 37, 6, (90, 50, 20, 255))
        sheet_img.text_centred(str(d), d * 33 + 16, 19, 4, (255, 230, 150, 255))
    sheet_img.save("image/number/4/number.png")
    for k, colour in enumerate(RANK_COLOURS, 1):
        mark = make_art.Image(64, 64)
        mark.ellipse(32, 32, 30, 30, (60, 40, 20, 255))
        mark.ellipse(32, 32, 26, 26, colour + (255,))
        if k < 4:
            mark.text_centred(str(k), 32, 32, 4, (90, 50, 20, 255))
        mark.save(RANK_ICON % k)
    panel = make_art.Image(120, 64)
    panel.round_rect(0, 0, 120, 64, 12, (40, 90, 160, 255))
    panel.round_rect(4, 4, 116, 60, 10, (70, 140, 210, 255))
    panel.save(PANEL)
    # The castle's keeper. The information building's and the records' guide, 500004, is the login
    # bonus's guide, drawn by login_bonus_art.py to fit its message frame as well as these screens.
    colour = (180, 90, 70, 255)
    npc = make_art.Image(200, 360)
    npc.ellipse(100, 80, 60, 64, (250, 220, 190, 255))
    npc.ellipse(100, 50, 66, 44, colour)
    npc.ellipse(78, 90, 7, 9, (40, 30, 30, 255))
    npc.ellipse(122, 90, 7, 9, (40, 30, 30, 255))
    npc.round_rect(40, 150, 160, 350, 30, colour)
    npc.save("image/chara/500002/_detail.png")


def main():
    main_map()
    effect_popup("csb/land/LandRefiningPopupLayer.csb", "精錬工房", "精錬の成功率")
    effect_popup("csb/land/LandShorteningPopupLayer.csb", "短縮工房", "製作時間")
    castle()
    castle_popups()
    arena()
    information()
    minigame()
    icons()
    effect_movies()
    pictures()


if __name__ == "__main__":
    main()
