"""The stores' layouts, pictures and the rank-up segment, for make_shop_art.py (subsystem 16). Node
names are those the screens bind:

- csb/store/01101_store_stonestore_00.csb (the stone shop): the banner "frame19_1_0" with
  "Text_1", the list frame "Image_8", the rank button "Button_1", the return "Button_4".
- csb/store/StoneTableViewCell.csb: "Frame" with "Title.Num", "Info.Text", "Price.Num", "PurchaseBtn".
- csb/store/PurchasedStonePopup.csb: "Popup" with "Get.Num", "Have.Num"; "SummonBtn",
  "ExpansionBtn", "PurchaseBtn", "CloseBtn".
- csb/store/VipRankPopup.csb: "Popup.List" with "Rank1".."Rank5" + "_Name", "_Money", "_Bonus"
  (format "%.2f"), "_Line" (hidden); "CloseBtn".
- csb/store/ProductsPurchase/: ProductsPurchaseScene.csb ("StoneBtn"), ProductsPurchaseItemLayer.csb
  ("Frame.TablePanel", "AvatarBtn", "HomeBtn", "Info.Text"), ProductsPurchaseAvatarLayer.csb
  ("Frame.TablePanel", "ReturnBtn"), ProductsPurchaseCell.csb ("Frame", tag 1, with "Icon",
  "Title.Name", "Title.Num", "Info.Text", "Price.Num", "PurchaseBtn"), ProductsPurchasePopup.csb
  ("Popup" with "Title" and the pages "Page.Confirm" ("Icon", "Name", "Use.Num", "Have.Num") and
  "Page.Finish" ("Icon", "Name", "Have.Num", "Info"); "PurchaseBtn", "CloseBtn", each with "Text"),
  ProductsPurchaseErrorPopup.csb ("Popup.Msg", "CloseBtn").
- csb/store/01105_store_ringstore_00.csb (the ring exchange): "bg01_1.frame19_1_0.Text_1",
  "Image_8", the ring count "Text_10", "Button_1", "Button_4", "ReturnBtn".
- csb/store/RingTableViewCell.csb: "Frame" with "Icon", "Title.Name", "Title.Num", "Info.Text",
  "Price.Num", "ExchangeBtn.Text".
- csb/store/ConfirmRingExchangePopup.csb ("Popup" with "Icon", "Name", "Use.Num", "Have.Num";
  "ExchangeBtn", "CloseBtn"), FinishRingExchangePopup.csb ("Popup" with "Icon", "Name",
  "Have.Num"; "PresentBtn", "CloseBtn"), PopUpStoreBadPopup.csb ("popup"; "close_btn").
- csb/store/CharaLimitExpansionPopup.csb: "Popup.PageView" with "Confirm" ("Msg", format with one
  "%s", "Limits.Now", "Limits.Next", "Use.Num", "Have.Num") and "Finish" ("Nums.Prev",
  "Nums.Current"); "ExtBtn" with "Text", "CloseBtn".
- The rank-up's segment of the release movie (flash/lwf/story_release/story_release.lwf:
  "start4", with the event "end4_end", showing the picture rankup.png drawn here) is written with
  the whole movie by make_quest_art.py.
"""
import make_art
from csb_writer import node, write_layout
from ui_popup_art import BROWN, DARK, WHITE, button, layer, panel, text

W, H = 568, 320
BACKGROUND = "image/UI/bg/03_home/present_bg.png"
LIST_BG = "image/UI/frame/03_home/list_frame.png"
ROW_BG = "image/UI/frame/03_home/present_row.png"
BANNER = "image/UI/frame/store/campaign_banner.png"
MARKER = "image/UI/frame/store/rank_line.png"
RED = [220, 50, 40]
GOLD = [200, 140, 20]


def pictures():
    banner = make_art.Image(900, 60)
    banner.round_rect(0, 0, 900, 60, 16, (200, 60, 70, 255))
    banner.round_rect(4, 4, 896, 56, 14, (250, 120, 110, 255))
    banner.save(BANNER)
    line = make_art.Image(560, 44)
    line.round_rect(0, 0, 560, 44, 10, (250, 210, 60, 160))
    line.save(MARKER)
    # The shop's items are drawn with the other items (make_room_art.py).
    # The avatars on sale are drawn with every other avatar set (avatar_art.py).
    rank = make_art.Image(560, 120)
    rank.round_rect(0, 0, 560, 120, 24, (240, 190, 40, 255))
    rank.text_centred("VIP RANK UP!", 280, 60, 7, (120, 60, 10, 255))
    rank.save("flash/lwf/story_release/rankup.png")


def labelled(name, label, x, y, colour="gray", w=96, h=28):
    b = button(name, "", x, y, colour, w, h)
    b["children"] = [text("Text", label, w / 2, h / 2, 10, WHITE)]
    return b


def list_frame(name, x=10, y=16, w=450, h=214, children=None):
    return node("Panel", name, backgroundImage=LIST_BG, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0, 0],
                position=[x, y], size=[w, h], children=children)


def banner(children_text):
    return node("Panel", "frame19_1_0", backgroundImage=BANNER, scale9=True, capInsets=[16, 16, 16, 16],
                anchor=[0, 0], position=[10, 234], size=[450, 28],
                children=[text("Text_1", children_text, 225, 14, 11, WHITE)])


def stone_shop():
    write_layout("csb/store/01101_store_stonestore_00.csb", layer("StoneStore", [
        node("Sprite", "bg", image=BACKGROUND, anchor=[0.5, 0.5], position=[W / 2, H / 2]),
        banner("キャンペーン開催中"),
        list_frame("Image_8"),
        labelled("Button_1", "VIPランク", 512, 208, "orange", 88, 30),
        labelled("Button_4", "戻る", 512, 24, "gray", 88, 28),
    ]))
    write_layout("csb/store/StoneTableViewCell.csb", node("Node", "StoneRow", size=[436, 58], anchor=[0, 0], children=[
        node("Panel", "Frame", backgroundImage=ROW_BG, scale9=True, capInsets=[14, 14, 14, 14], anchor=[0, 0],
             position=[2, 2], size=[432, 54], children=[
                 node("Sprite", "Icon", image="image/item/stone/icon.png", anchor=[0.5, 0.5], position=[28, 27],
                      scale=0.6),
                 node("Node", "Title", position=[56, 38], anchor=[0, 0], children=[
                     text("Label", "ruz", 0, 0, 9, BROWN, anchor=(0, 0.5)),
                     text("Num", "0", 70, 0, 13, DARK, anchor=(1, 0.5))]),
                 node("Node", "Info", position=[150, 27], anchor=[0, 0], children=[
                     text("Text", "", 0, 0, 8, BROWN, anchor=(0, 0.5))]),
                 node("Node", "Price", position=[60, 14], anchor=[0, 0], children=[
                     text("Num", "", 0, 0, 10, RED, anchor=(0, 0.5))]),
                 labelled("PurchaseBtn", "購入", 384, 27, "blue", 80, 28)])]))
    write_layout("csb/store/PurchasedStonePopup.csb", layer("PurchasedStone", [
        panel("Popup", 320, 170, [
            text("Title", "ruzを購入しました", 160, 146, 12, BROWN),
            node("Node", "Get", position=[160, 104], anchor=[0, 0], children=[
                text("Label", "購入数", -80, 0, 10, DARK, anchor=(0, 0.5)),
                text("Num", "0", 80, 0, 12, DARK, anchor=(1, 0.5))]),
            node("Node", "Have", position=[160, 76], anchor=[0, 0], children=[
                text("Label", "所持数", -80, 0, 10, DARK, anchor=(0, 0.5)),
                text("Num", "0", 80, 0, 12, DARK, anchor=(1, 0.5))])], y=190),
        labelled("SummonBtn", "召喚へ", 114, 70, "orange", 96, 28),
        labelled("ExpansionBtn", "ショップへ", 228, 70, "blue", 96, 28),
        labelled("PurchaseBtn", "アイテム購入", 342, 70, "blue", 96, 28),
        labelled("CloseBtn", "閉じる", 456, 70, "gray", 96, 28)]))
    ranks = []
    for i in range(1, 6):
        y = 150 - (i - 1) * 26
        ranks += [node("Sprite", "Rank%d_Line" % i, image=MARKER, anchor=[0.5, 0.5], position=[170, y], scale=0.55,
                       visible=False),
                  text("Rank%d_Name" % i, "ランク%d" % i, 30, y, 10, DARK, anchor=(0, 0.5)),
                  text("Rank%d_Money" % i, "-", 200, y, 10, DARK, anchor=(1, 0.5)),
                  text("Rank%d_Bonus" % i, "ボーナス %.2f", 310, y, 10, GOLD, anchor=(1, 0.5))]
    write_layout("csb/store/VipRankPopup.csb", layer("VipRank", [
        panel("Popup", 340, 200, [text("Title", "VIPランク", 170, 182, 13, BROWN),
                                  node("Node", "List", anchor=[0, 0], position=[0, 0], children=ranks)], y=180),
        labelled("CloseBtn", "閉じる", 284, 50, "gray", 96, 28)]))


def products_cell():
    return node("Node", "ProductsRow", size=[0, 0], anchor=[0, 0], children=[
        node("Panel", "Frame", tag=1, backgroundImage=ROW_BG, scale9=True, capInsets=[14, 14, 14, 14],
             anchor=[0.5, 0.5], position=[0, 0], size=[424, 54], children=[
                 node("Panel", "Icon", anchor=[0.5, 0.5], position=[28, 27], size=[44, 44], scale=0.6),
                 node("Node", "Title", position=[56, 38], anchor=[0, 0], children=[
                     text("Name", "", 0, 0, 10, DARK, anchor=(0, 0.5)),
                     text("Mark", "×", 140, 0, 9, BROWN, anchor=(0, 0.5)),
                     text("Num", "", 150, 0, 10, DARK, anchor=(0, 0.5))]),
                 node("Node", "Info", position=[56, 16], anchor=[0, 0], children=[
                     text("Text", "", 0, 0, 8, BROWN, anchor=(0, 0.5))]),
                 node("Node", "Price", position=[300, 38], anchor=[0, 0], children=[
                     text("Label", "ruz", 0, 0, 8, BROWN, anchor=(0, 0.5)),
                     text("Num", "", 50, 0, 10, RED, anchor=(1, 0.5))]),
                 labelled("PurchaseBtn", "購入", 380, 20, "blue", 70, 24)])])


def products_shop():
    base = "csb/store/ProductsPurchase/"
    write_layout(base + "ProductsPurchaseScene.csb", layer("ProductsPurchase", [
        node("Sprite", "bg", image=BACKGROUND, anchor=[0.5, 0.5], position=[W / 2, H / 2]),
        labelled("StoneBtn", "ruz購入", 512, 248, "orange", 88, 30)]))
    write_layout(base + "ProductsPurchaseItemLayer.csb", layer("ItemLayer", [
        list_frame("Frame", children=[node("Panel", "TablePanel", anchor=[0, 0], position=[8, 6], size=[434, 202])]),
        node("Panel", "Info", backgroundImage=BANNER, scale9=True, capInsets=[16, 16, 16, 16], anchor=[0, 0],
             position=[10, 234], size=[450, 28], children=[text("Text", "", 225, 14, 9, WHITE, area=(440, 26))]),
        labelled("AvatarBtn", "アバター", 512, 208, "blue", 88, 30),
        labelled("HomeBtn", "戻る", 512, 24, "gray", 88, 28)]))
    write_layout(base + "ProductsPurchaseAvatarLayer.csb", layer("AvatarLayer", [
        list_frame("Frame", children=[node("Panel", "TablePanel", anchor=[0, 0], position=[8, 6], size=[434, 202])]),
        text("Title", "アバター", 30, 248, 13, BROWN, anchor=(0, 0.5)),
        labelled("ReturnBtn", "戻る", 512, 24, "gray", 88, 28)]))
    write_layout(base + "ProductsPurchaseCell.csb", products_cell())

    def page(name, children):
        return node("Panel", name, anchor=[0, 0], position=[0, 0], size=[300, 120], children=children)

    confirm = page("Confirm", [
        node("Panel", "Icon", anchor=[0.5, 0.5], position=[50, 70], size=[44, 44]),
        text("Name", "", 100, 90, 11, DARK, anchor=(0, 0.5)),
        node("Node", "Use", position=[100, 62], anchor=[0, 0], children=[
            text("Label", "必要ruz", 0, 0, 9, BROWN, anchor=(0, 0.5)),
            text("Num", "", 170, 0, 11, DARK, anchor=(1, 0.5))]),
        node("Node", "Have", position=[100, 40], anchor=[0, 0], children=[
            text("Label", "所持ruz", 0, 0, 9, BROWN, anchor=(0, 0.5)),
            text("Num", "", 170, 0, 11, DARK, anchor=(1, 0.5))]),
        text("Ask", "購入しますか？", 150, 14, 10, DARK)])
    finish = page("Finish", [
        node("Panel", "Icon", anchor=[0.5, 0.5], position=[50, 70], size=[44, 44]),
        text("Name", "", 100, 90, 11, DARK, anchor=(0, 0.5)),
        node("Node", "Have", position=[100, 62], anchor=[0, 0], children=[
            text("Label", "所持数", 0, 0, 9, BROWN, anchor=(0, 0.5)),
            text("Num", "", 170, 0, 11, DARK, anchor=(1, 0.5))]),
        text("Info", "プレゼントボックスに送りました", 150, 20, 9, RED)])
    write_layout(base + "ProductsPurchasePopup.csb", layer("ProductsPurchasePopup", [
        panel("Popup", 320, 170, [
            text("Title", "アイテム購入", 160, 150, 12, BROWN),
            node("Pages", "Page", anchor=[0, 0], position=[10, 10], size=[300, 120], direction="horizontal",
                 children=[confirm, finish])], y=190),
        labelled("PurchaseBtn", "購入する", 220, 70, "blue", 100, 28),
        labelled("CloseBtn", "やめる", 348, 70, "gray", 100, 28)]))
    write_layout(base + "ProductsPurchaseErrorPopup.csb", layer("ProductsPurchaseError", [
        panel("Popup", 300, 130, [text("Title", "エラー", 150, 110, 12, BROWN),
                                  text("Msg", "", 150, 60, 10, DARK, area=(270, 60))], y=180),
        labelled("CloseBtn", "閉じる", 284, 90, "gray", 96, 28)]))


def ring_exchange():
    write_layout("csb/store/01105_store_ringstore_00.csb", layer("RingStore", [
        node("Node", "bg01_1", anchor=[0, 0], position=[0, 0], children=[
            node("Sprite", "bg", image=BACKGROUND, anchor=[0.5, 0.5], position=[W / 2, H / 2]),
            banner("")]),
        list_frame("Image_8"),
        node("Panel", "Have", backgroundImage=LIST_BG, scale9=True, capInsets=[20, 20, 20, 20], anchor=[0.5, 0.5],
             position=[512, 160], size=[96, 40], children=[
                 text("Label", "所持リング", 48, 30, 8, WHITE),
                 text("Text_10", "0", 48, 14, 12, WHITE)]),
        labelled("Button_1", "書物交換", 512, 208, "orange", 88, 30),
        labelled("Button_4", "戻る", 512, 24, "gray", 88, 28),
        labelled("ReturnBtn", "リング交換へ", 512, 24, "gray", 88, 28)]))
    write_layout("csb/store/RingTableViewCell.csb", node("Node", "RingRow", size=[436, 58], anchor=[0, 0], children=[
        node("Panel", "Frame", backgroundImage=ROW_BG, scale9=True, capInsets=[14, 14, 14, 14], anchor=[0, 0],
             position=[2, 2], size=[432, 54], children=[
                 node("Sprite", "Icon", image="image/item/ring/icon.png", anchor=[0.5, 0.5], position=[28, 27],
                      scale=0.6),
                 node("Node", "Title", position=[56, 38], anchor=[0, 0], children=[
                     text("Name", "", 0, 0, 10, DARK, anchor=(0, 0.5)),
                     text("Num", "", 200, 0, 10, DARK, anchor=(1, 0.5))]),
                 node("Node", "Info", position=[56, 16], anchor=[0, 0], children=[
                     text("Text", "", 0, 0, 8, BROWN, anchor=(0, 0.5))]),
                 node("Node", "Price", position=[300, 38], anchor=[0, 0], children=[
                     text("Label", "リング", 0, 0, 8, BROWN, anchor=(0, 0.5)),
                     text("Num", "", 50, 0, 10, RED, anchor=(1, 0.5))]),
                 labelled("ExchangeBtn", "交換", 384, 20, "blue", 80, 24)])]))
    write_layout("csb/store/ConfirmRingExchangePopup.csb", layer("ConfirmRingExchange", [
        panel("Popup", 320, 160, [
            text("Title", "交換しますか？", 160, 140, 12, BROWN),
            node("Sprite", "Icon", image="image/item/ring/icon.png", anchor=[0.5, 0.5], position=[50, 80], scale=0.7),
            text("Name", "", 100, 100, 11, DARK, anchor=(0, 0.5)),
            node("Node", "Use", position=[100, 72], anchor=[0, 0], children=[
                text("Label", "必要リング", 0, 0, 9, BROWN, anchor=(0, 0.5)),
                text("Num", "", 180, 0, 11, DARK, anchor=(1, 0.5))]),
            node("Node", "Have", position=[100, 48], anchor=[0, 0], children=[
                text("Label", "所持リング", 0, 0, 9, BROWN, anchor=(0, 0.5)),
                text("Num", "", 180, 0, 11, DARK, anchor=(1, 0.5))])], y=185),
        labelled("ExchangeBtn", "交換する", 220, 78, "blue", 100, 28),
        labelled("CloseBtn", "やめる", 348, 78, "gray", 100, 28)]))
    write_layout("csb/store/FinishRingExchangePopup.csb", layer("FinishRingExchange", [
        panel("Popup", 320, 150, [
            text("Title", "交換しました", 160, 130, 12, BROWN),
            node("Sprite", "Icon", image="image/item/ring/icon.png", anchor=[0.5, 0.5], position=[60, 70], scale=0.7),
            text("Name", "", 110, 84, 11, DARK, anchor=(0, 0.5)),
            node("Node", "Have", position=[110, 56], anchor=[0, 0], children=[
                text("Num", "", 0, 0, 11, DARK, anchor=(0, 0.5))])], y=185),
        labelled("PresentBtn", "プレゼントへ", 220, 84, "orange", 100, 28),
        labelled("CloseBtn", "閉じる", 348, 84, "gray", 100, 28)]))
    write_layout("csb/store/PopUpStoreBadPopup.csb", layer("StoreBad", [
        panel("popup", 300, 120, [text("title", "エラー", 150, 100, 12, BROWN),
                                  text("text", "交換できませんでした。", 150, 56, 10, DARK)], y=180),
        labelled("close_btn", "閉じる", 284, 96, "gray", 96, 28)]))


def expansion():
    confirm = node("Panel", "Confirm", anchor=[0, 0], position=[0, 0], size=[300, 130], children=[
        text("Msg", "キャラクターボックスを拡張します。\n（最大%s体まで）", 150, 110, 10, DARK, area=(280, 34)),
        node("Node", "Limits", position=[150, 70], anchor=[0, 0], children=[
            text("Label", "所持枠", -120, 0, 9, BROWN, anchor=(0, 0.5)),
            text("Now", "", -20, 0, 12, DARK, anchor=(1, 0.5)),
            text("Arrow", "→", 0, 0, 12, BROWN),
            text("Next", "", 70, 0, 12, DARK, anchor=(1, 0.5))]),
        node("Node", "Use", position=[150, 44], anchor=[0, 0], children=[
            text("Label", "必要ruz", -120, 0, 9, BROWN, anchor=(0, 0.5)),
            text("Num", "", 70, 0, 11, DARK, anchor=(1, 0.5))]),
        node("Node", "Have", position=[150, 22], anchor=[0, 0], children=[
            text("Label", "所持ruz", -120, 0, 9, BROWN, anchor=(0, 0.5)),
            text("Num", "", 70, 0, 11, DARK, anchor=(1, 0.5))])])
    finish = node("Panel", "Finish", anchor=[0, 0], position=[0, 0], size=[300, 130], children=[
        text("Msg", "キャラクターボックスを拡張しました。", 150, 100, 10, DARK),
        node("Node", "Nums", position=[150, 60], anchor=[0, 0], children=[
            text("Prev", "", -20, 0, 13, DARK, anchor=(1, 0.5)),
            text("Arrow", "→", 0, 0, 13, BROWN),
            text("Current", "", 70, 0, 13, RED, anchor=(1, 0.5))])])
    write_layout("csb/store/CharaLimitExpansionPopup.csb", layer("CharaLimitExpansion", [
        panel("Popup", 320, 180, [
            text("Title", "キャラクターボックス拡張", 160, 162, 12, BROWN),
            node("Pages", "PageView", anchor=[0, 0], position=[10, 10], size=[300, 130], direction="horizontal",
                 children=[confirm, finish])], y=190),
        labelled("ExtBtn", "拡張する", 220, 70, "blue", 100, 28),
        labelled("CloseBtn", "閉じる", 348, 70, "gray", 100, 28)]))


def main():
    pictures()
    stone_shop()
    products_shop()
    ring_exchange()
    expansion()
