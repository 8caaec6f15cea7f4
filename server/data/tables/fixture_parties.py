"""The party editor's fixture: knights and spirit users (two theme groups, each with two theme
skills), and the account `parties` (own id 5650) whose ten parties cover the editor's cases: party
1 with one member, party 2 with members in slots 2 and 5 only, party 3 full with three theme skills
set out of four its members allow, parties 3, 5 and 7 at exactly the cost limit, party 6 empty, and
party 12 with a character whose evolution is running. One character is away on an invasion, one
has every limit break, one is new, and two guests are set. The account `parties-over` (own id
5651) holds the same parties under a lower limit, so that parties 3, 5 and 7 cost more than it."""

from fixture_rows import MASTER_ROWS as STORY_MASTERS, character

PARTIES_OWN_ID = 5650
PARTIES_OVER_OWN_ID = 5651
COST_LIMIT = 40
LOWER_COST_LIMIT = 35
KNIGHTS, SPIRITS = 5601, 5602

# (id, root, name, street name, rarity, kind, element, cost, themes)
CHARACTERS = [
    (5601, 5601, "アルマ", "騎士団長", 3, 1, 1, 10, "5601"),
    (5602, 5602, "ベリル", "若き騎士", 2, 2, 2, 8, "5601"),
    (5603, 5603, "セレス", "風の精霊使い", 4, 3, 5, 12, "5602"),
    (5604, 5604, "ディーネ", "水の聖騎士", 2, 4, 2, 6, "5601:5602"),
    (5605, 5605, "エルダ", "古き精霊使い", 5, 0, 6, 15, "5602"),
    (5606, 5606, "フィオ", "見習い騎士", 1, 1, 3, 5, "5601"),
    (5607, 5607, "ガレス", "流れの傭兵", 3, 2, 4, 10, ""),
    (5608, 5608, "ハンナ", "癒しの騎士", 2, 5, 1, 7, "5601"),
    (5609, 5601, "アルマ・改", "騎士団長", 4, 1, 1, 14, "5601"),
    (5610, 5610, "ジーク", "竜騎士", 4, 0, 3, 20, "5601"),
    (5611, 5611, "ピッコ", "小さな精霊使い", 1, 3, 4, 4, "5602"),
]

THEMES = [{"thema_id": KNIGHTS, "name": "騎士団"}, {"thema_id": SPIRITS, "name": "精霊使い"}]

THEME_SKILLS = [
    {"skill_id": 5601, "name": "騎士団の誓い", "detail": "騎士団がいると攻撃力アップ", "simple_comment": "攻撃+10",
     "comment": "騎士団がいると、騎士団の攻撃力が10上がる", "thema_ids": "5601", "kind": 1, "value": "0:10:0:0",
     "target_thema_ids": "5601"},
    {"skill_id": 5602, "name": "騎士団の結束", "detail": "騎士団2人で奥義ゲージアップ", "simple_comment": "奥義+10",
     "comment": "騎士団が2人以上いると、奥義ゲージが10たまった状態で始まる", "thema_ids": "5601:5601", "kind": 4,
     "value": "10", "target_thema_ids": ""},
    {"skill_id": 5603, "name": "精霊の囁き", "detail": "精霊使いがいるとスキルゲージアップ", "simple_comment": "ゲージ+20",
     "comment": "精霊使いがいると、スキルゲージが20たまった状態で始まる", "thema_ids": "5602", "kind": 2, "value": "20",
     "target_thema_ids": "0"},
    {"skill_id": 5604, "name": "精霊の合唱", "detail": "精霊使い2人でスキルゲージアップ", "simple_comment": "ゲージ+5",
     "comment": "精霊使いが2人以上いると、スキルゲージのたまりが5上がる", "thema_ids": "5602:5602", "kind": 3,
     "value": "5", "target_thema_ids": "0"},
]


def master_rows():
    template = {row["character_id"]: row for row in STORY_MASTERS["character_master"]}[3]
    rows = []
    for cid, root, name, street, rarity, kind, element, cost, themes in CHARACTERS:
        rows.append(dict(template, character_id=cid, character_root_id=root, root_id=root, name=name,
                         street_name=street, rarity=rarity, kind=kind, element=element, cost=cost,
                         thema_ids=themes, skill_id=1 + cid % 2, none_ring_flg=0, illust_flag=0,
                         illust_move_x=0, illust_move_y=0, gender=cid % 2, lv="1:%d" % (20 + rarity * 10),
                         hp="%d:%d" % (100 + rarity * 50, 800 + rarity * 300),
                         attack="%d:%d" % (30 + rarity * 20, 300 + rarity * 100),
                         defense="%d:%d" % (20 + rarity * 15, 200 + rarity * 80),
                         speed="%d:%d" % (15 + kind * 5, 100 + kind * 20)))
    return rows


def extend_masters(masters):
    """The master rows with the knights, the spirit users, their themes and theme skills added."""
    out = dict(masters)
    out["character_master"] = masters["character_master"] + master_rows()
    out["thema_master"] = masters["thema_master"] + THEMES
    out["thema_skill_master"] = masters["thema_skill_master"] + THEME_SKILLS
    return out


DATE = "2024-05-%02d 12:00:00"


def owned(u_id, cid, lv, limit_num=0, new_flag=0, evolving=False):
    status = (200 + lv * 20, 50 + lv * 6, 40 + lv * 4, 20 + lv * 2)
    row = character(u_id, cid, lv, 1 + lv % 5, 1, limit_num, 0, 0, status, DATE % u_id, new_flag=new_flag)
    row["own_id"] = PARTIES_OWN_ID
    if evolving:
        row["evolution_character_id"] = 5609
        row["evolution_stage_id"] = 1
    return row


def party(party_id, members=(), skills=()):
    row = {"own_id": PARTIES_OWN_ID, "party_id": party_id}
    for slot in range(1, 6):
        row["id%d" % slot] = dict(members).get(slot, 0)
    for slot in range(1, 4):
        row["thema_skill_id%d" % slot] = skills[slot - 1] if slot <= len(skills) else 0
    return row


def party_rows(base_rows, name="parties", own_id=PARTIES_OWN_ID, cost_limit=COST_LIMIT):
    """A parties account's tables over the returning player's (the rest as theirs, under its own id)."""
    rows = {table_name: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table]
            for table_name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="パーティ", uuid="fixture-" + name, uniqid="fixture-%s-uniqid" % name,
                              party_id=3, character_max=60) for row in rows["user_data"]]
    rows["user_status"] = [dict(row, party_cost=cost_limit, guest_u_id1=1, guest_u_id2=0, guest_u_id3=3)
                           for row in rows["user_status"]]
    rows["user_character"] = [
        owned(1, 5601, 10), owned(2, 5602, 11), owned(3, 5603, 20, limit_num=4), owned(4, 5604, 8),
        owned(5, 5605, 30), owned(6, 5606, 5), owned(7, 5607, 12), owned(8, 5608, 9, evolving=True),
        owned(9, 5609, 3), owned(10, 5610, 15), owned(11, 5606, 2), owned(12, 5602, 1, new_flag=1),
        owned(13, 5611, 4),
    ]
    rows["user_equipment"] = []
    rows["user_party"] = [
        party(1, {1: 1}),
        party(2, {2: 1, 5: 2}),
        party(3, {1: 1, 2: 2, 3: 3, 4: 4, 5: 13}, (5601, 5602, 5603)),
        party(4, {1: 5, 2: 6}),
        party(5, {1: 10, 2: 5, 3: 6}),
        party(6),
        party(7, {1: 10, 2: 3, 3: 2}),
        party(8, {1: 7}),
        party(9),
        party(10),
        party(12, {1: 8, 2: 7}),
    ]
    rows["user_invasion"] = [dict(party(0, {1: 11}), stage_id=1, progress=1)]
    for row in rows["user_invasion"]:
        del row["party_id"]
        for slot in range(1, 4):
            del row["thema_skill_id%d" % slot]
    rows["user_character_book"] = [
        {"own_id": PARTIES_OWN_ID, "character_id": cid, "first_insert_date": DATE % 1}
        for cid in sorted({row["character_id"] for row in rows["user_character"]})]
    # The party and support screens are past their first-use lessons.
    rows["user_tutorial"] = [{"own_id": PARTIES_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1,
                              "sub2_flags": 0}]
    return {table_name: [dict(row, own_id=own_id) if "own_id" in row else row for row in table]
            for table_name, table in rows.items()}
