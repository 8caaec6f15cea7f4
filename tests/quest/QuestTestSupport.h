#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ini/TicketItemIdIni.h"
#include "data/master/AreaMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserConversation.h"
#include "data/user/UserData.h"
#include "data/user/UserGhost.h"
#include "data/user/UserGhostMessage.h"
#include "data/user/UserItem.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStatus.h"
#include "quest/StoryManager.h"
#include "ui/popup/PopupTestSupport.h"

namespace questtest {

using engine::Value;
using engine::ValueMap;

inline ValueMap row(std::initializer_list<std::pair<const std::string, Value>> fields) { return ValueMap(fields); }

// A table of rows keyed "1", "2", ... in order.
inline ValueMap rows(const std::vector<ValueMap>& list) {
    ValueMap table;
    for (size_t i = 0; i < list.size(); ++i) table[std::to_string(i + 1)] = Value(list[i]);
    return table;
}

// The fixture world's story map and the returning player's tables, as the start road loads them.
inline void loadStoryWorld() {
    using popuptest::fixtureTable;
    using popuptest::load;
    load<ContinentMaster>(fixtureTable("master/continent_master.json"));
    load<AreaMaster>(fixtureTable("master/area_master.json"));
    load<StageMaster>(fixtureTable("master/stage_master.json"));
    load<QuestMaster>(fixtureTable("master/quest_master.json"));
    load<CharacterMaster>(fixtureTable("master/character_master.json"));
    load<EquipmentMaster>(fixtureTable("master/equipment_master.json"));
    load<TicketItemIdIni>(fixtureTable("ini/item/ticket/item_id.json"));
    const std::string account = "../accounts/returning/tables/";
    for (const char* table : {"user_quest", "user_status", "user_data", "user_item", "user_character", "user_party",
                              "user_conversation", "user_ghost"}) {
        ValueMap rows = fixtureTable(account + table + ".json");
        const std::string name = table;
        if (name == "user_quest") load<UserQuest>(rows);
        if (name == "user_status") load<UserStatus>(rows);
        if (name == "user_data") load<UserData>(rows);
        if (name == "user_item") load<UserItem>(rows);
        if (name == "user_character") load<UserCharacter>(rows);
        if (name == "user_party") load<UserParty>(rows);
        if (name == "user_conversation") load<UserConversation>(rows);
        if (name == "user_ghost") load<UserGhost>(rows);
    }
    load<UserGhostMessage>({});
}

inline void dropStoryWorld() {
    ContinentMaster::destroyInstance();
    AreaMaster::destroyInstance();
    StageMaster::destroyInstance();
    QuestMaster::destroyInstance();
    CharacterMaster::destroyInstance();
    EquipmentMaster::destroyInstance();
    TicketItemIdIni::destroyInstance();
    UserQuest::destroyInstance();
    UserStatus::destroyInstance();
    UserData::destroyInstance();
    UserItem::destroyInstance();
    UserCharacter::destroyInstance();
    UserParty::destroyInstance();
    UserConversation::destroyInstance();
    UserGhost::destroyInstance();
    UserGhostMessage::destroyInstance();
    StoryManager::destroyInstance();
}

// The player's status record with these points.
inline void setActionPoints(int actpt, int actptMax) {
    popuptest::load<UserStatus>(ValueMap{{"1", Value(row({{"actpt", Value(actpt)}, {"actpt_max", Value(actptMax)}}))}});
}

// A quest test on a running screen with the fixture world loaded.
class QuestTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        loadStoryWorld();
    }
    void TearDown() override {
        dropStoryWorld();
        PopupTest::TearDown();
    }
    StoryManager& story() { return *StoryManager::getOrCreate(); }
};

// The same against the local server.
class QuestServerTest : public popuptest::PopupServerTest {
protected:
    void SetUp() override {
        PopupServerTest::SetUp();
        loadStoryWorld();
    }
    void TearDown() override {
        dropStoryWorld();
        PopupServerTest::TearDown();
    }
    StoryManager& story() { return *StoryManager::getOrCreate(); }
};

}  // namespace questtest
