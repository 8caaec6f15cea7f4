"""The fixture of equipping, the equipment sale, refining and slot enchanting: pieces of every
rarity (one outside 1 to 3) to refine, to sell and to enchant from none, one and three slots, and
the account `workshop` (own id 6150): a kind-2 character wearing nothing beside others wearing
pieces of several kinds, one away on an invasion, a piece at refining value 9 and one at 10,
locked and worn pieces, twelve pieces that may be sold, and gold for every price."""

from fixture_rows import character, equipment, piece

WORKSHOP_OWN_ID = 6150
DATE = "2024-06-%02d 12:00:00"

# The pieces draw their pictures from the equipment box's roots (5801 to 5806).
PIECES = [
    # Sold for (10 + 3 + 2) squared = 225 gold and a ring at refining value 3; two slots.
    equipment(6101, "古竜の大剣", root=5801, kind=2, character_kind=3, rarity=3, skill=0, hide_lv=2,
              hp="30:60", attack="120:240", defense="10:20", speed="4:8", critical="3:6", sell_money=10,
              slot_num=2, slot_enchant_id=0),
    # Enchanted for 3 x (1 + 1) x 1,000 = 6,000 gold into the next row.
    equipment(6102, "銀の小太刀", root=5804, kind=9, character_kind=0, rarity=1, skill=0, hide_lv=3,
              hp="0:0", attack="40:80", defense="0:0", speed="6:12", critical="2:4", sell_money=5,
              slot_num=1, slot_enchant_id=6103),
    equipment(6103, "銀の小太刀改", root=5804, kind=9, character_kind=0, rarity=1, skill=0, hide_lv=4,
              hp="0:0", attack="45:90", defense="0:0", speed="7:14", critical="2:4", sell_money=6,
              slot_num=2, slot_enchant_id=0),
    # No slot yet: the enchant shows one.
    equipment(6104, "樫の杖", root=5803, kind=7, character_kind=1, rarity=2, skill=0, hide_lv=1,
              hp="5:10", attack="25:50", defense="2:4", speed="1:2", critical="0:1", sell_money=4,
              slot_num=0, slot_enchant_id=6105),
    equipment(6105, "樫の杖改", root=5803, kind=7, character_kind=1, rarity=2, skill=0, hide_lv=2,
              hp="6:12", attack="28:56", defense="2:4", speed="1:2", critical="0:1", sell_money=5,
              slot_num=1, slot_enchant_id=0),
    # Three slots: the enchant shows four.
    equipment(6106, "巨人の槌", root=5805, kind=10, character_kind=2, rarity=3, skill=0, hide_lv=2,
              hp="80:160", attack="100:200", defense="20:40", speed="1:2", critical="2:4", sell_money=20,
              slot_num=3, slot_enchant_id=6107),
    equipment(6107, "巨人の槌改", root=5805, kind=10, character_kind=2, rarity=3, skill=0, hide_lv=3,
              hp="90:180", attack="110:220", defense="22:44", speed="1:2", critical="2:4", sell_money=22,
              slot_num=4, slot_enchant_id=0),
    # A rarity the refining table has no prices for.
    equipment(6108, "星の細剣", root=5806, kind=3, character_kind=0, rarity=4, skill=0, hide_lv=1,
              hp="0:0", attack="50:100", defense="0:0", speed="9:18", critical="3:6", sell_money=12,
              slot_num=1, slot_enchant_id=0),
]

MASTER_ROWS = {"equipment_master": PIECES}


def owned(u_id, equipment_id, lv, day, **columns):
    """A piece at its master's first values, its attack raised by 5 a refining level."""
    master = {row["equipment_id"]: row for row in PIECES}[equipment_id]
    first = {name: int(master[name].split(":")[0]) for name in ("hp", "attack", "defense", "speed", "critical")}
    row = piece(u_id, 1, lv=lv, date=DATE % day, **columns)
    row.update(first, own_id=WORKSHOP_OWN_ID, equipment_id=equipment_id, total_attack=first["attack"] + lv * 5)
    return row


def member(u_id, character_id, lv, equipment_id, day):
    status = (100 + lv * 20, 30 + lv * 5, 20 + lv * 4, 15 + lv * 2)
    row = character(u_id, character_id, lv, 1, 1, 0, equipment_id, 0, status, DATE % day)
    row["own_id"] = WORKSHOP_OWN_ID
    return row


def workshop_rows(base_rows):
    """The workshop account's tables over the returning player's (the rest as theirs, own id 6150)."""
    rows = {name: [dict(row, own_id=WORKSHOP_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="タンレン", uuid="fixture-workshop", uniqid="fixture-workshop-uniqid",
                              game_money=20000, ring_num=5) for row in rows["user_data"]]
    # Raika (kind 2) wears nothing; Alto, Lilith and Gareth wear a piece each; Beryl is away.
    rows["user_character"] = [
        member(1, 12, 30, 0, 1),
        member(2, 1, 20, 2, 2),
        member(3, 3, 18, 4, 3),
        member(4, 5602, 15, 0, 4),
        member(5, 15, 10, 0, 5),
        member(6, 5607, 22, 9, 6),
    ]
    rows["user_equipment"] = [
        owned(1, 6101, 3, 1, slot_card_id1=5851),
        owned(2, 6101, 5, 2),
        owned(3, 6102, 9, 3),
        owned(4, 6104, 0, 4),
        owned(5, 6106, 2, 5, lock_flg=1, slot_card_id2=5853),
        owned(6, 6108, 1, 6),
        owned(7, 6104, 4, 7),
        owned(8, 6106, 0, 8),
        owned(9, 6102, 1, 9),
        owned(10, 6103, 10, 10),
        owned(11, 6105, 2, 11),
        owned(12, 6102, 2, 12),
        owned(13, 6103, 3, 13),
        owned(14, 6105, 0, 14),
        owned(15, 6108, 5, 15),
        owned(16, 6102, 6, 16),
        owned(17, 6104, 1, 17),
    ]
    rows["user_equipment_book"] = [
        {"own_id": WORKSHOP_OWN_ID, "equipment_id": eid, "first_insert_date": DATE % 1}
        for eid in sorted({row["equipment_id"] for row in rows["user_equipment"]})]
    empty = {"id%d" % slot: 0 for slot in range(1, 6)}
    rows["user_party"] = [dict(empty, own_id=WORKSHOP_OWN_ID, party_id=1, id1=1, id2=2, thema_skill_id1=0,
                               thema_skill_id2=0, thema_skill_id3=0)]
    rows["user_invasion"] = [dict(empty, own_id=WORKSHOP_OWN_ID, stage_id=1, progress=1, id1=4)]
    rows["user_character_book"] = [
        {"own_id": WORKSHOP_OWN_ID, "character_id": cid, "first_insert_date": DATE % 1}
        for cid in sorted({row["character_id"] for row in rows["user_character"]})]
    # The workshop's first-use lessons are behind the player.
    rows["user_tutorial"] = [{"own_id": WORKSHOP_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows


ACCOUNT = {"own_id": WORKSHOP_OWN_ID, "takeover_id": "WS6150", "password": "fixture-workshop-pass", "main_step": 7}
