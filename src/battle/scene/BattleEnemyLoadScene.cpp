/*
 * Turns a quest entry into a battle that is ready to play. Normally init hands the entry straight
 * to setData; in debug mode a chain of requests comes first and ends in the same setData. That
 * method builds party, commanders, waves and support character, passes them to EnemyBattleManager,
 * restores a saved battle if there is one, and then fills BattleManager from the results.
 * Meanwhile waitForBattle is called on a schedule and switches to BattleMainScene once no request
 * is busy, the transition is over and the maintenance date is known.
 */
#include "battle/scene/BattleEnemyLoadScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/EquipmentStatus.h"
#include "battle/rules/SkillData.h"
#include "battle/scene/BattleMainScene.h"
#include "core/HttpClientEx.h"
#include "core/HttpConnectErrorPopUp.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/ini/QuestKeyCharacterBonusIni.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/AreaCampaignMaster.h"
#include "data/master/AreaMaster.h"
#include "data/master/AvatarMaster.h"
#include "data/master/AvatarUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/MainteDataManager.h"
#include "data/master/QuestMaster.h"
#include "data/master/SkillUtils.h"
#include "data/master/StageMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserGhost.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserStatus.h"
#include "engine/Log.h"
#include "engine/RandomSource.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "ui/RegistManager.h"
#include "ui/CharaUtil.h"

namespace {

// A connection-error popup still open on the screen: its request waits for the player's answer.
bool asksForRetry(const engine::Node* screen) {
    // Only direct children are looked at, so the popup has to hang on the screen itself to be
    // found.
    for (engine::Node* child : screen->children()) {
        auto* popup = dynamic_cast<HttpConnectErrorPopUp*>(child);
        if (popup && popup->isOpen()) return true;
    }
    return false;
}

// Reads as far as the digits go: "12x" gives 12, and a text that does not start with a number
// gives 0.
int toInt(const std::string& text) { return std::atoi(text.c_str()); }

// Integers of a list, base 10; an empty text is an empty list.
std::vector<int> intList(const std::string& text, const char* delimiter) {
    std::vector<int> out;
    // The split keeps empty parts, so without this check an empty text would become a list with a
    // single 0 in it.
    if (text.empty()) return out;
    for (const std::string& piece : qfn::StrUtils::split(text, delimiter)) out.push_back(toInt(piece));
    return out;
}

// The per-wave lists of chests or gold: waves by ",", entries by ":".
std::vector<std::vector<int>> perWaveLists(const std::string& text) {
    // "3:0:1,2" becomes {{3, 0, 1}, {2}}: the outer index is the wave, the inner one the enemy
    // within it. An empty wave, as in "1,,2", stays as an empty list, so the waves after it keep
    // their index.
    std::vector<std::vector<int>> out;
    if (text.empty()) return out;
    for (const std::string& wave : qfn::StrUtils::split(text, ",")) out.push_back(intList(wave, ":"));
    return out;
}

// The n-th entry, 0 when the list is shorter (short lists are data errors, not crashes).
int entryAt(const std::vector<int>& list, size_t n) { return n < list.size() ? list[n] : 0; }
const std::vector<int>& waveAt(const std::vector<std::vector<int>>& lists, size_t w) {
    // The function returns a reference, so the list for a wave past the end must outlive the call.
    static const std::vector<int> none;
    return w < lists.size() ? lists[w] : none;
}

PHPDefine::CharacterElement elementOf(int element) {
    // Numbers outside 1 to 6 become 0 before the cast, so a row with element 7 is treated like one
    // with element 0.
    return static_cast<PHPDefine::CharacterElement>(element >= 1 && element <= 6 ? element : 0);
}

PHPDefine::EquipmentKindContent equipmentKindOf(int equipmentId) {
    // Id 0 stands for no equipment and gets kind 0 without a lookup in the master.
    if (equipmentId == 0) return static_cast<PHPDefine::EquipmentKindContent>(0);
    return static_cast<PHPDefine::EquipmentKindContent>(
        EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId)->kind());
}

std::set<int> themaSetOf(const CharacterMasterValueEx& row) {
    // The set drops repeats and the order of the list, so a thema id that a row lists twice counts
    // once.
    return std::set<int>(row.thema_id_list().begin(), row.thema_id_list().end());
}

engine::ValueMap decodeMap(const std::string& text) { return qfn::JSON::decodeObjectFromString(text); }

// The entries of a ghost's list, which the server sends as an object of entries or as an array.
std::vector<engine::ValueMap> entriesOf(const std::string& text) {
    // The keys of an object are dropped and only its entries are kept, so callers must not read a
    // meaning into the order. A value that is neither array nor object gives an empty list.
    std::vector<engine::ValueMap> out;
    const engine::Value decoded = qfn::JSON::decodeFromString(text);
    if (decoded.type() == engine::Value::Type::Vector) {
        for (const engine::Value& item : decoded.asValueVector()) out.push_back(item.asValueMap());
    } else if (decoded.type() == engine::Value::Type::Map) {
        for (const auto& [key, item] : decoded.asValueMap()) out.push_back(item.asValueMap());
    }
    return out;
}

}  // namespace

BattleEnemyLoadScene* BattleEnemyLoadScene::create() { return engine::createObject<BattleEnemyLoadScene>(); }

bool BattleEnemyLoadScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(nullptr);
    EnemyBattleManager::getOrCreate()->init();
    transitionFinished_ = false;
    // The debug road has no entry to build from yet. It leaves here, and sendDebugEntry calls
    // setData and asks for the maintenance date once the entry has arrived.
    if (BattleManager::getOrCreate()->getIsBattleDebug()) {
        startDebugRoad();
        return true;
    }
    static const UserQuestEntryValueEx emptyEntry;
    const UserQuestEntryValueEx* entry = UserQuestEntry::getOrCreate()->getValue();
    // Without an entry row setData works on a default one, so it needs no null check of its own.
    setData(entry ? *entry : emptyEntry);
    // The date is requested after setData, so it can still be unknown while the battle is being
    // built. setData allows for that with suspendedWritePending_, and waitForBattle holds the
    // switch until the date is there.
    MainteDataManager::getOrCreate()->request();
    return true;
}

int BattleEnemyLoadScene::getEnemyPositionId(int count, int index) { return EnemyStatus::getEnemyPositionId(count, index); }

// Waves are parted by "_", enemies by "," and id from level by ":". "101:5,102:6_evil" gives a
// first wave with enemies 101 at level 5 and 102 at level 6, and a second wave marked evil, whose
// members come from the ghost data later. A missing level reads 0.
BattleEnemyLoadScene::EntryLists BattleEnemyLoadScene::parseEntryLists(const UserQuestEntryValueEx& entry) {
    EntryLists lists;
    if (!entry.enemy_data().empty()) {
        for (const std::string& wave : qfn::StrUtils::split(entry.enemy_data(), "_")) {
            WaveEntry parsed;
            if (wave == "evil") {
                parsed.evil = true;
            } else if (!wave.empty()) {
                for (const std::string& enemy : qfn::StrUtils::split(wave, ",")) {
                    std::vector<int> parts = intList(enemy, ":");
                    parsed.enemies.emplace_back(entryAt(parts, 0), entryAt(parts, 1));
                }
            }
            // An empty piece still adds a wave without enemies. Dropping it would shift the later
            // waves against the chest and gold lists, which are matched by index.
            lists.waves.push_back(parsed);
        }
    }
    lists.chests = perWaveLists(entry.enemy_drop_chest_data());
    lists.golds = perWaveLists(entry.enemy_drop_gold_data());
    return lists;
}

// "6:2" gives element 6, effect1 2 and effect2 0, because entryAt fills in missing parts. An empty
// text or "0" leaves the default effect.
BattleEnemyLoadScene::StageEffect BattleEnemyLoadScene::parseStageEffect(const std::string& text) {
    StageEffect effect;
    if (text.empty() || text == "0") return effect;
    std::vector<int> parts = intList(text, ":");
    effect.element = entryAt(parts, 0);
    effect.effect1 = entryAt(parts, 1);
    effect.effect2 = entryAt(parts, 2);
    return effect;
}

// Gives the rates by character kind, for one kind at most. Campaign 5 is in run (5 - 1) / 3 = 1
// with rate index 4 % 3 = 1, so kind 3 gets its attack doubled. Campaign 24 is in run 7 with rate
// index 2, so kind 4 gets three times its attack.
BattleEnemyLoadScene::CampaignMap BattleEnemyLoadScene::campaignMapOf(int campaignId) {
    CampaignMap map;
    // The limits keep run between 0 and 7, and so run / 2 within the four kinds. An id outside
    // them gives an empty map, which buildParty takes as no campaign.
    if (campaignId < 1 || campaignId > 24) return map;
    // Campaigns come in runs of three (x1.5, x2, x3): defense then attack of kinds 3, 1, 2, 4.
    static const int kKinds[] = {3, 1, 2, 4};
    static const float kRates[] = {1.5f, 2.0f, 3.0f};
    const int run = (campaignId - 1) / 3;
    const float rate = kRates[(campaignId - 1) % 3];
    const int kind = kKinds[run / 2];
    // In the pair the first number multiplies attack and the second defense. A 0 means that the
    // stat is left alone, not that it is multiplied by zero.
    if (run % 2 == 0) {
        map[kind] = {0.0f, rate};
    } else {
        map[kind] = {rate, 0.0f};
    }
    return map;
}

// The factor that drawKeyBonus multiplies with the cost to get the upper end of the bonus range. A
// 0 marks a rarity without a bonus, and the caller checks for it before it draws.
int BattleEnemyLoadScene::keyBonusRange(int rarity) {
    switch (rarity) {
        case 1: return 15;
        case 2: return 20;
        case 3: return 25;
        case 4: return 30;
        case 5: return 40;
        default: return 0;
    }
}

// Goes through the party in slot order and stops at the first member who counts as the quest's key
// character, so a battle gets one key bonus at most and a second matching member adds nothing. A
// default KeyBonus comes back when the quest has no bonus data, nobody matches or the rarity has
// no range.
BattleEnemyLoadScene::KeyBonus BattleEnemyLoadScene::drawKeyBonus(int questId, const std::vector<int>& memberIds) {
    KeyBonus bonus;
    const QuestKeyCharacterBonusIni::BonusData data = QuestKeyCharacterBonusIni::getOrCreate()->getBonusData(questId);
    if (data.characterId < 1 || data.bonusList.empty()) return bonus;
    for (int uId : memberIds) {
        if (uId == 0) continue;
        const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->character_id();
        if (characterId == 0) continue;
        // Members are compared by their root id, so one whose own character id differs from the
        // quest's still counts if both share the root.
        if (CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->character_root_id() != data.characterId) {
            continue;
        }
        const CharacterMasterValueEx* root = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(data.characterId);
        // Cost and rarity come from the root character's row, not the member's. With cost 10 and
        // rarity 3 the value lies between 110 and 250. With cost 5 and rarity 1 the upper end
        // would be 75, below the floor of 105, so the value is 105.
        const int low = 100 + root->cost();
        const int high = root->cost() * keyBonusRange(root->rarity());
        if (keyBonusRange(root->rarity()) == 0) {
            engine::Log::info(kLogCategory, "key character " + std::to_string(data.characterId) + " of rarity " +
                                                std::to_string(root->rarity()) + ": no key bonus");
            return bonus;
        }
        engine::RandomSource& random = engine::RandomSource::shared();
        // The kind is drawn before the value, both from kRandomStream, and the floor case takes no
        // second draw. A change in the order or number of draws changes what later draws from that
        // stream give.
        const auto pick = random.uniformInt(0, static_cast<int64_t>(data.bonusList.size()) - 1, kRandomStream);
        bonus.kind = data.bonusList[static_cast<size_t>(pick)];
        // A cheap character's range is empty (cost x range below 100 + cost): it gets the floor.
        bonus.value = high < low ? low : static_cast<int>(random.uniformInt(low, high, kRandomStream));
        // This is the member's own character id, not the root id that the quest names.
        bonus.keyCharacterId = characterId;
        return bonus;
    }
    return bonus;
}

// Adds the rounded average speed of the party to half the sum of level and magic, where the
// halving drops the fraction. Speeds 100 and 101 average 100.5 and round to 101; with level 10 and
// magic 5 that makes 101 + 7 = 108.
int BattleEnemyLoadScene::commanderSpeed(const std::vector<int>& partySpeeds, int playerLevel, int playerMagic) {
    float average = 0.0f;
    // An empty party keeps the average at 0, which avoids a division by zero.
    if (!partySpeeds.empty()) {
        double sum = 0;
        for (int speed : partySpeeds) sum += speed;
        average = std::roundf(static_cast<float>(sum / static_cast<double>(partySpeeds.size())));
    }
    return static_cast<int>(average) + (playerLevel + playerMagic) / 2;
}

// Adds three percent of the total for each ghost level above the first, rounded to the nearest
// whole number. A total of 1000 at level 11 becomes 1300, a total of 50 at level 2 becomes 50 + 2
// = 52, and level 1 changes nothing.
int BattleEnemyLoadScene::ghostStat(int total, int ghostLevel) {
    return total + static_cast<int>(std::roundf(static_cast<float>(total * (ghostLevel - 1) * 3 / 100.0)));
}

// Fills all its outputs in one pass. Statuses, view types and skill data share the same uniqueId
// as key, so the three must be written together; speeds is a plain list that commanderSpeed
// averages afterwards.
void BattleEnemyLoadScene::buildParty(const std::vector<int>& memberIds, const CampaignMap& campaign,
                                      const KeyBonus& bonus, CombatantRecords<CharacterStatus>& statuses,
                                      BattleManager::CharaViewTypes& viewTypes,
                                      std::map<int, BattleManager::InitSkillData>& initSkills,
                                      std::vector<int>& speeds) {
    int uniqueId = 0;
    for (size_t slot = 0; slot < memberIds.size(); ++slot) {
        const UserCharacterValueEx member = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(memberIds[slot]);
        // An empty slot uses up no uniqueId but keeps its place on the field. With the second of
        // three slots empty, the two members get the unique ids 1 and 2 and the positions 1 and 3.
        if (member.character_id() == 0) continue;
        ++uniqueId;
        const CharacterMasterValueEx& row = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(member.character_id());
        initSkills[uniqueId] = {member.u_id(), static_cast<float>(member.skill_exp()), member.skill_lv()};

        EquipmentStatus equipment;
        // This holds the equipment's master id. The member row stores the id of the owned piece
        // instead, which has to be looked up in UserEquipment first.
        int equipmentId = 0;
        if (member.equipment_id() != 0) {
            const UserEquipmentValueEx owned = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(member.equipment_id());
            equipment.setUserEquipment(owned);
            equipmentId = owned.equipment_id();
        }
        int attack = member.total_attack();
        int defense = member.total_defense();
        int speed = member.total_speed();
        // The campaign rate is applied before the key bonus, so the bonus itself is not
        // multiplied. Attack 1000 with rate 1.5 and a bonus of 150 gives 1650, where the other
        // order would give 1725. The cast drops the fraction: 101 becomes 151.
        if (auto it = campaign.find(row.kind()); it != campaign.end()) {
            if (it->second.first != 0.0f) attack = static_cast<int>(attack * it->second.first);
            if (it->second.second != 0.0f) defense = static_cast<int>(defense * it->second.second);
        }
        // The bonus goes to each member, not just to the key character. The rate kind falls
        // through to the default, because it changes no stat: setData hands it to the rules as
        // keyRate.
        switch (bonus.kind) {
            case PHPDefine::kKeyCharacterBonusKindAttack: attack += bonus.value; break;
            case PHPDefine::kKeyCharacterBonusKindDefense: defense += bonus.value; break;
            case PHPDefine::kKeyCharacterBonusKindSpeed: speed += bonus.value; break;
            default: break;
        }
        const SkillData skill(static_cast<unsigned>(row.skill_id()), member.skill_lv(), member.isAwake(),
                              SkillUtils::getInitSkillCorrectMap());
        const CharacterStatus status(static_cast<unsigned>(member.character_id()), row.name(), BattleBase::kCharaTypeParty,
                                     static_cast<unsigned>(equipmentId), equipmentKindOf(equipmentId),
                                     member.total_hp(), attack, defense, 0, speed, row.attack_cnt(), &skill,
                                     elementOf(row.element()), member.element_lv(), themaSetOf(row), row.cost(),
                                     static_cast<PHPDefine::CharacterKind>(row.kind()), row.gender(),
                                     static_cast<int>(slot) + 1, &equipment);
        statuses.set(BattleBase::kCharaTypeParty, uniqueId, status);
        viewTypes[BattleBase::kCharaTypeParty][uniqueId] = static_cast<PHPDefine::CharaViewType>(0);
        // The member's own speed is listed, without the key bonus, so a speed bonus does not carry
        // over to the commander.
        speeds.push_back(member.total_speed());
    }
}

void BattleEnemyLoadScene::buildOrdinaryWave(const WaveEntry& wave, const std::vector<int>& chests,
                                             const std::vector<int>& golds, OwnedMap<int, EnemyStatus>& out) {
    // The number is capped before the loop, and fromMaster receives the capped count, so the
    // enemies are set up for the wave that is really built.
    const int count = std::min(static_cast<int>(wave.enemies.size()), kWaveEnemyMax);
    if (static_cast<int>(wave.enemies.size()) > kWaveEnemyMax) {
        engine::Log::info(kLogCategory, "a wave of " + std::to_string(wave.enemies.size()) + " enemies: only " +
                                            std::to_string(kWaveEnemyMax) + " are built");
    }
    for (int i = 0; i < count; ++i) {
        const auto& [enemyId, level] = wave.enemies[static_cast<size_t>(i)];
        // Unique ids start at 1, while chests and golds are read from index 0. Where those lists
        // are shorter than the wave, entryAt gives 0 for the rest.
        const int uniqueId = i + 1;
        const EnemyMasterValueEx& row = *EnemyMaster::getOrCreate()->getValueFromPrimaryKey(enemyId);
        out.set(uniqueId, EnemyStatus::fromMaster(row, level, uniqueId, count,
                                                  static_cast<BattleBase::ChestType>(entryAt(chests, i)),
                                                  entryAt(golds, i)));
    }
}

// Builds a wave out of the ghost stored for the continent. The ghost supplies members, stats,
// equipment and thema ids; names, skill ids, elements and kinds come from the character master. It
// also overwrites themaIds, and replaces the esoteric only if the ghost has one.
void BattleEnemyLoadScene::buildEvilWave(int continentId, const std::vector<int>& chests,
                                         OwnedMap<int, EnemyStatus>& out, std::vector<int>& themaIds,
                                         std::unique_ptr<EsotericStatus>& esoteric) {
    const UserGhostValueEx& ghost = *UserGhost::getOrCreate()->getValueFromPrimaryKey(continentId);
    std::vector<engine::ValueMap> members = entriesOf(ghost.getCharacterData());
    const engine::ValueMap avatars = decodeMap(ghost.getAvatarData());
    const std::vector<engine::ValueMap> equipment = entriesOf(ghost.getEquipmentData());
    const engine::ValueMap party = decodeMap(ghost.getPartyData());
    const engine::ValueMap status = decodeMap(ghost.getStatusData());
    // A missing key reads 0. The maps are const, so the lookup uses find and not the index
    // operator, which would insert the key.
    auto intOf = [](const engine::ValueMap& map, const std::string& key) {
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second.asInt();
    };
    themaIds = {intOf(party, "thema_skill_id1"), intOf(party, "thema_skill_id2"), intOf(party, "thema_skill_id3")};
    std::vector<int> order;
    // Reads id1, id2 and so on up to the first key that is missing, so a gap ends the list. A key
    // that is present with the value 0 still takes up a place.
    for (int n = 1; party.count("id" + std::to_string(n)) != 0; ++n) order.push_back(intOf(party, "id" + std::to_string(n)));

    // The decoded map defines no order of its own: members are built in "u_id" order.
    std::stable_sort(members.begin(), members.end(),
                     [&](const engine::ValueMap& a, const engine::ValueMap& b) { return intOf(a, "u_id") < intOf(b, "u_id"); });
    int uniqueId = 0;
    for (const engine::ValueMap& member : members) {
        if (uniqueId >= kWaveEnemyMax) {
            engine::Log::info(kLogCategory, "a ghost party of more than five: the rest are not built");
            break;
        }
        ++uniqueId;
        const int characterId = intOf(member, "character_id");
        const CharacterMasterValueEx& row = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
        // The unique id follows the sorted order, the position the ghost's own party order. With
        // the party {7, 3, 9}, the member with "u_id" 3 stands at position 2. A member who is not
        // in the party list gets the place after its end, here 4.
        const auto place = std::find(order.begin(), order.end(), intOf(member, "u_id"));
        const int positionId = 1 + static_cast<int>(place - order.begin());
        int equipmentId = 0;
        // The member names an owned piece, and its master id is searched for in the ghost's
        // equipment list. Without a match equipmentId stays 0, and the member fights as if it had
        // none.
        if (const int owned = intOf(member, "equipment_id"); owned != 0) {
            for (const engine::ValueMap& item : equipment) {
                if (intOf(item, "u_id") == owned) equipmentId = intOf(item, "equipment_id");
            }
        }
        const int level = ghost.getLv();
        const SkillData skill(static_cast<unsigned>(row.skill_id()), intOf(member, "skill_lv"), false,
                              SkillUtils::getInitSkillCorrectMap());
        // HP, attack, defense and speed are raised by the ghost's level, the same for all members.
        // Chests are matched by the order of building and not by position, and the gold is 0,
        // since this method receives no gold list.
        EnemyStatus enemy(static_cast<unsigned>(characterId), row.name(), BattleBase::kCharaTypeEnemy,
                          static_cast<unsigned>(equipmentId), equipmentKindOf(equipmentId),
                          ghostStat(intOf(member, "total_hp"), level), ghostStat(intOf(member, "total_attack"), level),
                          ghostStat(intOf(member, "total_defense"), level), ghostStat(intOf(member, "total_speed"), level),
                          row.attack_cnt(), &skill, elementOf(row.element()), intOf(member, "element_lv"), 0,
                          static_cast<PHPDefine::CharacterKind>(row.kind()), static_cast<PHPDefine::BattleEncountKind>(4),
                          static_cast<BattleBase::ChestType>(entryAt(chests, static_cast<size_t>(uniqueId - 1))), 0,
                          static_cast<PHPDefine::CharaViewType>(0), "", row.gender(), positionId);
        // The skill data has one entry, the same skill id that the member's SkillData was built
        // from.
        enemy.setEnemySkillData(static_cast<PHPDefine::EnemySkillPattern>(0),
                                EnemySkillData(100, {{static_cast<unsigned>(row.skill_id()), 100}}));
        out.set(uniqueId, enemy);
    }
    // Without an esoteric id the caller's object stays in place, so the pointer it hands on later
    // is never null.
    if (intOf(status, "esoteric_id") > 0) {
        SkillUtils::SkillCorrectMap corrections = SkillUtils::getInitSkillCorrectMap();
        int esotericAdd = 0;
        int costDown = 0;
        AvatarUtils::getAvatarSkillValueFromEquipped(corrections, esotericAdd, costDown);
        // A part the ghost does not wear has no entry in the avatar map and counts as avatar 0.
        auto avatarOf = [&](const char* part) {
            auto it = avatars.find(part);
            return it == avatars.end() ? 0 : intOf(it->second.asValueMap(), "avatar_id");
        };
        esoteric = std::make_unique<EsotericStatus>(static_cast<unsigned>(intOf(status, "esoteric_id")),
                                                    intOf(status, "magic"), intOf(status, "chant"),
                                                    intOf(status, "inte"), corrections, avatarOf("weapon"),
                                                    avatarOf("head"), avatarOf("body"), avatarOf("other"));
    }
    // The commander is added to each ghost wave, whether or not the ghost has members or an
    // esoteric. It stands outside the limit on members, has zero stats and no skill, and is kept
    // under an id of its own.
    const EnemyStatus commander(CharaUtil::kMivoCharacterId, "", BattleBase::kCharaTypeOpposingCommander, 0,
                                static_cast<PHPDefine::EquipmentKindContent>(0), 0, 0, 0, 0, 0, nullptr,
                                static_cast<PHPDefine::CharacterElement>(6), 1, 0, static_cast<PHPDefine::CharacterKind>(1),
                                static_cast<PHPDefine::BattleEncountKind>(0), BattleBase::kChestTypeNone, 0,
                                static_cast<PHPDefine::CharaViewType>(-1), "", 1, BattleBase::kCommanderPositionId);
    out.set(BattleBase::kCommanderUniqueId, commander);
}

// Runs once for a battle, from init or from the reply to the debug entry. The steps build on each
// other: the key bonus must be drawn before the party is built, the party's speeds must be known
// before the commander is, and the rules must be ready before the scene manager, which copies its
// start values from them.
void BattleEnemyLoadScene::setData(const UserQuestEntryValueEx& entry) {
    // 1-3: the lists, the quest and where it lies
    const EntryLists lists = parseEntryLists(entry);
    const int questId = entry.quest_id();
    int stageId = StoryManager::getOrCreate()->getStageId();
    // The stage chosen in the story comes first. A 0, as startDebugRoad sets it, falls back to the
    // stage that the quest belongs to; area and continent are then derived from that result.
    if (stageId == 0) stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    const int areaId = AreaMaster::getOrCreate()->getAreaIdFromStageId(stageId);
    const int continentId = ContinentMaster::getOrCreate()->getContinentIdFromAreaId(areaId);
    const StageMasterValueEx stage = *StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    const QuestMasterValueEx quest = *QuestMaster::getOrCreate()->getValueFromPrimaryKey(questId);
    // 4-5: campaign, party, player
    const CampaignMap campaign = campaignMapOf(AreaCampaignMaster::getOrCreate()->getCampaignId(areaId));
    // Quests of type 4 are fought with the evolution party, all others with the normal one.
    const auto partyKind = quest.type() == 4 ? UserParty::kUsePartyKindEvolution : UserParty::kUsePartyKindNormal;
    UserParty* parties = UserParty::getOrCreate();
    const UserPartyValueEx partyRow = parties->getUserPartyValueBySelectedPartyId(partyKind);
    const std::vector<int> memberIds = partyRow.getIdList();
    static const UserStatusValue noPlayer;
    const UserStatusValue* playerRow = UserStatus::getOrCreate()->getValue();
    // If there is no player row, a default one takes its place, so the code below can read level,
    // stats and esoteric id without checking for null.
    const UserStatusValue& player = playerRow ? *playerRow : noPlayer;
    const UserEsotericValueEx esotericRow = *UserEsoteric::getOrCreate()->getValueFromPrimaryKey(player.getEsotericId());
    // 6: the key character
    const KeyBonus bonus = drawKeyBonus(questId, memberIds);
    // 7: start gauges
    std::vector<int> themaSkillIds = partyRow.getThemaSkillList();
    ThemaSkillEffectInitData themaInit = ThemaUtils::getInitData(themaSkillIds, UserParty::getPartyUserCharacter(partyRow));
    SkillUtils::SkillCorrectMap avatarCorrections = SkillUtils::getInitSkillCorrectMap();
    int esotericAdd = 0;
    int costDown = 0;
    AvatarUtils::getAvatarSkillValueFromEquipped(avatarCorrections, esotericAdd, costDown);
    // The esoteric gauge starts with what the thema skills give plus what the worn avatar parts
    // add. The start of the skill gauge is taken over unchanged.
    themaInit = ThemaSkillEffectInitData(themaInit.getSkillGaugeInit(), themaInit.getEsotericGaugeInit() + esotericAdd);

    // 8-9: the party
    CombatantRecords<CharacterStatus> statuses;
    BattleManager::CharaViewTypes viewTypes;
    std::map<int, BattleManager::InitSkillData> initSkills;
    std::vector<int> speeds;
    buildParty(memberIds, campaign, bonus, statuses, viewTypes, initSkills, speeds);

    // 10-11: the commander and its esoteric
    std::unique_ptr<EsotericStatus> ownEsoteric = std::make_unique<EsotericStatus>();
    std::unique_ptr<EsotericStatus> opposingEsoteric = std::make_unique<EsotericStatus>();
    // In a side story there is no own commander: no status and no view type are recorded, and the
    // player's esoteric stays the default one even if the player has chosen one.
    if (!stage.isSideStory()) {
        // The commander's status is given equipment id 1, so the kind is read from that same row.
        const int equipmentKind = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(1)->kind();
        const SkillData none;
        const CharacterStatus commander(CharaUtil::kMivoCharacterId, "", BattleBase::kCharaTypeOwnCommander, 1,
                                        static_cast<PHPDefine::EquipmentKindContent>(equipmentKind), 0, 0, 0, 0,
                                        commanderSpeed(speeds, player.getLv(), player.getMagic()), 1, &none,
                                        static_cast<PHPDefine::CharacterElement>(6), 1, {}, 0,
                                        static_cast<PHPDefine::CharacterKind>(1), 0, BattleBase::kCommanderPositionId,
                                        nullptr);
        statuses.set(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId, commander);
        viewTypes[BattleBase::kCharaTypeOwnCommander][BattleBase::kCommanderUniqueId] =
            static_cast<PHPDefine::CharaViewType>(-1);
        if (player.getEsotericId() > 0) {
            const UserAvatarEquipmentValue* worn = UserAvatarEquipment::getOrCreate()->getValue();
            // The order weapon, head, body, other matters, since the ids are passed on by index
            // below. Without a row four zeros stand in, so the loop still fills all four entries
            // of avatarIds.
            std::vector<int> wornIds = worn ? std::vector<int>{worn->weapon_u_id(), worn->head_u_id(), worn->body_u_id(),
                                                               worn->other_u_id()}
                                            : std::vector<int>{0, 0, 0, 0};
            int magic = player.getMagic();
            int chant = player.getChant();
            int inte = player.getInte();
            std::vector<int> avatarIds;
            for (int uId : wornIds) {
                const UserAvatarValueEx& avatar = *UserAvatar::getOrCreate()->getValueFromPrimaryKey(uId);
                // The bonuses to magic, chant and inte come from the base avatar's row, while the
                // id passed on to the esoteric is that of the avatar itself.
                const AvatarMasterValueEx& base = *AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatar.base_avatar_id());
                magic += base.magic();
                chant += base.chant();
                inte += base.inte();
                avatarIds.push_back(avatar.avatar_id());
            }
            ownEsoteric = std::make_unique<EsotericStatus>(static_cast<unsigned>(player.getEsotericId()), magic, chant,
                                                           inte, avatarCorrections, avatarIds[0], avatarIds[1],
                                                           avatarIds[2], avatarIds[3]);
        }
    }

    // 12-13: the waves
    std::vector<OwnedMap<int, EnemyStatus>> waves(lists.waves.size());
    std::vector<std::vector<int>> enemyThemaIds;
    for (size_t w = 0; w < lists.waves.size(); ++w) {
        // An ordinary wave keeps these three zeros. It needs an entry all the same, or the thema
        // ids of a later ghost wave would end up at the wrong index.
        std::vector<int> themaIds = {0, 0, 0};
        if (lists.waves[w].evil) {
            // The opposing esoteric belongs to the battle and not to the wave. If several waves
            // are evil, the last one that brings an esoteric replaces those before it.
            buildEvilWave(continentId, waveAt(lists.chests, w), waves[w], themaIds, opposingEsoteric);
        } else {
            buildOrdinaryWave(lists.waves[w], waveAt(lists.chests, w), waveAt(lists.golds, w), waves[w]);
        }
        enemyThemaIds.push_back(themaIds);
    }

    // 14: the support character
    std::unique_ptr<CharacterStatus> friendStatus = std::make_unique<CharacterStatus>();
    const UserCharacterValueEx support = StoryManager::getOrCreate()->getSelectedCharacterData();
    if (support.character_id() >= 1) {
        const CharacterMasterValueEx& row = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(support.character_id());
        const int equipmentId = StoryManager::getOrCreate()->getSelectedEquipmentData().equipment_id();
        const SkillData skill(static_cast<unsigned>(row.skill_id()), support.skill_lv(), false,
                              SkillUtils::getInitSkillCorrectMap());
        // The support character's status gets the id and kind of the selected equipment, but an
        // EquipmentStatus that was never filled from an owned row.
        const EquipmentStatus noEquipment;
        friendStatus = std::make_unique<CharacterStatus>(
            static_cast<unsigned>(support.character_id()), row.name(), BattleBase::kCharaTypeFriend,
            static_cast<unsigned>(equipmentId), equipmentKindOf(equipmentId), support.total_hp(), support.total_attack(),
            support.total_defense(), 0, support.total_speed(), row.attack_cnt(), &skill, elementOf(row.element()),
            support.element_lv(), themaSetOf(row), row.cost(), static_cast<PHPDefine::CharacterKind>(row.kind()),
            row.gender(), 0, &noEquipment);
    }
    // 15, 17: stage effect, esoterics, the rate bonus
    const StageEffect stageEffect = parseStageEffect(entry.stage_effect());
    // The map only borrows the two objects. It has to be made after the waves, because
    // buildEvilWave may put a new object into opposingEsoteric and so free the one a pointer taken
    // earlier would refer to.
    BattleManagerBase::EsotericStatusMap esoterics = {{BattleBase::kSideTypePlayer, ownEsoteric.get()},
                                                      {BattleBase::kSideTypeEnemy, opposingEsoteric.get()}};
    // The drawn value is a percentage: 150 becomes 1.5. For the other kinds the rate is 0, as
    // their bonus is already in the party's stats.
    const float keyRate = bonus.kind == PHPDefine::kKeyCharacterBonusKindRate ? static_cast<float>(bonus.value / 100.0) : 0.0f;

    // 18: the rules engine keeps its own copies
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    EnemyBattleManager::Waves waveViews;
    for (const auto& wave : waves) waveViews.push_back(wave.view());
    rules->init(waveViews, statuses.view(), friendStatus.get(), static_cast<BattleBase::GimmickPattern>(0),
                quest.gimmick_correct_num(), static_cast<PHPDefine::CharacterElement>(stageEffect.element),
                static_cast<BattleBase::StageEffect>(stageEffect.effect1),
                static_cast<BattleBase::StageEffect>(stageEffect.effect2), &themaInit, quest.battleConversationData(),
                esoterics, themaSkillIds, enemyThemaIds, quest.limit_turn(), quest.speed_reward_turn(), keyRate);
    // The views given to init were taken from these records, so they can be emptied only after
    // that call has returned.
    waves.clear();
    statuses.clear();

    // 19: resumed or fresh. The file is named by the maintenance date; before the date is known
    // (a battle opened straight from the command line) no file is this battle's.
    const bool dateKnown = !MainteDataManager::getOrCreate()->getLastDate().empty();
    const engine::ValueMap saved = dateKnown ? EnemyBattleManager::readSuspendedDataFile() : engine::ValueMap();
    const bool resumed = !saved.empty();
    // A part that is missing from the saved data gives an empty map, so the calls below need no
    // check.
    auto savedMap = [&saved](const char* key) {
        auto it = saved.find(key);
        return it == saved.end() ? engine::ValueMap() : it->second.asValueMap();
    };
    rules->setIsSuspended(resumed);
    // A saved battle is put back in two stages. The base data goes in before the rules set up the
    // start of the battle, the characters and the friend after it, so that the saved values have
    // the last word over the initial ones.
    if (resumed) rules->setSuspendedDataOnlyBase(savedMap(BattleManagerBase::kDataKeyBattleData));
    rules->setBeginBattleData();
    rules->setInitStatus();
    if (resumed) {
        rules->setSuspendedDataOnlyCharacter(savedMap(BattleManagerBase::kDataKeyCharacterStatus));
        rules->setSuspendedDataOnlyFriend(savedMap(BattleManagerBase::kDataKeyFriendStatus));
    }
    // 20-21: the scene's copy
    for (const auto& [type, byId] : rules->getEnemyCharaViewTypes()) viewTypes[type] = byId;
    BattleManager* scene = BattleManager::getOrCreate();
    // The start values are read back from the rules and not from the local variables, so a resumed
    // battle shows its restored state. This is why the call has to come after the restoring above.
    scene->init(rules->getCharacterStatus(), rules->getActionOrderData(), rules->getSkillGauge(),
                rules->getFriendCharacterStatus(), rules->getCharacterViewMax(), quest.continue_flg() > 0,
                rules->getEsotericGauge(), static_cast<unsigned>(quest.bg_id()), static_cast<unsigned>(quest.bg_sky_id()),
                viewTypes, rules->getEsotericStatus(), rules->getLimitTurn(),
                static_cast<PHPDefine::CharacterElement>(stageEffect.element),
                static_cast<BattleBase::SituationType>(quest.situation_type()), bonus.kind, bonus.keyCharacterId);
    scene->setIsEnemyBattle(true);
    // 22: after an app restart the quest state holds nothing
    if (resumed) {
        // A fresh battle leaves the story as the player's choices set it; only a resumed one has
        // its ids written back.
        StoryManager* story = StoryManager::getOrCreate();
        story->setQuestId(questId);
        story->setStageId(stageId);
        story->setAreaId(areaId);
        story->setContinentId(continentId);
        // Types 2, 3 and 4 set both flags, so nothing is left over from an earlier quest. Other
        // types leave them as they are, and only type 4 also clears the event.
        if (quest.type() == 2) {
            story->_characterQuestFlg = false;
            story->_evolutionQuestFlg = false;
        } else if (quest.type() == 3) {
            story->_characterQuestFlg = true;
            story->_evolutionQuestFlg = false;
        } else if (quest.type() == 4) {
            story->_evolutionQuestFlg = true;
            story->_characterQuestFlg = false;
            story->setEventId(0);
        }
        // These three counters are not among the arguments of init, so they are carried over one
        // by one. A fresh battle skips this step.
        scene->setTurnCount(rules->getTurnCount());
        scene->setChestDropCount(rules->getChestDropCount());
        scene->setTotalDropGold(rules->getTotalDropGold());
    }
    // 23-24
    scene->setInitSkillData(initSkills);
    scene->setInitEsotericLevel(esotericRow.level());
    // Without the date the file would be named for no date and resumed by the next battle of
    // the same kind: it is written once the date has come.
    suspendedWritePending_ = !resumed && !dateKnown;
    // A resumed battle does not write here, so its file keeps the state it was resumed from.
    if (!resumed && dateKnown) EnemyBattleManager::getOrCreate()->writeSuspendedDataFile();
}

void BattleEnemyLoadScene::onEnter() { SceneBase::onEnter(); }

void BattleEnemyLoadScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // The wait begins only after the transition. The name is the key by which waitForBattle takes
    // itself off the schedule, so both places must use the same text.
    schedule([this](float dt) { waitForBattle(dt); }, 0, "battle load");
    transitionFinished_ = true;
}

void BattleEnemyLoadScene::update(float dt) { SceneBase::update(dt); }

// Most early returns mean "try again at the next call". The exceptions are the guard at the top
// and the failure, which ends the waiting for good.
void BattleEnemyLoadScene::waitForBattle(float) {
    if (switched_) return;
    const int state = HttpClientEx::getInstance()->getRequestState();
    // A connection failure still asks the player whether to retry: its retry may yet succeed, and
    // a second popup over it would abandon a battle that can still start.
    if (state == HttpClientEx::kStateFailed && asksForRetry(this)) return;
    if (state == HttpClientEx::kStateFailed) {
        // The flag is set here too, although no scene is switched: it keeps a later call from
        // opening a second popup or starting the battle after all.
        switched_ = true;
        unschedule("battle load");
        if (UnexpectedErrorPopup* popup = UnexpectedErrorPopup::create()) {
            addChild(popup, 100);
            popup->open();
        }
        return;
    }
    // While a request is running nothing moves on, so the debug road takes its next step only
    // after the one before has been answered.
    if (state == HttpClientEx::kStateBusy) return;
    // None is the ordinary road and Built the end of the debug road; in both cases setData has run
    // and the switch below may follow.
    if (debugStep_ != DebugStep::None && debugStep_ != DebugStep::Built) {
        runDebugRoad();
        return;
    }
    if (!transitionFinished_ || MainteDataManager::getOrCreate()->getLastDate().empty()) return;
    // The date is known by now, so the write that setData put off is made up for here. It has to
    // happen before the switch, while the rules still hold the start of the battle.
    if (suspendedWritePending_) {
        suspendedWritePending_ = false;
        EnemyBattleManager::getOrCreate()->writeSuspendedDataFile();
    }
    switched_ = true;
    unschedule("battle load");
    // The shared switch: the loading animation, then the battle (the flag false).
    replaceScene(SceneBase::makeScene<BattleMainScene>(), kTransitionAnimationLoading);
}

void BattleEnemyLoadScene::startDebugRoad() {
    StoryManager* story = StoryManager::getOrCreate();
    story->setQuestId(kDebugQuestId);
    // A stage of 0 makes setData find the stage through the quest, whatever was chosen before.
    story->setStageId(0);
    RegistManager* regist = RegistManager::getOrCreate();
    // The answer is kept because runDebugRoad needs it after the registration, when the user may
    // no longer count as new.
    debugNewAccount_ = regist->isNewbieUser();
    debugStep_ = DebugStep::Tables;
    // A registration's reply queues the table loads itself.
    if (debugNewAccount_) {
        regist->registConfRequest();
        return;
    }
    DataManager::getOrCreate()->initRequest();
    DataBaseManager::getOrCreate()->allUserDataInitRequest();
}

// Takes one step of the debug road whenever waitForBattle finds no request busy. A known account
// goes from Tables straight to Entry; a new one passes through TestData first, where its test data
// is created and loaded.
void BattleEnemyLoadScene::runDebugRoad() {
    DataBaseManager* tables = DataBaseManager::getOrCreate();
    switch (debugStep_) {
        case DebugStep::Tables:
            // No busy request is not enough by itself: the tables must report that they have been
            // loaded, or the step is tried again at the next call.
            if (!DataManager::getOrCreate()->initIsEnd()) return;
            if (!debugNewAccount_) {
                sendDebugEntry();
                return;
            }
            // The step moves on before the request is sent, so a later call does not send it a
            // second time.
            debugStep_ = DebugStep::TestData;
            HttpClientEx::getInstance()->sendPost(kCreateTestPlayDataPath, engine::ValueMap{}, [](engine::ValueMap& reply) {
                // The user's data is loaded again only after the server has reported success, so
                // that it includes the newly created records.
                if (reply["success"].asInt() != 0) DataBaseManager::getOrCreate()->allUserDataInitRequest();
            });
            return;
        case DebugStep::TestData:
            if (tables->UserInitIsEnd()) sendDebugEntry();
            return;
        default:
            // Entry needs nothing done here, because the reply to the entry request moves the road
            // on to Built.
            return;
    }
}

void BattleEnemyLoadScene::sendDebugEntry() {
    // Set before the request goes out: a further call of runDebugRoad then falls into its default
    // case and does not ask for a second entry.
    debugStep_ = DebugStep::Entry;
    engine::Handle<BattleEnemyLoadScene> self(this);
    UserQuestEntry::getOrCreate()->battleEntryRequest(kDebugQuestId, 0, 0, [self] {
        static const UserQuestEntryValueEx emptyEntry;
        const UserQuestEntryValueEx* entry = UserQuestEntry::getOrCreate()->getValue();
        self->setData(entry ? *entry : emptyEntry);
        // Built comes after setData, since waitForBattle takes it as leave to switch to the
        // battle. The date is requested last, in the same order as in init.
        self->debugStep_ = DebugStep::Built;
        MainteDataManager::getOrCreate()->request();
    });
}
