"""The draw animations' and results' fixture: summons 6601 to 6605, the retry campaign 6601, the
account `draws` (own id 6650) with a stored draw of each summon, and the replies of the retry
endpoints for summon 6603.

- 6601 (category 3, stones): its last draw is ten characters, the first リリス (rarity 3, with an
  illustration, not new).
- 6602 (category 4, free): seven characters, the first セレス (rarity 4, new, no illustration), the
  second without an element level.
- 6603 (category 2, ten draws under the retry campaign 6601): ten characters whose retry the
  account has not decided; home warns about it.
- 6604 closed, with 6601 as its follow-up; 6605 closed without one.

The retry replies answer only for 6603 (a "_6603" variant); every other summon keeps the plain
fixture's answer."""

import copy
import json

DRAWS_OWN_ID = 6650
OPEN_FROM = "2015-03-01 00:00:00"
OPEN_TO = "2037-12-31 00:00:00"
CLOSED_TO = "2016-02-01 00:00:00"
DRAW_DATE = "2024-04-01 11:00:00"


def summon(gacha_id, name, category, use_value, exe_cnt, campaign_id=0, end=OPEN_TO, next_gacha_id=0):
    return {"gacha_id": gacha_id, "name": name, "category": category, "gacha_list_id": gacha_id,
            "use_value": use_value, "rarity_rate": "500:350:120:30", "boost_rate": 0, "campaign_id": campaign_id,
            "start_date": OPEN_FROM, "end_date": end, "exe_cnt": exe_cnt, "next_gacha_id": next_gacha_id,
            "csb_file_name": "GachaCheckPopupMessageLayer01"}


MASTER_ROWS = {
    "gacha_master": [
        summon(6601, "きらめき召喚", 3, 20, "1:10"),
        summon(6602, "星の召喚", 4, 0, "1:10"),
        summon(6603, "やりなおし召喚", 2, 300, "10", campaign_id=6601),
        summon(6604, "冬の召喚", 2, 50, "1:10", end=CLOSED_TO, next_gacha_id=6601),
        summon(6605, "秋の召喚", 2, 50, "1:10", end=CLOSED_TO),
    ],
    "campaign_gacha_master": [
        # The ten may be drawn again until the player keeps them.
        {"campaign_id": 6601, "kind": 4, "stepup_id": 0, "retry_flg": 1, "use_value": "", "rarity_rate": "",
         "gacha_list_id": 0, "start_date": OPEN_FROM, "end_date": OPEN_TO, "csb_file_name": ""},
    ],
}


def drawn(character_id, new=0, lv=1, limit_num=0, skill_lv=1, element_lv=1):
    """One element of "last_character_list"."""
    return {"character_id": character_id, "new": new, "lv": lv, "element_lv": element_lv,
            "total_hp": 400 + 10 * lv, "total_speed": 60 + lv, "total_attack": 120 + 5 * lv,
            "total_defense": 60 + 3 * lv, "limit_num": limit_num, "skill_lv": skill_lv}


# The characters of the draws (existing rows: 3 rarity 3 with an illustration, 5603 rarity 4,
# 5602 and 2 rarity 2, 5606 and 16 rarity 1, 12 rarity 5).
TEN_6601 = [drawn(3, lv=5, limit_num=2, skill_lv=0), drawn(5602, new=1), drawn(5606), drawn(2, lv=3),
            drawn(5603, new=1, limit_num=6, skill_lv=3), drawn(16), drawn(5606, lv=2), drawn(5602), drawn(12, new=1),
            drawn(2)]
SEVEN_6602 = [drawn(5603, new=1, lv=10, limit_num=6, skill_lv=3), drawn(5602, element_lv=0), drawn(2, new=1), drawn(5606),
              drawn(16), drawn(3), drawn(5602, lv=4)]
TEN_6603 = [drawn(5602, lv=2), drawn(2, new=1), drawn(5606), drawn(3), drawn(16), drawn(5602), drawn(5603),
            drawn(5606), drawn(2), drawn(16)]
# What the retry draws and what the decision keeps.
RETRY_6603 = [drawn(5603, new=1), drawn(3), drawn(2), drawn(5602), drawn(5606), drawn(16), drawn(2), drawn(5602),
              drawn(3), drawn(5606)]


def gacha_row(gacha_id, characters, retry=0, total=10, last=10):
    return {"own_id": DRAWS_OWN_ID, "gacha_id": gacha_id, "total_cnt": total, "ten_cnt": 1, "retry_flg": retry,
            "last_cnt": last, "last_update_date": DRAW_DATE,
            "last_character_list": json.dumps(characters, ensure_ascii=False),
            "retry_data": json.dumps(characters, ensure_ascii=False) if retry else ""}


def user_gacha(retry_list=TEN_6603, retry=1):
    return [
        gacha_row(6601, TEN_6601),
        gacha_row(6602, SEVEN_6602, last=7),
        gacha_row(6603, retry_list, retry=retry),
        gacha_row(6604, [drawn(3, lv=2)], last=1),
        gacha_row(6605, [drawn(5603, lv=2)], last=1),
    ]


def draws_rows(base_rows):
    """The account's tables over the returning player's (the rest as theirs, own id 6650)."""
    rows = {name: [dict(row, own_id=DRAWS_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="ヒキナオシ", uuid="fixture-draws", uniqid="fixture-draws-uniqid",
                              real_money_point=900, friend_point=200, character_max=100)
                         for row in rows["user_data"]]
    rows["user_gacha"] = user_gacha()
    rows["user_tutorial"] = [{"own_id": DRAWS_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1,
                              "sub2_flags": 0}]
    return rows


def rows_by_number(rows):
    return {str(i): row for i, row in enumerate(rows, 1)}


def replies(base_rows):
    """Endpoint path (without ".php") -> reply result; the "_6603" variants answer summon 6603."""
    characters = rows_by_number([dict(row, own_id=DRAWS_OWN_ID) for row in copy.deepcopy(base_rows["user_character"])])
    return {
        # A redraw: new ten, still undecided.
        "gacha/retry_conf_6603": {
            "gacha_id": 6603, "boost_cnt": 0, "point": 600, "friend_point": 200,
            "character": characters, "item": {}, "campaign_gacha": {},
            "gacha": rows_by_number(user_gacha(RETRY_6603, retry=1))},
        # The decision keeps the last ten; nothing is pending any more.
        "gacha/retry_get_6603": {
            "character": characters, "gacha": rows_by_number(user_gacha(RETRY_6603, retry=0))},
    }
