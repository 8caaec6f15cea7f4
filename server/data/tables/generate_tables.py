#!/usr/bin/python3
"""Writes the table fixtures of the local server: one JSON file per master, user and rule
table under this folder, and the update check's stamps of them all. The server signs the
payloads itself when it answers; nothing here is secret. Run it again after changing a list."""

import json
import os

from fixture_rows import MASTER_ROWS, USER_ROWS as PROGRESS_ROWS

HERE = os.path.dirname(os.path.abspath(__file__))
STAMP = 100

# (table name, primary key column)
MASTERS = [
    ("area_master", "area_id"),
    ("avatar_master", "avatar_id"),
    ("avatar_skill_master", "avatar_skill_id"),
    ("card_master", "card_id"),
    ("chaos_word_master", "chaos_word_id"),
    ("character_master", "character_id"),
    ("character_skill_master", "skill_id"),
    ("continent_master", "continent_id"),
    ("enemy_master", "id"),
    ("equipment_master", "equipment_id"),
    ("esoteric_master", "esoteric_id"),
    ("event_management_master", "u_id"),
    ("event_master", "event_id"),
    ("event_point_master", "point_id"),
    ("match_class_master", "match_class_id"),
    ("item_master", "item_id"),
    ("material_master", "material_id"),
    ("stage_master", "stage_id"),
    ("quest_master", "quest_id"),
    ("gacha_master", "gacha_id"),
    ("thema_master", "thema_id"),
    ("thema_skill_master", "skill_id"),
    ("book_master", "book_id"),
    ("rarabu_master", "rarabu_id"),
    ("book_comp_master", "book_comp_id"),
    ("book_witch_master", "book_witch_id"),
    ("expedition_master", "expedition_id"),
    ("area_campaign_master", "area_campaign_id"),
    ("degree_master", "degree_id"),
    ("equipment_skill_master", "equipment_skill_id"),
    ("character_quest_master", "character_root_id"),
    ("campaign_gacha_master", "campaign_id"),
    ("stepup_gacha_master", "stepup_id"),
    ("event_mission_master", "mission_id"),
    ("effect_master", "effect_id"),
    ("conversation_master", "conversation_id"),
    ("build_master", "build_id"),
    ("field_master", "field_id"),
]
# (table name, key columns); no key column: a one-record table
USERS = [
    ("user_avatar_book", ['avatar_id']),
    ("user_avatar", ['u_id']),
    ("user_avatar_equipment", []),
    ("user_card_book", ['card_id']),
    ("user_card", ['card_id']),
    ("user_chaos_word", ['chaos_word_id']),
    ("user_character_book", ['character_id']),
    ("user_tutorial", []),
    ("user_character", ['u_id']),
    ("user_data", []),
    ("user_equipment_book", ['equipment_id']),
    ("user_equipment", ['u_id']),
    ("user_esoteric", ['esoteric_id']),
    ("user_event", ['event_id']),
    ("user_invasion", ['stage_id']),
    ("user_item_book", ['item_id']),
    ("user_item", ['item_id']),
    ("user_material_book", ['material_id']),
    ("user_material", ['material_id']),
    ("user_party", ['party_id']),
    ("user_quest", ['quest_id']),
    ("user_quest_entry", []),
    ("user_equipment_create", []),
    ("user_gacha", ['gacha_id']),
    ("user_status", []),
    ("user_book", ['book_id']),
    ("user_book_comp", ['book_comp_id']),
    ("user_expedition", ['u_id']),
    ("user_build", ['build_id']),
    ("user_stage", ['stage_id', 'difficulty']),
    ("user_degree", ['degree_id']),
    ("user_conversation", ['conversation_id']),
    ("user_setting", []),
    ("user_friend", ['friend_own_id']),
    ("user_character_awake", ['character_root_id']),
    ("user_campaign_gacha", ['gacha_id', 'campaign_id']),
    ("user_match", []),
    ("user_document", []),
    ("user_thema_skill", ['skill_id']),
    ("user_ghost", ['continent_id']),
]
# rule-table paths; the request name is the path + ".ini"
INIS = [
    "/character/element_synthesis/material_data",
    "/character/exp_table/N",
    "/character/exp_table/R",
    "/character/exp_table/SR",
    "/character/exp_table/UR",
    "/character/exp_table/LR",
    "/character/skill_exp_table/1_A",
    "/character/skill_exp_table/1_B",
    "/character/skill_exp_table/1_C",
    "/character/skill_exp_table/1_S",
    "/character/skill_exp_table/2_A",
    "/character/skill_exp_table/2_B",
    "/character/skill_exp_table/2_C",
    "/character/skill_exp_table/2_S",
    "/character/skill_exp_table/3_A",
    "/character/skill_exp_table/3_B",
    "/character/skill_exp_table/3_C",
    "/character/skill_exp_table/3_S",
    "/character/skill_exp_table/4_A",
    "/character/skill_exp_table/4_B",
    "/character/skill_exp_table/4_C",
    "/character/skill_exp_table/4_S",
    "/character/skill_exp_table/5_A",
    "/character/skill_exp_table/5_B",
    "/character/skill_exp_table/5_C",
    "/character/skill_exp_table/5_S",
    "/character/skill_exp_table/6_A",
    "/character/skill_exp_table/6_B",
    "/character/skill_exp_table/6_C",
    "/character/skill_exp_table/6_S",
    "/character/synthesis/exp_character",
    "/character/synthesis/campain",
    "/item/ticket/item_id",
    "/equipment/campain",
    "/build/exp_table/castle",
    "/build/exp_table/refining",
    "/build/exp_table/shortening",
    "/build/exp_table/arena",
    "/build/exp_table/minigame",
    "/user/vip_rank",
    "/user/status_point_table",
    "/quest/key_character_bonus",
    "/character/evolution",
    "/quest/support_reward",
    "/user/exp_table",
    "/quest/original_deck_bonus",
    "/friend/level_reward",
    "/friend/exp_table",
    "/character/synthesis/exp_rarity",
    "/character/synthesis/expense_config",
    "/character/ring_config",
    "/character/sell_config",
    "/character/element",
    "/character/event_info",
    "/equipment/refining/use_money",
    "/equipment/slot_enchant/use_money",
    "/lock/setting",
]

# Rows of the player's record, status and stock, as the returning fixture player holds them; the
# player's progress through the story comes from fixture_rows.
PLAYER_DATE = "2024-04-01 10:00:00"
USER_ROWS = {**PROGRESS_ROWS,
    "user_data": [{
        "own_id": 1001, "state": 0, "game_money": 5000, "login_cnt": 12, "con_login_cnt": 3,
        "login_date": PLAYER_DATE, "regist_date": "2024-01-15 09:30:00",
        "cid_unique": "fixture-cid-unique", "cid_ad": "fixture-cid-ad", "ctype": "android",
        "user_agent": "fixture", "update_flg": 1, "name": "フィクスチャ", "ring_num": 30,
        "character_max": 100, "item_max": 200, "friend_point": 250, "party_id": 1,
        "now_month_purchase": 7000, "first_gosutini_exchange": 0, "word": "よろしく",
        "info_read_date": "2024-04-01 10:05:00", "uuid": "fixture-returning",
        "uniqid": "fixture-uniqid", "real_money_point": 120}],
    "user_status": [{
        "own_id": 1001, "actpt": 20, "actpt_max": 30, "actpt_rec_date": PLAYER_DATE,
        "actpt_over": 0, "lv": 12, "exp": 3400, "magic": 10, "chant": 9, "inte": 11,
        "status_pt": 5, "use_status_pt": 30, "party_cost": 40, "esoteric_id": 1, "degree_id": 2,
        "friend_max": 20, "guest_u_id1": 0, "guest_u_id2": 0, "guest_u_id3": 0}],
    "user_card": [
        {"own_id": 1001, "card_id": 1, "num": 10, "last_insert_date": PLAYER_DATE},
        {"own_id": 1001, "card_id": 2, "num": 1000, "last_insert_date": PLAYER_DATE}],
    "user_card_book": [
        {"own_id": 1001, "card_id": 1, "first_insert_date": "2024-01-20 12:00:00"},
        {"own_id": 1001, "card_id": 2, "first_insert_date": "2024-02-01 12:00:00"}],
    "user_item": [
        {"own_id": 1001, "item_id": 1, "num": 10, "last_insert_date": PLAYER_DATE},
        {"own_id": 1001, "item_id": 2, "num": 3, "last_insert_date": PLAYER_DATE}],
    "user_item_book": [
        {"own_id": 1001, "item_id": 1, "first_insert_date": "2024-01-20 12:00:00"},
        {"own_id": 1001, "item_id": 2, "first_insert_date": "2024-02-01 12:00:00"}],
    "user_material": [
        {"own_id": 1001, "material_id": 12, "num": 5, "last_insert_date": PLAYER_DATE},
        {"own_id": 1001, "material_id": 15, "num": 20, "last_insert_date": PLAYER_DATE}],
    "user_material_book": [
        {"own_id": 1001, "material_id": 12, "first_insert_date": "2024-01-20 12:00:00"},
        {"own_id": 1001, "material_id": 15, "first_insert_date": "2024-02-01 12:00:00"}],
}
# Rule tables with their own shape (the rest carry a placeholder).
INI_TABLES = {
    "/user/exp_table": {str(level): "%d,%d" % (level * level * 10, level) for level in range(1, 151)},
    "/user/status_point_table": {
        "1": {"min": 1, "max": 10, "use_point": 1},
        "2": {"min": 11, "max": 20, "use_point": 2},
        "3": {"min": 21, "max": 50, "use_point": 3}},
    "/user/vip_rank": {
        "active": 1,
        "1": {"name": "ブロンズ", "total": 1000, "exp_bonus": 0.01},
        "2": {"name": "シルバー", "total": 5000, "exp_bonus": 0.02},
        "3": {"name": "ゴールド", "total": 10000, "exp_bonus": 0.03},
        "4": {"name": "プラチナ", "total": 30000, "exp_bonus": 0.04},
        "5": {"name": "ダイヤモンド", "total": 50000, "exp_bonus": 0.05}},
}


def write(relative, table):
    path = os.path.join(HERE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(table, out, ensure_ascii=False, sort_keys=True, indent=1)
        out.write("\n")


def main():
    stamps = {}
    for name, key in MASTERS:
        table = {"update_time": STAMP}
        if name in MASTER_ROWS:
            for row in MASTER_ROWS[name]:
                table[str(row[key])] = row
        else:
            for i in (1, 2, 3):
                table[str(i)] = {key: i, "name": "%s %d" % (name, i)}
        write("master/%s.json" % name, table)
        stamps[name] = STAMP
    for name, keys in USERS:
        table = {"update_time": STAMP}
        if name in USER_ROWS:
            for i, row in enumerate(USER_ROWS[name], 1):
                table[str(i)] = row
        elif name == "user_tutorial":
            table["1"] = {"own_id": 1001, "main_step": 3, "sub1_flags": 5, "sub2_flags": 0}
        elif not keys:
            table["1"] = {"own_id": 1001, "value": 1}
        else:
            for i in (1, 2):
                row = {column: i for column in keys}
                row["num"] = i * 10
                table[str(i)] = row
        write("user/%s.json" % name, table)
    for path in INIS:
        table = {"update_time": STAMP}
        if path in INI_TABLES:
            table.update(INI_TABLES[path])
        elif path == "/lock/setting":
            table["land"] = 10
        else:
            table["data"] = {"1": 10, "2": 20}
        write("ini%s.json" % path, table)
        stamps[path + ".ini"] = STAMP
    os.makedirs(os.path.join(HERE, "..", "user"), exist_ok=True)
    with open(os.path.join(HERE, "..", "user", "update_check.json"), "w", encoding="utf-8") as out:
        json.dump(stamps, out, sort_keys=True, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
