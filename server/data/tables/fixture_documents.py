"""The records facility's fixture: a card whose kind is none of the four, and three accounts.
`documents` (own id 7450) has obtained part of every collection, with one character's book row
undated; `documents-empty` (7451) has obtained nothing, no title and no theme skill;
`documents-many` (7452) has 1,234 items in its book, more than exist."""

DOCUMENTS_OWN_ID = 7450
DOCUMENTS_EMPTY_OWN_ID = 7451
DOCUMENTS_MANY_OWN_ID = 7452
DATE = "2024-05-%02d 12:00:00"

# A card of a kind the book has no caption for.
ODD_CARD_ID = 7401
MASTER_ROWS = {
    "card_master": [
        {"card_id": ODD_CARD_ID, "comment": "どこから来たのか誰も知らない。", "equipment_skill_id": 5, "image_no": 13,
         "kind": 7, "name": "謎のカード", "rarity": 1, "sell_money": 10, "sell_ring": 0,
         "status_comment": "効果は不明", "status_short_comment": "不明"}],
}

# What `documents` has obtained, by book.
CHARACTERS = [1, 2, 11, 12, 5601, 5603, 5605, 5609]
# In the book without a date of first arrival: it counts as never obtained in the character book.
UNDATED_CHARACTER = 5604
EQUIPMENT = [1, 3, 5801, 6101, 6205]
MATERIALS = [1, 12, 5902, 5905]
ITEMS = [2, 5901, 6801]
AVATARS = [1, 6802]
CARDS = [1, 5852, 5854]
DEGREES = [1]
THEME_SKILLS = [2, 5601]
MANY_ITEMS = 1234

BOOKS = ["user_character_book", "user_equipment_book", "user_material_book", "user_item_book",
         "user_avatar_book", "user_card_book"]
STOCK = ["user_character", "user_equipment", "user_material", "user_item", "user_avatar", "user_card"]


def merge(master_rows):
    """Adds the records facility's master rows to the tables' others."""
    for name, rows in MASTER_ROWS.items():
        master_rows[name] = master_rows.get(name, []) + rows


def _book(own_id, column, ids):
    return [{"own_id": own_id, column: i, "first_insert_date": DATE % (n % 28 + 1)} for n, i in enumerate(ids)]


def _account_rows(base_rows, own_id, name, nick):
    rows = {table: [dict(row, own_id=own_id) if "own_id" in row else dict(row) for row in entries]
            for table, entries in base_rows.items()}
    rows["user_data"] = [dict(row, name=nick, uuid="fixture-" + name, uniqid="fixture-%s-uniqid" % name)
                         for row in rows["user_data"]]
    # Nothing held either: what the player holds enters its book as the tables load.
    for table in BOOKS + STOCK:
        rows[table] = []
    rows["user_avatar_equipment"] = [
        dict(row, weapon_u_id=0, head_u_id=0, body_u_id=0, other_u_id=0) for row in rows["user_avatar_equipment"]]
    rows["user_degree"] = []
    rows["user_thema_skill"] = []
    # The land's lessons, the records' among them, are behind the player.
    rows["user_tutorial"] = [{"own_id": own_id, "main_step": 7, "sub1_flags": (1 << 24) - 1, "sub2_flags": 0}]
    return rows


def documents_rows(base_rows):
    rows = _account_rows(base_rows, DOCUMENTS_OWN_ID, "documents", "キロク")
    rows["user_character_book"] = _book(DOCUMENTS_OWN_ID, "character_id", CHARACTERS) + [
        {"own_id": DOCUMENTS_OWN_ID, "character_id": UNDATED_CHARACTER, "first_insert_date": ""}]
    rows["user_equipment_book"] = _book(DOCUMENTS_OWN_ID, "equipment_id", EQUIPMENT)
    rows["user_material_book"] = _book(DOCUMENTS_OWN_ID, "material_id", MATERIALS)
    rows["user_item_book"] = _book(DOCUMENTS_OWN_ID, "item_id", ITEMS)
    rows["user_avatar_book"] = _book(DOCUMENTS_OWN_ID, "avatar_id", AVATARS)
    rows["user_card_book"] = _book(DOCUMENTS_OWN_ID, "card_id", CARDS)
    rows["user_degree"] = [{"degree_id": i, "num": 1} for i in DEGREES]
    rows["user_thema_skill"] = [{"own_id": DOCUMENTS_OWN_ID, "skill_id": i, "insert_date": DATE % 1} for i in THEME_SKILLS]
    return rows


def documents_many_rows(base_rows):
    rows = _account_rows(base_rows, DOCUMENTS_MANY_OWN_ID, "documents-many", "タクサン")
    rows["user_item_book"] = _book(DOCUMENTS_MANY_OWN_ID, "item_id", range(1, MANY_ITEMS + 1))
    return rows


def accounts(base_rows):
    return {
        "documents": {"own_id": DOCUMENTS_OWN_ID, "takeover_id": "DC7450", "password": "fixture-documents-pass",
                      "main_step": 7, "rows": documents_rows(base_rows)},
        "documents-empty": {"own_id": DOCUMENTS_EMPTY_OWN_ID, "takeover_id": "DE7451",
                            "password": "fixture-documents-empty-pass", "main_step": 7,
                            "rows": _account_rows(base_rows, DOCUMENTS_EMPTY_OWN_ID, "documents-empty", "カラッポ")},
        "documents-many": {"own_id": DOCUMENTS_MANY_OWN_ID, "takeover_id": "DM7452",
                           "password": "fixture-documents-many-pass", "main_step": 7,
                           "rows": documents_many_rows(base_rows)},
    }
