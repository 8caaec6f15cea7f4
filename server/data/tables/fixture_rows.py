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


def equipment(equipment_id, name, root, kind, character_kind, rarity, skill, hide_lv, hp, attack, defense, speed,
              critical, sell_money, slot_num, slot_enchant_id, **recipe):
    """An equipment row; pieces without a recipe leave its columns empty."""
    row = {
        "equipment_id": equipment_id, "equipment_root_id": root, "name": name, "kind": kind,
        "character_kind": character_kind, "rarity": rarity, "equipment_skill_id": skill, "hide_lv": hide_lv,
        "hp": hp, "attack": attack, "defense": defense, "speed": speed, "critical": critical,
        "attack_cnt": "1:1", "skill_gauge_use": "0:0", "skill_gauge_heal": "0:0", "reflection": "0:0",
        "reflection_rate": "0:0", "heal": "0:0", "heal_rate": "0:0", "money": "100:200", "exp": "0:50",
        "create_equipment_ids": "", "create_material_ids": "", "create_material_nums": "", "create_money": 0,
        "create_time": 0, "key_equipment_id": "", "key_material_id": 0, "slot_num": slot_num,
        "slot_enchant_id": slot_enchant_id, "sell_money": sell_money, "profile": name + "。",
        "story": "",
    }
    row.update(recipe)
    return row


QUESTS = [
    quest(1001, "草原の入口〜旅立ち", 1, 9, "1002", entry_conversation_id=1, clear_conversation_id=2,
          battle_conversation_data="1:2:300,1:3:301,2:0:302", speed_reward="8:1:1", speed_reward_turn=5),
    quest(1002, "草原の入口〜小鬼", 1, 2, "1003", stage_effect=1, key_quest_ids="1001", limit_turn=20),
    quest(1003, "草原の丘", 1, 1, "1004", clear_conversation_id=303),
    quest(1004, "森の小道〜前編", 1, 0, "1005", continue_flg=0),
    quest(1005, "森の小道〜後編", 1, 10, "1006"),
    quest(1006, "砂丘", 1, 12, ""),
    quest(1007, "草原の入口・真", 1, 20, ""),
    quest(2001, "魔女の庵", 1, 5, "", entry_conversation_id=201),
    quest(3001, "アルトの試練 一", 3, 5, "3002"),
    quest(3002, "アルトの試練 二", 3, 5, "3003"),
    quest(3003, "アルトの試練 三", 3, 5, "", clear_conversation_id=310),
    quest(4001, "収穫祭の畑 初級", 2, 3, "4002"),
    quest(4002, "収穫祭の畑 上級", 2, 6, "4003"),
    quest(4003, "収穫祭の畑 超級", 2, 9, ""),
    # A battle lost at once that offers a continue (the continue's fixture accounts play it).
    quest(4010, "森の小道〜再戦", 1, 0, ""),
]

MASTER_ROWS = {
    "quest_master": QUESTS,
    "conversation_master": [
        {"conversation_id": 1, "title": "旅立ちの朝", "type": 1},
        {"conversation_id": 2, "title": "小鬼との出会い", "type": 1},
        {"conversation_id": 101, "title": "草原にて", "type": 2},
        # The harvest festival's opening and ending, the forest's opening, the witch's side story,
        # the goblins' battle talk, Alto's trial and a brave episode, for the replay lists.
        {"conversation_id": 11, "title": "収穫祭のはじまり", "type": 3},
        {"conversation_id": 12, "title": "収穫祭のおわり", "type": 3},
        {"conversation_id": 102, "title": "迷いの森へ", "type": 2},
        {"conversation_id": 201, "title": "魔女の庵の灯り", "type": 2},
        {"conversation_id": 300, "title": "小鬼の奇襲", "type": 2},
        {"conversation_id": 301, "title": "小鬼の援軍", "type": 2},
        {"conversation_id": 302, "title": "勝利の予感", "type": 2},
        {"conversation_id": 303, "title": "丘の上の風", "type": 2},
        {"conversation_id": 310, "title": "アルトの決意", "type": 2},
        {"conversation_id": 501, "title": "勇者の系譜", "type": 1},
    ],
    "degree_master": [
        {"degree_id": 1, "kind": 1, "rarity": 1, "name": "駆け出し", "comment": "はじめてクエストをクリアする"},
        {"degree_id": 2, "kind": 2, "rarity": 3, "name": "闘技場の星", "comment": "闘技場で10回勝つ"},
    ],
    "effect_master": [
        {"effect_id": 1, "file_name": "slash"},
        {"effect_id": 2, "file_name": "nightmare"},
    ],
    "enemy_master": [
        {"id": 1, "character_id": 3, "equipment_id": 1, "hp_base": 100, "hp_grow": 12, "atk_base": 30, "atk_grow": 3,
         "def_base": 20, "def_grow": 2, "speed_base": 10, "speed_grow": 1, "critical": 5, "attack_cnt": 1,
         "exp_base": 10, "exp_grow": 2, "gold_base": 20, "gold_grow": 4, "event_point_base": 0,
         "event_point_grow": 0, "encount_kind": 0, "ailment_regist": "0:0:10:0:0:0", "name": "小鬼",
         "skill_data": "1,300,1:600,2:400", "ailment_data": "1:20:3,2:10:2", "element_type": 4, "element_lv": 1,
         "chara_view_type": 1, "kind": 2, "encount_conversation_id": 2, "gender": 1},
        {"id": 2, "character_id": 3, "equipment_id": 0, "hp_base": 900, "hp_grow": 40, "atk_base": 80, "atk_grow": 6,
         "def_base": 50, "def_grow": 4, "speed_base": 30, "speed_grow": 2, "critical": 10, "attack_cnt": 2,
         "exp_base": 100, "exp_grow": 10, "gold_base": 200, "gold_grow": 20, "event_point_base": 5,
         "event_point_grow": 1, "encount_kind": 1, "ailment_regist": "", "name": "宵闇の魔女",
         "skill_data": "", "ailment_data": "", "element_type": 6, "element_lv": 2, "chara_view_type": 2,
         "kind": 1, "encount_conversation_id": 0, "gender": 0},
    ],
    "event_management_master": [
        {"u_id": 1, "event_id": 1, "start_date": "2015-03-01 00:00:00", "end_date": "20371231000000", "week": ""},
        {"u_id": 2, "event_id": 1, "start_date": "2015-03-01 00:00:00", "end_date": "2037-12-31 00:00:00",
         "week": "1:3:5"},
        {"u_id": 3, "event_id": 2, "start_date": "2036-01-01 00:00:00", "end_date": "2037-01-01 00:00:00", "week": ""},
    ],
    "event_master": [
        {"event_id": 1, "name": "収穫祭", "banner_name": "banner_harvest", "detail_page_url": "/event/1.html",
         "openning_id": 11, "ending_id": 12, "stage_id": 8, "point_id": 1},
        {"event_id": 2, "name": "星祭り", "banner_name": "banner_star", "detail_page_url": "/event/2.html",
         "openning_id": 0, "ending_id": 0, "stage_id": 0, "point_id": 0},
    ],
    "event_mission_master": [
        {"mission_id": 12, "event_id": 1, "name": "超級をクリア", "kind": 2, "value": 1, "rewards": "1:50:0"},
        {"mission_id": 10, "event_id": 1, "name": "初級をクリア", "kind": 2, "value": 1, "rewards": "0:1000:0"},
        {"mission_id": 11, "event_id": 1, "name": "ポイントを100集める", "kind": 1, "value": 100, "rewards": "8:1:1"},
        {"mission_id": 20, "event_id": 2, "name": "星を見る", "kind": 3, "value": 1, "rewards": "8:2:1"},
    ],
    "event_point_master": [
        {"point_id": 1, "name": "収穫ポイント", "unit_name": "pt", "change_item_data": "100,8:1:1_250,7:1:2",
         "change_item_cnt": "0:3", "change_item_comment": "回復薬:素材", "reward_data": "500,1:50:0_1000,3:2:1"},
    ],
    "expedition_master": [
        {"expedition_id": 1, "name": "近くの洞窟", "level_min": 1, "level_max": 20, "time": 60, "reward": "0:100:0",
         "exp_min": 10, "exp_max": 30, "gold_min": 50, "gold_max": 150, "sp_flg": 0, "sp_value": 0, "sp_reward": ""},
    ],
    "field_master": [
        {"field_id": 1, "image_id": 1, "scroll_speed": 2, "bg_action": 0, "scaffold_action": 1},
    ],
    "item_master": [
        {"item_id": 1, "name": "回復薬", "kind": 1, "profile": "行動力を回復する", "story": "苦い。"},
        {"item_id": 2, "name": "ガチャチケット", "kind": 2, "profile": "ガチャを1回引ける", "story": ""},
        {"item_id": 3, "name": "有給申請書", "kind": 3, "profile": "ログインボーナスを1日分受け取る", "story": ""},
    ],
    "material_master": [
        {"material_id": 1, "rarity": 1, "kind": 1, "name": "鉄鉱石", "profile": "武器の素材", "story": "重い。",
         "sell_money": 10, "sell_ring": 0},
        {"material_id": 2, "rarity": 3, "kind": 2, "name": "竜の鱗", "profile": "進化の素材", "story": "硬い。",
         "sell_money": 500, "sell_ring": 1},
        {"material_id": 12, "rarity": 2, "kind": 1, "name": "銀鉱石", "profile": "武器の素材", "story": "",
         "sell_money": 50, "sell_ring": 0},
    ],
    "match_class_master": [
        {"match_class_id": 1, "name": "ブロンズ", "lvup_point": 0, "win_point": 20, "lose_point": -5,
         "promotion_battle_max": 3, "promotion_battle_min": 2, "lvup_reward": "", "middle_reward_point": "100:300",
         "middle_reward": "0:1000:0_1:10:0"},
        {"match_class_id": 2, "name": "シルバー", "lvup_point": 500, "win_point": 15, "lose_point": -10,
         "promotion_battle_max": 5, "promotion_battle_min": 3, "lvup_reward": "1:50:0", "middle_reward_point": "",
         "middle_reward": ""},
        {"match_class_id": 3, "name": "ゴールド", "lvup_point": 1500, "win_point": 10, "lose_point": -15,
         "promotion_battle_max": 5, "promotion_battle_min": 4, "lvup_reward": "1:100:0", "middle_reward_point": "",
         "middle_reward": ""},
    ],
    "rarabu_master": [
        {"rarabu_id": 1, "book_id": 1},
        {"rarabu_id": 2, "book_id": 2},
    ],
    "thema_master": [
        {"thema_id": 1, "name": "剣士"},
        {"thema_id": 2, "name": "旅人"},
        {"thema_id": 3, "name": "魔女"},
    ],
    "thema_skill_master": [
        {"skill_id": 1, "name": "剣士の誓い", "detail": "剣士2人で攻撃力アップ", "simple_comment": "攻撃+10",
         "comment": "剣士が2人以上いると、剣士の攻撃力が10上がる", "thema_ids": "1:1", "kind": 1, "value": "0:10:0:0",
         "target_thema_ids": "1"},
        {"skill_id": 2, "name": "旅の仲間", "detail": "旅人と魔女で体力アップ", "simple_comment": "体力+5%",
         "comment": "旅人と魔女がいると、全員の体力が5%上がる", "thema_ids": "2:3", "kind": 2, "value": "5",
         "target_thema_ids": "0"},
        {"skill_id": 3, "name": "宵闇の加護", "detail": "魔女がいると奥義ゲージアップ", "simple_comment": "奥義+20",
         "comment": "魔女がいると、奥義ゲージが20たまった状態で始まる", "thema_ids": "3", "kind": 4, "value": "20",
         "target_thema_ids": ""},
    ],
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
        {"skill_id": 1, "name": "ブレイブスラッシュ", "kind": 1, "rank": 1, "charge_speed": 3, "value": "100,2,1,1,1.2,",
         "comment": "敵単体に攻撃力の120%のダメージ", "gauge": 100, "effect_id": 1, "cool_time": 2,
         "attack_type": 1, "effect_pos": 1},
        {"skill_id": 2, "name": "ナイトメア", "kind": 3, "rank": 2, "charge_speed": 2, "value": "100,2,5,1,0.8,",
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
        {"card_id": 3, "name": "窮地のカード", "image_no": 13, "rarity": 2, "kind": 1,
         "status_comment": "体力30%未満で攻撃力+20", "status_short_comment": "窮地攻+20", "comment": "追い詰められて輝く。",
         "sell_money": 200, "sell_ring": 0, "equipment_skill_id": 7},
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
    "equipment_master": [
        equipment(1, "ブロンズソード", root=1, kind=1, character_kind=3, rarity=1, skill=1, hide_lv=2,
                  hp="10:20:30", attack="40:80:120", defense="5:10:15", speed="2:4:6", critical="1:2:3",
                  sell_money=10, slot_num=1, slot_enchant_id=1),
        equipment(2, "樫の魔杖", root=2, kind=2, character_kind=1, rarity=3, skill=2, hide_lv=5,
                  hp="30:60", attack="20:50", defense="10:20", speed="5:10", critical="0:1",
                  sell_money=30, slot_num=2, slot_enchant_id=2),
        # The blacksmith's recipe: a bronze sword and three silver ores, behind the bronze sword.
        equipment(3, "鋼の剣", root=3, kind=1, character_kind=3, rarity=2, skill=3, hide_lv=3,
                  hp="20:40", attack="90:150:200", defense="8:16", speed="3:6", critical="2:4",
                  sell_money=20, slot_num=2, slot_enchant_id=0, create_equipment_ids="1", create_material_ids="12",
                  create_material_nums="3", create_money=500, create_time=5400, key_equipment_id="1"),
    ],
    "equipment_skill_master": [
        {"equipment_skill_id": 1, "description": "攻撃時に10%で毒を与える", "value_kind": 100, "value": "6:10:3:5"},
        {"equipment_skill_id": 2, "description": "体力+50", "value_kind": 700, "value": "50:0:0:0:0"},
        {"equipment_skill_id": 3, "description": "体力20%未満で行動力+15", "value_kind": 703, "value": "20,0:0:0:15:0"},
        # The cards' skills.
        {"equipment_skill_id": 5, "description": "攻撃力+10", "value_kind": 700, "value": "0:10:0:0:0"},
        {"equipment_skill_id": 6, "description": "防御力+10", "value_kind": 700, "value": "0:0:10:0:0"},
        {"equipment_skill_id": 7, "description": "体力30%未満で攻撃力+20", "value_kind": 703, "value": "30,0:20:0:0:0"},
    ],
    "esoteric_master": [
        {"esoteric_id": 1, "name": "紅蓮の焔", "name_kana": "ぐれんのほのお", "kind": 1, "rank": 2, "cost": 20,
         "chant": 15, "target": 3, "comment": "敵全体に炎のダメージ", "simple_comment": "全体攻撃",
         "set_comment": "知力20で装備できる", "chaos_word_ids": "1:2", "effect_id": 1, "value": "100,2,5,1,150,",
         "effect_pos": 2},
        {"esoteric_id": 2, "name": "癒しの雫", "name_kana": "いやしのしずく", "kind": 3, "rank": 1, "cost": 40,
         "chant": 22, "target": 1, "comment": "味方単体の体力を回復", "simple_comment": "単体回復",
         "set_comment": "知力40で装備できる", "chaos_word_ids": "3", "effect_id": 2, "value": "300,1,1,1,30,",
         "effect_pos": 1},
    ],
}

# The battle scenes' own stage: the tunnel train, the stormy ship and the quick win, each a
# situation of its own; and the undying swordsman with the theme his skill needs.
MASTER_ROWS["quest_master"] += [
    quest(5101, "トンネル列車〜小鬼", 1, 2, "", situation_type=1, stage_effect=1),
    quest(5102, "荒波の船〜魔女", 1, 2, "", situation_type=2, stage_effect=1),
    quest(5103, "草原の速攻〜魔女", 1, 2, "", stage_effect=1, speed_reward="8:1:1", speed_reward_turn=10),
]
MASTER_ROWS["stage_master"].append(
    {"stage_id": 51, "name": "試しの道", "icon_number": 1, "next_stage_ids": "", "quest_ids": "5101:5102:5103",
     "invasion_num": 0, "bonus_quest_id": 0, "side_story_chara_id": 0, "event_difficult": "",
     "clear_reward": "0:500:0", "clear_reward_comment": "ゴールド500"})
MASTER_ROWS["thema_master"].append({"thema_id": 4, "name": "不死"})
MASTER_ROWS["character_master"].append(
    dict(MASTER_ROWS["character_master"][0], character_id=4, character_root_id=4, root_id=4, name="ホネスケ",
         street_name="不死の剣士", thema_ids="1:4"))

# The characters' experience curves by rarity: a level's start is level * level * step
# ("/character/exp_table/N" .. "LR").
CHARACTER_EXP_STEPS = {"N": 5, "R": 6, "SR": 7, "UR": 8, "LR": 9}
CHARACTER_LEVELS = 99


def character_level_range(character_id, lv, masters=None):
    """The experience from the level's start to the next's on the character's curve; None while
    the character's master row is not known (`masters`, else this module's rows)."""
    rows = (masters or MASTER_ROWS)["character_master"]
    master = next((row for row in rows if row["character_id"] == character_id), None)
    if master is None:
        return None
    step = list(CHARACTER_EXP_STEPS.values())[master["rarity"] - 1]
    return lv * lv * step, (lv + 1) * (lv + 1) * step


def character_exp(character_id, lv, masters=None):
    """Experience two fifths of the way through the level, so that the row agrees with its curve."""
    start, end = character_level_range(character_id, lv, masters) or (lv * lv * CHARACTER_EXP_STEPS["N"],) * 2
    return start if lv >= CHARACTER_LEVELS else start + (end - start) * 2 // 5


def character(u_id, character_id, lv, skill_lv, element_lv, limit_num, equipment_id, lock_flg, status, date,
              new_flag=0):
    """A row of the player's roster; its totals are its base status values."""
    hp, attack, defense, speed = status
    return {
        "own_id": 1001, "u_id": u_id, "character_id": character_id, "insert_date": date, "lock_flg": lock_flg,
        "lv": lv, "exp": character_exp(character_id, lv), "skill_lv": skill_lv, "skill_exp": 0, "element_lv": element_lv,
        "hp": hp, "attack": attack, "defense": defense, "speed": speed, "limit_num": limit_num,
        "total_hp": hp, "total_attack": attack, "total_defense": defense, "total_speed": speed,
        "equipment_id": equipment_id, "evolution_character_id": 0, "evolution_stage_id": 0, "new_flag": new_flag,
    }


def piece(u_id, equipment_id, lv, date, lock_flg=0, new_flag=0, **columns):
    """A piece of the player's equipment at its master's first status values."""
    master = {row["equipment_id"]: row for row in MASTER_ROWS["equipment_master"]}[equipment_id]
    first = {name: int(master[name].split(":")[0]) for name in ("hp", "attack", "defense", "speed", "critical")}
    row = {
        "own_id": 1001, "u_id": u_id, "equipment_id": equipment_id, "lv": lv, "hp": first["hp"],
        "attack": first["attack"], "total_attack": first["attack"], "defense": first["defense"],
        "speed": first["speed"], "critical": first["critical"], "attack_cnt": 1, "skill_gauge_use": 0,
        "skill_gauge_heal": 0, "reflection": 0, "reflection_rate": 0, "heal": 0, "heal_rate": 0, "money": 100,
        "exp": 0, "slot_card_id1": 0, "slot_card_id2": 0, "slot_card_id3": 0, "slot_card_id4": 0,
        "insert_date": date, "lock_flg": lock_flg, "change_cnt": 0, "new_flag": new_flag,
    }
    row.update(columns)
    return row



USER_ROWS = {
    # The returning player has cleared the first quest and opened the second.
    "user_quest": [
        {"own_id": 1001, "quest_id": 1001, "state": 3, "rank": 1, "clear_cnt": 2,
         "release_date": "2015-03-07 05:00:00", "ghost_own_id": 0, "ghost_level": 0},
        {"own_id": 1001, "quest_id": 1002, "state": 1, "rank": 0, "clear_cnt": 0,
         "release_date": "2015-03-08 05:00:00", "ghost_own_id": 2002, "ghost_level": 12},
    ],
    # The first stage was cleared with the travellers' set and a party of two.
    "user_stage": [
        {"own_id": 1001, "stage_id": 1, "difficulty": 1, "date": "2015-03-07 05:10:00", "user_lv": 12,
         "weapon_data": '{"avatar_id": 1, "base_avatar_id": 1}', "head_data": '{"avatar_id": 2, "base_avatar_id": 2}',
         "body_data": "", "other_data": '{"avatar_id": 4, "base_avatar_id": 4}',
         "party_data": '{"0": {"character_id": 1, "lv": 12}, "1": {"character_id": 3, "lv": 20}}'},
        {"own_id": 1001, "stage_id": 1, "difficulty": 2, "date": "20150308051000", "user_lv": 14,
         "weapon_data": "", "head_data": "", "body_data": "", "other_data": "", "party_data": ""},
    ],
    # The roster: Alto in the first party with the bronze sword, Lilith with the oak staff, and a
    # second Alto to feed or sell.
    "user_character": [
        character(1, 1, lv=12, skill_lv=2, element_lv=1, limit_num=1, equipment_id=1, lock_flg=1,
                  status=(400, 120, 90, 40), date="2024-01-15 09:40:00"),
        character(2, 3, lv=20, skill_lv=1, element_lv=2, limit_num=0, equipment_id=2, lock_flg=0,
                  status=(900, 300, 150, 90), date="2024-02-01 12:00:00"),
        character(3, 1, lv=1, skill_lv=1, element_lv=1, limit_num=0, equipment_id=0, lock_flg=0,
                  status=(120, 40, 30, 20), date="2024-03-10 18:30:00", new_flag=1),
    ],
    "user_character_book": [
        {"own_id": 1001, "character_id": 1, "first_insert_date": "2024-01-15 09:40:00"},
        {"own_id": 1001, "character_id": 3, "first_insert_date": "2024-02-01 12:00:00"},
    ],
    "user_character_awake": [
        {"own_id": 1001, "character_root_id": 3, "awake_date": "2024-03-01 20:00:00"},
    ],
    # The travellers' set, worn whole, and a second hat to sew or sell.
    "user_avatar": [
        {"own_id": 1001, "u_id": 1, "avatar_id": 1, "insert_date": "2024-01-15 09:35:00", "lock_flg": 0,
         "base_avatar_id": 1},
        {"own_id": 1001, "u_id": 2, "avatar_id": 2, "insert_date": "2024-01-15 09:35:00", "lock_flg": 1,
         "base_avatar_id": 2},
        {"own_id": 1001, "u_id": 3, "avatar_id": 3, "insert_date": "2024-01-15 09:35:00", "lock_flg": 0,
         "base_avatar_id": 3},
        {"own_id": 1001, "u_id": 4, "avatar_id": 4, "insert_date": "2024-02-20 08:00:00", "lock_flg": 0,
         "base_avatar_id": 4},
        {"own_id": 1001, "u_id": 5, "avatar_id": 2, "insert_date": "2024-03-05 21:00:00", "lock_flg": 0,
         "base_avatar_id": 2},
    ],
    "user_avatar_book": [
        {"own_id": 1001, "avatar_id": 1, "first_insert_date": "2024-01-15 09:35:00"},
        {"own_id": 1001, "avatar_id": 2, "first_insert_date": "2024-01-15 09:35:00"},
        {"own_id": 1001, "avatar_id": 3, "first_insert_date": "2024-01-15 09:35:00"},
        {"own_id": 1001, "avatar_id": 4, "first_insert_date": "2024-02-20 08:00:00"},
    ],
    "user_avatar_equipment": [
        {"own_id": 1001, "weapon_u_id": 1, "head_u_id": 2, "body_u_id": 3, "other_u_id": 4},
    ],
    # Two bronze swords (one worn) and the oak staff.
    "user_equipment": [
        piece(1, 1, lv=3, date="2024-01-15 09:40:00", lock_flg=1, slot_card_id1=0),
        piece(2, 2, lv=1, date="2024-02-01 12:00:00"),
        piece(3, 1, lv=1, date="2024-03-10 18:30:00", new_flag=1),
    ],
    "user_equipment_book": [
        {"own_id": 1001, "equipment_id": 1, "first_insert_date": "2024-01-15 09:40:00"},
        {"own_id": 1001, "equipment_id": 2, "first_insert_date": "2024-02-01 12:00:00"},
    ],
    # The first party is Alto and Lilith with the travellers' skill set; Lilith alone is the second.
    "user_party": [
        {"own_id": 1001, "party_id": 1, "id1": 1, "id2": 2, "id3": 0, "id4": 0, "id5": 0,
         "thema_skill_id1": 2, "thema_skill_id2": 0, "thema_skill_id3": 0},
        {"own_id": 1001, "party_id": 2, "id1": 2, "id2": 0, "id3": 0, "id4": 0, "id5": 0,
         "thema_skill_id1": 0, "thema_skill_id2": 0, "thema_skill_id3": 0},
    ],
    # The travellers' skill is unlocked; the swordsmen's and the witch's are not yet.
    "user_thema_skill": [
        {"own_id": 1001, "skill_id": 2, "insert_date": "2024-02-01 12:30:00"},
    ],
    # Nothing is being made.
    "user_equipment_create": [
        {"own_id": 1001, "create_id": 0, "start_date": "", "end_date": ""},
    ],
}


# Rule tables with their own shape, by path.
INI_ROWS = {
    # Element 1 (fire) takes silver ore at level 1 and the dragon scale at 2; element 6 (dark) takes
    # four dragon scales at level 2.
    "/character/element_synthesis/material_data": {
        "1": {"1.character_id": 0, "1.material_id": 15, "1.material_num": 4,
              "2.character_id": 0, "2.material_id": 2, "2.material_num": 1},
        "6": {"2.character_id": 0, "2.material_id": 2, "2.material_num": 4},
    },
    # Refining runs a boost for years; the other campaigns are over or yet to come.
    "/equipment/campain": {
        "create_sale": {"start_date": "2015-01-01 00:00:00", "end_date": "2015-02-01 00:00:00",
                        "text": "製作費用半額"},
        "create_short": {"start_date": "2036-01-01 00:00:00", "end_date": "2036-02-01 00:00:00",
                         "text": "製作時間短縮", "rate": 20},
        "refining_sale": {"start_date": "2015-01-01 00:00:00", "end_date": "2015-02-01 00:00:00",
                          "text": "精錬費用半額"},
        "refining_boost": {"start_date": "2015-03-01 00:00:00", "end_date": "20371231000000",
                           "text": "精錬成功率アップ", "rate": 50},
        "enchant_sale": {"start_date": "2036-01-01 00:00:00", "end_date": "2036-02-01 00:00:00",
                         "text": "スロット付与半額"},
        "enchant_boost": {"start_date": "2015-01-01 00:00:00", "end_date": "2015-02-01 00:00:00",
                          "text": "スロット付与成功率アップ", "rate": 30},
    },
    "/equipment/refining/use_money": {
        str(rarity): {str(level): rarity * level * 100 for level in range(2, 11)} for rarity in (1, 2, 3)
    },
    "/equipment/slot_enchant/use_money": {"base_use_money": {"1": 1000, "2": 3000, "3": 8000}},
    # Alto is the key character of the goblins' quest.
    "/quest/key_character_bonus": {
        "1002": {"character_id": 1, "bonus_list": "1:2", "text": "アルトがいると攻撃力か防御力アップ"},
    },
    # The ten most popular characters earn 30 friend points in their player's own deck, the rest 10.
    "/quest/original_deck_bonus": {
        "0": {"min": 1, "max": 10, "point": 30},
        "1": {"min": 11, "max": 0, "point": 10},
    },
    # Supports earn double friend points in the first week of April 2024.
    "/quest/support_reward": {
        "start_date": "2024-04-01 00:00:00", "end_date": "2024-04-08 00:00:00",
        "default": {"guest_point": 5, "friend_point": 10},
        "campaign": {"guest_point": 10, "friend_point": 20},
    },
    # The bribe ticket is not on sale: the table carries no id for it.
    "/item/ticket/item_id": {
        "equipment_refining_id": 4, "equipment_change_id": 5, "equipment_enchant_id": 6,
        "equipment_create_short_id": 7, "sewing_id": 8, "avatar_default_id": 9, "status_reset_id": 10,
        "gacha_stone_id1": 11, "gacha_stone_id2": 12, "gacha_stone_id3": 13, "continue_id": 14,
        "actpt_heal_id": 1, "actpt_heal_half_id": 15,
    },
}
