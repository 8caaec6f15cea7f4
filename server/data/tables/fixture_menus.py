"""The home menu screens' fixture: the serial campaigns of the local server, the recommended
apps of the "other" menu, the help archive of our own texts, and three accounts:

- `menus` (own id 7650): no mail address registered, campaigns 7601, 7602 and 7604 still open
  (7603 redeemed), 200 stones of which 150 bought;
- `menus-registered` (7651): a mail address registered;
- `menus-serial-done` (7652): every campaign redeemed.
"""

import io
import json
import os
import zipfile

MENUS_OWN_ID = 7650
REGISTERED_OWN_ID = 7651
SERIAL_DONE_OWN_ID = 7652
# Tables of the server's own that these accounts hold.
SERVER_TABLES = ["user_mail_address", "user_serial"]
DATE = "2026-12-01 10:00:00"

# kind, value1, value2 as a present row carries them (0 gold, 1 stones, 8 items).
CAMPAIGNS = [
    {"serial_id": 7601, "name": "春の魔法石キャンペーン", "codes": ["SPRING-7601"], "kind": 1, "value1": 50, "value2": 0},
    {"serial_id": 7602, "name": "フレンド招待キャンペーン", "codes": ["FRIEND-7602", "FRIEND-7602B"], "kind": 0,
     "value1": 10000, "value2": 0},
    {"serial_id": 7603, "name": "一周年記念", "codes": ["ANNIV-7603"], "kind": 8, "value1": 1, "value2": 3},
    {"serial_id": 7604, "name": "雑誌掲載記念", "codes": ["GIFT-7604"], "kind": 1, "value1": 10, "value2": 0},
]

APPS = [
    {"image": "app_bird.png", "url": "http://127.0.0.1:8765/apps/bird"},
    {"image": "app_puzzle.png", "url": "http://127.0.0.1:8765/apps/puzzle"},
    {"image": "app_quiz.png", "url": "http://127.0.0.1:8765/apps/quiz"},
]

# The help archive: categories in index order, each with its pages' titles and texts.
HELP = [
    (1, "はじめに", [("ゲームの流れ", "クエストに出発して敵を倒し、キャラクターを育てましょう。\n"
                                       "行動力はクエストに出発すると減り、時間とともに回復します。"),
                     ("画面の見かた", "画面の上にはレベルと行動力、所持金と魔法石が表示されます。")]),
    (2, "バトル", [("攻撃のしかた", "キャラクターをタップすると攻撃します。\n属性の相性を考えて攻撃しましょう。"),
                  ("オート", "オートボタンを押すと、自動で攻撃します。"),
                  ("コンティニュー", "全滅しても魔法石を使ってコンティニューできます。")]),
    (3, "キャラクター", [("合成", "キャラクターを合成して経験値を与えます。"),
                         ("進化", "素材を集めるとキャラクターが進化します。")]),
    (4, "お問い合わせ", []),
    (5, "ショップ", [("魔法石", "魔法石はショップで購入できます。"), ("アイテム", "アイテムは魔法石やゴールドで購入できます。")]),
    (6, "フレンド", [("フレンド申請", "IDを入力してフレンドを探し、申請しましょう。")]),
    (7, "アリーナ", [("対戦", "ほかのプレイヤーと対戦して、ソウルを集めましょう。"), ("ランキング", "アリーナの順位を確認できます。")]),
    (256, "ちょっとしたコツ", [("ログイン", "毎日ログインするとボーナスがもらえます。\n" + "\n".join(
        "%d日目: いろいろな報酬がもらえます。" % day for day in range(1, 31)))]),
]


def _mine(row, own_id):
    return dict(row, own_id=own_id) if "own_id" in row else dict(row)


def player_id(own_id):
    return "%04d%04d" % (own_id, own_id * 37 % 10000)


def _rows(base_rows, own_id, account, **record):
    rows = {table: [_mine(row, own_id) for row in values] for table, values in base_rows.items()}
    # The player id the profile shows and friends search by, in the eight digits a player reads out.
    rows["user_data"] = [dict(row, uuid="fixture-" + account, uniqid=player_id(own_id), **record)
                         for row in rows["user_data"]]
    return rows


def accounts(base_rows):
    """The three accounts over the returning player's tables."""
    menus = _rows(base_rows, MENUS_OWN_ID, "menus", name="メニュー", word="はじめまして", real_money_point=200,
                  pay_point=150)
    menus["user_serial"] = [{"own_id": MENUS_OWN_ID, "serial_id": 7603, "date": DATE}]
    registered = _rows(base_rows, REGISTERED_OWN_ID, "menus-registered", name="トウロク", word="よろしくね")
    registered["user_mail_address"] = [{"own_id": REGISTERED_OWN_ID, "addr": "player@example.com",
                                        "regist_date": DATE}]
    done = _rows(base_rows, SERIAL_DONE_OWN_ID, "menus-serial-done", name="シリアル")
    done["user_serial"] = [{"own_id": SERIAL_DONE_OWN_ID, "serial_id": c["serial_id"], "date": DATE}
                           for c in CAMPAIGNS]
    common = {"main_step": 7}
    return {
        "menus": dict(common, own_id=MENUS_OWN_ID, takeover_id="MN7650", password="fixture-menus-pass", rows=menus),
        "menus-registered": dict(common, own_id=REGISTERED_OWN_ID, takeover_id="MR7651",
                                 password="fixture-menus-registered-pass", rows=registered),
        "menus-serial-done": dict(common, own_id=SERIAL_DONE_OWN_ID, takeover_id="MS7652",
                                  password="fixture-menus-serial-done-pass", rows=done),
    }


def replies():
    """The fixture files of the menu endpoints, by path under server/data."""
    return {
        "serial/campaigns": {"campaigns": CAMPAIGNS},
        "home/get_apps_ini": {"ini": json.dumps(APPS, ensure_ascii=False)},
    }


def help_archive():
    """The bytes of help.zip, the same on every run."""
    index = {str(number): {"name": name, "cate": [title for title, _ in pages]} for number, name, pages in HELP}
    files = [("help/index.json", json.dumps(index, ensure_ascii=False, indent=1))]
    for number, _, pages in HELP:
        for page, (_, body) in enumerate(pages, 1):
            files.append(("help/%d/%d.txt" % (number, page), body))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        for name, body in files:
            info = zipfile.ZipInfo(name, date_time=(2026, 12, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, body.encode("utf-8"))
    return out.getvalue()


def write_help_archive(here):
    path = os.path.join(here, "..", "help", "help.zip")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(help_archive())
