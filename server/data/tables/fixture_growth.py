"""Rows of the summons, the player's summon counts, books, buildings and presents, the growth rule
tables (experience curves, building, element, evolution, ring, sell, friendship, lock and synthesis
tables), and the replies of the draw, redraw, retry decision and building investment endpoints.
generate_tables.py merges them into the fixtures; a string that is exactly "${key}" is the
request's value of that key (the server fills it in)."""

import copy

from fixture_rows import CHARACTER_EXP_STEPS, CHARACTER_LEVELS, character

GROWTH_DATE = "2024-04-01 10:00:00"

MASTER_ROWS = {
    "gacha_master": [
        # The ordinary summon: single and ten draws paid with stones.
        {"gacha_id": 1, "name": "ノーマル召喚", "category": 1, "gacha_list_id": 1, "use_value": 50,
         "rarity_rate": "50:35:12:3:0", "boost_rate": 0, "campaign_id": 0, "start_date": "2015-03-01 00:00:00",
         "end_date": "2037-12-31 00:00:00", "exe_cnt": "1:10", "next_gacha_id": 0,
         "csb_file_name": "csb/gacha/gacha1.csb"},
        # Rates and draw list of campaign 1 while it runs.
        {"gacha_id": 2, "name": "ピックアップ召喚", "category": 1, "gacha_list_id": 2, "use_value": 50,
         "rarity_rate": "45:35:15:5:0", "boost_rate": 10, "campaign_id": 1, "start_date": "2015-03-01 00:00:00",
         "end_date": "2037-12-31 00:00:00", "exe_cnt": "1:10", "next_gacha_id": 0,
         "csb_file_name": "csb/gacha/gacha2.csb"},
        # Friend points; its price drops after three draws (campaign 2).
        {"gacha_id": 3, "name": "フレンド召喚", "category": 3, "gacha_list_id": 3, "use_value": 200,
         "rarity_rate": "70:25:5:0:0", "boost_rate": 0, "campaign_id": 2, "start_date": "", "end_date": "",
         "exe_cnt": "1:10", "next_gacha_id": 0, "csb_file_name": "csb/gacha/gacha3.csb"},
    ],
    "stepup_gacha_master": [
        {"stepup_id": 1, "max": 3, "loop_flg": 0, "use_value": "0:150:300", "character_ids": "1:2",
         "view_add_per": "0:5:10"},
        {"stepup_id": 2, "max": 3, "loop_flg": 1, "use_value": "0:150:300", "character_ids": "3",
         "view_add_per": ""},
        {"stepup_id": 3, "max": 5, "loop_flg": 0, "use_value": "100:200", "character_ids": "", "view_add_per": ""},
    ],
}

USER_ROWS = {
    "user_gacha": [
        {"own_id": 1001, "gacha_id": 1, "total_cnt": 12, "ten_cnt": 1, "retry_flg": 0, "last_cnt": 1,
         "last_update_date": GROWTH_DATE, "last_character_list": '[{"character_id": 3}]', "retry_data": ""},
        {"own_id": 1001, "gacha_id": 2, "total_cnt": 10, "ten_cnt": 1, "retry_flg": 0, "last_cnt": 10,
         "last_update_date": GROWTH_DATE, "last_character_list": '[{"character_id": 1}]', "retry_data": ""},
    ],
    "user_campaign_gacha": [
        {"own_id": 1001, "gacha_id": 2, "campaign_id": 1, "total_cnt": 10, "ten_cnt": 1, "step_cnt": 1},
        {"own_id": 1001, "gacha_id": 3, "campaign_id": 2, "total_cnt": 2, "ten_cnt": 0, "step_cnt": 2},
    ],
    "user_book": [
        {"own_id": 1001, "book_id": 1, "kind": 1, "insert_date": "2024-02-10 12:00:00"},
    ],
    "user_book_comp": [
        {"own_id": 1001, "book_comp_id": 1, "comp_flg": 0, "comp_date": "", "item_flg": 0},
    ],
    "user_build": [
        {"own_id": 1001, "build_id": 1, "lv": 2, "exp": 150, "release_date": "2024-01-15 09:30:00"},
        {"own_id": 1001, "build_id": 8, "lv": 1, "exp": 0, "release_date": "2024-03-01 09:30:00"},
    ],
    # Three presents: one long past its end, one to come, one whose end is not a date.
    "user_present": [
        {"own_id": 1001, "u_id": 1, "kind": 0, "value1": 0, "value2": 500, "value3": 0, "value4": 0, "value5": 0,
         "insert_date": "2024-03-01 10:00:00", "end_date": "2024-03-31 10:00:00", "comment": "ログインボーナス"},
        {"own_id": 1001, "u_id": 2, "kind": 8, "value1": 8, "value2": 12, "value3": 3, "value4": 0, "value5": 0,
         "insert_date": "2024-03-20 10:00:00", "end_date": "2037-12-31 00:00:00", "comment": "メンテナンスのお詫び"},
        {"own_id": 1001, "u_id": 3, "kind": 1, "value1": 1, "value2": 100, "value3": 0, "value4": 0, "value5": 0,
         "insert_date": "2024-03-25 10:00:00", "end_date": "", "comment": "不明"},
    ],
}


def curve(levels, step):
    return {str(level): "%d" % (level * level * step) for level in range(1, levels + 1)}


def building(rows):
    """A building curve: level -> "experience,value,visual,effect,icon"."""
    return {str(level): ",".join(str(column) for column in row) for level, row in rows.items()}


SKILL_TABLES = {
    "/character/skill_exp_table/%d_%s" % (kind, rank): curve(10, kind * 10 + index)
    for kind in range(1, 7) for index, rank in enumerate("CBAS", 1)}

INI_TABLES = {
    **{"/character/exp_table/%s" % name: curve(CHARACTER_LEVELS, step) for name, step in CHARACTER_EXP_STEPS.items()},
    **SKILL_TABLES,
    # The castle's value column names the building that opens at that castle level.
    "/build/exp_table/castle": building({
        1: (0, 0, "castle_1", "", 1), 2: (100, 8, "castle_2", "castle_smoke", 2),
        3: (300, 9, "castle_3", "castle_flag", 3), 5: (800, 6, "castle_5", "castle_light", 5)}),
    "/build/exp_table/refining": building({1: (0, 5, "refining_1", "", 1), 2: (120, 10, "refining_2", "spark", 2)}),
    "/build/exp_table/shortening": building({1: (0, 5, "shortening_1", "", 1), 2: (150, 10, "shortening_2", "", 2)}),
    "/build/exp_table/arena": building({1: (0, 0, "arena_1", "arena_flag", 1), 2: (200, 0, "arena_2", "arena_fire", 2)}),
    "/build/exp_table/minigame": building({1: (0, 0, "minigame_1", "bird", 1)}),
    "/character/element": {
        "element_attack_magnification": {"1": 100, "2": 150, "3": 50},
        "element_defense_magnification": {"1": 100, "2": 50, "3": 150},
        **{"element_synthesis_expense_%s" % name: {str(level): base * level for level in range(1, 6)}
           for name, base in (("n", 100), ("r", 200), ("sr", 400), ("ur", 800), ("lr", 1600))},
    },
    "/character/event_info": {"event_info": {"3": 1}},
    "/character/evolution": {
        "use_game_money": {"N": 1000, "R": 3000, "SR": 10000, "UR": 30000, "LR": 100000},
        "derivation_use_game_money": {"N": 2000, "R": 6000, "SR": 20000, "UR": 60000, "LR": 200000},
        "bribe_use_item": {"N": 1, "R": 2, "SR": 3, "UR": 4, "LR": 5},
    },
    "/character/ring_config": {
        "synthesis_ring": {"1": 1, "2": 2, "3": 5, "4": 10, "5": 20},
        "sell_ring": {"1": 1, "2": 3, "3": 8, "4": 15, "5": 30},
    },
    "/character/sell_config": {
        "base_sell_value": {"1": 5, "2": 10, "3": 20, "4": 40, "5": 80},
        "character_sell": {"3": 10},
    },
    "/friend/exp_table": {str(level): level * 50 for level in range(1, 21)},
    "/friend/level_reward": {"2": "0:1000", "4": "8:11:1", "5": "0:3000,8:12:2"},
    "/lock/setting": {"land": 10, "refining": 10, "enchant": 15, "esoteric": 20, "sewing": 5},
    "/character/synthesis/exp_rarity": {
        "base_exp_value": {"1": 30, "2": 50, "3": 80, "4": 120, "5": 200},
        "boost_exp_rate": {"kind": 1.5, "element": 1.2, "thema": 1.1},
        "skill_exp": {"1": 10, "2": 20, "3": 30, "4": 40},
    },
    "/character/synthesis/exp_character": {"exp": {"3": 300}, "skill_exp": {"3": 40}, "limit": {"3": 1}},
    "/character/synthesis/expense_config": {"base_expense_value": {"1": 2, "2": 3, "3": 4, "4": 5, "5": 6}},
    "/character/synthesis/campain": {
        "skill_exp_percent": {"start_date": "2015-03-01 00:00:00", "end_date": "2015-03-31 00:00:00",
                              "text": "スキル経験値1.5倍", "percent": 150},
        "skill_exp_add": {"start_date": "2015-03-01 00:00:00", "end_date": "2037-12-31 00:00:00",
                          "text": "スキル経験値+10", "add": 10},
    },
}


def by_key(rows, key):
    return {str(row[key]): row for row in rows}


def replies(user):
    """Endpoint path (without ".php") -> reply result, from the player's rows."""
    drawn = character(4, 2, lv=1, skill_lv=1, element_lv=1, limit_num=0, equipment_id=0, lock_flg=0,
                      status=(150, 50, 40, 30), date=GROWTH_DATE, new_flag=1)
    roster = by_key(user["user_character"] + [drawn], "u_id")
    gachas = copy.deepcopy(USER_ROWS["user_gacha"])
    # The summon drawn carries the draw; the request names it.
    drawing = {"own_id": 1001, "gacha_id": "${id}", "total_cnt": 13, "ten_cnt": 1, "retry_flg": 0,
               "last_cnt": "${cnt}", "last_update_date": GROWTH_DATE,
               "last_character_list": '[{"character_id": 2}]', "retry_data": ""}
    drawn_gachas = {"1": gachas[0], "2": gachas[1], "3": drawing}
    # A redraw leaves its result waiting for the player's decision.
    retried = dict(drawing, retry_flg=1, retry_data='[{"character_id": 2}]')
    campaign = by_key([dict(row, step_cnt=row["step_cnt"] + 1) for row in USER_ROWS["user_campaign_gacha"]],
                      "gacha_id")
    items = by_key(user["user_item"], "item_id")
    builds = by_key([dict(row, lv=3, exp=300) if row["build_id"] == 1 else row for row in USER_ROWS["user_build"]],
                    "build_id")
    status = dict(user["user_status"][0], exp=user["user_status"][0]["exp"] + 50)
    return {
        "gacha/conf": {
            "character": roster, "item": items, "gacha": drawn_gachas, "point": 70, "friend_point": 250,
            "campaign_gacha": campaign, "gacha_id": "${id}", "boost_cnt": 2,
        },
        "gacha/retry_conf": {
            "character": roster, "item": items, "gacha": {"1": gachas[0], "2": gachas[1], "3": retried},
            "point": 20, "friend_point": 250, "campaign_gacha": campaign, "gacha_id": "${id}", "boost_cnt": 1,
        },
        # Accepting the waiting draw ends it.
        "gacha/retry_get": {"character": roster, "gacha": {"1": gachas[0], "2": gachas[1], "3": drawing}},
        "build/investment_conf": {"build": builds, "game_money": 4000, "status": status},
    }
