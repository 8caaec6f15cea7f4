#!/usr/bin/env python3
"""Draws the friend screens' layouts and pictures under assets/ (subsystem 17): the friends top,
the friend list with its cell and the friend's profile, the pending requests with their profile
popups, the search and the found player's profile, and their popups.

Layouts go through csb_writer.py with the shared popups' helpers (ui_popup_art.py) and pictures
through make_art.py's PNG writer. Run it again after changing a drawing:
`python3 tools/make_social_art.py`.

The node names here are the ones the screens' code binds:

- csb/home/friend/FriendTopScene.csb: "ReturnBtn", "ListBtn", "PendingBtn" with "Badge" and the
  bitmap number "Num", "FindBtn".
- csb/home/friend/list/FriendListScene.csb: "BG.Info.Num", "Frame" with the empty text "Text",
  "ReturnBtn".
- csb/home/friend/list/FriendListTableCell.csb: a root the size of a cell with "Frame" holding
  "Name.Text", "Degree.Text", "Login.Text", "FriendLv.Text", the bitmap number "Lv.Num", the mark
  "Lock", the sprites "Mon0".."Mon2" (each with "Lv.Num") and the avatar thumbnail node "Icon".
- csb/home/friend/list/FriendListProfileScene.csb and csb/home/friend/find/FriendFindProfileScene.csb:
  the profile "Frame" (ui_popup_art.profile_frame) and "Buttons" with "Return" and "Favorite"
  (its "Text") and "Delete", or "Return" and "Request".
- csb/home/friend/pending/FriendPendingScene.csb: "BG.Info.Num", "Frame" with "Text", "Buttons" with
  "Return", "Change" (its "Text") and "RejectAll".
- csb/home/friend/pending/FriendPendingScoutProfilePopup.csb: "Frame"; "CancelBtn", "CloseBtn".
- csb/home/friend/pending/FriendPendingOfferProfilePopup.csb: "Frame"; "ApproveBtn", "RejectBtn",
  "CloseBtn".
- csb/home/friend/find/FriendFindScene.csb: "BG.Info.Num", "Frame" with "Input.Edit", "FindBtn",
  "ReturnBtn".
- The confirmation and outcome popups: "Popup"; "DeleteBtn" or "RejectBtn" beside "CloseBtn", or
  "CloseBtn" alone.
- csb/arena/PopUpArenaMatchingFailure.csb: "background"; "retry_button", "close_button".
  PopUpArenaFriendBattle.csb and PopUpArenaFriendLeave.csb: "background"; "add_button",
  "close_button".
- the land's layouts, movies and pictures: land_art.py.
- flash/lwf/vs/match_start.lwf: the versus animation, one run that stops at its end;
  flash/lwf/loading/matching.lwf: the "found" loop under the matching overlay.
"""
import arena_art
import land_art
import make_art
import menu_art
import records_art
import ui_popup_art
from csb_writer import node, write_layout
from lwf_writer import write_movie
from ui_popup_art import BROWN, BUTTONS, DARK, WHITE, button, layer, notice, text

BACKDROP = [222, 206, 172, 255]
SHEET = [250, 243, 228, 255]
BADGE = "image/friend/badge.png"
LOCK = "image/friend/lock.png"
SLOT = "image/friend/slot.png"
CELL_W, CELL_H = 520, 60
# Below the 36-point header.
TOP = 284


def backdrop(children=()):
    return node("Panel", "BG", anchor=[0, 0], position=[0, 0], size=[568, 320], backgroundColor=BACKDROP,
                children=list(children))


def info():
    """The friend count under the header: "フレンド数" and the label "Num"."""
    return node("Node", "Info", anchor=[0, 0], position=[400, TOP - 16], children=[
        text("Caption", "フレンド数", 0, 0, 9, BROWN, anchor=(0, 0.5), align="left"),
        text("Num", "", 150, 0, 11, DARK, anchor=(1, 0.5), align="right")])


def text_button(name, label, x, y, colour="gray", w=120, h=30):
    """A button whose caption is a child "Text" the code rewrites."""
    return node("Button", name, normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                position=[x, y], size=[w, h], children=[text("Text", label, w / 2, h / 2, 10, WHITE, area=(w - 8, h))])


def list_frame(empty_text):
    return node("Panel", "Frame", anchor=[0, 0], position=[14, 44], size=[540, 214], backgroundColor=SHEET, children=[
        text("Text", empty_text, 270, 107, 11, DARK)])


def top():
    pending = node("Button", "PendingBtn", normal=BUTTONS["blue"], scale9=True, capInsets=[15, 12, 18, 16],
                   anchor=[0.5, 0.5], position=[284, 170], size=[150, 110], title="申請・承認", titleFontSize=13,
                   titleColor=WHITE, children=[
                       node("Sprite", "Badge", image=BADGE, anchor=[0.5, 0.5], position=[140, 100]),
                       node("BitmapText", "Num", text="0", fontFile="fonts/icon_number02.fnt", anchor=[0.5, 0.5],
                            position=[140, 100])])
    root = layer("FriendTopScene", [
        backdrop([text("Title", "フレンド", 284, TOP - 18, 14, BROWN)]),
        button("ListBtn", "フレンド一覧", 284 - 170, 170, "orange", w=150, h=110),
        pending,
        button("FindBtn", "フレンド検索", 284 + 170, 170, "orange", w=150, h=110),
        button("ReturnBtn", "戻る", 510, 24, w=90)])
    write_layout("csb/home/friend/FriendTopScene.csb", root)


def cell():
    monsters = []
    for i in range(3):
        monsters.append(node("Sprite", "Mon%d" % i, image=SLOT, anchor=[0.5, 0.5], position=[332 + i * 50, 30],
                             scale=0.62, children=[
                                 node("Node", "Lv", visible=False, anchor=[0.5, 0.5], position=[34, 10], children=[
                                     node("BitmapText", "Num", text="", fontFile="fonts/icon_number02.fnt",
                                          anchor=[0.5, 0.5], position=[0, 0])])]))
    inner = [
        node("Node", "Icon", anchor=[0.5, 0.5], position=[32, 30], size=[68, 68], scale=0.7),
        node("Node", "Degree", anchor=[0, 0], position=[64, 44], children=[
            text("Text", "", 0, 0, 8, [150, 90, 30], anchor=(0, 0.5), align="left")]),
        node("Node", "Name", anchor=[0, 0], position=[64, 28], children=[
            text("Text", "", 0, 0, 12, DARK, anchor=(0, 0.5), align="left")]),
        node("Node", "Login", anchor=[0, 0], position=[64, 12], children=[
            text("Text", "", 0, 0, 8, [110, 100, 90], anchor=(0, 0.5), align="left")]),
        node("Node", "FriendLv", anchor=[0, 0], position=[200, 12], children=[
            text("Text", "", 0, 0, 9, BROWN, anchor=(0, 0.5), align="left")]),
        text("LvCaption", "ランク", 200, 30, 8, BROWN, anchor=(0, 0.5), align="left"),
        node("Node", "Lv", anchor=[0, 0], position=[260, 30], children=[
            node("BitmapText", "Num", text="", fontFile="fonts/icon_number02.fnt", anchor=[0.5, 0.5],
                 position=[0, 0])]),
        node("Sprite", "Lock", image=LOCK, anchor=[0.5, 0.5], position=[500, 44], visible=False),
    ] + monsters
    frame = node("Image", "Frame", image=BUTTONS["gray"], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0, 0],
                 position=[2, 2], size=[CELL_W - 4, CELL_H - 4], children=inner)
    write_layout("csb/home/friend/list/FriendListTableCell.csb",
                 node("Node", "FriendListTableCell", size=[CELL_W, CELL_H], anchor=[0, 0], children=[frame]))


def profile_screen(rel, name, buttons):
    root = layer(name, [
        backdrop(),
        ui_popup_art.profile_frame((250, 150)),
        node("Node", "Buttons", anchor=[0, 0], position=[0, 0], size=[568, 320], children=buttons)])
    write_layout(rel, root)


def list_screens():
    write_layout("csb/home/friend/list/FriendListScene.csb", layer("FriendListScene", [
        backdrop([info(), text("Title", "フレンド一覧", 150, TOP - 16, 13, BROWN, anchor=(0, 0.5), align="left")]),
        list_frame("フレンドがいません"),
        button("ReturnBtn", "戻る", 510, 22, w=90, h=28)]))
    profile_screen("csb/home/friend/list/FriendListProfileScene.csb", "FriendListProfileScene", [
        text_button("Favorite", "お気に入り\n登録", 510, 200, "orange", w=90, h=40),
        text_button("Delete", "フレンド\n削除", 510, 140, "blue", w=90, h=40),
        button("Return", "戻る", 510, 40, w=90)])
    notice("csb/home/friend/list/ConfirmDeletePopup.csb", "Popup", "フレンド削除",
           "このフレンドを削除しますか？", [button("DeleteBtn", "削除する", 284 - 70, 65, "orange"),
                                           button("CloseBtn", "やめる", 284 + 70, 65)], h=150)


def pending_screens():
    write_layout("csb/home/friend/pending/FriendPendingScene.csb", layer("FriendPendingScene", [
        backdrop([info(), text("Title", "申請・承認", 150, TOP - 16, 13, BROWN, anchor=(0, 0.5), align="left")]),
        list_frame("申請はありません"),
        node("Node", "Buttons", anchor=[0, 0], position=[0, 0], size=[568, 320], children=[
            text_button("Change", "申請中一覧へ", 80, 22, "blue", w=110, h=30),
            button("RejectAll", "すべて拒否", 210, 22, "gray", w=110, h=28),
            button("Return", "戻る", 510, 22, w=90, h=28)])]))
    for rel, name, buttons in (
            ("csb/home/friend/pending/FriendPendingScoutProfilePopup.csb", "FriendPendingScoutProfilePopup",
             [button("CancelBtn", "申請取消", 284 - 70, 30, "blue"), button("CloseBtn", "閉じる", 284 + 70, 30)]),
            ("csb/home/friend/pending/FriendPendingOfferProfilePopup.csb", "FriendPendingOfferProfilePopup",
             [button("ApproveBtn", "承認する", 284 - 130, 30, "orange"), button("RejectBtn", "拒否する", 284, 30, "blue"),
              button("CloseBtn", "閉じる", 284 + 130, 30)])):
        write_layout(rel, layer(name, [ui_popup_art.profile_frame((284, 168))] + buttons))
    notice("csb/home/friend/pending/FriendPendingFailurePopup.csb", "Popup", "フレンド承認",
           "フレンド数が上限に達しているか、\n相手のフレンド数が上限のため承認できませんでした。",
           [button("CloseBtn", "閉じる", 284, 65)], h=150)
    notice("csb/home/friend/pending/FriendPendingConfirmRejectAllPopup.csb", "Popup", "すべて拒否",
           "受け取った申請をすべて拒否しますか？", [button("RejectBtn", "拒否する", 284 - 70, 65, "orange"),
                                                   button("CloseBtn", "やめる", 284 + 70, 65)], h=150)


def find_screens():
    form = node("Panel", "Frame", anchor=[0.5, 0.5], position=[284, 160], size=[400, 150], backgroundColor=SHEET,
                children=[
                    text("Caption", "フレンドのIDを入力してください", 200, 120, 11, BROWN),
                    node("Panel", "Input", anchor=[0.5, 0.5], position=[200, 76], size=[260, 34],
                         backgroundColor=[255, 255, 255, 255], children=[
                             node("Panel", "Edit", anchor=[0, 0], position=[6, 2], size=[248, 30])]),
                    text("Note", "IDはプロフィールで確認できます", 200, 30, 8, [110, 100, 90])])
    write_layout("csb/home/friend/find/FriendFindScene.csb", layer("FriendFindScene", [
        backdrop([info(), text("Title", "フレンド検索", 150, TOP - 16, 13, BROWN, anchor=(0, 0.5), align="left")]),
        form,
        button("FindBtn", "検索する", 284, 56, "orange"),
        button("ReturnBtn", "戻る", 510, 22, w=90, h=28)]))
    notice("csb/home/friend/find/FriendNotFoundPopup.csb", "Popup", "フレンド検索",
           "該当するプレイヤーが見つかりませんでした。", [button("CloseBtn", "閉じる", 284, 65)], h=140)
    profile_screen("csb/home/friend/find/FriendFindProfileScene.csb", "FriendFindProfileScene", [
        button("Request", "フレンド申請", 510, 200, "orange", w=90, h=40),
        button("Return", "戻る", 510, 40, w=90)])


def pictures():
    badge = make_art.Image(40, 40)
    badge.ellipse(20, 20, 19, 19, (255, 255, 255, 255))
    badge.ellipse(20, 20, 16, 16, (220, 50, 50, 255))
    badge.save(BADGE)
    lock = make_art.Image(32, 32)
    lock.round_rect(4, 2, 28, 30, 6, (60, 40, 20, 255))
    lock.round_rect(7, 5, 25, 27, 4, (240, 190, 60, 255))
    lock.text_centred("F", 16, 16, 2, (120, 60, 20, 255))
    lock.save(LOCK)
    slot = make_art.Image(136, 136)
    slot.round_rect(0, 0, 136, 136, 14, (150, 140, 120, 255))
    slot.round_rect(6, 6, 130, 130, 10, (210, 200, 180, 255))
    slot.save(SLOT)


def arena_popups():
    below = 172 - 85 - 22
    notice = ui_popup_art.notice
    notice("csb/arena/PopUpArenaMatchingFailure.csb", "background", "マッチング失敗",
           "対戦相手が見つかりませんでした。\nもう一度探しますか？",
           [button("retry_button", "再検索", 284 - 70, below, "orange"), button("close_button", "閉じる", 284 + 70, below)])
    notice("csb/arena/PopUpArenaFriendBattle.csb", "background", "フレンド対戦",
           "LINEでフレンドを対戦に招待します。\n招待を送りますか？",
           [button("add_button", "招待する", 284 - 70, below, "orange"), button("close_button", "閉じる", 284 + 70, below)])
    notice("csb/arena/PopUpArenaFriendLeave.csb", "background", "フレンド対戦",
           "対戦部屋から退出します。\nよろしいですか？",
           [button("add_button", "退出する", 284 - 70, below, "orange"), button("close_button", "閉じる", 284 + 70, below)])


def arena_movies():
    versus = make_art.Image(560, 160)
    versus.round_rect(0, 0, 560, 160, 24, (30, 20, 40, 220))
    versus.text_centred("VS", 280, 80, 16, (250, 90, 70, 255))
    versus.save("flash/lwf/vs/vs.png")
    root = {"frames": 60, "labels": {"start": 1}, "stop": [60],
            "children": [{"name": "banner", "position": [4, 80],
                          "movie": {"frames": 1, "image": "vs.png", "size": [560, 160]}}]}
    write_movie("vs/match_start.lwf", {"version": 1, "stage": [568, 320], "fps": 30, "images": ["vs.png"],
                                       "root": root})
    found = make_art.Image(240, 60)
    found.round_rect(0, 0, 240, 60, 18, (60, 40, 30, 220))
    found.text_centred("MATCH!", 120, 30, 5, (250, 220, 90, 255))
    found.save("flash/lwf/loading/matching.png")
    root = {"frames": 30, "labels": {"start": 1},
            "children": [{"name": "found", "position": [164, 160],
                          "movie": {"frames": 1, "image": "matching.png", "size": [240, 60]}}]}
    write_movie("loading/matching.lwf", {"version": 1, "stage": [568, 320], "fps": 30, "images": ["matching.png"],
                                         "root": root})


def main():
    arena_popups()
    arena_art.main()
    arena_movies()
    top()
    cell()
    list_screens()
    pending_screens()
    find_screens()
    pictures()
    menu_art.main()
    land_art.main()
    records_art.main()


if __name__ == "__main__":
    main()
