"""The battle's in-battle popups, for make_battle_art.py: the battle menu with its four column
sections, the options with their volume and switch sections, the combatant status popup, the
continue-denial layout that also asks the retire question, and the sliders', check boxes' and
support placeholder's pictures.

Every popup layer is the 568 x 320 area with the panel "popup_frame01_2" and its buttons outside
the panel (the popup slides them in from the right). A column section's origin is its centre, as
the column places sections by their centre points. The node names are the ones the popups bind:

- csb/battle/90212_battle_menu_popup_00_layer.csb: "popup_frame01_2"; "button_3" (options),
  "button_4" (status), "button_5" (retire), "button_6" (close).
- csb/battle/90212_battle_menu_popup_00_node.csb: "Image_8" with "text_1_0" (stage),
  "text_1_0_0" (quest), "text_1_0_0_0_0" (wave) and "text_1_0_0_0_0_1" (waves), the gold frame
  "Image_10_0_0_0" and the chest frames "Image_10_0_0", "Image_10_0", "Image_10", each with
  "text_1_0_0_0_0_1_0".
- csb/battle/90212_battle_menu_popup_01_node.csb: "Image_8" with "rank_icon1".."rank_icon4",
  "text_1_0_0_1" (kana), "text_1_0_0_0" (name), "frame11.text_1_0_0_2" (chant) and
  "Image_34_0_0_0_0.text_1_0_0" (comment).
- csb/battle/90212_battle_menu_popup_02_node.csb: "Image_8" with "Image_34_0_0.Image_35" and
  "Image_34_0_0_0_0_0_0.Image_35" (the support character's two pictures).
- csb/battle/90212_battle_menu_popup_03_node.csb: "Image_8" with the notes.
- csb/battle/90213_battle_menu_popup_01_layer.csb: "popup_frame01_2"; "button_2".
- csb/battle/90213_battle_menu_popup_00_node.csb: "base_menu_line03_14" with "Slider_1",
  "Slider_1_0", "Slider_1_0_0" and "base_menu_frame05_43.text_1_0",
  "base_menu_frame05_43_0.text_1_0_0", "base_menu_frame05_43_0_0.text_1_0_0_0".
- csb/battle/90213_battle_menu_popup_01_node.csb: "base_menu_line02_13_0" with
  "option_frame02_57_0_1_0_0_0.check_2", "option_frame02_57_0_1_0_0_0_0.check_3",
  "option_frame02_57_0_1_0_0_0_0_0.check_4".
- csb/battle/90211_battle_status_popup_00_layer.csb: "popup_frame01_2" with "text_1"; "button_2".
- csb/battle/90204_battle_continuedenial_popup_00_layer.csb: "popup_frame01_2"; "button_1",
  "button_4".
- csb/battle/90201_battle_continue_popup_00_layer.csb (ticket), 90202_battle_continue_popup_01_layer.csb
  (stones) and 90203_battle_continue_popup_02_layer.csb (the store): "popup_frame01_2" with
  "Image_1_0_0.text_1_0_1_2" (the count held); "button_1" (decide), "button_4" (decline).
- csb/battle/90205_battle_store_popup_00_layer.csb: "popup_frame01_2" (the list stands in it at
  (20, 6), 240 points high); "button_2" (close).
- csb/battle/90205_battle_store_popup_01_node.csb: "Image_1" (one row, centred on the node's
  origin) with "Image_1_0.text_1_0_0_0_0" (stones), "Image_1_0_0_0.text_1_0_0_0_1_0_0" (message),
  "Image_1_0_0.text_1_0_0_0_1_0" (price) and "Button_1" (buy).
- csb/battle/90206_battle_stonestore_popup_layer.csb: "popup_frame01_2" with "Image_1_0_0.text_1_0"
  (stones added); "button_1" (OK).
"""
import make_art
from csb_writer import node, write_layout

W, H = 568, 320
FRAME = "image/UI/popup/popup_frame.png"
BUTTONS = {"gray": "image/UI/popup/button_gray.png", "blue": "image/UI/popup/button_blue.png",
           "orange": "image/UI/popup/button_orange.png"}
BROWN = [90, 60, 30]
DARK = [60, 50, 40]
WHITE = [255, 255, 255]
GOLD = [200, 140, 30]
PLATE = [255, 246, 228, 255]
BAND = [120, 84, 50, 255]
SLIDER_BAR = "image/battle/menu/slider_bar.png"
SLIDER_FILL = "image/battle/menu/slider_fill.png"
SLIDER_BALL = "image/battle/menu/slider_ball.png"
CHECK_OFF = "image/battle/menu/check_off.png"
CHECK_CROSS = "image/battle/menu/check_on.png"
SUPPORT_NONE = "image/battle/menu/support_none.png"
CHEST = "image/battle/menu/chest%d.png"
GOLD_COIN = "image/battle/menu/gold.png"


def text(name, s, x, y, size=10, colour=DARK, anchor=(0, 0.5), area=None, align="left"):
    fields = dict(text=s, fontSize=size, textColor=colour, anchor=list(anchor), position=[x, y])
    if area:
        fields.update(areaSize=list(area), hAlign=align, vAlign="center")
    return node("Text", name, **fields)


def panel(name, x, y, w, h, children):
    return node("Panel", name, backgroundImage=FRAME, scale9=True, capInsets=[15, 15, 18, 18], anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], children=children)


def box(name, x, y, w, h, colour=PLATE, children=None, anchor=(0.5, 0.5)):
    return node("Panel", name, backgroundColor=list(colour), anchor=list(anchor), position=[x, y], size=[w, h],
                children=children)


def button(name, label, x, y, colour="gray", w=112, h=30):
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], title=label, titleFontSize=11, titleColor=WHITE)


def layer(name, children):
    return node("Node", name, size=[W, H], anchor=[0, 0], children=children)


def section(name, w, h, children):
    """A column section: the frame "Image_8" centred on the section's origin."""
    return node("Node", name, children=[box("Image_8", 0, 0, w, h, children=children)])


def pictures():
    bar = make_art.Image(240, 16)
    bar.round_rect(0, 0, 240, 16, 8, (90, 70, 50, 255))
    bar.round_rect(2, 2, 238, 14, 6, (200, 190, 170, 255))
    bar.save(SLIDER_BAR)
    fill = make_art.Image(240, 16)
    fill.round_rect(2, 2, 238, 14, 6, (240, 150, 40, 255))
    fill.save(SLIDER_FILL)
    ball = make_art.Image(36, 36)
    ball.ellipse(18, 18, 17, 17, (90, 60, 30, 255))
    ball.ellipse(18, 18, 14, 14, (255, 230, 150, 255))
    ball.save(SLIDER_BALL)
    off = make_art.Image(40, 40)
    off.round_rect(0, 0, 40, 40, 8, (90, 60, 30, 255))
    off.round_rect(4, 4, 36, 36, 6, (255, 250, 240, 255))
    off.save(CHECK_OFF)
    cross = make_art.Image(40, 40)
    for i in range(14):  # a tick: down-right, then up-right
        cross.rect(8 + i, 18 + i // 2, 13 + i, 24 + i // 2, (220, 70, 40, 255))
    for i in range(16):
        cross.rect(20 + i, 24 - i, 25 + i, 30 - i, (220, 70, 40, 255))
    cross.save(CHECK_CROSS)
    none = make_art.Image(84, 84)
    none.round_rect(0, 0, 84, 84, 10, (120, 110, 100, 255))
    none.ellipse(42, 32, 16, 16, (170, 160, 150, 255))
    none.ellipse(42, 78, 30, 24, (170, 160, 150, 255))
    none.save(SUPPORT_NONE)
    for n, colour in ((1, (170, 110, 60, 255)), (2, (190, 200, 210, 255)), (3, (240, 190, 40, 255))):
        chest = make_art.Image(40, 32)
        chest.round_rect(0, 6, 40, 32, 4, (80, 50, 20, 255))
        chest.round_rect(3, 9, 37, 29, 3, colour)
        chest.round_rect(0, 0, 40, 12, 5, (80, 50, 20, 255))
        chest.round_rect(3, 3, 37, 10, 3, colour)
        chest.rect(17, 12, 23, 20, (60, 40, 20, 255))
        chest.save(CHEST % n)
    coin = make_art.Image(32, 32)
    coin.ellipse(16, 16, 15, 15, (150, 100, 10, 255))
    coin.ellipse(16, 16, 12, 12, (250, 210, 60, 255))
    coin.save(GOLD_COIN)


def menu():
    buttons = [button("button_3", "オプション", 500, 236, "blue"), button("button_4", "ステータス", 500, 196, "blue"),
               button("button_5", "リタイア", 500, 156, "orange"), button("button_6", "閉じる", 500, 64)]
    frame = panel("popup_frame01_2", 208, 153, 395, 282, [text("title", "メニュー", 197, 265, 13, BROWN, anchor=(0.5, 0.5))])
    write_layout("csb/battle/90212_battle_menu_popup_00_layer.csb",
                 layer("90212_battle_menu_popup_00_layer", [frame] + buttons))

    w = 340

    def counter(name, picture, x, value="0"):
        return box(name, x, 18, 70, 26, [255, 255, 255, 255], [
            node("Sprite", "icon", image=picture, position=[14, 13], scale=0.6),
            text("text_1_0_0_0_0_1_0", value, 64, 13, 10, DARK, anchor=(1, 0.5))])

    info = section("90212_battle_menu_popup_00_node", w, 112, [
        box("band", w / 2, 100, w, 22, BAND),
        text("caption", "クエスト情報", 10, 100, 10, WHITE),
        text("text_1_0", "", 10, 78, 11, BROWN),
        text("text_1_0_0", "", 10, 60, 10, DARK),
        text("wave_caption", "WAVE", 236, 60, 9, GOLD),
        text("text_1_0_0_0_0", "0", 292, 60, 11, DARK, anchor=(1, 0.5)),
        text("wave_slash", "/", 296, 60, 11, DARK),
        text("text_1_0_0_0_0_1", "0", 304, 60, 11, DARK),
        counter("Image_10_0_0_0", GOLD_COIN, 48),
        counter("Image_10_0_0", CHEST % 3, 128),
        counter("Image_10_0", CHEST % 2, 208),
        counter("Image_10", CHEST % 1, 288)])
    write_layout("csb/battle/90212_battle_menu_popup_00_node.csb", info)

    ranks = [node("Sprite", "rank_icon%d" % n, position=[310, 76], image="image/UI/icon/00_base/rank_icon%d.png" % n,
                  scale=0.5, visible=False) for n in range(1, 5)]
    esoteric = section("90212_battle_menu_popup_01_node", w, 104, [
        box("band", w / 2, 92, w, 22, BAND),
        text("caption", "奥義", 10, 92, 10, WHITE),
        text("text_1_0_0_1", "", 10, 72, 8, DARK),
        text("text_1_0_0_0", "", 10, 58, 12, BROWN),
        box("frame11", 272, 58, 60, 18, [255, 255, 255, 255], [
            text("chant_caption", "詠唱", 4, 9, 8, GOLD),
            text("text_1_0_0_2", "", 56, 9, 9, DARK, anchor=(1, 0.5))]),
        box("Image_34_0_0_0_0", w / 2, 24, w - 16, 32, [255, 255, 255, 255], [
            text("text_1_0_0", "", 6, 16, 8, DARK, area=(w - 28, 28))])] + ranks)
    write_layout("csb/battle/90212_battle_menu_popup_01_node.csb", esoteric)

    support = section("90212_battle_menu_popup_02_node", w, 96, [
        box("band", w / 2, 84, w, 22, BAND),
        text("caption", "サポートキャラクター", 10, 84, 10, WHITE),
        box("Image_34_0_0", 44, 38, 56, 56, [255, 255, 255, 0], [
            node("Sprite", "Image_35", image=SUPPORT_NONE, position=[28, 28], scale=0.6)]),
        box("Image_34_0_0_0_0_0_0", 44, 38, 56, 56, [255, 255, 255, 0], [
            node("Sprite", "Image_35", image="image/battle/battle_icon07.png", position=[28, 28], scale=0.6)]),
        text("note", "バトル中に一度だけ助けに来てくれます。", 84, 38, 9, DARK)])
    write_layout("csb/battle/90212_battle_menu_popup_02_node.csb", support)

    notes = section("90212_battle_menu_popup_03_node", w, 64, [
        box("band", w / 2, 52, w, 22, BAND),
        text("caption", "ご注意", 10, 52, 10, WHITE),
        text("note", "リタイアするとクエストは失敗となり、\n消費したAPは戻りません。", 10, 20, 9, DARK)])
    write_layout("csb/battle/90212_battle_menu_popup_03_node.csb", notes)


def options():
    frame = panel("popup_frame01_2", 208, 153, 395, 282, [text("title", "オプション", 197, 265, 13, BROWN, anchor=(0.5, 0.5))])
    write_layout("csb/battle/90213_battle_menu_popup_01_layer.csb",
                 layer("90213_battle_menu_popup_01_layer", [frame, button("button_2", "閉じる", 500, 64)]))

    # The section is 408.5 x 134 points around its origin; the column shows its middle 363.
    rows = []
    for i, (caption, slider, frame_name, label) in enumerate((
            ("BGM", "Slider_1", "base_menu_frame05_43", "text_1_0"),
            ("効果音", "Slider_1_0", "base_menu_frame05_43_0", "text_1_0_0"),
            ("ボイス", "Slider_1_0_0", "base_menu_frame05_43_0_0", "text_1_0_0_0"))):
        y = 84 - i * 36
        rows += [text("caption%d" % i, caption, 10, y, 10, BROWN),
                 node("Slider", slider, bar=SLIDER_BAR, progressBar=SLIDER_FILL, ball=SLIDER_BALL, anchor=[0.5, 0.5],
                      position=[176, y], size=[200, 14], percent=0),
                 box(frame_name, 306, y, 40, 22, [255, 255, 255, 255], [
                     text(label, "0", 20, 11, 11, DARK, anchor=(0.5, 0.5))])]
    volume = node("Node", "90213_battle_menu_popup_00_node", children=[
        box("base_menu_line03_14", 0, 0, 340, 122, PLATE, [
            box("band", 170, 110, 340, 22, BAND), text("band_caption", "音量", 10, 110, 10, WHITE)] + rows)])
    write_layout("csb/battle/90213_battle_menu_popup_00_node.csb", volume)

    # The switch section is 408.5 x 213 points around its origin.
    switches = []
    for i, (frame_name, check, caption, note) in enumerate((
            ("option_frame02_57_0_1_0_0_0", "check_2", "オート", "コマンドを自動で選びます"),
            ("option_frame02_57_0_1_0_0_0_0", "check_3", "オート継続", "次のバトルでもオートを続けます"),
            ("option_frame02_57_0_1_0_0_0_0_0", "check_4", "オート時スキル使用", "オート中もスキルを使います"))):
        y = 150 - i * 56
        switches.append(box(frame_name, 170, y, 324, 48, [255, 255, 255, 255], [
            node("CheckBox", check, background=CHECK_OFF, cross=CHECK_CROSS, anchor=[0.5, 0.5], position=[24, 24],
                 size=[24, 24]),
            text("caption", caption, 46, 32, 11, BROWN),
            text("note", note, 46, 14, 8, DARK)]))
    buttons = node("Node", "90213_battle_menu_popup_01_node", children=[
        box("base_menu_line02_13_0", 0, 0, 340, 200, PLATE, [
            box("band", 170, 188, 340, 22, BAND), text("band_caption", "オート設定", 10, 188, 10, WHITE)] + switches)])
    write_layout("csb/battle/90213_battle_menu_popup_01_node.csb", buttons)


def status():
    # The lists stand in the panel at (16, 134) and (16, 18), each 167 x 82 points.
    inner = [text("text_1", "", 100, 238, 12, BROWN, anchor=(0.5, 0.5)),
             box("raised_band", 100, 222, 176, 16, [200, 90, 50, 255], [text("caption", "上昇", 6, 8, 9, WHITE)]),
             box("raised_frame", 16, 134, 167, 82, [255, 255, 255, 255], anchor=(0, 0)),
             box("lowered_band", 100, 106, 176, 16, [60, 100, 190, 255], [text("caption", "低下・状態異常", 6, 8, 9, WHITE)]),
             box("lowered_frame", 16, 18, 167, 82, [255, 255, 255, 255], anchor=(0, 0))]
    frame = panel("popup_frame01_2", 250, 150, 200, 256, inner)
    write_layout("csb/battle/90211_battle_status_popup_00_layer.csb",
                 layer("90211_battle_status_popup_00_layer", [frame, button("button_2", "閉じる", 520, 300, w=80, h=26)]))


def continue_denial():
    inner = [text("title", "確認", 170, 128, 13, BROWN, anchor=(0.5, 0.5)),
             text("text", "バトルをリタイアしますか？\nリタイアするとクエストは失敗となり、\n消費したAPは戻りません。",
                  170, 74, 10, DARK, anchor=(0.5, 0.5), area=(300, 80), align="center")]
    frame = panel("popup_frame01_2", W / 2, 180, 340, 150, inner)
    write_layout("csb/battle/90204_battle_continuedenial_popup_00_layer.csb",
                 layer("90204_battle_continuedenial_popup_00_layer", [
                     frame, button("button_1", "リタイアする", W / 2 - 70, 76, "orange"),
                     button("button_4", "キャンセル", W / 2 + 70, 76)]))


STONE = "image/header/icon_stone.png"
TICKET = "image/battle/menu/continue_ticket.png"


def continue_pictures():
    ticket = make_art.Image(48, 32)
    ticket.round_rect(0, 0, 48, 32, 5, (150, 60, 40, 255))
    ticket.round_rect(3, 3, 45, 29, 4, (250, 210, 120, 255))
    for y in range(6, 27, 4):
        ticket.rect(34, y, 36, y + 2, (150, 60, 40, 255))
    ticket.ellipse(18, 16, 8, 8, (220, 90, 50, 255))
    ticket.save(TICKET)


def continue_offers():
    offers = [
        ("90201_battle_continue_popup_00_layer", TICKET, "コンティニューチケット",
         "コンティニューチケットを1枚使って\nコンティニューしますか？", "コンティニュー", "枚"),
        ("90202_battle_continue_popup_01_layer", STONE, "所持魔法石",
         "魔法石を1個使って\nコンティニューしますか？", "コンティニュー", "個"),
        ("90203_battle_continue_popup_02_layer", STONE, "所持魔法石",
         "魔法石が足りません。\n魔法石を購入してコンティニューしますか？", "購入する", "個"),
    ]
    for name, picture, caption, question, decide, unit in offers:
        held = box("Image_1_0_0", 170, 50, 220, 30, [255, 255, 255, 255], [
            node("Sprite", "icon", image=picture, position=[20, 15], scale=0.55),
            text("caption", caption, 40, 15, 9, DARK),
            text("text_1_0_1_2", "0", 190, 15, 12, BROWN, anchor=(1, 0.5)),
            text("unit", unit, 194, 15, 9, DARK)])
        inner = [text("title", "コンティニュー", 170, 148, 13, BROWN, anchor=(0.5, 0.5)),
                 text("text", question, 170, 104, 10, DARK, anchor=(0.5, 0.5), area=(300, 50), align="center"),
                 held]
        frame = panel("popup_frame01_2", W / 2, 184, 340, 170, inner)
        write_layout("csb/battle/%s.csb" % name, layer(name, [
            frame, button("button_1", decide, W / 2 - 70, 70, "orange"),
            button("button_4", "やめる", W / 2 + 70, 70)]))


def store():
    # A row is 400 x 56 points; the list shows 240 points of rows (four and a bit).
    inner = [text("title", "魔法石ショップ", 202, 262, 13, BROWN, anchor=(0.5, 0.5))]
    frame = panel("popup_frame01_2", 250, 154, 440, 278, inner)
    write_layout("csb/battle/90205_battle_store_popup_00_layer.csb",
                 layer("90205_battle_store_popup_00_layer", [frame, button("button_2", "閉じる", 520, 40, w=80, h=26)]))
    row = node("Node", "90205_battle_store_popup_01_node", children=[
        box("Image_1", 0, 0, 400, 56, [255, 255, 255, 255], [
            box("Image_1_0", 52, 28, 92, 44, PLATE, [
                node("Sprite", "icon", image=STONE, position=[18, 22], scale=0.6),
                text("text_1_0_0_0_0", "0", 84, 22, 13, BROWN, anchor=(1, 0.5))]),
            box("Image_1_0_0_0", 186, 28, 160, 44, [255, 255, 255, 0], [
                text("text_1_0_0_0_1_0_0", "", 0, 22, 9, DARK, area=(160, 44))]),
            box("Image_1_0_0", 300, 28, 60, 30, PLATE, [
                text("text_1_0_0_0_1_0", "", 30, 15, 11, DARK, anchor=(0.5, 0.5))]),
            button("Button_1", "購入", 364, 28, "orange", w=56, h=30)])])
    write_layout("csb/battle/90205_battle_store_popup_01_node.csb", row)
    added = box("Image_1_0_0", 170, 64, 200, 32, [255, 255, 255, 255], [
        node("Sprite", "icon", image=STONE, position=[24, 16], scale=0.6),
        text("text_1_0", "0", 160, 16, 13, BROWN, anchor=(1, 0.5)),
        text("unit", "個", 166, 16, 10, DARK)])
    inner = [text("title", "購入完了", 170, 128, 13, BROWN, anchor=(0.5, 0.5)),
             text("text", "魔法石を購入しました。\nコンティニューします。", 170, 100, 10, DARK, anchor=(0.5, 0.5),
                  area=(300, 36), align="center"), added]
    frame = panel("popup_frame01_2", W / 2, 180, 340, 150, inner)
    write_layout("csb/battle/90206_battle_stonestore_popup_layer.csb",
                 layer("90206_battle_stonestore_popup_layer", [frame, button("button_1", "OK", W / 2, 76, "orange")]))


def main():
    continue_pictures()
    continue_offers()
    store()
    pictures()
    menu()
    options()
    status()
    continue_denial()
