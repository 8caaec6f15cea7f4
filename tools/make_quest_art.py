#!/usr/bin/env python3
"""Draws the quest flow's art under assets/: the quest popups' layouts (csb/story/) and the
quest and story movies (flash/lwf/) with their pictures.

Pure Python; layouts go through csb_writer.py, movies through lwf_writer.py and pictures through
make_art.py. Run it again after changing a drawing: `python3 tools/make_quest_art.py`.

The names the code binds:
- csb/story/PopUpStoryActpt.csb: "background" with "item_icon1", "item_icon2", "have_data1.number",
  "have_data2.number", "item_text1", "item_text2", "item_text3"; the buttons "add_button1" and
  "add_button2" (each with a "text" label), "cancel_button", "shop_button".
- csb/story/PopUpStoryActptMax.csb, PopUpLevelUp.csb, PopUpEsotericLevelUp.csb,
  PopUpOriginalDeckBonus.csb, PopUpSideStoryKeyCharacter.csb, PopUpClearReward.csb: "background"
  and "close_button"; PopUpBattleSkip.csb and PopUpBattleEsotericError.csb "skip_button" and
  "cancel_button"; TableClearReward.csb the cell's "background" with "icon_node",
  "detail.name", "detail.comment", "area_name" and "clear_icon"; PopUpEsotericLevelUp.csb also
  "background.name.text" and "background.level" with "prev_level_icon1" to "prev_level_icon3" and
  "after_level_icon1" to "after_level_icon3", each with "silver".
- csb/story/ResultScene.csb: "stage_name.text", "title_sprite1", "title_sprite2"; "base_frame" with
  "clear_turn", "over_kill", "game_money", "exp", "bonus", "rank_node", "now_level", "next_exp",
  "exp_progress_bar", "level_up_flash"; "reward_frame1" with "item1" to "item8"; "reward_frame2" with
  "speed.icon" and "continue.icon"; "friend_frame" with "friend_name", "degree_name", "own_chara",
  "friend_chara", "now_level", "next_exp", "exp_progress_bar", "level_up_flash", "level_up_obi";
  "mask" with "chara1" to "chara5" and "skill_gauge1" to "skill_gauge5" (each with "bar").
- csb/story/PopUpInvasionResult.csb: "background" with "progress_data.stage_name",
  "progress_data.progress_bar" ("bar", "icon_node" with "frame.num", "icon1" to "icon3") and
  "chara_icon1" to "chara_icon5"; "close_button".
- The movies' labels, events and clips: see each function below.
"""
import departure_art
import make_art
import story_map_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from ui_popup_art import BROWN, BUTTONS, DARK, FRAME, H, W, WHITE, text

BELOW = 172 - 85 - 22


def holder(name, x, y, w=40, h=40, children=None):
    """An empty place the code fills (an icon, a figure)."""
    return node("Node", name, anchor=[0.5, 0.5], position=[x, y], size=[w, h], children=children)


def panel(w, h, children, y=172):
    return node("Panel", "background", backgroundImage=FRAME, scale9=True, capInsets=[15, 15, 18, 18],
                anchor=[0.5, 0.5], position=[W / 2, y], size=[w, h], children=children)


def button(name, label, x, y, colour="gray", w=120, h=30, label_node=False):
    fields = dict(normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                  position=[x, y], size=[w, h])
    if label_node:
        return node("Button", name, children=[text("text", label, w / 2, h / 2, 11, WHITE)], **fields)
    return node("Button", name, title=label, titleFontSize=11, titleColor=WHITE, **fields)


def popup(name, w, h, inner, buttons, y=172):
    write_layout("csb/story/%s.csb" % name,
                 node("Node", name, size=[W, H], anchor=[0, 0], children=[panel(w, h, inner, y)] + buttons))


def notice(name, title, body, buttons, w=340, h=170):
    popup(name, w, h, [text("title", title, w / 2, h - 22, 13, BROWN),
                       text("text", body, w / 2, h / 2 - 4, 10, DARK, area=(w - 40, h - 70))], buttons)


def actpt_popups():
    w, h = 380, 200
    rows = []
    for i, (y, caption) in enumerate(((128, "全回復チケットを1枚使ってAPを全回復します"),
                                      (66, "半回復チケットを1枚使ってAPを半分回復します")), 1):
        rows += [node("Panel", "row%d" % i, anchor=[0, 0], position=[16, y - 26], size=[348, 52],
                      backgroundColor=[250, 240, 220, 255]),
                 holder("item_icon%d" % i, 44, y, 44, 44),
                 node("Node", "have_data%d" % i, anchor=[0, 0], position=[76, y - 14], children=[
                     text("caption", "所持数", 0, 0, 8, BROWN, anchor=(0, 0.5), align="left"),
                     text("number", "0", 64, 0, 11, DARK, anchor=(1, 0.5), align="right")]),
                 text("item_text%d" % i, caption, 76, y + 10, 8, DARK, anchor=(0, 0.5), align="left")]
    rows.append(text("item_text3", "ルビーを1個使ってAPを全回復します", 76, 138, 8, DARK, anchor=(0, 0.5),
                     align="left"))
    inner = [text("title", "APが足りません", w / 2, h - 18, 13, BROWN)] + rows
    right = W / 2 + w / 2 - 60
    popup("PopUpStoryActpt", w, h, inner, [
        button("add_button1", "使用", right, 172 - 100 + 128, "orange", w=80, h=28, label_node=True),
        button("add_button2", "使用", right, 172 - 100 + 66, "orange", w=80, h=28, label_node=True),
        button("shop_button", "ショップへ", W / 2 - 70, 172 - 100 - 22, "blue"),
        button("cancel_button", "閉じる", W / 2 + 70, 172 - 100 - 22)])
    notice("PopUpStoryActptMax", "APが足りません",
           "このクエストに必要なAPが\nAPの最大値を超えています。\nランクを上げて最大値を増やしましょう。",
           [button("close_button", "閉じる", 284, BELOW)])


def battle_popups():
    notice("PopUpBattleSkip", "バトルスキップ", "バトルをスキップしますか？",
           [button("skip_button", "スキップ", 284 - 70, BELOW, "orange"), button("cancel_button", "キャンセル", 284 + 70, BELOW)])
    # Its first button opens the esoteric screen; the words say so.
    notice("PopUpBattleEsotericError", "奥義が使えません",
           "セットした奥義には知力が足りません。\n奥義画面でセットし直してください。",
           [button("skip_button", "奥義画面へ", 284 - 70, BELOW, "orange"), button("cancel_button", "もどる", 284 + 70, BELOW)])


def level_popups():
    w, h = 320, 190
    inner = [text("title", "ランクアップ！", w / 2, h - 20, 14, BROWN)]
    for i, (key, caption) in enumerate((("actpt", "AP最大値"), ("status", "ステータスポイント"), ("friend", "フレンド上限"))):
        y = 128 - i * 36
        inner.append(node("Node", key, anchor=[0, 0], position=[24, y], children=[
            text("caption", caption, 0, 0, 10, DARK, anchor=(0, 0.5), align="left"),
            text("point1", "0", 170, 0, 11, DARK, anchor=(1, 0.5), align="right"),
            text("arrow", "→", 196, 0, 11, BROWN),
            text("point2", "0", 262, 0, 11, [200, 80, 40], anchor=(1, 0.5), align="right")]))
    popup("PopUpLevelUp", w, h, inner, [button("close_button", "閉じる", 284, 56)])
    # The level's three marks, each with its silver mark: prefix + "1" to "3" and "1.silver" to
    # "3.silver", the names the level drawing appends to its prefix.
    icons = lambda prefix, x: [
        node("Image", prefix + str(n), image="image/quest/esoteric_level.png", anchor=[0.5, 0.5],
             position=[x + n * 18, 0],
             children=[node("Image", "silver", image="image/quest/esoteric_level_silver.png", anchor=[0, 0])])
        for n in (1, 2, 3)]
    inner = [text("title", "奥義レベルアップ！", 160, 150, 14, BROWN),
             node("Node", "name", anchor=[0, 0], position=[160, 112], children=[text("text", "", 0, 0, 12, DARK)]),
             node("Node", "level", anchor=[0, 0], position=[40, 70], children=[
                 *icons("prev_level_icon", 0), text("arrow", "→", 120, 0, 12, BROWN), *icons("after_level_icon", 150)])]
    popup("PopUpEsotericLevelUp", 320, 170, inner, [button("close_button", "閉じる", 284, 56)])


def bonus_popups():
    w, h = 420, 200
    inner = [text("title", "オリジナルデッキボーナス", w / 2, h - 18, 13, BROWN)]
    for n in range(1, 6):
        x = 50 + (n - 1) * 80
        inner += [holder("chara%d" % n, x, 100, 60, 70), text("character_name%d" % n, "", x, 56, 8, DARK)]
    inner.append(node("Node", "get_data", anchor=[0, 0], position=[w / 2, 26], children=[
        text("caption", "獲得フレンドポイント", -10, 0, 9, BROWN, anchor=(1, 0.5), align="right"),
        text("point", "0", 60, 0, 12, [200, 80, 40], anchor=(1, 0.5), align="right")]))
    popup("PopUpOriginalDeckBonus", w, h, inner, [button("close_button", "閉じる", 284, 50)])
    w, h = 400, 200
    inner = [text("title", "キーキャラクター", w / 2, h - 18, 13, BROWN), text("name", "", 250, 150, 12, DARK),
             holder("chara_node", 80, 90, 110, 130)]
    for n in range(1, 6):
        inner.append(holder("icon%d" % n, 170 + (n - 1) * 46, 96, 40, 40))
    inner.append(text("text", "このキャラクターがいると\nボーナスが得られます", 250, 44, 9, DARK, area=(220, 30)))
    popup("PopUpSideStoryKeyCharacter", w, h, inner, [button("close_button", "閉じる", 284, 50)])


def clear_reward():
    inner = [text("title", "", 193, 258, 12, BROWN)]
    popup("PopUpClearReward", 387, 276, inner, [button("close_button", "閉じる", 284, 22, w=110, h=26)], y=178)
    cell = node("Node", "TableClearReward", size=[360, 167.5], anchor=[0, 0], children=[
        node("Panel", "background", anchor=[0, 0], position=[4, 4], size=[352, 159.5],
             backgroundColor=[250, 240, 220, 255], children=[
                 text("area_name", "", 12, 144, 10, BROWN, anchor=(0, 0.5), align="left"),
                 # The reward's icon or figure is added at this point, centred on it.
                 holder("icon_node", 60, 64, 0, 0),
                 node("Node", "detail", anchor=[0, 0], position=[120, 70], children=[
                     text("name", "", 0, 22, 11, DARK, anchor=(0, 0.5), align="left"),
                     text("comment", "", 0, -10, 9, DARK, anchor=(0, 0.5), align="left", area=(220, 40))]),
                 node("Image", "clear_icon", image="image/quest/clear_icon.png", anchor=[0.5, 0.5],
                      position=[316, 136])])])
    write_layout("csb/story/TableClearReward.csb", cell)


RED = [200, 60, 40]


def figure(name, caption, x, y, value="0", size=12):
    """A caption on the left and its number right-aligned 150 further on."""
    return [text(name + "_caption", caption, x, y, 9, BROWN, anchor=(0, 0.5), align="left"),
            text(name, value, x + 150, y, size, DARK, anchor=(1, 0.5), align="right")]


def level_block(x, y):
    """The level, the experience to the next one and the bar, as both gauges of the result show them."""
    return [text("level_caption", "Lv", x, y, 10, BROWN, anchor=(0, 0.5), align="left"),
            text("now_level", "1", x + 40, y, 14, DARK, anchor=(0.5, 0.5)),
            holder("level_up_flash", x + 110, y + 6, 0, 0),
            text("next_caption", "次のLvまで", x, y - 26, 9, BROWN, anchor=(0, 0.5), align="left"),
            text("next_exp", "0", x + 170, y - 26, 11, DARK, anchor=(1, 0.5), align="right"),
            node("Image", "exp_bar_frame", image="image/quest/result_bar_frame.png", anchor=[0, 0.5],
                 position=[x - 2, y - 48]),
            node("LoadingBar", "exp_progress_bar", image="image/quest/result_exp_bar.png", anchor=[0, 0.5],
                 position=[x, y - 48], percent=0)]


def result_layout():
    frame = lambda name, x, w, children: node(
        "Panel", name, backgroundImage=FRAME, scale9=True, capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5],
        position=[x, 206], size=[w, 132], children=children)
    base = frame("base_frame", 284, 536,
                 figure("clear_turn", "クリアターン", 20, 104) + figure("over_kill", "オーバーキル", 20, 80) +
                 figure("game_money", "獲得ゴールド", 20, 56) + figure("exp", "獲得経験値", 20, 32) +
                 [holder("rank_node", 236, 78, 0, 0),
                  text("bonus_caption", "ボーナス ×", 212, 24, 9, BROWN, anchor=(0, 0.5), align="left"),
                  text("bonus", "", 300, 24, 12, DARK, anchor=(1, 0.5), align="right")] +
                 level_block(330, 100))
    items = [holder("item%d" % n, 44 + ((n - 1) % 4) * 80, 84 - ((n - 1) // 4) * 52, 60, 48) for n in range(1, 9)]
    reward1 = frame("reward_frame1", 192, 352, [text("title", "ドロップ報酬", 176, 120, 10, BROWN)] + items)
    special = lambda name, caption, y: node("Node", name, anchor=[0, 0], position=[0, y], children=[
        text("caption", caption, 12, 0, 8, BROWN, anchor=(0, 0.5), align="left"), holder("icon", 138, 0, 48, 44)])
    reward2 = frame("reward_frame2", 466, 172, [special("speed", "スピード報酬", 90), special("continue", "ノーコンティニュー", 36)])
    friend = frame("friend_frame", 284, 536,
                   [holder("own_chara", 56, 60, 60, 90), holder("friend_chara", 136, 60, 60, 90),
                    text("friend_name", "", 190, 104, 12, DARK, anchor=(0, 0.5), align="left"),
                    text("degree_name", "", 190, 80, 9, BROWN, anchor=(0, 0.5), align="left")] +
                   level_block(330, 100) + [holder("level_up_obi", 268, 66, 0, 0)])
    mask = [node("Node", "mask", anchor=[0, 0], position=[0, 0], size=[W, 136], children=
                 [holder("chara%d" % n, 74 + (n - 1) * 105, 30, 80, 0) for n in range(1, 6)] +
                 [node("Image", "skill_gauge%d" % n, image="image/quest/result_skill_frame.png", anchor=[0.5, 0.5],
                       position=[74 + (n - 1) * 105, 18], children=[
                           node("LoadingBar", "bar", image="image/quest/result_skill_bar.png", anchor=[0, 0],
                                position=[2, 2], percent=0)]) for n in range(1, 6)])]
    titles = [node("Image", "title_sprite%d" % n, image="image/quest/result_title%d.png" % n, anchor=[0.5, 0.5],
                   position=[96, 296]) for n in (1, 2)]
    stage = node("Image", "stage_name", image="image/quest/result_stage_plate.png", anchor=[0.5, 0.5],
                 position=[370, 296], children=[text("text", "", 150, 14, 11, WHITE)])
    write_layout("csb/story/ResultScene.csb", node("Node", "ResultScene", size=[W, H], anchor=[0, 0], children=
                                                   titles + [stage, base, reward1, reward2, friend] + mask))


def invasion_result():
    w, h = 380, 220
    progress = node("Node", "progress_data", anchor=[0, 0], position=[20, 130], children=[
        text("stage_name", "", 0, 60, 12, BROWN, anchor=(0, 0.5), align="left"),
        node("Image", "progress_bar", image="image/quest/result_bar_frame.png", anchor=[0, 0.5], position=[0, 24],
             size=[172, 12], children=[
                 node("LoadingBar", "bar", image="image/quest/result_exp_bar.png", anchor=[0, 0.5], position=[1, 6],
                      percent=0),
                 node("Node", "icon_node", anchor=[0.5, 0.5], position=[0, 22], children=[
                     node("Node", "frame", anchor=[0, 0], children=[text("num", "0%", 0, 0, 9, DARK)])] +
                     [node("Image", "icon%d" % n, image="image/quest/esoteric_level.png", anchor=[0.5, 0.5],
                           position=[0, 14]) for n in (1, 2, 3)])])])
    slots = [holder("chara_icon%d" % n, 50 + (n - 1) * 70, 60, 52, 52) for n in range(1, 6)]
    inner = [text("title", "侵攻完了", w / 2, h - 18, 13, BROWN), progress] + slots
    popup("PopUpInvasionResult", w, h, inner, [button("close_button", "閉じる", 284, 172 - 110 - 4)])


def invasion_progress(with_bar):
    """The stage name and the progress mark; under a bar for a running invasion."""
    icon_node = node("Node", "icon_node", anchor=[0.5, 0.5], position=[0, 22], children=[
        node("Node", "frame", anchor=[0, 0], children=[text("num", "0%", 0, 0, 9, DARK)])] +
        [node("Image", "icon%d" % n, image="image/quest/invasion_icon%d.png" % n, anchor=[0.5, 0.5],
              position=[0, 14]) for n in (1, 2, 3)])
    inner = [text("stage_name", "", 0, 60, 12, BROWN, anchor=(0, 0.5), align="left")]
    if with_bar:
        inner.append(node("Image", "progress_bar", image="image/quest/result_bar_frame.png", anchor=[0, 0.5],
                          position=[0, 24], size=[172, 12], children=[
                              node("LoadingBar", "bar", image="image/quest/result_exp_bar.png", anchor=[0, 0.5],
                                   position=[1, 6], percent=0), icon_node]))
    else:
        icon_node["position"] = [200, 40]
        inner.append(icon_node)
    return node("Node", "progress_data", anchor=[0, 0], position=[20, 130], children=inner)


def invasion_slots(with_text):
    slots = []
    for n in range(1, 6):
        children = [text("text", "選択", 26, 26, 9, DARK)] if with_text else None
        slot = holder("chara_icon%d" % n, 50 + (n - 1) * 70, 64, 52, 52, children)
        slot["backgroundImage"] = "image/quest/invasion_slot.png"
        slot["type"] = "Panel"
        slots.append(slot)
    return slots


def invasion_popups():
    """PopUpInvasion.csb: "background" with "progress_data.stage_name", "progress_data.icon_node"
    ("frame.num", "icon1" to "icon3"), "edit_message", "chara_icon1" to "chara_icon5" (each with
    "text"); "add_button" (with "text"), "cancel_button". PopUpInvasionNow.csb: "background" with
    "progress_data.stage_name", "progress_data.progress_bar" ("bar", "icon_node" with "frame.num",
    "icon1" to "icon3"), "message1" (the text after the stage name), "chara_icon1" to
    "chara_icon5"; "escape_button", "cancel_button", "add_button" (not used while running)."""
    w, h = 380, 230
    inner = [text("title", "侵攻", w / 2, h - 18, 13, BROWN), invasion_progress(False),
             text("edit_message", "枠をタップしてキャラを選択", w / 2, 110, 10, DARK)] + invasion_slots(True)
    popup("PopUpInvasion", w, h, inner, [button("add_button", "出撃", 200, 172 - 115 - 4, "orange", label_node=True),
                                         button("cancel_button", "キャンセル", 370, 172 - 115 - 4)])
    inner = [text("title", "侵攻中", w / 2, h - 18, 13, BROWN), invasion_progress(True),
             text("message1", "に侵攻中です", w / 2, 112, 10, DARK)] + invasion_slots(False)
    popup("PopUpInvasionNow", w, h, inner, [button("escape_button", "撤退", 200, 172 - 115 - 4, "orange"),
                                            button("cancel_button", "閉じる", 370, 172 - 115 - 4),
                                            dict(button("add_button", "", 0, 0), visible=False)])


def invasion_pictures():
    frame = make_art.Image(320, 56)
    frame.round_rect(0, 0, 320, 56, 16, (90, 60, 40, 255))
    frame.round_rect(4, 4, 316, 52, 13, (176, 140, 96, 255))
    frame.save("image/UI/frame/00_base/basic_frame07.png")
    slot = make_art.Image(52, 52)
    slot.round_rect(0, 0, 52, 52, 8, (120, 96, 70, 200))
    slot.round_rect(3, 3, 49, 49, 6, (236, 226, 204, 255))
    slot.save("image/quest/invasion_slot.png")
    for n, colour in ((1, (120, 200, 120, 255)), (2, (240, 200, 80, 255)), (3, (230, 100, 80, 255))):
        icon = make_art.Image(22, 22)
        icon.round_rect(0, 0, 22, 22, 11, colour)
        icon.text_centred(str(n), 11, 11, 2, (255, 255, 255, 255))
        icon.save("image/quest/invasion_icon%d.png" % n)


def result_pictures():
    plate = make_art.Image(300, 28)
    plate.round_rect(0, 0, 300, 28, 12, (60, 40, 30, 220))
    plate.save("image/quest/result_stage_plate.png")
    for n, word, colour in ((1, "RESULT", (250, 210, 90, 255)), (2, "BOND", (240, 140, 170, 255))):
        img = make_art.Image(160, 40)
        img.round_rect(0, 0, 160, 40, 14, (60, 40, 30, 230))
        img.text_centred(word, 80, 20, 3, colour)
        img.save("image/quest/result_title%d.png" % n)
    bar_frame = make_art.Image(344, 20)
    bar_frame.round_rect(0, 0, 344, 20, 8, (70, 50, 40, 255))
    bar_frame.save("image/quest/result_bar_frame.png")
    bar = make_art.Image(340, 16)
    bar.round_rect(0, 0, 340, 16, 6, (90, 200, 90, 255))
    bar.save("image/quest/result_exp_bar.png")
    skill_frame = make_art.Image(164, 14)
    skill_frame.round_rect(0, 0, 164, 14, 5, (50, 40, 40, 230))
    skill_frame.save("image/quest/result_skill_frame.png")
    skill = make_art.Image(160, 10)
    skill.round_rect(0, 0, 160, 10, 4, (90, 170, 250, 255))
    skill.save("image/quest/result_skill_bar.png")


# ---- pictures ----

def pictures():
    # The half-recovery ticket of the fixture's rule table (item 15): half a potion.
    half = make_art.Image(100, 100)
    half.round_rect(0, 0, 100, 100, 12, (60, 70, 90, 255))
    half.ellipse(50, 62, 26, 26, (60, 40, 20, 255))
    half.ellipse(50, 62, 23, 23, (220, 230, 240, 255))
    half.rect(27, 62, 74, 86, (90, 170, 230, 255))
    half.rect(42, 22, 58, 42, (220, 230, 240, 255))
    half.rect(40, 16, 60, 24, (140, 90, 50, 255))
    half.save("image/item/15/icon.png")
    clear = make_art.Image(72, 36)
    clear.round_rect(0, 0, 72, 36, 10, (200, 60, 40, 255))
    clear.text_centred("CLEAR", 36, 18, 2, (255, 240, 200, 255))
    clear.save("image/quest/clear_icon.png")
    for name, colour in (("esoteric_level", (240, 190, 60, 255)), ("esoteric_level_silver", (190, 190, 200, 255))):
        star = make_art.Image(28, 28)
        star.ellipse(14, 14, 12, 12, colour)
        star.save("image/quest/%s.png" % name)
    band = make_art.Image(1136, 120)
    band.rect(0, 10, 1136, 110, (30, 20, 40, 230))
    band.rect(0, 10, 1136, 16, (200, 160, 60, 255))
    band.rect(0, 104, 1136, 110, (200, 160, 60, 255))
    band.save("flash/lwf/obi/obi_band.png")
    for rel, label, colour in (("story_clear/clear.png", "CLEAR!", (240, 200, 60, 255)),
                               ("story_release/release.png", "OPEN!", (120, 220, 120, 255)),
                               ("level_up/level_up.png", "RANK UP!", (250, 150, 60, 255)),
                               ("quest_esoteric/awake.png", "AWAKE!", (200, 120, 240, 255))):
        img = make_art.Image(560, 120)
        img.round_rect(0, 0, 560, 120, 24, (40, 30, 20, 200))
        img.text_centred(label, 280, 60, 10, colour)
        img.save("flash/lwf/" + rel)
    chest = make_art.Image(160, 140)
    chest.round_rect(10, 50, 150, 135, 10, (140, 80, 30, 255))
    chest.round_rect(6, 20, 154, 62, 12, (180, 110, 40, 255))
    chest.rect(70, 45, 90, 75, (240, 200, 60, 255))
    chest.save("flash/lwf/reward_box/chest.png")
    mark = make_art.Image(200, 60)
    mark.text_centred("LV UP", 100, 30, 6, (250, 220, 80, 255))
    mark.save("flash/lwf/simple_levelup/lv_up.png")
    runner = make_art.Image(96, 128)
    runner.ellipse(48, 34, 26, 26, (250, 220, 190, 255))
    runner.round_rect(20, 58, 76, 124, 14, (90, 120, 200, 255))
    runner.save("flash/lwf/story_character/chara_body.png")


# ---- movies ----

def clip(name, position, movie, **extra):
    out = {"name": name, "position": list(position), "movie": movie}
    out.update(extra)
    return out


def story_characters():
    """The main character (chara0) and the party (chara1..5) run off ("start2"; "start3" with the
    kick events), flee ("start1", "charaall_action_down") or cheer at an invasion stage's clear
    ("start0", "loop0", "end0" and "loop0_end")."""
    motions = {"wait": 1, "run1": 11, "kick": 21, "down1": 31, "down2": 41, "joy": 51}
    stops = [10, 20, 30, 40, 50, 60]
    slots = []
    for i in range(6):
        slots.append(clip("chara%d" % i, (60 + i * 78, 150), {
            "frames": 60, "labels": motions, "stop": stops, "image": "chara_body.png", "size": [64, 86]}, keys=[[1, 60 + i * 78, 150], [40, 60 + i * 78, 150]]))
    root = {"frames": 150,
            "labels": {"start0": 1, "loop0": 21, "end0": 41, "start1": 61, "start2": 91, "start3": 111},
            "events": {"35": ["loop0_end"], "75": ["charaall_action_down"], "115": ["chara_kick1"],
                       "125": ["chara_kick2"]},
            "stop": [60, 90, 110, 150], "children": slots}
    write_movie("story_character/story_characters.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["chara_body.png"], "root": root})


def looped(rel, image, count, fps=30):
    """Labels "start"N, "loop"N (raising "loop"N"_end") and "end"N per kind, each ending stopped."""
    labels, events, stops = {}, {}, []
    for n in range(count):
        base = 1 + n * 60
        labels.update({"start%d" % n: base, "loop%d" % n: base + 20, "end%d" % n: base + 40})
        events[str(base + 35)] = ["loop%d_end" % n]
        stops.append(base + 59)
    root = {"frames": count * 60, "labels": labels, "events": events, "stop": stops,
            "children": [clip("banner", (4, 100), {"image": image, "size": [560, 120]})]}
    write_movie(rel, {"version": 1, "stage": [568, 320], "fps": fps, "images": [image], "root": root})


def story_release():
    """The release movie, written whole: the four releases of the quests ("start0" to "start3" on
    release.png) and the stone shop's rank-up ("start4", ending with "end4_end", on rankup.png,
    which store_art.py draws)."""
    labels = {"start%d" % n: 1 + n * 40 for n in range(5)}
    root = {"frames": 200, "labels": labels, "stop": [40, 80, 120, 160, 200],
            "children": [clip("banner", (4, 100), {"image": "release.png", "size": [560, 120]}),
                         {"name": "rank_up", "from": 161, "position": [4, 100],
                          "movie": {"image": "rankup.png", "size": [560, 120]}}],
            "events": {"200": ["end4_end"]}}
    write_movie("story_release/story_release.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["release.png", "rankup.png"], "root": root})


def character_awake():
    root = {"frames": 60, "stop": [60], "children": [
        clip("banner", (4, 20), {"image": "awake.png", "size": [560, 120]}),
        clip("chara", (234, 150), {"image": "chara_new.png", "size": [100, 120]})]}
    write_movie("quest_esoteric/quest_estoric.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["awake.png", "chara_new.png"], "root": root})


def level_up():
    root = {"frames": 60, "labels": {"loop0": 1, "end0": 31}, "events": {"29": ["loop0_end"]}, "stop": [30, 60],
            "children": [clip("banner", (4, 100), {"image": "level_up.png", "size": [560, 120]})]}
    write_movie("level_up/level_up.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": ["level_up.png"], "root": root})


def reward_box():
    labels = {}
    for i, prefix in enumerate(("", "n_", "r_", "sr_")):
        labels[prefix + "wait"] = 1 + i * 20
        labels[prefix + "open"] = 11 + i * 20
    treasure = {"frames": 80, "labels": labels, "stop": [10 + i * 10 for i in range(8)], "image": "chest.png",
                "size": [160, 140], "children": [clip("icon", (40, 0), {"image": "graphic_icon.png", "size": [80, 80]},
                                                      **{"from": 11})]}
    root = {"frames": 1, "children": [clip("treasure_mc", (20, 20), treasure)]}
    write_movie("reward_box/reward_box.lwf",
                {"version": 1, "stage": [200, 180], "fps": 30, "images": ["chest.png", "graphic_icon.png"], "root": root})


def simple_level_up():
    letters = {"frames": 3, "stop": [1, 2, 3], "image": "lv_up.png", "size": [200, 60]}
    root = {"frames": 60, "labels": {"start0": 1, "start1": 21, "start2": 41}, "stop": [20, 40, 60],
            "children": [clip("letter_base_mc", (0, 0), letters), clip("letter_gl_mc", (0, 0), dict(letters))]}
    write_movie("simple_levelup/simple_level_up.lwf",
                {"version": 1, "stage": [200, 60], "fps": 30, "images": ["lv_up.png"], "root": root})


def obi():
    """The band sweeps in ("start_end" when it is in), shows the caption ("letter_in"), and on
    "end" hides it ("letter_out") and sweeps out ("end_end")."""
    band = {"image": "obi_band.png", "size": [1136, 120]}
    root = {"frames": 40, "labels": {"start": 1, "end": 21},
            "events": {"8": ["letter_in"], "10": ["start_end"], "22": ["letter_out"], "40": ["end_end"]},
            "stop": [10, 40],
            "children": [clip("band", (0, 0), band, keys=[[1, 1136, 0], [8, 0, 0], [21, 0, 0], [38, -1136, 0]])]}
    write_movie("obi/obi.lwf", {"version": 1, "stage": [1136, 120], "fps": 30, "images": ["obi_band.png"], "root": root})


def main():
    actpt_popups()
    battle_popups()
    level_popups()
    bonus_popups()
    clear_reward()
    result_layout()
    invasion_result()
    invasion_popups()
    invasion_pictures()
    pictures()
    result_pictures()
    story_characters()
    looped("story_clear/story_clear.lwf", "clear.png", 4)
    story_release()
    character_awake()
    level_up()
    reward_box()
    simple_level_up()
    obi()
    story_map_art.main()
    departure_art.main()


if __name__ == "__main__":
    main()
