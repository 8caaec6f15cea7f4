#include "battle/rules/EnemyBattleManager.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/SuspendedBattleFile.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/EnemyMaster.h"
#include "data/master/MainteDataManager.h"
#include "data/user/UserConversation.h"
#include "engine/RandomSource.h"
#include "lib/AppInfo.h"
#include "lib/CryptAES.h"
#include "lib/FileUtils.h"

namespace {

// Gimmick weights by pattern, in gimmick-type order; gimmick 5 is only ever the friend's.
struct GimmickWeight {
    PHPDefine::BattleGimmickType type;
    int weight;
};

std::vector<GimmickWeight> gimmickWeights(int pattern, bool withFriend) {
    static const int kTypes[] = {1, 2, 3, 4, 6, 7, 8};
    static const int kWeights[3][7] = {
        {250, 200, 100, 150, 200, 50, 50},
        {250, 100, 150, 100, 200, 150, 50},
        {100, 350, 100, 100, 150, 50, 150},
    };
    // A pattern the tables do not know draws as the plain one.
    const int row = pattern >= 0 && pattern <= 2 ? pattern : 0;
    std::vector<GimmickWeight> weights;
    for (int i = 0; i < 7; ++i) {
        if (kTypes[i] == PHPDefine::kBattleGimmickTypeFriend2 && !withFriend) continue;
        weights.push_back({static_cast<PHPDefine::BattleGimmickType>(kTypes[i]), kWeights[row][i]});
    }
    return weights;
}

// Whole percents keep the factors exact (a float 1.15 x 1000 truncates to 1149).
int continuePercent(int continueCount) { return continueCount <= 6 ? 100 + 5 * continueCount : 130; }

}  // namespace

std::string EnemyBattleManager::kSuspendedDataKey() { return qfn::settingAESKey(kSuspendedDataKeyRole); }

EnemyBattleManager::~EnemyBattleManager() { init(); }

void EnemyBattleManager::init() {
    revivalCount_.clear();
    deleteEnemyStatus();
    enemySkillCount_.clear();
    waveEncountKinds_.clear();
    dropChestData_.clear();
    dropChestDataBackUp_.clear();
    dropGoldData_.clear();
    continueCount_ = 0;
    nowBattleNum_ = 1;
    battleNumMax_ = 0;
    stageEffectData_.reset(nullptr);
    themaSkillEffect_.reset(nullptr);
    deleteNowBattleEnemySkill();
    setBattleTurn(0);
    enemyThemaSkillIds_.clear();
    gimmickMode_ = 0;
    BattleManagerBase::init();
}

void EnemyBattleManager::init(const Waves& waves, const StatusMap& statuses, const CharacterStatus* friendStatus,
                              BattleBase::GimmickPattern gimmickPattern, int gimmickCorrectNum,
                              PHPDefine::CharacterElement stageElement, BattleBase::StageEffect buff,
                              BattleBase::StageEffect debuff, const ThemaSkillEffectInitData* themaSkillEffect,
                              const Conversations& conversations, const EsotericStatusMap& esotericStatuses,
                              const std::vector<int>& partyThemaIds,
                              const std::vector<std::vector<int>>& enemyThemaIdsByWave, int questLimit,
                              int speedChallenge, float initialSkillGaugeRatio) {
    init();
    const StageEffectData stageEffect(stageElement, buff, debuff);
    stageEffectData_.reset(&stageEffect);

    for (const Wave& wave : waves) {
        OwnedMap<int, EnemyStatus> enemies;
        PHPDefine::BattleEncountKind encountKind = static_cast<PHPDefine::BattleEncountKind>(0);
        ChestTable chests;
        GoldTable gold;
        std::map<BattleBase::CharaType, int> counts;
        for (const auto& [uniqueId, given] : wave) {
            if (!given) continue;
            // The stage effect goes onto the manager's copy; the caller's record stays as given.
            EnemyStatus* enemy = enemies.set(uniqueId, *given);
            reflectStageEffect(enemy);
            if (enemy->getEncountKind() != 0) encountKind = enemy->getEncountKind();
            chests[uniqueId] = enemy->getChestType();
            gold[uniqueId] = enemy->getDropValue();
            ++counts[enemy->getCharaType()];
        }
        waves_.push_back(std::move(enemies));
        waveEncountKinds_.push_back(encountKind);
        dropChestData_.push_back(chests);
        dropGoldData_.push_back(gold);
        ++battleNumMax_;
        for (const auto& [charaType, count] : counts) {
            int& viewMax = editCharacterViewMax()[charaType];
            viewMax = std::max(viewMax, count);
        }
    }
    dropChestDataBackUp_ = dropChestData_;

    editSkillGauge() = BattleValue<float>(BattleBase::kSkillGaugeDefault, 0.0f);
    for (const auto& [charaType, byId] : statuses) {
        setCharacterStatus(charaType, byId);
        editCharacterViewMax()[charaType] = static_cast<int>(getCharacterStatus(charaType).size());
        for (const auto& [uniqueId, status] : getCharacterStatus(charaType)) {
            if (BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer) {
                reflectStageEffect(status);
                status->setAttackValueDefault();
                status->setDefenseValueDefault();
                status->setSpeedValueDefault();
            }
            if (charaType == BattleBase::kCharaTypeParty && status->isAwake()) {
                editSkillGauge().max += BattleBase::kSkillGaugeAddValue;
            }
        }
    }
    if (friendStatus && friendStatus->getCharacterId() != 0) {
        CharacterStatus support(*friendStatus);
        reflectStageEffect(&support);
        support.setAttackValueDefault();
        support.setDefenseValueDefault();
        support.setSpeedValueDefault();
        setFriendCharacterStatus(&support);
    }

    setGimmickPattern(gimmickPattern);
    gimmickCorrectNum_ = gimmickCorrectNum;
    battleEndType_ = 0;
    resurrectionType_ = static_cast<ResurrectionType>(0);

    themaSkillEffect_.reset(themaSkillEffect);
    if (themaSkillEffect) {
        addSkillGauge(BattleBase::kSideTypePlayer, themaSkillEffect->getSkillGaugeInit());
        addEsotericGauge(themaSkillEffect->getEsotericGaugeInit());
    }
    if (initialSkillGaugeRatio != 0.0f) {
        addSkillGauge(BattleBase::kSideTypePlayer, getSkillGauge().max * initialSkillGaugeRatio);
    }

    battleConversations_ = conversations;
    auto boss = battleConversations_.find(static_cast<PHPDefine::BattleConversationType>(3));
    if (boss != battleConversations_.end()) {
        EnemyMaster::getOrCreate();
        for (auto& [value, conversationId] : boss->second) {
            value = EnemyMaster::_instance->getValueFromPrimaryKey(value)->encount_conversation_id();
        }
    }

    auto esotericOf = [&esotericStatuses](BattleBase::SideType side) -> const EsotericStatus* {
        auto it = esotericStatuses.find(side);
        return it != esotericStatuses.end() && it->second && it->second->getEsotericId() != 0 ? it->second : nullptr;
    };
    setEsotericStatus(esotericOf(BattleBase::kSideTypePlayer), esotericOf(BattleBase::kSideTypeEnemy));

    themaSkillIds_.clear();
    themaSkillIds_[BattleBase::kSideTypePlayer] = partyThemaIds;
    enemyThemaSkillIds_ = enemyThemaIdsByWave;
    if (!enemyThemaSkillIds_.empty()) themaSkillIds_[BattleBase::kSideTypeEnemy] = enemyThemaSkillIds_.front();

    setQuestLimit(questLimit);
    setSpeedChallenge(speedChallenge);
    isSuspended_ = false;
}

void EnemyBattleManager::setInitStatus() {
    for (const auto& [charaType, byId] : getCharacterStatus()) {
        for (const auto& [uniqueId, status] : byId) status->addHp(status->getHpMax());
    }
}

void EnemyBattleManager::setBeginBattleData() {
    const OwnedMap<int, EnemyStatus>* wave = ofNowBattle(waves_, nowBattleNum_);
    std::map<BattleBase::CharaType, OwnedMap<int, CharacterStatus>> fighters;
    enemyCharaViewTypes_.clear();
    deleteNowBattleEnemySkill();
    isBoss_ = false;
    if (wave) {
        for (const auto& [uniqueId, enemy] : *wave) {
            fighters[enemy->getCharaType()].set(uniqueId, CharacterStatus(*enemy, 0));
            enemyCharaViewTypes_[enemy->getCharaType()][uniqueId] = enemy->getViewType();
            isBoss_ = isBoss(BattleBase::kCharaTypeEnemy, uniqueId);
            auto& patterns = enemySkill_[uniqueId];
            for (const auto& [pattern, data] : enemy->getEnemySkillData()) {
                if (data) patterns.set(pattern, *data);
            }
        }
    }
    for (const auto& [charaType, byId] : fighters) setCharacterStatus(charaType, byId.view());

    const EsotericStatusMap esoterics = getEsotericStatus();
    auto opposing = esoterics.find(BattleBase::kSideTypeEnemy);
    CharacterStatus* commander =
        getCharacterStatus(BattleBase::kCharaTypeOpposingCommander, BattleBase::kCommanderUniqueId);
    if (commander && opposing != esoterics.end() && opposing->second) {
        commander->setBaseAttack(opposing->second->getAttack());
        commander->setAttackValue(opposing->second->getAttack());
    }

    enemySkillCount_.clear();
    if (const std::vector<int>* themaIds = ofNowBattle(enemyThemaSkillIds_, nowBattleNum_)) {
        themaSkillIds_[BattleBase::kSideTypeEnemy] = *themaIds;
        resetThemaSkillStatus();
    }

    createActionOrder(false, false);
    createGimmickData(getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCharacter));
    battleEndType_ = 0;

    setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(1), nowBattleNum_);
    if (isBoss_) {
        setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(3), 0);
        if (getSpeedChallengeTurnMax() == 2) setIsTimeLimit(true);
    }
}

void EnemyBattleManager::createActionOrder(bool includeOwnCommander, bool includeOpposingCommander) {
    if (getCharacterStatus().empty()) return;
    editActionOrder() = BattleManagerBase::createActionOrder(includeOwnCommander, includeOpposingCommander, {});
}

void EnemyBattleManager::createGimmickData(int count) {
    GimmickTypes gimmicks;
    const bool withFriend = getFriendCharacterStatus() != nullptr;
    const std::vector<GimmickWeight> weights = gimmickWeights(static_cast<int>(getGimmickPattern()), withFriend);
    int sum = 0;
    for (const GimmickWeight& entry : weights) sum += entry.weight;

    count = std::max(count, 0);
    auto& random = engine::RandomSource::shared();
    const int lower = std::min(count, std::max(1, gimmickCorrectNum_ + count / 4));
    const int upper = std::min(count, std::max(1, gimmickCorrectNum_ + count / 2));
    const int slots = static_cast<int>(random.uniformInt(lower, upper, BattleBase::kRandomStream));
    std::vector<int> shuffled(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) shuffled[static_cast<size_t>(i)] = i;
    random.shuffle(shuffled, kOwnRandomStream);
    const std::vector<int> chosen(shuffled.begin(), shuffled.begin() + std::min(slots, count));

    bool friendDrawn = false;
    for (int i = 0; i < count; ++i) {
        PHPDefine::BattleGimmickType type = PHPDefine::kBattleGimmickTypeNone;
        if (gimmickMode_ == kGimmickModeFriendOnly) {
            type = PHPDefine::kBattleGimmickTypeFriend1;
        } else if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) {
            type = PHPDefine::kBattleGimmickTypeNone;
        } else if (withFriend && i == chosen.front()) {
            type = PHPDefine::kBattleGimmickTypeFriend1;
        } else {
            // As the tables are walked, the top roll (r = sum) finds no gimmick.
            int roll = static_cast<int>(random.uniformInt(1, sum, BattleBase::kRandomStream));
            for (const GimmickWeight& entry : weights) {
                roll -= entry.weight;
                if (roll < 0) {
                    type = entry.type;
                    break;
                }
            }
            if (type == PHPDefine::kBattleGimmickTypeFriend2) {
                if (friendDrawn) type = PHPDefine::kBattleGimmickTypeFriend1;
                friendDrawn = true;
            }
        }
        gimmicks.push_back(type);
    }
    setGimmickTypes(gimmicks);
}

void EnemyBattleManager::resetThemaSkillStatus() {
    for (BattleBase::CharaType charaType : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy}) {
        const std::map<int, CharacterStatus*> statuses = getCharacterStatus(charaType);
        std::map<int, int> themaCount;
        for (const auto& [uniqueId, status] : statuses) {
            if (!status->getIsExist()) continue;
            for (int themaId : status->getThemaIds()) ++themaCount[themaId];
        }
        auto ids = themaSkillIds_.find(BattleBase::getSideType(charaType));
        const std::vector<int> skillIds = ids == themaSkillIds_.end() ? std::vector<int>() : ids->second;
        for (const auto& [uniqueId, status] : statuses) {
            if (!status->getIsExist()) continue;
            status->setThemaStatus(ThemaUtils::getStatusValue(skillIds, themaCount, status->getThemaIds()));
        }
    }
}

bool EnemyBattleManager::setConversationScriptId(PHPDefine::BattleConversationType type, int value) {
    auto entry = battleConversations_.find(type);
    if (entry == battleConversations_.end() || entry->second.empty()) return false;
    auto& pairs = entry->second;
    auto match = std::find_if(pairs.begin(), pairs.end(), [value](const auto& pair) { return pair.first == value; });
    if (match != pairs.end()) {
        int conversationId = match->second;
        if (type == 3) {
            // A boss's entrance already seen is not played again.
            UserConversation::getOrCreate();
            if (UserConversation::_instance->findValue(conversationId)) conversationId = 0;
        }
        setConversationScriptId(conversationId);
        pairs.erase(match);
        if (pairs.empty()) battleConversations_.erase(entry);
    }
    return getConversationScriptId() > 0;
}

bool EnemyBattleManager::isBoss(BattleBase::CharaType charaType, int uniqueId) const {
    if (BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer) return false;
    const EnemyStatus* enemy = getNowBattleEnemy(uniqueId);
    return enemy && enemy->getEncountKind() != 0;
}

void EnemyBattleManager::deleteEnemyStatus() { waves_.clear(); }

void EnemyBattleManager::deleteNowBattleEnemySkill() { enemySkill_.clear(); }

BattleBase::StageEffect EnemyBattleManager::reflectStageEffect(CharacterStatusBase* status) const {
    const StageEffectData* stage = stageEffectData_.get();
    if (!status || !stage || stage->isNone()) return BattleBase::kStageEffectNone;
    BattleBase::StageEffect kind = BattleBase::kStageEffectNone;
    int percent = 100;
    if (status->getElement() == stage->getBuffElementType()) {
        kind = stage->getBuffEffect();
        percent = 110;
    } else if (status->getElement() == stage->getDebuffElementType()) {
        kind = stage->getDebuffEffect();
        percent = 90;
    }
    status->scaleBaseStat(kind, percent);
    return kind;
}

bool EnemyBattleManager::setDamage(CharacterStatus* status, int uniqueId, int damage, BattleBase::SideType side) {
    if (!status) return true;
    const bool wasDown = !status->getIsExist();
    status->subHp(damage);
    if (status->getHp() > 0 || wasDown) return true;

    int& downCount = editTotalDownCount()[side];
    downCount = std::min(downCount + 1, kCountMax);
    const bool takesAllDown = status->getDownTriggerAllDown();
    status->setDie(getRevivalTurn(downCount));
    if (takesAllDown) {
        for (const auto& [otherId, other] : getCharacterStatus(status->getCharaType())) {
            if (otherId == uniqueId || other == status || !other->getIsExist()) continue;
            setDamage(other, otherId, other->getHpMax(), side);
        }
    }
    return false;
}

int EnemyBattleManager::getRevivalTurn(int downCount) {
    static const int kTurns[] = {2, 3, 5, 7, 10, 13, 16, 20, 25, 30};
    if (downCount < 1) return 0;
    return kTurns[std::min(downCount, 10) - 1];
}

int EnemyBattleManager::getRevivalHp(const CharacterStatus* status) const {
    if (!status) return 0;
    auto it = revivalCount_.find(BattleBase::getSideType(status->getCharaType()));
    const int revivals = it == revivalCount_.end() ? 0 : it->second;
    static const int kPercents[] = {90, 80, 75, 50};
    const int percent = kPercents[std::clamp(revivals, 0, 3)];
    return static_cast<int>(percent * status->getHpMax() / 100.0);
}

void EnemyBattleManager::addRevivalCount(BattleBase::SideType side) {
    int& count = revivalCount_[side];
    count = std::min(count + 1, kCountMax);
}

void EnemyBattleManager::new_resultFunc(ResultMap& results, size_t orderPosition, BattleBase::CharaType charaType,
                                        int uniqueId, bool fell, int& esotericGain) {
    const CharacterStatus* status = getCharacterStatus(charaType, uniqueId);
    if (!status) return;
    ActionResultData* result = results.find(charaType, uniqueId);
    if (!result) result = results.set(charaType, uniqueId, ActionResultData());
    result->setExistData(status->getIsExist(), status->getRevivalTurn());
    if (!fell) return;

    OwnedList<ActionOrder>& order = editActionOrder();
    for (size_t index = orderPosition + 1; index < order.size(); ++index) {
        const ActionOrder* entry = order.at(index);
        if (entry->getCharaType() == charaType && entry->getUniqueId() == uniqueId) {
            order.erase(index);
            break;
        }
    }
    if (BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer) {
        esotericGain += BattleBase::kEsotericGaugeGainDown;
        return;
    }
    const auto [chest, gold] = creditDrops(static_cast<size_t>(std::max(nowBattleNum_, 1) - 1), uniqueId);
    result->setDropData(chest, gold);
}

BattleBase::ResultType EnemyBattleManager::checkBattleResult() const {
    auto allDown = [this](BattleBase::CharaType charaType) {
        for (const auto& [uniqueId, status] : getCharacterStatus(charaType)) {
            if (status->getIsExist()) return false;
        }
        return true;
    };
    const bool partyDown = allDown(BattleBase::kCharaTypeParty);
    const bool enemiesDown = allDown(BattleBase::kCharaTypeEnemy);
    if (partyDown && enemiesDown) return BattleBase::kResultTypeBoth;
    if (enemiesDown) return BattleBase::kResultTypeWin;
    if (partyDown) return BattleBase::kResultTypeLose;
    if (getQuestLimitType() == BattleBase::kQuestLimitTypeTurn && getLimitTurn() == 0) {
        return BattleBase::kResultTypeLose;
    }
    return BattleBase::kResultTypeNone;
}

void EnemyBattleManager::setBattleEndType() {
    if (nowBattleNum_ + 1 > battleNumMax_) {
        battleEndType_ = 2;
        return;
    }
    battleEndType_ = 1;
    ++nowBattleNum_;
    setBattleTurn(0);
    for (const auto& [uniqueId, status] : getCharacterStatus(BattleBase::kCharaTypeParty)) {
        status->deleteAilmentData();
        status->setUnderWaterAttack(false);
    }
}

void EnemyBattleManager::continueRessurection() {
    continueCount_ = std::min(continueCount_ + 1, kContinueCountMax);
    const int percent = continuePercent(continueCount_);
    for (const auto& [uniqueId, status] : getCharacterStatus(BattleBase::kCharaTypeParty)) {
        status->setBaseStatsFromCopies(percent);
        // The fight reads the current values: they follow the stronger base, or a continue
        // would only add HP.
        status->setAttackValueDefault();
        status->setDefenseValueDefault();
        status->setSpeedValueDefault();
        status->revival(0);
    }
    editSkillGauge().current = getSkillGauge().max;
    editTotalDownCount().clear();
    setLimitTurn(static_cast<int>(std::round(getLimitTurnMax() * 0.5f)));
}

float EnemyBattleManager::getResurrectionValue() const { return continuePercent(continueCount_) / 100.0f; }

PHPDefine::BattleEncountKind EnemyBattleManager::getBossTypeByNowBattle() const {
    const PHPDefine::BattleEncountKind* kind = ofNowBattle(waveEncountKinds_, nowBattleNum_);
    return kind ? *kind : static_cast<PHPDefine::BattleEncountKind>(0);
}

BattleBase::ChestType EnemyBattleManager::getDropChestTypeByBackUp(int uniqueId) const {
    const ChestTable* chests = ofNowBattle(dropChestDataBackUp_, nowBattleNum_);
    if (!chests) return BattleBase::kChestTypeNone;
    auto it = chests->find(uniqueId);
    return it == chests->end() ? BattleBase::kChestTypeNone : it->second;
}

int EnemyBattleManager::getDropGold(int uniqueId) const {
    const GoldTable* gold = ofNowBattle(dropGoldData_, nowBattleNum_);
    if (!gold) return 0;
    auto it = gold->find(uniqueId);
    return it == gold->end() ? 0 : it->second;
}

PHPDefine::CharacterElement EnemyBattleManager::getStageEffectElement() const {
    return stageEffectData_ ? stageEffectData_->getBuffElementType() : PHPDefine::kCharacterElementNone;
}

EnemyBattleManager::Waves EnemyBattleManager::getWaves() const {
    Waves waves;
    for (const auto& wave : waves_) waves.push_back(wave.view());
    return waves;
}

EnemyBattleManager::SkillPatterns EnemyBattleManager::getNowBattleEnemySkill(int uniqueId) const {
    auto it = enemySkill_.find(uniqueId);
    return it == enemySkill_.end() ? SkillPatterns() : it->second.view();
}

const EnemyStatus* EnemyBattleManager::getNowBattleEnemy(int uniqueId) const {
    const OwnedMap<int, EnemyStatus>* wave = ofNowBattle(waves_, nowBattleNum_);
    return wave ? wave->find(uniqueId) : nullptr;
}

std::pair<BattleBase::ChestType, int> EnemyBattleManager::creditDrops(size_t waveIndex, int uniqueId) {
    if (waveIndex >= dropChestData_.size() || waveIndex >= dropGoldData_.size()) return {BattleBase::kChestTypeNone, 0};
    ChestTable& chests = dropChestData_[waveIndex];
    GoldTable& golds = dropGoldData_[waveIndex];
    BattleBase::ChestType chest = BattleBase::kChestTypeNone;
    int gold = 0;
    if (auto it = chests.find(uniqueId); it != chests.end()) {
        chest = it->second;
        it->second = BattleBase::kChestTypeNone;
    }
    if (auto it = golds.find(uniqueId); it != golds.end()) {
        gold = it->second;
        it->second = 0;
    }
    if (chest != BattleBase::kChestTypeNone) {
        std::map<BattleBase::ChestType, int> counts = getChestDropCount();
        ++counts[chest];
        setChestDropCount(counts);
    }
    setTotalDropGold(getTotalDropGold() + gold);
    return {chest, gold};
}

void EnemyBattleManager::rebuildDropsOnRestore() {
    // Earlier waves were won, so every enemy of theirs fell; of the saved wave only those the
    // file saved at HP 0. Each drop is credited once: its table entry is zeroed as it goes.
    const size_t current = static_cast<size_t>(std::max(nowBattleNum_, 1) - 1);
    for (size_t wave = 0; wave < current && wave < waves_.size(); ++wave) {
        for (const auto& [uniqueId, enemy] : waves_[wave]) creditDrops(wave, uniqueId);
    }
    for (const auto& [uniqueId, status] : getCharacterStatus(BattleBase::kCharaTypeEnemy)) {
        if (!status->getIsExist()) creditDrops(current, uniqueId);
    }
}

std::string EnemyBattleManager::getSuspendedDataPath() {
    MainteDataManager::getOrCreate();
    return SuspendedBattleFile::makePath(qfn::AppInfo::getBuildVersion(), MainteDataManager::_instance->getLastDate());
}

bool EnemyBattleManager::existSuspendedDataFile() {
    const std::string path = getSuspendedDataPath();
    return !path.empty() && qfn::FileUtils::isFileExists(path);
}

bool EnemyBattleManager::removeSuspendedDataFile() {
    const std::string path = getSuspendedDataPath();
    return !path.empty() && qfn::FileUtils::removeFile(path);
}

bool EnemyBattleManager::writeSuspendedDataFile() const {
    return SuspendedBattleFile::write(getSuspendedDataPath(), kSuspendedDataKey(), createSuspendedData());
}

engine::ValueMap EnemyBattleManager::readSuspendedDataFile() {
    return SuspendedBattleFile::read(getSuspendedDataPath(), kSuspendedDataKey());
}

engine::ValueMap EnemyBattleManager::createSuspendedData() const {
    const engine::ValueMap battleData = {
        {kDataKeyTotalDownCount, SuspendedBattleFile::countsToMap(getTotalDownCount())},
        {kDataKeySkillGauge, getSkillGauge().current},
        {kDataKeyEsotericGauge, getEsotericGauge()},
        {kDataKeyEsotericState, static_cast<int>(getEsotericState())},
        {kDataKeyTurnCount, getTurnCount()},
        {kDataKeyOverKillCount, getOverKillCount()},
        {kDataKeySkillUseCount, SuspendedBattleFile::countsToMap(getSkillUseCnt())},
        {kDataKeyEsotericUseCount, getEsotericUseCnt()},
        {kDataKeyLimitTurn, getLimitTurn()},
        {kDataKeyBattleTurn, getBattleTurn()},
        {kDataKeyEnemySkillCount, SuspendedBattleFile::countsToMap(enemySkillCount_)},
        {kDataKeyTotalRevivalCount, SuspendedBattleFile::countsToMap(revivalCount_)},
        {kDataKeyNowBattleNum, nowBattleNum_},
        {kDataKeyContinueCount, continueCount_},
        {kDataKeyCharaKindKillCounts, SuspendedBattleFile::countsToMap(getCharaKindKillCountMap())},
        {kDataKeySkillKill, getKillWithSkill()},
    };
    engine::ValueMap characters;
    for (const auto& [charaType, byId] : getCharacterStatus()) {
        engine::ValueMap ofType;
        for (const auto& [uniqueId, status] : byId) {
            ofType[std::to_string(uniqueId)] = SuspendedBattleFile::fromStatus(*status);
        }
        characters[std::to_string(static_cast<int>(charaType))] = ofType;
    }
    engine::ValueMap root = {{kDataKeyBattleData, battleData}, {kDataKeyCharacterStatus, characters}};
    if (const CharacterStatus* support = getFriendCharacterStatus()) {
        root[kDataKeyFriendStatus] = SuspendedBattleFile::fromFriend(*support);
    }
    return root;
}

void EnemyBattleManager::setSuspendedDataOnlyBase(const engine::ValueMap& battleData) {
    if (battleData.empty()) return;
    auto value = [&battleData](const char* key) -> const engine::Value& {
        auto it = battleData.find(key);
        return it == battleData.end() ? engine::Value::null() : it->second;
    };
    editTotalDownCount() =
        SuspendedBattleFile::countsFromMap<BattleBase::SideType>(value(kDataKeyTotalDownCount).asValueMap());
    editSkillGauge().current = std::clamp(value(kDataKeySkillGauge).asFloat(), 0.0f, getSkillGauge().max);
    setEsotericGauge(std::clamp(value(kDataKeyEsotericGauge).asInt(), 0, BattleBase::kEsotericGaugeMax));
    setEsotericState(static_cast<BattleBase::EsotericState>(value(kDataKeyEsotericState).asInt()));
    setTurnCount(value(kDataKeyTurnCount).asInt());
    setOverKillCount(value(kDataKeyOverKillCount).asInt());
    setSkillUseCnt(SuspendedBattleFile::countsFromMap<int>(value(kDataKeySkillUseCount).asValueMap()));
    setEsotericUseCnt(value(kDataKeyEsotericUseCount).asInt());
    setLimitTurn(value(kDataKeyLimitTurn).asInt());
    // Files from before the battle turn was saved read as a wave's first turn.
    setBattleTurn(value(kDataKeyBattleTurn).asInt());
    enemySkillCount_ = SuspendedBattleFile::countsFromMap<int>(value(kDataKeyEnemySkillCount).asValueMap());
    revivalCount_ = SuspendedBattleFile::countsFromMap<BattleBase::SideType>(value(kDataKeyTotalRevivalCount).asValueMap());
    // A wave the battle does not have would leave the restore without enemies.
    nowBattleNum_ = std::clamp(value(kDataKeyNowBattleNum).asInt(), 1, std::max(battleNumMax_, 1));
    continueCount_ = std::clamp(value(kDataKeyContinueCount).asInt(), 0, kContinueCountMax);
    setCharaKindKillCountMap(
        SuspendedBattleFile::countsFromMap<PHPDefine::CharacterKind>(value(kDataKeyCharaKindKillCounts).asValueMap()));
    setKillWithSkill(value(kDataKeySkillKill).asInt());
}

void EnemyBattleManager::setSuspendedDataOnlyCharacter(const engine::ValueMap& characterStatus) {
    for (const auto& [typeKey, byId] : characterStatus) {
        int charaType = 0;
        if (!SuspendedBattleFile::decimalKey(typeKey, charaType)) continue;
        for (const auto& [idKey, saved] : byId.asValueMap()) {
            int uniqueId = 0;
            if (!SuspendedBattleFile::decimalKey(idKey, uniqueId)) continue;
            // The load scene sets up the saved wave first; a combatant it lacks is not this battle's.
            CharacterStatus* status = getCharacterStatus(static_cast<BattleBase::CharaType>(charaType), uniqueId);
            if (status) SuspendedBattleFile::restoreStatus(*status, saved.asValueMap());
        }
    }
    rebuildDropsOnRestore();
    createActionOrder(false, false);
}

void EnemyBattleManager::setSuspendedDataOnlyFriend(const engine::ValueMap& friendStatus) {
    deleteFriendCharacterStatus();
    if (!friendStatus.empty()) {
        const std::unique_ptr<CharacterStatus> support = SuspendedBattleFile::toFriend(friendStatus);
        setFriendCharacterStatus(support.get());
    }
    createGimmickData(getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCharacter));
}
