#!/usr/bin/env python3
"""Draws the tutorials' art under assets/ for make_story_art.py (subsystem 12): the pointing arrow,
the two speech balloons, the skip button, the popup heading frame and the popup pictures, the
pointing hand's movie, and the four tutorial popups' layouts. Also writes "tutorial/name.plist",
the names of the rewards for clearing the screen tutorials.

Pure Python; the PNG writing is make_art.py's, the layouts csb_writer.py's, the movie
lwf_writer.py's. Run it again after changing a drawing: `python3 tools/tutorial_art.py` (or the
whole subsystem with make_story_art.py).
"""
import os

import make_art
import ui_frame_art
from csb_writer import node, write_layout
from lwf_writer import write_movie

WHITE = (255, 255, 255, 255)
INK = (30, 26, 40, 255)
ROSE = (255, 150, 170, 255)
MINT = (120, 205, 180, 255)
SKY = (120, 170, 235, 255)
GOLD = (240, 200, 80, 255)

TUTORIAL = "image/tutorial/"
POPUP = "image/UI/popup/"


def image(w, h):
    return make_art.Image(w, h)


# ---- overlay pieces ----

def arrow_image():
    """A fat downward arrow (the service turns and flips it), pixels 40 x 56."""
    img = image(40, 56)
    img.rect(12, 0, 28, 30, (0, 0, 0, 90))
    img.rect(13, 0, 27, 29, (255, 120, 60, 255))
    for y in range(26):
        half = 19 * (1 - y / 25)
        img.rect(int(20 - half), 28 + y, int(20 + half + 0.5), 29 + y, (255, 120, 60, 255))
    img.rect(16, 2, 20, 26, (255, 200, 150, 255))
    img.save(TUTORIAL + "arrow_1.png")


def balloon(rel, fill, rim):
    """A rounded balloon of 70 x 70 points (140 pixels), sliced by the service 22.5 points in from
    each side."""
    img = image(140, 140)
    img.round_rect(0, 0, 140, 140, 40, rim)
    img.round_rect(6, 6, 134, 134, 35, fill)
    img.round_rect(20, 14, 120, 40, 12, (255, 255, 255, 110))
    img.save(rel)


def skip_button():
    img = ui_frame_art.plate(120, 48, (90, 90, 110, 255), (40, 40, 60, 255), border=WHITE, radius=14)
    ui_frame_art.centred_text(img, "SKIP", 60, 22, 4, WHITE)
    img.save("image/UI/conversation/skip.png")


def heading_frame():
    """The heading plate of the picture popup, pixels 400 x 44."""
    img = ui_frame_art.plate(400, 44, (250, 225, 170, 255), (215, 170, 100, 255), border=(140, 90, 40, 255))
    img.save("image/UI/frame/00_base/frame19.png")


def picture(rel, sky, ground, figure):
    """A small scene for the picture popup: sky, a hill and a figure with a glowing button."""
    img = image(360, 160)
    img.round_rect(0, 0, 360, 160, 12, (80, 60, 40, 255))
    ui_frame_art.vertical_gradient(img, 4, 4, 356, 156, sky, (255, 255, 255, 255), 9)
    img.ellipse(180, 190, 220, 80, ground)
    img.ellipse(120, 88, 18, 18, figure)
    img.rect(108, 104, 133, 138, figure)
    img.round_rect(220, 80, 310, 118, 12, GOLD)
    img.round_rect(226, 84, 304, 100, 8, (255, 255, 255, 110))
    img.save(rel)


def hand():
    """The pointing hand: a fist with the index finger up, pixels 80 x 110."""
    img = image(80, 110)
    skin, line = (255, 222, 190, 255), (120, 80, 60, 255)
    img.round_rect(26, 0, 50, 64, 11, line)
    img.round_rect(29, 3, 47, 62, 8, skin)
    img.round_rect(8, 44, 74, 108, 18, line)
    img.round_rect(11, 47, 71, 105, 15, skin)
    for x in (22, 38, 54):
        img.rect(x, 52, x + 2, 70, line)
    img.save("flash/lwf/tutorial/hand.png")
    write_movie("tutorial/hand.lwf", {
        "version": 1, "stage": [80, 110], "fps": 30, "images": ["hand.png"],
        "root": {"frames": 30, "labels": {"start": 1}, "children": [
            {"name": "hand_mc", "position": [0, 0], "movie": {"image": "hand.png", "size": [80, 110]},
             # A tap: down and back up once a second.
             "keys": [[1, 0, 0], [10, 0, 12], [16, 0, 12], [30, 0, 0]]}]}})


# ---- layouts ----

def button(name, label, position, image_name):
    return node("Button", name, position=position, anchor=[0.5, 0.5], size=[120, 40],
                normal=POPUP + image_name, scale9=True, capInsets=[15, 12, 18, 16],
                title=label, titleFontSize=14, titleColor=[255, 255, 255])


def frame(size, position, children):
    return node("Panel", "Popup", position=position, anchor=[0.5, 0.5], size=size,
                backgroundImage=POPUP + "popup_frame.png", scale9=True, capInsets=[15, 15, 18, 18],
                children=children)


def text(name, value, position, size=14, colour=(60, 50, 40)):
    return node("Text", name, text=value, position=position, anchor=[0.5, 0.5], fontSize=size,
                textColor=list(colour), hAlign="center", vAlign="center")


def popup_layout():
    """The picture popup: the service puts its table on "Popup.Panel"."""
    root = node("Node", "Layer", size=[568, 320], children=[
        frame([420, 270], [284, 176], [
            node("Panel", "Panel", position=[14, 12], size=[392, 246])]),
        button("CloseBtn", "とじる", [284, 26], "button_gray.png")])
    write_layout("csb/tutorial/Popup.csb", root)


def reward_popup_layout():
    root = node("Node", "Layer", size=[568, 320], children=[
        frame([340, 160], [284, 190], [
            text("Title", "ぜんぶクリア！", [170, 130], 16, (150, 80, 20)),
            text("Text", "チュートリアルをすべて終えたごほうびです", [170, 96]),
            text("Name", "", [170, 56], 16, (200, 60, 60))]),
        button("CloseBtn", "受け取る", [284, 84], "button_orange.png")])
    write_layout("csb/tutorial/RewardPopup.csb", root)


def confirm_layout(rel, title, message):
    root = node("Node", "Layer", size=[568, 320], children=[
        frame([340, 140], [284, 186], [
            text("Title", title, [170, 112], 16, (90, 60, 30)),
            text("Text", message, [170, 64])]),
        button("CloseBtn", "戻る", [214, 96], "button_gray.png"),
        button("SkipBtn", "スキップ", [354, 96], "button_orange.png")])
    write_layout(rel, root)


# ---- the reward names ----

REWARD_NAMES = {
    "main": "ruz ×5",
    "room": "ruz ×1",
    "chara": "ruz ×1",
    "equip": "ruz ×1",
    "land": "ruz ×1",
    "store": "ruz ×1",
}


def names_plist():
    path = os.path.join(make_art.ROOT, "tutorial", "name.plist")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in REWARD_NAMES.items():
        lines += [f"\t<key>{key}</key>", f"\t<string>{value}</string>"]
    lines += ["</dict>", "</plist>"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


# ---- the scripts ----
# Coordinates are pixels from the top-left corner of the design area at content scale 2 (1136 x
# 640), as the service reads them. Each screen's handler continues a "touch" or a bare "wait"
# with updateTutorialLayer once the player did what the script asked.

def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def msg(t, mivo=True, x=568, y=170, skip=False):
    attrs = (' mivo="yes"' if mivo else "") + (' skip="yes"' if skip else "")
    pos = f'<position x="{x}" y="{y}"/>' if x is not None else ""
    body = esc(t).replace("\n", "\n    ")
    return f"<msg{attrs}>{pos}<text>\n    {body}\n  </text></msg>"


def mask(x=None, y=None, w=None, h=None, animated=True):
    rect = f'<rect x="{x}" y="{y}" w="{w}" h="{h}"/>' if x is not None else ""
    return f"<mask>{rect}{'<animated/>' if animated else ''}</mask>"


def clear_mask():
    return mask(0, 0, 1136, 640, animated=True)


def arrow(x, y, direction="down"):
    return f'<arrow direction="{direction}"><position x="{x}" y="{y}"/></arrow>'


def finger(x, y, direction="up"):
    return f'<finger direction="{direction}"><position x="{x}" y="{y}"/></finger>'


def touch(x=None, y=None, w=None, h=None):
    return f'<touch><rect x="{x}" y="{y}" w="{w}" h="{h}"/></touch>' if x is not None else "<touch/>"


def point_at(x, y, w, h, direction="down"):
    """Darkens all but the spot, points at it from above (or the side) and waits for its tap."""
    if direction == "down":
        mark = arrow(x + w // 2, y - 50, "down")
    elif direction == "up":
        mark = arrow(x + w // 2, y + h + 50, "up")
    elif direction == "left":
        mark = arrow(x + w + 50, y + h // 2, "left")
    else:
        mark = arrow(x - 50, y + h // 2, "right")
    return [mask(x, y, w, h), mark, touch(x, y, w, h), "<arrow><remove/></arrow>", clear_mask()]


def popup(entries):
    parts = []
    for kind, value in entries:
        parts.append(f'<img src="{value}"/>' if kind == "img" else f"<{kind}>{esc(value)}</{kind}>")
    return "<popup>" + "".join(parts) + "</popup>"


GUIDE = '<chara name="mivo" id="1"><position x="150" y="380"/><motion name="wait"/><direction name="right"/></chara>'
GUIDE_HAPPY = '<chara name="mivo"><emotion id="1" loop="2"/></chara>'
SKIP = '<skip visible="yes"><position x="1070" y="160"/></skip>'


def script(commands):
    body = "\n".join("  " + c for c in commands)
    return '<?xml version="1.0" encoding="UTF-8"?>\n<tutorial>\n' + body + "\n</tutorial>\n"


def main_scripts():
    """The main chain, one script per stop of the first road (the count the screens raise it to
    with the skip-to functions is the number before the script they attach next)."""
    quest = [
        # 1: the first area map
        [SKIP, GUIDE, msg("ようこそ、旅のひと！\nぼくはミーヴォ。この世界を案内するよ。"),
         msg("ここは大陸の地図。\n光っているエリアから冒険がはじまるんだ。"),
         *point_at(420, 200, 300, 220), "<finish/>"],
        # 2: the first stage map
        [SKIP, msg("エリアの中にはステージがならんでいるよ。"), *point_at(360, 280, 200, 160), "<finish/>"],
        # 3: the stage's quest list
        [SKIP, msg("クエストをえらぼう。\nいちばん上のクエストをタップしてね。"), *point_at(560, 150, 520, 110),
         "<finish/>"],
        # 4: the supporter list
        [SKIP, msg("いっしょに戦ってくれる仲間をえらぼう。"), *point_at(560, 160, 520, 120), "<finish/>"],
        # 5: the departure screen
        [SKIP, msg("準備ができたら出発！"), *point_at(820, 520, 260, 90), "<finish/>"],
    ]
    battle1 = [
        # 6 to 13: the first battle's lessons, one per moment of the battle
        [msg("バトルのはじまりだ！\n敵をやっつけよう。"), "<wait/>", "<finish/>"],
        [msg("攻撃したい敵をタップして、ねらいをさだめよう。"), *point_at(700, 160, 260, 220), "<finish/>"],
        [msg("仲間の顔をタップすると攻撃するよ。"), *point_at(40, 470, 340, 150, "down"), "<finish/>"],
        [msg("攻撃の順番は上のならびでわかるよ。", skip=True), '<wait second="1.5"/>', "<finish/>"],
        [msg("ゲージがたまると、スキルが使えるようになるよ。"), *point_at(40, 430, 340, 40), "<finish/>"],
        [msg("スキルを使ってみよう！"), *point_at(40, 470, 340, 150), "<finish/>"],
        [msg("いいね！その調子だ。", skip=True), GUIDE_HAPPY, '<wait second="1"/>', "<finish/>"],
        [msg("敵をぜんぶたおすと勝利！\nあと少しだよ。"), "<finish/>"],
    ]
    battle2 = [
        # 14 to 20: the second quest and battle
        [SKIP, msg("次のクエストにいってみよう。"), *point_at(360, 280, 200, 160), "<finish/>"],
        [msg("ボスが出てきた！\n属性の相性に気をつけよう。"), popup([
            ("h", "属性の相性"), ("p", "火は土に、土は雷に、雷は水に、\n水は火に強いよ。"),
            ("img", "image/tutorial/picture_battle.png"), ("p", "光と闇はおたがいに強いんだ。")]), "<finish/>"],
        [msg("相性のいい仲間で攻撃しよう。"), *point_at(40, 470, 340, 150), "<finish/>"],
        [msg("奥義ゲージがいっぱいだ！\n奥義をはなとう。"), *point_at(900, 470, 200, 150, "up"), "<finish/>"],
        [msg("すごい！", skip=True), GUIDE_HAPPY, '<wait second="1"/>', "<finish/>"],
        [msg("オートにすると、自動で戦ってくれるよ。"), *point_at(960, 20, 150, 70, "up"), "<finish/>"],
        [msg("勝利だ！報酬を受け取ろう。"), touch(), "<finish/>"],
    ]
    home = [
        # 21: after the second battle, handed on to 22 on the same screen
        [msg("おつかれさま！\nこれで戦い方はばっちりだね。", skip=True), '<wait second="1"/>', "<finish/>"],
        # 22: the home screen, to the summoning
        [SKIP, GUIDE, msg("ここがホーム。\nいろんな場所へ行けるよ。"),
         msg("仲間をふやしに、召喚へ行ってみよう。"), *point_at(816, 524, 154, 112, "down"), "<finish/>"],
        # 23: the gacha screen
        [SKIP, msg("召喚ボタンをタップしてね。"), *point_at(420, 470, 300, 100), "<finish/>"],
        # 24: the home screen after the summoning
        [GUIDE, msg("新しい仲間がふえたね！"),
         popup([("h", "ホームでできること"), ("img", "image/tutorial/picture_home.png"),
                ("p", "キャラ、装備、部屋、ショップ……\n下のメニューから行けるよ。")]),
         msg("これでチュートリアルはおしまい。\nよい旅を！"), GUIDE_HAPPY, "<finish/>"],
    ]
    return quest + battle1 + battle2 + home


# One explanation per screen feature of the first set, by its flag bit.
SUB1 = {
    1: ("ステータス", "ポイントをふって主人公を強くしよう。"),
    2: ("主人公の装備", "主人公にも装備をつけられるよ。"),
    4: ("衣装の仕立て", "素材をあつめて新しい衣装をつくろう。"),
    8: ("奥義", "奥義をセットすると、バトルで大技が使えるよ。"),
    16: ("キャラ合成", "キャラを合成するとレベルが上がるよ。"),
    32: ("パーティ編成", "いっしょに戦う仲間をえらぼう。"),
    64: ("助っ人設定", "フレンドに貸し出すキャラをえらぼう。"),
    128: ("進化", "素材がそろうとキャラが進化するよ。"),
    256: ("キャラ一覧", "持っているキャラをならべかえて見られるよ。"),
    512: ("鍛冶屋", "素材から装備をつくろう。"),
    1024: ("スロット強化", "装備のスロットに力をこめよう。"),
    2048: ("精錬", "装備を精錬すると強くなるよ。"),
    4096: ("お城", "お城では大陸のようすがわかるよ。"),
    8192: ("お知らせ", "新しいお知らせはここで見られるよ。"),
    16384: ("資料室", "あつめた資料を読みかえせるよ。"),
    32768: ("回想", "見た会話をもう一度見られるよ。"),
    65536: ("倉庫", "アイテムは倉庫にしまってあるよ。"),
    131072: ("闘技場", "ほかのプレイヤーと腕くらべしよう。"),
    262144: ("ミニゲーム", "ひと休みにミニゲームであそぼう。"),
    524288: ("ruzショップ", "ruzを買うとできることがふえるよ。"),
    1048576: ("アイテムショップ", "冒険に役立つアイテムを買えるよ。"),
    2097152: ("ホームのショップ", "ホームからもお買い物ができるよ。"),
    4194304: ("ショップのおすすめ", "おすすめの品は毎日かわるよ。"),
    8388608: ("リング交換", "あつめたリングをアイテムと交換しよう。"),
}

SUB2 = {
    2: ["サイドストーリーの鍵をにぎるキャラがいるよ。\nタップしてみよう。"],
    4: ["このステージには侵入者があらわれることがあるよ。", "たおすと特別な報酬がもらえるんだ。"],
    8: ["レベルが上がって、新しいエリアに行けるようになったよ！"],
}


def sub_scripts():
    out = {}
    for bit, (title, line) in SUB1.items():
        out[f"sub1/{bit}.xml"] = script([
            GUIDE, msg(f"ここは「{title}」。\n{line}"),
            popup([("h", title), ("img", "image/tutorial/picture_screen.png"), ("p", line)]),
            "<chara name=\"mivo\"><emotion id=\"1\" loop=\"1\"/></chara>", "<finish/>"])
    for bit, lines in SUB2.items():
        out[f"sub2/{bit}.xml"] = script([msg(t, mivo=True) for t in lines] + ["<finish/>"])
    return out


def write_scripts():
    base = os.path.join(make_art.ROOT, "tutorial")
    files = {f"main/{n}.xml": script(c) for n, c in enumerate(main_scripts(), start=1)}
    files.update(sub_scripts())
    for rel, text_ in files.items():
        path = os.path.join(base, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text_)


def main():
    arrow_image()
    balloon(TUTORIAL + "balloon_1.png", (255, 244, 214, 255), ROSE)
    balloon(TUTORIAL + "balloon_2.png", WHITE, (110, 110, 130, 255))
    skip_button()
    heading_frame()
    picture(TUTORIAL + "picture_battle.png", (255, 190, 160, 255), (170, 110, 80, 255), (60, 80, 160, 255))
    picture(TUTORIAL + "picture_home.png", (170, 215, 255, 255), (110, 180, 110, 255), (200, 80, 90, 255))
    picture(TUTORIAL + "picture_screen.png", (220, 200, 255, 255), (150, 130, 200, 255), (60, 140, 120, 255))
    hand()
    popup_layout()
    reward_popup_layout()
    confirm_layout("csb/tutorial/ConfirmSkipPopup.csb", "スキップ", "チュートリアルをスキップしますか？")
    confirm_layout("csb/tutorial/ConfirmSkipBattlePopup.csb", "バトルのスキップ",
                   "チュートリアルのバトルをスキップしますか？")
    names_plist()
    write_scripts()


if __name__ == "__main__":
    main()
