"""The home menu screens' fixture: the serial campaigns of the local server, the recommended
apps of the "other" menu and three accounts (the help archive's texts are files of their own, in
server/data/help/src, which tools/make_resources.py zips):

- `menus` (own id 7650): no mail address registered, campaigns 7601, 7602 and 7604 still open
  (7603 redeemed), 200 stones of which 150 bought;
- `menus-registered` (7651): a mail address registered;
- `menus-serial-done` (7652): every campaign redeemed.
"""

import json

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
