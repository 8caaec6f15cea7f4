#!/usr/bin/env python3
"""Draws the home menu screens' layouts and pictures under assets/ (subsystem 17): the profile
with its input and registration popups, the serial codes with their popups and campaign banners,
the support menu and the stone history, the help viewer, the options and the "other" menu.
make_social_art.py runs it; on its own: `python3 tools/menu_art.py`.

The node names here are the ones the screens' code binds:

- csb/home/00308_home_profile_00.csb: "desc" with "name_frame.name", "user_id_frame.user_id",
  "addr_frame.address", "comment_frame.comment"; "btn_change_name", "btn_register_addr",
  "btn_comment", "btn_return".
- csb/home/90318_home_regist_popup_00_layer.csb: "popup" with "title", "info", "input";
  "btn_exec" (its "text"), "btn_close". 90319 (success) and 90320 (failure): "popup_frame01_2",
  "button_2".
- csb/home/00309_home_serial_00.csb: "banner_panel", "return_btn". 90321 (input): "popup" with
  "title" and "frame.edit_panel"; "exec_btn", "cancel_btn". 90322 (success): "popup_frame01_2",
  "button_1", "button_4"; 90323 (failure): "button_4"; 90324 (error): "button_2".
- csb/home/00313_home_supp_00.csb: "table_base", "btn_return". 90328 (stone history): "popup" with
  "purchase_num" and "present_num"; "btn_close".
- csb/home/00312_home_help_00.csb: "Button_4"; 00312_home_help_00_layer.csb: "chara_frame17_7"
  (the list) and "frame21_6" (the text).
- csb/home/00310_home_options_00.csb: the scroll view "options" with "notification_panel"
  ("info_notify_check", "actpt_recover_check", "blacksmith_comp_check", "evil_spirit_check"),
  "skip_setting_panel.scenario_check", the sliders "bgm_volume_slider", "se_volume_slider",
  "voice_volume_slider" and their labels "..._label"; "btn_return".
- csb/home/menu_Others.csb: "node_buttons" with "btn_official_site" (tag 1),
  "btn_official_twitter" (2), "btn_recommend_app" (3), "btn_noah" (4); "ToHomeBtn", "ReturnBtn".
"""
import banner_art
import make_art
from csb_writer import node, write_layout
from ui_popup_art import BROWN, BUTTONS, DARK, WHITE, button, layer, panel, text

BACKDROP = [222, 206, 172, 255]
SHEET = [250, 243, 228, 255]
FIELD = [255, 255, 255, 255]
TOP = 284
W = 568

EDIT_IMAGE = "image/UI/frame/00_base/frame22.png"
BANNER_FRAME = "image/UI/frame/03_home/banner01.png"
SELECTED = "image/UI/button/00_base/button04.png"
PAGE_LINE = "image/UI/line/00_base/lien06.png"
CATEGORY_LINE = "image/UI/line/00_base/lien04.png"
CHECK_OFF = "image/UI/event/check_off.png"
CHECK_ON = "image/UI/event/check_on.png"
SLIDER = {"bar": "image/battle/menu/slider_bar.png", "progressBar": "image/battle/menu/slider_fill.png",
          "ball": "image/battle/menu/slider_ball.png"}
# The local server's serial campaigns and recommended apps have banners of these names.
SERIAL_BANNERS = {7601: ("SPRING CAMPAIGN", (236, 140, 170), "heart"), 7602: ("FRIEND CAMPAIGN", (100, 160, 230), "star"),
                  7603: ("ANNIVERSARY", (226, 176, 70), "fall"), 7604: ("GIFT CODE", (120, 190, 110), "gift")}
APP_BANNERS = {"app_bird.png": ("MIVY BIRD", (80, 170, 220), "bubble"),
               "app_puzzle.png": ("BLOCKS", (200, 110, 200), "gem"), "app_quiz.png": ("TRIVIA", (240, 150, 60), "note")}


def backdrop(title):
    return node("Panel", "BG", anchor=[0, 0], position=[0, 0], size=[W, 320], backgroundColor=BACKDROP, children=[
        text("Title", title, 150, TOP - 16, 13, BROWN, anchor=(0, 0.5), align="left")])


def return_button(name):
    return button(name, "戻る", 510, 22, w=90, h=28)


def labelled_frame(name, caption, label, value, y, h=30, value_size=11):
    return node("Panel", name, anchor=[0, 0], position=[40, y], size=[360, h], backgroundColor=SHEET, children=[
        text("caption", caption, 8, h - 8, 8, BROWN, anchor=(0, 0.5), align="left"),
        text(label, value, 90, h / 2 - 2, value_size, DARK, anchor=(0, 0.5), align="left", area=(262, h - 6))])


def profile():
    desc = node("Node", "desc", anchor=[0, 0], position=[0, 0], size=[W, 320], children=[
        labelled_frame("name_frame", "名前", "name", "", 222),
        labelled_frame("user_id_frame", "ID", "user_id", "", 184),
        labelled_frame("addr_frame", "メールアドレス", "address", "未登録", 146),
        labelled_frame("comment_frame", "ひとこと", "comment", "", 70, h=66)])
    write_layout("csb/home/00308_home_profile_00.csb", layer("ProfileScene", [
        backdrop("プロフィール"), desc,
        button("btn_change_name", "名前変更", 470, 237, "orange", w=110),
        button("btn_register_addr", "アドレス登録", 470, 161, "blue", w=110),
        button("btn_comment", "ひとこと変更", 470, 103, "orange", w=110),
        return_button("btn_return")]))
    inner = [text("title", "メールアドレス登録", 190, 128, 13, BROWN),
             text("info", "引き継ぎに使うメールアドレスを\n入力してください", 190, 96, 9, DARK, area=(340, 34)),
             node("Panel", "input", anchor=[0.5, 0.5], position=[190, 52], size=[300, 30])]
    exec_button = node("Button", "btn_exec", normal=BUTTONS["orange"], scale9=True, capInsets=[15, 12, 18, 16],
                       anchor=[0.5, 0.5], position=[284 - 70, 65], size=[120, 30], children=[
                           text("text", "登録する", 60, 15, 11, WHITE, area=(112, 30))])
    write_layout("csb/home/90318_home_regist_popup_00_layer.csb", layer("RegistPopup", [
        panel("popup", 380, 150, inner, y=180), exec_button, button("btn_close", "閉じる", 284 + 70, 65)]))
    for number, title, body in (("90319", "登録完了", "メールアドレスを登録しました。"),
                                ("90320", "登録失敗", "メールアドレスを登録できませんでした。\n入力内容を確かめてください。")):
        write_layout("csb/home/%s_home_regist%s_popup_00_layer.csb" % (number, "suc" if number == "90319" else "fail"),
                     layer("RegistResultPopup", [
                         panel("popup_frame01_2", 320, 130, [text("title", title, 160, 106, 13, BROWN),
                                                             text("text", body, 160, 56, 10, DARK, area=(290, 60))],
                               y=180),
                         button("button_2", "閉じる", 284, 88)]))


def serial():
    write_layout("csb/home/00309_home_serial_00.csb", layer("SerialScene", [
        backdrop("シリアルコード"),
        node("Panel", "banner_panel", anchor=[0, 0], position=[84, 44], size=[400, 214], backgroundColor=SHEET),
        return_button("return_btn")]))
    inner = [text("title", "", 190, 128, 12, BROWN),
             node("Node", "frame", anchor=[0, 0], position=[0, 0], size=[380, 150], children=[
                 text("caption", "シリアルコードを入力してください", 190, 96, 9, DARK),
                 node("Panel", "edit_panel", anchor=[0.5, 0.5], position=[190, 58], size=[300, 30])])]
    write_layout("csb/home/90321_home_serialregist_popup_00_layer.csb", layer("SerialRegistPopup", [
        panel("popup", 380, 150, inner, y=180),
        button("exec_btn", "送信する", 284 - 70, 65, "orange"), button("cancel_btn", "キャンセル", 284 + 70, 65)]))
    results = (
        ("90322_home_serialregistsuc", "受け取り完了", "特典をプレゼントBOXに送りました。",
         [button("button_1", "プレゼントBOXへ", 284 - 70, 88, "orange"), button("button_4", "閉じる", 284 + 70, 88)]),
        ("90323_home_serialregistfail", "入力失敗", "このシリアルコードは\n使用できません。",
         [button("button_4", "閉じる", 284, 88)]),
        ("90324_home_serialregisterror", "入力エラー", "シリアルコードが正しくありません。\nもう一度入力してください。",
         [button("button_2", "閉じる", 284, 88)]))
    for name, title, body, buttons in results:
        write_layout("csb/home/%s_popup_00_layer.csb" % name, layer("SerialResultPopup", [
            panel("popup_frame01_2", 320, 130, [text("title", title, 160, 106, 13, BROWN),
                                                text("text", body, 160, 56, 10, DARK, area=(290, 60))], y=180)]
            + buttons))


def support():
    write_layout("csb/home/00313_home_supp_00.csb", layer("SupportScene", [
        backdrop("サポート"),
        node("Panel", "table_base", anchor=[0, 0], position=[139, 30], size=[290, 232]),
        return_button("btn_return")]))
    inner = [text("title", "魔法石購入履歴", 160, 128, 13, BROWN),
             text("purchase_caption", "購入した魔法石", 40, 88, 10, DARK, anchor=(0, 0.5), align="left"),
             text("purchase_num", "-", 280, 88, 12, DARK, anchor=(1, 0.5), align="right"),
             text("present_caption", "無償で受け取った魔法石", 40, 56, 10, DARK, anchor=(0, 0.5), align="left"),
             text("present_num", "-", 280, 56, 12, DARK, anchor=(1, 0.5), align="right")]
    write_layout("csb/home/90328_home_buyhistory_popup_00_layer.csb", layer("BuyHistoryPopup", [
        panel("popup", 320, 150, inner, y=180), button("btn_close", "閉じる", 284, 78)]))


def help_screens():
    write_layout("csb/home/00312_home_help_00.csb", layer("HelpScene", [
        backdrop("ヘルプ"), return_button("Button_4")]))
    write_layout("csb/home/00312_home_help_00_layer.csb", layer("HelpLayer", [
        node("Panel", "chara_frame17_7", anchor=[0, 0], position=[14, 44], size=[190, 210], backgroundColor=SHEET),
        node("Panel", "frame21_6", anchor=[0, 0], position=[212, 44], size=[342, 210], backgroundColor=FIELD)]))


def check(name, x, y):
    return node("CheckBox", name, background=CHECK_OFF, cross=CHECK_ON, anchor=[0.5, 0.5], position=[x, y],
                size=[24, 24])


def options():
    def volume(key, caption, y):
        return [text(key + "_caption", caption, 20, y, 10, BROWN, anchor=(0, 0.5), align="left"),
                node("Slider", key + "_slider", anchor=[0.5, 0.5], position=[250, y], size=[260, 20], percent=0,
                     **SLIDER),
                text(key + "_label", "0", 410, y, 12, DARK)]
    checks = [("info_notify_check", "お知らせ"), ("actpt_recover_check", "行動力回復"),
              ("blacksmith_comp_check", "鍛冶完了"), ("evil_spirit_check", "悪霊出現")]
    notification = node("Panel", "notification_panel", anchor=[0, 0], position=[10, 90], size=[440, 70],
                        backgroundColor=SHEET, children=[
                            text("caption", "プッシュ通知", 10, 56, 10, BROWN, anchor=(0, 0.5), align="left")] + [
                            child for i, (name, caption) in enumerate(checks) for child in (
                                check(name, 24 + i * 105, 24),
                                text(name + "_text", caption, 40 + i * 105, 24, 9, DARK, anchor=(0, 0.5),
                                     align="left"))])
    skip = node("Panel", "skip_setting_panel", anchor=[0, 0], position=[10, 10], size=[440, 70], backgroundColor=SHEET,
                children=[text("caption", "シナリオ", 10, 56, 10, BROWN, anchor=(0, 0.5), align="left"),
                          check("scenario_check", 24, 24),
                          text("scenario_text", "シナリオをスキップできるようにする", 40, 24, 9, DARK, anchor=(0, 0.5),
                               align="left")])
    sound = node("Panel", "sound_panel", anchor=[0, 0], position=[10, 170], size=[440, 110], backgroundColor=SHEET,
                 children=[text("caption", "音量", 10, 96, 10, BROWN, anchor=(0, 0.5), align="left")]
                 + volume("bgm_volume", "BGM", 72) + volume("se_volume", "効果音", 46) + volume("voice_volume", "ボイス", 20))
    scroll = node("Scroll", "options", anchor=[0, 0], position=[46, 40], size=[460, 222], innerSize=[460, 290],
                  direction="vertical", bounce=True, children=[sound, notification, skip])
    write_layout("csb/home/00310_home_options_00.csb", layer("OptionScene", [
        backdrop("オプション"), scroll, return_button("btn_return")]))


def other():
    def menu_button(name, label, tag, y, colour):
        fields = dict(normal=BUTTONS[colour], scale9=True, capInsets=[15, 12, 18, 16], anchor=[0.5, 0.5],
                      position=[200, y], size=[260, 40], title=label, titleFontSize=12, titleColor=WHITE, tag=tag)
        return node("Button", name, **fields)
    buttons = node("Node", "node_buttons", anchor=[0, 0], position=[84, 44], size=[400, 214], children=[
        menu_button("btn_official_site", "公式サイト", 1, 184, "orange"),
        menu_button("btn_official_twitter", "公式SNS", 2, 134, "blue"),
        menu_button("btn_recommend_app", "おすすめアプリ", 3, 84, "orange"),
        menu_button("btn_noah", "無料で魔法石GET", 4, 34, "blue")])
    write_layout("csb/home/menu_Others.csb", layer("MenuOtherScene", [
        backdrop("その他"), buttons, return_button("ToHomeBtn"),
        dict(return_button("ReturnBtn"), visible=False)]))


def pictures():
    # A border only: the banner shows through the middle.
    frame = make_art.Image(800, 160)
    for x0, y0, x1, y1 in ((0, 0, 800, 8), (0, 152, 800, 160), (0, 0, 8, 160), (792, 0, 800, 160)):
        frame.rect(x0, y0, x1, y1, (120, 80, 40, 255))
    frame.save(BANNER_FRAME)
    for serial_id, (title, colour, motif) in SERIAL_BANNERS.items():
        dark = tuple(int(c * 0.55) for c in colour)
        banner_art.poster(780, 150, title, colour, dark, motif, subtitle="SERIAL CODE", seed=serial_id).save(
            "image/banner/serial/%d.png" % serial_id)
    for n, (name, (title, colour, motif)) in enumerate(APP_BANNERS.items()):
        dark = tuple(int(c * 0.55) for c in colour)
        banner_art.poster(480, 150, title, colour, dark, motif, seed=n + 1).save("image/banner/contents/" + name)
    selected = make_art.Image(340, 64)
    selected.round_rect(0, 0, 340, 64, 14, (250, 200, 90, 200))
    selected.save(SELECTED)
    for path, colour in ((PAGE_LINE, (190, 170, 140, 255)), (CATEGORY_LINE, (120, 80, 40, 255))):
        line = make_art.Image(340, 3, colour)
        line.save(path)


def main():
    profile()
    serial()
    support()
    help_screens()
    options()
    other()
    pictures()


if __name__ == "__main__":
    main()
