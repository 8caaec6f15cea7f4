/*
 * Lets the player pick a character, then a piece of equipment of that character's kind, and
 * requests the change.
 */
#include "equipment/EquipChangeScene.h"

#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserInvasion.h"
#include "equipment/EquipListScene.h"

bool EquipChangeScene::init() {
    InitData data;
    data.hideUid = UserInvasion::getOrCreate()->getCharaList();
    return CharacterListScene::init(kShowModeEquipment, 0, {}, data);
}

void EquipChangeScene::callBackIconTouch(int uId) {
    // A copy, because the picker answers later: callbackChangeEquip compares the choice with the
    // piece worn at the tap and takes the character's id from here.
    character_ = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    const int kind = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character_.character_id())->kind();
    engine::Scene* picker = EquipListScene::createScene(
        EquipListScene::kShowModeCharacter, [this](int equipmentUId) { callbackChangeEquip(equipmentUId); }, kind);
    if (picker) pushSwitchScene(picker, kTransitionAnimationLoading);
}

void EquipChangeScene::callbackChangeEquip(int equipmentUId) {
    // Also taking off when nothing is worn: nothing to tell the server.
    if (equipmentUId == character_.equipment_id()) return;
    UserEquipment::getOrCreate()->equipmentConfRequest(character_.u_id(), equipmentUId);
}
