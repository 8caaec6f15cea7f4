#pragma once

// Registers the character box's screens with SceneFactory:
// - "chara-list" (arguments "mode" 0 to 5 and "limit"): CharacterListScene with no decide
//   callback and no initial data, as the home menu, the box-full popup and the replay open it;
// - "chara-detail" (argument "u_id": one of the player's characters; or "character", a row as
//   another screen holds it, with "editable" (default true)): CharacterDetailScene;
// - "chara-detail-result" (argument "character_id"): the detail of a character by id alone;
// - "chara-sell": CharaSellListScene.
void installCharacterScreens();
