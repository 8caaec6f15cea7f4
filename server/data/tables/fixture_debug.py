"""The debug tools' fixture: the account `testplay` (own id 7750). The server's test play data
("/vorenich/create_testplay_data.php") gives a freshly registered test device this account's
characters, equipment, parties, status, avatars and esoteric skills, which are the returning
player's under the test account's own id."""

TESTPLAY_OWN_ID = 7750


def account(user_rows, owned_by):
    """The test account over the returning player's rows (owned_by re-owns them)."""
    return {"own_id": TESTPLAY_OWN_ID, "takeover_id": "TP7750", "password": "fixture-testplay-pass", "main_step": 7,
            "rows": owned_by(user_rows, TESTPLAY_OWN_ID, name="テストプレイ", uuid="fixture-testplay",
                             uniqid="fixture-testplay-uniqid")}
