"""The growth screens' fixture: the account `synthesis` (own id 5750), whose box holds a level-20
N base with materials of its own line, an R base at level 10, a base at limit break 3, water
characters for element synthesis (one at element level 4, one at 3) and four copies of their
material character (one free, one away on an invasion, one locked, one in a party), beside a
party member, a locked character and an invasion member that no picker lists. The rule rows it
adds: water characters take a ツチノコ and two silver ores per element level, and ツチノコ is the
prize of event 2."""

from fixture_roster import owned

SYNTHESIS_OWN_ID = 5750

# Water (element 2) raises each level with a ツチノコ (13) and two silver ores (15).
ELEMENT_MATERIALS = {"2": {"%d.%s" % (level, key): value for level in (1, 2, 3)
                           for key, value in (("character_id", 13), ("material_id", 15), ("material_num", 2))}}
EVENT_INFO = {"13": 2}


def mine(row):
    return dict(row, own_id=SYNTHESIS_OWN_ID)


def synthesis_rows(base_rows):
    """The synthesis account's tables over the returning player's (own id 5750)."""
    rows = {name: [dict(row, own_id=SYNTHESIS_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="ゴウセイ", uuid="fixture-synthesis", uniqid="fixture-synthesis-uniqid",
                              game_money=5000, ring_num=30, character_max=60) for row in rows["user_data"]]
    rows["user_character"] = [mine(row) for row in (
        owned(1, 16, 20, day=1),                 # the N base, expense value 2
        owned(2, 1, 12, equipment_id=1, day=2),  # in party 1
        owned(3, 12, 30, lock_flg=1, day=3),     # locked
        owned(4, 11, 15, day=4),                 # away on the invasion
        owned(5, 16, 1, limit_num=1, day=5),     # its own line, limit 1
        owned(6, 16, 1, day=6),                  # its own line, limit 0
        owned(7, 15, 10, day=7),                 # the R base at level 10, expense value 3
        owned(8, 16, 5, limit_num=3, day=8),     # a base at limit break 3
        owned(9, 11, 10, element_lv=1, day=9),   # water UR, element level 1
        owned(10, 15, 12, element_lv=4, day=10),  # water R at the top element level
        owned(11, 15, 6, element_lv=3, day=11),   # water R, element level 3
        owned(12, 13, 1, day=12),                # the material character, free
        owned(13, 13, 1, day=13),                # ... away on the invasion
        owned(14, 13, 1, lock_flg=1, day=14),    # ... locked
        owned(15, 13, 1, day=15),                # ... in party 2
        owned(16, 14, 3, day=16),                # kind 5
        owned(17, 3, 2, day=17),
        owned(18, 2, 4, day=18),
        owned(19, 16, 2, day=19),
        owned(20, 15, 1, day=20),
        owned(21, 14, 1, day=21),
        owned(22, 2, 1, day=22),
    )]
    rows["user_equipment"] = [mine(row) for row in rows["user_equipment"] if row["u_id"] == 1]
    empty = {"id%d" % slot: 0 for slot in range(1, 6)}
    themes = {"thema_skill_id1": 0, "thema_skill_id2": 0, "thema_skill_id3": 0}
    rows["user_party"] = [
        dict(empty, own_id=SYNTHESIS_OWN_ID, party_id=1, id1=2, **themes),
        dict(empty, own_id=SYNTHESIS_OWN_ID, party_id=2, id1=15, **themes),
    ]
    rows["user_invasion"] = [dict(empty, own_id=SYNTHESIS_OWN_ID, stage_id=1, progress=1, id1=4, id2=13)]
    rows["user_material"] = [{"own_id": SYNTHESIS_OWN_ID, "material_id": 15, "num": 20,
                              "last_insert_date": "2024-04-01 10:00:00"},
                             {"own_id": SYNTHESIS_OWN_ID, "material_id": 12, "num": 1,
                              "last_insert_date": "2024-04-01 10:00:00"}]
    rows["user_character_book"] = [
        {"own_id": SYNTHESIS_OWN_ID, "character_id": cid, "first_insert_date": "2024-03-01 12:00:00"}
        for cid in sorted({row["character_id"] for row in rows["user_character"]})]
    # Past the first-use lessons.
    rows["user_tutorial"] = [{"own_id": SYNTHESIS_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1,
                              "sub2_flags": 0}]
    return rows
