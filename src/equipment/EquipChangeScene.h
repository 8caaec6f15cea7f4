#pragma once

#include "character/CharacterListScene.h"
#include "data/user/UserCharacterValueEx.h"

// What a character wears, changed from the character picker: a tap opens the equipment picker
// for the character's kind, and the chosen piece goes on (or the worn one comes off) by one
// request that the screen does not wait for. Characters away on an invasion are not listed.
class EquipChangeScene : public CharacterListScene {
public:
    static EquipChangeScene* create() { return engine::createObject<EquipChangeScene>(); }
    bool init() override;
    using CharacterListScene::init;

    // the list's tap: the picker for that character
    void callBackIconTouch(int uId) override;
    // the picker's choice: a piece's u_id, 0 to take the worn one off
    void callbackChangeEquip(int equipmentUId);

    // The row of the character last tapped, as it was at the tap.
    const UserCharacterValueEx& getCharacter() const { return character_; }

private:
    UserCharacterValueEx character_;
};
