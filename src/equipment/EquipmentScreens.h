#pragma once

// Registers the equipment and card screens with SceneFactory and installs the equipment picker
// of the character detail:
// - "equip-list" (arguments "mode" 0 to 5, default 0, and "restriction", a character kind, 0 for
//   none; "kind" is read the same): EquipListScene with no select callback, as the home menu,
//   the full-box popup and the warehouse open it;
// - "equip-detail" (argument "u_id", one of the player's pieces): EquipDetailScene;
// - "equip-detail-result" (argument "equipment_id"): the detail of a master piece, as reward and
//   record lists open it;
// - "card-list" (argument "mode" 0 to 2, default 0): CardListScene with nothing marked;
// - "card-detail" (argument "card_id"): CardDetailScene;
// - "make": the blacksmith (MakeScene), with the account's craft record;
// - "make-list": the blacksmith's recipe list on its own, deciding nothing.
// - "equip-change": EquipChangeScene, the character picker that changes what a character wears;
// - "equip-sell" (argument "warehouse", 1 when opened from the warehouse, default 0):
//   EquipSellListScene;
// - "refining" and "slot-enchant" (argument "u_id", optional: a piece the screen's picker offers,
//   chosen at once): RefiningScene and SlotEnchantScene.
void installEquipmentScreens();
