"""The blacksmith's fixture: recipes of every case the recipe list tells apart (listed and made,
listed but greyed, hidden behind a key never met, never listed for a missing cost or time), the
materials they take, and three accounts of the smith's player over the equipment account's box:
`smith` (own id 6250, nothing being made), `craft-running` (6251, the steel sword in the forge until
2036) and `craft-done` (6252, the steel sword past its end date, waiting to be collected)."""

from fixture_equipment import equipment_rows
from fixture_rows import equipment

SMITH_OWN_ID = 6250
CRAFT_RUNNING_OWN_ID = 6251
CRAFT_DONE_OWN_ID = 6252
SHORTEN_TICKET_ID = 7
DATE = "2024-06-%02d 12:00:00"

MATERIALS = [
    {"material_id": 6201, "rarity": 1, "kind": 1, "name": "鋼のインゴット", "profile": "武器の素材", "story": "よく鍛えた鋼。",
     "sell_money": 20, "sell_ring": 0},
    {"material_id": 6202, "rarity": 2, "kind": 1, "name": "火竜の牙", "profile": "武器の素材", "story": "まだ熱い。",
     "sell_money": 200, "sell_ring": 0},
    # Nobody has ever found one: the recipe that needs it stays hidden.
    {"material_id": 6203, "rarity": 3, "kind": 2, "name": "星のかけら", "profile": "伝説の素材", "story": "",
     "sell_money": 900, "sell_ring": 1},
]


def recipe(equipment_id, name, kind, rarity, attack, slot_num, money, seconds, equipment_ids="", material_ids="",
           material_nums="", key_equipment="", key_material=0, character_kind=0):
    return equipment(equipment_id, name, root=equipment_id, kind=kind, character_kind=character_kind, rarity=rarity,
                     skill=0, hide_lv=rarity, hp="10:20", attack=attack, defense="5:10", speed="2:4", critical="1:2",
                     sell_money=money // 10, slot_num=slot_num, slot_enchant_id=0, story=name + "の物語。",
                     create_equipment_ids=equipment_ids, create_material_ids=material_ids,
                     create_material_nums=material_nums, create_money=money, create_time=seconds,
                     key_equipment_id=key_equipment, key_material_id=key_material)


RECIPES = [
    # Listed and made at once: no equipment goes into it, the inputs are held, 2 h 30 m.
    recipe(6201, "鍛鉄の剣", 2, 2, "80:160", 2, 1000, 9000, material_ids="6201:6202", material_nums="3:1"),
    # Listed behind the mithril sword the player owns; it takes two pieces (the check popup's outer
    # places), and the money is short of it.
    recipe(6202, "炎の魔剣", 2, 3, "200:400", 3, 9000, 7200, equipment_ids="5801:5806", material_ids="6202",
           material_nums="1", key_equipment="5801"),
    # Listed but greyed: more ingots than the player holds.
    recipe(6203, "鋼の短剣", 9, 1, "40:80", 0, 500, 3599, material_ids="6201", material_nums="30"),
    # One piece goes into it (the check popup's middle place); an hour exactly.
    recipe(6204, "旅人の双剣", 9, 2, "70:140", 1, 1500, 3600, equipment_ids="5804", material_ids="6201",
           material_nums="2", key_material=6201),
    # Hidden: the key material was never obtained.
    recipe(6205, "星の杖", 7, 3, "150:300", 4, 5000, 36000, material_ids="6203", material_nums="1", key_material=6203),
    # Hidden: one of the key pieces was never obtained.
    recipe(6206, "竜殺しの剣", 2, 3, "300:600", 4, 8000, 72000, material_ids="6202", material_nums="5",
           key_equipment="5801:6299"),
    # Never listed: no cost, or no time.
    recipe(6207, "見本の剣", 2, 1, "1:2", 0, 0, 600),
    recipe(6208, "幻の剣", 2, 1, "1:2", 0, 100, 0),
]

def extend_masters(masters):
    """The master rows with the recipes and their materials beside the others'."""
    out = dict(masters)
    out["equipment_master"] = masters["equipment_master"] + RECIPES
    out["material_master"] = masters["material_master"] + MATERIALS
    return out


def smith_rows(base_rows, name, own_id, create):
    """The equipment account's box with the smith's stock, money, tickets and the given craft."""
    rows = equipment_rows(base_rows)
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table_rows]
            for table, table_rows in rows.items()}
    rows["user_data"] = [dict(row, name="カジヤ", uuid="fixture-" + name, uniqid="fixture-%s-uniqid" % name,
                              game_money=8000, real_money_point=5) for row in rows["user_data"]]
    rows["user_material"] = [
        {"own_id": own_id, "material_id": 6201, "num": 10, "last_insert_date": DATE % 1},
        {"own_id": own_id, "material_id": 6202, "num": 2, "last_insert_date": DATE % 1},
    ]
    rows["user_material_book"] = [
        {"own_id": own_id, "material_id": row["material_id"], "first_insert_date": DATE % 1}
        for row in rows["user_material"]]
    rows["user_item"] = [
        {"own_id": own_id, "item_id": SHORTEN_TICKET_ID, "num": 5, "last_insert_date": DATE % 2},
    ]
    rows["user_item_book"] = [{"own_id": own_id, "item_id": SHORTEN_TICKET_ID, "first_insert_date": DATE % 2}]
    rows["user_equipment_create"] = [dict(create, own_id=own_id)]
    # The blacksmith's first-use lesson is behind the player too.
    rows["user_tutorial"] = [{"own_id": own_id, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows


NO_CRAFT = {"create_id": 0, "start_date": "", "end_date": ""}
RUNNING = {"create_id": 6201, "start_date": DATE % 3, "end_date": "2036-01-01 00:00:00"}
DONE = {"create_id": 6201, "start_date": DATE % 3, "end_date": "2024-06-03 14:30:00"}


def accounts(base_rows):
    """The three smith accounts, by name."""
    def account(name, own_id, takeover, create):
        return {"own_id": own_id, "takeover_id": takeover, "password": "fixture-%s-pass" % name, "main_step": 7,
                "rows": smith_rows(base_rows, name, own_id, create)}
    return {
        "smith": account("smith", SMITH_OWN_ID, "BS6250", NO_CRAFT),
        "craft-running": account("craft-running", CRAFT_RUNNING_OWN_ID, "BS6251", RUNNING),
        "craft-done": account("craft-done", CRAFT_DONE_OWN_ID, "BS6252", DONE),
    }
