#!/usr/bin/python3
"""Writes the table fixtures of the local server: one JSON file per master and rule table under
this folder, the fixture accounts with their user tables under ../accounts/, the tables a new
account starts with under ../new_account/, and the update check's stamps of them all. The server signs the
payloads itself when it answers; nothing here is secret. Run it again after changing a list."""

import json
import os

import fixture_blacksmith
import fixture_draws
import fixture_arena
import fixture_arena_result
import fixture_avatars
import fixture_debug
import fixture_documents
import fixture_events
import fixture_gacha
import fixture_equipment
import fixture_evolution
import fixture_growth
import fixture_main_character
import fixture_land
import fixture_menus
import fixture_parties
import fixture_records
import fixture_roster
import fixture_shops
import fixture_synthesis
import fixture_warehouse
import fixture_workshop
from fixture_replies import replies
from fixture_rows import CHARACTER_LEVELS, INI_ROWS, MASTER_ROWS, USER_ROWS as PROGRESS_ROWS
from fixture_rows import character_exp, character_level_range

MASTER_ROWS = {**MASTER_ROWS, **fixture_growth.MASTER_ROWS, **fixture_roster.MASTER_ROWS, **fixture_equipment.MASTER_ROWS}
MASTER_ROWS = fixture_parties.extend_masters(MASTER_ROWS)
MASTER_ROWS = fixture_blacksmith.extend_masters(MASTER_ROWS)
fixture_events.merge(MASTER_ROWS)
fixture_warehouse.merge(MASTER_ROWS)
# The arena classes above the first three.
fixture_arena_result.merge(MASTER_ROWS)
fixture_avatars.merge(MASTER_ROWS)
fixture_main_character.merge(MASTER_ROWS)
# The town's facilities under the game's own ids.
fixture_land.merge(MASTER_ROWS)
fixture_documents.merge(MASTER_ROWS)
fixture_evolution.merge(MASTER_ROWS)
# The summoning screen's rows join the tables' other rows.
for _name, _rows in fixture_gacha.MASTER_ROWS.items():
    MASTER_ROWS[_name] = MASTER_ROWS.get(_name, []) + _rows
# So do the shops' items, avatars and books.
for _name, _rows in fixture_shops.MASTER_ROWS.items():
    MASTER_ROWS[_name] = MASTER_ROWS.get(_name, []) + _rows
# So do the draw animations' and results' summons.
for _name, _rows in fixture_draws.MASTER_ROWS.items():
    MASTER_ROWS[_name] = MASTER_ROWS.get(_name, []) + _rows
# So do the workshop's pieces.
for _name, _rows in fixture_workshop.MASTER_ROWS.items():
    MASTER_ROWS[_name] = MASTER_ROWS.get(_name, []) + _rows
# So do the records facility's degrees.
for _name, _rows in fixture_records.MASTER_ROWS.items():
    MASTER_ROWS[_name] = MASTER_ROWS.get(_name, []) + _rows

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
    # Not in the start-up load: the present box asks for it alone.
    ("user_present", ['u_id']),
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
USER_ROWS = {**PROGRESS_ROWS, **fixture_growth.USER_ROWS,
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
        "actpt_over": 0, "lv": 12, "exp": 1600, "magic": 10, "chant": 9, "inte": 11,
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
    "user_setting": [{
        "own_id": 1001, "bgm_volume": 6, "se_volume": 5, "voice_volume": 4, "push_notification_flg": 1,
        "device_token": "fixture-device-token", "push_reg_id": "fixture-push-reg-id",
        "unique_id": "fixture-unique-id", "pass": "fixture-pass", "review_version": "1.0.0",
        "skip_flg": 0, "auto_keep_flg": 1, "auto_skill_flg": 0, "auto_flg": 0}],
    "user_expedition": [
        {"own_id": 1001, "u_id": 1, "expedition_id": 1, "party_id": 2, "get_flg": 0,
         "start_time": 1711929600, "end_time": 1711940400},
        {"own_id": 1001, "u_id": 2, "expedition_id": 2, "party_id": 3, "get_flg": 0,
         "start_time": 1711933200, "end_time": 1711954800}],
    # Other players' snapshots: their texts are the ghosts' own and fill no table of the player's.
    "user_ghost": [
        {"own_id": 1001, "origin_own_id": 2001, "name": "さまよう剣士", "continent_id": 1, "stage_id": 2,
         "lv": 15, "date": "2024-04-01 09:00:00", "view_flg": 0,
         "character_data": '[{"character_id": 1, "lv": 15}]', "avatar_data": '[{"avatar_id": 1}]',
         "equipment_data": '[{"equipment_id": 1}]', "party_data": '{"party_id": 1}',
         "status_data": '{"lv": 15}', "rank": 3},
        {"own_id": 1001, "origin_own_id": 2002, "name": "ゆらめく魔導士", "continent_id": 2, "stage_id": 4,
         "lv": 22, "date": "2024-04-01 09:30:00", "view_flg": 1,
         "character_data": '[{"character_id": 2, "lv": 22}]', "avatar_data": '[{"avatar_id": 2}]',
         "equipment_data": '[{"equipment_id": 2}]', "party_data": '{"party_id": 1}',
         "status_data": '{"lv": 22}', "rank": 5}],
    # What the ghosts left for the player, shown on the story map and taken out one by one.
    "user_ghost_message": [
        {"own_id": 1001, "u_id": 1, "type": 1, "message": "さまよう剣士", "item_format": ""},
        {"own_id": 1001, "u_id": 2, "type": 3, "message": "ゆらめく魔導士", "item_format": "0:500"},
        {"own_id": 1001, "u_id": 3, "type": 4, "message": "", "item_format": ""}],
    "user_match": [{
        "own_id": 1001, "class_num": 3, "total_point": 1250, "max_point": 1400, "total_win_cnt": 18,
        "total_battle_cnt": 30, "latest_win_data": "1:0:1:1:0", "last_date": "2024-03-31 21:00:00",
        "min_class": 1, "max_class": 4, "promotion_cnt": 2, "penalty": 0, "penalty_room_key": ""}],
}
# Rule tables with their own shape (the rest carry a placeholder).
INI_TABLES = {
    # The experience a level needs in all; a new player starts at level 1 with none.
    "/user/exp_table": {str(level): "%d,%d" % (level * level * 10 if level > 1 else 0, level)
                        for level in range(1, 151)},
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
    **INI_ROWS,
    **fixture_growth.INI_TABLES,
}
# The growth screens' rule rows beside the others'.
INI_TABLES["/character/element_synthesis/material_data"] = {
    **INI_TABLES["/character/element_synthesis/material_data"], **fixture_synthesis.ELEMENT_MATERIALS}
INI_TABLES["/character/event_info"] = {
    "event_info": {**INI_TABLES["/character/event_info"]["event_info"], **fixture_synthesis.EVENT_INFO}}
# The castle's and the workshops' levels up to 10.
fixture_land.extend_inis(INI_TABLES)


# The settings send answers with the row as the server then holds it: the sent values in place
# of the record's (request key -> column).
SETTING_PARAMS = {
    "bgm": "bgm_volume", "se": "se_volume", "voice": "voice_volume", "notification": "push_notification_flg",
    "skip": "skip_flg", "auto_keep_flg": "auto_keep_flg", "auto_skill_flg": "auto_skill_flg",
    "auto_flg": "auto_flg"}
# The ghost-data reply: continent 1 keeps its ghost, continent 2's has gone, continent 3 has one.
GHOST_ARRIVED = {
    "own_id": 1001, "origin_own_id": 2003, "name": "まどろむ弓使い", "continent_id": 3, "stage_id": 5,
    "lv": 30, "date": "2024-04-01 10:30:00", "view_flg": 0,
    "character_data": '[{"character_id": 3, "lv": 30}]', "avatar_data": '[{"avatar_id": 3}]',
    "equipment_data": '[{"equipment_id": 3}]', "party_data": '{"party_id": 1}',
    "status_data": '{"lv": 30}', "rank": 7}
GHOST_MESSAGES = USER_ROWS["user_ghost_message"]


def rows_by_number(rows):
    return {str(i): row for i, row in enumerate(rows, 1)}


def endpoint_replies():
    """The replies of the endpoints that answer with rows of the tables above, by path."""
    setting = dict(USER_ROWS["user_setting"][0])
    for key, column in SETTING_PARAMS.items():
        setting[column] = "${%s}" % key
    expeditions = USER_ROWS["user_expedition"]
    started = {"own_id": 1001, "u_id": 3, "expedition_id": "${id}", "party_id": "${pt_id}", "get_flg": 0,
               "start_time": 1711944000, "end_time": 1711954800}
    # Ending the first expedition collects its reward; cancelling the second takes it away.
    ended = [dict(row, get_flg=1) if row["u_id"] == 1 else row for row in expeditions]
    cancelled = [row for row in expeditions if row["u_id"] != 2]
    ghosts = [row for row in USER_ROWS["user_ghost"] if row["continent_id"] == 1] + [GHOST_ARRIVED]
    return {
        "user/set_setting": setting,
        "user/update_push_id": {"updated": True},
        "expedition/start_conf": {"expedition": rows_by_number(expeditions + [started])},
        "expedition/end_conf": {"expedition": rows_by_number(ended)},
        "expedition/cancel_conf": {"expedition": rows_by_number(cancelled)},
        "quest/get_ghost_data": {"data": rows_by_number(ghosts), "message": rows_by_number(GHOST_MESSAGES)},
        # The device has taken the message out already; the reply changes nothing more.
        "quest/del_ghost_message_data": {},
        # The server mails the one-time password; the reply carries nothing.
        "take_over/create_pass": {},
        # The character, equipment and avatar endpoints.
        **replies(USER_ROWS),
        **fixture_growth.replies(USER_ROWS),
        **fixture_gacha.replies(),
        **fixture_draws.replies(USER_ROWS),
        **fixture_menus.replies(),
        **fixture_shops.replies(),
        **fixture_arena.replies(),
    }


def owned_by(rows, own_id, **record):
    """The rows as another player holds them: every row's "own_id" is theirs, and the player's
    record (user_data) takes the given columns."""
    owned = {}
    for name, table in rows.items():
        owned[name] = [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table]
    owned["user_data"] = [dict(row, **record) for row in owned["user_data"]]
    return owned


# The replay player's progress: the story's two areas cleared (the witch's side story too), the
# harvest festival and Alto's trial cleared, the sand dune open; the conversations seen across
# them, with the goblins' second battle talk (301), the festival's ending (12) and the brave
# episode 501 still unseen.
REPLAY_CLEARED = [1001, 1002, 1003, 1004, 1005, 2001, 3001, 3002, 3003, 4001, 4002, 4003]
REPLAY_SEEN = [1, 2, 11, 101, 102, 201, 300, 302, 303, 310]
REPLAY_ROWS = {
    "user_quest": [
        {"own_id": 1003, "quest_id": quest_id, "state": 3, "rank": 1, "clear_cnt": 1,
         "release_date": "2015-03-07 05:00:00", "ghost_own_id": 0, "ghost_level": 0} for quest_id in REPLAY_CLEARED
    ] + [{"own_id": 1003, "quest_id": 1006, "state": 1, "rank": 0, "clear_cnt": 0,
          "release_date": "2015-03-09 05:00:00", "ghost_own_id": 0, "ghost_level": 0}],
    "user_conversation": [
        {"own_id": 1003, "conversation_id": conversation_id, "date": "2015-03-07 05:30:00"}
        for conversation_id in REPLAY_SEEN],
    # The land's replay tutorial (0x8000) is behind the player as well.
    "user_tutorial": [{"own_id": 1003, "main_step": 7, "sub1_flags": 5 | 0x8000, "sub2_flags": 0}],
}


# The fixture accounts of the local server, each under accounts/NAME/: account.json (its uuid,
# own id, takeover id and password, main tutorial step) and tables/<user table>.json. The server
# seeds its account store from them at start. `returning` is past the tutorial and is the account
# of the start road, the quest road and home; `takeover` is the account a takeover adopts. A state
# some cases need gets an account of its own here rather than a change to another's rows.
# The returning player has set supporters, whom other players' use earned the helper bonus
# waiting in their box (accounts/returning and accounts/shops keep user_helper_bonus.json).
SUPPORTING_ROWS = dict(USER_ROWS, user_status=[dict(row, guest_u_id1=1, guest_u_id2=2, guest_u_id3=3)
                                               for row in USER_ROWS["user_status"]])

ACCOUNTS = {
    "returning": {"own_id": 1001, "takeover_id": "RT1001", "password": "fixture-returning-pass", "main_step": 7,
                  "rows": SUPPORTING_ROWS},
    "takeover": {"own_id": 1002, "takeover_id": "TK1002", "password": "fixture-takeover-pass", "main_step": 7,
                 "rows": owned_by(USER_ROWS, 1002, name="ヒキツギ", uuid="fixture-takeover",
                                  uniqid="fixture-takeover-uniqid")},
    "replay": {"own_id": 1003, "takeover_id": "RP1003", "password": "fixture-replay-pass", "main_step": 7,
               "rows": dict(owned_by(USER_ROWS, 1003, name="カイソウ", uuid="fixture-replay",
                                     uniqid="fixture-replay-uniqid"), **REPLAY_ROWS)},
    # The character box: every rarity, kind and element, locked, party and invasion members.
    "roster": {"own_id": fixture_roster.ROSTER_OWN_ID, "takeover_id": "RS5700", "password": "fixture-roster-pass",
               "main_step": 7, "rows": fixture_roster.roster_rows(USER_ROWS)},
    # The summoning screen: four open summons, stones for exactly one ten draw of the first.
    "gacha": {"own_id": fixture_gacha.GACHA_OWN_ID, "takeover_id": "GC6550", "password": "fixture-gacha-pass",
              "main_step": 7, "rows": fixture_gacha.gacha_rows(USER_ROWS)},
    # The party editor and the support setting: ten parties of every case, an evolving member.
    "parties": {"own_id": fixture_parties.PARTIES_OWN_ID, "takeover_id": "PT5650", "password": "fixture-parties-pass",
                "main_step": 7, "rows": fixture_parties.party_rows(USER_ROWS)},
    "parties-over": {"own_id": fixture_parties.PARTIES_OVER_OWN_ID, "takeover_id": "PO5651",
                     "password": "fixture-parties-over-pass", "main_step": 7,
                     "rows": fixture_parties.party_rows(USER_ROWS, "parties-over", fixture_parties.PARTIES_OVER_OWN_ID,
                                                        fixture_parties.LOWER_COST_LIMIT)},
    # The growth screens: synthesis bases and materials, element synthesis and its material copies.
    "synthesis": {"own_id": fixture_synthesis.SYNTHESIS_OWN_ID, "takeover_id": "SY5750",
                  "password": "fixture-synthesis-pass", "main_step": 7,
                  "rows": fixture_synthesis.synthesis_rows(USER_ROWS)},
    # The limited-time events: points, exchanges, missions still to report, plans.
    "events": dict(fixture_events.ACCOUNT, rows=fixture_events.account_rows(USER_ROWS)),
    # The equipment box: three rarities and several kinds, worn, locked, new and enchanted pieces, cards.
    "equipment": {"own_id": fixture_equipment.EQUIPMENT_OWN_ID, "takeover_id": "EQ5850",
                  "password": "fixture-equipment-pass", "main_step": 7,
                  "rows": fixture_equipment.equipment_rows(USER_ROWS)},
    # Equipping, selling, refining and slot enchanting: pieces of every case, a character of each kind.
    "workshop": dict(fixture_workshop.ACCOUNT, rows=fixture_workshop.workshop_rows(USER_ROWS)),
    # The shops: paid and free stones, rings for some offers, a box one expansion from its cap.
    "shops": dict(fixture_shops.ACCOUNT, rows=fixture_shops.shops_rows(SUPPORTING_ROWS)),
    # The blacksmith: recipes of every listing case, with nothing made, a craft running, one done.
    **fixture_blacksmith.accounts(USER_ROWS),
    # The draw animations and results: a stored draw of each of five summons, one retry undecided.
    "draws": {"own_id": fixture_draws.DRAWS_OWN_ID, "takeover_id": "DR6650", "password": "fixture-draws-pass",
              "main_step": 7, "rows": fixture_draws.draws_rows(USER_ROWS)},
    # The warehouse: materials of every kind in stacks of 999, items past 999, a box of 498 pieces.
    "warehouse": {"own_id": fixture_warehouse.WAREHOUSE_OWN_ID, "takeover_id": "WH5950",
                  "password": "fixture-warehouse-pass", "main_step": 7,
                  "rows": fixture_warehouse.warehouse_rows(USER_ROWS)},
    # The debug tools' test play data, which a new test device is given.
    "testplay": fixture_debug.account(USER_ROWS, owned_by),
}

# The home menu screens: a mail address registered or not, serial campaigns open or redeemed.
ACCOUNTS.update(fixture_menus.accounts(USER_ROWS))
# The arena: a standing and ranking to show, and a penalty owed.
ACCOUNTS.update(fixture_arena.accounts(USER_ROWS))
# The arena result: standings to score, a promotion series to lose and the top class.
ACCOUNTS.update(fixture_arena_result.accounts(USER_ROWS))
# The avatar screens: every kind of avatar, a sewn one, worn ones, with and without tickets.
ACCOUNTS.update(fixture_avatars.accounts(USER_ROWS))
# The main character: points to spend, a sewn avatar worn, skills within and beyond the
# intelligence, and a player with none of it.
ACCOUNTS.update(fixture_main_character.accounts(USER_ROWS))
# The town: castles and workshops at the levels the land's screens need.
ACCOUNTS.update(fixture_land.accounts(USER_ROWS))
# The records facility: collections partly obtained, none at all, and a book of 1,234 items.
ACCOUNTS.update(fixture_documents.accounts(USER_ROWS))
# The records facility: degrees owned and worn, lifetime counters, clears and first clears.
ACCOUNTS.update(fixture_records.accounts(USER_ROWS))
# The evolution: routes of both kinds, an evolution running and one whose quests are cleared.
ACCOUNTS.update(fixture_evolution.accounts(USER_ROWS))

# What a freshly registered account starts with (the server puts in its own id and uuid); the
# tables left out start empty.
NEW_PLAYER_ROWS = {
    "user_data": [{
        "own_id": 0, "state": 0, "game_money": 0, "login_cnt": 1, "con_login_cnt": 1, "login_date": PLAYER_DATE,
        "regist_date": PLAYER_DATE, "cid_unique": "", "cid_ad": "", "ctype": "android", "user_agent": "",
        "update_flg": 1, "name": "", "ring_num": 0, "character_max": 100, "item_max": 200, "friend_point": 0,
        "party_id": 1, "now_month_purchase": 0, "first_gosutini_exchange": 0, "word": "",
        "info_read_date": "", "uuid": "", "uniqid": "", "real_money_point": 0}],
    "user_status": [{
        "own_id": 0, "actpt": 10, "actpt_max": 10, "actpt_rec_date": PLAYER_DATE, "actpt_over": 0, "lv": 1,
        "exp": 0, "magic": 1, "chant": 1, "inte": 20, "status_pt": 0, "use_status_pt": 0, "party_cost": 20,
        "esoteric_id": 1, "degree_id": 0, "friend_max": 20, "guest_u_id1": 0, "guest_u_id2": 0,
        "guest_u_id3": 0}],
    "user_tutorial": [{"own_id": 0, "main_step": 0, "sub1_flags": 0, "sub2_flags": 0}],
    # The first party, as the registration gives it: the travellers of the first tutorial
    # battle, and the first quest open.
    "user_character": [
        {"own_id": 0, "u_id": 1, "character_id": 1, "lv": 1, "exp": 0, "hp": 120, "attack": 40, "defense": 30,
         "speed": 20, "total_hp": 120, "total_attack": 40, "total_defense": 30, "total_speed": 20,
         "element_lv": 1, "equipment_id": 0, "evolution_character_id": 0, "evolution_stage_id": 0,
         "insert_date": "2024-04-01 10:00:00", "limit_num": 0, "lock_flg": 0, "new_flag": 0, "skill_exp": 0,
         "skill_lv": 1},
        {"own_id": 0, "u_id": 2, "character_id": 3, "lv": 1, "exp": 0, "hp": 400, "attack": 120, "defense": 60,
         "speed": 60, "total_hp": 400, "total_attack": 120, "total_defense": 60, "total_speed": 60,
         "element_lv": 1, "equipment_id": 0, "evolution_character_id": 0, "evolution_stage_id": 0,
         "insert_date": "2024-04-01 10:00:00", "limit_num": 0, "lock_flg": 0, "new_flag": 0, "skill_exp": 0,
         "skill_lv": 1}],
    # The first esoteric, which the second tutorial battle teaches, set and affordable.
    "user_esoteric": [{"own_id": 0, "esoteric_id": 1, "level": 1, "exp": 0, "use_num": 0, "complete_flg": 0,
                       "chaos_word_ids": "", "new_flg": 0, "insert_date": "2024-04-01 10:00:00",
                       "last_use_date": "2024-04-01 10:00:00"}],
    "user_party": [{"own_id": 0, "party_id": 1, "id1": 1, "id2": 2, "id3": 0, "id4": 0, "id5": 0,
                    "thema_skill_id1": 0, "thema_skill_id2": 0, "thema_skill_id3": 0}],
    "user_quest": [{"own_id": 0, "quest_id": 1001, "state": 1, "clear_cnt": 0, "rank": 0, "ghost_level": 0,
                    "ghost_own_id": 0, "release_date": "2024-04-01 10:00:00"}],
    "user_setting": [{
        "own_id": 0, "bgm_volume": 5, "se_volume": 5, "voice_volume": 5, "push_notification_flg": 1,
        "device_token": "", "push_reg_id": "", "unique_id": "", "pass": "", "review_version": "",
        "skip_flg": 0, "auto_keep_flg": 0, "auto_skill_flg": 0, "auto_flg": 0}],
    "user_avatar_equipment": [{"own_id": 0, "weapon_u_id": 0, "head_u_id": 0, "body_u_id": 0, "other_u_id": 0}],
    "user_equipment_create": [{"own_id": 0, "create_id": 0, "start_date": "", "end_date": ""}],
    "user_match": [{
        "own_id": 0, "class_num": 1, "total_point": 0, "max_point": 0, "total_win_cnt": 0, "total_battle_cnt": 0,
        "latest_win_data": "", "last_date": "", "min_class": 1, "max_class": 1, "promotion_cnt": 0, "penalty": 0,
        "penalty_room_key": ""}],
}


def user_tables(rows, own_id, main_step, placeholders=True):
    """Every user table of one player, by name. Tables without rows carry placeholder rows (or
    none, for a new player)."""
    tables = {}
    for name, keys in USERS:
        table = {"update_time": STAMP}
        if name in rows:
            for i, row in enumerate(rows[name], 1):
                table[str(i)] = row
        elif name == "user_tutorial":
            table["1"] = {"own_id": own_id, "main_step": main_step, "sub1_flags": 5, "sub2_flags": 0}
        elif not placeholders:
            pass
        elif not keys:
            table["1"] = {"own_id": own_id, "value": 1}
        else:
            for i in (1, 2):
                row = {column: i for column in keys}
                row["num"] = i * 10
                table[str(i)] = row
        tables[name] = table
    return tables


# The server's own tables an account may hold beside the user tables.
SERVER_TABLES = ["user_event_mission", "user_ghost_message"]
SERVER_TABLES += fixture_menus.SERVER_TABLES


def master_row(name, key, value):
    for row in MASTER_ROWS.get(name, []):
        if row.get(key) == value:
            return row
    return {}


def afford_esoteric(rows):
    """Raises the main character's intelligence to what the set esoteric costs beyond the worn
    avatars' intelligence, so that no account stands where the game's rules never let a player."""
    for status in rows.get("user_status", []):
        cost = int(master_row("esoteric_master", "esoteric_id", status.get("esoteric_id", 0)).get("cost", 0))
        if not status.get("esoteric_id") or not cost:
            continue
        owned = {row.get("u_id"): row for row in rows.get("user_avatar", [])}
        worn = 0
        for equipment in rows.get("user_avatar_equipment", [])[:1]:
            for slot in ("weapon_u_id", "body_u_id", "head_u_id", "other_u_id"):
                avatar = owned.get(equipment.get(slot)) if equipment.get(slot) else None
                if avatar:
                    worn += int(master_row("avatar_master", "avatar_id", avatar.get("base_avatar_id")).get("inte", 0))
        if status.get("inte", 0) + worn < cost:
            status["inte"] = cost - worn


def agree_experience(rows):
    """A roster row whose level was set after it was made (or before its master row existed) gets
    the experience of that level, so that no screen counts a negative way to the next level."""
    for row in rows.get("user_character", []):
        span = character_level_range(row["character_id"], row["lv"], MASTER_ROWS)
        if span and row["lv"] < CHARACTER_LEVELS and not span[0] <= row["exp"] < span[1]:
            row["exp"] = character_exp(row["character_id"], row["lv"], MASTER_ROWS)


def write_account(folder, account):
    name = os.path.basename(folder)
    afford_esoteric(account["rows"])
    agree_experience(account["rows"])
    write("%s/account.json" % folder, {
        "uuid": "fixture-" + name, "own_id": account["own_id"], "takeover_id": account["takeover_id"],
        "takeover_password": account["password"], "main_step": account["main_step"]})
    for table, rows in user_tables(account["rows"], account["own_id"], account["main_step"]).items():
        write("%s/tables/%s.json" % (folder, table), rows)
    # Tables of the server's own, which the game never loads.
    for table in SERVER_TABLES:
        if table in account["rows"]:
            write("%s/tables/%s.json" % (folder, table), dict(
                {"update_time": STAMP}, **{str(i): row for i, row in enumerate(account["rows"][table], 1)}))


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
    # The replies read the returning player's rows as the account holds them, its intelligence
    # raised to its esoteric's cost (the account itself is written from a copy with supporters).
    afford_esoteric(USER_ROWS)
    for name, account in ACCOUNTS.items():
        write_account("../accounts/%s" % name, account)
    for name, table in user_tables(NEW_PLAYER_ROWS, 0, 0, placeholders=False).items():
        write("../new_account/tables/%s.json" % name, table)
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
    for path, reply in endpoint_replies().items():
        write("../%s.json" % path, reply)
    os.makedirs(os.path.join(HERE, "..", "user"), exist_ok=True)
    with open(os.path.join(HERE, "..", "user", "update_check.json"), "w", encoding="utf-8") as out:
        json.dump(stamps, out, sort_keys=True, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
