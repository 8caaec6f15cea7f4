"""The arena's fixture: the accounts `arena` (own id 7050), a standing in class 2 with 1,234 soul,
1,520 wins and three wins among its four recent matches, and `arena-penalty` (own id 7051), the
same standing owing the 20 soul of a match it left in the room "penalty-room-7"; and the national
ranking the ranking request answers: twelve players keyed by rank, every group of classes and the
top three among them, the own rank 12 of at most 1000."""

ARENA_OWN_ID = 7050
ARENA_PENALTY_OWN_ID = 7051

STANDING = {
    "class_num": 2, "total_point": 1234, "max_point": 1300, "total_win_cnt": 1520, "total_battle_cnt": 2400,
    "latest_win_data": "1:0:1:1", "last_date": "2024-03-31 21:00:00", "min_class": 1, "max_class": 2,
    "promotion_cnt": 0, "penalty": 0, "penalty_room_key": ""}

# (name, class, soul); the costume parts are the fixture avatars (3 body, 2 head, 4 accessory).
RANKED = [
    ("ゼノン", 45, 98765), ("アルテミス", 41, 87210), ("カグヤ", 36, 76500), ("ベルセリオ", 35, 65432),
    ("ミナト", 31, 54321), ("リリィ", 28, 43210), ("オボロ", 22, 32100), ("ハヤテ", 17, 21000),
    ("ツバキ", 12, 12345), ("シズク", 7, 5432), ("ユウ", 3, 2100), ("アリーナ", 2, 1234)]


def ranking_reply():
    rows = {}
    for rank, (name, class_num, point) in enumerate(RANKED, 1):
        rows[str(rank)] = {
            "own_id": 7080 + rank, "name": name, "class_num": class_num, "point": point,
            "avatar_weapon_id": 1, "avatar_body_id": 3 if rank % 2 else 0, "avatar_head_id": 2,
            "avatar_acc_id": 4 if rank <= 3 else 0}
    return {"ranking_data": rows, "own_ranking": len(RANKED), "ranking_max": 1000}


def replies():
    return {"match/get_ranking_data": ranking_reply()}


def arena_rows(base_rows, own_id, name, **standing):
    """An arena account's tables over the returning player's."""
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table_rows]
            for table, table_rows in base_rows.items()}
    uuid = "fixture-" + name
    rows["user_data"] = [dict(row, name="アリーナ", uuid=uuid, uniqid=uuid + "-uniqid") for row in rows["user_data"]]
    rows["user_match"] = [dict(STANDING, own_id=own_id, **standing)]
    # No esoteric skill set, so that the departure lets the player match at once.
    rows["user_status"] = [dict(row, esoteric_id=0) for row in rows["user_status"]]
    return rows


def accounts(base_rows):
    return {
        "arena": {"own_id": ARENA_OWN_ID, "takeover_id": "AR7050", "password": "fixture-arena-pass",
                  "main_step": 7, "rows": arena_rows(base_rows, ARENA_OWN_ID, "arena")},
        "arena-penalty": {"own_id": ARENA_PENALTY_OWN_ID, "takeover_id": "AP7051",
                          "password": "fixture-arena-penalty-pass", "main_step": 7,
                          "rows": arena_rows(base_rows, ARENA_PENALTY_OWN_ID, "arena-penalty", penalty=20,
                                             penalty_room_key="penalty-room-7")},
    }
