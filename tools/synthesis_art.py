"""The growth screens' layouts, movies and pictures (subsystem 13), drawn by make_character_art.py:
synthesis with its material picker, check and warning popups, the fusion result popup, element
synthesis with its check popup, and the three character notices.

The node names are the ones the screens bind:

- csb/chara/CharaSynthesisSceneLayer.csb: "synthesis_button", "element_button", "return_button";
  "base_frame.chara_frame" with "select_button" (and its "node"), "exp_frame" and
  "skill_exp_frame" (each with the bars "now_gauge" and "next_gauge"), "next_exp",
  "next_skill_exp"; "base_frame.material_frame.select_button01" to "08" (each with "node");
  "chara_frame" with "node", "exp_frame.num", "skill_exp_frame.num", "lv_frame" and
  "skill_lv_frame" (each "now_lv", "next_lv", "now_max", "next_max"), "cost_frame.num",
  "limit01.icon" to "limit04.icon"; "info_frame.text".
- csb/chara/CharaMaterialSelectSceneLayer.csb: "decision_button", "sort_button",
  "return_button", "list_frame.node", "cost.num", "exp.num", "skill_exp.num", "ring.num",
  "sort_item_frame.text", "info_frame.now", "info_frame.max".
- csb/chara/CharaSynthesisCheckPopupLayer.csb: "popup_frame" with "icon01" to "icon08",
  "ring.num", "sr_text"; "synthesis_button", "close_button".
- csb/chara/CharaSynthesisWarningPopupLayer.csb: "popup_frame"; "synthesis_button",
  "close_button".
- csb/chara/CharaSynthesisResultPopupLayer.csb: "background"; "popup_frame" with "chara_node",
  "lv" and "skill" (each "old_num", "new_num", "exp.gauge", "flash_node"), "hp", "atk", "def",
  "act" (each "old_num", "new_num"), "limit_node"; "close_button".
- csb/chara/CharaSynthesisElementSceneLayer.csb: "element_button", "synthesis_button",
  "return_button", "info_frame"; "base_frame.chara_frame" with "select_button" (and "node") and
  "name"; "base_frame.material_frame" with the button "chara_icon" (and "node") and
  "item_icon.node"; "chara_frame" with "node", "element_frame.element",
  "next_element_frame.element", "correction_frame.now", "correction_frame.next",
  "cost_frame.num", "limit01.icon" to "limit04.icon".
- csb/chara/CharaSynthesisElementCheckPopupLayer.csb: "background"; "popup_frame" with "icon01"
  to "icon08" and "sr_text"; "synthesis_button", "close_button".
- csb/chara/CharaInfoPopupLayer.csb: "popup_frame" with "icon", "name.text", "possession.num",
  "event_name", "event_text01" to "event_text03", "other_text", "banner_node"; "close_button".
- csb/chara/CharaPointNotEnoughPopupLayer.csb: "popup_frame" with "possession.num" and
  "cost.num"; "close_button".
- csb/chara/CharaLevelNotEnoughPopupLayer.csb: "popup_frame" with "now_level.num" and
  "need_level.num"; "synthesis_button", "close_button".

Movies:
- flash/lwf/marge/marge.lwf: the fusion. The root mixes (event "mix_start_end" at its end, where it
  rests) and ends at "result1", "result2" or "result3"; "main_mc" (label "skip") carries the
  circling thumbnails; "result1_mc" to "result3_mc" loop from "result_loop", raising
  "result_loop_end". Images "chara_base.png", "graphic_thum1.png" to "graphic_thum8.png" and
  "graphic_thum10.png".
- flash/lwf/genkai_icon/genkai_icon.lwf: four limit icons "icon1_mc" to "icon4_mc" (label
  "active"); the root rests at "end" and plays "genkai1" to "genkai4" one after another, each
  raising "genkaiN_end" as it finishes.
- flash/lwf/genkai_letter/genkai_letter.lwf: the limit-break letters, played once.
- flash/lwf/enhancement_attribute/enhancement_attribute.lwf: the element raise, played once, with
  the images "chara_new.png" and "graphic_detail.png".
"""
import math

import make_art
import ui_frame_art
from csb_writer import node, write_layout
from make_character_art import RED, W, H, backdrop, button, layer, plate, text
from lwf_writer import write_movie

GAUGE_NOW = "image/UI/chara/synthesis_gauge_now.png"
GAUGE_NEXT = "image/UI/chara/synthesis_gauge_next.png"
GAUGE_BACK = "image/UI/chara/synthesis_gauge_back.png"
SLOT = "image/UI/chara/synthesis_slot.png"
LIMIT = "image/UI/chara/limit_icon.png"


def holder(name, x, y, w=40, h=40, children=None, visible=True):
    return node("Node", name, anchor=[0.5, 0.5], position=[x, y], size=[w, h], visible=visible, children=children)


def gauge(name, image, x, y, w=150, h=8):
    return node("LoadingBar", name, image=image, anchor=[0, 0.5], position=[x, y], size=[w, h], percent=0)


def level_row(name, caption, y):
    """ "now_lv" -> "next_lv", or the max marks in their place."""
    return node("Node", name, anchor=[0, 0], position=[8, y], size=[200, 16], children=[
        text("caption", caption, 0, 8, 9, anchor=(0, 0.5)),
        text("now_lv", "0", 70, 8, 11, anchor=(1, 0.5)),
        text("now_max", "MAX", 70, 8, 11, RED, anchor=(1, 0.5), visible=False),
        text("arrow", "→", 86, 8, 10),
        text("next_lv", "0", 120, 8, 11, anchor=(1, 0.5)),
        text("next_max", "MAX", 120, 8, 11, RED, anchor=(1, 0.5), visible=False)])


def limit_icons(x, y):
    return [holder("limit%02d" % (i + 1), x + i * 18, y, 16, 16, children=[
        node("Sprite", "icon", image=LIMIT, anchor=[0.5, 0.5], position=[8, 8], visible=False)]) for i in range(4)]


# ---- synthesis ----

def synthesis_screen():
    figure = plate("chara_frame", 120, 161, 224, 238, children=[
        holder("node", 112, 160, 120, 120),
        *limit_icons(150, 222),
        level_row("lv_frame", "Lv", 86),
        level_row("skill_lv_frame", "スキルLv", 66),
        node("Node", "exp_frame", anchor=[0, 0], position=[8, 42], size=[200, 16], children=[
            text("caption", "獲得経験値", 0, 8, 9, anchor=(0, 0.5)), text("num", "0", 200, 8, 11, anchor=(1, 0.5))]),
        node("Node", "skill_exp_frame", anchor=[0, 0], position=[8, 26], size=[200, 16], children=[
            text("caption", "スキル経験値", 0, 8, 9, anchor=(0, 0.5)),
            text("num", "0", 200, 8, 11, anchor=(1, 0.5))]),
        node("Node", "cost_frame", anchor=[0, 0], position=[8, 6], size=[200, 16], children=[
            text("caption", "費用", 0, 8, 9, anchor=(0, 0.5)), text("num", "0", 200, 8, 11, anchor=(1, 0.5))])])
    slots = []
    for i in range(8):
        x, y = 40 + (i % 4) * 66, 100 - (i // 4) * 62
        slots.append(node("Button", "select_button%02d" % (i + 1), normal=SLOT, anchor=[0.5, 0.5], position=[x, y],
                          size=[58, 58], children=[holder("node", 29, 29, 54, 54, visible=False)]))
    base = node("Node", "base_frame", anchor=[0, 0], position=[236, 0], size=[332, 320], children=[
        plate("chara_frame", 166, 236, 316, 88, children=[
            node("Button", "select_button", normal=SLOT, anchor=[0.5, 0.5], position=[40, 44], size=[62, 62],
                 children=[holder("node", 31, 31, 58, 58)]),
            node("Node", "exp_frame", anchor=[0, 0], position=[80, 49], size=[150, 10], children=[
                node("Image", "back", image=GAUGE_BACK, anchor=[0, 0.5], position=[0, 5], size=[150, 8]),
                gauge("next_gauge", GAUGE_NEXT, 0, 5), gauge("now_gauge", GAUGE_NOW, 0, 5)]),
            node("Node", "skill_exp_frame", anchor=[0, 0], position=[80, 21], size=[150, 10], children=[
                node("Image", "back", image=GAUGE_BACK, anchor=[0, 0.5], position=[0, 5], size=[150, 8]),
                gauge("next_gauge", GAUGE_NEXT, 0, 5), gauge("now_gauge", GAUGE_NOW, 0, 5)]),
            # Below the frame's rule (at 78), not touching it.
            text("exp_caption", "次のLvまで", 80, 69, 8, anchor=(0, 0.5)),
            text("next_exp", "0", 300, 69, 10, anchor=(1, 0.5)),
            text("skill_caption", "次のスキルLvまで", 80, 41, 8, anchor=(0, 0.5)),
            text("next_skill_exp", "0", 300, 41, 10, anchor=(1, 0.5))]),
        plate("material_frame", 166, 112, 316, 136, children=slots)])
    buttons = [button("synthesis_button", "合成する", 500, 20, "orange", w=110),
               button("element_button", "属性合成", 380, 20, "blue", w=90),
               button("return_button", "戻る", 290, 20, w=70)]
    info = plate("info_frame", 120, 22, 224, 26, children=[text("text", "", 112, 13, 9, RED)])
    write_layout("csb/chara/CharaSynthesisSceneLayer.csb",
                 layer("CharaSynthesisSceneLayer", [backdrop(), figure, base, info] + buttons))


def material_select_screen():
    frame = plate("list_frame", 8, 60, 440, 196, anchor=(0, 0), children=[
        node("Node", "node", anchor=[0.5, 0.5], position=[220, 98])])
    captions = plate("totals", 8, 6, 440, 50, anchor=(0, 0), children=[
        text("cost_caption", "費用", 10, 36, 9, anchor=(0, 0.5)),
        text("exp_caption", "経験値", 230, 36, 9, anchor=(0, 0.5)),
        text("skill_caption", "スキル経験値", 10, 14, 9, anchor=(0, 0.5)),
        text("ring_caption", "リング", 230, 14, 9, anchor=(0, 0.5))])
    numbers = [holder(name, x, y, 100, 20, children=[node("Node", "num", anchor=[0.5, 0.5], position=[50, 10])])
               for name, x, y in (("cost", 170, 42), ("exp", 390, 42), ("skill_exp", 170, 20), ("ring", 390, 20))]
    column = [
        plate("sort_item_frame", 508, 240, 112, 26, children=[text("text", "", 56, 13, 10)]),
        button("sort_button", "並び替え", 508, 210, "blue"),
        plate("info_frame", 508, 176, 112, 30, children=[
            text("caption", "所持数", 8, 12, 8, anchor=(0, 0.5)), text("now", "0", 68, 12, 11, anchor=(1, 0.5)),
            text("slash", "/", 74, 12, 11), text("max", "0", 80, 12, 11, anchor=(0, 0.5))]),
        button("decision_button", "決定", 508, 100, "orange"),
        button("return_button", "戻る", 508, 26)]
    write_layout("csb/chara/CharaMaterialSelectSceneLayer.csb",
                 layer("CharaMaterialSelectSceneLayer", [backdrop(), frame, captions] + numbers + column))


def icon_row(count, y, step=48, visible=False):
    x0 = W / 2 - 200 + 200 - (min(count, 8) - 1) * step / 2
    return [holder("icon%02d" % (i + 1), x0 - (W / 2 - 200) + i * step, y, 44, 44, visible=visible)
            for i in range(count)]


def popup(name, w, h, inner, buttons, y=180, extra=None):
    root = layer(name, (extra or []) + [plate("popup_frame", W / 2, y, w, h, children=inner)] + buttons)
    write_layout("csb/chara/%s.csb" % name, root)


def synthesis_popups():
    pw, ph = 400, 200
    popup("CharaSynthesisCheckPopupLayer", pw, ph, [
        text("title", "以下のキャラクターを合成します", pw / 2, ph - 18, 11),
        *[holder("icon%02d" % (i + 1), 32 + i * 48, 128, 44, 44, visible=False) for i in range(8)],
        text("sr_text", "レアリティSR以上のキャラクターが含まれています", pw / 2, 84, 9, RED, visible=False),
        text("ring_caption", "獲得リング", 120, 50, 10, anchor=(0, 0.5)),
        node("Node", "ring", anchor=[0, 0], position=[200, 42], size=[80, 16], children=[
            text("num", "0", 80, 8, 11, anchor=(1, 0.5))])],
        [button("synthesis_button", "合成する", W / 2 - 70, 52, "orange", w=120),
         button("close_button", "やめる", W / 2 + 70, 52, "gray", w=120)])
    popup("CharaSynthesisWarningPopupLayer", 380, 150, [
        text("title", "限界突破の上限を超えます", 190, 118, 12, RED),
        text("body1", "限界突破は4回までです。", 190, 86, 10),
        text("body2", "超えた分は無駄になりますが合成しますか？", 190, 66, 10)],
        [button("synthesis_button", "合成する", W / 2 - 70, 82, "orange", w=120),
         button("close_button", "やめる", W / 2 + 70, 82, "gray", w=120)], y=196)


def result_popup():
    pw, ph = 440, 236
    def stat(name, caption, y):
        return node("Node", name, anchor=[0, 0], position=[190, y], size=[230, 16], children=[
            text("caption", caption, 0, 8, 9, anchor=(0, 0.5)), text("old_num", "0", 110, 8, 11, anchor=(1, 0.5)),
            text("arrow", "→", 130, 8, 10), text("new_num", "0", 220, 8, 11, anchor=(1, 0.5))])
    def level(name, caption, y, bar):
        return node("Node", name, anchor=[0, 0], position=[190, y], size=[230, 30], children=[
            text("caption", caption, 0, 22, 9, anchor=(0, 0.5)), text("old_num", "0", 110, 22, 12, anchor=(1, 0.5)),
            text("arrow", "→", 130, 22, 10), text("new_num", "0", 220, 22, 12, anchor=(1, 0.5)),
            node("Node", "exp", anchor=[0, 0], position=[0, 2], size=[220, 10], children=[
                node("Image", "back", image=GAUGE_BACK, anchor=[0, 0.5], position=[0, 5], size=[220, 8]),
                gauge("gauge", bar, 0, 5, 220)]),
            holder("flash_node", 170, 22, 60, 30)])
    inner = [text("title", "合成結果", pw / 2, ph - 16, 13),
             holder("chara_node", 90, 130, 120, 150), holder("limit_node", 90, 40, 80, 20),
             level("lv", "Lv", 172, GAUGE_NOW), level("skill", "スキルLv", 136, GAUGE_NEXT),
             stat("hp", "HP", 108), stat("atk", "攻撃", 88), stat("def", "防御", 68), stat("act", "素早さ", 48)]
    popup("CharaSynthesisResultPopupLayer", pw, ph, inner,
          [button("close_button", "閉じる", W / 2, 34, "orange", w=120)], y=186,
          extra=[node("Panel", "background", anchor=[0, 0], position=[0, 0], size=[W, H],
                      backgroundColor=[0, 0, 0, 0])])


# ---- element synthesis ----

def element_screen():
    figure = plate("chara_frame", 120, 161, 224, 238, children=[
        holder("node", 112, 160, 120, 120),
        *limit_icons(150, 222),
        node("Node", "element_frame", anchor=[0, 0], position=[8, 86], size=[100, 16], children=[
            text("caption", "属性", 0, 8, 9, anchor=(0, 0.5)), text("element", "", 96, 8, 11, anchor=(1, 0.5))]),
        text("arrow", "→", 116, 94, 10),
        node("Node", "next_element_frame", anchor=[0, 0], position=[120, 86], size=[96, 16], children=[
            text("element", "", 92, 8, 11, RED, anchor=(1, 0.5))]),
        node("Node", "correction_frame", anchor=[0, 0], position=[8, 56], size=[208, 16], children=[
            text("caption", "属性補正", 0, 8, 9, anchor=(0, 0.5)), text("now", "", 96, 8, 11, anchor=(1, 0.5)),
            text("arrow", "→", 108, 8, 10), text("next", "", 204, 8, 11, RED, anchor=(1, 0.5))]),
        node("Node", "cost_frame", anchor=[0, 0], position=[8, 16], size=[208, 16], children=[
            text("caption", "費用", 0, 8, 9, anchor=(0, 0.5)), text("num", "0", 204, 8, 11, anchor=(1, 0.5))])])
    base = node("Node", "base_frame", anchor=[0, 0], position=[236, 0], size=[332, 320], children=[
        plate("chara_frame", 166, 236, 316, 88, children=[
            node("Button", "select_button", normal=SLOT, anchor=[0.5, 0.5], position=[40, 44], size=[62, 62],
                 children=[holder("node", 31, 31, 58, 58)]),
            text("name", "", 200, 44, 13)]),
        plate("material_frame", 166, 112, 316, 120, children=[
            text("caption", "必要素材", 158, 104, 10),
            node("Button", "chara_icon", normal=SLOT, anchor=[0.5, 0.5], position=[100, 52], size=[62, 62],
                 children=[holder("node", 31, 31, 58, 58)]),
            holder("item_icon", 216, 52, 62, 62, children=[holder("node", 31, 31, 58, 58)])])])
    buttons = [button("element_button", "属性合成する", 500, 20, "orange", w=110),
               button("synthesis_button", "合成", 380, 20, "blue", w=90),
               button("return_button", "戻る", 290, 20, w=70)]
    info = plate("info_frame", 120, 22, 224, 26, children=[text("text", "", 112, 13, 9, RED)])
    write_layout("csb/chara/CharaSynthesisElementSceneLayer.csb",
                 layer("CharaSynthesisElementSceneLayer", [backdrop(), figure, base, info] + buttons))
    pw, ph = 380, 190
    popup("CharaSynthesisElementCheckPopupLayer", pw, ph, [
        text("title", "以下の素材を使って属性合成します", pw / 2, ph - 18, 11),
        *[holder("icon%02d" % (i + 1), 130 + i * 120 if i < 2 else 40 + i * 44, 110, 54, 54) for i in range(8)],
        text("sr_text", "SR以上のキャラクターの属性を強化します", pw / 2, 62, 9, RED, visible=False)],
        [button("synthesis_button", "属性合成する", W / 2 - 70, 62, "orange", w=120),
         button("close_button", "やめる", W / 2 + 70, 62, "gray", w=120)],
        extra=[node("Panel", "background", anchor=[0, 0], position=[0, 0], size=[W, H],
                    backgroundColor=[0, 0, 0, 0])])


# ---- notices ----

def notice_popups():
    pw, ph = 380, 210
    popup("CharaInfoPopupLayer", pw, ph, [
        node("Sprite", "icon", image="image/UI/chara/synthesis_slot.png", anchor=[0.5, 0.5], position=[50, 160],
             size=[58, 58]),
        node("Node", "name", anchor=[0, 0.5], position=[90, 176], size=[200, 16], children=[
            text("text", "", 0, 8, 12, anchor=(0, 0.5))]),
        text("possession_caption", "所持数", 90, 150, 9, anchor=(0, 0.5)),
        node("Node", "possession", anchor=[0, 0.5], position=[150, 150], size=[60, 16], children=[
            text("num", "0", 0, 8, 11, anchor=(0, 0.5))]),
        text("event_name", "", pw / 2, 118, 11, RED),
        text("event_text01", "このキャラクターはイベントで", pw / 2, 100, 9),
        text("event_text02", "入手することができます", pw / 2, 86, 9),
        text("event_text03", "開催中のイベントをチェックしよう", pw / 2, 72, 9),
        holder("banner_node", pw / 2, 40, 280, 44),
        text("other_text", "このキャラクターはクエストや召喚で入手できます", pw / 2, 90, 9)],
        [button("close_button", "閉じる", W / 2, 62, w=120)], y=186)
    popup("CharaPointNotEnoughPopupLayer", 340, 150, [
        text("title", "ゴールドが足りません", 170, 122, 12, RED),
        text("possession_caption", "所持ゴールド", 60, 88, 10, anchor=(0, 0.5)),
        node("Node", "possession", anchor=[0, 0.5], position=[200, 88], size=[80, 16], children=[
            text("num", "0", 80, 8, 11, anchor=(1, 0.5))]),
        text("cost_caption", "必要ゴールド", 60, 64, 10, anchor=(0, 0.5)),
        node("Node", "cost", anchor=[0, 0.5], position=[200, 64], size=[80, 16], children=[
            text("num", "0", 80, 8, 11, anchor=(1, 0.5))])],
        [button("close_button", "閉じる", W / 2, 96, w=120)], y=190)
    popup("CharaLevelNotEnoughPopupLayer", 340, 150, [
        text("title", "レベルが足りません", 170, 122, 12, RED),
        text("now_caption", "現在のLv", 60, 88, 10, anchor=(0, 0.5)),
        node("Node", "now_level", anchor=[0, 0.5], position=[200, 88], size=[80, 16], children=[
            text("num", "0", 80, 8, 11, anchor=(1, 0.5))]),
        text("need_caption", "必要なLv", 60, 64, 10, anchor=(0, 0.5)),
        node("Node", "need_level", anchor=[0, 0.5], position=[200, 64], size=[80, 16], children=[
            text("num", "0", 80, 8, 11, anchor=(1, 0.5))])],
        [button("synthesis_button", "合成へ", W / 2 - 70, 96, "orange", w=120),
         button("close_button", "閉じる", W / 2 + 70, 96, w=120)], y=190)


# ---- movies ----

def clip(name, position, movie, **extra):
    out = {"name": name, "position": list(position), "movie": movie}
    out.update(extra)
    return out


def marge():
    images = ["chara_base.png"] + ["graphic_thum%d.png" % i for i in range(1, 9)] + ["graphic_thum10.png", "marge.png"]
    # The thumbnails circle in towards the base and fade into it.
    thumbs = []
    for i, image in enumerate(images[1:10]):
        a = i * 2 * math.pi / 9
        x, y = 284 + 150 * math.cos(a) - 24, 160 + 110 * math.sin(a) - 24
        thumbs.append(clip("thum%d" % (i + 1), (x, y), {"image": image, "size": [48, 48]},
                           keys=[[1, x, y], [50, 260, 136]], to=55))
    main = {"frames": 60, "labels": {"start": 1, "skip": 56}, "stop": [60], "children": thumbs}
    endings = []
    for n in (1, 2, 3):
        glow = {"frames": 40, "labels": {"start": 1, "result_loop": 21}, "events": {"40": ["result_loop_end"]},
                "children": [clip("glow", (0, 0), {"image": "marge.png", "size": [120 + n * 30, 40]},
                                  keys=[[1, 0, 0], [20, 0, -10], [40, 0, 0]])]}
        endings.append(clip("result%d_mc" % n, (224 - n * 15, 250), glow, **{"from": 30 + n * 30, "to": 59 + n * 30}))
    root = {"frames": 150, "labels": {"start": 1, "result1": 61, "result2": 91, "result3": 121},
            "events": {"60": ["mix_start_end"]}, "stop": [60, 90, 120, 150],
            "children": [clip("base", (224, 90), {"image": "chara_base.png", "size": [120, 140]}),
                         clip("main_mc", (0, 0), main)] + endings}
    write_movie("marge/marge.lwf", {"version": 1, "stage": [568, 320], "fps": 30, "images": images, "root": root})


def genkai_icon():
    icons = []
    for i in range(4):
        icon = {"frames": 2, "labels": {"off": 1, "active": 2}, "stop": [1, 2],
                "children": [clip("off", (0, 0), {"image": "genkai_off.png", "size": [16, 16]}, to=1),
                             clip("on", (0, 0), {"image": "genkai_on.png", "size": [16, 16]}, **{"from": 2})]}
        icons.append(clip("icon%d_mc" % (i + 1), (i * 20, 0), icon))
    labels, events, flashes = {"end": 1}, {}, []
    for n in range(1, 5):
        start = 2 + (n - 1) * 20
        labels["genkai%d" % n] = start
        events[str(start + 19)] = ["genkai%d_end" % n]
        flashes.append(clip("flash%d" % n, ((n - 1) * 20 - 4, -4), {"image": "genkai_flash.png", "size": [24, 24]},
                            **{"from": start, "to": start + 19}))
    root = {"frames": 81, "labels": labels, "events": events, "stop": [1, 81], "children": icons + flashes}
    write_movie("genkai_icon/genkai_icon.lwf",
                {"version": 1, "stage": [80, 16], "fps": 30, "images": ["genkai_off.png", "genkai_on.png",
                                                                       "genkai_flash.png"], "root": root})


def genkai_letter():
    root = {"frames": 45, "stop": [45], "children": [
        clip("letter", (84, 120), {"image": "genkai_letter.png", "size": [400, 80]},
             keys=[[1, 600, 120], [12, 84, 120], [34, 84, 120], [45, -420, 120]])]}
    write_movie("genkai_letter/genkai_letter.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["genkai_letter.png"], "root": root})


def enhancement_attribute():
    root = {"frames": 60, "stop": [60], "children": [
        clip("chara", (224, 80), {"image": "chara_new.png", "size": [120, 140]}),
        clip("material", (40, 120), {"image": "graphic_detail.png", "size": [64, 64]},
             keys=[[1, 40, 120], [30, 252, 130]], to=30),
        clip("glow", (184, 40), {"image": "attribute_glow.png", "size": [200, 220]}, **{"from": 30})]}
    write_movie("enhancement_attribute/enhancement_attribute.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30,
                 "images": ["chara_new.png", "graphic_detail.png", "attribute_glow.png"], "root": root})


# ---- pictures ----

def pictures():
    for rel, colour in ((GAUGE_NOW, (90, 190, 240, 255)), (GAUGE_NEXT, (250, 170, 60, 255)),
                        (GAUGE_BACK, (70, 60, 50, 255))):
        img = make_art.Image(300, 16)
        img.round_rect(0, 0, 300, 16, 6, colour)
        img.save(rel)
    slot = make_art.Image(116, 116)
    slot.round_rect(0, 0, 116, 116, 14, (90, 72, 52, 255))
    slot.round_rect(6, 6, 110, 110, 10, (150, 126, 96, 255))
    slot.save(SLOT)
    glow = make_art.Image(240, 80)
    glow.round_rect(0, 0, 240, 80, 30, (255, 230, 120, 220))
    ui_frame_art.centred_text(glow, "FUSION", 120, 40, 5, (255, 255, 255, 255))
    glow.save("flash/lwf/marge/marge.png")
    for name, colour in (("genkai_off", (90, 90, 90, 255)), ("genkai_on", (250, 200, 40, 255)),
                         ("genkai_flash", (255, 255, 200, 200))):
        img = make_art.Image(32, 32)
        img.ellipse(16, 16, 14, 14, colour)
        img.save("flash/lwf/genkai_icon/%s.png" % name)
    letter = make_art.Image(400, 80)
    letter.round_rect(0, 0, 400, 80, 20, (200, 40, 30, 230))
    ui_frame_art.centred_text(letter, "LIMIT BREAK", 200, 40, 6, (255, 240, 160, 255))
    letter.save("flash/lwf/genkai_letter/genkai_letter.png")
    attribute = make_art.Image(200, 220)
    attribute.ellipse(100, 110, 96, 106, (120, 200, 255, 120))
    attribute.ellipse(100, 110, 60, 70, (220, 240, 255, 160))
    attribute.save("flash/lwf/enhancement_attribute/attribute_glow.png")


def main():
    synthesis_screen()
    material_select_screen()
    synthesis_popups()
    result_popup()
    element_screen()
    notice_popups()
    marge()
    genkai_icon()
    genkai_letter()
    enhancement_attribute()
    pictures()
