#!/usr/bin/python3
"""The limited-time events' world (ids 6900-6999) and the account "events" that plays it.

- Event 6901 "星降りの祭典": a point event (point table 6901, unit "星") open all the time, with a
  detail page, stage 6901 of three quests (easy, normal, hard) and the bonus quest 6904, and eight
  missions, one of each kind.
- Event 6902 "森の試練": no points, no detail page, stage 6902 of two quests (very hard, death).
- Events 6903 "氷の宴" and 6904 "夏の終わり": planned, in 2036.

The account (own id 6950) holds the returning player's rows and: 600 stars held, 1,500 earned;
exchange 1 (limit 3) taken three times and exchange 3 (limit 2) once; the first three quests
cleared and the bonus open; in the forest, its first quest open; event 6904 asked for; and
three missions the server has still to report as cleared ("user_event_mission", a table of the
server's own that the game never loads).

generate_tables.py merges the rows into the fixtures; run this file alone to add them to the
JSON as it stands (other tables' hand-made rows stay)."""

import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OWN_ID = 6950
DATE = "2024-04-01 10:00:00"
POINT_EVENT = 6901
FOREST_EVENT = 6902


def quest(quest_id, name, actpt, next_ids=""):
    return {"actpt": actpt, "battle_conversation_data": "", "bg_id": 1, "bg_sky_id": 0, "bgm_id": 1,
            "clear_conversation_id": 0, "clear_reward": "0:100:0", "continue_flg": 1, "enemy_data": "1:1:1",
            "enemy_data_side_story_chara": "", "enemy_drop_data": "", "enemy_drop_data_side_story_chara": "",
            "enemy_drop_rate": "", "enemy_drop_rate_side_story_chara": "", "entry_conversation_id": 0,
            "gimmick_correct_num": 0, "intrusion_continue_flg": "", "intrusion_enemy_data": "",
            "intrusion_enemy_drop_data": "", "intrusion_enemy_drop_rate": "", "intrusion_num": "",
            "intrusion_rate": "", "intrusion_type": "", "key_quest_ids": "", "limit_turn": 0, "name": name,
            "next_quest_ids": next_ids, "no_continue_reward": "", "quest_id": quest_id, "rank_clear_turn": "5:10:15",
            "situation_type": 0, "speed_reward": "", "speed_reward_turn": 0, "stage_effect": 0, "type": 2}


def stage(stage_id, name, quest_ids, bonus, difficulties):
    return {"bonus_quest_id": bonus, "clear_reward": "", "clear_reward_comment": "", "event_difficult": difficulties,
            "icon_number": 8, "invasion_num": 0, "name": name, "next_stage_ids": "", "quest_ids": quest_ids,
            "side_story_chara_id": 0, "stage_id": stage_id}


MISSIONS = [(6901, 1, "初級をクリア", 0, "0:1000:0"), (6902, 2, "中級をクリア", 0, "8:1:1"),
            (6903, 3, "上級をクリア", 0, "1:5:0"), (6904, 4, "超級をクリア", 0, "7:1:2"),
            (6905, 5, "死級をクリア", 0, "1:10:0"), (6906, 6, "全てクリア", 0, "8:2:1"),
            (6907, 7, "3人以下でクリア", 3, "0:3000:0"), (6908, 8, "コスト10以下でクリア", 10, "1:20:0")]

MASTER_ROWS = {
    "event_master": [
        {"event_id": POINT_EVENT, "name": "星降りの祭典", "banner_name": "banner_starfall",
         "detail_page_url": "/event/6901.html", "openning_id": 0, "ending_id": 0, "stage_id": 6901, "point_id": 6901},
        {"event_id": FOREST_EVENT, "name": "森の試練", "banner_name": "banner_forest", "detail_page_url": "",
         "openning_id": 0, "ending_id": 0, "stage_id": 6902, "point_id": 0},
        {"event_id": 6903, "name": "氷の宴", "banner_name": "banner_ice", "detail_page_url": "", "openning_id": 0,
         "ending_id": 0, "stage_id": 0, "point_id": 0},
        {"event_id": 6904, "name": "夏の終わり", "banner_name": "banner_summer", "detail_page_url": "",
         "openning_id": 0, "ending_id": 0, "stage_id": 0, "point_id": 0},
    ],
    "event_management_master": [
        {"u_id": 6901, "event_id": POINT_EVENT, "start_date": "2015-01-01 15:00:00", "end_date": "2037-12-31 15:00:00",
         "week": ""},
        {"u_id": 6902, "event_id": FOREST_EVENT, "start_date": "2015-02-01 12:00:00",
         "end_date": "2037-11-30 12:00:00", "week": ""},
        {"u_id": 6903, "event_id": 6903, "start_date": "2036-01-10 10:00:00", "end_date": "2036-01-20 10:00:00",
         "week": ""},
        {"u_id": 6904, "event_id": 6904, "start_date": "2036-08-01 10:00:00", "end_date": "2036-08-31 22:00:00",
         "week": ""},
    ],
    "event_point_master": [
        {"point_id": 6901, "name": "星のかけら", "unit_name": "星",
         "change_item_data": "100,8:1:1_300,7:1:3_500,0:5000:0_1000,8:2:1",
         "change_item_cnt": "0:3:1:2", "change_item_comment": "行動力を回復:武器の素材:ゴールド袋:限定2回",
         "reward_data": "500,1:50:0_1000,8:2:1_1500,7:1:5_3000,3:100:0"},
    ],
    "event_mission_master": [
        {"mission_id": i, "event_id": POINT_EVENT, "name": name, "kind": kind, "value": value, "rewards": rewards}
        for i, kind, name, value, rewards in MISSIONS],
    "stage_master": [
        stage(6901, "星降りの丘", "6901:6902:6903", 6904, "0:1:2"),
        stage(6902, "試練の森", "6911:6912", 0, "3:4"),
    ],
    "quest_master": [
        quest(6901, "星降りの丘 初級", 3, "6902"), quest(6902, "星降りの丘 中級", 5, "6903"),
        quest(6903, "星降りの丘 上級", 8), quest(6904, "星降りの丘 ボーナス", 2),
        quest(6911, "試練の森 超級", 10, "6912"), quest(6912, "試練の森 死級", 15),
    ],
}


def quest_row(quest_id, cleared, rank=0):
    return {"own_id": OWN_ID, "quest_id": quest_id, "state": 3 if cleared else 1, "rank": rank,
            "clear_cnt": 1 if cleared else 0, "release_date": DATE, "ghost_own_id": 0, "ghost_level": 0}


def event_row(event_id, **record):
    row = {"own_id": OWN_ID, "event_id": event_id, "point": 0, "total_point": 0, "plan": False, "change_item_cnt": "",
           "point_reward_index": 0, "easy_clear_flg": False, "normal_clear_flg": False, "hard_clear_flg": False,
           "very_hard_clear_flg": False, "death_clear_flg": False, "all_clear_flg": False, "min_clear_party": 0,
           "last_clear_party": 0, "min_clear_party_cost": 0, "last_clear_party_cost": 0}
    row.update(record)
    return row


def account_rows(returning_rows):
    """The account's tables: the returning player's rows as this player's, with the events' own."""
    rows = {}
    for name, table in returning_rows.items():
        rows[name] = [dict(row, own_id=OWN_ID) if "own_id" in row else dict(row) for row in table]
    rows["user_data"] = [dict(row, name="イベント", uuid="fixture-events", uniqid="fixture-events-uniqid")
                         for row in rows["user_data"]]
    rows["user_quest"] = [row for row in rows.get("user_quest", []) if row["quest_id"] < 6900] + [
        quest_row(6901, True, 1), quest_row(6902, True, 2), quest_row(6903, True, 3), quest_row(6904, False),
        quest_row(6911, False)]
    rows["user_event"] = [
        event_row(POINT_EVENT, point=600, total_point=1500, change_item_cnt="1:3,3:1", easy_clear_flg=True,
                  normal_clear_flg=True, hard_clear_flg=True, min_clear_party=3, last_clear_party=4,
                  min_clear_party_cost=12, last_clear_party_cost=15),
        event_row(FOREST_EVENT),
        event_row(6904, plan=True)]
    rows["user_event_mission"] = [{"own_id": OWN_ID, "mission_id": i, "reported": False} for i in (6901, 6902, 6903)]
    return rows


ACCOUNT = {"own_id": OWN_ID, "takeover_id": "EV6950", "password": "fixture-events-pass", "main_step": 7}


def merge(master_rows):
    """Appends the rows here to the tables of `master_rows` (lists by table name)."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = list(master_rows.get(name, [])) + copy.deepcopy(rows)


# The key column of each table above.
KEYS = {"event_master": "event_id", "event_management_master": "u_id", "event_point_master": "point_id",
        "event_mission_master": "mission_id", "stage_master": "stage_id", "quest_master": "quest_id"}


def main():
    for name, rows in MASTER_ROWS.items():
        path = os.path.join(HERE, "master", name + ".json")
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for row in rows:
            table[str(row[KEYS[name]])] = row
        with open(path, "w", encoding="utf-8") as out:
            json.dump(table, out, ensure_ascii=False, sort_keys=True, indent=1)
            out.write("\n")
    import generate_tables
    account = dict(ACCOUNT, rows=account_rows(generate_tables.USER_ROWS))
    generate_tables.write_account("../accounts/events", account)


if __name__ == "__main__":
    main()
