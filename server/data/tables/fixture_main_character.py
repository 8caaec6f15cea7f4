"""The main character's fixture: four esoteric skills (one within the base intelligence, one only
within it with the avatars' bonus, one beyond both, one with two chaos words), seven chaos
words, four avatars (one carrying another's bonuses by sewing), and two accounts:

- `main-character` (own id 6450): magic 9, chant 5, intelligence 10, 10 points to spend and 4
  spent; the weapon and a sewn head worn (intelligence bonus 4), body and other slots empty;
  skill 6401 set; two status reset tickets and 50 stones; owns words 6401, 6407 and 6499 (a
  word the master no longer has); every sub-tutorial behind the player.
- `main-character-bare` (own id 6451): nothing worn, no points to spend or spent, no skill set,
  no ticket and no stones; the esoteric sub-tutorial still ahead.
"""

MAIN_OWN_ID = 6450
BARE_OWN_ID = 6451
DATE = "2024-07-%02d 12:00:00"

# (id, name, reading, kind, rank, cost, chant, target, simple comment, set comment, comment, words)
ESOTERICS = [
    (6401, "蒼き雷", "あおきいかずち", 1, 1, 8, 25, 3, "全体に雷", "知力8で設定できる", "敵全体に雷のダメージ", "6401"),
    (6402, "癒しの風", "いやしのかぜ", 3, 4, 12, 5, 2, "味方を回復", "知力12で設定できる", "味方複数の体力を回復する", ""),
    (6403, "星落とし", "ほしおとし", 2, 2, 30, 15, 1, "単体に大ダメージ", "知力30で設定できる", "敵一体に星を落とす", ""),
    (6404, "影縫い", "かげぬい", 4, 3, 5, 12, 1, "敵の動きを止める", "知力5で設定できる", "敵一体の行動を封じる",
     "6403:6407"),
]
WORDS = [(6401, "蒼"), (6402, "紅"), (6403, "影"), (6404, "光"), (6405, "風"), (6406, "星"), (6407, "縫")]
# (id, name, kind, magic, chant, inte, avatar skill)
AVATARS = [
    (6401, "雷鳴の杖", 0, 2, 0, 0, 1),
    (6402, "羽根の帽子", 1, 0, 0, 0, 0),
    (6403, "賢者の頭巾", 1, 0, 1, 4, 0),
    (6404, "風の外套", 2, 0, 0, 1, 0),
]
# (u_id, avatar_id, base_avatar_id): the hat carries the sage's hood's bonuses.
OWNED_AVATARS = [(1, 6401, 6401), (2, 6402, 6403), (3, 6404, 6404)]
STATUS_RESET_TICKET = 10

MASTER_ROWS = {
    "esoteric_master": [
        {"esoteric_id": eid, "name": name, "name_kana": kana, "kind": kind, "rank": rank, "cost": cost,
         "chant": chant, "target": target, "simple_comment": simple, "set_comment": set_comment,
         "comment": comment, "chaos_word_ids": words, "effect_id": 1, "effect_pos": 2, "value": "100,2,5,1,150,"}
        for eid, name, kana, kind, rank, cost, chant, target, simple, set_comment, comment, words in ESOTERICS],
    "chaos_word_master": [{"chaos_word_id": wid, "word": word} for wid, word in WORDS],
    "avatar_master": [
        {"avatar_id": aid, "name": name, "kind": kind, "acc_kind": 0, "magic": magic, "chant": chant, "inte": inte,
         "avatar_skill_id": skill, "rarity": 2, "ring_num": 1, "sell_money": 100, "set_id": 6401,
         "set_name": "雷鳴", "story": ""}
        for aid, name, kind, magic, chant, inte, skill in AVATARS],
}


def merge(master_rows):
    """Adds the main character's master rows to the tables' others."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = master_rows.get(name, []) + rows


def _status(own_id, **columns):
    row = {"own_id": own_id, "actpt": 20, "actpt_max": 30, "actpt_over": 0, "actpt_rec_date": DATE % 1, "lv": 12,
           "exp": 1600, "magic": 9, "chant": 5, "inte": 10, "status_pt": 10, "use_status_pt": 4, "party_cost": 40,
           "esoteric_id": 6401, "degree_id": 2, "friend_max": 20, "guest_u_id1": 0, "guest_u_id2": 0,
           "guest_u_id3": 0}
    row.update(columns)
    return [row]


def _esoteric(own_id, eid, level, new):
    return {"own_id": own_id, "esoteric_id": eid, "insert_date": DATE % 2, "last_use_date": DATE % 3,
            "chaos_word_ids": "", "complete_flg": 0, "use_num": 0, "level": level, "exp": 0, "new_flg": new}


def _rows(base_rows, own_id, account, **record):
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table_rows]
            for table, table_rows in base_rows.items()}
    rows["user_data"] = [dict(row, uuid="fixture-" + account, uniqid="fixture-%s-uniqid" % account, **record)
                         for row in rows["user_data"]]
    return rows


def accounts(base_rows):
    """The two accounts over the returning player's tables."""
    main = _rows(base_rows, MAIN_OWN_ID, "main-character", name="シュジン", real_money_point=50)
    main["user_status"] = _status(MAIN_OWN_ID)
    main["user_avatar"] = [{"own_id": MAIN_OWN_ID, "u_id": u_id, "avatar_id": aid, "base_avatar_id": base,
                            "lock_flg": 0, "insert_date": DATE % u_id} for u_id, aid, base in OWNED_AVATARS]
    main["user_avatar_book"] = [{"own_id": MAIN_OWN_ID, "avatar_id": aid, "first_insert_date": DATE % 1}
                                for _, aid, _ in OWNED_AVATARS]
    main["user_avatar_equipment"] = [{"own_id": MAIN_OWN_ID, "weapon_u_id": 1, "head_u_id": 2, "body_u_id": 0,
                                      "other_u_id": 0}]
    main["user_esoteric"] = [_esoteric(MAIN_OWN_ID, 6401, 4, 0), _esoteric(MAIN_OWN_ID, 6402, 3, 1),
                             _esoteric(MAIN_OWN_ID, 6403, 0, 0), _esoteric(MAIN_OWN_ID, 6404, 6, 0)]
    main["user_chaos_word"] = [{"own_id": MAIN_OWN_ID, "chaos_word_id": wid, "insert_date": DATE % 4}
                               for wid in (6401, 6407, 6499)]
    main["user_item"] = [{"own_id": MAIN_OWN_ID, "item_id": STATUS_RESET_TICKET, "num": 2,
                          "last_insert_date": DATE % 5}]
    main["user_item_book"] = [{"own_id": MAIN_OWN_ID, "item_id": STATUS_RESET_TICKET, "first_insert_date": DATE % 5}]
    main["user_tutorial"] = [{"own_id": MAIN_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]

    bare = _rows(base_rows, BARE_OWN_ID, "main-character-bare", name="ハダカ", real_money_point=0)
    bare["user_status"] = _status(BARE_OWN_ID, status_pt=0, use_status_pt=0, esoteric_id=0)
    bare["user_avatar"] = []
    bare["user_avatar_book"] = []
    bare["user_avatar_equipment"] = [{"own_id": BARE_OWN_ID, "weapon_u_id": 0, "head_u_id": 0, "body_u_id": 0,
                                      "other_u_id": 0}]
    bare["user_esoteric"] = [_esoteric(BARE_OWN_ID, 6401, 1, 1), _esoteric(BARE_OWN_ID, 6402, 2, 0)]
    bare["user_chaos_word"] = []
    bare["user_item"] = []
    bare["user_item_book"] = []
    # The esoteric lesson (8) is still ahead; the status and equipment lessons are behind.
    bare["user_tutorial"] = [{"own_id": BARE_OWN_ID, "main_step": 7, "sub1_flags": ((1 << 24) - 1) & ~8,
                              "sub2_flags": 0}]
    common = {"main_step": 7}
    return {
        "main-character": dict(common, own_id=MAIN_OWN_ID, takeover_id="MC6450",
                               password="fixture-main-character-pass", rows=main),
        "main-character-bare": dict(common, own_id=BARE_OWN_ID, takeover_id="MB6451",
                                    password="fixture-main-character-bare-pass", rows=bare),
    }
