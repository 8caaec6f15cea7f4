"""The evolution's layouts, movies and pictures (subsystem 13), drawn by make_character_art.py:
the evolution screen with its check popup, the evolution quests with their bribe and cancel
popups, and the four animations that close the flows.

The node names are the ones the screens bind:

- csb/chara/CharaEvolutionSceneLayer.csb: "evolution_button", "element_button", "return_button",
  "info_frame"; "base_frame" with "select_frame" ("select_button" with "node", "name"),
  "font_image02" and "material_frame" ("icon01" with "node" and "limit01.icon" to
  "limit04.icon", "select_button" with "node", the hint "frame"); "chara_frame" with "node",
  "rarity01" to "rarity05", "limit01.icon" to "limit04.icon", "level.now", "level.max",
  "cost.num", "kind.kind", "element.element", "expense.num".
- csb/chara/CharaEvolutionCheckPopupLayer.csb: "popup_frame" with "possession.num", "cost.num",
  "evolution_text", "warning_text", "derivation_text"; "decision_button", "close_button".
- csb/chara/CharaEvolutionBribePopupLayer.csb: "popup_frame" with "cost.num" and
  "possession.num"; "decision_button", "shop_button", "close_button".
- csb/chara/CharaEvolutionCancelPopupLayer.csb: "popup_frame"; "stop_button", "close_button".
- csb/story/EvolutionQuestScene.csb: "background" with "header"; "bribe_button",
  "cancel_button", "return_button", "quest_table_bg".
- csb/story/TableEvolutionQuest.csb: "background" with "actpt", "quest_name", "max_num",
  "now_num", "clear_icon", "detail".

Movies (events and labels the animations bind):
- flash/lwf/esoteric_derived/esoteric_derived.lwf: plays to "loop_end", loops from "loop" (raising
  "loop_end" at each turn) until a touch sends it to "end", which raises "end_end". Images
  "chara1.png", "chara2.png", "graphic_icon.png".
- flash/lwf/evolution/evolution.lwf: the root raises "start_action_end" and rests; "main" plays
  "r_result", "sr_result", "ur_result" or "lr_result", each raising its "_end"; the root's "end"
  raises "end_end". Images "chara1.png", "chara2.png", "graphic__illust.png".
- flash/lwf/evolution_clear/evolution_clear.lwf: played once; image "chara_new.png".
- flash/lwf/bribe/bribe.lwf: played once.
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from make_character_art import RED, W, H, backdrop, button, layer, plate, text
from synthesis_art import SLOT, clip, holder, limit_icons, popup

CLEAR_ICON = "image/UI/story/evolution_clear_icon.png"
RARITY_NAMES = ["N", "R", "SR", "UR", "LR"]


def labelled(name, caption, x, y, value_name, width=200):
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[width, 16], children=[
        text("caption", caption, 0, 8, 9, anchor=(0, 0.5)), text(value_name, "", width, 8, 11, anchor=(1, 0.5))])


def evolution_screen():
    rarities = [node("Sprite", "rarity%02d" % (i + 1), image="image/UI/chara/rarity%02d.png" % (i + 1),
                     anchor=[0.5, 0.5], position=[40, 222], size=[32, 14], visible=False) for i in range(5)]
    figure = plate("chara_frame", 120, 161, 224, 238, children=[
        holder("node", 112, 150, 120, 120), *rarities, *limit_icons(150, 222),
        node("Node", "level", anchor=[0, 0], position=[8, 78], size=[208, 16], children=[
            text("caption", "Lv", 0, 8, 9, anchor=(0, 0.5)), text("now", "", 150, 8, 11, anchor=(1, 0.5)),
            text("slash", "/", 160, 8, 11), text("max", "", 204, 8, 11, anchor=(1, 0.5))]),
        labelled("cost", "コスト", 8, 60, "num", 208),
        labelled("kind", "種族", 8, 42, "kind", 208),
        labelled("element", "属性", 8, 24, "element", 208),
        labelled("expense", "費用", 8, 6, "num", 208)])
    material_icon = holder("icon01", 100, 52, 62, 62, children=[
        node("Image", "slot", image=SLOT, anchor=[0.5, 0.5], position=[31, 31], size=[62, 62]),
        holder("node", 31, 31, 58, 58), *limit_icons(4, 4)])
    hint = plate("frame", 216, 52, 74, 74, image="image/UI/chara/evolution_hint_frame.png", children=[
        text("text", "素材を選択", 37, -8, 8, RED)])
    base = node("Node", "base_frame", anchor=[0, 0], position=[236, 0], size=[332, 320], children=[
        plate("select_frame", 166, 236, 316, 88, children=[
            node("Button", "select_button", normal=SLOT, anchor=[0.5, 0.5], position=[40, 44], size=[62, 62],
                 children=[holder("node", 31, 31, 58, 58)]),
            text("name", "", 200, 44, 13)]),
        text("font_image02", "必要素材", 166, 172, 11),
        plate("material_frame", 166, 104, 316, 110, children=[
            material_icon,
            node("Button", "select_button", normal=SLOT, anchor=[0.5, 0.5], position=[216, 52], size=[62, 62],
                 children=[holder("node", 31, 31, 58, 58)]),
            hint])])
    buttons = [button("evolution_button", "進化する", 500, 20, "orange", w=110),
               button("element_button", "派生する", 500, 20, "orange", w=110, visible=False),
               button("return_button", "戻る", 290, 20, w=70)]
    info = plate("info_frame", 120, 22, 224, 26, children=[text("text", "", 112, 13, 9, RED)])
    write_layout("csb/chara/CharaEvolutionSceneLayer.csb",
                 layer("CharaEvolutionSceneLayer", [backdrop(), figure, base, info] + buttons))


def money_row(name, caption, y, pw):
    return [text(name + "_caption", caption, 60, y, 10, anchor=(0, 0.5)),
            node("Node", name, anchor=[0, 0.5], position=[pw - 140, y], size=[80, 16], children=[
                text("num", "0", 80, 8, 11, anchor=(1, 0.5))])]


def evolution_popups():
    pw, ph = 380, 200
    popup("CharaEvolutionCheckPopupLayer", pw, ph, [
        text("title", "確認", pw / 2, ph - 18, 12),
        text("evolution_text", "進化を開始します。進化クエストをクリアすると進化します。", pw / 2, 146, 9),
        text("warning_text", "素材と費用は戻りません。", pw / 2, 128, 9, RED),
        text("derivation_text", "派生進化します。よろしいですか？", pw / 2, 138, 10, visible=False),
        *money_row("possession", "所持ゴールド", 100, pw), *money_row("cost", "必要ゴールド", 78, pw)],
        [button("decision_button", "決定", W / 2 - 70, 58, "orange", w=120),
         button("close_button", "やめる", W / 2 + 70, 58, "gray", w=120)])
    popup("CharaEvolutionBribePopupLayer", pw, ph, [
        text("title", "ruzを使って進化を完了します", pw / 2, ph - 18, 11),
        text("body", "残りの進化クエストをクリアせずに進化します。", pw / 2, 146, 9),
        *money_row("possession", "所持ruz", 112, pw), *money_row("cost", "必要ruz", 90, pw)],
        [button("decision_button", "完了する", W / 2 - 120, 58, "orange", w=100),
         button("shop_button", "ショップ", W / 2, 58, "blue", w=100),
         button("close_button", "やめる", W / 2 + 120, 58, "gray", w=100)])
    popup("CharaEvolutionCancelPopupLayer", 360, 160, [
        text("title", "進化を中止します", 180, 130, 12, RED),
        text("body1", "使った素材と費用は戻りません。", 180, 100, 10),
        text("body2", "中止しますか？", 180, 80, 10)],
        [button("stop_button", "中止する", W / 2 - 70, 96, "orange", w=120),
         button("close_button", "やめる", W / 2 + 70, 96, "gray", w=120)], y=190)


def quest_screens():
    frame = plate("background", W / 2, H / 2 - 10, 340, 280, children=[
        plate("header", 170, 270, 200, 24, children=[text("text", "", 100, 12, 10)])])
    table = node("Node", "quest_table_bg", anchor=[0, 0], position=[W / 2 - 150, 24], size=[300, 251])
    write_layout("csb/story/EvolutionQuestScene.csb", layer("EvolutionQuestScene", [
        backdrop(), frame, table,
        text("title", "進化クエスト", 58, 262, 12),
        button("bribe_button", "ruzで完了", 500, 210, "blue", w=110),
        button("cancel_button", "進化を中止", 500, 170, "gray", w=110),
        button("return_button", "戻る", 500, 26, w=90)]))
    cell = plate("background", 150, 47.5, 292, 88, children=[
        node("Node", "number", anchor=[0, 0], position=[10, 56], size=[80, 20], children=[
            text("caption", "クエスト", 0, 10, 9, anchor=(0, 0.5))]),
        text("now_num", "0", 70, 66, 12, anchor=(1, 0.5)),
        text("slash", "/", 78, 66, 12),
        text("max_num", "0", 86, 66, 12, anchor=(0, 0.5)),
        text("quest_name", "", 14, 40, 12, anchor=(0, 0.5)),
        text("actpt_caption", "消費AP", 190, 16, 9, anchor=(0, 0.5)),
        text("actpt", "0", 276, 16, 11, anchor=(1, 0.5)),
        text("detail", "", 14, 16, 9, anchor=(0, 0.5)),
        node("Sprite", "clear_icon", image=CLEAR_ICON, anchor=[0.5, 0.5], position=[250, 62], size=[56, 24])])
    write_layout("csb/story/TableEvolutionQuest.csb",
                 node("Node", "TableEvolutionQuest", size=[300, 95], anchor=[0, 0], children=[cell]))


# ---- movies ----

def picture(name, image, x, y, w=120, h=140, **extra):
    return clip(name, (x, y), {"image": image, "size": [w, h]}, **extra)


def derived():
    root = {"frames": 90, "labels": {"start": 1, "loop": 31, "end": 61},
            "events": {"30": ["loop_end"], "60": ["loop_end"], "90": ["end_end"]}, "stop": [90],
            "children": [
                picture("before", "chara1.png", 224, 90, keys=[[1, 224, 90], [30, 150, 90]], to=60),
                picture("icon", "graphic_icon.png", 40, 200, 48, 48, keys=[[1, 40, 200], [30, 190, 130]], to=30),
                picture("glow", "derived_glow.png", 184, 60, 200, 200, **{"from": 31, "to": 60}),
                picture("after", "chara2.png", 224, 90, **{"from": 61})]}
    write_movie("esoteric_derived/esoteric_derived.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30,
                 "images": ["chara1.png", "chara2.png", "graphic_icon.png", "derived_glow.png"], "root": root})


def evolution():
    labels, events, stops, parts = {"idle": 1}, {}, [1], []
    for n, name in enumerate(["r_result", "sr_result", "ur_result", "lr_result"]):
        start = 2 + n * 30
        labels[name] = start
        events[str(start + 29)] = [name + "_end"]
        stops.append(start + 29)
        parts.append(picture("%s_letters" % name, "result_%s.png" % RARITY_NAMES[n + 1].lower(), 164, 20, 240, 50,
                             **{"from": start, "to": start + 29}))
    main = {"frames": 121, "labels": labels, "events": events, "stop": stops, "children": parts}
    root = {"frames": 90, "labels": {"start": 1, "end": 61},
            "events": {"30": ["start_action_end"], "90": ["end_end"]}, "stop": [60, 90],
            "children": [
                picture("before", "chara1.png", 224, 90, to=30),
                picture("after", "chara2.png", 224, 90, **{"from": 31}),
                picture("illust", "graphic__illust.png", 20, 40, 140, 196, **{"from": 31}),
                clip("main", (0, 0), main)]}
    write_movie("evolution/evolution.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30,
                 "images": ["chara1.png", "chara2.png", "graphic__illust.png"] +
                           ["result_%s.png" % r.lower() for r in RARITY_NAMES[1:]], "root": root})


def evolution_clear():
    root = {"frames": 60, "stop": [60], "children": [
        picture("chara", "chara_new.png", 224, 90),
        picture("letters", "clear_letters.png", 84, 230, 400, 60, keys=[[1, 600, 230], [15, 84, 230]])]}
    write_movie("evolution_clear/evolution_clear.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["chara_new.png", "clear_letters.png"],
                 "root": root})


def bribe():
    root = {"frames": 45, "stop": [45], "children": [
        picture("stones", "bribe_stones.png", 204, 100, 160, 120, keys=[[1, 204, 320], [20, 204, 100]])]}
    write_movie("bribe/bribe.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["bribe_stones.png"], "root": root})


# ---- pictures ----

def banner(rel, word, w, h, colour):
    img = make_art.Image(w, h)
    img.round_rect(0, 0, w, h, min(w, h) // 3, colour)
    # The largest letters, up to 4, that leave the rounded ends clear.
    scale = 4
    while scale > 1 and ui_frame_art.text_width(word, scale) > w - min(w, h) // 3:
        scale -= 1
    ui_frame_art.centred_text(img, word, w // 2, h // 2, scale, (255, 255, 255, 255))
    img.save(rel)


def pictures():
    banner(CLEAR_ICON, "CLEAR", 112, 48, (220, 80, 40, 255))
    hint = make_art.Image(148, 148)
    hint.round_rect(0, 0, 148, 148, 18, (250, 210, 60, 255))
    hint.round_rect(8, 8, 140, 140, 12, (0, 0, 0, 0))
    hint.save("image/UI/chara/evolution_hint_frame.png")
    glow = make_art.Image(200, 200)
    glow.ellipse(100, 100, 96, 96, (200, 160, 255, 140))
    glow.ellipse(100, 100, 56, 56, (250, 240, 255, 200))
    glow.save("flash/lwf/esoteric_derived/derived_glow.png")
    for rarity, colour in zip(RARITY_NAMES[1:], [(90, 160, 220), (230, 190, 60), (220, 90, 200), (240, 120, 60)]):
        banner("flash/lwf/evolution/result_%s.png" % rarity.lower(), rarity + " EVOLUTION", 480, 100, colour + (240,))
    banner("flash/lwf/evolution_clear/clear_letters.png", "EVOLUTION CLEAR", 800, 120, (200, 40, 30, 230))
    stones = make_art.Image(320, 240)
    for i, (x, y) in enumerate(((80, 140), (160, 90), (240, 140), (120, 190), (200, 190))):
        stones.ellipse(x, y, 34, 40, (120 + i * 20, 60, 220, 255))
    stones.save("flash/lwf/bribe/bribe_stones.png")




def main():
    evolution_screen()
    evolution_popups()
    quest_screens()
    derived()
    evolution()
    evolution_clear()
    bribe()
    pictures()
