"""The equipment box's fixture: pieces of the three rarities and several kinds (one made by slot
enchanting, one of them able to be slot-enchanted, one at every status), four skill cards of the
four kinds, and the account `equipment` (own id 5850) that holds them: two pieces worn, locked
and new pieces, pieces at refining values 9, 10 and 12, cards set in slots, and 1,200 of one
card."""

from fixture_rows import MASTER_ROWS as STORY_MASTERS, character, equipment, piece

EQUIPMENT_OWN_ID = 5850
DATE = "2024-05-%02d 12:00:00"

PIECES = [
    equipment(5801, "ミスリルソード", root=5801, kind=2, character_kind=3, rarity=3, skill=1, hide_lv=4,
              hp="40:80", attack="150:300", defense="20:40", speed="6:12", critical="5:10", sell_money=40,
              slot_num=2, slot_enchant_id=5802, story="山奥の鉱山で鍛えられた銀の剣。"),
    # The mithril sword with a third slot, made by slot enchanting.
    equipment(5802, "ミスリルソード改", root=5801, kind=2, character_kind=3, rarity=3, skill=1, hide_lv=6,
              hp="50:90", attack="170:320", defense="25:45", speed="7:13", critical="6:11", sell_money=45,
              slot_num=3, slot_enchant_id=0, story="スロットを増やしたミスリルソード。"),
    equipment(5803, "見習いの杖", root=5803, kind=7, character_kind=1, rarity=1, skill=0, hide_lv=1,
              hp="5:10", attack="20:40", defense="2:4", speed="1:2", critical="0:1", sell_money=5,
              slot_num=1, slot_enchant_id=5803, story="魔法学校で配られる杖。"),
    equipment(5804, "旅人の短剣", root=5804, kind=9, character_kind=0, rarity=2, skill=0, hide_lv=2,
              hp="0:0", attack="60:120", defense="0:0", speed="8:16", critical="4:8", sell_money=15,
              slot_num=0, slot_enchant_id=0, story="誰の手にもなじむ短剣。"),
    equipment(5805, "大地の戦槌", root=5805, kind=10, character_kind=2, rarity=2, skill=3, hide_lv=3,
              hp="100:200", attack="90:180", defense="30:60", speed="2:4", critical="3:6", sell_money=25,
              slot_num=4, slot_enchant_id=0, story="大地の力を宿した重い槌。"),
    equipment(5806, "風の刺剣", root=5806, kind=3, character_kind=0, rarity=1, skill=0, hide_lv=0,
              hp="0:0", attack="30:60", defense="0:0", speed="10:20", critical="2:4", sell_money=8,
              slot_num=1, slot_enchant_id=5806, story="風のように軽い細剣。"),
]

CARDS = [
    {"card_id": 5851, "name": "炎のカード", "image_no": 51, "rarity": 2, "kind": 1, "status_comment": "攻撃力+15%",
     "status_short_comment": "攻+15%", "comment": "燃えさかる炎が宿るカード。", "sell_money": 100, "sell_ring": 0,
     "equipment_skill_id": 5},
    {"card_id": 5852, "name": "癒しのカード", "image_no": 52, "rarity": 1, "kind": 2, "status_comment": "毎ターン体力を5%回復",
     "status_short_comment": "回復5%", "comment": "やさしい光のカード。", "sell_money": 80, "sell_ring": 1,
     "equipment_skill_id": 6},
    {"card_id": 5853, "name": "鈍足のカード", "image_no": 53, "rarity": 1, "kind": 3, "status_comment": "攻撃時に敵の行動力を下げる",
     "status_short_comment": "敵行動-10", "comment": "相手の足をとめるカード。", "sell_money": 50, "sell_ring": 0,
     "equipment_skill_id": 7},
    {"card_id": 5854, "name": "万能のカード", "image_no": 54, "rarity": 3, "kind": 4, "status_comment": "攻撃力と防御力+5%",
     "status_short_comment": "攻防+5%", "comment": "なんにでも効くカード。", "sell_money": 300, "sell_ring": 2,
     "equipment_skill_id": 5},
]

MASTER_ROWS = {
    "equipment_master": STORY_MASTERS["equipment_master"] + PIECES,
    "card_master": STORY_MASTERS["card_master"] + CARDS,
}


def owned_piece(u_id, equipment_id, lv, day, **columns):
    """A piece at its master's first status values, its attack raised by its refining."""
    master = {row["equipment_id"]: row for row in PIECES}[equipment_id]
    first = {name: int(master[name].split(":")[0]) for name in ("hp", "attack", "defense", "speed", "critical")}
    # The story's bronze sword as the shape, with this master's values.
    row = piece(u_id, 1, lv=lv, date=DATE % day, **columns)
    row.update(first, own_id=EQUIPMENT_OWN_ID, equipment_id=equipment_id, total_attack=first["attack"] + lv * 5)
    return row


def fighter(u_id, character_id, lv, equipment_id, day):
    status = (100 + lv * 20, 30 + lv * 5, 20 + lv * 4, 15 + lv * 2)
    row = character(u_id, character_id, lv, 1, 1, 0, equipment_id, 0, status, DATE % day)
    row["own_id"] = EQUIPMENT_OWN_ID
    return row


def equipment_rows(base_rows):
    """The equipment account's tables over the returning player's (the rest as theirs, own id 5850)."""
    rows = {name: [dict(row, own_id=EQUIPMENT_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="ソウビ", uuid="fixture-equipment", uniqid="fixture-equipment-uniqid",
                              game_money=8000, ring_num=12) for row in rows["user_data"]]
    # Alto (kind 3) wears the mithril sword, Lilith (kind 1) the dagger; Raika (kind 2) wears nothing.
    rows["user_character"] = [
        fighter(1, 1, 20, 1, 1),
        fighter(2, 3, 18, 4, 2),
        fighter(3, 12, 25, 0, 3),
        fighter(4, 2, 5, 0, 4),
    ]
    rows["user_equipment"] = [
        owned_piece(1, 5801, 5, 1, slot_card_id1=5851),
        owned_piece(2, 5802, 10, 2, lock_flg=1, slot_card_id1=5851, slot_card_id2=5853),
        owned_piece(3, 5803, 9, 3, new_flag=1),
        owned_piece(4, 5804, 2, 4),
        # Every status of the detail at once, more than its six lines hold.
        owned_piece(5, 5805, 3, 5, skill_gauge_use=2, skill_gauge_heal=3, reflection=10, reflection_rate=30,
                    heal=5, heal_rate=20, money=100, exp=50, slot_card_id3=5852),
        owned_piece(6, 5806, 0, 6),
        owned_piece(7, 5804, 1, 7, new_flag=1),
        owned_piece(8, 5803, 12, 8),
    ]
    rows["user_equipment_book"] = [
        {"own_id": EQUIPMENT_OWN_ID, "equipment_id": eid, "first_insert_date": DATE % 1}
        for eid in sorted({row["equipment_id"] for row in rows["user_equipment"]})]
    rows["user_card"] = [
        {"own_id": EQUIPMENT_OWN_ID, "card_id": 5851, "num": 1200, "last_insert_date": DATE % 9},
        {"own_id": EQUIPMENT_OWN_ID, "card_id": 5852, "num": 1, "last_insert_date": DATE % 9},
        {"own_id": EQUIPMENT_OWN_ID, "card_id": 5853, "num": 5, "last_insert_date": DATE % 9},
        {"own_id": EQUIPMENT_OWN_ID, "card_id": 5854, "num": 3, "last_insert_date": DATE % 9},
    ]
    rows["user_card_book"] = [
        {"own_id": EQUIPMENT_OWN_ID, "card_id": row["card_id"], "first_insert_date": DATE % 9}
        for row in rows["user_card"]]
    empty = {"id%d" % slot: 0 for slot in range(1, 6)}
    rows["user_party"] = [dict(empty, own_id=EQUIPMENT_OWN_ID, party_id=1, id1=1, id2=2, thema_skill_id1=0,
                               thema_skill_id2=0, thema_skill_id3=0)]
    rows["user_invasion"] = []
    rows["user_character_book"] = [
        {"own_id": EQUIPMENT_OWN_ID, "character_id": cid, "first_insert_date": DATE % 1}
        for cid in sorted({row["character_id"] for row in rows["user_character"]})]
    # The equipment screens are past their first-use lessons.
    rows["user_tutorial"] = [{"own_id": EQUIPMENT_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows
