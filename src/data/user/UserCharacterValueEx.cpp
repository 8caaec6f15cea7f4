#include "data/user/UserCharacterValueEx.h"

#include "data/master/CharacterMaster.h"
#include "data/master/RowReader.h"
#include "data/user/UserCharacterAwake.h"
#include "data/user/UserEquipment.h"

namespace {

constexpr int kLimitNumMax = 4;
constexpr int kSkillLvMax = 5;

const CharacterMasterValueEx& masterOf(int characterId) {
    return *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
}

int firstOf(const std::string& list) { return RowReader::splitInts(list, ":").front(); }

}  // namespace

UserCharacterValueEx::UserCharacterValueEx(const engine::ValueMap& row) : UserCharacterValue(row) {
    const CharacterMasterValueEx& master = masterOf(character_id());
    character_root_id_ = master.character_root_id();
    root_id_ = master.root_id();
}

int UserCharacterValueEx::getSkillId() const { return masterOf(character_id()).skill_id(); }

bool UserCharacterValueEx::isAwake() const {
    return UserCharacterAwake::getOrCreate()->findValue(character_root_id_) != nullptr;
}

void UserCharacterValueEx::replaceFlashImage(const std::string& prefix, LWFNodeEx* node) const {
    const int equipmentId =
        equipment_id() == 0 ? 0 : UserEquipment::getOrCreate()->getValueFromPrimaryKey(equipment_id())->equipment_id();
    masterOf(character_id()).replaceFlashImage(prefix, equipmentId, node);
}

bool UserCharacterValueEx::isSynthesis() const {
    return lv() < masterOf(character_id()).max_lv() || limit_num() < kLimitNumMax || skill_lv() < kSkillLvMax;
}

void UserCharacterValueEx::setMasterData(const CharacterMasterValueEx& master) {
    assignPlaceholder(master.character_id(), firstOf(master.hp()), firstOf(master.attack()), firstOf(master.defense()),
                      firstOf(master.speed()));
}
