#!/usr/bin/env python3
"""Draws the tutorials' art under assets/ for make_story_art.py (subsystem 12): the pointing arrow,
the two speech balloons, the skip button, the popup heading frame and the popup pictures, the
pointing hand's movie, and the four tutorial popups' layouts. Also writes "tutorial/name.plist",
the names of the rewards for clearing the screen tutorials, and every tutorial script
(tutorial/main/<n>.xml, one per stop of the first road, and tutorial/sub1, sub2 by flag bit): a
script is changed here and the generator run, never in assets/ alone, or the next run undoes it.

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


def point_at(x, y, w, h, direction="down", at=None, clear=True):
    """Darkens all but the spot, points at it and waits for its tap. The arrow stands 50 beyond the
    spot's middle on the side it points from, or `at`, where the screen's own art leaves room for
    it; `clear=False` keeps the dark for the next spot of the same run."""
    if at is None:
        at = {"down": (x + w // 2, y - 50), "up": (x + w // 2, y + h + 50),
              "left": (x + w + 50, y + h // 2), "right": (x - 50, y + h // 2)}[direction]
    marks = [mask(x, y, w, h), arrow(*at, direction), touch(x, y, w, h), "<arrow><remove/></arrow>"]
    return marks + [clear_mask()] if clear else marks


def tap_in(x, y, w, h):
    """Darkens all but a wide area (the enemies' side) and waits for a tap anywhere in it, with no
    arrow: the player chooses what to tap."""
    return [mask(x, y, w, h), touch(x, y, w, h), clear_mask()]


def popup(entries):
    parts = []
    for kind, value in entries:
        parts.append(f'<img src="{value}"/>' if kind == "img" else f"<{kind}>{esc(value)}</{kind}>")
    return "<popup>" + "".join(parts) + "</popup>"


def skip_at(y=160):
    """The skip button at the right edge, at a height clear of what the screen shows there."""
    return f'<skip visible="yes"><position x="1070" y="{y}"/></skip>'


def wait(seconds=None):
    return f'<wait second="{seconds}"/>' if seconds is not None else "<wait/>"


GUIDE = '<chara name="mivo" id="1"><position x="150" y="380"/><motion name="wait"/><direction name="right"/></chara>'
GUIDE_HAPPY = '<chara name="mivo"><emotion id="1" loop="2"/></chara>'
FINISH = "<finish/>"


def script(commands, about=None):
    """A script file; `about` (lines joined by a newline) names the screen and the moment that
    attach it, for the next person who moves a spot."""
    body = "\n".join("  " + c for c in commands)
    head = '<?xml version="1.0" encoding="UTF-8"?>\n'
    if about is not None:
        head += "<!-- " + about.replace("\n", "\n     ") + " -->\n"
    return head + "<tutorial>\n" + body + "\n</tutorial>\n"


# The spots are where each screen draws the control the player must tap (design pixels, as above):
# a control that moves on its screen moves its spot here.
SUPPORTER = (30, 120, 880, 165)
DEPARTURE = (912, 402, 208, 92)


def main_scripts():
    """The main chain, one script per stop of the first road, with the line naming its stop (the
    count the screens raise it to with the skip-to functions is the number before the script they
    attach next)."""
    road = [
        ("The home screen, before the first quest: the story button.",
         [skip_at(470), GUIDE, msg("ようこそ、旅のひと！\nぼくはミーヴォ。この世界を案内するよ。"),
          msg("さっそく冒険に出かけよう。\nストーリーをタップしてね。"),
          *point_at(858, 128, 260, 104, at=(988, 90)), FINISH]),
        ("The area map of the first continent: the first area.",
         [skip_at(), msg("ここは大陸の地図。\n光っているエリアから冒険がはじまるんだ。", y=500),
          *point_at(448, 210, 240, 170, at=(568, 180)), FINISH]),
        ("The stage map of the first area: the first stage, then its first quest in the list it opens.",
         [skip_at(320), msg("エリアの中にはステージがならんでいるよ。\n最初のステージをタップしてね。"),
          *point_at(340, 360, 200, 160, at=(440, 330)),
          msg("クエストをえらぼう。\nいちばん上のクエストをタップしてね。", y=520, skip=True),
          *point_at(560, 150, 520, 110), FINISH]),
        ("The support list of the first quest: the first supporter.",
         [skip_at(440), msg("いっしょに戦ってくれる仲間をえらぼう。\n仲間の顔をタップしてね。", y=500),
          *point_at(*SUPPORTER, at=(850, 100)), FINISH]),
        ("The departure of the first quest: the departure button.",
         [skip_at(), msg("準備ができたら出発！"), *point_at(*DEPARTURE, at=(1016, 370)), FINISH]),
    ]
    lesson1 = [
        ("The first lesson battle, the first member's first command: ATK.",
         [skip_at(), msg("バトルのはじまりだ！\n仲間に攻撃の命令を出して、敵をやっつけよう。", y=300),
          msg("ATKをタップすると、光っている仲間が攻撃するよ。", y=300, skip=True),
          *point_at(980, 520, 130, 120, at=(1045, 480)),
          msg("その調子！\nほかの仲間にもATKで命令しよう。", y=300, skip=True), wait(1), FINISH]),
        ("The first lesson battle, the second turn: a target chosen by a tap on an enemy, then SKILL\n"
         "(the gauge is filled for the lesson).",
         [msg("ねらう敵は自分でえらべるよ。", y=300), msg("攻撃したい敵をタップしてね。", y=560, skip=True),
          *tap_in(560, 0, 420, 420),
          msg("スキルゲージがたまったよ！\nSKILLをタップすると、スキルで攻撃するよ。", y=300, skip=True),
          *point_at(815, 530, 130, 110, at=(880, 490)),
          msg("スキルはためてから出すものもあるよ。\nほかの仲間はATKで攻撃しよう。", y=300, skip=True),
          wait(1.5), FINISH]),
        ("The first lesson battle after the skill: the player fights on alone.",
         [msg("敵をぜんぶたおすと勝利！\nあとは自由に戦ってみよう。", y=300), FINISH]),
        ("The first lesson battle, after a won wave: the order of the next turn.",
         [msg("次の敵があらわれた！\n攻撃の順番は下のならびでわかるよ。", y=300, skip=True), wait(1.5), FINISH]),
        ("The first lesson's result, at the rank bonus.",
         [msg("クエストクリア！\n早くクリアするほどランクが上がって、\n経験値とゴールドにボーナスがつくよ。"), FINISH]),
        ("The first lesson's result, at the reward boxes.",
         [msg("敵が落とした宝箱の中身も、\n報酬としてもらえるよ。\n画面をタップして先へすすもう。", y=500), FINISH]),
    ]
    lesson2 = [
        ("The stage map after the first lesson: the quest it opened, at the top of the list.",
         [skip_at(560), msg("クリアすると次のクエストが出てくるよ。\n新しいクエストをタップしてね。", x=400, y=500),
          *point_at(530, 120, 545, 150, at=(800, 100)), FINISH]),
        ("The support list of the second lesson's quest: a supporter again.",
         [msg("今度も仲間といっしょに行こう。\n仲間の顔をタップしてね。", y=500),
          *point_at(*SUPPORTER, at=(850, 100)), FINISH]),
        ("The departure of the second lesson's quest.",
         [msg("次のバトルでは奥義を教えるよ。\n出発しよう！"), *point_at(*DEPARTURE, at=(1016, 370)), FINISH]),
        ("The second lesson battle, its first wave.",
         [skip_at(), msg("このクエストの奥にはボスがいるよ。\nまずは小鬼をたおそう！", y=300), FINISH]),
        ("The second lesson battle, when its boss has come.",
         [msg("ボスが出てきた！\n属性の相性に気をつけよう。", y=300), popup([
             ("h", "属性の相性"), ("p", "火は土に、土は雷に、雷は水に、\n水は火に強いよ。"),
             ("img", "image/tutorial/picture_battle.png"), ("p", "光と闇はおたがいに強いんだ。")]), FINISH]),
        ("The second lesson battle against its boss: the esoteric, its gauge filled for the lesson.",
         [msg("奥義ゲージがいっぱいだ！\n奥義は、主人公が敵ぜんぶに放つ大技だよ。", y=300),
          msg("下の奥義ボタンをタップして、奥義を放とう。", y=300, skip=True),
          *point_at(660, 530, 130, 110, at=(725, 490)),
          msg("奥義の番は自動でまわってくるよ。\n仲間にも命令を出そう。", y=300, skip=True), wait(1), FINISH]),
        ("The second lesson battle: the turn with the esoteric plays.",
         [msg("いくよ！", y=300, skip=True), wait(1), FINISH]),
        ("The second lesson battle, after the esoteric.",
         [msg("すごい！これが奥義の力だ。\nこのままボスをたおそう！", y=300), FINISH]),
        ("The stage map after the second lesson, its quest list opened: back to the home screen\n"
         "through the menu, to summon a friend.",
         [msg("バトルはもうばっちりだね！\n次は仲間をふやしに、ホームへもどろう。", y=500),
          msg("まずはステージ選択にもどってね。", y=300, skip=True),
          *point_at(300, 556, 200, 68, at=(400, 520), clear=False),
          msg("右上のメニューをひらこう。", y=300, skip=True),
          *point_at(1024, 0, 112, 68, "up", at=(1080, 110), clear=False),
          msg("下のならびのまん中がホームだよ。\nタップしてね。", x=400, y=300, skip=True),
          *point_at(490, 525, 156, 115, at=(568, 490)), FINISH]),
    ]
    home = [
        # Handed on to the next script on the same screen.
        (None, [msg("おつかれさま！\nこれで戦い方はばっちりだね。", skip=True), wait(1), FINISH]),
        (None, [skip_at(), GUIDE, msg("ここがホーム。\nいろんな場所へ行けるよ。"),
                msg("仲間をふやしに、召喚へ行ってみよう。"), *point_at(816, 524, 154, 112), FINISH]),
        ("The summoning screen in the tutorial: the first, free summon.",
         [skip_at(), msg("ここは召喚。新しい仲間をよべるよ。\nはじめての召喚は無料なんだ。"),
          msg("1回召喚をタップしてね。", skip=True), *point_at(440, 545, 260, 72, at=(570, 505)), FINISH]),
        (None, [GUIDE, msg("新しい仲間がふえたね！"),
                popup([("h", "ホームでできること"), ("img", "image/tutorial/picture_home.png"),
                       ("p", "キャラ、装備、部屋、ショップ……\n下のメニューから行けるよ。")]),
                msg("これでチュートリアルはおしまい。\nよい旅を！"), GUIDE_HAPPY, FINISH]),
    ]
    return road + lesson1 + lesson2 + home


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
    256: ("キャラ一覧", "キャラをえらんだり、ならべかえたりできるよ。"),
    512: ("鍛冶屋", "素材から装備をつくろう。"),
    1024: ("スロット強化", "装備のスロットに力をこめよう。"),
    2048: ("精錬", "装備を精錬すると強くなるよ。"),
    4096: ("お城", "お城では大陸のようすがわかるよ。"),
    8192: ("お知らせ", "新しいお知らせはここで見られるよ。"),
    16384: ("記録所", "あつめた資料を読みかえせるよ。"),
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
            "<chara name=\"mivo\"><emotion id=\"1\" loop=\"1\"/></chara>", FINISH])
    for bit, lines in SUB2.items():
        out[f"sub2/{bit}.xml"] = script([msg(t, mivo=True) for t in lines] + [FINISH])
    return out


def write_scripts():
    base = os.path.join(make_art.ROOT, "tutorial")
    files = {f"main/{n}.xml": script(commands, about)
             for n, (about, commands) in enumerate(main_scripts(), start=1)}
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
