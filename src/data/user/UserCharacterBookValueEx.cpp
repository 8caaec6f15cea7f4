#include "data/user/UserCharacterBookValueEx.h"

#include "data/master/CharacterMaster.h"

UserCharacterBookValueEx::UserCharacterBookValueEx(const engine::ValueMap& row) : UserCharacterBookValue(row) {
    const CharacterMasterValueEx* master = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(getCharacterId());
    character_root_id_ = master->character_root_id();
    root_id_ = master->root_id();
}
