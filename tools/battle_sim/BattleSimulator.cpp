/*
 * Turns a party and a quest fixture into one battle in the shared EnemyBattleManager and plays it
 * turn by turn, writing text lines as it goes. The master tables must be loaded before setUp,
 * because setUp looks up characters and enemies in them, and setUp must succeed before run. setUp
 * parses the quest's texts into waves, builds the combatants and hands both to a fresh manager.
 * run then repeats one cycle: read the action order, let the auto-battle rules choose, execute the
 * turn, log what the manager recorded. The battle state lives in the manager singleton; a
 * simulator object itself keeps just the wave count.
 */
#include "BattleSimulator.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "battle/rules/BattleAutoInput.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/EnemyStatus.h"
#include "battle/rules/EquipmentStatus.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/rules/ValueText.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EquipmentSkillMaster.h"
#include "data/master/EsotericMaster.h"
#include "engine/RandomSource.h"
#include "lib/JSON.h"

namespace {

// The commander's character (the game's main character) and its speed when the fixture has none.
constexpr unsigned kCommanderCharacterId = 500001;

// The readers below treat a key that is absent and one holding null alike, through isNull or a
// type test.
const engine::Value& member(const engine::ValueMap& map, const char* key) { return engine::valueFor(map, key); }
// The fallback replaces a null value only. An explicit 0 in a fixture is returned as 0, which
// partyMember relies on for skill_id.
int intOf(const engine::ValueMap& map, const char* key, int fallback = 0) {
    const engine::Value& value = member(map, key);
    return value.isNull() ? fallback : value.asInt();
}
// Gives an empty map when the key holds something other than a map, so callers test empty() and
// need no null check. The empty map is static because a reference to it is returned and has to
// outlive the call.
const engine::ValueMap& mapOf(const engine::ValueMap& map, const char* key) {
    static const engine::ValueMap kEmpty;
    const engine::Value& value = member(map, key);
    return value.type() == engine::Value::Type::Map ? value.asValueMap() : kEmpty;
}

// Every float of the log in one form.
std::string number(float value) { return fmt::format("{:.2f}", static_cast<double>(value)); }

// Replaces the table's singleton with one filled from a JSON file. The file is read first, so an
// unreadable file leaves the current table in place; a file that parses but is refused by
// initResponse has already replaced it.
template <class Table>
bool loadTable(const std::string& path, std::string& error) {
    engine::ValueMap rows;
    if (!BattleSimulator::readFixture(path, rows, error)) return false;
    Table::destroyInstance();
    Table::createInstance();
    if (!Table::_instance->initResponse(rows)) {
        error = "the table " + path + " holds no rows";
        return false;
    }
    return true;
}

// Builds a fighter from two sources: hp, attack, defense and speed are taken from the fixture as
// finished totals (0 when left out), while the name, attack count, themas, cost, kind and gender
// come from the character's master row. The same function serves party members and the friend;
// they differ in type and slot.
CharacterStatus partyMember(int uniqueId, int slot, const engine::ValueMap& fixture, BattleBase::CharaType type) {
    const int characterId = intOf(fixture, "character_id");
    const CharacterMasterValueEx& row = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
    // Leaving skill_id out gives the character's own skill from the master row. Writing 0 gives a
    // fighter with no skill, since the status below then receives a null skill pointer.
    const int skillId = intOf(fixture, "skill_id", row.skill_id());
    const SkillData skill(static_cast<unsigned>(skillId), intOf(fixture, "skill_lv", 1), false,
                          SkillUtils::getInitSkillCorrectMap());
    EquipmentStatus equipment;
    const engine::Value& skills = member(fixture, "equipment_skill_ids");
    // Without a list here the equipment status is still passed on, with no equipment skill set in
    // it.
    if (skills.type() == engine::Value::Type::Vector) {
        for (const engine::Value& id : skills.asValueVector()) equipment.setEquipmentSkillMasterValue(id.asInt());
    }
    // The number is checked before it is cast to the enum: 1 to 6 pass unchanged, and anything
    // else, such as 7 or -1, becomes 0.
    const int element = row.element() >= 1 && row.element() <= 6 ? row.element() : 0;
    const std::vector<int>& themas = row.thema_id_list();
    return CharacterStatus(static_cast<unsigned>(characterId), row.name(), type,
                           static_cast<unsigned>(intOf(fixture, "equipment_id")),
                           static_cast<PHPDefine::EquipmentKindContent>(intOf(fixture, "equipment_kind")),
                           intOf(fixture, "hp"), intOf(fixture, "attack"), intOf(fixture, "defense"), 0,
                           intOf(fixture, "speed"), row.attack_cnt(), skillId ? &skill : nullptr,
                           static_cast<PHPDefine::CharacterElement>(element), intOf(fixture, "element_lv", 1),
                           std::set<int>(themas.begin(), themas.end()), row.cost(),
                           static_cast<PHPDefine::CharacterKind>(row.kind()), row.gender(), slot, &equipment);
}

// "id:lv,id:lv_..." into waves of enemies; false for an evil-spirit wave or an unknown enemy.
bool buildWaves(const std::string& enemyData, const std::string& chestData, const std::string& goldData,
                std::vector<std::vector<EnemyStatus>>& waves, std::string& error) {
    // Empty text is not an error here. It leaves the wave list empty, and setUp turns that into
    // its own message.
    if (enemyData.empty()) return true;
    // The separators differ between the texts. Enemies use "_" between waves and "," within one,
    // while chests and gold use "," between waves and ":" within one. So enemies "11:5,12:6_13:7"
    // with gold "10:20,30" make a first wave of enemy 11 at level 5 with 10 gold and enemy 12 at
    // level 6 with 20, then a second wave of enemy 13 at level 7 with 30.
    const ValueText waveTexts(enemyData, "_");
    const ValueText chestWaves(chestData, ",");
    const ValueText goldWaves(goldData, ",");
    for (size_t w = 0; w < waveTexts.size(); ++w) {
        const std::string& text = waveTexts.parts()[w];
        if (text == "evil") {
            error = "an evil-spirit wave needs a ghost party, which the simulator does not play";
            return false;
        }
        const ValueText enemies(text, ",");
        // The chest and gold texts may cover fewer waves than the enemy text. The size test keeps
        // parts() from being indexed past its end, and such a wave gets an empty text instead.
        const ValueText chests(w < chestWaves.size() ? chestWaves.parts()[w] : "", ":");
        const ValueText golds(w < goldWaves.size() ? goldWaves.parts()[w] : "", ":");
        std::vector<EnemyStatus> wave;
        const int count = static_cast<int>(enemies.size());
        for (int i = 0; i < count; ++i) {
            const ValueText pair(enemies.parts()[static_cast<size_t>(i)], ":");
            const int id = pair.getInt(0);
            // A row counts as found only when it carries the id that was asked for. Id 0 is
            // refused separately, so a row whose own id is 0 cannot pass as an enemy.
            if (EnemyMaster::getOrCreate()->getValueFromPrimaryKey(id)->id() != id || id == 0) {
                error = fmt::format("wave {} names enemy {}, which the enemy table lacks", w + 1, id);
                return false;
            }
            const EnemyMasterValueEx& row = *EnemyMaster::_instance->getValueFromPrimaryKey(id);
            // Positions start at 1, and setUp keys the enemies of a wave by the same numbers. The
            // wave's full enemy count goes to each of them, which is why it is taken before the
            // loop.
            wave.push_back(EnemyStatus::fromMaster(row, pair.getInt(1), i + 1, count,
                                                   static_cast<BattleBase::ChestType>(chests.getInt(i)),
                                                   golds.getInt(i)));
        }
        waves.push_back(std::move(wave));
    }
    return true;
}

}  // namespace

// `out` is assigned before the parse result is checked, so callers must not use it after a false
// return.
bool BattleSimulator::readFixture(const std::string& path, engine::ValueMap& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    // An empty file merely sets the fail bit of `text`; the empty string still goes to the parser,
    // and its verdict decides the result.
    text << in.rdbuf();
    bool wellFormed = false;
    out = qfn::JSON::decodeObjectFromString(text.str(), wellFormed);
    if (!wellFormed) {
        error = path + " is not a JSON object";
        return false;
    }
    return true;
}

// Loading stops at the first table that fails, so `error` names that one. Tables loaded before it
// stay replaced, and those after it are untouched.
bool BattleSimulator::loadTables(const std::string& tablesDir, std::string& error) {
    const std::string master = tablesDir + "/master/";
    return loadTable<CharacterMaster>(master + "character_master.json", error) &&
           loadTable<CharacterSkillMaster>(master + "character_skill_master.json", error) &&
           loadTable<EnemyMaster>(master + "enemy_master.json", error) &&
           loadTable<EquipmentMaster>(master + "equipment_master.json", error) &&
           loadTable<EquipmentSkillMaster>(master + "equipment_skill_master.json", error) &&
           loadTable<EsotericMaster>(master + "esoteric_master.json", error);
}

// Fetched anew on each call rather than stored, because setUp destroys the instance and a kept
// pointer would dangle. Two simulators therefore share one battle, and the later setUp replaces
// the earlier one's.
EnemyBattleManager* BattleSimulator::manager() const { return EnemyBattleManager::getOrCreate(); }

// Everything that can fail comes before the old manager is destroyed, so a false return leaves the
// previous battle's manager standing, though the shared random source has already been reseeded.
bool BattleSimulator::setUp(uint32_t seed, const engine::ValueMap& party, const engine::ValueMap& questFixture,
                            std::string& error) {
    // The random source is shared by the whole process, so it is reset and seeded first, ahead of
    // anything in the setup that could draw from it. Moving this down could change the log a seed
    // produces.
    engine::RandomSource::shared().reset();
    engine::RandomSource::shared().setSeed(seed);

    // A quest entry reply holds its fields under "entry"; a bare fixture holds them at the top.
    const engine::ValueMap& entry = mapOf(questFixture, "entry");
    const engine::ValueMap& quest = entry.empty() ? questFixture : entry;
    std::vector<std::vector<EnemyStatus>> waves;
    if (!buildWaves(member(quest, "enemy_data").asString(), member(quest, "enemy_drop_chest_data").asString(),
                    member(quest, "enemy_drop_gold_data").asString(), waves, error)) {
        return false;
    }
    // Reached when enemy_data is empty or absent, which buildWaves accepts.
    if (waves.empty()) {
        error = "the quest has no wave";
        return false;
    }

    std::vector<CharacterStatus> members;
    const engine::Value& list = member(party, "members");
    if (list.type() == engine::Value::Type::Vector) {
        int uniqueId = 0;
        // Entries that are not maps are skipped without using up a number: a list of map, 5, map
        // gives members 1 and 2. The number serves as the slot too.
        for (const engine::Value& one : list.asValueVector()) {
            if (one.type() != engine::Value::Type::Map) continue;
            ++uniqueId;
            members.push_back(partyMember(uniqueId, uniqueId, one.asValueMap(), BattleBase::kCharaTypeParty));
        }
    }
    if (members.empty()) {
        error = "the party has no member";
        return false;
    }
    BattleManagerBase::StatusMap statuses;
    // The addresses are taken only now that the vector is complete, since a later push_back could
    // move the members and leave these pointers dangling.
    for (CharacterStatus& one : members) statuses[BattleBase::kCharaTypeParty][one.getPositionId()] = &one;

    const engine::ValueMap& commanderFixture = mapOf(party, "commander");
    std::unique_ptr<CharacterStatus> commander;
    std::unique_ptr<EsotericStatus> esoteric;
    // Without a commander map the battle has neither a commander nor an esoteric, as the
    // esoteric's fields are read from that same map.
    if (!commanderFixture.empty()) {
        // The commander has no hp, attack, defense, skill or equipment of its own. Speed is the
        // one value read from the fixture, and it is 0 when left out.
        commander = std::make_unique<CharacterStatus>(
            kCommanderCharacterId, "", BattleBase::kCharaTypeOwnCommander, 1, static_cast<PHPDefine::EquipmentKindContent>(0),
            0, 0, 0, 0, intOf(commanderFixture, "speed"), 1, nullptr, PHPDefine::kCharacterElementDark, 1,
            std::set<int>(), 0, PHPDefine::kCharacterKindHuman, 0, BattleBase::kCommanderPositionId, nullptr);
        statuses[BattleBase::kCharaTypeOwnCommander][BattleBase::kCommanderUniqueId] = commander.get();
        if (intOf(commanderFixture, "esoteric_id") > 0) {
            esoteric = std::make_unique<EsotericStatus>(
                static_cast<unsigned>(intOf(commanderFixture, "esoteric_id")), intOf(commanderFixture, "magic"),
                intOf(commanderFixture, "chant"), intOf(commanderFixture, "inte"), SkillUtils::getInitSkillCorrectMap(),
                0, 0, 0, 0);
        }
    }
    // The friend is not entered in the status map with the party. It goes to init as a separate
    // pointer, which stays null when the fixture names no friend.
    const engine::ValueMap& friendFixture = mapOf(party, "friend");
    std::unique_ptr<CharacterStatus> support;
    if (!friendFixture.empty()) {
        support = std::make_unique<CharacterStatus>(partyMember(0, 0, friendFixture, BattleBase::kCharaTypeFriend));
    }

    EnemyBattleManager::Waves waveMaps;
    for (std::vector<EnemyStatus>& wave : waves) {
        EnemyBattleManager::Wave enemies;
        // The key is the enemy's offset in its wave plus one, so the first enemy is 1, matching
        // the position buildWaves gave it.
        for (EnemyStatus& one : wave) enemies[static_cast<int>(&one - wave.data()) + 1] = &one;
        waveMaps.push_back(enemies);
    }
    waveCount_ = static_cast<int>(waveMaps.size());

    const ValueText stage(member(quest, "stage_effect").asString(), ":");
    // The stage text counts only with exactly three parts: "3:1:2" gives element 3 and effects 1
    // and 2. With any other number of parts all three values are 0.
    const bool hasStage = stage.size() == 3;
    EnemyBattleManager::EsotericStatusMap esoterics;
    if (esoteric) esoterics[BattleBase::kSideTypePlayer] = esoteric.get();

    // The next manager() call creates a new instance, so no state of an earlier battle carries
    // over into this one.
    EnemyBattleManager::destroyInstance();
    manager()->init(waveMaps, statuses, support.get(), static_cast<BattleBase::GimmickPattern>(0),
                    intOf(quest, "gimmick_correct_num"),
                    static_cast<PHPDefine::CharacterElement>(hasStage ? stage.getInt(0) : 0),
                    static_cast<BattleBase::StageEffect>(hasStage ? stage.getInt(1) : 0),
                    static_cast<BattleBase::StageEffect>(hasStage ? stage.getInt(2) : 0), nullptr, {}, esoterics, {},
                    {}, intOf(quest, "limit_turn"), intOf(quest, "speed_turn"), 0.0f);
    // Initial statuses are set once per battle, whereas setBeginBattleData runs here for the first
    // wave and again in run for each later one.
    manager()->setInitStatus();
    manager()->setBeginBattleData();
    return true;
}

// Needs a setUp that returned true. The turn counter runs on across waves, and the result stays 0
// when turn 200 ends without a decision.
int BattleSimulator::run(std::ostream& log) {
    EnemyBattleManager* rules = manager();
    int result = 0;
    int turn = 0;
    while (turn < kTurnLimit) {
        ++turn;
        // Taken before the turn is executed, so the turn's lines carry the number of the wave in
        // which it began even if the manager's number changes meanwhile.
        const int wave = rules->getNowBattleNum();
        // The party is asked in the order it acts.
        std::vector<std::pair<int, int>> inputOrder;
        int index = 0;
        // The index counts every entry of the action order, not just the party's. An order of
        // enemy, member 2, enemy, member 1 gives the pairs (2,1) and (1,3).
        for (const ActionOrder* entry : rules->getActionOrderData()) {
            if (entry->getCharaType() == BattleBase::kCharaTypeParty) inputOrder.emplace_back(entry->getUniqueId(), index);
            ++index;
        }
        EnemyBattleManager::ActionMap actions;
        // The choice sees the skill gauge as it stands before the turn, while the lines logged
        // below show it after the turn has been executed.
        const auto choices = BattleAutoInput::choose(inputOrder, rules->getCharacterStatus(BattleBase::kCharaTypeParty),
                                                     {}, {}, true, rules->getSkillGauge().current);
        for (const BattleAutoInput::Choice& choice : choices) {
            actions.set(BattleBase::kCharaTypeParty, choice.uniqueId,
                        ActionData(choice.actionType, choice.targetUniqueId));
        }
        rules->executeAction(actions.view());
        for (const OrderData* record : rules->getOrderData()) {
            // The gauge is read from the manager, not from the record, so the records of one turn
            // all show the value after the whole turn. What a single action spent is in its
            // skill_gauge_used field.
            log << recordLine(turn, wave, *record, rules->getSkillGauge().current) << "\n";
        }
        // Written before the result is examined, so the deciding turn also has its turn-start
        // line, and before the next wave is prepared.
        log << turnStartLine(turn, wave) << "\n";

        const BattleBase::ResultType turnResult = rules->getTurnStartResultType();
        if (turnResult == BattleBase::kResultTypeWin) {
            // A win may close only the current wave. It ends the battle when the end type is 2;
            // otherwise the next wave is prepared and the loop goes on.
            if (rules->getBattleEndType() == 2) {
                result = turnResult;
                break;
            }
            rules->setBeginBattleData();
            continue;
        }
        // Any result other than a win or none ends the battle at once, whichever wave it falls in.
        if (turnResult != BattleBase::kResultTypeNone) {
            result = turnResult;
            break;
        }
    }
    log << endLine(result, turn) << "\n";
    return result;
}

// Builds the line from the inside out: hits and ailments per target, then the targets, then the
// record around them. In the format strings a doubled brace prints a single one, and a comma is
// added only when the text already holds an entry, which keeps the arrays valid JSON when empty.
std::string BattleSimulator::recordLine(int turn, int wave, const OrderData& record, float skillGauge) {
    std::string targets;
    for (const auto& [charaType, byId] : record.getActionResultData()) {
        for (const auto& [uniqueId, result] : byId) {
            std::string hits;
            for (const HitData* hit : result->getHitData()) {
                if (!hits.empty()) hits += ",";
                // One hit is damage, critical flag, combo type and the target's hp with that hit.
                // A critical hit for 120 that leaves 380 hp, with combo type 0, prints as
                // [120,1,0,380].
                hits += fmt::format("[{},{},{},{}]", hit->getDamage(), hit->getIsCritical() ? 1 : 0,
                                    static_cast<int>(hit->getComboType()), hit->getTargetHp().current);
            }
            std::string ailments;
            const ElementAilment element = result->getElementAilment();
            // Three sources feed one ailment list in a fixed order: the element ailment, the
            // others, then the status ailments. The element ailment is a single value rather than
            // a list, so type 0 marks it as absent.
            if (element.getType() != 0) ailments += fmt::format("[{},{}]", static_cast<int>(element.getWholeType()), element.getTurn());
            for (const auto& [type, ailment] : result->getOthersAilment()) {
                if (!ailments.empty()) ailments += ",";
                ailments += fmt::format("[{},{}]", static_cast<int>(ailment.getWholeType()), ailment.getTurn());
            }
            for (const StatusAilment& ailment : result->getStatusAilment()) {
                if (!ailments.empty()) ailments += ",";
                ailments += fmt::format("[{},{}]", static_cast<int>(ailment.getWholeType()), ailment.getTurn());
            }
            if (!targets.empty()) targets += ",";
            targets += fmt::format(
                "{{\"type\":{},\"id\":{},\"hits\":[{}],\"ailments\":[{}],\"heal\":{},\"revival\":{},\"exist\":{},"
                "\"chest\":{},\"gold\":{}}}",
                static_cast<int>(charaType), uniqueId, hits, ailments, result->getHealValue(),
                result->getIsRevival() ? 1 : 0, result->getIsExist() ? 1 : 0, static_cast<int>(result->getDropChest()),
                result->getDropGold());
        }
    }
    const FriendActionData& support = record.getFriendAction();
    return fmt::format(
        "{{\"line\":\"action\",\"turn\":{},\"wave\":{},\"actor\":[{},{}],\"action\":{},\"target\":{},"
        "\"attack_type\":{},\"gimmick\":{},\"targets\":[{}],\"friend\":[{},{}],\"result\":{},\"overkill\":{},"
        "\"skill_gauge_used\":{},\"esoteric_gauge\":{},\"skill_gauge\":{}}}",
        turn, wave, static_cast<int>(record.getActionCharaType()), record.getActionUniqueId(),
        static_cast<int>(record.getActionType()), record.getTargetUniqueId(), static_cast<int>(record.getAttackType()),
        static_cast<int>(record.getGimmickType()), targets, static_cast<int>(support.getFriendActionType()),
        support.getTargetUniqueId(), static_cast<int>(record.getResultType()), record.getActionParam(),
        number(record.getUseSkillGauge()), record.getEsotericGauge(), number(skillGauge));
}

// Lists the combatants from the manager's status map and looks up each one's turn-start record
// beside it. The hp comes from the status, and the change, death and drops from the record.
std::string BattleSimulator::turnStartLine(int turn, int wave) const {
    const EnemyBattleManager* rules = manager();
    std::string combatants;
    const auto turnStart = rules->getTurnStartData();
    for (const auto& [charaType, byId] : rules->getCharacterStatus()) {
        for (const auto& [uniqueId, status] : byId) {
            // Stays null when the turn start holds nothing for this combatant, who is then still
            // listed, with zeros for the change, death, chest and gold.
            const TurnStartData* record = nullptr;
            if (auto type = turnStart.find(charaType); type != turnStart.end()) {
                if (auto it = type->second.find(uniqueId); it != type->second.end()) record = it->second;
            }
            if (!combatants.empty()) combatants += ",";
            combatants += fmt::format("{{\"type\":{},\"id\":{},\"hp\":{},\"hp_change\":{},\"dead\":{},\"chest\":{},"
                                      "\"gold\":{}}}",
                                      static_cast<int>(charaType), uniqueId, status->getHp(),
                                      record ? record->getHpValue() : 0, record && record->getIsDeath() ? 1 : 0,
                                      record ? static_cast<int>(record->getDropChest()) : 0,
                                      record ? record->getDropGold() : 0);
        }
    }
    std::string gimmicks;
    for (PHPDefine::BattleGimmickType gimmick : rules->getGimmickTypes()) {
        if (!gimmicks.empty()) gimmicks += ",";
        gimmicks += std::to_string(static_cast<int>(gimmick));
    }
    return fmt::format(
        "{{\"line\":\"turn_start\",\"turn\":{},\"wave\":{},\"combatants\":[{}],\"result\":{},\"limit_turn\":{},"
        "\"gimmicks\":[{}],\"skill_gauge\":{},\"esoteric_gauge\":{}}}",
        turn, wave, combatants, static_cast<int>(rules->getTurnStartResultType()), rules->getLimitTurn(), gimmicks,
        number(rules->getSkillGauge().current), rules->getEsotericGauge());
}

// The wave is the manager's current number when the battle stops, while the number of waves is the
// count setUp stored. A battle lost in the second of three waves can so be told from one that
// reached the last.
std::string BattleSimulator::endLine(int result, int turns) const {
    const EnemyBattleManager* rules = manager();
    std::string chests;
    for (const auto& [chest, count] : rules->getChestDropCount()) {
        if (!chests.empty()) chests += ",";
        chests += fmt::format("[{},{}]", static_cast<int>(chest), count);
    }
    return fmt::format(
        "{{\"line\":\"end\",\"result\":{},\"turns\":{},\"wave\":{},\"waves\":{},\"gold\":{},\"chests\":[{}],"
        "\"overkills\":{},\"skill_kills\":{}}}",
        result, turns, rules->getNowBattleNum(), waveCount_, rules->getTotalDropGold(), chests,
        rules->getOverKillCount(), rules->getKillWithSkill());
}
