"""The records facility's degree and record screens, for make_social_art.py: the degrees by kind,
the degree list with its row and its two popups, the play record with its caption and value
rows, the area-clear record with its row, the theme-skill list; the degree frames and marks.

Layouts go through csb_writer.py and pictures through make_art.py's PNG writer. The node names
here are the ones the screens' code binds:

- csb/land/LandDegreeSceneLayer.csb: "frame" with "chara_button", "mission_button" and
  "event_button", each with the count "num"; "return_button".
- csb/land/LandDegreeListSceneLayer.csb: "frame" with "list_node" (283 x 205.25); "return_button".
- csb/land/LandDegreeListItemLayer.csb: a 283 x 34 row of the halves "left" and "right", each
  with "name", "not_open", "frame1", "frame2", "frame3" and the mark "selected".
- csb/land/LandDegreeConditionPopupLayer.csb: "popup_frame" with "name" and "condition";
  "close_button".
- csb/land/LandDegreeSettingPopupLayer.csb: "popup_frame" with "detail_text"; "set_button",
  "close_button".
- csb/land/LandRecordSceneLayer.csb: "frame" with "list_node" (401 x 223); "return_button".
- csb/land/LandRecordTitleLayer.csb: "title"; csb/land/LandRecordItemLayer.csb: "frame" with
  "name" and "data".
- csb/land/LandAreaRecordSceneLayer.csb: "frame" with "node" (409 x 230); "return_button".
- csb/land/LandAreaRecordItemLayer.csb: a 409 x 124 row, "frame" with "name", the sprites
  "main_icon" and "chara_icon01".."chara_icon05", "level.num", "date.date", "date.time".
- csb/land/LandThemeListSceneLayer.csb: "theme_list" with "list_node" (181 x 185.285);
  "status" with "main_theme.text", "theme01".."theme04" (each with "text") and "detail.text";
  "next_button", "back_button", "return_button".
"""
import make_art
from csb_writer import node, write_layout
from make_character_art import BUTTONS, INK, INSETS, RED, W, WHITE, backdrop, layer, plate, text

DEGREE_FRAMES = {1: "image/land/degree/frame1.png", 2: "image/land/degree/frame2.png",
                 3: "image/land/degree/frame3.png"}
NOT_OPEN = "image/land/degree/not_open.png"
SELECTED = "image/land/degree/selected.png"
ICON_SLOT = "image/land/record/icon_slot.png"
BROWN = [110, 70, 30]
# Below the land's 36-point header.
TOP = 284


def labelled_button(name, caption, x, y, colour="gray", w=100, h=28):
    """A button whose caption is a text child "Text", as the land's other screens have them."""
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], children=[text("Text", caption, w / 2, h / 2, 11, WHITE)])


def title_plate(caption):
    return plate("title_plate", 130, TOP - 20, 220, 28, children=[text("text", caption, 110, 14, 13)])


def return_button():
    return labelled_button("return_button", "戻る", 508, 26)


# ---- degrees ----

def degree_screen():
    buttons = []
    for i, (name, caption, colour) in enumerate((("chara_button", "キャラクター称号", "orange"),
                                                 ("mission_button", "ミッション称号", "blue"),
                                                 ("event_button", "イベント称号", "gray"))):
        buttons.append(node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16],
                            anchor=[0.5, 0.5], position=[90 + i * 170, 110], size=[150, 130], children=[
                                text("caption", caption, 75, 96, 12, WHITE),
                                text("owned", "所持数", 75, 58, 9, WHITE),
                                text("num", "0", 75, 34, 18, WHITE)]))
    frame = node("Node", "frame", anchor=[0.5, 0.5], position=[W / 2, 140], size=[510, 220], children=buttons)
    write_layout("csb/land/LandDegreeSceneLayer.csb", layer("LandDegreeSceneLayer", [
        backdrop(), title_plate("称号"), frame, return_button()]))


def degree_half(name, x):
    w, h = 141.5, 34
    children = [
        node("Image", "not_open", image=NOT_OPEN, scale9=True, capInsets=[8, 8, 10, 10], anchor=[0.5, 0.5],
             position=[w / 2, h / 2], size=[w - 6, h - 6], visible=False),
    ]
    for rarity, image in DEGREE_FRAMES.items():
        children.append(node("Image", "frame%d" % rarity, image=image, scale9=True, capInsets=[8, 8, 10, 10],
                             anchor=[0.5, 0.5], position=[w / 2, h / 2], size=[w - 6, h - 6], visible=False))
    children += [
        text("name", "", w / 2, h / 2, 11, INK),
        node("Sprite", "selected", image=SELECTED, anchor=[0.5, 0.5], position=[w - 14, h - 10], visible=False),
    ]
    return node("Node", name, anchor=[0, 0], position=[x, 0], size=[w, h], children=children)


def degree_list():
    write_layout("csb/land/LandDegreeListItemLayer.csb", node("Node", "LandDegreeListItemLayer", size=[283, 34],
                                                               anchor=[0, 0], children=[degree_half("left", 0),
                                                                                         degree_half("right", 141.5)]))
    frame = plate("frame", 250, 132, 310, 232, children=[
        node("Node", "list_node", anchor=[0.5, 0.5], position=[155, 116], size=[283, 205.25])])
    notes = plate("note", 480, 170, 150, 110, children=[
        text("text", "称号をタッチすると\n設定できます。\n\n未獲得の称号は\n獲得条件を確認\nできます。", 75, 55, 9,
             area=(136, 100))])
    write_layout("csb/land/LandDegreeListSceneLayer.csb", layer("LandDegreeListSceneLayer", [
        backdrop(), title_plate("称号一覧"), frame, notes, return_button()]))


def degree_popups():
    panel_w, panel_h = 320, 170
    condition = plate("popup_frame", W / 2, 172, panel_w, panel_h, children=[
        text("heading", "獲得条件", panel_w / 2, panel_h - 22, 10, RED),
        text("name", "", panel_w / 2, panel_h - 48, 14, INK),
        text("condition", "", panel_w / 2, 62, 10, INK, area=(panel_w - 40, 60))])
    write_layout("csb/land/LandDegreeConditionPopupLayer.csb", layer("LandDegreeConditionPopupLayer", [
        condition, labelled_button("close_button", "閉じる", W / 2, 64)]))
    setting = plate("popup_frame", W / 2, 172, panel_w, panel_h, children=[
        text("heading", "称号設定", panel_w / 2, panel_h - 22, 13, BROWN),
        text("detail_text", "", panel_w / 2, 96, 10, INK, area=(panel_w - 40, 56)),
        text("question", "この称号を設定しますか？", panel_w / 2, 40, 10, INK)])
    write_layout("csb/land/LandDegreeSettingPopupLayer.csb", layer("LandDegreeSettingPopupLayer", [
        setting, labelled_button("set_button", "設定する", W / 2 - 70, 64, "orange"),
        labelled_button("close_button", "閉じる", W / 2 + 70, 64)]))


# ---- the play record ----

def record_screens():
    frame = plate("frame", 236, 132, 430, 238, children=[
        node("Node", "list_node", anchor=[0.5, 0.5], position=[215, 119], size=[401, 223])])
    write_layout("csb/land/LandRecordSceneLayer.csb", layer("LandRecordSceneLayer", [
        backdrop(), title_plate("プレイ記録"), frame, return_button()]))
    caption = node("Image", "plate", image=BUTTONS["blue"], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0, 0],
                   position=[2, 2], size=[397, 22])
    write_layout("csb/land/LandRecordTitleLayer.csb", node("Node", "LandRecordTitleLayer", size=[401, 26],
                                                           anchor=[0, 0], children=[
                                                               caption, text("title", "", 14, 13, 11, WHITE,
                                                                             anchor=(0, 0.5))]))
    row = node("Panel", "frame", anchor=[0, 0], position=[6, 1], size=[389, 22], backgroundColor=[250, 243, 228, 255],
               children=[text("name", "", 10, 11, 10, INK, anchor=(0, 0.5)),
                         text("data", "", 380, 11, 10, BROWN, anchor=(1, 0.5))])
    write_layout("csb/land/LandRecordItemLayer.csb", node("Node", "LandRecordItemLayer", size=[401, 24], anchor=[0, 0],
                                                          children=[row]))


# ---- the area-clear record ----

def area_record_screens():
    frame = plate("frame", 240, 132, 434, 244, children=[
        node("Node", "node", anchor=[0.5, 0.5], position=[217, 122], size=[409, 230])])
    write_layout("csb/land/LandAreaRecordSceneLayer.csb", layer("LandAreaRecordSceneLayer", [
        backdrop(), title_plate("エリアクリア記録"), frame, return_button()]))
    icons = [node("Sprite", "chara_icon%02d" % (i + 1), image=ICON_SLOT, anchor=[0.5, 0.5],
                  position=[128 + i * 56, 42], scale=0.75) for i in range(5)]
    inner = [
        text("name", "", 12, 100, 12, INK, anchor=(0, 0.5)),
        node("Sprite", "main_icon", image=ICON_SLOT, anchor=[0.5, 0.5], position=[50, 56]),
        node("Node", "level", anchor=[0, 0], position=[20, 11], children=[
            text("caption", "Lv", 0, 0, 9, RED, anchor=(0, 0.5)),
            text("num", "", 58, 0, 10, INK, anchor=(1, 0.5))]),
        node("Node", "date", anchor=[0, 0], position=[300, 100], children=[
            text("date", "", 0, 0, 9, BROWN, anchor=(0, 0.5)),
            text("time", "", 62, 0, 9, BROWN, anchor=(0, 0.5))]),
    ] + icons
    frame = node("Image", "frame", image=FRAME_ROW, scale9=True, capInsets=[15, 15, 18, 18], anchor=[0, 0],
                 position=[2, 2], size=[405, 120], children=inner)
    write_layout("csb/land/LandAreaRecordItemLayer.csb", node("Node", "LandAreaRecordItemLayer", size=[409, 124],
                                                              anchor=[0, 0], children=[frame]))


FRAME_ROW = "image/UI/popup/popup_frame.png"


# ---- the theme-skill list ----

def theme_list_screen():
    theme_list = plate("theme_list", 118, 142, 200, 214, children=[
        node("Node", "list_node", anchor=[0.5, 0.5], position=[100, 107], size=[181, 185.285])])
    slots = [plate("theme%02d" % (i + 1), 82 + (i % 2) * 136, 128 - (i // 2) * 30, 128, 26, image=BUTTONS["gray"],
                   children=[text("text", "", 64, 13, 10, WHITE)]) for i in range(4)]
    status = plate("status", 400, 150, 300, 226, children=[
        text("main_caption", "発動テーマ", 14, 206, 9, RED, anchor=(0, 0.5)),
        plate("main_theme", 150, 182, 264, 28, image=BUTTONS["orange"], children=[
            text("text", "", 132, 14, 11, WHITE)]),
        text("target_caption", "対象テーマ", 14, 154, 9, RED, anchor=(0, 0.5)),
        text("detail_caption", "効果", 14, 70, 9, RED, anchor=(0, 0.5)),
        node("Node", "detail", anchor=[0, 0], position=[0, 6], size=[300, 54], children=[
            text("text", "", 150, 27, 10, INK, area=(272, 48))]),
    ] + slots)
    write_layout("csb/land/LandThemeListSceneLayer.csb", layer("LandThemeListSceneLayer", [
        backdrop(), title_plate("テーマスキル一覧"), theme_list, status,
        labelled_button("back_button", "前へ", 300, 26, "blue", w=80),
        labelled_button("next_button", "次へ", 400, 26, "blue", w=80),
        return_button()]))


# ---- pictures ----

def pictures():
    colours = {1: ((150, 95, 50), (215, 160, 110)), 2: ((120, 125, 140), (215, 220, 230)),
               3: ((170, 130, 20), (250, 220, 110))}
    for rarity, (edge, face) in colours.items():
        img = make_art.Image(40, 40)
        img.round_rect(0, 0, 40, 40, 8, edge + (255,))
        img.round_rect(3, 3, 37, 37, 6, face + (255,))
        img.save(DEGREE_FRAMES[rarity])
    img = make_art.Image(40, 40)
    img.round_rect(0, 0, 40, 40, 8, (40, 35, 50, 255))
    img.round_rect(3, 3, 37, 37, 6, (80, 75, 95, 255))
    img.save(NOT_OPEN)
    # The mark of the title worn: a white tick on a green disc.
    mark = make_art.Image(24, 24)
    mark.ellipse(12, 12, 11, 11, (255, 255, 255, 255))
    mark.ellipse(12, 12, 9, 9, (60, 170, 80, 255))
    for i in range(4):
        mark.rect(6 + i, 11 + i, 9 + i, 14 + i, (255, 255, 255, 255))
    for i in range(7):
        mark.rect(10 + i, 13 - i, 13 + i, 16 - i, (255, 255, 255, 255))
    mark.save(SELECTED)
    slot = make_art.Image(68, 68)
    slot.round_rect(0, 0, 68, 68, 8, (150, 140, 120, 255))
    slot.round_rect(3, 3, 65, 65, 6, (210, 200, 180, 255))
    slot.save(ICON_SLOT)


def main():
    degree_screen()
    degree_list()
    degree_popups()
    record_screens()
    area_record_screens()
    theme_list_screen()
    pictures()


if __name__ == "__main__":
    main()
