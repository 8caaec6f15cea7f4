#pragma once

// Registers the character box's screens with SceneFactory:
// - "chara-list" (arguments "mode" 0 to 5 and "limit"): CharacterListScene with no decide
//   callback and no initial data, as the home menu, the box-full popup and the replay open it;
// - "chara-detail" (argument "u_id": one of the player's characters; or "character", a row as
//   another screen holds it, with "editable" (default true)): CharacterDetailScene;
// - "chara-detail-result" (argument "character_id"): the detail of a character by id alone;
// - "chara-sell": CharaSellListScene;
// - "party" (arguments "kind", a party kind 0 to 5, default 0, and "return", 0 home or 1 the
//   departure, default 0): PartyScene;
// - "guest-setting": GuestSettingScene;
// - the popup "party-detail" (argument "party_id", 0 or none for the player's chosen party): a
//   hidden PartyDetailPopup that its CSPopup::open shows for that party as the tables hold it;
// - "evolution-select": EvolutionSelectScene (the evolution screen while an evolution runs);
// - "evolution" (arguments "u_id", one of the player's characters or 0 for none, and "derive",
//   "derive" or 1 for the derivation): EvolutionScene;
// - "evolution-quest": the running evolution's quests (EvolutionQuestScene::createScene).
void installCharacterScreens();
