"""The character box's fixture: characters of every rarity, kind and element beside the story's
three, and the account `roster` (own id 5700) whose box holds them: two party members (one
wearing a piece), a locked character, one away on an invasion, a new one, a character of two
themes and one of none, and a dozen that may be sold."""

from fixture_rows import MASTER_ROWS as STORY_MASTERS, character, piece

ROSTER_OWN_ID = 5700

# (id, name, street name, rarity, kind, element, cost, themes, skill, no rings)
NEW_CHARACTERS = [
    (11, "ミズハ", "水辺の射手", 4, 0, 2, 12, "2", 2, 0),
    (12, "ライカ", "雷の騎士", 5, 2, 3, 15, "1", 1, 0),
    (13, "ツチノコ", "土の子", 1, 4, 4, 2, "1", 1, 1),
    (14, "ヒカリ", "光の巫女", 2, 5, 5, 4, "1:3", 2, 0),
    (15, "シズク", "雫の術士", 2, 1, 2, 4, "1", 2, 0),
    (16, "ホムラ", "炎の見習い", 1, 0, 1, 2, "", 1, 0),
]


def master_rows():
    template = {row["character_id"]: row for row in STORY_MASTERS["character_master"]}[3]
    rows = []
    for cid, name, street, rarity, kind, element, cost, themes, skill, no_ring in NEW_CHARACTERS:
        rows.append(dict(template, character_id=cid, character_root_id=cid, root_id=cid, name=name,
                         street_name=street, rarity=rarity, kind=kind, element=element, cost=cost,
                         thema_ids=themes, skill_id=skill, none_ring_flg=no_ring, illust_flag=0,
                         illust_move_x=0, illust_move_y=0, gender=cid % 2, lv="1:%d" % (20 + rarity * 10),
                         hp="%d:%d" % (100 + rarity * 50, 800 + rarity * 300),
                         attack="%d:%d" % (30 + rarity * 20, 300 + rarity * 100),
                         defense="%d:%d" % (20 + rarity * 15, 200 + rarity * 80),
                         speed="%d:%d" % (15 + kind * 5, 100 + kind * 20)))
    return rows


MASTER_ROWS = {"character_master": STORY_MASTERS["character_master"] + master_rows()}

DATE = "2024-03-%02d 12:00:00"


def owned(u_id, cid, lv, lock_flg=0, equipment_id=0, new_flag=0, limit_num=0, element_lv=1, day=1):
    status = (100 + lv * 20, 30 + lv * 5 + cid, 20 + lv * 4, 15 + lv * 2 + cid % 5)
    row = character(u_id, cid, lv, 1 + lv % 5, element_lv, limit_num, equipment_id, lock_flg, status, DATE % day,
                    new_flag=new_flag)
    row["own_id"] = ROSTER_OWN_ID
    return row


def roster_rows(base_rows):
    """The roster account's tables over the returning player's (the rest as theirs, own id 5700)."""
    rows = {name: [dict(row, own_id=ROSTER_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="ロスター", uuid="fixture-roster", uniqid="fixture-roster-uniqid",
                              game_money=5000, ring_num=30, character_max=60) for row in rows["user_data"]]
    rows["user_character"] = [
        owned(1, 1, 12, equipment_id=1, limit_num=1, day=1),
        owned(2, 3, 20, equipment_id=2, element_lv=2, day=2),
        owned(3, 12, 30, lock_flg=1, day=3),
        owned(4, 11, 15, day=4),
        owned(5, 14, 5, new_flag=1, day=5),
        owned(6, 2, 10, day=6),
        owned(7, 15, 1, day=7),
        owned(8, 13, 1, day=8),
        owned(9, 16, 1, day=9),
        owned(10, 3, 1, day=10),
        owned(11, 1, 3, day=11),
        owned(12, 13, 5, day=12),
        owned(13, 15, 8, day=13),
        owned(14, 16, 2, day=14),
        owned(15, 11, 1, day=15),
        owned(16, 12, 1, day=16),
    ]
    rows["user_equipment"] = [dict(piece(1, 1, lv=3, date=DATE % 1, slot_card_id1=1), own_id=ROSTER_OWN_ID),
                              dict(piece(2, 2, lv=1, date=DATE % 2), own_id=ROSTER_OWN_ID)]
    empty = {"id%d" % slot: 0 for slot in range(1, 6)}
    rows["user_party"] = [
        dict(empty, own_id=ROSTER_OWN_ID, party_id=1, id1=1, id2=2, thema_skill_id1=0, thema_skill_id2=0,
             thema_skill_id3=0),
        dict(empty, own_id=ROSTER_OWN_ID, party_id=2, thema_skill_id1=0, thema_skill_id2=0, thema_skill_id3=0),
    ]
    rows["user_invasion"] = [dict(empty, own_id=ROSTER_OWN_ID, stage_id=1, progress=1, id1=4)]
    rows["user_character_book"] = [
        {"own_id": ROSTER_OWN_ID, "character_id": cid, "first_insert_date": DATE % 1}
        for cid in sorted({row["character_id"] for row in rows["user_character"]})]
    # The box's screens are past their first-use lessons.
    rows["user_tutorial"] = [{"own_id": ROSTER_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows
