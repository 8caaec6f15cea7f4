"""The avatar screens' fixture: avatars of every kind and accessory form in three sets (6301 to
6303), one that fetches nothing, one with intelligence alone, and the accounts `avatars` (own id
6350: every kind owned, a sewn avatar, three worn, a locked one, sewing and default tickets and
stones) and `avatars-bare` (own id 6351: the same avatars, no ticket and no stones). The master
rows of the sewing ticket (8) and the default ticket (9), which the ticket rule table names, come
with them."""

AVATARS_OWN_ID = 6350
BARE_OWN_ID = 6351
DATE = "2024-07-%02d 12:00:00"

# (id, set, kind, acc_kind, name, set name, magic, chant, inte, skill, sell_money, ring_num, story)
AVATARS = [
    (6301, 6301, 0, 0, "紅の杖", "紅", 8, 0, 0, 1, 150, 1, "炎の宝玉がはめこまれた杖。"),
    (6302, 6301, 1, 0, "紅の帽子", "紅", 0, 12, 5, 0, 150, 1, "詠唱が速くなるという帽子。"),
    (6303, 6301, 2, 0, "紅のローブ", "紅", 2, 2, 2, 2, 200, 1, "裾に金の刺繍。"),
    (6304, 6301, 3, 0, "紅の首飾り", "紅", 1, 0, 0, 3, 120, 1, "小さな赤い石。"),
    (6305, 6302, 3, 1, "蒼の耳飾り", "蒼", 0, 3, 0, 0, 120, 1, "揺れると鈴の音がする。"),
    (6306, 6302, 3, 2, "蒼の髪飾り", "蒼", 0, 0, 4, 0, 120, 1, "澄んだ青の花飾り。"),
    (6307, 6302, 1, 0, "賢者の帽子", "蒼", 0, 0, 30, 0, 300, 2, "知恵の詰まった古い帽子。"),
    (6308, 6303, 1, 0, "見習いの帽子", "翠", 1, 0, 0, 0, 0, 0, "記念にもらった帽子。売れない。"),
    (6309, 6302, 0, 0, "蒼の杖", "蒼", 20, 0, 0, 0, 250, 2, "氷のように冷たい杖。"),
    (6310, 6303, 2, 0, "翠のローブ", "翠", 0, 0, 3, 1, 180, 1, "森の香りがする。"),
]
TICKETS = [(8, "裁縫チケット", "アバターの能力をほかのアバターに縫いつける。"),
           (9, "アバター初期化チケット", "縫いつけた能力をアバター本来の能力に戻す。")]

# (u_id, avatar_id, base_avatar_id, lock_flg): every kind, a second copy for sewing, a sewn hat
# carrying the staff's magic 20, a locked staff.
OWNED = [
    (1, 6301, 6301, 0), (2, 6302, 6302, 0), (3, 6303, 6303, 0), (4, 6304, 6304, 0), (5, 6305, 6305, 0),
    (6, 6306, 6306, 0), (7, 6307, 6307, 0), (8, 6308, 6308, 0), (9, 6309, 6309, 1), (10, 6310, 6310, 0),
    (11, 6302, 6309, 0), (12, 6301, 6301, 0), (13, 6303, 6303, 0),
    # More to sell than a sale takes.
    (14, 6304, 6304, 0), (15, 6305, 6305, 0), (16, 6306, 6306, 0), (17, 6307, 6307, 0), (18, 6310, 6310, 0),
]
# Weapon, head and body worn; the accessory slot empty.
WORN = {"weapon_u_id": 1, "head_u_id": 2, "body_u_id": 3, "other_u_id": 0}

MASTER_ROWS = {
    "avatar_master": [
        {"avatar_id": aid, "set_id": set_id, "kind": kind, "acc_kind": acc, "rarity": 2, "name": name,
         "set_name": set_name, "magic": magic, "chant": chant, "inte": inte, "avatar_skill_id": skill,
         "sell_money": money, "ring_num": ring, "story": story}
        for aid, set_id, kind, acc, name, set_name, magic, chant, inte, skill, money, ring, story in AVATARS],
    "item_master": [{"item_id": iid, "name": name, "kind": 3, "profile": profile, "story": ""}
                    for iid, name, profile in TICKETS],
}


def merge(master_rows):
    """Adds the avatar screens' master rows to the tables' others."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = master_rows.get(name, []) + rows


def avatar_rows(base_rows, own_id, name, tickets, stones):
    """One avatar account's tables over the returning player's (the rest as theirs)."""
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in table_rows]
            for table, table_rows in base_rows.items()}
    uuid = "fixture-" + name
    rows["user_data"] = [dict(row, name="キセカエ", uuid=uuid, uniqid=uuid + "-uniqid", game_money=2000, ring_num=10,
                              real_money_point=stones) for row in rows["user_data"]]
    rows["user_avatar"] = [
        {"own_id": own_id, "u_id": u_id, "avatar_id": aid, "base_avatar_id": base, "lock_flg": lock,
         "insert_date": DATE % u_id} for u_id, aid, base, lock in OWNED]
    rows["user_avatar_book"] = [{"own_id": own_id, "avatar_id": aid, "first_insert_date": DATE % 1}
                                for aid in sorted({aid for _, aid, _, _ in OWNED})]
    rows["user_avatar_equipment"] = [dict({"own_id": own_id}, **WORN)]
    items = [dict(row) for row in rows["user_item"]]
    if tickets:
        items += [{"own_id": own_id, "item_id": 8, "num": 3, "last_insert_date": DATE % 1},
                  {"own_id": own_id, "item_id": 9, "num": 2, "last_insert_date": DATE % 1}]
    rows["user_item"] = items
    # The room's lessons are behind the player.
    rows["user_tutorial"] = [{"own_id": own_id, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows


def accounts(base_rows):
    return {
        "avatars": {"own_id": AVATARS_OWN_ID, "takeover_id": "AV6350", "password": "fixture-avatars-pass",
                    "main_step": 7, "rows": avatar_rows(base_rows, AVATARS_OWN_ID, "avatars", True, 50)},
        "avatars-bare": {"own_id": BARE_OWN_ID, "takeover_id": "AB6351", "password": "fixture-avatars-bare-pass",
                         "main_step": 7, "rows": avatar_rows(base_rows, BARE_OWN_ID, "avatars-bare", False, 0)},
    }
