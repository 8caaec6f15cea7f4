"""The records facility's fixture: degrees of the three kinds (ids 7501 to 7507) beside the two of
the shared rows, and the account `records` (own id 7550) that owns some of them and wears 7501,
with lifetime counters past a thousand, cleared quests of every type and rank (one with no clear
count), first clears of story, event and character-quest stages (one of difficulty 2 only, a
party of three cleared at 09:05) and two discovered theme skills.

Kinds: 1 character, 2 mission, 3 event. With the shared degree 1 the character kind holds five
(an odd number), the mission kind two with the shared degree 2, the event kind two, none owned."""

RECORDS_OWN_ID = 7550

DEGREES = [
    (7501, 1, 1, "見習い冒険者", "ストーリーのクエストを3つクリアする"),
    (7502, 1, 2, "草原の覇者", "はじまりの草原のクエストをすべてクリアする"),
    (7503, 1, 3, "伝説の勇者", "すべての大陸のクエストをクリアする"),
    (7504, 1, 2, "仲間思い", "キャラクターを30体集める"),
    (7505, 2, 1, "努力家", "デイリーミッションを10回達成する"),
    (7506, 3, 2, "祭りの主役", "収穫祭で10000ポイントを集める"),
    (7507, 3, 3, "星降りの守り手", "星降りの丘の死級をクリアする"),
]

MASTER_ROWS = {
    "degree_master": [{"degree_id": degree_id, "kind": kind, "rarity": rarity, "name": name, "comment": comment}
                      for degree_id, kind, rarity, name, comment in DEGREES],
}

EARNED = "2024-03-20 18:00:00"

COUNTERS = {
    "login_cnt": 12, "total_login_cnt": 345, "paid_holidays_cnt": 4, "total_friend_point": 2500,
    "total_game_money": 1234567, "total_ring_num": 88, "death_enemy_cnt": 1234, "game_over_cnt": 7,
    "continue_cnt": 3, "ghost_cnt": 5, "ghost_win_cnt": 4, "ghost_lose_cnt": 1, "character_synthesis_cnt": 42,
    "character_synthesis_use_cnt": 120, "character_evolution_cnt": 6, "character_sell_cnt": 30,
    "equipment_create_cnt": 15, "equipment_refining_cnt": 9, "expedition_success_cnt": 2,
    "expedition_failure_cnt": 1}

# (quest id, rank, clear count): continent 1 has six normal quests and two of them cleared, the
# third row has no clear count whatever its rank; the sand dune is continent 2's only normal
# quest; a festival (event) quest and a trial (character) quest add to the other ranks.
QUESTS = [(1001, 4, 2), (1002, 3, 1), (1003, 4, 0), (1006, 2, 1), (4001, 4, 1), (3001, 1, 3)]


def avatar(avatar_id):
    return '{"avatar_id": %d, "base_avatar_id": %d}' % (avatar_id, avatar_id)


def party(members):
    return "{%s}" % ", ".join('"%d": {"character_id": %d, "lv": %d}' % (i, character, lv)
                              for i, (character, lv) in enumerate(members))


def stage(stage_id, difficulty, date, level, members):
    return {"own_id": RECORDS_OWN_ID, "stage_id": stage_id, "difficulty": difficulty, "date": date,
            "user_lv": level, "weapon_data": avatar(1), "head_data": avatar(2), "body_data": avatar(3),
            "other_data": avatar(4), "party_data": party(members)}


STAGES = [
    # A party of three, cleared at five past nine.
    stage(1, 1, "2024-03-02 09:05:00", 12, [(1, 12), (3, 20), (2, 15)]),
    # Difficulty 2 only: not shown.
    stage(2, 2, "2024-03-03 10:00:00", 13, [(1, 13)]),
    stage(3, 1, "2024-03-05 21:40:00", 1234, [(1, 30), (2, 31), (3, 32), (11, 33), (12, 34)]),
    # A character quest's and an event's stages: not shown.
    stage(7, 1, "2024-03-06 12:00:00", 20, [(1, 20)]),
    stage(8, 1, "2024-03-07 12:00:00", 21, [(2, 21)]),
]


def records_rows(base_rows):
    """The records account's tables over the returning player's."""
    rows = {table: [dict(row, own_id=RECORDS_OWN_ID) if "own_id" in row else dict(row) for row in table_rows]
            for table, table_rows in base_rows.items()}
    uuid = "fixture-records"
    rows["user_data"] = [dict(row, name="キロク", uuid=uuid, uniqid=uuid + "-uniqid") for row in rows["user_data"]]
    rows["user_status"] = [dict(row, degree_id=7501) for row in rows["user_status"]]
    rows["user_degree"] = [{"own_id": RECORDS_OWN_ID, "degree_id": degree_id, "insert_date": EARNED}
                           for degree_id in (1, 7501, 7503, 2)]
    rows["user_document"] = [dict(COUNTERS, own_id=RECORDS_OWN_ID)]
    rows["user_quest"] = [
        {"own_id": RECORDS_OWN_ID, "quest_id": quest_id, "state": 3 if clears else 1, "rank": rank,
         "clear_cnt": clears, "release_date": "2024-03-01 05:00:00", "ghost_own_id": 0, "ghost_level": 0}
        for quest_id, rank, clears in QUESTS]
    rows["user_stage"] = STAGES
    rows["user_thema_skill"] = [{"own_id": RECORDS_OWN_ID, "skill_id": skill_id, "insert_date": EARNED}
                                for skill_id in (1, 3)]
    return rows


def accounts(base_rows):
    return {"records": {"own_id": RECORDS_OWN_ID, "takeover_id": "RC7550", "password": "fixture-records-pass",
                        "main_step": 7, "rows": records_rows(base_rows)}}
