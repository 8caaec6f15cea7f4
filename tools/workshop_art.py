"""The layouts, movies and pictures of equipping's neighbours (subsystem 14), drawn by
make_equipment_art.py: the equipment sell list and its check popup, the refining screen with its
check and result popups, the slot enchanting screen with its check popup, their two movies, the
masks of the pictures and the coin and ring marks.

The node names are the ones the screens bind:

- csb/equip/EquipSellListSceneLayer.csb: "SellButton", "SortButton", "ReturnButton", "ListFrame",
  "InfoFrame" with "NowNumText" and "MaxNumText", "SortItemFrame.Text", "CoinFrame.NumNode",
  "RingFrame.NumNode".
- csb/equip/EquipSellCheckPopupLayer.csb: "PopupFrame" with "icon01" to "icon10",
  "CoinFrame.NumText", "RingFrame.NumText", "RarityText"; "SellButton", "CloseButton".
- csb/equip/EquipRefiningSceneLayer.csb and csb/equip/EquipSlotEnchantSceneLayer.csb:
  "RefiningButton" (or "EnchantButton"), "ReturnButton", "InfoFrame.Text";
  "EquipSelectFrame.SelectFrame" with "NameText" and the button "SelectButton" (with
  "IconNode"); "EquipFrame" with "IconNode", "RarityIcon01" to "RarityIcon03",
  "RefiningFrame.NumText", "AtkFrame.NumText", "CostFrame.NumText" and "SlotFrame.SlotIcon01" to
  "SlotFrame.SlotIcon04".
- csb/equip/EquipRefiningCheckPopupLayer.csb: "PopupFrame" with "PossessionFrame" and
  "ConsumeFrame" (each "NumText" and "CoinIcon"), "RefiningFrame.NowRefiningText" and
  "RefiningFrame.NextRefiningText"; "RefiningButton" (with "Text" and "NoneText"), "CloseButton".
- csb/equip/EquipRefiningResultPopupLayer.csb: "PopupFrame" with "SuccessText", "FailureText",
  "EquipNameText", "EquipFrame" with "ImageNode" and "Realityicon01" to "Realityicon03",
  "RefiningFrame.OldRefiningText" and "NewRefiningText", "AtkFrame.OldAtkText" and "NewAtkText";
  "RefiningButton", "CloseButton".
- csb/equip/EquipSlotEnchantCheckPopupLayer.csb: "PopupFrame" with "PossessionFrame.NumText",
  "ConsumeFrame.NumText", "SlotFrame.SlotIcon01" to "SlotIcon04" (each with the mark
  "Selected"); "EnchantButton" (with "Text" and "NoneText"), "CloseButton".

Movies (the root rests at its end; "start0_end" is raised where the opening ends, and the screen
then plays "success" or "fail"):
- flash/lwf/equip/equipment_refine/equipment_refine.lwf: images "graphic_icon.png" (the piece
  before) and "graphic_icon_next.png" (after), the main character's "chara_hime_body.png" and
  "chara_hime_head.png", and the anvil, hammer, spark and the two outcome words.
- flash/lwf/equip/equipment_slot_enchant/equipment_slot_enchant.lwf: the image "graphic_icon.png"
  (the piece as it now is), the main character's, the slot ring and the outcome words.
"""
import make_art
import ui_frame_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from make_character_art import RED, W, WHITE, backdrop, layer, plate, text
from make_equipment_art import EMPTY_SLOT, labelled_button, side_column, sprite

COIN = "image/UI/equip/coin_icon.png"
RING = "image/UI/equip/ring_icon.png"
MARK = "image/UI/equip/slot_selected.png"
SELECT = "image/UI/equip/select_frame.png"
RARITY = "image/UI/chara/rarity%02d.png"
GOLD = [150, 100, 20]


def number_row(name, caption, x, y, w=130, icon=None, value="0"):
    """A caption on the left, the number on the right (with a mark before it)."""
    children = [text("caption", caption, 0, 10, 9, anchor=(0, 0.5)),
                text("NumText", value, w, 10, 12, anchor=(1, 0.5))]
    if icon:
        children.append(sprite("CoinIcon", icon, w - 76, 10))
    return node("Node", name, anchor=[0, 0], position=[x, y], size=[w, 20], children=children)


# ---- the sale ----

def sell_list():
    frame = plate("ListFrame", 8, 56, 440, 198, anchor=(0, 0))
    totals = [
        plate("CoinFrame", 118, 30, 210, 32, children=[
            sprite("icon", COIN, 18, 16), text("caption", "売却額", 34, 16, 9, anchor=(0, 0.5)),
            node("Node", "NumNode", anchor=[0.5, 0.5], position=[150, 16], size=[100, 24])]),
        plate("RingFrame", 338, 30, 210, 32, children=[
            sprite("icon", RING, 18, 16), text("caption", "リング", 34, 16, 9, anchor=(0, 0.5)),
            node("Node", "NumNode", anchor=[0.5, 0.5], position=[150, 16], size=[100, 24])])]
    column = side_column(508) + [
        labelled_button("SellButton", "売却する", 508, 98, "orange"),
        labelled_button("ReturnButton", "戻る", 508, 26)]
    write_layout("csb/equip/EquipSellListSceneLayer.csb",
                 layer("EquipSellListSceneLayer", [backdrop(), frame] + totals + column))


def sell_popup():
    pw, ph = 440, 220
    icons = [node("Node", "icon%02d" % (i + 1), anchor=[0.5, 0.5], position=[60 + (i % 5) * 80, 150 - (i // 5) * 62],
                  size=[56, 56], scale=0.8, visible=False) for i in range(10)]
    inner = [text("title", "以下の装備を売却します", pw / 2, ph - 16, 11)] + icons + [
        number_row("CoinFrame", "売却額", 60, 40, 150),
        number_row("RingFrame", "リング", 240, 40, 150),
        text("RarityText", "レアな装備が含まれています", pw / 2, 18, 10, RED, visible=False)]
    root = layer("EquipSellCheckPopupLayer", [
        plate("PopupFrame", W / 2, 186, pw, ph, children=inner),
        labelled_button("SellButton", "売却する", W / 2 - 70, 46, "orange", w=120),
        labelled_button("CloseButton", "やめる", W / 2 + 70, 46, "gray", w=120)])
    write_layout("csb/equip/EquipSellCheckPopupLayer.csb", root)


# ---- the refining and slot enchanting screens ----

def work_screen(rel, root_name, button_name, caption, title):
    slots = [sprite("SlotIcon%02d" % (i + 1), EMPTY_SLOT, 14 + i * 26, 12, visible=False) for i in range(4)]
    equip = plate("EquipFrame", 8, 12, 300, 242, anchor=(0, 0), children=[
        # Below the frame's rule (at 232), not struck through by it.
        text("title", title, 150, 221, 11),
        node("Node", "IconNode", anchor=[0.5, 0.5], position=[150, 134], size=[160, 150]),
        node("Node", "SlotFrame", anchor=[0, 0], position=[176, 200], size=[112, 24], children=slots),
        number_row("RefiningFrame", "精錬値", 16, 40, 124),
        number_row("AtkFrame", "攻撃力", 160, 40, 124),
        number_row("CostFrame", "必要ゴールド", 16, 14, 268)] + [
        sprite("RarityIcon%02d" % (r + 1), RARITY % (r + 1), 36, 212, visible=False) for r in range(3)])
    select = node("Node", "EquipSelectFrame", anchor=[0, 0], position=[316, 132], size=[244, 96], children=[
        plate("SelectFrame", 0, 0, 244, 96, anchor=(0, 0), children=[
            node("Button", "SelectButton", normal=SELECT, anchor=[0.5, 0.5], position=[48, 48], size=[76, 76],
                 children=[
                     node("Node", "IconNode", anchor=[0.5, 0.5], position=[38, 38], size=[68, 68])]),
            # The hint stands where the chosen piece's name will: the name replaces it.
            text("NameText", "装備をえらぶ", 96, 48, 12, anchor=(0, 0.5))])])
    info = plate("InfoFrame", 438, 240, 244, 26, children=[text("Text", "", 122, 13, 10, RED)])
    root = layer(root_name, [
        backdrop(), equip, select, info,
        labelled_button(button_name, caption, 438, 96, "orange", w=160, h=40),
        labelled_button("ReturnButton", "戻る", 438, 38)])
    write_layout(rel, root)


def refining_check_popup():
    pw, ph = 380, 200
    inner = [
        text("title", "精錬しますか？", pw / 2, ph - 18, 12),
        node("Node", "RefiningFrame", anchor=[0, 0], position=[60, 118], size=[260, 30], children=[
            text("caption", "精錬値", 0, 15, 10, anchor=(0, 0.5)),
            text("NowRefiningText", "0", 120, 15, 16, anchor=(0.5, 0.5)),
            text("arrow", "→", 160, 15, 14),
            text("NextRefiningText", "0", 200, 15, 16, RED, anchor=(0.5, 0.5))]),
        number_row("PossessionFrame", "所持", 60, 76, 260, COIN),
        number_row("ConsumeFrame", "消費", 60, 48, 260, COIN)]
    root = layer("EquipRefiningCheckPopupLayer", [
        plate("PopupFrame", W / 2, 186, pw, ph, children=inner),
        labelled_button("RefiningButton", "精錬する", W / 2 - 70, 56, "orange", w=120, extra=[
            text("NoneText", "足りません", 60, 14, 11, WHITE, visible=False)]),
        labelled_button("CloseButton", "やめる", W / 2 + 70, 56, "gray", w=120)])
    write_layout("csb/equip/EquipRefiningCheckPopupLayer.csb", root)


def refining_result_popup():
    pw, ph = 420, 230
    equip = node("Node", "EquipFrame", anchor=[0, 0], position=[16, 40], size=[160, 150], children=[
        node("Node", "ImageNode", anchor=[0.5, 0.5], position=[80, 75], size=[154, 140])] + [
        sprite("Realityicon%02d" % (r + 1), RARITY % (r + 1), 22, 140, visible=False) for r in range(3)])

    def before_after(name, caption, y, old, new):
        return node("Node", name, anchor=[0, 0], position=[190, y], size=[210, 26], children=[
            text("caption", caption, 0, 13, 10, anchor=(0, 0.5)),
            text(old, "0", 110, 13, 14), text("arrow", "→", 145, 13, 12), text(new, "0", 185, 13, 14, RED)])

    inner = [
        equip,
        text("SuccessText", "精錬成功！", pw / 2, ph - 20, 16, RED, visible=False),
        text("FailureText", "精錬失敗…", pw / 2, ph - 20, 16, [60, 60, 140], visible=False),
        text("EquipNameText", "", 190, 160, 12, anchor=(0, 0.5)),
        text("suffix", "精錬値と攻撃力", 190, 138, 9, anchor=(0, 0.5)),
        before_after("RefiningFrame", "精錬値", 96, "OldRefiningText", "NewRefiningText"),
        before_after("AtkFrame", "攻撃力", 62, "OldAtkText", "NewAtkText")]
    root = layer("EquipRefiningResultPopupLayer", [
        plate("PopupFrame", W / 2, 178, pw, ph, children=inner),
        labelled_button("RefiningButton", "もう一度", W / 2 - 70, 40, "orange", w=120),
        labelled_button("CloseButton", "閉じる", W / 2 + 70, 40, "gray", w=120)])
    write_layout("csb/equip/EquipRefiningResultPopupLayer.csb", root)


def enchant_check_popup():
    pw, ph = 380, 210
    slots = [sprite("SlotIcon%02d" % (i + 1), EMPTY_SLOT, 20 + i * 40, 18, visible=False) for i in range(4)]
    for slot in slots:
        # Centred on the 14-point slot.
        slot["children"] = [sprite("Selected", MARK, 7, 7, visible=False)]
    inner = [
        text("title", "スロットを付与しますか？", pw / 2, ph - 18, 12),
        text("caption", "付与後のスロット", pw / 2, ph - 46, 9),
        node("Node", "SlotFrame", anchor=[0.5, 0.5], position=[pw / 2, ph - 80], size=[160, 36], children=slots),
        number_row("PossessionFrame", "所持", 60, 76, 260, COIN),
        number_row("ConsumeFrame", "消費", 60, 48, 260, COIN)]
    root = layer("EquipSlotEnchantCheckPopupLayer", [
        plate("PopupFrame", W / 2, 186, pw, ph, children=inner),
        labelled_button("EnchantButton", "付与する", W / 2 - 70, 52, "orange", w=120, extra=[
            text("NoneText", "足りません", 60, 14, 11, WHITE, visible=False)]),
        labelled_button("CloseButton", "やめる", W / 2 + 70, 52, "gray", w=120)])
    write_layout("csb/equip/EquipSlotEnchantCheckPopupLayer.csb", root)


# ---- movies ----

def clip(name, position, movie, **extra):
    out = {"name": name, "position": list(position), "movie": movie}
    out.update(extra)
    return out


def smith():
    """The main character at work: body and head, which their worn avatars dress."""
    return [clip("body", (120, 120), {"image": "chara_hime_body.png", "size": [90, 110]}),
            clip("head", (135, 70), {"image": "chara_hime_head.png", "size": [60, 60]})]


def outcome(start, length, word, extra):
    return [clip(word.split(".")[0], (214, 40), {"image": word, "size": [140, 44]}, **{"from": start, "to": start + length})] + extra


def refine_movie():
    images = ["graphic_icon.png", "graphic_icon_next.png", "chara_hime_body.png", "chara_hime_head.png",
              "anvil.png", "hammer.png", "spark.png", "word_success.png", "word_fail.png"]
    # 1-40 the hammer falls on the piece; 41-90 success (the new piece glows); 91-140 failure.
    root = {"frames": 140, "labels": {"start": 1, "success": 41, "fail": 91}, "events": {"40": ["start0_end"]},
            "stop": [90, 140], "children": smith() + [
                clip("anvil", (250, 200), {"image": "anvil.png", "size": [110, 60]}),
                clip("icon", (280, 150), {"image": "graphic_icon.png", "size": [52, 52]}, to=40),
                clip("hammer", (300, 40), {"image": "hammer.png", "size": [60, 60]},
                     keys=[[1, 330, 20], [20, 300, 100], [30, 330, 20], [40, 300, 100]], to=40),
                clip("spark", (270, 130), {"image": "spark.png", "size": [80, 80]}, **{"from": 20, "to": 40}),
                clip("next_icon", (280, 150), {"image": "graphic_icon_next.png", "size": [52, 52]},
                     keys=[[41, 280, 150], [60, 280, 110]], **{"from": 41, "to": 90}),
                clip("glow", (250, 80), {"image": "spark.png", "size": [110, 110]}, **{"from": 50, "to": 90}),
                clip("old_icon", (280, 150), {"image": "graphic_icon.png", "size": [52, 52]}, **{"from": 91, "to": 140}),
            ] + outcome(55, 35, "word_success.png", []) + outcome(105, 35, "word_fail.png", [])}
    write_movie("equip/equipment_refine/equipment_refine.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": images, "root": root})


def enchant_movie():
    images = ["graphic_icon.png", "chara_hime_body.png", "chara_hime_head.png", "slot_ring.png", "spark.png",
              "word_success.png", "word_fail.png"]
    root = {"frames": 140, "labels": {"start": 1, "success": 41, "fail": 91}, "events": {"40": ["start0_end"]},
            "stop": [90, 140], "children": smith() + [
                clip("ring", (240, 110), {"image": "slot_ring.png", "size": [110, 110]},
                     keys=[[1, 240, 300], [40, 240, 110]]),
                clip("icon", (269, 139), {"image": "graphic_icon.png", "size": [52, 52]}),
                clip("spark", (250, 90), {"image": "spark.png", "size": [90, 90]}, **{"from": 41, "to": 90}),
            ] + outcome(55, 35, "word_success.png", []) + outcome(105, 35, "word_fail.png", [])}
    write_movie("equip/equipment_slot_enchant/equipment_slot_enchant.lwf",
                {"version": 1, "stage": [568, 320], "fps": 30, "images": images, "root": root})


# ---- pictures ----

def punch(img, inside):
    """Clears the pixels for which inside(x, y) holds (a hole in a ring or a frame)."""
    for y in range(img.h):
        for x in range(img.w):
            if inside(x, y):
                img.px[y * img.w + x] = [0, 0, 0, 0]


def hero_pictures(base):
    """The main character's body and head of a movie's folder, which the worn avatars replace."""
    body = make_art.Image(180, 220)
    body.round_rect(40, 60, 140, 220, 30, (120, 70, 150, 255))
    body.round_rect(60, 100, 120, 200, 18, (230, 210, 240, 255))
    body.save(base + "chara_hime_body.png")
    head = make_art.Image(120, 120)
    head.ellipse(60, 60, 52, 52, (90, 60, 40, 255))
    head.ellipse(60, 68, 40, 40, (250, 220, 190, 255))
    head.ellipse(46, 66, 5, 6, (40, 30, 30, 255))
    head.ellipse(74, 66, 5, 6, (40, 30, 30, 255))
    head.save(base + "chara_hime_head.png")


def movie_pictures():
    for folder in ("equipment_refine", "equipment_slot_enchant"):
        base = "flash/lwf/equip/%s/" % folder
        hero_pictures(base)
        spark = make_art.Image(160, 160)
        for r, alpha in ((76, 60), (56, 120), (34, 220)):
            spark.ellipse(80, 80, r, r, (255, 230, 120, alpha))
        spark.save(base + "spark.png")
        for word, colour in (("SUCCESS!", (230, 60, 40, 255)), ("FAILED", (70, 70, 150, 255))):
            img = make_art.Image(280, 88)
            img.round_rect(0, 0, 280, 88, 20, (255, 250, 235, 230))
            ui_frame_art.centred_text(img, word, 140, 44, 5, colour)
            img.save(base + ("word_success.png" if word.startswith("S") else "word_fail.png"))
    base = "flash/lwf/equip/equipment_refine/"
    anvil = make_art.Image(220, 120)
    anvil.round_rect(0, 0, 220, 40, 10, (80, 80, 90, 255))
    anvil.round_rect(70, 40, 150, 100, 6, (60, 60, 70, 255))
    anvil.round_rect(30, 96, 190, 120, 8, (50, 50, 60, 255))
    anvil.save(base + "anvil.png")
    hammer = make_art.Image(120, 120)
    hammer.round_rect(50, 40, 64, 118, 4, (120, 80, 40, 255))
    hammer.round_rect(20, 10, 100, 46, 8, (150, 150, 160, 255))
    hammer.save(base + "hammer.png")
    ring = make_art.Image(220, 220)
    ring.ellipse(110, 110, 104, 104, (120, 200, 255, 200))
    punch(ring, lambda x, y: (x - 110) ** 2 + (y - 110) ** 2 <= 84 * 84)
    ring.save("flash/lwf/equip/equipment_slot_enchant/slot_ring.png")


def pictures():
    # The masks keep a rounded rectangle of the scaled picture (308 x 280 pixels).
    for rel in ("image/equipment/mask_equip_change.png", "image/equipment/mask_equip_res.png"):
        mask = make_art.Image(308, 280)
        mask.round_rect(0, 0, 308, 280, 16, (255, 255, 255, 255))
        mask.save(rel)
    coin = make_art.Image(32, 32)
    coin.ellipse(16, 16, 15, 15, (170, 120, 20, 255))
    coin.ellipse(16, 16, 11, 11, (250, 210, 70, 255))
    coin.save(COIN)
    ring = make_art.Image(32, 32)
    ring.ellipse(16, 16, 14, 14, (200, 200, 220, 255))
    punch(ring, lambda x, y: (x - 16) ** 2 + (y - 16) ** 2 <= 81)
    ring.ellipse(16, 5, 5, 5, (120, 200, 255, 255))
    ring.save(RING)
    mark = make_art.Image(40, 40)
    mark.round_rect(0, 0, 40, 40, 8, (255, 200, 40, 255))
    punch(mark, lambda x, y: 5 <= x < 35 and 5 <= y < 35)
    mark.save(MARK)
    select = make_art.Image(152, 152)
    select.round_rect(0, 0, 152, 152, 18, (120, 90, 60, 255))
    select.round_rect(8, 8, 144, 144, 12, (250, 240, 220, 255))
    select.round_rect(14, 14, 138, 138, 10, (225, 210, 185, 255))
    select.save(SELECT)


def main():
    sell_list()
    sell_popup()
    work_screen("csb/equip/EquipRefiningSceneLayer.csb", "EquipRefiningSceneLayer", "RefiningButton", "精錬する",
                "精錬")
    work_screen("csb/equip/EquipSlotEnchantSceneLayer.csb", "EquipSlotEnchantSceneLayer", "EnchantButton",
                "付与する", "スロット付与")
    refining_check_popup()
    refining_result_popup()
    enchant_check_popup()
    refine_movie()
    enchant_movie()
    movie_pictures()
    pictures()


if __name__ == "__main__":
    main()
