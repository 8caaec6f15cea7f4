"""The warehouse's fixture: materials of the five kinds (one held 2,000 times, one 5 times, one
2,500 times; thirteen stacks in all), one material nobody holds, three items held 2,500, 999 and
1,000 times, and the account `warehouse` (own id 5950) that holds them with 498 pieces of
equipment and no avatar."""

from fixture_rows import piece

WAREHOUSE_OWN_ID = 5950
DATE = "2024-06-%02d 12:00:00"

# (id, name, kind, rarity, sell_money, sell_ring, profile, story); kinds 1 plant, 2 ore,
# 3 liquid, 4 relic, 5 crystal.
MATERIALS = [
    (5901, "月光草", 1, 1, 10, 0, "夜にだけ光る草。", "月の出る夜に摘むと香りが強い。"),
    (5902, "星鉄鉱", 2, 3, 120, 2, "星の降る山でとれる鉱石。", "鍛冶屋が喉から手が出るほど欲しがる。"),
    (5903, "清らかな水", 3, 1, 5, 1, "湧き水を瓶に詰めたもの。", "聖堂の泉から汲まれた。"),
    (5904, "古代の歯車", 4, 4, 800, 5, "古代文明の機械の部品。", "今も少しだけ回り続けている。"),
    (5905, "紅水晶", 5, 2, 60, 1, "赤く透きとおる結晶。", "火山の奥深くで育つ。"),
    (5906, "銅鉱石", 2, 1, 8, 0, "ありふれた鉱石。", ""),
    (5907, "眠り苔", 1, 2, 20, 0, "触れると眠くなる苔。", ""),
    (5908, "虹の雫", 5, 4, 500, 3, "七色に光る結晶。", ""),
    # Held by nobody: the evolution picker shows it greyed.
    (5909, "竜の角", 4, 5, 2000, 10, "竜が落とした角。", "持ち主はまだ見つかっていない。"),
]
# material id -> count held: 3 + 1 + 3 + 1 + 1 + 2 + 1 + 1 = 13 stacks.
HELD_MATERIALS = {5901: 2000, 5902: 5, 5903: 2500, 5904: 1, 5905: 30, 5906: 1200, 5907: 998, 5908: 1}

ITEMS = [
    (5901, "スタミナドリンク", 1, "行動力を少し回復する。", "苦いが効く。"),
    (5902, "精錬の槌", 4, "精錬に使う槌。", "使い込まれた柄が手になじむ。"),
    (5903, "倉庫の鍵", 5, "倉庫の扉を開ける鍵。", ""),
]
HELD_ITEMS = {5901: 2500, 5902: 999, 5903: 1000}

# The number of pieces of equipment held, two short of the box's 500.
PIECES_HELD = 498

MASTER_ROWS = {
    "material_master": [
        {"material_id": mid, "name": name, "kind": kind, "rarity": rarity, "sell_money": money,
         "sell_ring": ring, "profile": profile, "story": story}
        for mid, name, kind, rarity, money, ring, profile, story in MATERIALS],
    "item_master": [
        {"item_id": iid, "name": name, "kind": kind, "profile": profile, "story": story}
        for iid, name, kind, profile, story in ITEMS],
}


def merge(master_rows):
    """Adds the warehouse's master rows to the tables' others."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = master_rows.get(name, []) + rows


def warehouse_rows(base_rows):
    """The warehouse account's tables over the returning player's (the rest as theirs, own id 5950)."""
    rows = {name: [dict(row, own_id=WAREHOUSE_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="ソウコ", uuid="fixture-warehouse", uniqid="fixture-warehouse-uniqid",
                              game_money=3000, ring_num=40) for row in rows["user_data"]]
    rows["user_material"] = [
        {"own_id": WAREHOUSE_OWN_ID, "material_id": mid, "num": num, "last_insert_date": DATE % (i + 1)}
        for i, (mid, num) in enumerate(HELD_MATERIALS.items())]
    rows["user_material_book"] = [
        {"own_id": WAREHOUSE_OWN_ID, "material_id": mid, "first_insert_date": DATE % 1} for mid in HELD_MATERIALS]
    rows["user_item"] = [
        {"own_id": WAREHOUSE_OWN_ID, "item_id": iid, "num": num, "last_insert_date": DATE % (i + 1)}
        for i, (iid, num) in enumerate(HELD_ITEMS.items())]
    rows["user_item_book"] = [
        {"own_id": WAREHOUSE_OWN_ID, "item_id": iid, "first_insert_date": DATE % 1} for iid in HELD_ITEMS]
    # The story's three pieces in turn; the returning player's characters keep wearing u_ids 1 to 3.
    rows["user_equipment"] = [
        dict(piece(u_id, (u_id - 1) % 3 + 1, 0, DATE % (u_id % 28 + 1)), own_id=WAREHOUSE_OWN_ID)
        for u_id in range(1, PIECES_HELD + 1)]
    rows["user_avatar"] = []
    rows["user_avatar_equipment"] = [
        dict(row, weapon_u_id=0, head_u_id=0, body_u_id=0, other_u_id=0) for row in rows["user_avatar_equipment"]]
    # The land's lessons are behind the player.
    rows["user_tutorial"] = [{"own_id": WAREHOUSE_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows
