"""Rows of the table fixtures that carry real columns: a small coherent world (two normal
continents and a hard twin, their areas, stages and quests, a few characters, avatars, cards,
books and campaigns) for the tables whose rows the game reads by column. generate_tables.py
writes every other table with placeholder rows."""

CHARACTER_TEXTS = {
    "illustrator": "mivy",
    "hobby": "素振り",
    "favorite": "パン",
    "dislike": "雷",
    "story": "村を出たばかりの若者。",
    "voice_attack": "voice_attack_1",
    "voice_down": "voice_down_1",
    "voice_revival": "voice_revival_1",
    "voice_skill_wait": "voice_skill_wait_1",
    "voice_skill": "voice_skill_1",
}


def quest(quest_id, name, quest_type, actpt, next_quest_ids, **columns):
    """A quest row with quiet defaults for the battle's texts."""
    row = {
        "quest_id": quest_id, "name": name, "type": quest_type, "actpt": actpt, "next_quest_ids": next_quest_ids,
        "key_quest_ids": "", "continue_flg": 1, "enemy_data": "1:1:1", "enemy_data_side_story_chara": "",
        "intrusion_type": "", "intrusion_num": "", "intrusion_rate": "", "intrusion_continue_flg": "",
        "intrusion_enemy_data": "", "speed_reward": "", "speed_reward_turn": 0, "no_continue_reward": "",
        "clear_reward": "0:100:0", "rank_clear_turn": "5:10:15", "entry_conversation_id": 0,
        "clear_conversation_id": 0, "stage_effect": 0, "battle_conversation_data": "", "bgm_id": 1, "bg_id": 1,
        "enemy_drop_rate": "", "enemy_drop_data": "", "enemy_drop_rate_side_story_chara": "",
        "enemy_drop_data_side_story_chara": "", "intrusion_enemy_drop_rate": "", "intrusion_enemy_drop_data": "",
        "limit_turn": 0, "situation_type": 0, "bg_sky_id": 0, "gimmick_correct_num": 0,
    }
    row.update(columns)
    return row


QUESTS = [
    quest(1001, "草原の入口〜旅立ち", 1, 9, "1002", entry_conversation_id=1, clear_conversation_id=2,
          battle_conversation_data="1:2:300,1:3:301,2:0:302", speed_reward="8:1:1", speed_reward_turn=5),
    quest(1002, "草原の入口〜小鬼", 1, 2, "1003", stage_effect=1, key_quest_ids="1001", limit_turn=20),
    quest(1003, "草原の丘", 1, 1, "1004"),
    quest(1004, "森の小道〜前編", 1, 0, "1005", continue_flg=0),
    quest(1005, "森の小道〜後編", 1, 10, "1006"),
    quest(1006, "砂丘", 1, 12, ""),
    quest(1007, "草原の入口・真", 1, 20, ""),
    quest(2001, "魔女の庵", 1, 5, ""),
    quest(3001, "アルトの試練 一", 3, 5, "3002"),
    quest(3002, "アルトの試練 二", 3, 5, "3003"),
    quest(3003, "アルトの試練 三", 3, 5, ""),
    quest(4001, "収穫祭の畑 初級", 2, 3, "4002"),
    quest(4002, "収穫祭の畑 上級", 2, 6, "4003"),
    quest(4003, "収穫祭の畑 超級", 2, 9, ""),
]

MASTER_ROWS = {
    "quest_master": QUESTS,
    "area_campaign_master": [
        # The half-cost campaign on area 1 for years; the two date forms may be mixed.
        {"area_campaign_id": 1, "area_id": 1, "campaign_id": 37,
         "start_date": "2015-03-01 00:00:00", "end_date": "20371231000000"},
        # No dates: runs always.
        {"area_campaign_id": 2, "area_id": 2, "campaign_id": 12, "start_date": "", "end_date": ""},
    ],
    "area_master": [
        {"area_id": 1, "name": "はじまりの草原", "map_number": 1, "stage_ids": "1:2", "opening_conversation_id": 101},
        {"area_id": 2, "name": "迷いの森", "map_number": 2, "stage_ids": "3:6", "opening_conversation_id": 102},
        {"area_id": 3, "name": "灼熱の砂漠", "map_number": 3, "stage_ids": "4", "opening_conversation_id": 103},
        {"area_id": 4, "name": "はじまりの草原・真", "map_number": 1, "stage_ids": "5", "opening_conversation_id": 0},
        {"area_id": 5, "name": "英雄の試練", "map_number": 9, "stage_ids": "7", "opening_conversation_id": 0},
    ],
    "continent_master": [
        {"continent_id": 1, "name": "アルカ大陸", "map_number": 1, "area_ids": "1:2",
         "hard_mode_continent_id": 3, "mode": 0},
        {"continent_id": 2, "name": "ベルダ大陸", "map_number": 2, "area_ids": "3",
         "hard_mode_continent_id": 0, "mode": 0},
        {"continent_id": 3, "name": "アルカ大陸・真", "map_number": 1, "area_ids": "4",
         "hard_mode_continent_id": 0, "mode": 1},
    ],
    "stage_master": [
        {"stage_id": 1, "name": "草原の入口", "icon_number": 1, "next_stage_ids": "2", "quest_ids": "1001:1002",
         "invasion_num": 0, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "",
         "clear_reward": "0:500:0", "clear_reward_comment": "ゴールド500"},
        {"stage_id": 2, "name": "草原の丘", "icon_number": 2, "next_stage_ids": "0:3", "quest_ids": "1003",
         "invasion_num": 2, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "",
         "clear_reward": "", "clear_reward_comment": ""},
        {"stage_id": 3, "name": "森の小道", "icon_number": 3, "next_stage_ids": "4", "quest_ids": "1004:1005",
         "invasion_num": 0, "bonus_quest_id": 1005, "side_story_chara_id": 0, "event_difficult": "",
         "clear_reward": "8:1:2", "clear_reward_comment": "回復薬2個"},
        {"stage_id": 4, "name": "砂丘", "icon_number": 4, "next_stage_ids": "", "quest_ids": "1006",
         "invasion_num": 0, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "",
         "clear_reward": "", "clear_reward_comment": ""},
        {"stage_id": 5, "name": "草原の入口・真", "icon_number": 1, "next_stage_ids": "", "quest_ids": "1007",
         "invasion_num": 1, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "",
         "clear_reward": "1:50:0", "clear_reward_comment": "ルビー50"},
        {"stage_id": 6, "name": "魔女の庵", "icon_number": 6, "next_stage_ids": "", "quest_ids": "2001",
         "invasion_num": 0, "bonus_quest_id": 0, "side_story_chara_id": 3, "event_difficult": "",
         "clear_reward": "", "clear_reward_comment": ""},
        {"stage_id": 7, "name": "アルトの試練", "icon_number": 7, "next_stage_ids": "", "quest_ids": "3001:3002:3003",
         "invasion_num": 0, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "",
         "clear_reward": "", "clear_reward_comment": ""},
        {"stage_id": 8, "name": "収穫祭の畑", "icon_number": 8, "next_stage_ids": "", "quest_ids": "4001:4002:4003",
         "invasion_num": 0, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "0:2",
         "clear_reward": "", "clear_reward_comment": ""},
    ],
    "character_master": [
        dict(CHARACTER_TEXTS, character_id=1, character_root_id=1, root_id=1, name="アルト", street_name="見習い剣士",
             kind=3, gender=1, motion_kind=1, element=1, rarity=1, cost=3, lv="1:30", hp="120:980",
             attack="40:320", defense="30:260", speed="20:110", attack_cnt=1, endurance=3, skill_gauge_heal=2,
             evolution_stage_ids="7", evolution_character_ids="2", evolution_material_character_ids="3",
             evolution_material_character_limit_nums="1", evolution_material_material_ids="1",
             evolution_material_material_nums="3", evolution_derivation_character_ids="",
             evolution_derivation_material_character_ids="", evolution_derivation_material_character_limit_nums="",
             evolution_derivation_material_ids="", evolution_derivation_material_nums="", skill_id=1,
             illust_flag=1, illust_move_x=10, illust_move_y=-5, none_ring_flg=0, thema_ids="1:2", run_type=0),
        dict(CHARACTER_TEXTS, character_id=2, character_root_id=1, root_id=1, name="アルト", street_name="剣士",
             kind=3, gender=1, motion_kind=1, element=1, rarity=2, cost=5, lv="1:40:60", hp="300:1500:2100",
             attack="90:600:820", defense="70:480:650", speed="40:160:210", attack_cnt=1, endurance=4,
             skill_gauge_heal=2, evolution_stage_ids="", evolution_character_ids="",
             evolution_material_character_ids="", evolution_material_character_limit_nums="",
             evolution_material_material_ids="", evolution_material_material_nums="",
             evolution_derivation_character_ids="3", evolution_derivation_material_character_ids="0",
             evolution_derivation_material_character_limit_nums="0", evolution_derivation_material_ids="2",
             evolution_derivation_material_nums="1", skill_id=1, illust_flag=0, illust_move_x=0, illust_move_y=0,
             none_ring_flg=0, thema_ids="1:2", run_type=2),
        dict(CHARACTER_TEXTS, character_id=3, character_root_id=3, root_id=3, name="リリス", street_name="宵闇の魔女",
             kind=1, gender=0, motion_kind=2, element=6, rarity=3, cost=8, lv="1:50", hp="400:2400",
             attack="120:900", defense="60:500", speed="60:240", attack_cnt=2, endurance=2, skill_gauge_heal=3,
             evolution_stage_ids="", evolution_character_ids="", evolution_material_character_ids="",
             evolution_material_character_limit_nums="", evolution_material_material_ids="",
             evolution_material_material_nums="", evolution_derivation_character_ids="",
             evolution_derivation_material_character_ids="", evolution_derivation_material_character_limit_nums="",
             evolution_derivation_material_ids="", evolution_derivation_material_nums="", skill_id=2,
             illust_flag=1, illust_move_x=0, illust_move_y=12, none_ring_flg=1, thema_ids="3", run_type=0),
    ],
    "character_skill_master": [
        {"skill_id": 1, "name": "ブレイブスラッシュ", "kind": 1, "rank": 1, "charge_speed": 3, "value": "1_120_0",
         "comment": "敵単体に攻撃力の120%のダメージ", "gauge": 100, "effect_id": 1, "cool_time": 2,
         "attack_type": 1, "effect_pos": 1},
        {"skill_id": 2, "name": "ナイトメア", "kind": 3, "rank": 2, "charge_speed": 2, "value": "3_80_2",
         "comment": "敵全体に闇のダメージ", "gauge": 150, "effect_id": 2, "cool_time": 3,
         "attack_type": 2, "effect_pos": 2},
    ],
    "character_quest_master": [
        {"character_root_id": 1, "stage_id": 7, "release_kind": 2, "first_quest_clear_reward": "8:1:1"},
    ],
    "avatar_master": [
        {"avatar_id": 1, "set_id": 1, "kind": 0, "acc_kind": 0, "rarity": 1, "name": "樫の杖", "set_name": "旅人",
         "magic": 3, "chant": 0, "inte": 0, "avatar_skill_id": 1, "story": "よく手になじむ杖。",
         "sell_money": 100, "ring_num": 1},
        {"avatar_id": 2, "set_id": 1, "kind": 1, "acc_kind": 0, "rarity": 1, "name": "旅人の帽子", "set_name": "旅人",
         "magic": 0, "chant": 5, "inte": 3, "avatar_skill_id": 2, "story": "つばの広い帽子。",
         "sell_money": 100, "ring_num": 1},
        {"avatar_id": 3, "set_id": 1, "kind": 2, "acc_kind": 0, "rarity": 1, "name": "旅人の外套", "set_name": "旅人",
         "magic": 0, "chant": 0, "inte": 2, "avatar_skill_id": 0, "story": "雨をはじく外套。",
         "sell_money": 100, "ring_num": 1},
        {"avatar_id": 4, "set_id": 1, "kind": 3, "acc_kind": 1, "rarity": 2, "name": "旅人の首飾り",
         "set_name": "旅人", "magic": 1, "chant": 1, "inte": 1, "avatar_skill_id": 3, "story": "小さな青い石。",
         "sell_money": 200, "ring_num": 2},
    ],
    "avatar_skill_master": [
        {"avatar_skill_id": 1, "kind": 1, "name": "魔力の心得", "simple_comment": "体力と攻撃が上がる",
         "comment": "装備すると体力が2倍になる", "value": "1:0"},
        {"avatar_skill_id": 2, "kind": 2, "name": "詠唱の心得", "simple_comment": "奥義ゲージ+5",
         "comment": "奥義ゲージが5増える", "value": "5"},
        {"avatar_skill_id": 3, "kind": 3, "name": "軽装", "simple_comment": "コスト-2",
         "comment": "パーティコストが2下がる", "value": "2"},
    ],
    "book_master": [
        {"book_id": 1, "name": "竜の書", "img_path": "image/book/1.png", "comment": "竜の歴史を記した書。",
         "animation_flg": 0},
        {"book_id": 2, "name": "星の書", "img_path": "image/book/2.png", "comment": "星の巡りを記した書。",
         "animation_flg": 1},
    ],
    "book_comp_master": [
        {"book_comp_id": 1, "name": "古代の書セット", "book_ids": "1:2", "comp_item_format": "1:100:0"},
    ],
    "book_witch_master": [
        {"book_witch_id": 1, "book_id": 2, "item_format": "8:3:1"},
        {"book_witch_id": 2, "book_id": 9, "item_format": "8:4:1"},
    ],
    "build_master": [
        {"build_id": 1, "name": "城", "lv_flg": 1, "csb_node": "node_castle", "lwf_icon": "icon_castle"},
        {"build_id": 2, "name": "闘技場", "lv_flg": 1, "csb_node": "node_arena", "lwf_icon": "icon_arena"},
        {"build_id": 3, "name": "ミニゲーム", "lv_flg": 0, "csb_node": "node_minigame", "lwf_icon": "icon_minigame"},
    ],
    "card_master": [
        {"card_id": 1, "name": "力のカード", "image_no": 11, "rarity": 3, "kind": 1, "status_comment": "攻撃力+10%",
         "status_short_comment": "攻+10%", "comment": "力が湧いてくる。", "sell_money": 300, "sell_ring": 1,
         "equipment_skill_id": 5},
        {"card_id": 2, "name": "守りのカード", "image_no": 12, "rarity": 12, "kind": 2, "status_comment": "防御力+10%",
         "status_short_comment": "防+10%", "comment": "身を守る。", "sell_money": 300, "sell_ring": 1,
         "equipment_skill_id": 6},
    ],
    "chaos_word_master": [
        {"chaos_word_id": 1, "word": "焔"},
        {"chaos_word_id": 2, "word": "氷"},
        {"chaos_word_id": 3, "word": "雷"},
    ],
    "campaign_gacha_master": [
        {"campaign_id": 1, "kind": 1, "stepup_id": 0, "retry_flg": 0, "use_value": "", "rarity_rate": "0:0:70:25:5",
         "gacha_list_id": 4, "start_date": "2015-03-01 00:00:00", "end_date": "20371231000000",
         "csb_file_name": "csb/gacha/campaign1.csb"},
        {"campaign_id": 2, "kind": 5, "stepup_id": 0, "retry_flg": 0, "use_value": "3:100", "rarity_rate": "",
         "gacha_list_id": 0, "start_date": "", "end_date": "", "csb_file_name": ""},
    ],
}

USER_ROWS = {
    # The returning player has cleared the first quest and opened the second.
    "user_quest": [
        {"own_id": 1001, "quest_id": 1001, "state": 3, "rank": 1, "clear_cnt": 2,
         "release_date": "2015-03-07 05:00:00", "ghost_own_id": 0, "ghost_level": 0},
        {"own_id": 1001, "quest_id": 1002, "state": 1, "rank": 0, "clear_cnt": 0,
         "release_date": "2015-03-08 05:00:00", "ghost_own_id": 2002, "ghost_level": 12},
    ],
}
