"""Replies of the character, equipment and avatar endpoints, built from the returning player's rows
so that what they refresh stays coherent with the tables. A string that is exactly "${key}" is the
request's value of that key (the server fills it in)."""

import copy

STATUS_DATE = "2024-04-01 10:00:00"
MAKING_START = "2024-04-01 11:00:00"
MAKING_END = "2024-04-01 12:30:00"


def table(rows, key):
    return {str(row[key]): row for row in rows}


def row_of(rows, key, value, **columns):
    """A copy of the row whose key column has the value, with some columns changed."""
    found = copy.deepcopy(next(row for row in rows if row[key] == value))
    found.update(columns)
    return found


def changed(rows, key, value, **columns):
    """The table with one row changed."""
    return table([row_of(rows, key, value, **columns) if row[key] == value else row for row in rows], key)


def without(rows, key, value):
    return table([row for row in rows if row[key] != value], key)


def replies(user):
    """Endpoint path (without ".php") -> reply result."""
    roster = user["user_character"]
    avatars = user["user_avatar"]
    pieces = user["user_equipment"]
    status = user["user_status"][0]
    quests = user["user_quest"]
    materials = user["user_material"]
    items = table(user["user_item"], "item_id")
    cards = table(user["user_card"], "card_id")
    parties = table(user["user_party"], "party_id")
    # The character quest of Alto's line opens with the evolution.
    evolving_quests = table(quests + [{"own_id": 1001, "quest_id": 3001, "state": 1, "rank": 0, "clear_cnt": 0,
                                       "release_date": STATUS_DATE, "ghost_own_id": 0, "ghost_level": 0}],
                            "quest_id")
    evolved = changed(roster, "u_id", 1, character_id=2, lv=1, exp=0)
    making = {"own_id": 1001, "create_id": "${equipment_id}", "start_date": MAKING_START, "end_date": MAKING_END}
    nothing_made = {"own_id": 1001, "create_id": 0, "start_date": "", "end_date": ""}
    return {
        "item_data/avatar/equipment_conf": {
            "equipment": dict(user["user_avatar_equipment"][0], head_u_id="${id}"),
        },
        "item_data/avatar/sell_conf": {"game_money": 5200},
        # The second hat sewn with the necklace's bonuses, paid in stones.
        "item_data/avatar/copy_conf": {
            "avatar": changed(avatars, "u_id", 5, base_avatar_id=4), "point": 110, "item": items,
        },
        "item_data/avatar/default_conf": {
            "avatar": changed(avatars, "u_id", 5, base_avatar_id=2), "point": 100, "item": items,
        },
        "item_data/avatar/lock_conf": {"data": row_of(avatars, "u_id", 5, u_id="${u_id}", lock_flg=1)},
        "item_data/character/sell_conf": {"game_money": 5300, "ring_num": 31, "status": status},
        "item_data/character/synthesis_conf": {
            "data": row_of(roster, "u_id", 1, u_id="${base_id}", lv=14, exp=1400),
            "fever_flg": 1, "game_money": 4800, "ring_num": 30, "status": status,
        },
        "item_data/character/element_synthesis_conf": {
            "character": row_of(roster, "u_id", 1, u_id="${base_id}", element_lv=2),
            "material": row_of(materials, "material_id", 15, num=16),
            "game_money": 4900, "status": status,
        },
        "item_data/character/evolution_entry": {
            "quest": evolving_quests,
            "character": changed(roster, "u_id", 1, evolution_character_id=2, evolution_stage_id=7),
            "material": table(materials, "material_id"), "game_money": 4000, "party": parties,
        },
        "item_data/character/derivation_conf": {
            "quest": evolving_quests,
            "character": changed(roster, "u_id", 2, evolution_character_id=3, evolution_stage_id=7),
            "material": table(materials, "material_id"), "game_money": 4500, "party": parties,
        },
        "item_data/character/evolution_cancel": {
            "quest": table(quests, "quest_id"), "character": table(roster, "u_id"), "party": parties,
        },
        "item_data/character/evolution_bribe": {
            "quest": evolving_quests, "character": evolved, "item": items, "point": 90, "party": parties,
        },
        "item_data/character/evolution_complete": {
            "quest": evolving_quests, "character": evolved, "party": parties,
        },
        "item_data/character/lock_conf": {"data": row_of(roster, "u_id", 3, u_id="${u_id}", lock_flg=1)},
        "item_data/character/guest_conf": {
            "status": dict(status, guest_u_id1="${u_id1}", guest_u_id2="${u_id2}", guest_u_id3="${u_id3}"),
        },
        "item_data/character/new_conf": {"uid": "${u_id}"},
        # The device holds the saved party already.
        "item_data/character/party_conf": {},
        "item_data/equipment/sell_conf": {
            "equipment": without(pieces, "u_id", 3), "card": cards, "game_money": 5169,
        },
        "item_data/equipment/equipment_conf": {
            "chara": row_of(roster, "u_id", 3, u_id="${character_id}", equipment_id="${equipment_id}"),
        },
        "item_data/equipment/refining_conf": {
            "flg": True, "game_money": 4800, "item": items,
            "data": row_of(pieces, "u_id", 1, u_id="${equipment_id}", lv=4, attack=60, total_attack=60),
        },
        "item_data/equipment/change_conf": {
            "data": row_of(pieces, "u_id", 1, u_id="${equipment_id}", attack=45, total_attack=45, change_cnt=1),
            "point": 100, "item": {"own_id": 1001, "item_id": 5, "num": 2, "last_insert_date": STATUS_DATE},
        },
        "item_data/equipment/lock_conf": {"data": row_of(pieces, "u_id", 3, u_id="${u_id}", lock_flg=1)},
        "item_data/equipment/get_equipment": {
            "equipment": row_of(pieces, "u_id", 2, own_id="${friend_own_id}", u_id="${u_id}", equipment_id=3,
                                lv=7),
        },
        "item_data/equipment/slot_enchant_conf": {
            "flg": True, "game_money": 4000,
            "data": row_of(pieces, "u_id", 2, u_id="${equipment_id}", slot_card_id2=1),
            "item": {"own_id": 1001, "item_id": 6, "num": 1, "last_insert_date": STATUS_DATE},
        },
        # The recipe took the spare bronze sword and three silver ores.
        "item_data/equipment/create_conf": {
            "game_money": 4500, "create": making, "equipment": without(pieces, "u_id", 3),
            "material": changed(materials, "material_id", 12, num=2),
        },
        "item_data/equipment/create_get": {
            "create": nothing_made,
            "equipment": row_of(pieces, "u_id", 2, u_id=10, equipment_id=3, attack=90, total_attack=90,
                                insert_date=MAKING_END, new_flag=1),
        },
        "item_data/equipment/create_cancel": {"create": nothing_made},
        "item_data/equipment/create_short_conf": {
            "create": dict(making, create_id=3, end_date=MAKING_START), "point": 100,
            "item": {"own_id": 1001, "item_id": 7, "num": 1, "last_insert_date": STATUS_DATE},
        },
        "item_data/equipment/new_conf": {"uid": "${u_id}"},
    }
