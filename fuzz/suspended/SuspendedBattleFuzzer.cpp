// The suspended-battle file: its sealed text as the reader opens it, and the battle state inside
// as the restore puts it back onto a battle set up as the load scene sets it up. The seal keeps
// strangers out, but not a player who knows the device's key, so the plain state is fuzzed too.
#include <map>

#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/SuspendedBattleFile.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "engine/Singletons.h"
#include "lib/JSON.h"
#include "support/FuzzEnvironment.h"

namespace {

CharacterStatus member(int uniqueId, BattleBase::CharaType charaType) {
    const SkillData skill(1, 1, true, SkillUtils::getInitSkillCorrectMap());
    return CharacterStatus(100, "m", charaType, 0, static_cast<PHPDefine::EquipmentKindContent>(0), 1000, 100, 80, 0,
                           50, 1, &skill, PHPDefine::kCharacterElementFire, 1, {}, 0, PHPDefine::kCharacterKindHuman, 0,
                           uniqueId, nullptr);
}

EnemyStatus enemy(int uniqueId) {
    return EnemyStatus(900, "e", BattleBase::kCharaTypeEnemy, 0, static_cast<PHPDefine::EquipmentKindContent>(0), 500,
                       60, 40, 30, 1, nullptr, PHPDefine::kCharacterElementWater, 1, 0, PHPDefine::kCharacterKindHuman,
                       static_cast<PHPDefine::BattleEncountKind>(uniqueId == 2 ? 4 : 0),
                       static_cast<BattleBase::ChestType>(1), 10, static_cast<PHPDefine::CharaViewType>(0),
                       "1,300,1001:50_6,1000,1003:1", 0, uniqueId);
}

void setUpBattle(EnemyBattleManager& manager) {
    CharacterStatus first = member(1, BattleBase::kCharaTypeParty);
    CharacterStatus second = member(2, BattleBase::kCharaTypeParty);
    const CharacterStatus support = member(0, BattleBase::kCharaTypeFriend);
    EnemyStatus a = enemy(1), b = enemy(2), c = enemy(1);
    BattleManagerBase::StatusMap statuses;
    statuses[BattleBase::kCharaTypeParty] = {{1, &first}, {2, &second}};
    manager.init({{{1, &a}, {2, &b}}, {{1, &c}}}, statuses, &support, static_cast<BattleBase::GimmickPattern>(0), 0,
                 PHPDefine::kCharacterElementNone, BattleBase::kStageEffectNone, BattleBase::kStageEffectNone, nullptr,
                 {}, {}, {}, {}, 5, 0, 0.0f);
    manager.setBeginBattleData();
}

const engine::ValueMap& section(const engine::ValueMap& root, const char* key) {
    auto it = root.find(key);
    static const engine::ValueMap kEmpty;
    return it == root.end() ? kEmpty : it->second.asValueMap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::string text = fuzz::textOf(data, size);
    // As the sealed file on disk.
    const std::string path = "battle/fuzz.dat";
    fuzz::FuzzEnvironment::shared().write(path, data, size);
    (void)SuspendedBattleFile::read(path, EnemyBattleManager::kSuspendedDataKey());

    // As the state inside, restored and written again.
    const engine::ValueMap root = qfn::JSON::decodeObjectFromString(text);
    EnemyBattleManager::createInstance();
    CharacterMaster::getOrCreate();
    EquipmentMaster::getOrCreate();
    EnemyBattleManager& manager = *EnemyBattleManager::_instance;
    setUpBattle(manager);
    manager.setSuspendedDataOnlyBase(section(root, EnemyBattleManager::kDataKeyBattleData));
    manager.setSuspendedDataOnlyCharacter(section(root, EnemyBattleManager::kDataKeyCharacterStatus));
    const engine::ValueMap& support = section(root, EnemyBattleManager::kDataKeyFriendStatus);
    if (!support.empty()) manager.setSuspendedDataOnlyFriend(support);
    (void)qfn::JSON::encode(manager.createSuspendedData());
    manager.setBeginBattleData();
    (void)manager.checkBattleResult();
    engine::Singletons::endAll();
    return 0;
}
