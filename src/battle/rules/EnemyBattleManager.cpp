/*
 * Runs a battle against successive waves of enemies: setting up waves, resolving turns, recording
 * each action for playback, and saving and restoring the fight. The long init loads the whole
 * battle, setBeginBattleData turns the current wave into fighters, and executeAction then plays
 * one turn at a time, from choosing actions through to the next turn's order and gimmicks. Skills
 * and esoterics first build tables of damage, ailments and support, which are applied in that
 * order. nowBattleNum_ counts from 1 and selects the entry of each per-wave list, so those lists
 * must stay the same length. Falls are found by comparing who stood before a step with who stands
 * after it, and drops are zeroed as they are credited.
 */
#include "battle/rules/EnemyBattleManager.h"

#include <algorithm>
#include <cmath>

#include <boost/container/small_vector.hpp>

#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/SuspendedBattleFile.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/CharacterSkillMaster.h"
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
    // The columns of kWeights follow this order, so a type added here needs a weight in the same
    // place of each row.
    static const int kTypes[] = {1, 2, 3, 4, 6, 7, 8};
    // Each row adds up to 1000 with the friend's entry in it. The sum is smaller when that entry
    // is left out, so the caller adds up the weights it gets instead of counting on 1000.
    static const int kWeights[3][7] = {
        {250, 200, 100, 150, 200, 50, 50},
        {250, 100, 150, 100, 200, 150, 50},
        {100, 350, 100, 100, 150, 50, 150},
    };
    // A pattern the tables do not know draws as the plain one.
    const int row = pattern >= 0 && pattern <= 2 ? pattern : 0;
    std::vector<GimmickWeight> weights;
    weights.reserve(std::size(kTypes));
    for (int i = 0; i < 7; ++i) {
        if (kTypes[i] == PHPDefine::kBattleGimmickTypeFriend2 && !withFriend) continue;
        weights.push_back({static_cast<PHPDefine::BattleGimmickType>(kTypes[i]), kWeights[row][i]});
    }
    return weights;
}

// Whole percents keep the factors exact (a float 1.15 x 1000 truncates to 1149).
int continuePercent(int continueCount) { return continueCount <= 6 ? 100 + 5 * continueCount : 130; }

// The target's result of an action, made when it has none yet.
ActionResultData* resultOf(EnemyBattleManager::ResultMap& results, BattleBase::CharaType charaType, int uniqueId) {
    return results.findOrAdd(charaType, uniqueId);
}

// The group an actor of that type attacks.
BattleBase::CharaType opponentOf(BattleBase::CharaType charaType) {
    switch (charaType) {
        case BattleBase::kCharaTypeOwnCommander:
        case BattleBase::kCharaTypeParty:
        case BattleBase::kCharaTypeFriend: return BattleBase::kCharaTypeEnemy;
        case BattleBase::kCharaTypeOpposingCommander:
        case BattleBase::kCharaTypeEnemy: return BattleBase::kCharaTypeParty;
        // A type with no opposing group has nobody to strike; target searches then find no one.
        default: return BattleBase::kCharaTypeNone;
    }
}

// The element an attacker of that element prefers to strike; none for any other element.
PHPDefine::CharacterElement favouredElementOf(PHPDefine::CharacterElement element) {
    // Indexed by the element's number: 1 prefers 4, 2 prefers 1, 3 prefers 2, 4 prefers 3, while 5
    // and 6 prefer each other. Slot 0 only fills the place before element 1.
    static const int kFavoured[] = {0, 4, 1, 2, 3, 6, 5};
    return element >= 1 && element <= 6 ? static_cast<PHPDefine::CharacterElement>(kFavoured[element])
                                        : PHPDefine::kCharacterElementNone;
}

bool isPlayerSide(BattleBase::CharaType charaType) {
    return BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer;
}

// How many combatants of a side the per-hit lists hold without the heap (more still fit).
constexpr size_t kSmallSide = 8;

int drawInt(int low, int high) {
    // Named once: every hit draws.
    static const engine::RandomSource::StreamHandle stream(BattleBase::kRandomStream);
    // Callers count on both bounds being possible results: drawInt(1, 2) picks between two
    // patterns, and drawInt(0, 99) < 30 is a 30 percent chance.
    return static_cast<int>(engine::RandomSource::shared().uniformInt(low, high, stream));
}

// The manager's own stream, for its shuffles: named once too.
const engine::RandomSource::StreamHandle& ownStream() {
    static const engine::RandomSource::StreamHandle stream(EnemyBattleManager::kOwnRandomStream);
    return stream;
}

// The kinds the ailment rolls tell apart: ordinary hits, a status skill's raises, the esoteric.
constexpr PHPDefine::CharacterSkillKind kSkillKindNormal = PHPDefine::kCharacterSkillKind1;
constexpr PHPDefine::CharacterSkillKind kSkillKindStatus = PHPDefine::kCharacterSkillKind5;
constexpr PHPDefine::CharacterSkillKind kSkillKindEsoteric = PHPDefine::kCharacterSkillKind6;

}  // namespace

std::string EnemyBattleManager::kSuspendedDataKey() { return qfn::settingAESKey(kSuspendedDataKeyRole); }

EnemyBattleManager::~EnemyBattleManager() { init(); }

// Empties everything the battle gathered, so that the same manager can take another one. The long
// init calls it first and the destructor calls it last.
void EnemyBattleManager::init() {
    revivalCount_.clear();
    deleteEnemyStatus();
    enemySkillCount_.clear();
    waveEncountKinds_.clear();
    dropChestData_.clear();
    dropChestDataBackUp_.clear();
    dropGoldData_.clear();
    continueCount_ = 0;
    // The wave number counts from 1, while battleNumMax_ starts at 0 because the long init raises
    // it once for each wave it stores.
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

// Loads a whole battle. The order inside matters: waves first, then the player's statuses, which
// enlarge the skill gauge, and only then the starting gauge amounts, which depend on the gauge's
// final size. Fighters for the first wave are not made here but in setBeginBattleData.
void EnemyBattleManager::init(const Waves& waves, const StatusMap& statuses, const CharacterStatus* friendStatus,
                              BattleBase::GimmickPattern gimmickPattern, int gimmickCorrectNum,
                              PHPDefine::CharacterElement stageElement, BattleBase::StageEffect buff,
                              BattleBase::StageEffect debuff, const ThemaSkillEffectInitData* themaSkillEffect,
                              const Conversations& conversations, const EsotericStatusMap& esotericStatuses,
                              const std::vector<int>& partyThemaIds,
                              const std::vector<std::vector<int>>& enemyThemaIdsByWave, int questLimit,
                              int speedChallenge, float initialSkillGaugeRatio) {
    // Clears first because the waves, encounter kinds and drop tables below are appended to;
    // without it a second battle would start behind the waves of the first.
    init();
    const StageEffectData stageEffect(stageElement, buff, debuff);
    stageEffectData_.reset(&stageEffect);

    // Each wave adds exactly one entry to waves_, waveEncountKinds_, dropChestData_ and
    // dropGoldData_, even a wave without enemies. That keeps index nowBattleNum_ - 1 pointing at
    // the same wave in all four.
    for (const Wave& wave : waves) {
        OwnedMap<int, EnemyStatus> enemies;
        PHPDefine::BattleEncountKind encountKind = static_cast<PHPDefine::BattleEncountKind>(0);
        ChestTable chests;
        GoldTable gold;
        std::map<BattleBase::CharaType, int> counts;
        for (const auto& [uniqueId, given] : wave) {
            // A null enemy is passed over whole: it leaves no status, no chest, no gold and no
            // count.
            if (!given) continue;
            // The stage effect goes onto the manager's copy; the caller's record stays as given.
            EnemyStatus* enemy = enemies.set(uniqueId, *given);
            reflectStageEffect(enemy);
            // With several special enemies in a wave, the last one walked gives the wave its kind;
            // a wave of ordinary enemies keeps 0.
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
        // The view count of a type is its largest number in any wave, not the sum: waves with 3, 5
        // and 4 enemies give 5.
        for (const auto& [charaType, count] : counts) {
            int& viewMax = editCharacterViewMax()[charaType];
            viewMax = std::max(viewMax, count);
        }
    }
    // Crediting a drop wipes it from the live table. This second copy is never wiped, so
    // getDropChestTypeByBackUp can still tell what a fallen enemy carried.
    dropChestDataBackUp_ = dropChestData_;

    // The maximum set here is only the starting size; each awakened party member below enlarges
    // it.
    editSkillGauge() = BattleValue<float>(BattleBase::kSkillGaugeDefault, 0.0f);
    for (const auto& [charaType, byId] : statuses) {
        setCharacterStatus(charaType, byId);
        editCharacterViewMax()[charaType] = static_cast<int>(statusesOf(charaType).size());
        for (const auto& [uniqueId, status] : statusesOf(charaType)) {
            // Enemies had their stage effect applied while the waves were stored, so only the
            // player's side is scaled here. The current values are then reset, since the fight
            // reads those and not the scaled base.
            if (BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer) {
                reflectStageEffect(status.get());
                status->setAttackValueDefault();
                status->setDefenseValueDefault();
                status->setSpeedValueDefault();
            }
            if (charaType == BattleBase::kCharaTypeParty && status->isAwake()) {
                editSkillGauge().max += BattleBase::kSkillGaugeAddValue;
            }
        }
    }
    // A friend with character id 0 counts as no friend. The stage effect is applied to a local
    // copy, leaving the caller's record as it was.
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

    // The theme's starting gauges are added here, after the loop over the statuses, because the
    // skill gauge has its final maximum only now.
    themaSkillEffect_.reset(themaSkillEffect);
    if (themaSkillEffect) {
        addSkillGauge(BattleBase::kSideTypePlayer, themaSkillEffect->getSkillGaugeInit());
        addEsotericGauge(themaSkillEffect->getEsotericGaugeInit());
    }
    // Added on top of what the theme gave, as a share of the full gauge: a ratio of 0.5 adds half
    // of the maximum.
    if (initialSkillGaugeRatio != 0.0f) {
        addSkillGauge(BattleBase::kSideTypePlayer, getSkillGauge().max * initialSkillGaugeRatio);
    }

    battleConversations_ = conversations;
    // The boss pairs arrive with an enemy's primary key as their value. It is swapped for the
    // encount_conversation_id of that enemy's row, since setBeginBattleData later looks these
    // pairs up by the value 0.
    auto boss = battleConversations_.find(static_cast<PHPDefine::BattleConversationType>(3));
    if (boss != battleConversations_.end()) {
        EnemyMaster::getOrCreate();
        for (auto& [value, conversationId] : boss->second) {
            value = EnemyMaster::_instance->getValueFromPrimaryKey(value)->encount_conversation_id();
        }
    }

    // A missing entry, a null pointer and an esoteric with id 0 all come out as null, so the
    // setter below sees one form of having none.
    auto esotericOf = [&esotericStatuses](BattleBase::SideType side) -> const EsotericStatus* {
        auto it = esotericStatuses.find(side);
        return it != esotericStatuses.end() && it->second && it->second->getEsotericId() != 0 ? it->second : nullptr;
    };
    setEsotericStatus(esotericOf(BattleBase::kSideTypePlayer), esotericOf(BattleBase::kSideTypeEnemy));

    themaSkillIds_.clear();
    themaSkillIds_[BattleBase::kSideTypePlayer] = partyThemaIds;
    enemyThemaSkillIds_ = enemyThemaIdsByWave;
    // The first wave's themes stand until setBeginBattleData puts those of its own wave in their
    // place. With no list at all the enemy side gets no entry, which resetThemaSkillStatus reads
    // as having no theme skills.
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

// Makes the current wave's enemies into fighters. The records in waves_ stay as they were loaded;
// damage and ailments go to the CharacterStatus copies made here. It must run once nowBattleNum_
// names the wave, as the enemies, their skills, themes and conversations are all picked by it.
void EnemyBattleManager::setBeginBattleData() {
    const OwnedMap<int, EnemyStatus>* wave = ofNowBattle(waves_, nowBattleNum_);
    std::map<BattleBase::CharaType, OwnedMap<int, CharacterStatus>> fighters;
    enemyCharaViewTypes_.clear();
    deleteNowBattleEnemySkill();
    isBoss_ = false;
    if (wave) {
        for (const auto& [uniqueId, enemy] : *wave) {
            // Equipment is built only for an enemy that gives or resists ailments; the others use
            // the shorter constructor.
            const bool plain = enemy->getAilmentGiveData().empty() && enemy->getAilmentRegistData().empty();
            fighters[enemy->getCharaType()].set(
                uniqueId, plain ? CharacterStatus(*enemy, 0) : CharacterStatus(*enemy, 0, enemy->fightEquipment()));
            enemyCharaViewTypes_[enemy->getCharaType()][uniqueId] = enemy->getViewType();
            isBoss_ = isBoss(BattleBase::kCharaTypeEnemy, uniqueId);
            // These patterns are the wave's own copies, because setEnemySkillWithCheck removes
            // them as they are used up. The entry is made even for an enemy without patterns; an
            // empty one is treated there like a missing one.
            auto& patterns = enemySkill_[uniqueId];
            for (const auto& [pattern, data] : enemy->getEnemySkillData()) {
                if (data) patterns.set(pattern, *data);
            }
        }
    }
    // Fighters are grouped by the enemy's own chara type, so a commander stored in the wave lands
    // in the commander's group and not among the ordinary enemies.
    for (const auto& [charaType, byId] : fighters) setCharacterStatus(charaType, byId.view());

    const EsotericStatusMap esoterics = getEsotericStatus();
    auto opposing = esoterics.find(BattleBase::kSideTypeEnemy);
    CharacterStatus* commander =
        getCharacterStatus(BattleBase::kCharaTypeOpposingCommander, BattleBase::kCommanderUniqueId);
    // Both values are needed: the base for later resets to default, and the current one because
    // the fighter was built before the esoteric's attack was put in.
    if (commander && opposing != esoterics.end() && opposing->second) {
        commander->setBaseAttack(opposing->second->getAttack());
        commander->setAttackValue(opposing->second->getAttack());
    }

    // Has to come after the fighters and their patterns are in place, as it reads both.
    setEnemySkillWithCheck();

    enemySkillCount_.clear();
    // A wave past the end of the list keeps the enemy themes already held. The bonuses need no
    // recount here in that case, since resolveActions recounts them before each action.
    if (const std::vector<int>* themaIds = ofNowBattle(enemyThemaSkillIds_, nowBattleNum_)) {
        themaSkillIds_[BattleBase::kSideTypeEnemy] = *themaIds;
        resetThemaSkillStatus();
    }

    createActionOrder(false, false);
    createGimmickData(getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCharacter));
    battleEndType_ = 0;

    setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(1), nowBattleNum_);
    // Looked up after the wave's own conversation, so a boss's entrance takes the place of the one
    // just set.
    if (isBoss_) {
        setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(3), 0);
        // endActionPhase raises this warning when two turns are left. With a challenge of two
        // turns that is already so at the start, before any turn has ended.
        if (getSpeedChallengeTurnMax() == 2) setIsTimeLimit(true);
    }
}

void EnemyBattleManager::createActionOrder(bool includeOwnCommander, bool includeOpposingCommander) {
    // With no character type named there is nobody to sort, and the order held is left alone.
    if (namesNoCharacterType()) return;
    editActionOrder() = BattleManagerBase::createActionOrder(includeOwnCommander, includeOpposingCommander, {});
}

// Draws the gimmicks for the coming turn, one place per character. It first draws how many places
// get one, then which places, then the kind for each. resolveActions uses them up from the front,
// one for each action it records.
void EnemyBattleManager::createGimmickData(int count) {
    GimmickTypes gimmicks;
    gimmicks.reserve(static_cast<size_t>(std::max(count, 0)));
    // Whether a friend is present decides two things: if the friend's weighted gimmick can be
    // drawn at all, and if one chosen place is reserved for the friend.
    const bool withFriend = getFriendCharacterStatus() != nullptr;
    const std::vector<GimmickWeight> weights = gimmickWeights(static_cast<int>(getGimmickPattern()), withFriend);
    int sum = 0;
    for (const GimmickWeight& entry : weights) sum += entry.weight;

    // A negative count becomes 0. Both bounds below are then 0 as well, nothing is chosen and the
    // list comes out empty.
    count = std::max(count, 0);
    auto& random = engine::RandomSource::shared();
    // The correct number comes from the quest's row: its sum with the count may not wrap.
    const int lower = std::min(count, std::max(1, BattleArithmetic::add(gimmickCorrectNum_, count / 4)));
    const int upper = std::min(count, std::max(1, BattleArithmetic::add(gimmickCorrectNum_, count / 2)));
    // For 10 characters and a correct number of 1, lower is 1 + 10 / 4 = 3 and upper is 1 + 10 / 2
    // = 6, so 3 to 6 of the ten places carry a gimmick. Both bounds are at least 1 while there is
    // anybody, and at most the count.
    const int slots = drawInt(lower, upper);
    std::vector<int> shuffled(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) shuffled[static_cast<size_t>(i)] = i;
    random.shuffle(shuffled, ownStream());
    // Kept in shuffled order, not sorted: the front element is thus a random place, and the loop
    // below gives that one to the friend.
    const std::vector<int> chosen(shuffled.begin(), shuffled.begin() + std::min(slots, count));

    bool friendDrawn = false;
    for (int i = 0; i < count; ++i) {
        PHPDefine::BattleGimmickType type = PHPDefine::kBattleGimmickTypeNone;
        // In this mode every place gets the friend's first gimmick and the chosen places do not
        // matter.
        if (gimmickMode_ == kGimmickModeFriendOnly) {
            type = PHPDefine::kBattleGimmickTypeFriend1;
        } else if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) {
            type = PHPDefine::kBattleGimmickTypeNone;
        } else if (withFriend && i == chosen.front()) {
            // With a friend present, one chosen place has this gimmick for certain, whatever the
            // weights say.
            type = PHPDefine::kBattleGimmickTypeFriend1;
        } else {
            // As the tables are walked, the top roll (r = sum) finds no gimmick.
            int roll = drawInt(1, sum);
            for (const GimmickWeight& entry : weights) {
                // A gimmick is found once the roll goes below 0, not at 0. In the first row a roll
                // of 249 becomes -1 and gives type 1, while 250 becomes 0, goes on to the next
                // weight of 200 and gives type 2.
                roll -= entry.weight;
                if (roll < 0) {
                    type = entry.type;
                    break;
                }
            }
            // The friend's second gimmick appears at most once in a turn; further draws of it turn
            // into the first one.
            if (type == PHPDefine::kBattleGimmickTypeFriend2) {
                if (friendDrawn) type = PHPDefine::kBattleGimmickTypeFriend1;
                friendDrawn = true;
            }
        }
        gimmicks.push_back(type);
    }
    setGimmickTypes(gimmicks);
}

// Gives each living member of both sides the bonus of its side's theme skills. The bonus rests on
// how many living members share a theme, so a fall can change it for the others; resolveActions
// therefore calls this before each action.
void EnemyBattleManager::resetThemaSkillStatus() {
    for (BattleBase::CharaType charaType : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy}) {
        const OwnedMap<int, CharacterStatus>& statuses = statusesOf(charaType);
        static const std::vector<int> noSkills;
        // A side that has no entry is handled like one with an empty list, so it still gets the
        // neutral bonus and does not keep an old one.
        auto ids = themaSkillIds_.find(BattleBase::getSideType(charaType));
        const std::vector<int>& skillIds = ids == themaSkillIds_.end() ? noSkills : ids->second;
        if (skillIds.empty()) {
            // A side without theme skills: every member has the neutral bonus, whatever its themes.
            static const ThemaSkillEffectStatus neutral = ThemaUtils::getStatusValue({}, {}, {});
            for (const auto& [uniqueId, status] : statuses) {
                if (status->getIsExist()) status->setThemaStatus(neutral);
            }
            continue;
        }
        // Counts themes over the living only. Three standing members with theme 7 give
        // themaCount[7] = 3, and after one of them falls the next run gives 2.
        std::map<int, int> themaCount;
        for (const auto& [uniqueId, status] : statuses) {
            if (!status->getIsExist()) continue;
            for (int themaId : status->getThemaIds()) ++themaCount[themaId];
        }
        // The bonus depends on the combatant only through its themes: it runs once per set of
        // themes (this runs before every action, and most combatants share theirs).
        std::vector<std::pair<const std::set<int>*, ThemaSkillEffectStatus>> byThemes;
        // Second pass, because every member has to be counted before any bonus can be worked out.
        // The list points at theme sets held by the statuses and is only good for this pass.
        for (const auto& [uniqueId, status] : statuses) {
            if (!status->getIsExist()) continue;
            const std::set<int>& themaIds = status->getThemaIds();
            auto known = std::find_if(byThemes.begin(), byThemes.end(),
                                      [&themaIds](const auto& entry) { return *entry.first == themaIds; });
            if (known == byThemes.end()) {
                byThemes.emplace_back(&themaIds, ThemaUtils::getStatusValue(skillIds, themaCount, themaIds));
                known = byThemes.end() - 1;
            }
            status->setThemaStatus(known->second);
        }
    }
}

// Looks for the pair of this type whose value matches and makes its conversation the current one.
// Each pair is used once. The result says whether a positive script id is held after the call; a
// type that has no pairs left returns false straight away.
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
        // Removing the pair is what keeps a conversation from being started a second time. The
        // type's entry goes with its last pair, so the check at the top ends later calls early.
        pairs.erase(match);
        if (pairs.empty()) battleConversations_.erase(entry);
    }
    return getConversationScriptId() > 0;
}

// Decided from the current wave's record and not from the fighter: an enemy is a boss when its
// encounter kind is not 0. The player's side is ruled out first, because unique ids alone do not
// tell the sides apart.
bool EnemyBattleManager::isBoss(BattleBase::CharaType charaType, int uniqueId) const {
    if (BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer) return false;
    const EnemyStatus* enemy = getNowBattleEnemy(uniqueId);
    return enemy && enemy->getEncountKind() != 0;
}

void EnemyBattleManager::deleteEnemyStatus() { waves_.clear(); }

void EnemyBattleManager::deleteNowBattleEnemySkill() { enemySkill_.clear(); }

// Scales one stat of a combatant whose element the stage favours or hampers: an attack of 500
// becomes 550 with the buff and 450 with the debuff. The buff is tested first. It changes the base
// values and their copies for good, so it must run once per record; a second call would scale the
// scaled values.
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
    // For any other element the kind is still none, and scaleBaseStat leaves the stats alone.
    status->scaleBaseStat(kind, percent);
    return kind;
}

// Every loss of HP goes through here. It returns false only for the hit that brings a standing
// combatant down, and true when it still stands, was down already or is null, so a caller can
// credit a fall exactly when it sees false.
bool EnemyBattleManager::setDamage(CharacterStatus* status, int uniqueId, int damage, BattleBase::SideType side) {
    if (!status) return true;
    // Read before the damage is taken; afterwards a fresh fall could not be told from a hit on
    // someone already down.
    const bool wasDown = !status->getIsExist();
    status->subHp(damage);
    if (status->getHp() > 0 || wasDown) return true;

    int& downCount = editTotalDownCount()[side];
    // Falls are counted per side, not per combatant, and the count sets the wait for revival: each
    // fall of a side makes the next wait as long or longer. The count stops at kCountMax.
    downCount = std::min(downCount + 1, kCountMax);
    // Asked before setDie, so that the answer does not hang on what setDie resets.
    const bool takesAllDown = status->getDownTriggerAllDown();
    status->setDie(getRevivalTurn(downCount));
    if (takesAllDown) {
        for (const auto& [otherId, other] : statusesOf(status->getCharaType())) {
            if (otherId == uniqueId || other.get() == status || !other->getIsExist()) continue;
            // Fells the rest of the group with damage equal to their full HP. The recursion ends
            // because each combatant it reaches is down afterwards and is then passed over. The
            // results of these calls are dropped; callers find such falls by comparing snapshots
            // of who was alive.
            setDamage(other.get(), otherId, other->getHpMax(), side);
        }
    }
    return false;
}

int EnemyBattleManager::getRevivalTurn(int downCount) {
    // Turns to wait by the side's number of falls: the first costs 2, the fourth 7, and the tenth
    // and all later ones 30.
    static const int kTurns[] = {2, 3, 5, 7, 10, 13, 16, 20, 25, 30};
    if (downCount < 1) return 0;
    return kTurns[std::min(downCount, 10) - 1];
}

int EnemyBattleManager::getRevivalHp(const CharacterStatus* status) const {
    if (!status) return 0;
    auto it = revivalCount_.find(BattleBase::getSideType(status->getCharaType()));
    const int revivals = it == revivalCount_.end() ? 0 : it->second;
    static const int kPercents[] = {90, 80, 75, 50};
    // The share of maximum HP shrinks with each earlier revival of the side: 90 percent for the
    // first, then 80, 75, and 50 from the fourth on. With 1000 maximum HP the first revival gives
    // 900. The count must be raised after this is read, as performAction does.
    const int percent = kPercents[std::clamp(revivals, 0, 3)];
    return BattleArithmetic::percentOf(status->getHpMax(), percent);
}

void EnemyBattleManager::addRevivalCount(BattleBase::SideType side) {
    int& count = revivalCount_[side];
    count = std::min(count + 1, kCountMax);
}

// Writes into a result whether a combatant stands and how long its revival takes, and for a fall
// settles what follows from it: its place in the order, the esoteric gauge or the drops. A fall
// must be passed in once, which creditFalls sees to with its snapshot.
void EnemyBattleManager::new_resultFunc(ResultMap& results, size_t orderPosition, BattleBase::CharaType charaType,
                                        int uniqueId, bool fell, int& esotericGain) {
    const CharacterStatus* status = getCharacterStatus(charaType, uniqueId);
    if (!status) return;
    ActionResultData* result = resultOf(results, charaType, uniqueId);
    result->setExistData(status->getIsExist(), status->getRevivalTurn());
    if (!fell) return;

    OwnedList<ActionOrder>& order = editActionOrder();
    // Takes away the fallen one's next entry so that it does not act. The search starts behind the
    // running action, because removing an earlier entry would shift the positions resolveActions
    // counts by.
    for (size_t index = orderPosition + 1; index < order.size(); ++index) {
        const ActionOrder* entry = order.at(index);
        if (entry->getCharaType() == charaType && entry->getUniqueId() == uniqueId) {
            order.erase(index);
            break;
        }
    }
    // A fall on the player's side feeds the esoteric gauge and has no drops; only falls on the
    // other side reach creditDrops.
    if (BattleBase::getSideType(charaType) == BattleBase::kSideTypePlayer) {
        esotericGain += BattleBase::kEsotericGaugeGainDown;
        return;
    }
    // The wave number counts from 1 and the tables from 0; the max keeps a number below 1 from
    // wrapping round when it is made unsigned.
    const auto [chest, gold] = creditDrops(static_cast<size_t>(std::max(nowBattleNum_, 1) - 1), uniqueId);
    result->setDropData(chest, gold);
}

// Judges the battle by the party and the enemies alone; commanders do not count. A group without
// members counts as down. Both sides down is tested before a win or a loss, or that case could
// never be returned.
BattleBase::ResultType EnemyBattleManager::checkBattleResult() const {
    auto allDown = [this](BattleBase::CharaType charaType) {
        for (const auto& [uniqueId, status] : statusesOf(charaType)) {
            if (status->getIsExist()) return false;
        }
        return true;
    };
    const bool partyDown = allDown(BattleBase::kCharaTypeParty);
    const bool enemiesDown = allDown(BattleBase::kCharaTypeEnemy);
    if (partyDown && enemiesDown) return BattleBase::kResultTypeBoth;
    if (enemiesDown) return BattleBase::kResultTypeWin;
    if (partyDown) return BattleBase::kResultTypeLose;
    // Comes after the tests for a win, so enemies felled on the last allowed turn still win the
    // battle.
    if (getQuestLimitType() == BattleBase::kQuestLimitTypeTurn && getLimitTurn() == 0) {
        return BattleBase::kResultTypeLose;
    }
    return BattleBase::kResultTypeNone;
}

// Closes a won wave: type 1 means another wave follows and type 2 that this was the last. With
// three waves, winning the second gives 1 and moves on to number 3, and winning the third gives 2
// and leaves the number as it is.
void EnemyBattleManager::setBattleEndType() {
    if (nowBattleNum_ + 1 > battleNumMax_) {
        battleEndType_ = 2;
        return;
    }
    battleEndType_ = 1;
    ++nowBattleNum_;
    // The battle turn starts again with each wave, while the turn count goes on through the whole
    // battle.
    setBattleTurn(0);
    // The party goes into the next wave without its ailments and without a stored underwater
    // attack. Its HP is not touched here.
    for (const auto& [uniqueId, status] : statusesOf(BattleBase::kCharaTypeParty)) {
        status->deleteAilmentData();
        status->setUnderWaterAttack(false);
    }
}

// Brings the party back after a loss, stronger with each continue. The count has to go up before
// the percent is taken: the first continue gives 105 percent, the sixth 130, and later ones stay
// at 130.
void EnemyBattleManager::continueRessurection() {
    continueCount_ = std::min(continueCount_ + 1, kContinueCountMax);
    const int percent = continuePercent(continueCount_);
    for (const auto& [uniqueId, status] : statusesOf(BattleBase::kCharaTypeParty)) {
        status->setBaseStatsFromCopies(percent);
        // The fight reads the current values: they follow the stronger base, or a continue
        // would only add HP.
        status->setAttackValueDefault();
        status->setDefenseValueDefault();
        status->setSpeedValueDefault();
        status->revival(0);
    }
    editSkillGauge().current = getSkillGauge().max;
    // With the falls forgotten, revival waits begin at 2 turns again. The number of revivals is
    // kept, so the HP a revival gives does not go back up.
    editTotalDownCount().clear();
    // Half of the quest's turns are given back: a limit of 20 leaves 10.
    setLimitTurn(BattleArithmetic::roundToInt(getLimitTurnMax() * 0.5));
}

float EnemyBattleManager::getResurrectionValue() const { return continuePercent(continueCount_) / 100.0f; }

PHPDefine::BattleEncountKind EnemyBattleManager::getBossTypeByNowBattle() const {
    const PHPDefine::BattleEncountKind* kind = ofNowBattle(waveEncountKinds_, nowBattleNum_);
    return kind ? *kind : static_cast<PHPDefine::BattleEncountKind>(0);
}

// Reads the backup table, so the answer stays the same after the enemy's chest has been credited.
BattleBase::ChestType EnemyBattleManager::getDropChestTypeByBackUp(int uniqueId) const {
    const ChestTable* chests = ofNowBattle(dropChestDataBackUp_, nowBattleNum_);
    if (!chests) return BattleBase::kChestTypeNone;
    auto it = chests->find(uniqueId);
    return it == chests->end() ? BattleBase::kChestTypeNone : it->second;
}

int EnemyBattleManager::getDropGold(int uniqueId) const {
    // This is the live table, unlike the one for chests above: gold that has been credited reads
    // as 0.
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

// Hands out pointers into enemySkill_, which last only until a pattern is spent or the next wave
// is set up.
EnemyBattleManager::SkillPatterns EnemyBattleManager::getNowBattleEnemySkill(int uniqueId) const {
    auto it = enemySkill_.find(uniqueId);
    return it == enemySkill_.end() ? SkillPatterns() : it->second.view();
}

const EnemyStatus* EnemyBattleManager::getNowBattleEnemy(int uniqueId) const {
    const OwnedMap<int, EnemyStatus>* wave = ofNowBattle(waves_, nowBattleNum_);
    return wave ? wave->find(uniqueId) : nullptr;
}

// Books the chest and gold of one enemy and clears their entries on the way, so calling it twice
// for the same enemy adds nothing the second time. Someone carrying 120 gold returns 120 first and
// 0 afterwards. A wave index past either table, or an unknown id, returns no chest and 0 gold.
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
    // Only a real chest is counted, or enemies without one would fill up the count of the none
    // type.
    if (chest != BattleBase::kChestTypeNone) {
        std::map<BattleBase::ChestType, int> counts = getChestDropCount();
        ++counts[chest];
        setChestDropCount(counts);
    }
    setTotalDropGold(getTotalDropGold() + gold);
    return {chest, gold};
}

// The saved file carries no drops, so the totals are built again from the tables the long init
// loaded. It needs the wave number and the fighters' HP to be restored already.
void EnemyBattleManager::rebuildDropsOnRestore() {
    // Earlier waves were won, so every enemy of theirs fell; of the saved wave only those the
    // file saved at HP 0. Each drop is credited once: its table entry is zeroed as it goes.
    const size_t current = static_cast<size_t>(std::max(nowBattleNum_, 1) - 1);
    for (size_t wave = 0; wave < current && wave < waves_.size(); ++wave) {
        for (const auto& [uniqueId, enemy] : waves_[wave]) creditDrops(wave, uniqueId);
    }
    for (const auto& [uniqueId, status] : statusesOf(BattleBase::kCharaTypeEnemy)) {
        if (!status->getIsExist()) creditDrops(current, uniqueId);
    }
}

std::string EnemyBattleManager::getSuspendedDataPath() {
    MainteDataManager::getOrCreate();
    // The path is made from the build version and the master data's last date, so it changes when
    // either of them does. The two functions below take an empty path to mean that there is no
    // file.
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

// Collects what a restore cannot get from the quest's own data: the battle's counters and gauges,
// the state of each combatant and the friend. Waves, drops, themes and conversations are not in
// it; those come from init when the battle is loaded again.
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
            // Unique ids and chara types are written as decimal text, which is how
            // setSuspendedDataOnlyCharacter reads them back. Any other form of key would be passed
            // over there.
            ofType[std::to_string(uniqueId)] = SuspendedBattleFile::fromStatus(*status);
        }
        characters[std::to_string(static_cast<int>(charaType))] = ofType;
    }
    engine::ValueMap root = {{kDataKeyBattleData, battleData}, {kDataKeyCharacterStatus, characters}};
    // The key is left out when there is no friend.
    if (const CharacterStatus* support = getFriendCharacterStatus()) {
        root[kDataKeyFriendStatus] = SuspendedBattleFile::fromFriend(*support);
    }
    return root;
}

// Restores the counters and gauges. It must follow the long init, which sets the gauge's maximum
// and the number of waves that the clamps below use, and it must come before the saved wave is set
// up, since it decides which wave that is.
void EnemyBattleManager::setSuspendedDataOnlyBase(const engine::ValueMap& battleData) {
    // An empty map means there is nothing to restore, and the battle stays as init left it instead
    // of having its counters set to 0.
    if (battleData.empty()) return;
    auto value = [&battleData](const char* key) -> const engine::Value& {
        // A missing key yields a null value, so one absent field does not stop the others from
        // being read.
        auto it = battleData.find(key);
        return it == battleData.end() ? engine::Value::null() : it->second;
    };
    editTotalDownCount() =
        SuspendedBattleFile::countsFromMap<BattleBase::SideType>(value(kDataKeyTotalDownCount).asValueMap());
    // Held to the gauge's present size, which the party's awakened members decide; a larger saved
    // amount is cut down to it.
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

// Puts the saved state onto the fighters of the saved wave. Keys that are not decimal numbers are
// passed over, and so are combatants the wave does not have. Run it after setSuspendedDataOnlyBase
// and setBeginBattleData.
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
    // Has to wait for the loop above: which enemies of this wave had fallen is read from their
    // restored state.
    rebuildDropsOnRestore();
    // The order made with the wave was based on fresh fighters; it is made again from the restored
    // ones.
    createActionOrder(false, false);
}

// Replaces the friend by the saved one, or leaves none for an empty map. The gimmicks are drawn
// again afterwards, because the weights and the reserved place depend on a friend being there.
void EnemyBattleManager::setSuspendedDataOnlyFriend(const engine::ValueMap& friendStatus) {
    deleteFriendCharacterStatus();
    if (!friendStatus.empty()) {
        const std::unique_ptr<CharacterStatus> support = SuspendedBattleFile::toFriend(friendStatus);
        setFriendCharacterStatus(support.get());
    }
    createGimmickData(getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCharacter));
}

// damage and hits

int EnemyBattleManager::calculateDamage(int attack, int defense, float multiplier, float elementCorrect,
                                        int extraDefense) {
    // A negative factor gives 0 outright and draws no random number. Everything that passes this
    // line deals at least 1.
    if (attack < 0 || multiplier < 0.0f || elementCorrect < 0.0f) return 0;
    // A negative defense counts as none: at -800 in all the curve would divide by 0, and below
    // it a weaker guard would make the hit weaker.
    const double g = static_cast<double>(std::max(defense, 0)) + std::max(extraDefense, 0);
    // Defense weakens the hit twice, by the fraction and by the tenth taken off at the end. Attack
    // 1000 at multiplier 1 against g = 0 gives 1000; against g = 1000 it gives 1000 * 5000 / 9000
    // - 100, about 456. The result can go below 0 for a weak attack, which the floor of 1 further
    // down catches.
    const double base = attack * static_cast<double>(multiplier) * (g + 4000.0) / (5.0 * g + 4000.0) - g / 10.0;
    double damage = base * static_cast<double>(elementCorrect);
    // A spread of up to 5 percent either way, in whole percents: a hit of 1000 lands between 950
    // and 1050.
    const int spread = drawInt(-5, 5);
    // An infinite hit (a multiplier text beyond reason) stays infinite rather than NaN.
    if (std::isfinite(damage)) damage += damage * spread / 100.0;
    // Also an infinite multiplier against no attack (NaN) deals the least.
    if (!(damage >= 1.0)) damage = 1.0;
    return BattleArithmetic::roundToInt(damage);
}

// The factor an element gives to damage. A disadvantage halves it at any level, while the
// attacker's element level counts only for an advantage: level 3 gives 1.8. An advantage with a
// level outside 1 to 4 falls through to 1.0, as does a neutral pairing.
float EnemyBattleManager::getElementCorrect(PHPDefine::CharacterElement attacker, int elementLevel,
                                            PHPDefine::CharacterElement target) {
    const int affinity = BattleBase::getElementAffinity(attacker, target);
    if (affinity < 0) return 0.5f;
    if (affinity > 0) {
        switch (elementLevel) {
            case 1: return 1.5f;
            case 2: return 1.65f;
            case 3: return 1.8f;
            case 4: return 2.0f;
            default: break;
        }
    }
    return 1.0f;
}

// A combo needs the target's element ailment and an attacker of the one element that goes with it:
// earth on a burn, thunder on a freeze, water on a paralysis, fire on a bind. new_damageFunc ends
// the ailment with the hit, so an ailment is good for one combo.
BattleBase::ComboType EnemyBattleManager::getComboType(PHPDefine::CharacterElement attacker,
                                                       const ElementAilment* targetAilment) {
    if (attacker == PHPDefine::kCharacterElementNone || !targetAilment) return BattleBase::kComboTypeNone;
    switch (targetAilment->getType()) {
        case ElementAilment::kTypeBurn:
            return attacker == PHPDefine::kCharacterElementEarth ? BattleBase::kComboTypeBurn : BattleBase::kComboTypeNone;
        case ElementAilment::kTypeFreeze:
            return attacker == PHPDefine::kCharacterElementThunder ? BattleBase::kComboTypeFreeze
                                                                   : BattleBase::kComboTypeNone;
        case ElementAilment::kTypeParalysis:
            return attacker == PHPDefine::kCharacterElementWater ? BattleBase::kComboTypeParalysis
                                                                 : BattleBase::kComboTypeNone;
        case ElementAilment::kTypeBind:
            return attacker == PHPDefine::kCharacterElementFire ? BattleBase::kComboTypeBind : BattleBase::kComboTypeNone;
        default: return BattleBase::kComboTypeNone;
    }
}

bool EnemyBattleManager::getCritical(int criticalValue, BattleBase::ComboType combo) {
    // A combo hit is never critical as well, and no number is drawn for it.
    if (combo != BattleBase::kComboTypeNone) return false;
    // The draw runs from 0 to 99: a value of 30 hits on 0 to 29, 100 or more hits on every draw,
    // and 0 or less on none.
    return drawInt(0, 99) < criticalValue;
}

// Overkill means striking down someone already weak with far more than was needed. The HP passed
// in must be that from before the hits. With a maximum of 1000, a target at 100 HP that takes 501
// counts; one at 101 HP does not, nor does a total of 500.
bool EnemyBattleManager::isOverKill(int damage, const BattleValue<int>& hp) {
    if (hp.max >= 1 && BattleArithmetic::percent(hp.current, hp.max) > 10.0) return false;
    return BattleArithmetic::percentOf(hp.max, 50) < damage;
}

// Plays all the hits of one attacker on one target, writes each into the target's result and
// returns their total. Gauge gains are added to the caller's counters, not to the gauges, and
// killed is only ever set to true here, so the caller has to start it as false. A missing attacker
// or target deals 0.
int EnemyBattleManager::new_damageFunc(ResultMap& results, CharacterStatus* attacker, BattleBase::CharaType targetType,
                                       int targetId, int hitCount, float multiplier, bool isSkill, GaugeGains gains,
                                       int extraDefense, int& esotericGain, float& skillGaugeGain, bool& killed) {
    CharacterStatus* target = getCharacterStatus(targetType, targetId);
    if (!attacker || !target) return 0;
    ActionResultData* result = resultOf(results, targetType, targetId);
    // The HP before the first hit, which the overkill test needs; it would not do to read it at
    // the moment of the fall.
    const BattleValue<int> before(target->getHpMax(), target->getHp());
    const BattleBase::SideType side = BattleBase::getSideType(targetType);
    // Capped before use, because the multiplier is divided by this number below. A count of 0 or
    // less plays no hit at all.
    hitCount = std::min(hitCount, kHitCountMax);
    // Summed in 64 bits, since many large hits can pass the int range; the totals handed out are
    // clamped.
    int64_t cumulative = 0;
    result->reserveHitData(static_cast<size_t>(std::max(hitCount, 0)));
    // The attacker's values hang on its own HP, which only its own hits could change: read once
    // unless it strikes itself.
    const bool selfHit = attacker == target;
    const int attackerAttack = attacker->getAttackValue();
    const int attackerCritical = attacker->getCriticalValue();
    for (int i = 0; i < hitCount; ++i) {
        // Read anew for every hit, as the hit before may have changed the target.
        const int defense = target->getDefenseValue();
        const float elementCorrect = getElementCorrect(attacker->getCurrentElement(), attacker->getCurrentElementLevel(),
                                                       target->getCurrentElement());
        // A skill never makes a combo. Since each hit clears the target's element ailment further
        // down, only the first hit of an ordinary attack finds one to use.
        const BattleBase::ComboType combo =
            isSkill ? BattleBase::kComboTypeNone
                    : getComboType(attacker->getCurrentElement(), target->getAilmentManager()->getElement());
        const bool critical = getCritical(selfHit ? attacker->getCriticalValue() : attackerCritical, combo);
        const bool ignoresDefense =
            combo == BattleBase::kComboTypeFreeze || combo == BattleBase::kComboTypeBind || critical;
        // Half of the defense counts: 2000 guards like 1000. A critical hit, a freeze combo and a
        // bind combo leave none of it. The extra defense is passed on separately and stays in
        // force even then.
        const int defenseUsed = ignoresDefense ? 0 : BattleArithmetic::roundToInt(defense * 0.5);
        // The multiplier is shared out among the hits: 3 hits at 1.5 strike with 0.5 each. Defense
        // is applied to every hit anew, so many small hits lose more to it than one large one.
        int damage = calculateDamage(selfHit ? attacker->getAttackValue() : attackerAttack, defenseUsed,
                                     multiplier / static_cast<float>(hitCount),
                                     elementCorrect, extraDefense);
        // The target's ailments count only for an attacker whose equipment raises damage by them.
        static const std::vector<PHPDefine::AilmentWholeType> kNoAilments;
        damage = attacker->getDamage(damage, target->getKind(), target->getCurrentElement(),
                                     attacker->getEquipment().getAilmentDamage().empty() ? kNoAilments
                                                                                          : target->getAilmentWholeTypes());
        // Put after all the bonuses so that nothing can raise the damage again. The hit itself
        // still counts: it ends the element ailment, earns gauge and is recorded with 0.
        if (target->checkSpecialAilment(BattleBase::kSpecialAilmentTypeDamageNullification)) damage = 0;
        // The combo has been read: the hit ends the element ailment.
        target->resetElementAilment();
        // The first hit has its own gauge rate and the later ones another. Attackers outside the
        // player's side come with rates of 0, so their hits add only what the struck target itself
        // earns from being damaged.
        float gain = (i == 0 ? gains.first : gains.second) + target->getAddSkillGaugeByDamage();
        // True here means that this very hit brought the target down. Hits that follow on a fallen
        // target are still played and recorded, but setDamage reports no second fall, so kills and
        // overkills count once.
        const bool fell = !setDamage(target, targetId, damage, side);
        cumulative += damage;
        const int total = BattleArithmetic::clampToInt(cumulative);
        if (fell) {
            // Judged by the total of the hits so far, not by the last hit alone.
            if (isPlayerSide(attacker->getCharaType()) && isOverKill(total, before)) {
                setOverKillCount(BattleArithmetic::add(getOverKillCount(), 1));
                gain += attacker->getAddSkillGaugeByOverKill();
                esotericGain = BattleArithmetic::add(esotericGain, attacker->getAddEsotericGaugeByOverKill());
            }
            killed = true;
            // Kills are counted by the kind of the attacker, and only for party members; those of
            // a friend or a commander are left out.
            if (attacker->getCharaType() == BattleBase::kCharaTypeParty) {
                int& kill = editCharaKindKillCountMap()[attacker->getKind()];
                kill = BattleArithmetic::add(kill, 1);
                if (isSkill) setKillWithSkill(BattleArithmetic::add(getKillWithSkill(), 1));
            }
        }
        if (critical) esotericGain = BattleArithmetic::add(esotericGain, BattleBase::kEsotericGaugeGainDown);
        // Built after the damage is taken, so the record shows the HP this hit left and the
        // running total up to it.
        result->addHitData(HitData(damage, total, critical, combo, gain, BattleValue<int>(target->getHpMax(), target->getHp())));
        skillGaugeGain += gain;
    }
    if (!isSkill) result->setDamageEffectData(attacker->getCurrentElement(), attacker->getEquipmentKind());
    return BattleArithmetic::clampToInt(cumulative);
}

// An actor's own gauge gains with the bonuses for the way it strikes. Nobody but the player's side
// earns any. A sum below 0 is raised to 0, so a penalty can cancel the gain but never drain the
// gauge.
EnemyBattleManager::GaugeGains EnemyBattleManager::gaugeGainsOf(const CharacterStatus* actor, float firstBonus,
                                                                float laterBonus) {
    if (!actor || !isPlayerSide(actor->getCharaType())) return {0.0f, 0.0f};
    const GaugeGains own = actor->getSkillGaugeGainValue();
    return {std::max(own.first + firstBonus, 0.0f), std::max(own.second + laterBonus, 0.0f)};
}

// An ordinary attack from start to end. It picks the targets, then for each one deals the hits,
// rolls the weapon's ailments and settles reflection, self damage and healing, and at the end
// rolls once for ailments the actor gives itself. The results are keyed by target; what happens to
// the actor goes into actorResult.
EnemyBattleManager::ResultMap EnemyBattleManager::getActionResultByAttack(
    ActionResultData& actorResult, int actorId, CharacterStatus* actor, ActionMap& actions, int preferredTarget,
    std::set<int>& targets, int& firstTarget, int targetCount, int hitCount, int extraDefense,
    BattleBase::AttackType& attackType, int& esotericGain, float& skillGaugeGain, int damagePercent) {
    ResultMap results;
    if (!actor) return results;
    const BattleBase::CharaType actorType = actor->getCharaType();
    const BattleBase::CharaType targetType = opponentOf(actorType);
    double baseMultiplier = 1.0;
    // A stored underwater attack is used up here: whatever the usual number of hits, it lands one
    // at double strength.
    if (actor->getUnderWaterAttack()) {
        actor->setUnderWaterAttack(false);
        hitCount = 1;
        baseMultiplier = 2.0;
    }
    // Also fills in firstTarget when it was 0, which the loop below needs in order to know who
    // takes the full damage.
    targets = getTargetUniqueId(targetCount, actor->getCurrentElement(), targetType, preferredTarget, firstTarget,
                                actorId, actorType);
    if (targets.empty()) return results;
    attackType = targets.size() == 1 ? BattleBase::kAttackType1 : BattleBase::kAttackType2;
    const GaugeGains gains = gaugeGainsOf(actor, kAttackGaugeGainFirst, kAttackGaugeGainLater);
    // The equipment record never changes once made, so the rolls may read its table directly.
    const EquipmentStatus::AilmentGiveMap others = actor->getEquipment().getAilmentGiveDataOthers();
    for (int targetId : targets) {
        // Only the first target takes the full hit, the others damagePercent of it: at 60 percent
        // they are struck with 0.6, or 1.2 in an underwater attack.
        const bool full = targetId == firstTarget || firstTarget == 0;
        const float multiplier = static_cast<float>(full ? baseMultiplier : baseMultiplier * damagePercent / 100.0);
        bool killed = false;
        const int damage = new_damageFunc(results, actor, targetType, targetId, hitCount, multiplier, false, gains,
                                          extraDefense, esotericGain, skillGaugeGain, killed);
        // Comes after the damage, so the new ailment is not cleared by the hits that brought it,
        // and a target they felled gets none. There is one round of rolls per hit.
        new_ailmentFunc(resultOf(results, targetType, targetId), actions, targetType, targetId, hitCount, others,
                        kSkillKindNormal);
        actionResultSpecial(actorResult, actorId, actor, getCharacterStatus(targetType, targetId), damage, hitCount,
                            killed);
    }
    // One roll per attack, however many targets or hits there were, written into the actor's own
    // result.
    if (actor->getEquipment().hasAilmentGiveDataSelf()) {
        new_ailmentFunc(&actorResult, actions, actorType, actorId, 1, actor->getEquipment().getAilmentGiveDataSelf(),
                        kSkillKindNormal);
    }
    return results;
}

// enemy skills and targets

bool EnemyBattleManager::drawWeighted(const EnemySkillData::Skills& skills, int draw, unsigned& skillId) {
    // The walk stops at "0 or below", so the first entry covers weight + 1 of the draws.
    int64_t left = draw;
    // With weights 300 and 700, a draw of 0 to 300 takes the first skill and 301 to 1000 the
    // second. The 64-bit remainder cannot wrap on large weights.
    for (const auto& [id, weight] : skills) {
        left -= weight;
        if (left <= 0) {
            skillId = id;
            return true;
        }
    }
    // Weights that add up to less than the draw choose nothing: with 400 in all, a draw of 401 or
    // more ends here and leaves skillId as it was.
    return false;
}

// Patterns 1 to 5 are bands of HP without gaps or overlaps, each including its upper end: exactly
// 75 percent belongs to pattern 2 and not to 1. At 0 percent none applies. Patterns 6 and 7 go by
// the turn count of the whole battle, which a new wave does not reset.
bool EnemyBattleManager::isEnemySkillPatternEnabled(PHPDefine::EnemySkillPattern pattern, double hpPercent) const {
    switch (static_cast<int>(pattern)) {
        case 1: return hpPercent > 75.0 && hpPercent <= 100.0;
        case 2: return hpPercent > 50.0 && hpPercent <= 75.0;
        case 3: return hpPercent > 25.0 && hpPercent <= 50.0;
        case 4: return hpPercent > 10.0 && hpPercent <= 25.0;
        case 5: return hpPercent > 0.0 && hpPercent <= 10.0;
        case 6: return getTurnCount() == 3;
        case 7: return getTurnCount() == 7;
        default: return false;
    }
}

// Chooses the skill each living enemy will use this turn, or none. In a boss wave a chance by turn
// decides; elsewhere each enemy walks its patterns until one fires. createEnemyActionData then
// turns a held skill into a skill action, so this must run before it.
void EnemyBattleManager::setEnemySkillWithCheck() {
    // Percent by the turn within the wave, counted from 0: none on the first turn, 25 on the
    // second, 35 on the third, then 50. From the seventh turn on the index is past the table and
    // no boss skill is drawn.
    static const int kBossChance[] = {0, 25, 35, 50, 50, 50};
    constexpr int kBossSkillsPerTurn = 2;
    const auto kBossPattern = static_cast<PHPDefine::EnemySkillPattern>(0);
    const bool bossWave = static_cast<int>(getBossTypeByNowBattle()) == kEncountKindBoss;
    int count = 0;
    for (const auto& [uniqueId, status] : statusesOf(BattleBase::kCharaTypeEnemy)) {
        if (!status->getIsExist()) continue;
        // Drops the choice of the turn before, so an enemy that draws nothing now makes an
        // ordinary attack.
        status->setSkillData(nullptr);
        auto entry = enemySkill_.find(uniqueId);
        if (entry == enemySkill_.end() || entry->second.empty()) continue;

        if (bossWave) {
            const int turn = getBattleTurn();
            // Goes on with the next enemy and does not leave the loop, because the others still
            // need their old skill cleared.
            if (count >= kBossSkillsPerTurn || turn < 0 || turn >= static_cast<int>(std::size(kBossChance))) continue;
            if (drawInt(1, 100) > kBossChance[turn]) continue;
            const EnemySkillData* first = entry->second.find(kBossPattern);
            if (!first || first->getData().empty()) continue;
            // A boss takes the first skill of its pattern; the weights play no part.
            status->setSkillData(enemySkillOf(first->getData().front().first));
            // A boss uses one skill in a wave.
            enemySkill_.erase(entry);
            ++count;
            continue;
        }

        const double hpPercent = status->getHpPercent();
        OwnedMap<PHPDefine::EnemySkillPattern, EnemySkillData>& patterns = entry->second;
        // Walked as held: the walk ends at the one pattern it may drop.
        for (const auto& [pattern, data] : patterns) {
            // The patterns are tried in key order and the first to pass condition, rate and draw
            // ends the search, so at most one skill is chosen per enemy.
            if (!isEnemySkillPatternEnabled(pattern, hpPercent)) continue;
            // The rate is per thousand: 300 passes on draws of 0 to 299.
            if (drawInt(0, 999) >= data->getRate()) continue;
            unsigned skillId = 0;
            if (!drawWeighted(data->getData(), drawInt(0, 999), skillId)) continue;
            // A pattern of one skill fires once a wave.
            if (data->getData().size() == 1) {
                // Copied first, since pattern refers to the key inside the entry that is about to
                // be erased. The break below leaves the loop before the walk could step on from
                // it.
                const PHPDefine::EnemySkillPattern spent = pattern;
                patterns.erase(spent);
            }
            // A drawn id of 0 means no skill this time; the pattern counts as used all the same.
            if (skillId != 0) status->setSkillData(enemySkillOf(skillId));
            ++count;
            break;
        }
    }
}

// Makes each enemy skill once and keeps it for later turns. The kept ones are thrown away when the
// stamp of the skill master's rows changes, as they were built from the old rows. Take a copy of
// what is returned and do not hold the reference: such a change clears the map.
const SkillData& EnemyBattleManager::enemySkillOf(unsigned skillId) {
    // The neutral factors never change: made once, not for every skill of every battle.
    static const SkillUtils::SkillCorrectMap neutral = SkillUtils::getInitSkillCorrectMap();
    const uint64_t stamp = CharacterSkillMaster::getOrCreate()->rowsStamp();
    if (stamp != enemySkillsStamp_) {
        enemySkillsMade_.clear();
        enemySkillsStamp_ = stamp;
    }
    auto made = enemySkillsMade_.find(skillId);
    if (made == enemySkillsMade_.end()) made = enemySkillsMade_.emplace(skillId, SkillData(skillId, 1, false, neutral)).first;
    return made->second;
}

// Turns the state of each enemy into its action for the turn. A fallen or disabled enemy gets the
// disabled action and is still entered, one that holds a skill uses it, and the rest attack. The
// target 0 means no preference and leaves the choice to the target search.
OwnedMap<int, ActionData> EnemyBattleManager::createEnemyActionData() const {
    OwnedMap<int, ActionData> actions;
    for (const auto& [uniqueId, status] : statusesOf(BattleBase::kCharaTypeEnemy)) {
        BattleBase::ActionType type = BattleBase::kActionTypeAttack;
        if (!status->getIsExist() || status->isDisabledActionAilment()) {
            type = BattleBase::kActionTypeDisabled;
        } else if (status->getSkill() && status->getSkill()->getSkillId() != 0) {
            type = BattleBase::kActionTypeSkill;
        }
        actions.set(uniqueId, ActionData(type, 0));
    }
    return actions;
}

// Picks up to count targets in one of three ways: for support, by lot, or by favoured element and
// attack priority. The set returned is in id order, so it does not show who was picked first;
// firstTarget does. It is filled only when it comes in as 0, except that a valid preferred target
// replaces it.
std::set<int> EnemyBattleManager::getTargetUniqueIdBase(bool deadTargets, int count, PHPDefine::CharacterElement element,
                                                        BattleBase::CharaType targetType, int preferredTarget,
                                                        int& firstTarget, const std::set<int>& exclude, int actorId,
                                                        BattleBase::CharaType actorType, bool support, bool atRandom) {
    // Every hit asks for its targets: they are gathered in a list on the stack (a side is a
    // handful of combatants) and made a set once.
    boost::container::small_vector<int, kSmallSide> picked;
    auto taken = [&picked](int uniqueId) { return std::find(picked.begin(), picked.end(), uniqueId) != picked.end(); };
    auto take = [&picked, &firstTarget, count](int uniqueId) {
        picked.push_back(uniqueId);
        if (firstTarget == 0) firstTarget = uniqueId;
        // Tested after the take: a count of 0 or less still takes one.
        return static_cast<int>(picked.size()) >= count;
    };
    auto made = [&picked]() {
        std::sort(picked.begin(), picked.end());
        return std::set<int>(picked.begin(), picked.end());
    };
    const bool ownSide = BattleBase::getSideType(targetType) == BattleBase::getSideType(actorType);
    const OwnedMap<int, CharacterStatus>& side = statusesOf(targetType);
    // The support way also serves a skill with target count 0 aimed at the actor's own side.
    if (support || (count == 0 && actorId >= 1 && ownSide)) {
        // A count below 1 means the actor itself. It is returned without a look at whether it
        // stands, and firstTarget is left alone.
        if (count < 1) return {actorId};
        for (const auto& [uniqueId, status] : side) {
            // Passes over whoever is not in the wanted state: with deadTargets false the fallen
            // are skipped, for a heal; with true the living are, for a revival.
            if (status->getIsExist() == deadTargets) continue;
            if (take(uniqueId)) break;
        }
        return made();
    }

    // An enemy decides by an even draw on each call whether to strike at random or by priority,
    // whatever the caller asked for. For the others the caller's flag decides and nothing is
    // drawn.
    const bool random = BattleBase::getSideType(actorType) == BattleBase::kSideTypeEnemy ? drawInt(1, 100) > 50 : atRandom;
    if (random) {
        std::vector<int> candidates;
        candidates.reserve(side.size());
        for (const auto& [uniqueId, status] : side) {
            if (status->getEnabledTarget()) candidates.push_back(uniqueId);
        }
        engine::RandomSource::shared().shuffle(candidates, ownStream());
        for (int uniqueId : candidates) {
            // Only this random way looks at the excluded ids.
            if (exclude.count(uniqueId) != 0) continue;
            if (take(uniqueId)) break;
        }
        return made();
    }

    // The player's choice comes first if it can still be struck; otherwise the attack passes to
    // the ranking below and is not lost.
    if (preferredTarget != 0 && getEnabledTarget(targetType, preferredTarget)) {
        picked.push_back(preferredTarget);
        firstTarget = preferredTarget;
        if (static_cast<int>(picked.size()) >= count) return made();
    }
    // The favoured element's candidates come first; each group by attack priority, ties kept in
    // unique-id order. A side is a handful of combatants: an insertion sort, stable and without
    // the merge sort's buffer.
    const PHPDefine::CharacterElement favoured = favouredElementOf(element);
    boost::container::small_vector<std::pair<bool, AttackPriority>, kSmallSide> ranked;
    const auto before = [](const std::pair<bool, AttackPriority>& a, const std::pair<bool, AttackPriority>& b) {
        // False sorts behind true, so all candidates of the favoured element stand before the
        // others whatever their priority.
        if (a.first != b.first) return a.first;
        return AttackPriority::sort(a.second, b.second);
    };
    for (const auto& [uniqueId, status] : side) {
        if (!status->getEnabledTarget()) continue;
        const bool isFavoured = favoured != PHPDefine::kCharacterElementNone && status->getElement() == favoured;
        ranked.emplace_back(isFavoured, AttackPriority(uniqueId, status->getAttackPriority(), status->getHp()));
        // Moves the newcomer forward past each one it beats. An equal is not passed, so of two
        // alike the one with the lower id stays in front.
        for (size_t i = ranked.size() - 1; i > 0 && before(ranked[i], ranked[i - 1]); --i) std::swap(ranked[i], ranked[i - 1]);
    }
    for (const auto& [isFavoured, candidate] : ranked) {
        // The preferred target is ranked with the rest and must not be taken twice, or it would
        // use up two of the count.
        if (taken(candidate.getUniqueId())) continue;
        if (take(candidate.getUniqueId())) break;
    }
    return made();
}

std::set<int> EnemyBattleManager::getTargetUniqueId(int count, PHPDefine::CharacterElement element,
                                                    BattleBase::CharaType targetType, int preferredTarget,
                                                    int& firstTarget, int actorId, BattleBase::CharaType actorType) {
    return getTargetUniqueIdBase(false, count, element, targetType, preferredTarget, firstTarget, {}, actorId, actorType,
                                 false, false);
}

// For the player's side this is a draw among all who can be struck. The preferred target is handed
// on, but the random way does not read it.
std::set<int> EnemyBattleManager::getTargetUniqueIdAtRandom(int count, BattleBase::CharaType targetType,
                                                            int preferredTarget, int& firstTarget,
                                                            const std::set<int>& exclude, int actorId,
                                                            BattleBase::CharaType actorType) {
    return getTargetUniqueIdBase(false, count, PHPDefine::kCharacterElementNone, targetType, preferredTarget,
                                 firstTarget, exclude, actorId, actorType, false, true);
}

// For heals, revivals and similar effects: it asks for the first of the side's members in id order
// that are in the wanted state, without any random draw.
std::set<int> EnemyBattleManager::getTargetUniqueIdSupport(bool deadTargets, int count, BattleBase::CharaType actorType,
                                                           int actorId, BattleBase::CharaType targetType,
                                                           int& firstTarget) {
    return getTargetUniqueIdBase(deadTargets, count, PHPDefine::kCharacterElementNone, targetType, 0, firstTarget, {},
                                 actorId, actorType, true, false);
}

bool EnemyBattleManager::getEnabledTarget(BattleBase::CharaType charaType, int uniqueId) const {
    const CharacterStatus* status = getCharacterStatus(charaType, uniqueId);
    return status && status->getEnabledTarget();
}

// skills, ailments, support and specials

void EnemyBattleManager::AilmentFuncData::setGiveData(int rate, int turns, int value,
                                                      PHPDefine::AilmentWholeType wholeType) {
    AilmentGiveData::mergeInto(giveData_, rate, turns, value, wholeType);
}

// Uses the actor's skill. The whole plan is made before it is carried out, so every part of the
// skill has chosen its targets before any of the planned damage lands. Without an actor or a skill
// the results are empty.
EnemyBattleManager::ResultMap EnemyBattleManager::getActionResultBySkill(ActionResultData& actorResult, int actorId,
                                                                         CharacterStatus* actor, ActionMap& actions,
                                                                         size_t orderPosition, int preferredTarget,
                                                                         int& firstTarget, int extraDefense,
                                                                         int& esotericGain, float& skillGaugeGain) {
    if (!actor || !actor->getSkill()) return ResultMap();
    const SkillData& skill = *actor->getSkill();
    const GaugeGains gains = gaugeGainsOf(actor, kSkillGaugeGainFirst, kSkillGaugeGainLater);
    DamageTable damage;
    AilmentTable ailment;
    SupportTable support;
    buildSkillTables(damage, ailment, support, actorId, actor, orderPosition, skill.getValues(), preferredTarget,
                     firstTarget);
    actor->setSkillCoolTime(skill.getCoolTime());
    return applySkillTables(damage, ailment, support, &actorResult, actorId, actor, actions,
                            static_cast<PHPDefine::CharacterSkillKind>(skill.getKind()), extraDefense, gains,
                            esotericGain, skillGaugeGain);
}

// Uses the esoteric of the actor's side. It goes through the same tables as a skill, but hands on
// no result for the actor, which is how applySkillTables knows it.
EnemyBattleManager::ResultMap EnemyBattleManager::getActionResultByEsoteric(int actorId, CharacterStatus* actor,
                                                                            ActionMap& actions, size_t orderPosition,
                                                                            int preferredTarget, int& firstTarget) {
    if (!actor) return ResultMap();
    const EsotericStatus* esoteric = findEsotericStatus(BattleBase::getSideType(actor->getCharaType()));
    if (!esoteric) return ResultMap();
    const std::vector<SkillDataValue>& values = esoteric->getValues();
    DamageTable damage;
    AilmentTable ailment;
    SupportTable support;
    buildSkillTables(damage, ailment, support, actorId, actor, orderPosition, values, preferredTarget, firstTarget);
    if (const SkillData* skill = actor->getSkill()) actor->setSkillCoolTime(skill->getCoolTime());
    // The esoteric's hits earn the gauges nothing.
    int esotericGain = 0;
    float skillGaugeGain = 0.0f;
    // The null in the place of the actor's result marks the esoteric: no reflection, self damage
    // or equipment ailments follow. The extra defense a friend may lend is 0 here.
    return applySkillTables(damage, ailment, support, nullptr, actorId, actor, actions, kSkillKindEsoteric, 0,
                            {0.0f, 0.0f}, esotericGain, skillGaugeGain);
}

void EnemyBattleManager::buildSkillTables(DamageTable& damage, AilmentTable& ailment, SupportTable& support,
                                          int actorId, CharacterStatus* actor, size_t orderPosition,
                                          const std::vector<SkillDataValue>& values, int preferredTarget,
                                          int& firstTarget) {
    // Several parts of one skill may shift speeds. They only raise this flag, and the order is
    // sorted once after the last of them.
    bool reorder = false;
    // All parts share firstTarget, so the first part to find a target sets it for those after it.
    for (const SkillDataValue& value : values) {
        createSkillValueResultData(damage, ailment, support, actorId, actor, orderPosition, &value, reorder,
                                   preferredTarget, firstTarget);
    }
    // Sorts only what comes after the running action; the entries up to it have been played and
    // their positions must hold.
    if (reorder) editActionOrder().sortFrom(orderPosition + 1, &ActionOrder::sortSpeedAsc);
}

// Carries out the plan: damage first, then ailments, then support. Ailments are thus rolled only
// on those who survived the damage, and a heal is added to the HP the hits left.
EnemyBattleManager::ResultMap EnemyBattleManager::applySkillTables(
    const DamageTable& damage, const AilmentTable& ailment, const SupportTable& support, ActionResultData* actorResult,
    int actorId, CharacterStatus* actor, ActionMap& actions, PHPDefine::CharacterSkillKind kind, int extraDefense,
    GaugeGains gains, int& esotericGain, float& skillGaugeGain) {
    const bool isEsoteric = actorResult == nullptr;
    ResultMap results;
    // The tables are the skill's plan, which the hits below never change: walked as held.
    damage.forEach([&](BattleBase::CharaType charaType, int uniqueId, const DamageFuncData& hits) {
        if (!getCharacterStatus(charaType, uniqueId)) return;
        // Makes the result even if no hit is played, so that the target shows up in the record of
        // the action.
        resultOf(results, charaType, uniqueId);
        bool killed = false;
        // An esoteric is passed on as not being a skill: its hits may make combos, and its kills
        // are not added to the kills made with skills.
        const int dealt = new_damageFunc(results, actor, charaType, uniqueId, hits.getHitCount(), hits.getMultiplier(),
                                         !isEsoteric, gains, extraDefense, esotericGain, skillGaugeGain, killed);
        if (!isEsoteric) {
            actionResultSpecial(*actorResult, actorId, actor, getCharacterStatus(charaType, uniqueId), dealt,
                                hits.getHitCount(), killed);
        }
    });
    ailment.forEach([&](BattleBase::CharaType charaType, int uniqueId, const AilmentFuncData& entry) {
        if (!getCharacterStatus(charaType, uniqueId)) return;
        // A copy, because the equipment's ailments are merged in below and the table itself must
        // stay as it was planned.
        AilmentFuncData gives = entry;
        // The equipment's ailments are meant for others, so a skill on the actor's own group does
        // not carry them.
        if (!isEsoteric && charaType != actor->getCharaType()) {
            for (const auto& [wholeType, give] : actor->getEquipment().getAilmentGiveDataOthers()) {
                gives.setGiveData(give->getRate(), give->getTurn(), give->getValue(), give->getWholeType());
            }
        }
        new_ailmentFunc(resultOf(results, charaType, uniqueId), actions, charaType, uniqueId, gives.getRollCount(),
                        gives.getGiveData(), kind);
    });
    support.forEach([&](BattleBase::CharaType charaType, int uniqueId, const SupportFuncData& heal) {
        if (!getCharacterStatus(charaType, uniqueId)) return;
        new_supportFunc(resultOf(results, charaType, uniqueId), charaType, uniqueId, heal.getValue(), heal.getRevive());
    });
    // As with an ordinary attack, the actor's own ailments are rolled once at the very end.
    if (!isEsoteric) {
        if (actor->getEquipment().hasAilmentGiveDataSelf()) {
            new_ailmentFunc(actorResult, actions, actor->getCharaType(), actorId, 1,
                            actor->getEquipment().getAilmentGiveDataSelf(), kSkillKindNormal);
        }
    }
    return results;
}

// Works out by how much an up or down changes one stat, according to the kind of effect. The stat
// is 0 for attack, 1 for defense and 2 for speed, and x is the number the skill gives for it. An
// amount of 0 means that the stat is left alone.
int EnemyBattleManager::statusListAmount(int kind, int stat, int x, const CharacterStatus* actor,
                                         const CharacterStatus* target, BattleBase::CharaType targetType,
                                         const ValueText& condition) const {
    auto statOf = [stat](const CharacterStatus* status) {
        return stat == 0 ? status->getAttackValue() : stat == 1 ? status->getDefenseValue() : status->getSpeedValue();
    };
    switch (kind) {
        case 200:
        case 201: return x;
        case 202: {
            // Grows with the HP lost, in whole percents: at 40 percent HP and x = 3 the amount is
            // 60 * 3 = 180, and at full HP it is 0.
            const int64_t missing = 100 - static_cast<int64_t>(BattleArithmetic::truncToInt(target->getHpPercent()));
            return BattleArithmetic::clampToInt(missing * x);
        }
        case 203: {
            // The flag lets the first value in as it is, even a negative one; starting from 0
            // alone would hide that.
            bool any = false;
            int highest = 0;
            for (const auto& [uniqueId, status] : statusesOf(targetType)) {
                highest = any ? std::max(highest, statOf(status.get())) : statOf(status.get());
                any = true;
            }
            // The amount is x percent of the group's highest value: 20 with a highest value of 150
            // gives 30.
            return BattleArithmetic::percentOf(x, highest);
        }
        // All or nothing: the target's stat has to reach its own threshold, which stands one place
        // after the stat's number in the condition.
        case 204: return statOf(target) >= condition.getInt(static_cast<size_t>(stat) + 1) ? x : 0;
        case 205: {
            const BattleBase::CharaType own = actor->getCharaType();
            const int64_t members = static_cast<int64_t>(getCharacterStatus(own).size()) + getDownCharacterNumByCharaType(own);
            return BattleArithmetic::clampToInt(members * x);
        }
        case 206: {
            // The bonus shrinks once enough of the actor's group are down. With x = 200 and a
            // second condition of 30 it drops to 140 from that point on, and it never goes below
            // 0.
            const bool weakened = getDownCharacterNumByCharaType(actor->getCharaType()) >= condition.getInt(0);
            const int reduction = weakened ? BattleArithmetic::roundToInt(x * static_cast<double>(condition.getInt(1)) / 100.0) : 0;
            return std::max(0, BattleArithmetic::clampToInt(static_cast<int64_t>(x) - reduction));
        }
        default: return 0;
    }
}

// Plans one part of a skill. Damage, ailments, heals and revivals go into the tables for later,
// but instant defeats, speed shifts, resets and cures take effect at once. A combatant that only
// has something done to it directly still gets an ailment entry, empty if need be, because the
// entries of the tables are what makes a result appear in the record.
void EnemyBattleManager::createSkillValueResultData(DamageTable& damage, AilmentTable& ailment, SupportTable& support,
                                                    int actorId, CharacterStatus* actor, size_t orderPosition,
                                                    const SkillDataValue* value, bool& reorder, int preferredTarget,
                                                    int& firstTarget) {
    if (!actor || !value) return;
    const BattleBase::CharaType actorType = actor->getCharaType();
    const BattleBase::CharaType targetType = value->getTarget(actorType);
    const int count = value->getTargetCount();
    const int number = value->getCount();
    const ValueText& text = value->getValueParts();
    const ValueText& condition = value->getSubValueParts();
    const BattleBase::SideType targetSide = BattleBase::getSideType(targetType);
    // A lambda and not a list made in advance, since choosing targets can draw random numbers and
    // set firstTarget; a part that needs no targets must do neither.
    auto targets = [&]() {
        return getTargetUniqueId(count, actor->getCurrentElement(), targetType, preferredTarget, firstTarget, actorId,
                                 actorType);
    };
    auto supportTargets = [&](bool dead) {
        return getTargetUniqueIdSupport(dead, count, actorType, actorId, targetType, firstTarget);
    };
    auto ailmentOf = [&ailment, targetType](int uniqueId) -> AilmentFuncData& {
        return *ailment.findOrAdd(targetType, uniqueId);
    };
    // Fells someone with damage equal to its full HP. Going through setDamage counts the fall and
    // sets the wait for revival. The drops follow later, when creditFalls compares who was alive.
    auto defeat = [this, targetType, targetSide](int uniqueId) {
        if (CharacterStatus* target = getCharacterStatus(targetType, uniqueId)) {
            setDamage(target, uniqueId, target->getHpMax(), targetSide);
        }
    };
    // A charge reset: the combatant's speed bonus leaves its later entries of the order.
    auto resetCharge = [&](int uniqueId) {
        CharacterStatus* target = getCharacterStatus(targetType, uniqueId);
        if (!target) return;
        // Read before the reset, as the same amount has to be taken back from the order below.
        const float speed = target->getOrderSpeed();
        target->resetSkillValueWithStatus();
        if (speed != 0.0f) {
            const OwnedList<ActionOrder>& order = editActionOrder();
            for (size_t index = orderPosition + 1; index < order.size(); ++index) {
                ActionOrder* entry = order.at(index);
                if (entry->getCharaType() != targetType || entry->getUniqueId() != uniqueId) continue;
                // Later entries of this turn still carry the shift that was given to them; the
                // same amount with the sign turned brings them back.
                entry->addSpeed(-speed);
                reorder = true;
            }
        }
        // Makes an empty entry so that the combatant gets a result.
        ailmentOf(uniqueId);
    };

    const int kind = value->getEffectKind();
    switch (kind) {
        case 100: {
            const float multiplier = value->getValueNumber() * actor->getSkillDamageCorrect();
            for (int uniqueId : targets()) {
                DamageFuncData* entry = damage.findOrAdd(targetType, uniqueId);
                // Adds to what is there already, so two damage parts aimed at the same target end
                // up in one entry.
                entry->add(number, multiplier);
            }
            break;
        }
        case 200:
        case 201:
        case 202:
        case 203:
        case 204:
        case 205:
        case 206: {
            static const PHPDefine::AilmentWholeType kStats[] = {PHPDefine::kAilmentWholeTypeAttack,
                                                                 PHPDefine::kAilmentWholeTypeDefense,
                                                                 PHPDefine::kAilmentWholeTypeSpeed};
            for (int uniqueId : targets()) {
                const CharacterStatus* target = getCharacterStatus(targetType, uniqueId);
                if (!target) continue;
                // This kind works only on targets whose character kind is listed in the condition;
                // empty parts are passed over, as they name no kind.
                if (kind == 201) {
                    const std::vector<std::string>& kinds = condition.parts();
                    const bool listed = std::any_of(kinds.begin(), kinds.end(), [target](const std::string& part) {
                        return !part.empty() && ValueText::toInt(part) == static_cast<int>(target->getKind());
                    });
                    if (!listed) continue;
                }
                AilmentFuncData& entry = ailmentOf(uniqueId);
                entry.setRollCount(number);
                // The text holds the turns, the rate, one number not read here, and then the
                // amounts for attack, defense and speed in places 3 to 5.
                for (int stat = 0; stat < 3; ++stat) {
                    const int x = text.getInt(static_cast<size_t>(stat) + 3);
                    const int amount = statusListAmount(kind, stat, x, actor, target, targetType, condition);
                    if (amount != 0) entry.setGiveData(text.getInt(1), text.getInt(0), amount, kStats[stat]);
                }
            }
            break;
        }
        case 300:
            for (int uniqueId : supportTargets(false)) {
                // The friend acts under id 0, so a heal it aims at itself stops here.
                if (uniqueId == 0) break;
                const CharacterStatus* target = getCharacterStatus(targetType, uniqueId);
                if (!target) continue;
                // As the Part computes it: 29 % of 100 HP heals 28.
                const int heal = BattleArithmetic::truncToInt(text.getInt(0) / 100.0 * target->getHpMax());
                // Replaces an earlier entry: with two heals for the same target, the later part
                // counts.
                support.set(targetType, uniqueId, SupportFuncData(heal, false));
            }
            break;
        case 400:
            for (int uniqueId : targets()) defeat(uniqueId);
            break;
        case 401:
        case 402: {
            std::set<int> exclude;
            // Kind 401 spares the actor when the skill is aimed at its own group; 402 makes no
            // such exception.
            if (kind == 401 && targetType == actorType) exclude.insert(actorId);
            const std::set<int> chosen =
                getTargetUniqueIdBase(false, count, PHPDefine::kCharacterElementNone, targetType, 0, firstTarget,
                                      exclude, actorId, actorType, false, true);
            // The effect needs at least two victims; a lone candidate is left standing.
            if (chosen.size() >= 2) {
                for (int uniqueId : chosen) defeat(uniqueId);
            }
            break;
        }
        // Only marks the actor. The fall comes in applyTurnStart, at the turn its skill's cool
        // time runs out.
        case 403: actor->setSkillEndDown(true); break;
        // While this is set, the actor's fall takes its whole group down in setDamage.
        // applyTurnStart lifts it when the cool time ends.
        case 404: actor->setDownTriggerAllDown(true); break;
        case 500:
            // Asks for the fallen, as only they can be revived. The HP they return with is a
            // percent of their maximum.
            for (int uniqueId : supportTargets(true)) {
                const CharacterStatus* target = getCharacterStatus(targetType, uniqueId);
                if (!target) continue;
                support.set(targetType, uniqueId,
                            SupportFuncData(BattleArithmetic::percentOf(target->getHpMax(), text.getInt(0)), true));
            }
            break;
        case 600: {
            // The text holds the whole type, the turns, the rate and the value, in this order.
            const int wholeType = text.getInt(0);
            for (int uniqueId : targets()) {
                const CharacterStatus* target = getCharacterStatus(targetType, uniqueId);
                if (!target) continue;
                const auto type = static_cast<PHPDefine::AilmentWholeType>(wholeType);
                // Converted here while the target is at hand: a poison of 5 percent on 2000
                // maximum HP becomes 100.
                const int amount = getAilmentValue(type, text.getInt(3), target);
                AilmentFuncData& entry = ailmentOf(uniqueId);
                entry.setRollCount(number);
                // Only the ailments there are: an unknown whole type gives nothing.
                if (wholeType >= PHPDefine::kAilmentWholeTypeBurn &&
                    wholeType <= PHPDefine::kAilmentWholeTypeDamageNullification) {
                    entry.setGiveData(text.getInt(2), text.getInt(1), amount, type);
                }
            }
            break;
        }
        case 700: {
            // Chosen before the check below, so firstTarget is set even if nobody is left to act
            // this turn.
            const std::set<int> chosen = targets();
            const OwnedList<ActionOrder>& order = editActionOrder();
            if (orderPosition + 1 >= order.size()) break;
            const float shift = value->getValueNumber();
            for (size_t index = orderPosition + 1; index < order.size(); ++index) {
                ActionOrder* entry = order.at(index);
                if (entry->getCharaType() != targetType || chosen.count(entry->getUniqueId()) == 0) continue;
                if (CharacterStatus* target = getCharacterStatus(targetType, entry->getUniqueId())) {
                    // Remembered on the status as well as on the entry, because a charge reset
                    // later in the turn reads it there to undo the shift. The turn start sets it
                    // back to 0.
                    target->addOrderSpeed(shift);
                }
                entry->addSpeed(shift);
                reorder = true;
                ailmentOf(entry->getUniqueId());
            }
            break;
        }
        case 800:
            for (int uniqueId : supportTargets(false)) resetCharge(uniqueId);
            break;
        case 801: {
            // The walk does not stop at the first match. Statuses are walked in id order, so of
            // the living with an attack above 0 the one with the highest id is reset.
            int chosen = 0;
            bool found = false;
            for (const auto& [uniqueId, status] : statusesOf(targetType)) {
                if (!status->getIsExist() || status->getAttackValue() <= 0) continue;
                chosen = uniqueId;
                found = true;
            }
            if (found) resetCharge(chosen);
            break;
        }
        case 900:
            for (int uniqueId : supportTargets(false)) {
                if (CharacterStatus* target = getCharacterStatus(targetType, uniqueId)) {
                    target->resetElementAndOthersAilment();
                }
                // The cure has been done above; this entry gives no ailment and is there for the
                // result.
                ailmentOf(uniqueId).setRollCount(1);
            }
            break;
        case 1000:
        case 1100: {
            const auto type = kind == 1000 ? PHPDefine::kAilmentWholeTypeAilmentGuard
                                           : PHPDefine::kAilmentWholeTypeDamageNullification;
            for (int uniqueId : supportTargets(false)) {
                AilmentFuncData& entry = ailmentOf(uniqueId);
                entry.setRollCount(1);
                // Given at a rate of 100, so it fails only where the target resists it.
                entry.setGiveData(100, text.getInt(0), 0, type);
            }
            break;
        }
        default: break;
    }
}

// Rolls for each ailment, puts those that succeed on the target and writes them into the result.
// Someone who has fallen gets none. It is used for weapons, skills and the actor's own ailments
// alike; kind only decides how an up is shown.
void EnemyBattleManager::new_ailmentFunc(ActionResultData* result, ActionMap& actions, BattleBase::CharaType charaType,
                                         int uniqueId, int rollCount, const AilmentGiveMap& giveData,
                                         PHPDefine::CharacterSkillKind kind) {
    CharacterStatus* target = getCharacterStatus(charaType, uniqueId);
    if (!result || !target || !target->getIsExist()) return;
    const EquipmentStatus::AilmentValueMap& resistances = target->getEquipment().getAilmentRegistData();
    std::map<PHPDefine::AilmentWholeType, std::pair<int, int>> chosen;
    rollCount = std::min(rollCount, kRollCountMax);
    for (int roll = 0; roll < rollCount; ++roll) {
        for (const auto& [wholeType, give] : giveData) {
            // An ailment that has succeeded is not rolled again, so more rolls raise its chance
            // but never its strength or its turns.
            if (!give || chosen.count(wholeType) != 0) continue;
            // Resistance is taken straight off the rate: 30 against a resistance of 10 leaves 20,
            // which succeeds on draws of 0 to 19. Below 0 it counts as 0.
            auto resistance = resistances.find(wholeType);
            const int64_t chance =
                static_cast<int64_t>(give->getRate()) - (resistance == resistances.end() ? 0 : resistance->second);
            // The extra turn is eaten by the next turn start.
            if (drawInt(0, 99) < std::max<int64_t>(chance, 0)) {
                chosen[wholeType] = {BattleArithmetic::add(give->getTurn(), 1), give->getValue()};
            }
        }
    }

    // Collects what was really taken on, for the result; the target itself may hold older ailments
    // besides.
    AilmentManager given;
    bool elementGiven = false;
    for (const auto& [wholeType, turnsAndValue] : chosen) {
        // At -1 the target does not accept this ailment, so neither its status nor the result
        // changes.
        if (target->checkNewAilmentData(wholeType) == -1) continue;
        const auto [turns, amount] = turnsAndValue;
        switch (wholeType) {
            case PHPDefine::kAilmentWholeTypeSkillSeal:
            case PHPDefine::kAilmentWholeTypePoison: {
                // Turns the whole type into the group's own numbering from 1: the seal becomes 1.
                // This needs the whole types of a group to stand next to each other in their enum.
                const OthersAilment ailment(turns, amount, wholeType - PHPDefine::kAilmentWholeTypeSkillSeal + 1);
                target->setOthersAilment(ailment);
                given.setOthersAilment(ailment);
                result->setSubEffect(wholeType == PHPDefine::kAilmentWholeTypeSkillSeal ? PHPDefine::kSubEffectTypeSkillSeal
                                                                                        : PHPDefine::kSubEffectTypePoison);
                break;
            }
            case PHPDefine::kAilmentWholeTypeAttack:
            case PHPDefine::kAilmentWholeTypeDefense:
            case PHPDefine::kAilmentWholeTypeSpeed:
            case PHPDefine::kAilmentWholeTypeCritical: {
                const StatusAilment ailment(turns, amount, wholeType - PHPDefine::kAilmentWholeTypeAttack + 1);
                target->setStatusAilment(ailment);
                given.setStatusAilment(ailment);
                // A negative amount is shown as a down whatever gave it. Only an up is told apart
                // by whether a status skill gave it.
                result->setSubEffect(amount < 0            ? PHPDefine::kSubEffectTypeStatusDown
                                     : kind == kSkillKindStatus ? PHPDefine::kSubEffectTypeStatusBySkill
                                                            : PHPDefine::kSubEffectTypeStatusUp);
                break;
            }
            case PHPDefine::kAilmentWholeTypeAilmentGuard:
            case PHPDefine::kAilmentWholeTypeDamageNullification: {
                const SpecialAilment ailment(turns, amount, wholeType - PHPDefine::kAilmentWholeTypeAilmentGuard + 1);
                target->setSpecialAilment(ailment);
                given.setSpecialAilment(ailment);
                break;
            }
            case PHPDefine::kAilmentWholeTypeBurn:
            case PHPDefine::kAilmentWholeTypeFreeze:
            case PHPDefine::kAilmentWholeTypeParalysis:
            case PHPDefine::kAilmentWholeTypeBind: {
                // An element ailment on someone charging a skill also costs it its action.
                const int state = target->getSkillState();
                if (state == CharacterStatus::kSkillStateChargeBegin || state == CharacterStatus::kSkillStateCharging) {
                    // The charge is broken: the action of this turn is gone.
                    if (ActionData* action = actions.find(charaType, uniqueId)) {
                        action->setActionType(BattleBase::kActionTypeDisabled);
                    } else {
                        // Without an entry one is added, so that an actor still to come this turn
                        // finds the disabled action.
                        actions.set(charaType, uniqueId, ActionData(BattleBase::kActionTypeDisabled, 0));
                    }
                }
                const ElementAilment ailment(turns, getAilmentValue(wholeType, amount, target), wholeType);
                target->setElementAilment(ailment);
                given.setElementAilment(ailment);
                elementGiven = true;
                // The cast works because the sub effects for the four element ailments share the
                // numbers of their whole types.
                result->setSubEffect(static_cast<PHPDefine::SubEffectType>(wholeType));
                break;
            }
            default: break;
        }
    }
    // Written only if one was given now, so an element ailment noted in this result earlier is not
    // overwritten by an empty one. The same holds for the ups and downs two lines below.
    if (elementGiven) result->setElementAilmentData(given.getElement());
    result->setOthersAilmentData(given.getOthers());
    if (given.statusCount() != 0) result->setStatusAilmentData(given.getStatus());
    result->setSpecialAilmentData(given.getSpecial());
}

// Heals a standing combatant or revives a fallen one. The wrong state for the request does nothing
// and leaves no mark in the result: someone felled by the same skill, for example, is not healed
// back up.
void EnemyBattleManager::new_supportFunc(ActionResultData* result, BattleBase::CharaType charaType, int uniqueId,
                                         int value, bool revive) {
    CharacterStatus* target = getCharacterStatus(charaType, uniqueId);
    if (!result || !target) return;
    if (revive) {
        if (target->getIsExist()) return;
        target->revival(value);
    } else {
        if (!target->getIsExist()) return;
        target->addHp(value);
    }
    // The amount is the one asked for, while the HP beside it is what the target really has
    // afterwards.
    result->setHealData(value, BattleValue<int>(target->getHpMax(), target->getHp()), revive);
    result->setSubEffect(PHPDefine::kSubEffectTypeHeal);
}

// Damage an actor brings on itself by striking. It is added to the actor's own result as one hit
// that earns no gauge. A fall is not reported back; creditFalls notices it after the action.
void EnemyBattleManager::takeSpecialDamage(ActionResultData& actorResult, int actorId, CharacterStatus* actor,
                                           int damage) {
    setDamage(actor, actorId, damage, BattleBase::getSideType(actor->getCharaType()));
    actorResult.mergeHitData(HitData(damage, damage, false, BattleBase::kComboTypeNone, 0.0f,
                                     BattleValue<int>(actor->getHpMax(), actor->getHp())));
}

// What follows a strike, in fixed order: the target's reflection, the actor's self damage, then
// its healing. Each of the first two may fell the actor, so it is checked before each step that it
// still stands. The damage passed in is the total of all hits on this one target.
void EnemyBattleManager::actionResultSpecial(ActionResultData& actorResult, int actorId, CharacterStatus* actor,
                                             const CharacterStatus* target, int damage, int hitCount, bool killed) {
    if (!actor || !target) return;
    const EquipmentStatus& guard = target->getEquipment();
    // The number of hits goes into the lottery, so that an attack of several hits is not judged
    // like a single one.
    if (guard.getReflectionValue() > 0 && actor->getIsExist() &&
        BattleBase::getLotteryPercent(guard.getReflectionRate(), hitCount)) {
        // A share of the damage dealt comes back: 400 at a value of 25 returns 100.
        takeSpecialDamage(actorResult, actorId, actor, BattleArithmetic::percentOf(damage, guard.getReflectionValue()));
        actor->resetElementAilment();
    }
    const EquipmentStatus& own = actor->getEquipment();
    if (own.getSelfDamageRate() > 0 && actor->getIsExist() &&
        BattleBase::getLotteryPercent(own.getSelfDamageRate(), hitCount)) {
        takeSpecialDamage(actorResult, actorId, actor, BattleArithmetic::percentOf(damage, own.getSelfDamageValue()));
    }
    // A fallen actor gets no healing from its last strike.
    if (!actor->getIsExist()) return;
    int heal = 0;
    if (own.getHealByDamageValue() > 0 && BattleBase::getLotteryPercent(own.getHealByDamageRate(), hitCount)) {
        heal = BattleArithmetic::percentOf(damage, own.getHealByDamageValue());
    }
    if (killed && own.getHealByDefeat() > 0) {
        // A share of the actor's own maximum HP for a kill, added to the share of the damage so
        // that both arrive as one heal. The addition is kept within the int range.
        heal = BattleArithmetic::add(heal, BattleArithmetic::percentOf(actor->getHpMax(), own.getHealByDefeat()));
    }
    if (heal > 0) new_supportFunc(&actorResult, actor->getCharaType(), actorId, heal, false);
}

// Turns the value an ailment is given with into the one that is stored. Ups and downs keep theirs,
// a burn takes a fixed amount whatever the value says, and ailments that only hinder store 0.
int EnemyBattleManager::getAilmentValue(PHPDefine::AilmentWholeType wholeType, int value, const CharacterStatus* status) {
    constexpr int kBurnAmount = 750;
    switch (wholeType) {
        case PHPDefine::kAilmentWholeTypeAttack:
        case PHPDefine::kAilmentWholeTypeDefense:
        case PHPDefine::kAilmentWholeTypeSpeed:
        case PHPDefine::kAilmentWholeTypeCritical: return value;
        // A percent of the maximum HP; the turn start reads it per mille of the maximum again.
        case PHPDefine::kAilmentWholeTypePoison: return status ? BattleArithmetic::percentOf(status->getHpMax(), value) : 0;
        case PHPDefine::kAilmentWholeTypeBurn: return kBurnAmount;
        default: return 0;
    }
}

// turn resolution

namespace {

constexpr int kGimmickAttackBonus = 500;
constexpr int kGimmickHealPercent = 30;
constexpr int kGimmickCriticalBonus = 100;
constexpr float kGimmickSkillGauge = 30.0f;
constexpr int kGimmickAllOverCount = 5;
constexpr int kGimmickPartyHealDivisor = 5;
constexpr int kAllOverTargetCount = 5;
constexpr int kFullDamagePercent = 100;

// The boss's HP thresholds of its conversations, tried in this order.
struct BossThreshold {
    int key;
    double percent;
};
constexpr BossThreshold kBossThresholds[] = {{1, 75.0}, {2, 50.0}, {3, 10.0}};

}  // namespace

// The turn in a wave when the opposing commander uses its esoteric, by rank. Battle turns count
// from 0, so rank 1, with 3, acts in the fourth turn.
int EnemyBattleManager::getOpposingEsotericTurn(int rank) {
    switch (rank) {
        case 1: return 3;
        case 2: return 4;
        case 3:
        case 4: return 5;
        default: return 0;
    }
}

// What the friend does for an action under one of its gimmicks. When the player's side acts it
// joins in, with an attack for the first gimmick and its skill for the second. When an enemy acts
// it only defends, and only if the action was an attack.
FriendActionData::FriendActionType EnemyBattleManager::getFriendActionType(BattleBase::CharaType actorType,
                                                                           BattleBase::AttackType attackType,
                                                                           PHPDefine::BattleGimmickType gimmick) {
    if (gimmick != PHPDefine::kBattleGimmickTypeFriend1 && gimmick != PHPDefine::kBattleGimmickTypeFriend2) {
        return FriendActionData::kFriendActionTypeNone;
    }
    if (isPlayerSide(actorType)) {
        return gimmick == PHPDefine::kBattleGimmickTypeFriend1 ? FriendActionData::kFriendActionTypeGimmick1
                                                               : FriendActionData::kFriendActionTypeGimmick2;
    }
    if (BattleBase::getSideType(actorType) != BattleBase::kSideTypeEnemy) return FriendActionData::kFriendActionTypeNone;
    // An action that struck nobody keeps type 0, so there is nothing to defend against.
    if (attackType == BattleBase::kAttackType0 || attackType == BattleBase::kAttackType5) {
        return FriendActionData::kFriendActionTypeNone;
    }
    return FriendActionData::kFriendActionTypeDefense;
}

// Gathers what the screen needs to show the friend's part: where it stands, which way it faces and
// whom it strikes or shields.
FriendActionData EnemyBattleManager::createFriendActionData(FriendActionData::FriendActionType friendActionType,
                                                            BattleBase::AttackType friendAttackType,
                                                            const ResultMap& friendResults, int friendFirstTarget,
                                                            const std::set<int>& actorTargets,
                                                            BattleBase::AttackType actorAttackType, int overKill,
                                                            FriendActionData::AttackPattern attackPattern) const {
    int target = friendFirstTarget;
    auto position = FriendActionData::kPositionTypeOwn;
    int direction = 0;
    BattleBase::AttackType attackType = friendAttackType;
    if (friendActionType == FriendActionData::kFriendActionTypeDefense) {
        // A defending friend stands by the target with the lowest id, since the set is sorted.
        target = actorTargets.empty() ? 0 : *actorTargets.begin();
        position = FriendActionData::kPositionTypeBeside2;
        direction = 2;
        attackType = actorAttackType;
    } else if (friendAttackType == BattleBase::kAttackType3 || friendAttackType == BattleBase::kAttackType4 ||
               friendAttackType == BattleBase::kAttackType5) {
        direction = 2;
    } else if (friendAttackType == BattleBase::kAttackType1 || friendAttackType == BattleBase::kAttackType2) {
        position = FriendActionData::kPositionTypeBeside2;
        direction = 1;
    }
    // With no target there is nothing to show, so the action is stored as none and the other
    // values go along unchanged.
    const auto stored = target == 0 ? FriendActionData::kFriendActionTypeNone : friendActionType;
    return FriendActionData(stored, position, direction, attackPattern, getCharacterStatus(), friendResults.view(),
                            target, attackType, BattleBase::kActionTypeNone, overKill);
}

// Notes who stands in the party and among the enemies. Falls are found by comparing this with a
// later state, which also catches those that no single hit reported, such as a group taken down
// with one of its members. Commanders are not included.
void EnemyBattleManager::takeAliveSnapshot(AliveSnapshot& snapshot) const {
    snapshot.clear();
    for (BattleBase::CharaType charaType : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy}) {
        for (const auto& [uniqueId, status] : statusesOf(charaType)) {
            snapshot.emplace_back(std::make_pair(charaType, uniqueId), status->getIsExist());
        }
    }
}

// One actor's turn as it passes through the steps of resolveActions. The gimmick step fills in the
// conditions, the action step the results, and recordAction moves the results out at the end, so
// nothing may read them after that. The actor pointer belongs to the manager.
struct EnemyBattleManager::TurnAction {
    TurnAction(size_t orderPosition, BattleBase::CharaType type, int uniqueId, CharacterStatus* status,
               const ActionData* chosen)
        : position(orderPosition), actorType(type), actorId(uniqueId), actor(status),
          chosenTarget(chosen ? chosen->getTargetUniqueId() : 0) {
        // An actor for whom no action was chosen is treated as disabled. It still goes through the
        // steps and is recorded.
        const BattleBase::ActionType chosenType = chosen ? chosen->getActionType() : BattleBase::kActionTypeDisabled;
        actionType = chosenType;
        // A fallen actor only gets up; one under a disabling ailment does nothing.
        if (actor->isDisabledActionAilment()) {
            actionType = BattleBase::kActionTypeDisabled;
        } else if (!actor->getIsExist() && chosenType != BattleBase::kActionTypeRevival) {
            actionType = BattleBase::kActionTypeDisabled;
        }
    }

    const size_t position;
    const BattleBase::CharaType actorType;
    const int actorId;
    CharacterStatus* const actor;
    const int chosenTarget;
    BattleBase::ActionType actionType = BattleBase::kActionTypeDisabled;

    // the gimmick it acts under
    PHPDefine::BattleGimmickType gimmick = PHPDefine::kBattleGimmickTypeNone;
    // The friend's defense, lent to the target when an enemy acts under one of the friend's
    // gimmicks.
    int extraDefense = 0;
    // One target unless a gimmick or the equipment widens the attack.
    int targetCount = 1;

    // what the action left
    ActionResultData actorResult;
    ResultMap results;
    std::set<int> targets;
    // Without targets of its own choosing, the opponents its results named as the action left
    // them (before the falls it caused are credited): the friend's part, when there is one,
    // takes them as the action's targets.
    boost::container::small_vector<int, kSmallSide> struck;
    int firstTarget = 0;
    BattleBase::AttackType attackType = BattleBase::kAttackType0;
    int esotericGain = 0;
    float skillGaugeGain = 0.0f;
    float skillGaugeUsed = 0.0f;
    // The share of the damage that targets after the first one take.
    int damagePercent = kFullDamagePercent;
    // Holds the battle's overkill count if this action raised it, and 0 otherwise.
    int overKill = 0;
};

// Plays one whole turn. The steps build on each other: the actions must be known before the order
// is made, the counters move on before the turn start reads them, and the next turn's order is
// made last, from the values the turn start left. The later steps run even when the battle was
// decided in the middle of the actions.
void EnemyBattleManager::executeAction(const ActionMap::View& actions) {
    bool ownInvoked = false;
    bool opposingInvoked = false;
    ActionMap working = prepareTurnActions(actions, ownInvoked, opposingInvoked);
    const BattleBase::ResultType result = resolveActions(working);
    endActionPhase(result);
    applyTurnStartOfAll();
    prepareNextTurn(ownInvoked, opposingInvoked);
}

// Puts together the actions of both sides: the player's as chosen, the enemies' as drawn here. The
// copy is the turn's own, so an ailment that breaks a charge can cancel an action in it without
// touching the caller's map.
EnemyBattleManager::ActionMap EnemyBattleManager::prepareTurnActions(const ActionMap::View& actions, bool& ownInvoked,
                                                                     bool& opposingInvoked) {
    // Drops the records of the last turn; those kept from here on describe this one.
    deleteOrderData();
    std::map<BattleBase::SideType, int> invoked;
    // The enemies' actions below depend on the skills drawn here.
    setEnemySkillWithCheck();
    ActionMap working;
    if (auto own = actions.find(BattleBase::kCharaTypeOwnCommander); own != actions.end() && !own->second.empty()) {
        working.assign(BattleBase::kCharaTypeOwnCommander, own->second);
        // Marks the esoteric as used this turn, which also gives the commander a place in the
        // order.
        invoked[BattleBase::kSideTypePlayer] = 1;
    }
    if (auto party = actions.find(BattleBase::kCharaTypeParty); party != actions.end()) {
        working.assign(BattleBase::kCharaTypeParty, party->second);
    }
    if (isSetCharacterStatus(BattleBase::kCharaTypeOpposingCommander, BattleBase::kCommanderUniqueId)) {
        const EsotericStatus* opposing = findEsotericStatus(BattleBase::kSideTypeEnemy);
        // Only a real esoteric is used: the load scene leaves an empty one for a ghost without.
        if (opposing && opposing->getEsotericId() != 0 &&
            getBattleTurn() == getOpposingEsotericTurn(opposing->getRank())) {
            working.set(BattleBase::kCharaTypeOpposingCommander, BattleBase::kCommanderUniqueId,
                        ActionData(BattleBase::kActionTypeEsoteric, 0));
            invoked[BattleBase::kSideTypeEnemy] = 1;
        }
    }
    working.assign(BattleBase::kCharaTypeEnemy, createEnemyActionData().view());
    setIsEsotericInvoke(invoked);
    ownInvoked = invoked[BattleBase::kSideTypePlayer] == 1;
    opposingInvoked = invoked[BattleBase::kSideTypeEnemy] == 1;
    // Made only now, since it depends on which commanders act.
    createActionOrder(ownInvoked, opposingInvoked);
    return working;
}

// Lets each entry of the order act in turn and returns the outcome as soon as there is one; those
// after it do not act any more. Each action runs through the same steps: conditions, the action
// itself, the falls it caused, the friend's part, and the record.
BattleBase::ResultType EnemyBattleManager::resolveActions(ActionMap& working) {
    BattleBase::ResultType result = BattleBase::kResultTypeNone;
    const OwnedList<ActionOrder>& order = editActionOrder();
    AliveSnapshot aliveBefore;
    aliveBefore.reserve(12);
    // A slowed skill moves entries of the order while it runs, so its size is read every time.
    for (size_t position = 0; position < order.size(); ++position) {
        const BattleBase::CharaType actorType = order.at(position)->getCharaType();
        const int actorId = order.at(position)->getUniqueId();
        // Taken again for each action, so that a fall is credited to the action that caused it.
        takeAliveSnapshot(aliveBefore);
        CharacterStatus* actor = getCharacterStatus(actorType, actorId);
        if (!actor) continue;
        TurnAction action(position, actorType, actorId, actor, working.find(actorType, actorId));
        // The action before may have felled someone and so changed how many share a theme.
        resetThemaSkillStatus();
        applyGimmickBeforeAction(action);
        const int overKillBefore = getOverKillCount();
        performAction(action, working);
        // Credited before the friend acts, so the drops of these falls stand in the actor's own
        // results.
        creditFalls(aliveBefore, action, action.results);
        action.overKill = getOverKillCount() != overKillBefore ? getOverKillCount() : 0;
        const OwnedRecord<FriendActionData> friendAction = performFriendAction(action, working, aliveBefore);
        applyGimmickAfterAction(action);
        result = recordAction(action, friendAction.get());
        if (result != BattleBase::kResultTypeNone) break;
    }
    return result;
}

// Applies the gimmick at the head of the list to the action about to run. A fallen actor gets
// none, though the gimmick is still used up afterwards. Attack and critical bonuses last for this
// action only and are taken back in applyGimmickAfterAction.
void EnemyBattleManager::applyGimmickBeforeAction(TurnAction& action) {
    CharacterStatus* actor = action.actor;
    if (actor->getIsExist() && !getGimmickTypes().empty()) action.gimmick = getGimmickTypes().front();
    switch (static_cast<int>(action.gimmick)) {
        case 1: actor->addAttackValue(kGimmickAttackBonus); break;
        case 2: actor->addHp(BattleArithmetic::percentOf(actor->getHpMax(), kGimmickHealPercent)); break;
        case 3: actor->addCriticalValue(kGimmickCriticalBonus); break;
        case 4: addSkillGauge(BattleBase::getSideType(action.actorType), kGimmickSkillGauge); break;
        case 5:
        case 6:
            // Only an enemy's strike meets the friend's defense. For the player's side the friend
            // joins the attack later, in performFriendAction.
            if (!isPlayerSide(action.actorType)) {
                if (const CharacterStatus* support = getFriendCharacterStatus()) {
                    action.extraDefense = support->getDefenseValue();
                }
            }
            break;
        case 7: action.targetCount = kGimmickAllOverCount; break;
        case 8:
            for (const auto& [uniqueId, status] : statusesOf(action.actorType)) {
                // A fifth of each one's own maximum, in whole numbers: 1003 gives 200.
                status->addHp(status->getHpMax() / kGimmickPartyHealDivisor);
            }
            break;
        default: break;
    }
}

// Carries out the action itself; a disabled one does nothing.
void EnemyBattleManager::performAction(TurnAction& action, ActionMap& working) {
    CharacterStatus* actor = action.actor;
    switch (action.actionType) {
        case BattleBase::kActionTypeAttack: {
            const EquipmentStatus& equipment = actor->getEquipment();
            // The equipment gets its chance only if no gimmick has widened the attack already.
            // Unlike the gimmick, it also lowers the damage to the other targets.
            if (action.targetCount == 1 && equipment.getAllOverDamageCorrect() > 0 &&
                BattleBase::getLotteryPercent(equipment.getAllOverDamageRate(), 1)) {
                action.targetCount = kAllOverTargetCount;
                action.damagePercent = equipment.getAllOverDamageCorrect();
            }
            action.results = getActionResultByAttack(
                action.actorResult, action.actorId, actor, working, action.chosenTarget, action.targets,
                action.firstTarget, action.targetCount, actor->getAttackCount(), action.extraDefense, action.attackType,
                action.esotericGain, action.skillGaugeGain, action.damagePercent);
            break;
        }
        case BattleBase::kActionTypeSkill: performSkill(action, working); break;
        case BattleBase::kActionTypeRevival: {
            // Worked out before the revival is counted, so the first revival of a side gets the
            // share meant for the first.
            const int hp = getRevivalHp(actor);
            actor->revival(hp);
            addRevivalCount(BattleBase::getSideType(action.actorType));
            break;
        }
        case BattleBase::kActionTypeEsoteric:
            // The gauge and its state are the player's: the opposing commander's esoteric
            // spends neither.
            if (isPlayerSide(action.actorType)) {
                setEsotericState(BattleBase::kEsotericStateUsed);
                setEsotericGauge(0);
                setEsotericUseCnt(BattleArithmetic::add(getEsotericUseCnt(), 1));
            }
            action.results = getActionResultByEsoteric(action.actorId, actor, working, action.position,
                                                       action.chosenTarget, action.firstTarget);
            break;
        default: break;
    }
    // Skills and esoterics leave no target set. The opponents in their results are noted now,
    // since creditFalls may add further ones afterwards.
    if (action.targets.empty()) {
        for (const auto& [uniqueId, record] : action.results.table(opponentOf(action.actorType))) {
            action.struck.push_back(uniqueId);
        }
    }
}

// Moves the actor's skill on by one step. An idle skill is paid for and then either starts a
// charge or goes off at once; a charge already begun carries on. Gauge is spent only on leaving
// the idle state, so a charged skill is not paid for twice.
void EnemyBattleManager::performSkill(TurnAction& action, ActionMap& working) {
    CharacterStatus* actor = action.actor;
    const SkillData* skill = actor->getSkill();
    const int state = actor->getSkillState();
    if (state == CharacterStatus::kSkillStateChargeBegin) {
        actor->setSkillState(CharacterStatus::kSkillStateCharging);
    } else if (state == CharacterStatus::kSkillStateIdle && skill) {
        const float need = actor->getNeedSkillGauge();
        if (need > 0.0f) subSkillGauge(BattleBase::getSideType(action.actorType), need);
        // Noted for the record only when the player's side acts.
        action.skillGaugeUsed = isPlayerSide(action.actorType) ? need : 0.0f;
        const int charge = skill->getChargeSpeed();
        // A positive charge makes the skill wait for that number of turn starts, counted down in
        // applyTurnStart. A negative one lowers the actor's speed and gives it a second place
        // later in this same turn.
        if (charge > 0) {
            actor->setSkillState(CharacterStatus::kSkillStateChargeBegin);
            actor->getSkill()->setChargeCounter(charge);
        } else if (charge < 0) {
            actor->setSkillState(CharacterStatus::kSkillStateChargeBegin);
            // Negative, so this slows the actor; the speed returned is the one its new entry is
            // sorted by.
            const float speed = static_cast<float>(actor->addSpeedValue(charge));
            // The fallen later in the order stay last; the actor comes again among the living at
            // its slower speed.
            OwnedList<ActionOrder>& order = editActionOrder();
            std::vector<ActionOrder> fallen;
            // The index moves on only when an entry stays, as removing one brings the next into
            // its place.
            for (size_t index = action.position + 1; index < order.size();) {
                const ActionOrder* entry = order.at(index);
                if (!isCharacterExist(entry->getCharaType(), entry->getUniqueId())) {
                    // Copied before the erase, which ends the entry the pointer refers to.
                    fallen.push_back(*entry);
                    order.erase(index);
                } else {
                    ++index;
                }
            }
            order.push(ActionOrder(action.actorId, action.actorType, speed, isPlayerSide(action.actorType)));
            order.sortFrom(action.position + 1, &ActionOrder::sortSpeedAsc);
            // Put back behind all the living, in the order they had among themselves.
            for (const ActionOrder& entry : fallen) order.push(entry);
        }
    }
    // Asked whichever branch ran above, so that a skill without a charge goes off in the same
    // action that paid for it.
    if (actor->isSkillStateInvoke()) {
        actor->setSkillState(CharacterStatus::kSkillStateInvoke);
        action.results = getActionResultBySkill(action.actorResult, action.actorId, actor, working, action.position,
                                                action.chosenTarget, action.firstTarget, action.extraDefense,
                                                action.esotericGain, action.skillGaugeGain);
        if (isPlayerSide(action.actorType)) addSkillUseCnt(action.actorId);
    }
}

// Credits everyone who stood at the snapshot and no longer does. Gains for falls on the player's
// side are added to the action; drops go into the given results.
void EnemyBattleManager::creditFalls(const AliveSnapshot& aliveBefore, TurnAction& action, ResultMap& into) {
    for (const auto& [key, wasAlive] : aliveBefore) {
        if (wasAlive && !isCharacterExist(key.first, key.second)) {
            new_resultFunc(into, action.position, key.first, key.second, true, action.esotericGain);
        }
    }
}

// Lets the friend take part in an action under one of its gimmicks. It returns an empty record
// when the gimmick is another one or the friend does nothing. The friend's hits go into results of
// its own, while its gauge gains are added to the action's.
OwnedRecord<FriendActionData> EnemyBattleManager::performFriendAction(TurnAction& action, ActionMap& working,
                                                                      const AliveSnapshot& aliveBefore) {
    OwnedRecord<FriendActionData> friendAction;
    if (action.gimmick != PHPDefine::kBattleGimmickTypeFriend1 &&
        action.gimmick != PHPDefine::kBattleGimmickTypeFriend2) {
        return friendAction;
    }
    const auto friendType = getFriendActionType(action.actorType, action.attackType, action.gimmick);
    CharacterStatus* support = getFriendCharacterStatus();
    ResultMap friendResults;
    int friendFirstTarget = 0;
    BattleBase::AttackType friendAttackType = BattleBase::kAttackType0;
    int pattern = 0;
    const int friendOverKillBefore = getOverKillCount();
    if (support && friendType == FriendActionData::kFriendActionTypeGimmick2) {
        ActionResultData supportResult;
        friendFirstTarget = action.firstTarget;
        // The friend acts under id 0 and goes for the actor's first target by preference.
        friendResults = getActionResultBySkill(supportResult, 0, support, working, action.position, action.firstTarget,
                                               friendFirstTarget, 0, action.esotericGain, action.skillGaugeGain);
        if (support->getSkill()) friendAttackType = support->getSkill()->getAttackType();
        // If the skill named no target, the actor's first one is shown.
        if (friendFirstTarget == 0) friendFirstTarget = action.firstTarget;
    } else if (support && friendType == FriendActionData::kFriendActionTypeGimmick1) {
        ActionResultData supportResult;
        pattern = drawInt(1, 2);
        // The drawn pattern decides between one hit and the friend's full number of hits.
        const int hits = pattern == 1 ? 1 : support->getAttackCount();
        std::set<int> friendTargets;
        friendResults = getActionResultByAttack(supportResult, 0, support, working, action.firstTarget, friendTargets,
                                                friendFirstTarget, 1, hits, 0, friendAttackType, action.esotericGain,
                                                action.skillGaugeGain, action.damagePercent);
    }
    if (support && (friendType == FriendActionData::kFriendActionTypeGimmick1 ||
                    friendType == FriendActionData::kFriendActionTypeGimmick2)) {
        // Uses the snapshot from before the actor's own action. An enemy that fell to the actor
        // has had its drops cleared by then, so it gives nothing a second time.
        creditFalls(aliveBefore, action, friendResults);
    }
    if (friendType != FriendActionData::kFriendActionTypeNone) {
        // After a skill or an esoteric the set is empty, and the opponents noted in performAction
        // stand in for it.
        if (action.targets.empty()) action.targets.insert(action.struck.begin(), action.struck.end());
        const int friendOverKill = getOverKillCount() != friendOverKillBefore ? getOverKillCount() : 0;
        const FriendActionData data =
            createFriendActionData(friendType, friendAttackType, friendResults, friendFirstTarget, action.targets,
                                   action.attackType, friendOverKill, static_cast<FriendActionData::AttackPattern>(pattern));
        friendAction.reset(&data);
    }
    return friendAction;
}

// Takes back what lasted for one action and moves on to the next gimmick. A fallen actor is left
// as it is; its values return to default at the turn start.
void EnemyBattleManager::applyGimmickAfterAction(TurnAction& action) {
    if (getGimmickTypes().empty()) return;
    if (action.actor->getIsExist()) {
        if (action.gimmick == 1) action.actor->addAttackValue(-kGimmickAttackBonus);
        if (action.gimmick == 3) action.actor->addCriticalValue(-kGimmickCriticalBonus);
    }
    // One gimmick is used up per action, whoever acted, so that the next actor finds its own at
    // the front.
    dropFirstGimmickType();
}

// Ends an action: pays the gathered gains into the gauges, judges the battle and stores all that
// is needed to show the action. The gains come first, because the record holds the esoteric gauge
// as it stands afterwards.
BattleBase::ResultType EnemyBattleManager::recordAction(TurnAction& action, const FriendActionData* friendAction) {
    // The esoteric gauge grows only if the player has a commander to use it.
    if (!statusesOf(BattleBase::kCharaTypeOwnCommander).empty() && action.esotericGain > 0) {
        addEsotericGauge(action.esotericGain);
    }
    addSkillGauge(BattleBase::kSideTypePlayer, action.skillGaugeGain);
    const BattleBase::ResultType result = checkBattleResult();
    OwnedList<OrderData>& records = editOrderData();
    // The records of the turn share the statuses an action left as they were.
    const OrderData* previous = records.empty() ? nullptr : records.at(records.size() - 1);
    // Given the last record's snapshot to build on; the first action of the turn has none.
    StatusSnapshot statuses = takeStatusSnapshot(previous ? &previous->getStatusSnapshot() : nullptr);
    // Made in its place in the list, from what the action leaves behind: the action is done.
    OrderData& record = records.emplace(StatusMap(), std::vector<ActionOrder*>(), action.gimmick, getGimmickTypes(),
                                        OrderData::ResultMap(), action.firstTarget, action.attackType,
                                        BattleBase::kCharaTypeNone, action.actorType, action.actorId,
                                        action.actionType, nullptr, action.skillGaugeUsed, friendAction, result,
                                        action.overKill, getEsotericGauge());
    // The record gets only those still to act after this one.
    record.setActionOrder(editActionOrder(), action.position + 1);
    record.shareCharacterStatus(std::move(statuses));
    // Moved and not copied, which empties the action's results; they must not be read again.
    record.takeActionResultData(std::move(action.results));
    record.takeActionResultDataActionChara(std::move(action.actorResult));
    return result;
}

// Counts the turn that has just ended and sets the warnings. A battle already decided raises none
// and uses up none of the quest's turns.
void EnemyBattleManager::endActionPhase(BattleBase::ResultType result) {
    setTurnCount(std::min(BattleBase::kTurnMax, getTurnCount() + 1));
    setBattleTurn(std::min(BattleBase::kTurnMax, getBattleTurn() + 1));
    setIsTimeLimit(false);
    setIsChallengeFailed(false);
    if (result == BattleBase::kResultTypeNone) {
        if (getLimitTurn() >= 1) {
            // The limit goes down by one each turn, and the warning comes when it reaches 2.
            setLimitTurn(getLimitTurn() - 1);
            if (getLimitTurn() == 2) setIsTimeLimit(true);
        }
        if (getSpeedChallengeTurnMax() >= 1 && getIsBoss()) {
            // In a challenge of 5 turns the warning comes after the third turn of the boss's wave,
            // as 5 - 3 = 2, and the challenge is failed once the fifth has ended undecided.
            if (getSpeedChallengeTurnMax() - getBattleTurn() == 2) {
                setIsTimeLimit(true);
            } else if (getBattleTurn() == getSpeedChallengeTurnMax()) {
                setIsChallengeFailed(true);
            }
        }
    }
}

// Runs the turn start for each combatant and gives each a record of its own. The snapshot is
// needed because one combatant's fall may bring down others whose turn start has already run, or
// has yet to run, and who would then not notice a fall of their own.
void EnemyBattleManager::applyTurnStartOfAll() {
    deleteTurnStartData();
    AliveSnapshot aliveBeforeTurnStart;
    aliveBeforeTurnStart.reserve(12);
    takeAliveSnapshot(aliveBeforeTurnStart);
    forEachCharacterStatus([this](BattleBase::CharaType charaType, int uniqueId, CharacterStatus* status) {
        TurnStartData record;
        applyTurnStart(charaType, uniqueId, status, record);
        setTurnStartData(charaType, uniqueId, record);
    });
    // Falls the turn start caused in others (a combatant taking its whole side down with it)
    // are credited in the fallen one's own record, as its own falls are.
    for (const auto& [key, wasAlive] : aliveBeforeTurnStart) {
        if (!wasAlive || isCharacterExist(key.first, key.second)) continue;
        TurnStartData* record = getTurnStartData()[key.first][key.second];
        // Someone whose own turn start felled it is marked already and must not be credited again.
        if (record && !record->getIsDeath()) creditTurnStartFall(key.first, key.second, *record);
    }
}

// Judges the battle after the turn start and gets the next turn ready. Order and gimmicks are made
// again, because the turn start changed speeds and may have felled someone.
void EnemyBattleManager::prepareNextTurn(bool ownInvoked, bool opposingInvoked) {
    setTurnStartResultType(checkBattleResult());
    createActionOrder(ownInvoked, opposingInvoked);
    createGimmickData(getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCharacter));
    addSkillGauge(BattleBase::kSideTypePlayer, BattleBase::kAddSkillGaugeByTurn);
    // The esoteric gauge fills by turns only while its state is charging; when it reaches the
    // maximum the state moves on to ready.
    if (getEsotericState() == BattleBase::kEsotericStateCharge) {
        addEsotericGauge(getTurnGainEsotericGauge());
        if (getEsotericGauge() == BattleBase::kEsotericGaugeMax) setEsotericState(BattleBase::kEsotericStateReady);
    }
    if (getTurnStartResultType() == BattleBase::kResultTypeWin) {
        // The conversations for a won wave are looked up before setBattleEndType, which moves the
        // wave number on.
        setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(2), nowBattleNum_);
        if (getIsBoss()) setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(5), nowBattleNum_);
        setBattleEndType();
    }
}

// Notes a fall at the turn start and, for an enemy, credits its drops. The record's mark tells
// applyTurnStartOfAll that this fall is settled.
void EnemyBattleManager::creditTurnStartFall(BattleBase::CharaType charaType, int uniqueId, TurnStartData& record) {
    record.setIsDeath(true);
    if (BattleBase::getSideType(charaType) != BattleBase::kSideTypeEnemy) return;
    const auto [chest, gold] = creditDrops(static_cast<size_t>(std::max(nowBattleNum_, 1) - 1), uniqueId);
    record.setDropChest(chest);
    record.setDropGold(gold);
}

// Moves one combatant on by a turn. The current values are first set back to default, and the ups
// and downs that still last are then added again; adding them without that reset would pile them
// up turn after turn. Burn and poison follow the reset, then the guards, the skill's timers and a
// boss's words.
void EnemyBattleManager::applyTurnStart(BattleBase::CharaType charaType, int uniqueId, CharacterStatus* status,
                                        TurnStartData& record) {
    const BattleBase::SideType side = BattleBase::getSideType(charaType);
    // The wait for revival shortens only while the combatant is down, and stops at 0.
    if (!status->getIsExist() && status->getRevivalTurn() >= 1) status->setRevivalTurn(status->getRevivalTurn() - 1);
    status->setAttackValueDefault();
    status->setDefenseValueDefault();
    status->setSpeedValueDefault();
    status->setCriticalValueDefault();

    // a burn
    ElementAilment* element = status->getAilmentManager()->getElement();
    if (element->getType() != 0) {
        // Ailments are stored with one turn more than they last. A burn given for 2 turns starts
        // at 3: it hurts at the turn starts that bring it to 2 and 1, and at 0 it is removed.
        element->setTurn(element->getTurn() - 1);
        if (element->getTurn() <= 0) status->resetElementAilment();
        if (element->getType() == PHPDefine::kCharacterElementFire) {
            const int damage = element->getValue();
            // The fall is credited before the damage is noted, but both end up in the same record.
            if (!setDamage(status, uniqueId, damage, side)) creditTurnStartFall(charaType, uniqueId, record);
            record.subHpValue(damage);
        }
    }

    // poison and the seal
    AilmentManager::OthersMap others = status->getAilmentManager()->getOthers();
    std::map<BattleBase::OthersAilmentType, OthersAilment> keptOthers;
    bool poisonKilled = false;
    for (const auto& [type, ailment] : others) {
        const int left = ailment->getTurn();
        // An ailment on its last stored turn ends here without effect. A poison stored with 3
        // turns hurts at 3 and at 2 and is dropped at 1, which makes two turns of damage.
        if (left <= 1) continue;
        OthersAilment kept = *ailment;
        kept.setTurn(left - 1);
        keptOthers.emplace(type, kept);
        if (type != BattleBase::kOthersAilmentTypePoison) continue;
        // The stored value is per mille of the maximum: 50 on 2000 HP takes 100.
        const int damage = BattleArithmetic::perMilleFloor(status->getHpMax(), ailment->getValue());
        const bool survived = setDamage(status, uniqueId, damage, side);
        record.subHpValue(damage);
        if (!survived) {
            creditTurnStartFall(charaType, uniqueId, record);
            // Someone killed by its poison keeps none of these ailments, not even those already
            // carried over.
            keptOthers.clear();
            poisonKilled = true;
            break;
        }
    }
    if (poisonKilled) {
        status->deleteOthersAilment();
    } else {
        AilmentManager::OthersMap view;
        // The map holds pointers into keptOthers, which therefore has to outlive the call below.
        // The ailments were copied beforehand because the delete removes the ones they came from.
        for (auto& [type, ailment] : keptOthers) view.emplace(type, &ailment);
        status->deleteOthersAilment();
        status->setOthersAilment(view);
    }

    // ups and downs
    std::vector<StatusAilment> keptStatus;
    for (const StatusAilment* ailment : status->getAilmentManager()->getStatus()) {
        // Not added again, so the stat falls back to its default by itself when an up or down runs
        // out.
        if (ailment->getTurn() <= 1) continue;
        StatusAilment kept = *ailment;
        kept.setTurn(ailment->getTurn() - 1);
        switch (kept.getType()) {
            case BattleBase::kStatusAilmentTypeAttack: status->addAttackValue(kept.getValue()); break;
            case BattleBase::kStatusAilmentTypeDefense: status->addDefenseValue(kept.getValue()); break;
            case BattleBase::kStatusAilmentTypeSpeed: status->changeSpeedValue(kept.getValue()); break;
            case BattleBase::kStatusAilmentTypeCritical: status->addCriticalValue(kept.getValue()); break;
            default: break;
        }
        keptStatus.push_back(kept);
    }
    AilmentManager::StatusList statusView;
    for (StatusAilment& ailment : keptStatus) statusView.push_back(&ailment);
    // The old list goes before the shortened copies are put in; otherwise both would stand side by
    // side.
    status->deleteStatusAilment();
    status->setStatusAilment(statusView);

    // guards and nullification
    std::map<BattleBase::SpecialAilmentType, SpecialAilment> keptSpecial;
    for (const auto& [type, ailment] : status->getAilmentManager()->getSpecial()) {
        if (type == BattleBase::kSpecialAilmentTypeNone || ailment->getTurn() <= 1) continue;
        SpecialAilment kept = *ailment;
        kept.setTurn(ailment->getTurn() - 1);
        keptSpecial.emplace(type, kept);
    }
    AilmentManager::SpecialMap specialView;
    for (auto& [type, ailment] : keptSpecial) specialView.emplace(type, &ailment);
    status->deleteSpecialAilment();
    status->setSpecialAilment(specialView);

    // A shift in the order from a skill lasts for one turn only.
    status->setOrderSpeed(0.0f);

    // the skill's charge and cool time
    if (SkillData* skill = status->getSkill()) {
        if (skill->getChargeCounter() >= 1) {
            if (status->getSkillState() == CharacterStatus::kSkillStateChargeBegin) {
                status->setSkillState(CharacterStatus::kSkillStateCharging);
            }
            // Counts one turn of the charge; performSkill set the counter when the skill was paid
            // for.
            skill->setChargeCounter(std::max(skill->getChargeCounter() - 1, 0));
        }
        // The skill went off in the last turn and can be started again from here, as far as its
        // cool time allows.
        if (status->getSkillState() == CharacterStatus::kSkillStateInvoke) {
            status->setSkillState(CharacterStatus::kSkillStateIdle);
        }
        if (skill->getCoolTimeLeft() >= 1) {
            skill->setCoolTimeLeft(std::max(skill->getCoolTimeLeft() - 1, 0));
            if (skill->getCoolTimeLeft() == 0) {
                // The price of a skill marked with setSkillEndDown: when the cool time runs out,
                // the combatant falls.
                if (status->getSkillEndDown()) {
                    if (!setDamage(status, uniqueId, status->getHpMax(), side)) {
                        creditTurnStartFall(charaType, uniqueId, record);
                    }
                }
                // Lifted after the fall above, so a combatant carrying both marks still takes its
                // group down with it.
                if (status->getDownTriggerAllDown()) status->setDownTriggerAllDown(false);
            }
        }
    }

    // the boss's words as its HP falls
    if (isBoss(charaType, uniqueId)) {
        const double hpPercent = BattleArithmetic::percent(status->getHp(), status->getHpMax());
        // Tried from the highest threshold down. A boss that drops from 80 to 40 percent in one
        // turn passes two of them and is first given the words for 75, if it still has them.
        for (const BossThreshold& threshold : kBossThresholds) {
            if (hpPercent < threshold.percent &&
                setConversationScriptId(static_cast<PHPDefine::BattleConversationType>(4), threshold.key)) {
                break;
            }
        }
    }
}
