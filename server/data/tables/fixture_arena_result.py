"""The arena result's fixture: the classes above the first three (4 to 45, every 300 soul past
1,500), each with its win and lose points, its promotion series, its class reward and three
middle rewards (10, 40 and 200 soul into the class), and three standings to score:

- `arena-result` (own id 7150): class 7 with 2,980 soul, once in class 8 (best total 3,020); a
  won match (45 soul with the alive bonus, 67) rises into class 8 and passes its middle reward at
  3,040, while the one at 3,010 lies below the best total and the one at 3,200 stays ahead;
- `arena-result-fall` (own id 7151): the third match of the promotion series into class 8 (a
  loss and a win so far), owing 40 soul: the loss of the series;
- `arena-result-top` (own id 7152): the top class, 45, with 14,500 soul."""

import fixture_arena

ARENA_RESULT_OWN_ID = 7150
ARENA_RESULT_FALL_OWN_ID = 7151
ARENA_RESULT_TOP_OWN_ID = 7152

FIRST_CLASS = 4
TOP_CLASS = 45
CLASS_NAMES = ["ブロンズ", "シルバー", "ゴールド", "プラチナ", "ダイヤ", "マスター", "グランド", "レジェンド", "ヒーロー"]
# The item the middle rewards give (回復薬).
REWARD_ITEM = 1


def threshold(class_id):
    """The soul total at which a class begins."""
    return 1500 + 300 * (class_id - 3)


def class_row(class_id):
    point = threshold(class_id)
    late = class_id > 30
    return {
        "match_class_id": class_id,
        "name": "%s%d" % (CLASS_NAMES[(class_id - 1) // 5], 5 - (class_id - 1) % 5),
        "lvup_point": point, "win_point": 25 + 5 * (class_id - 3), "lose_point": -(15 + 5 * (class_id - 3)),
        "promotion_battle_max": 3 if class_id <= 10 else 5,
        "promotion_battle_min": 2 if class_id <= 10 else (4 if late else 3),
        # Every fifth class adds an item to its stones.
        "lvup_reward": "1:20:0" if class_id % 5 else "1:50:0,%d:%d:3" % (8, REWARD_ITEM),
        "middle_reward_point": "%d:%d:%d" % (point + 10, point + 40, point + 200),
        "middle_reward": "0:1000:0_8:%d:1_0:3000:0" % REWARD_ITEM,
    }


MASTER_ROWS = {"match_class_master": [class_row(c) for c in range(FIRST_CLASS, TOP_CLASS + 1)]}


def merge(master_rows):
    """Appends the classes to the table of `master_rows` (lists by table name)."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = list(master_rows.get(name, [])) + [dict(row) for row in rows]


STANDINGS = {
    "arena-result": (ARENA_RESULT_OWN_ID, "AS7150", dict(
        class_num=7, total_point=2980, max_point=3020, min_class=1, max_class=8, latest_win_data="1:0:1:1:0")),
    "arena-result-fall": (ARENA_RESULT_FALL_OWN_ID, "AF7151", dict(
        class_num=7, total_point=2990, max_point=2990, min_class=1, max_class=7, latest_win_data="1:1:0:1:1",
        promotion_cnt=3, penalty=-40, penalty_room_key="penalty-room-71")),
    "arena-result-top": (ARENA_RESULT_TOP_OWN_ID, "AT7152", dict(
        class_num=TOP_CLASS, total_point=14500, max_point=14500, min_class=1, max_class=TOP_CLASS,
        latest_win_data="1:1:1:1:1")),
}


def accounts(base_rows):
    out = {}
    for name, (own_id, takeover_id, standing) in STANDINGS.items():
        out[name] = {"own_id": own_id, "takeover_id": takeover_id, "password": "fixture-%s-pass" % name,
                     "main_step": 7, "rows": fixture_arena.arena_rows(base_rows, own_id, name, **standing)}
    return out
