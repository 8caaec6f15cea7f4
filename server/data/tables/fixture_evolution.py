"""The evolution's fixture: characters with one and two routes of each kind, a stage of three
evolution quests, three materials, and the accounts that meet them.

- `evolution` (own id 6050): nothing running. Its box: a R at its top level with one evolution
  route and two derivation routes (both sections), an N with two evolution routes of one material
  (the first needs a material character, the second none), an SR with one derivation route, an N
  below its top level, an N at its top level whose material nobody holds, the free material
  character, an evolvable character away on an invasion, eight more N and a second R below their
  top level, so that the evolution section holds thirteen and the derivation section three.
- `evolution-running` (6051): the R's evolution runs on stage 6001, two of its three quests given
  (the first cleared).
- `evolution-cleared` (6052): the same evolution with all three quests cleared.
"""

from fixture_roster import MASTER_ROWS as ROSTER_MASTERS
from fixture_rows import character, quest

EVOLUTION_OWN_ID = 6050
RUNNING_OWN_ID = 6051
CLEARED_OWN_ID = 6052
DATE = "2024-05-%02d 12:00:00"
STAGE_ID = 6001
QUEST_IDS = [6001, 6002, 6003]

# Materials: a feather held 3 times, a scale held once, a horn nobody holds.
MATERIALS = [
    (6001, "進化の羽根", 1, 2, 30, 0, "進化に使う羽根。", ""),
    (6002, "派生の鱗", 2, 3, 60, 1, "派生に使う鱗。", ""),
    (6003, "幻の角", 4, 4, 300, 2, "誰も見たことのない角。", ""),
]
HELD = {6001: 3, 6002: 1}

EMPTY_ROUTES = dict(
    evolution_stage_ids="", evolution_character_ids="", evolution_material_character_ids="",
    evolution_material_character_limit_nums="", evolution_material_material_ids="",
    evolution_material_material_nums="", evolution_derivation_character_ids="",
    evolution_derivation_material_character_ids="", evolution_derivation_material_character_limit_nums="",
    evolution_derivation_material_ids="", evolution_derivation_material_nums="")

# (id, name, street name, rarity, element, kind, top level, themes, routes)
CHARACTERS = [
    # R with both kinds: evolution to 6011 (material character 6021, two feathers); derivations to
    # 6012 (a scale) and 6013 (a feather).
    (6001, "ハヤテ", "風の剣士", 2, 1, 3, 40, "1", dict(
        evolution_stage_ids="6001", evolution_character_ids="6011", evolution_material_character_ids="6021",
        evolution_material_character_limit_nums="0", evolution_material_material_ids="6001",
        evolution_material_material_nums="2", evolution_derivation_character_ids="6012:6013",
        evolution_derivation_material_character_ids="0:0",
        evolution_derivation_material_character_limit_nums="0:0", evolution_derivation_material_ids="6002:6001",
        evolution_derivation_material_nums="1:1")),
    # N with two evolution routes of one material: the first needs the material character.
    (6002, "コノハ", "木の葉の子", 1, 4, 0, 30, "2", dict(
        evolution_stage_ids="6001:6001", evolution_character_ids="6011:6012",
        evolution_material_character_ids="6021:0", evolution_material_character_limit_nums="0:0",
        evolution_material_material_ids="6001:6001", evolution_material_material_nums="1:1")),
    # SR with one derivation route.
    (6003, "セイラ", "星の歌姫", 3, 5, 1, 50, "1:2", dict(
        evolution_derivation_character_ids="6013", evolution_derivation_material_character_ids="0",
        evolution_derivation_material_character_limit_nums="0", evolution_derivation_material_ids="6002",
        evolution_derivation_material_nums="1")),
    # N evolving with a horn nobody holds.
    (6004, "ツバサ", "見習い騎士", 1, 2, 2, 30, "", dict(
        evolution_stage_ids="6001", evolution_character_ids="6011", evolution_material_character_ids="0",
        evolution_material_character_limit_nums="0", evolution_material_material_ids="6003",
        evolution_material_material_nums="1")),
    # The targets and the material character.
    (6011, "ハヤテ", "疾風の剣聖", 3, 1, 3, 50, "1", {}),
    (6012, "ハヤテ", "雷光の剣士", 3, 3, 3, 50, "1", {}),
    (6013, "ハヤテ", "星影の剣士", 4, 5, 3, 60, "1", {}),
    (6021, "ハネウサギ", "羽根の精", 1, 4, 4, 20, "", {}),
]


def master_rows():
    template = {row["character_id"]: row for row in ROSTER_MASTERS["character_master"]}[3]
    rows = []
    for cid, name, street, rarity, element, kind, top, themes, routes in CHARACTERS:
        rows.append(dict(template, **{**EMPTY_ROUTES, **routes}, character_id=cid, character_root_id=cid, root_id=cid,
                         name=name, street_name=street, rarity=rarity, element=element, kind=kind, cost=2 + rarity,
                         thema_ids=themes, lv="1:%d" % top, illust_flag=0, illust_move_x=0, illust_move_y=0,
                         none_ring_flg=0, gender=cid % 2,
                         hp="%d:%d" % (100 + rarity * 50, 800 + rarity * 300),
                         attack="%d:%d" % (30 + rarity * 20, 300 + rarity * 100),
                         defense="%d:%d" % (20 + rarity * 15, 200 + rarity * 80),
                         speed="%d:%d" % (15 + kind * 5, 100 + kind * 20)))
    return rows


MASTER_ROWS = {
    "character_master": master_rows(),
    "material_master": [
        {"material_id": mid, "name": name, "kind": kind, "rarity": rarity, "sell_money": money,
         "sell_ring": ring, "profile": profile, "story": story}
        for mid, name, kind, rarity, money, ring, profile, story in MATERIALS],
    "stage_master": [
        {"stage_id": STAGE_ID, "name": "疾風の試練", "icon_number": 7, "next_stage_ids": "",
         "quest_ids": ":".join(str(q) for q in QUEST_IDS), "invasion_num": 0, "bonus_quest_id": 0,
         "side_story_chara_id": 0, "event_difficult": "", "clear_reward": "", "clear_reward_comment": ""}],
    "quest_master": [
        quest(6001, "風の試練 その一", 1, 3, "6002"),
        quest(6002, "風の試練 その二", 1, 4, "6003"),
        quest(6003, "風の試練 その三", 1, 5, ""),
    ],
}


def merge(master_rows):
    """Adds the evolution's master rows to the tables' others."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = master_rows.get(name, []) + rows


def owned(own_id, u_id, cid, lv, day, **columns):
    row = character(u_id, cid, lv, 1, 1, 0, 0, 0, (100 + lv * 20, 30 + lv * 5, 20 + lv * 4, 15 + lv * 2), DATE % day)
    row.update(columns, own_id=own_id)
    return row


def box(own_id):
    rows = [
        owned(own_id, 1, 6001, 40, 1),    # R at its top: both sections
        owned(own_id, 2, 6002, 30, 2),    # two routes of one material
        owned(own_id, 3, 6003, 50, 3),    # SR derivation
        owned(own_id, 4, 6002, 12, 4),    # below its top level
        owned(own_id, 5, 6004, 30, 5),    # at its top, its horn missing
        owned(own_id, 6, 6021, 1, 6),     # the material character
        owned(own_id, 7, 6001, 40, 7),    # away on an invasion
    ]
    rows += [owned(own_id, u_id, 6002, u_id, u_id) for u_id in range(8, 16)]
    rows.append(owned(own_id, 16, 6001, 16, 16))  # both sections, below its top level
    return rows


def user_quests(own_id, states):
    return [{"own_id": own_id, "quest_id": quest_id, "state": state, "rank": 1 if state == 3 else 0,
             "clear_cnt": 1 if state == 3 else 0, "release_date": "2024-05-01 05:00:00", "ghost_own_id": 0,
             "ghost_level": 0} for quest_id, state in zip(QUEST_IDS, states)]


def evolution_rows(base_rows, own_id, name, quest_states=None):
    """An evolution account's tables over the returning player's; with quest states, the R's
    evolution runs on the stage with those quests given."""
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in values]
            for table, values in base_rows.items()}
    rows["user_data"] = [dict(row, name="シンカ", uuid="fixture-" + name, uniqid="fixture-%s-uniqid" % name,
                              game_money=6000, real_money_point=50, character_max=60) for row in rows["user_data"]]
    rows["user_character"] = box(own_id)
    rows["user_equipment"] = []
    empty = {"id%d" % slot: 0 for slot in range(1, 6)}
    themes = {"thema_skill_id1": 0, "thema_skill_id2": 0, "thema_skill_id3": 0}
    rows["user_party"] = [dict(empty, own_id=own_id, party_id=1, id1=3, **themes),
                          dict(empty, own_id=own_id, party_id=12, **themes)]
    rows["user_invasion"] = [dict(empty, own_id=own_id, stage_id=1, progress=1, id1=7)]
    rows["user_material"] = [{"own_id": own_id, "material_id": mid, "num": num, "last_insert_date": DATE % 1}
                             for mid, num in HELD.items()]
    rows["user_material_book"] = [{"own_id": own_id, "material_id": mid, "first_insert_date": DATE % 1}
                                  for mid in HELD]
    rows["user_character_book"] = [
        {"own_id": own_id, "character_id": cid, "first_insert_date": DATE % 1}
        for cid in sorted({row["character_id"] for row in rows["user_character"]})]
    if quest_states:
        rows["user_character"][0].update(evolution_character_id=6011, evolution_stage_id=STAGE_ID)
        rows["user_party"][1]["id1"] = 1
        rows["user_quest"] = [row for row in rows["user_quest"]] + user_quests(own_id, quest_states)
    rows["user_tutorial"] = [{"own_id": own_id, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows


def accounts(base_rows):
    """The three evolution accounts over the returning player's tables."""
    common = {"main_step": 7}
    return {
        "evolution": dict(common, own_id=EVOLUTION_OWN_ID, takeover_id="EV6050", password="fixture-evolution-pass",
                          rows=evolution_rows(base_rows, EVOLUTION_OWN_ID, "evolution")),
        "evolution-running": dict(common, own_id=RUNNING_OWN_ID, takeover_id="ER6051",
                                  password="fixture-evolution-running-pass",
                                  rows=evolution_rows(base_rows, RUNNING_OWN_ID, "evolution-running", [3, 1])),
        "evolution-cleared": dict(common, own_id=CLEARED_OWN_ID, takeover_id="EC6052",
                                  password="fixture-evolution-cleared-pass",
                                  rows=evolution_rows(base_rows, CLEARED_OWN_ID, "evolution-cleared", [3, 3, 3])),
    }
