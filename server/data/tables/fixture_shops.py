"""The shops' fixture: items 6801 and 6802, the mage's avatar set 6801 (avatars 6801, 6802), the
avatars 6803 and 6804 (each the one piece of its own set, 6802 and 6803, offered alone), books 6801 to
6803, the account `shops` (own id 6850) and the replies
the shop endpoints answer from (their offers; the server takes what it changes from the account).

The account holds 300 stones (100 of them paid), 50 rings, a box of 195 and 4,500 yen of purchases
this month (rank 1; the 1,200 yen pack lifts it to rank 2). Against it: the paid-only avatar 6803
(200 stones) cannot be bought, the material offer of exactly 50 rings can, the equipment offer of 51
cannot, and one expansion of 5 fills the box to its cap of 200."""

SHOPS_OWN_ID = 6850
INSERTED = "2024-04-01 10:00:00"

MASTER_ROWS = {
    "item_master": [
        {"item_id": 6801, "kind": 1, "name": "魔力の小瓶", "profile": "魔力を少し回復する", "story": "青く光る。"},
        {"item_id": 6802, "kind": 1, "name": "幸運のお守り", "profile": "ドロップ率が上がる", "story": "四つ葉の刺繍。"},
    ],
    "avatar_master": [
        {"acc_kind": 0, "avatar_id": 6801, "avatar_skill_id": 0, "chant": 2, "inte": 2, "kind": 0, "magic": 4,
         "name": "魔導士の杖", "rarity": 3, "ring_num": 3, "sell_money": 300, "set_id": 6801, "set_name": "魔導士",
         "story": "先端に星が宿る杖。"},
        {"acc_kind": 0, "avatar_id": 6802, "avatar_skill_id": 0, "chant": 3, "inte": 1, "kind": 1, "magic": 0,
         "name": "魔導士の帽子", "rarity": 3, "ring_num": 3, "sell_money": 300, "set_id": 6801, "set_name": "魔導士",
         "story": "とんがり帽子。"},
        {"acc_kind": 0, "avatar_id": 6803, "avatar_skill_id": 0, "chant": 0, "inte": 5, "kind": 2, "magic": 0,
         "name": "王家のマント", "rarity": 4, "ring_num": 5, "sell_money": 800, "set_id": 6802, "set_name": "王家",
         "story": "有償ruz限定の逸品。"},
        {"acc_kind": 1, "avatar_id": 6804, "avatar_skill_id": 0, "chant": 1, "inte": 1, "kind": 3, "magic": 1,
         "name": "星の耳飾り", "rarity": 2, "ring_num": 2, "sell_money": 200, "set_id": 6803, "set_name": "星",
         "story": "夜空の色。"},
    ],
    "book_master": [
        {"animation_flg": 0, "book_id": 6801, "comment": "星座の物語。", "img_path": "image/book/6801.png",
         "name": "星読みの書"},
        {"animation_flg": 0, "book_id": 6802, "comment": "古い海図の写し。", "img_path": "image/book/6802.png",
         "name": "海図の書"},
        {"animation_flg": 0, "book_id": 6803, "comment": "誰かの日記。", "img_path": "image/book/6803.png",
         "name": "旅日記"},
    ],
}

# The item shop's offers ("to_present": the server sends the items to the present box).
ITEM_OFFERS = [
    {"order_id": 6801, "item_id": 1, "count": 5, "price": 10, "info": "行動力を回復する薬の\\n5個セット"},
    {"order_id": 6802, "item_id": 6801, "count": 3, "price": 30, "info": "魔力の小瓶3個"},
    {"order_id": 6803, "item_id": 6802, "count": 1, "price": 60, "info": "プレゼントボックスに届きます",
     "to_present": True},
]
AVATAR_OFFERS = [
    {"order_id": 6811, "set_id": 6801, "avatar_id": 0, "price": 150, "is_pay_only": False,
     "info": "魔導士の一式\\n杖と帽子"},
    {"order_id": 6812, "set_id": 0, "avatar_id": 6803, "price": 200, "is_pay_only": True,
     "info": "有償ruzでのみ購入できます"},
    {"order_id": 6813, "set_id": 0, "avatar_id": 6804, "price": 80, "is_pay_only": False, "info": "星の耳飾り"},
]
# The ring exchange's offers: an item, a material of exactly the account's rings, equipment one ring
# short, and a character that goes to the present box.
RING_OFFERS = [
    {"order_id": 6821, "product": "8:1:3", "price": 10, "info": "回復薬3個"},
    {"order_id": 6822, "product": "7:12:5", "price": 50, "info": "素材5個\\nリング50個ちょうど"},
    {"order_id": 6823, "product": "6:1:1", "price": 51, "info": "装備1個"},
    {"order_id": 6824, "product": "5:1:1", "price": 20, "info": "キャラクターはプレゼントへ"},
]
BOOK_OFFERS = [
    {"book_id": 6801, "price": 20, "info": "星座の物語"},
    {"book_id": 6802, "price": 30, "info": "古い海図"},
    {"book_id": 6803, "price": 60, "info": "誰かの日記"},
]
EXPANSION = {"price": 50, "append": 5, "max": 200}


def shops_rows(base_rows):
    """The account's tables over the returning player's (the rest as theirs, own id 6850)."""
    rows = {name: [dict(row, own_id=SHOPS_OWN_ID) if "own_id" in row else dict(row) for row in table]
            for name, table in base_rows.items()}
    rows["user_data"] = [dict(row, name="ショップ", uuid="fixture-shops", uniqid="fixture-shops-uniqid",
                              real_money_point=300, pay_stone=100, ring_num=50, character_max=195,
                              now_month_purchase=4500)
                         for row in rows["user_data"]]
    rows["user_book"] = [{"own_id": SHOPS_OWN_ID, "book_id": 1, "kind": 1, "insert_date": INSERTED}]
    rows["user_present"] = []
    # Every store tutorial is behind the player.
    rows["user_tutorial"] = [{"own_id": SHOPS_OWN_ID, "main_step": 7, "sub1_flags": (1 << 24) - 1,
                              "sub2_flags": 0}]
    return rows


ACCOUNT = {"own_id": SHOPS_OWN_ID, "takeover_id": "SH6850", "password": "fixture-shops-pass", "main_step": 7}


def replies():
    """Endpoint path (without ".php") -> the reply the shop endpoints start from."""
    return {
        "shop/item/get_purchase_config": {
            "msg": "期間限定セール開催中！\\nアバターも入荷しました", "item": ITEM_OFFERS, "avatar": AVATAR_OFFERS,
            "pay_stone": 0, "free_stone": 0},
        "shop/ring/get_exchange_config": {
            "item": RING_OFFERS, "book": BOOK_OFFERS, "campaign": "リング交換キャンペーン開催中"},
        "ini/shop/expansion": EXPANSION,
    }
