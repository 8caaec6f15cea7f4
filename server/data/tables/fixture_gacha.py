"""The summoning screen's fixture: summons 6501 to 6508 and their campaigns, the account `gacha`
(own id 6550) and the replies of the line-up endpoint.

Four summons are open for the account: 6501 (stones, single and ten draws), 6502 (friend points,
the multi draw as many as the points pay for), 6503 (stones, ten draws of a retry campaign) and
6504 (free, one draw). Four are not: 6505 closed long ago, 6506 a step-up the account has used up,
6507 the tutorial's own summon (shown only before main step 6, without a poster) and 6508, open
but without a poster. The summons 1 to 3 of the growth fixture have no poster either."""

GACHA_OWN_ID = 6550
OPEN_FROM = "2015-03-01 00:00:00"
OPEN_TO = "2037-12-31 00:00:00"


def summon(gacha_id, name, category, use_value, exe_cnt, campaign_id=0, start=OPEN_FROM, end=OPEN_TO,
           message="GachaCheckPopupMessageLayer01", rates="500:350:120:30"):
    return {"gacha_id": gacha_id, "name": name, "category": category, "gacha_list_id": gacha_id,
            "use_value": use_value, "rarity_rate": rates, "boost_rate": 0, "campaign_id": campaign_id,
            "start_date": start, "end_date": end, "exe_cnt": exe_cnt, "next_gacha_id": 0,
            "csb_file_name": message}


MASTER_ROWS = {
    "gacha_master": [
        summon(6501, "プレミアム召喚", 1, 50, "1:10"),
        summon(6502, "フレンド召喚", 3, 20, "1:10", message="GachaCheckPopupMessageLayer03"),
        summon(6503, "リトライ召喚", 2, 300, "10", campaign_id=6502),
        summon(6504, "無料召喚", 4, 0, "1", message="GachaCheckPopupMessageLayer04"),
        summon(6505, "開幕記念召喚", 2, 50, "1:10", start="2016-01-01 00:00:00", end="2016-02-01 00:00:00"),
        summon(6506, "ステップアップ召喚", 2, 50, "1", campaign_id=6501),
        summon(6507, "はじめての召喚", 5, 0, "1"),
        summon(6508, "ひみつの召喚", 2, 50, "1:10"),
    ],
    "campaign_gacha_master": [
        # Two steps, no loop: an account at step 2 has used it up.
        {"campaign_id": 6501, "kind": 2, "stepup_id": 6501, "retry_flg": 0, "use_value": "", "rarity_rate": "",
         "gacha_list_id": 0, "start_date": OPEN_FROM, "end_date": OPEN_TO, "csb_file_name": ""},
        # The ten draws may be drawn again until the player keeps one.
        {"campaign_id": 6502, "kind": 4, "stepup_id": 0, "retry_flg": 1, "use_value": "", "rarity_rate": "",
         "gacha_list_id": 0, "start_date": OPEN_FROM, "end_date": OPEN_TO, "csb_file_name": ""},
    ],
    "stepup_gacha_master": [
        {"stepup_id": 6501, "max": 2, "loop_flg": 0, "use_value": "50:100", "character_ids": "", "view_add_per": ""},
    ],
}


def gacha_rows(base_rows):
    """The account's tables over the returning player's (the rest as theirs, own id 6550)."""
    rows = {name: [dict(row, own_id=GACHA_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    # Exactly a ten draw of 6501 in stones, seven draws of 6502 in friend points.
    rows["user_data"] = [dict(row, name="ショウカン", uuid="fixture-gacha", uniqid="fixture-gacha-uniqid",
                              real_money_point=500, friend_point=140, character_max=100)
                         for row in rows["user_data"]]
    rows["user_gacha"] = [
        {"own_id": GACHA_OWN_ID, "gacha_id": 6501, "total_cnt": 42, "ten_cnt": 4, "retry_flg": 0, "last_cnt": 10,
         "last_update_date": "2024-04-01 10:00:00", "last_character_list": '[{"character_id": 11}]',
         "retry_data": ""},
        {"own_id": GACHA_OWN_ID, "gacha_id": 6503, "total_cnt": 20, "ten_cnt": 2, "retry_flg": 0, "last_cnt": 10,
         "last_update_date": "2024-04-01 10:00:00", "last_character_list": '[{"character_id": 12}]',
         "retry_data": ""},
    ]
    rows["user_campaign_gacha"] = [
        {"own_id": GACHA_OWN_ID, "gacha_id": 6506, "campaign_id": 6501, "total_cnt": 2, "ten_cnt": 0,
         "step_cnt": 2},
    ]
    # Gacha-stone tickets of the first and third kind, none of the second.
    rows["user_item"] = [
        {"own_id": GACHA_OWN_ID, "item_id": 11, "num": 2, "last_insert_date": "2024-04-01 10:00:00"},
        {"own_id": GACHA_OWN_ID, "item_id": 13, "num": 1, "last_insert_date": "2024-04-01 10:00:00"},
    ]
    rows["user_tutorial"] = [{"own_id": GACHA_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1,
                              "sub2_flags": 0}]
    return rows


def lineup(entries):
    return {str(i): {"character_id": cid, "rarity": rarity, "priority": priority}
            for i, (cid, rarity, priority) in enumerate(entries, 1)}


# (character id, rarity, priority)
LINEUP = [(11, 4, 1), (12, 4, 1), (3, 3, 1), (14, 3, 1), (1, 3, 2), (2, 2, 1), (15, 2, 1), (16, 1, 1),
          (13, 1, 1)]


def replies():
    """Endpoint path (without ".php") -> reply result; a "_<id>" variant answers that summon."""
    # While 6501's pick-up runs: Raika's weight is raised and so is the chance of rarity 4.
    campaign = [(cid, rarity, 3 if cid == 12 else priority) for cid, rarity, priority in LINEUP]
    return {
        "gacha/get_gacha_character_list": {"chara_list": lineup(LINEUP)},
        "gacha/get_gacha_character_list_6501": {
            "chara_list": lineup(LINEUP), "campaign_chara_list": lineup(campaign),
            "campaign_rarity_rate": "480:350:120:50"},
    }
