"""The party editor's and the support setting's layouts and pictures (subsystem 13), drawn by
make_character_art.py. The node names are the ones the screens bind:

- csb/chara/CharaPartySceneLayer.csb: the panels "theme" (cost and theme skills of normal mode),
  "party" (with "party_frame.node", the page view's holder) and "theme_setting" (cost and the three
  slot buttons), "theme_select" (the theme list with "theme_list.list_node" and its status texts),
  "party_no.text", and the thirteen buttons of the editor.
- csb/chara/CharaPartyItemLayer.csb: one page, slots "chara01" to "chara05" with "pedestal" (and
  its "rarity"), "element", "font_image01", "level_image", "font_image02", "cost_image".
- csb/chara/CharaPartyThemeItemLayer.csb: "theme_name" and the mark "selected".
- csb/chara/CharaCostOverPopupLayer.csb: "popup_frame" with "chara_image"; "party_button",
  "close_button".
- csb/chara/CharaPartyDetailPopupLayer.csb, ...HeadLayer.csb, ...CharaLayer.csb: the detail popup,
  its head block ("party_info", "theme_skill01" to "theme_skill03") and a member block ("chara").
- csb/chara/CharaGuestSettingSceneLayer.csb: "return_button" and "list_frame.frame01" to
  "frame03", each with "select_button.node", "name_frame" (text and limit marks), kind, element and
  the four statuses.
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from make_character_art import (BUTTONS, ELEMENT_COLOURS, INSETS, RARITY_COLOURS, RED, WHITE, H, W, backdrop, button,
                                layer, plate, text)

PAGE = 241.5
KIND_COLOURS = [(120, 110, 100), (180, 80, 60), (70, 120, 180), (90, 150, 80), (160, 120, 60), (150, 80, 160)]


def holder(name, x, y, w=0, h=0, children=None, visible=True):
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[w, h], visible=visible, children=children)


def cost_frame(name, x, y):
    return plate(name, x, y, 170, 26, children=[
        text("caption", "コスト", 10, 13, 9, anchor=(0, 0.5)),
        text("now", "0", 110, 13, 11, anchor=(1, 0.5)),
        text("slash", "/", 118, 13, 11),
        text("max", "0", 126, 13, 11, anchor=(0, 0.5))])


# ---- the editor ----

def party_screen():
    themes = [cost_frame("cost_frame", 96, 214)]
    for i in range(3):
        y = 172 - i * 56
        themes.append(plate("theme%02d" % (i + 1), 96, y, 180, 50, children=[
            text("name", "", 90, 36, 10, area=(170, 16)),
            text("description", "", 90, 15, 8, area=(170, 22))]))
    theme = holder("theme", 0, 0, W, H, themes)
    party = holder("party", 197.875, 0, W, H, [
        plate("party_frame", 130, 128, 256, 250, children=[node("Node", "node", anchor=[0.5, 0.5], position=[128, 125])])])
    slots = [cost_frame("cost", 150, 228)]
    for i in range(3):
        y = 188 - i * 58
        slots.append(node("Node", "theme%02d" % (i + 1), anchor=[0, 0], position=[0, y], size=[300, 54], children=[
            button("button", "", 150, 12, "blue", w=280, h=24, children=[text("name", "－－－", 140, 12, 10, WHITE)]),
            text("description", "", 150, -12, 8, area=(280, 20))]))
    theme_setting = holder("theme_setting", W, 0, W, H, slots)
    select = holder("theme_select", 0, 0, W, H, visible=False, children=[
        plate("theme_list", 140, 138, 200, 210, children=[node("Node", "list_node", anchor=[0.5, 0.5],
                                                               position=[100, 105])]),
        plate("status", 400, 138, 300, 120, children=[
            node("Node", "detail", anchor=[0, 0], position=[10, 70], size=[280, 40], children=[
                text("text", "", 140, 20, 10, area=(280, 36))]),
            node("Node", "description", anchor=[0, 0], position=[10, 10], size=[280, 56], children=[
                text("text", "", 140, 28, 9, area=(280, 52))])])])
    buttons = [
        button("theme_button", "テーマスキル", 510, 200, "orange"),
        button("detail_button", "詳細", 510, 166, "blue"),
        button("change_button", "入れ替え", 510, 132, "blue"),
        button("return_home_button", "ホーム", 510, 26),
        button("return_back_button", "戻る", 510, 26),
        button("page_back_button", "<", 210, 128, w=28, h=48),
        button("page_next_button", ">", 446, 128, w=28, h=48),
        button("decision_button", "決定", 420, 22, "orange", visible=False),
        button("leave_button", "おまかせ", 310, 22, "blue", visible=False),
        button("back_button", "戻る", 510, 22, visible=False),
    ]
    label = plate("party_no", 66, 248, 120, 22, children=[text("text", "", 60, 11, 11)])
    write_layout("csb/chara/CharaPartySceneLayer.csb",
                 layer("CharaPartySceneLayer", [backdrop(), theme, party, theme_setting, select, label] + buttons))


def party_page():
    # Each slot node has no size: its children sit around its centre, where the character stands.
    places = [(44, 150), (121, 150), (198, 150), (82, 56), (160, 56)]
    slots = []
    for i, (x, y) in enumerate(places):
        slots.append(node("Node", "chara%02d" % (i + 1), anchor=[0.5, 0.5], position=[x, y], size=[0, 0], children=[
            node("Sprite", "pedestal", image="image/UI/icon/07_chara/chara_icon01.png", anchor=[0.5, 0.5],
                 position=[0, 0], children=[
                     node("Sprite", "rarity", image="image/UI/icon/07_chara/chara_icon06.png", anchor=[0.5, 0.5],
                          position=[30, 4], visible=False)]),
            node("Sprite", "element", image="image/chara/element/chara_other09.png", anchor=[0.5, 0.5],
                 position=[-26, 62], scale=0.6, visible=False),
            node("Sprite", "font_image01", image="image/UI/chara/party_font_lv.png", anchor=[1, 0.5],
                 position=[-2, -18], scale=0.6, visible=False),
            node("Node", "level_image", anchor=[0, 0.5], position=[2, -18], size=[30, 12], visible=False),
            node("Sprite", "font_image02", image="image/UI/chara/party_font_cost.png", anchor=[1, 0.5],
                 position=[-2, -18], scale=0.6, visible=False),
            node("Node", "cost_image", anchor=[0, 0.5], position=[2, -18], size=[30, 12], visible=False)]))
    write_layout("csb/chara/CharaPartyItemLayer.csb",
                 node("Node", "CharaPartyItemLayer", size=[PAGE, PAGE], anchor=[0, 0], children=slots))
    cell = node("Node", "CharaPartyThemeItemLayer", size=[181, 30], anchor=[0, 0], children=[
        node("Image", "plate", image=BUTTONS["blue"], scale9=True, capInsets=INSETS, anchor=[0, 0], position=[2, 2],
             size=[177, 26]),
        text("theme_name", "", 14, 15, 10, WHITE, anchor=(0, 0.5)),
        node("Sprite", "selected", image="image/UI/chara/pull_down_selected.png", anchor=[0.5, 0.5],
             position=[164, 15], visible=False)])
    write_layout("csb/chara/CharaPartyThemeItemLayer.csb", cell)


def cost_over_popup():
    pw, ph = 360, 180
    inner = [text("title", "コストオーバー", pw / 2, ph - 18, 12, RED),
             node("Sprite", "chara_image", image="image/UI/chara/cost_over.png", anchor=[0.5, 0.5], position=[60, 80]),
             text("message", "パーティのコストが\n上限を超えています。\nメンバーを見直してください。", 220, 84, 10,
                  area=(220, 70))]
    root = layer("CharaCostOverPopupLayer", [
        plate("popup_frame", W / 2, 180, pw, ph, children=inner),
        button("party_button", "パーティ編成", W / 2 - 70, 64, "orange", w=120),
        button("close_button", "閉じる", W / 2 + 70, 64, "gray", w=120)])
    write_layout("csb/chara/CharaCostOverPopupLayer.csb", root)


# ---- the detail popup ----

BLOCK_W = 354.5


def numbered(name, caption, x, y, value="0", width=80, value_name="num"):
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[width, 14], children=[
        text("caption", caption, 0, 7, 8, anchor=(0, 0.5)),
        text(value_name, value, width, 7, 9, anchor=(1, 0.5))])


def detail_popup():
    root = layer("CharaPartyDetailPopupLayer", [
        plate("popup_frame", W / 2, 166, 390, 292, children=[
            node("Node", "title_frame01", anchor=[0, 0], position=[0, 262], size=[390, 24], children=[
                text("text", "パーティ詳細", 195, 12, 12)]),
            node("Node", "list_node", anchor=[0.5, 0.5], position=[188, 138], size=[BLOCK_W, 230])]),
        button("close_button", "閉じる", 510, 26)])
    write_layout("csb/chara/CharaPartyDetailPopupLayer.csb", root)

    head_h = 128
    elements = [node("Node", "element%02d" % (i + 1), anchor=[0, 0], position=[10 + i * 56, 56], size=[50, 16],
                     children=[node("Sprite", "icon", image="image/chara/element/chara_other%02d.png" % e,
                                    anchor=[0.5, 0.5], position=[8, 8], scale=0.5),
                               text("num", "0", 46, 8, 10, anchor=(1, 0.5))])
                for i, e in enumerate((9, 8, 6, 7, 5, 4))]
    info = node("Node", "party_info", anchor=[0, 0], position=[0, 0], size=[BLOCK_W, head_h], children=[
        numbered("avg_level", "平均Lv", 10, 106, width=100),
        node("Node", "sum_cost", anchor=[0, 0], position=[130, 106], size=[140, 14], children=[
            text("caption", "コスト", 0, 7, 8, anchor=(0, 0.5)),
            text("now", "0", 80, 7, 9, anchor=(1, 0.5)), text("slash", "/", 86, 7, 9),
            text("max", "0", 92, 7, 9, anchor=(0, 0.5))]),
        numbered("sum_hp", "体力", 10, 84, width=76), numbered("sum_atk", "攻撃", 96, 84, width=76),
        numbered("sum_def", "防御", 182, 84, width=76), numbered("sum_act", "行動", 268, 84, width=76)] + elements)
    skills = [node("Node", "theme_skill%02d" % (i + 1), anchor=[0, 0], position=[10 + i * 114, 6], size=[110, 44],
                   children=[text("name", "", 55, 32, 9, area=(108, 14)),
                             text("description", "", 55, 12, 8, area=(108, 22))]) for i in range(3)]
    write_layout("csb/chara/CharaPartyDetailPopupHeadLayer.csb",
                 node("Node", "CharaPartyDetailPopupHeadLayer", size=[BLOCK_W, head_h], anchor=[0, 0],
                      children=[plate("frame", BLOCK_W / 2, head_h / 2, BLOCK_W - 4, head_h - 4), info] + skills))

    chara_h = 128
    chara = node("Node", "chara", anchor=[0, 0], position=[0, 0], size=[BLOCK_W, chara_h], children=[
        node("Node", "node", anchor=[0.5, 0.5], position=[50, 64], size=[80, 110]),
        node("Node", "name", anchor=[0, 0], position=[96, 104], size=[150, 16], children=[
            text("text", "", 0, 8, 11, anchor=(0, 0.5))]),
        numbered("level", "Lv", 96, 86, width=60), numbered("cost", "コスト", 170, 86, width=70),
        node("Node", "kind", anchor=[0, 0], position=[250, 86], size=[90, 14], children=[
            text("kind", "", 90, 7, 9, anchor=(1, 0.5))]),
        node("Node", "element", anchor=[0, 0], position=[250, 104], size=[90, 14], children=[
            text("element", "", 90, 7, 9, anchor=(1, 0.5))]),
        numbered("hp", "体力", 96, 68, width=56), numbered("atk", "攻撃", 160, 68, width=56),
        numbered("def", "防御", 224, 68, width=56), numbered("act", "行動", 288, 68, width=56)] + [
        node("Sprite", "rarity%02d" % (i + 1), image="image/UI/chara/rarity%02d.png" % (i + 1), anchor=[0.5, 0.5],
             position=[50, 12], scale=0.6, visible=False) for i in range(5)] + [
        node("Node", "limit", anchor=[0, 0], position=[10, 112], size=[80, 14], children=[
            node("Node", "limit%02d" % (i + 1), anchor=[0.5, 0.5], position=[8 + i * 18, 7], size=[14, 14], children=[
                node("Sprite", "icon", image="image/UI/chara/limit_icon.png", anchor=[0.5, 0.5], position=[7, 7],
                     scale=0.45, visible=False)]) for i in range(4)]),
        node("Node", "skill", anchor=[0, 0], position=[96, 24], size=[250, 40], children=[
            text("name", "", 0, 32, 9, anchor=(0, 0.5)),
            text("level_caption", "Lv", 150, 32, 8, anchor=(0, 0.5)),
            text("level", "", 166, 32, 9, anchor=(0, 0.5)),
            text("use_caption", "ゲージ", 196, 32, 8, anchor=(0, 0.5)),
            text("use_num", "", 248, 32, 9, anchor=(1, 0.5)),
            text("description", "", 0, 12, 8, anchor=(0, 0.5), area=(250, 20), align="left")])] + [
        node("Node", "thema%02d" % (i + 1), anchor=[0, 0], position=[96 + i * 42, 6], size=[40, 14], children=[
            text("text", "", 20, 7, 8)]) for i in range(6)])
    write_layout("csb/chara/CharaPartyDetailPopupCharaLayer.csb",
                 node("Node", "CharaPartyDetailPopupCharaLayer", size=[BLOCK_W, chara_h], anchor=[0, 0],
                      children=[plate("frame", BLOCK_W / 2, chara_h / 2, BLOCK_W - 4, chara_h - 4), chara]))


# ---- the support setting ----

def guest_screen():
    frames = []
    for i in range(3):
        x = 12 + i * 148
        frames.append(plate("frame%02d" % (i + 1), x, 16, 140, 232, anchor=(0, 0), children=[
            node("Button", "select_button", normal=BUTTONS["gray"], scale9=True, capInsets=INSETS, anchor=[0.5, 0.5],
                 position=[70, 176], size=[84, 84], children=[node("Node", "node", anchor=[0.5, 0.5],
                                                                   position=[42, 42])]),
            node("Node", "name_frame", anchor=[0, 0], position=[6, 110], size=[128, 24], children=[
                text("text", "", 64, 16, 10),
                ] + [node("Node", "limit%02d" % (j + 1), anchor=[0.5, 0.5], position=[40 + j * 16, 2], size=[14, 14],
                          children=[node("Sprite", "icon", image="image/UI/chara/limit_icon.png", anchor=[0.5, 0.5],
                                         position=[7, 7], scale=0.45, visible=False)]) for j in range(4)]),
            node("Node", "kind", anchor=[0, 0], position=[10, 86], size=[120, 14], children=[
                text("caption", "種族", 0, 7, 8, anchor=(0, 0.5)), text("kind", "", 120, 7, 9, anchor=(1, 0.5))]),
            node("Node", "element", anchor=[0, 0], position=[10, 68], size=[120, 14], children=[
                text("caption", "属性", 0, 7, 8, anchor=(0, 0.5)), text("element", "", 120, 7, 9, anchor=(1, 0.5))]),
            numbered("hp", "体力", 10, 50, value="", width=120), numbered("atk", "攻撃", 10, 34, value="", width=120),
            numbered("def", "防御", 10, 18, value="", width=120), numbered("act", "行動", 10, 2, value="", width=120)]))
    root = layer("CharaGuestSettingSceneLayer", [
        backdrop(), node("Node", "list_frame", anchor=[0, 0], position=[0, 0], size=[W, H], children=frames),
        text("caption", "サポートキャラクター", 510, 240, 10),
        button("return_button", "戻る", 510, 26)])
    write_layout("csb/chara/CharaGuestSettingSceneLayer.csb", root)


# ---- pictures ----

def pictures():
    for kind, colour in enumerate(KIND_COLOURS):
        img = make_art.Image(120, 40)
        img.ellipse(60, 20, 58, 18, (60, 44, 30, 255))
        img.ellipse(60, 18, 54, 15, colour + (255,))
        number = 1 + kind if kind < 5 else 11
        img.save("image/UI/icon/07_chara/chara_icon%02d.png" % number)
    for i, colour in enumerate(RARITY_COLOURS):
        img = make_art.Image(44, 16)
        img.round_rect(0, 0, 44, 16, 6, colour + (255,))
        for star in range(i + 1):
            img.ellipse(6 + star * 8, 8, 3, 3, (255, 255, 255, 255))
        img.save("image/UI/icon/07_chara/chara_icon%02d.png" % (6 + i))
    for element, number in ((1, 9), (2, 8), (3, 6), (4, 7), (5, 5), (6, 4)):
        img = make_art.Image(32, 32)
        img.ellipse(16, 16, 15, 15, (255, 255, 255, 255))
        img.ellipse(16, 16, 12, 12, ELEMENT_COLOURS[element] + (255,))
        img.save("image/chara/element/chara_other%02d.png" % number)
    for name, word in (("party_font_lv", "LV"), ("party_font_cost", "COST")):
        img = make_art.Image(8 + len(word) * 12, 20)
        ui_frame_art.centred_text(img, word, img.w // 2, 10, 2, (255, 255, 255, 255))
        img.save("image/UI/chara/%s.png" % name)
    face = make_art.Image(120, 120)
    face.ellipse(60, 60, 56, 56, (240, 200, 170, 255))
    face.ellipse(40, 50, 7, 9, (60, 40, 30, 255))
    face.ellipse(80, 50, 7, 9, (60, 40, 30, 255))
    face.rect(36, 84, 84, 90, (160, 60, 50, 255))
    face.save("image/UI/chara/cost_over.png")
    mask = make_art.Image(160, 220)
    mask.round_rect(0, 0, 160, 220, 24, (255, 255, 255, 255))
    mask.save("image/chara/mask_party_detail.png")


def main():
    party_screen()
    party_page()
    cost_over_popup()
    detail_popup()
    guest_screen()
    pictures()


if __name__ == "__main__":
    main()
