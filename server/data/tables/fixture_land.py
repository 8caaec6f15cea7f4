"""The land's fixture: the town's nine facilities under the ids the game gives them (1 castle,
2 information building, 3 records, 4 conversation replay, 5 warehouse, 6 arena, 7 mini-game,
8 refining workshop, 9 shortening workshop), the castle's and the workshops' levels up to 10, and
three players of the town:

- `land` (own id 7350): castle 3, refining and shortening 3 (+2.5 % and -10.0 %), the
  information building at 3 (it has no levels: its icon keeps its first look), 5,000 gold; the
  castle's next level (500 gold, same look) opens the mini-game.
- `land-even` (7351): castle 2 with exactly the 300 gold of level 3 (a new look: the
  construction), refining at its last level 10, no shortening workshop yet (castle 3 opens it).
- `land-poor` (7352): castle 3 with 100 gold (short of the 500), refining not built (+0.0 %),
  shortening 1.
"""

LAND_OWN_ID = 7350
LAND_EVEN_OWN_ID = 7351
LAND_POOR_OWN_ID = 7352
DATE = "2024-05-01 09:00:00"

# (build_id, name, lv_flg, csb_node, lwf_icon)
FACILITIES = [
    (1, "城", 1, "node_castle", "icon_castle"),
    (2, "情報館", 0, "node_information", "icon_information"),
    (3, "記録館", 0, "node_document", "icon_document"),
    (4, "回想の館", 0, "node_recollection", "icon_recollection"),
    (5, "倉庫", 0, "node_warehouse", "icon_warehouse"),
    (6, "闘技場", 1, "node_arena", "icon_arena"),
    (7, "ミニゲーム", 0, "node_minigame", "icon_minigame"),
    (8, "精錬工房", 1, "node_refining", "icon_refining"),
    (9, "短縮工房", 1, "node_shortening", "icon_shortening"),
]

# Levels the growth fixture leaves out: level -> (experience, value, visual, effect, icon frame).
# Castle 4 keeps the look of 3 and opens the mini-game (7).
CASTLE_LEVELS = {
    4: (500, 7, "城壁が高くなった", "ミニゲームが開放される", 3),
    6: (1500, 0, "塔が増えた", "", 5), 7: (2000, 0, "旗が増えた", "", 5), 8: (3000, 0, "堀ができた", "", 6),
    9: (4000, 0, "城門が輝く", "", 6), 10: (5000, 0, "天守が完成した", "", 6),
}
REFINING_LEVELS = {
    3: (250, 25, "炉が大きくなった", "精錬の成功率+2.5%", 2), 4: (400, 30, "", "精錬の成功率+3.0%", 3),
    5: (600, 35, "", "", 3), 6: (800, 40, "", "", 3), 7: (1000, 45, "", "", 4), 8: (1300, 50, "", "", 4),
    9: (1600, 55, "", "", 4), 10: (2000, 60, "", "精錬の成功率+6.0%", 5),
}
SHORTENING_LEVELS = {
    3: (300, 100, "歯車が増えた", "製作時間-10.0%", 2), 4: (500, 120, "", "製作時間-12.0%", 3),
    5: (700, 140, "", "", 3), 6: (900, 160, "", "", 3), 7: (1100, 180, "", "", 4), 8: (1400, 200, "", "", 4),
    9: (1700, 220, "", "", 4), 10: (2000, 250, "", "製作時間-25.0%", 5),
}


def building(rows):
    return {str(level): ",".join(str(column) for column in row) for level, row in rows.items()}


def merge(master_rows):
    """The nine facilities in place of the table's earlier rows of the same ids."""
    ids = {row[0] for row in FACILITIES}
    kept = [row for row in master_rows.get("build_master", []) if row["build_id"] not in ids]
    master_rows["build_master"] = kept + [
        {"build_id": build_id, "name": name, "lv_flg": lv_flg, "csb_node": csb_node, "lwf_icon": lwf_icon}
        for build_id, name, lv_flg, csb_node, lwf_icon in FACILITIES]


def extend_inis(ini_tables):
    """The levels above beside the growth fixture's own."""
    for path, levels in (("/build/exp_table/castle", CASTLE_LEVELS), ("/build/exp_table/refining", REFINING_LEVELS),
                         ("/build/exp_table/shortening", SHORTENING_LEVELS)):
        table = dict(ini_tables.get(path, {}))
        table.update(building(levels))
        ini_tables[path] = dict(sorted(table.items(), key=lambda item: int(item[0])))


def land_rows(base_rows, own_id, name, money, levels):
    """A town player's tables over the returning player's; `levels` maps facility ids to levels."""
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table_rows]
            for table, table_rows in base_rows.items()}
    uuid = "fixture-" + name
    rows["user_data"] = [dict(row, name="リョウシュ", uuid=uuid, uniqid=uuid + "-uniqid", game_money=money)
                         for row in rows["user_data"]]
    rows["user_build"] = [{"own_id": own_id, "build_id": build_id, "lv": lv, "exp": 0, "release_date": DATE}
                          for build_id, lv in sorted(levels.items())]
    # The land's lessons are behind the player.
    rows["user_tutorial"] = [{"own_id": own_id, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows


def accounts(base_rows):
    def account(name, own_id, takeover_id, money, levels):
        return {"own_id": own_id, "takeover_id": takeover_id, "password": "fixture-%s-pass" % name, "main_step": 7,
                "rows": land_rows(base_rows, own_id, name, money, levels)}
    return {
        "land": account("land", LAND_OWN_ID, "LD7350", 5000, {1: 3, 2: 3, 5: 1, 8: 3, 9: 3}),
        "land-even": account("land-even", LAND_EVEN_OWN_ID, "LE7351", 300, {1: 2, 8: 10}),
        "land-poor": account("land-poor", LAND_POOR_OWN_ID, "LP7352", 100, {1: 3, 9: 1}),
    }
