/*
 * Checks that a battle written to the suspended file comes back the same, and that files which are
 * changed, too large, of another date or oddly filled are read without harm to the running battle.
 * A test sets up a battle, changes it, saves it, sets up the same battle again and restores the
 * file over it, so whatever differs from a new battle came from the file. The file's name is made
 * of the build version and the maintenance date, both fixed by the fixture. A temporary folder
 * takes the place of the writable directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BattleTestCombatants.h"
#include "DataTestSupport.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/SuspendedBattleFile.h"
#include "data/master/CharacterMaster.h"
#include "data/master/MainteDataManager.h"
#include "engine/Settings.h"
#include "lib/JSON.h"

namespace {

using battletest::combatant;
using battletest::waveEnemy;

// The maintenance date the server last gave, as a test chooses it.
class FixedMainteDate : public MainteDataManager {
public:
    // Public so that a test can change the date in mid-run, which changes the file the manager
    // looks for.
    std::string date;
    std::string getLastDate() const override { return date; }
};

// Replaces two singletons and one global setting for the length of a test. What SetUp changes,
// TearDown puts back or destroys, so no test sees the date, version or battle of another.
class SuspendedBattleFileTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        paths = std::make_unique<support::TempPaths>();
        // Kept so that TearDown can restore it; the settings object is shared by the whole
        // process.
        oldBuildVersion = engine::Settings::shared().buildVersion();
        engine::Settings::shared().setString("product.buildVersion", "10");
        // Any existing instance goes first, because the assignment to _instance below would
        // otherwise just drop its pointer.
        MainteDataManager::destroyInstance();
        mainte = new FixedMainteDate();
        mainte->date = "20261227";
        // The singleton slot now holds the object. The fixture keeps a plain pointer to change the
        // date and does not delete it itself.
        MainteDataManager::_instance = mainte;
        EnemyBattleManager::createInstance();
        manager = EnemyBattleManager::_instance;
    }
    void TearDown() override {
        EnemyBattleManager::destroyInstance();
        MainteDataManager::destroyInstance();
        engine::Settings::shared().setString("product.buildVersion", oldBuildVersion);
        paths.reset();
        TableTest::TearDown();
    }

    // Two waves of two enemies; a party of two and a friend. The load scene sets a resumed battle
    // up this same way before it restores the file.
    void setUpBattle(int wave) {
        // The restore tests run this twice with the same combatants, so the second run has to
        // start from a new battle and not from the first one's state.
        manager->init();
        CharacterStatus first = combatant(1, BattleBase::kCharaTypeParty, 50);
        CharacterStatus second = combatant(2, BattleBase::kCharaTypeParty, 60);
        BattleManagerBase::StatusMap statuses;
        statuses[BattleBase::kCharaTypeParty] = {{1, &first}, {2, &second}};
        // The last two numbers are the chest type and the gold: wave 1 drops chests 1 and 2 with
        // 10 and 20 gold, wave 2 chest 3 with 30, and its second enemy has no chest but 40 gold.
        EnemyStatus a = waveEnemy(1, 0, 1, 10), b = waveEnemy(2, 0, 2, 20), c = waveEnemy(1, 0, 3, 30),
                    d = waveEnemy(2, 0, 0, 40);
        const CharacterStatus support = combatant(0, BattleBase::kCharaTypeFriend, 40);
        manager->init({{{1, &a}, {2, &b}}, {{1, &c}, {2, &d}}}, statuses, &support,
                      static_cast<BattleBase::GimmickPattern>(0), 0, PHPDefine::kCharacterElementNone,
                      BattleBase::kStageEffectNone, BattleBase::kStageEffectNone, nullptr, {}, {}, {}, {}, 0, 0, 0.0f);
        while (manager->getNowBattleNum() < wave) manager->setBattleEndType();
        // Comes after the waves have been walked, so that it prepares the wave the test asked for.
        manager->setBeginBattleData();
    }

    // A missing section is passed on as an empty map. That lets a test hand over the empty result
    // of a failed read and check that the battle stays as it was.
    void restore(const engine::ValueMap& root) {
        manager->setSuspendedDataOnlyBase(root.count("battle_data") ? root.at("battle_data").asValueMap() : engine::ValueMap());
        manager->setSuspendedDataOnlyCharacter(root.count("character_status") ? root.at("character_status").asValueMap()
                                                                              : engine::ValueMap());
    }

    // "suspended", then version "10", then date "20261227", exactly as SetUp chose them.
    std::string fileOnDisk() const { return paths->writable() + "battle/suspended1020261227.dat"; }

    CharacterStatus* party(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeParty, id); }
    CharacterStatus* enemy(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, id); }

    std::unique_ptr<support::TempPaths> paths;
    std::string oldBuildVersion;
    FixedMainteDate* mainte = nullptr;
    EnemyBattleManager* manager = nullptr;
};

// Gives each saved field a value that a new battle would not have, then compares them after the
// round trip.
TEST_F(SuspendedBattleFileTest, ABattleComesBackAsItWasSaved) {
    ASSERT_EQ(EnemyBattleManager::kSuspendedDataKey().size(), 16u) << "the settings carry the file's key";
    setUpBattle(1);
    CharacterStatus* member = party(1);
    member->setSpecialAilment(SpecialAilment(2, 0, 1));
    member->setSpecialAilment(SpecialAilment(3, 5, 2));
    // Twelve entries, because the list is saved under text keys: sorted as text, "10" and "11"
    // would come before "2". Turn, value and type all depend on i, so an entry in the wrong place
    // shows.
    for (int i = 0; i < 12; ++i) member->setStatusAilment(StatusAilment(i + 1, 10 * i, 1 + i % 4));
    member->setOthersAilment(OthersAilment(4, 300, 2));
    member->setElementAilment(ElementAilment(2, 0, 3));
    // The argument is the number of turns until revival, read back below as 4.
    party(2)->setDie(4);
    party(2)->setHp(0);
    // 5000 damage fells the enemy, which also raises the down count checked at the end.
    manager->setDamage(enemy(2), 2, 5000, BattleBase::kSideTypeEnemy);
    manager->setTurnCount(6);
    manager->setBattleTurn(3);
    manager->setEsotericGauge(45);
    manager->addRevivalCount(BattleBase::kSideTypePlayer);
    manager->setEnemySkillCount({{1, 2}});
    manager->setSkillUseCnt({{1, 3}});
    manager->setCharaKindKillCountMap({{PHPDefine::kCharacterKindHuman, 1}});
    ASSERT_TRUE(manager->writeSuspendedDataFile());
    EXPECT_TRUE(std::filesystem::exists(fileOnDisk()));
    EXPECT_TRUE(EnemyBattleManager::existSuspendedDataFile());
    // A field name that the saved data uses must not be readable in the bytes on disk.
    EXPECT_EQ(support::TempPaths::readFile(fileOnDisk()).find("status_ailment"), std::string::npos)
        << "the file is sealed";

    // Wipes out the changes made above; without this the checks would pass on the old state even
    // if the restore did nothing.
    setUpBattle(1);
    restore(EnemyBattleManager::readSuspendedDataFile());
    // Fetched again, since the combatants were set up anew.
    member = party(1);
    const auto special = member->getSpecialAilment();
    ASSERT_EQ(special.size(), 2u);
    EXPECT_EQ(special.at(BattleBase::kSpecialAilmentTypeDamageNullification).getValue(), 5);
    const std::vector<StatusAilment> status = member->getStatusAilment();
    ASSERT_EQ(status.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(status[i].getTurn(), i + 1) << "position " << i << ": \"10\" and \"11\" come after \"9\"";
        EXPECT_EQ(status[i].getValue(), 10 * i);
        EXPECT_EQ(status[i].getType(), 1 + i % 4);
    }
    EXPECT_EQ(member->getOthersAilment().at(BattleBase::kOthersAilmentTypePoison).getValue(), 300);
    EXPECT_EQ(member->getElementAilment().getType(), 3);
    // The current element follows from the restored ailment of type 3.
    EXPECT_EQ(member->getCurrentElement(), static_cast<PHPDefine::CharacterElement>(3));
    EXPECT_FALSE(party(2)->getIsExist());
    EXPECT_EQ(party(2)->getRevivalTurn(), 4);
    EXPECT_FALSE(enemy(2)->getIsExist());
    EXPECT_TRUE(enemy(1)->getIsExist());
    EXPECT_EQ(manager->getTurnCount(), 6);
    EXPECT_EQ(manager->getBattleTurn(), 3);
    EXPECT_EQ(manager->getEsotericGauge(), 45);
    EXPECT_EQ(manager->getRevivalCount().at(BattleBase::kSideTypePlayer), 1);
    EXPECT_EQ(manager->getEnemySkillCount(), (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(manager->getSkillUseCnt(), (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(manager->getTotalDownCount().at(BattleBase::kSideTypeEnemy), 1);
    EXPECT_EQ(manager->getCharaKindKillCountMap().at(PHPDefine::kCharacterKindHuman), 1);
    EXPECT_EQ(manager->getActionOrderData().back()->getUniqueId(), 2) << "the order is built anew, the fallen last";
}

// Gold is 10 + 20 from wave 1 and 30 from the fallen enemy of wave 2, 60 in all. The 40 of the
// enemy still standing is not counted.
TEST_F(SuspendedBattleFileTest, DropsOfTheFallenAreCreditedOnceOnRestore) {
    setUpBattle(2);
    manager->setDamage(enemy(1), 1, 5000, BattleBase::kSideTypeEnemy);
    ASSERT_TRUE(manager->writeSuspendedDataFile());

    setUpBattle(2);
    restore(EnemyBattleManager::readSuspendedDataFile());
    // Wave 1: chests 1 and 2, gold 10 and 20; wave 2's fallen enemy 1: chest 3 and gold 30.
    EXPECT_EQ(manager->getChestDropCount(), (std::map<BattleBase::ChestType, int>{
                                                {static_cast<BattleBase::ChestType>(1), 1},
                                                {static_cast<BattleBase::ChestType>(2), 1},
                                                {static_cast<BattleBase::ChestType>(3), 1}}));
    EXPECT_EQ(manager->getTotalDropGold(), 60);
    // A credited drop is emptied, which is why the second restore below finds nothing left to add.
    EXPECT_EQ(manager->getDropGold(1), 0);
    EXPECT_EQ(manager->getDropGold(2), 40) << "a standing enemy keeps its drop";
    manager->setSuspendedDataOnlyCharacter(EnemyBattleManager::readSuspendedDataFile().at("character_status").asValueMap());
    EXPECT_EQ(manager->getTotalDropGold(), 60) << "a second restore credits nothing twice";
}

// The saved friend holds what can differ from battle to battle, such as attack and element level.
// Name, element, attack count and themes are looked up again in the character master, here record
// 100.
TEST_F(SuspendedBattleFileTest, TheFriendComesBackFromTheMasters) {
    datatest::fill<CharacterMaster>(R"({"update_time": 1, "100": {"character_id": 100, "name": "リナ",
        "element": 4, "kind": 3, "attack_cnt": 2, "thema_ids": "5:9", "gender": 1}})");
    setUpBattle(1);
    engine::ValueMap saved = SuspendedBattleFile::fromFriend(*manager->getFriendCharacterStatus());
    // Changed after saving, so that 345 and 2 can come only from the map and not from the friend
    // still in memory.
    saved["attack"] = 345;
    saved["element_lv"] = 2;
    manager->setSuspendedDataOnlyFriend(saved);
    const CharacterStatus* support = manager->getFriendCharacterStatus();
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->getCharaType(), BattleBase::kCharaTypeFriend);
    EXPECT_EQ(support->getName(), "リナ");
    EXPECT_EQ(support->getElement(), PHPDefine::kCharacterElementEarth);
    EXPECT_EQ(support->getAttackCount(), 2);
    EXPECT_EQ(support->getAttackValue(), 345);
    EXPECT_EQ(support->getCurrentElementLevel(), 2);
    // The master's text "5:9" is split at the colon into a set.
    EXPECT_EQ(support->getThemaIds(), (std::set<int>{5, 9}));
    EXPECT_EQ(manager->getGimmickTypes().size(), 4u) << "the gimmicks are drawn again";
}

// A key that is missing from battle data with other content counts as 0 and does not leave the old
// value. The battle is not set up again, so the 5 is still in place when the restore runs.
TEST_F(SuspendedBattleFileTest, AFileWithoutBattleTurnRestoresTurnZero) {
    setUpBattle(1);
    manager->setBattleTurn(5);
    engine::ValueMap root = manager->createSuspendedData();
    root["battle_data"].asValueMap().erase("battle_turn");
    restore(root);
    EXPECT_EQ(manager->getBattleTurn(), 0);
}

// The date is part of the file name, so a new date makes the manager look for another file. The
// old one is neither read nor removed, and is found again once the date is set back.
TEST_F(SuspendedBattleFileTest, ANewMaintenanceHidesTheOldFile) {
    setUpBattle(1);
    ASSERT_TRUE(manager->writeSuspendedDataFile());
    mainte->date = "20261228";
    EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
    EXPECT_TRUE(EnemyBattleManager::readSuspendedDataFile().empty());
    EXPECT_FALSE(EnemyBattleManager::removeSuspendedDataFile());
    EXPECT_TRUE(std::filesystem::exists(fileOnDisk())) << "still on disk";
    mainte->date = "20261227";
    EXPECT_TRUE(EnemyBattleManager::removeSuspendedDataFile());
    EXPECT_FALSE(std::filesystem::exists(fileOnDisk()));
}

TEST_F(SuspendedBattleFileTest, AChangedByteReadsAsNoFile) {
    setUpBattle(1);
    ASSERT_TRUE(manager->writeSuspendedDataFile());
    std::string sealed = support::TempPaths::readFile(fileOnDisk());
    ASSERT_GT(sealed.size(), 40u);
    // Swaps one byte in the middle for a letter that surely differs from it: 'A' turns into 'B',
    // anything else into 'A'.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the read below.
    std::ofstream(fileOnDisk(), std::ios::binary | std::ios::trunc) << sealed;
    EXPECT_TRUE(EnemyBattleManager::readSuspendedDataFile().empty());

    // Far over the budget: not even read.
    std::ofstream(fileOnDisk(), std::ios::binary | std::ios::trunc) << std::string(SuspendedBattleFile::kMaxFileBytes + 1, 'A');
    EXPECT_TRUE(EnemyBattleManager::readSuspendedDataFile().empty());
    restore(EnemyBattleManager::readSuspendedDataFile());
    EXPECT_EQ(manager->getNowBattleNum(), 1) << "an empty restore changes nothing";
}

// A date with a slash, a backslash or ".." gives an empty path, and with no path the write, the
// check and the read all fail quietly.
TEST_F(SuspendedBattleFileTest, ADateThatIsAPathNamesNoFile) {
    setUpBattle(1);
    for (const char* date : {"../x", "a/b", "a\\b", ".."}) {
        mainte->date = date;
        EXPECT_EQ(EnemyBattleManager::getSuspendedDataPath(), "") << date;
        EXPECT_FALSE(manager->writeSuspendedDataFile()) << date;
        EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile()) << date;
        EXPECT_TRUE(EnemyBattleManager::readSuspendedDataFile().empty()) << date;
    }
    // Not even the folder is made, so the path is refused before anything touches the disk.
    EXPECT_FALSE(std::filesystem::exists(paths->writable() + "battle")) << "nothing was written";
    EXPECT_FALSE(std::filesystem::exists(paths->root() + "x.dat"));
    // Dashes, spaces and colons are allowed, so an ordinary date with a time still names a file.
    mainte->date = "2026-12-27 05:00:00";
    EXPECT_EQ(EnemyBattleManager::getSuspendedDataPath(), "battle/suspended102026-12-27 05:00:00.dat");
}

// Numbers may come as text, and values out of range are pulled to the nearest limit: gauge 5000 to
// 100, wave 9 to 2, continue count -4 to 0. Keys that are no number and units that are not in the
// battle are passed over, and the rest is still restored.
TEST_F(SuspendedBattleFileTest, StrangeValuesReadLenientlyAndUnknownCombatantsAreSkipped) {
    setUpBattle(1);
    const engine::ValueMap root = qfn::JSON::decodeObjectFromString(R"({
        "battle_data": {"turn_count": "7", "esoteric_gauge": 5000, "now_battle_num": 9, "skill_gauge": [],
                        "total_down_count": {"x": 3, "1": 2}, "continue_count": -4},
        "character_status": {"3": {"1": {"hp_value": "12", "status_ailment": {"b": {"type": 7}, "1": {"type": 99},
                                                                             "0": {"type": 8, "turn": 2}},
                                         "special_ailment": {"1": {"type": 3}}},
                                   "7": {"hp_value": 0}},
                             "4": 5, "x": {"1": {"hp_value": 0}}}})");
    restore(root);
    EXPECT_EQ(manager->getTurnCount(), 7);
    EXPECT_EQ(manager->getEsotericGauge(), 100);
    EXPECT_EQ(manager->getNowBattleNum(), 2) << "within the battle's waves";
    // An empty list where a gauge should be reads as 0.
    EXPECT_EQ(manager->getSkillGauge().current, 0.0f);
    // The entry under "x" is dropped while "1" beside it is kept.
    EXPECT_EQ(manager->getTotalDownCount(), (std::map<BattleBase::SideType, int>{{BattleBase::kSideTypePlayer, 2}}));
    EXPECT_EQ(manager->getContinueCount(), 0);
    EXPECT_EQ(party(1)->getHp(), 12);
    ASSERT_EQ(party(1)->getStatusAilment().size(), 1u) << "unknown types are no ailment";
    // The saved type 8 comes back as status type 2, so the file numbers these ailments differently
    // from StatusAilment. Of the three saved entries, the one under "0" is the survivor.
    EXPECT_EQ(party(1)->getStatusAilment()[0].getType(), 2);
    EXPECT_TRUE(party(1)->getSpecialAilment().empty());
    // Member 2 is not named in the data and keeps its full HP.
    EXPECT_EQ(party(2)->getHp(), 1000);
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeParty).size(), 2u) << "unit 7 is not added";
}

}  // namespace
