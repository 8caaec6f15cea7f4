/*
 * Builds the world that quest tests run in: master tables, a player's tables and, for screen
 * tests, scripted replies and recorded conversations. The data sits in singletons that outlive a
 * test, so the fixtures load it after the popup base has set up and destroy it before that base
 * tears down. QuestTest needs no server, QuestServerTest runs against the local one, and
 * QuestScreenTest adds scenes made by name. A screen test typically opens a map through a helper
 * that first scripts the ghost reply, steps frames until it is idle, and then taps icons or reads
 * nodes.
 */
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
#include "quest/QuestScreens.h"
#include "support/ApiSteps.h"
#include "support/RenderShots.h"
#include "support/ScreenDoubles.h"
#include "ui/CSTableView.h"
#include "ui/RegistManager.h"
#include "popup/PopupTestSupport.h"
#include "quest/AreaSelectScene.h"
#include "quest/FlashStageIcon.h"
#include "quest/StageSelectScene.h"
#include "lib/JSON.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserTutorial.h"
#include "tutorial/TutorialService.h"

namespace questtest {

using engine::Value;
using engine::ValueMap;

inline ValueMap row(std::initializer_list<std::pair<const std::string, Value>> fields) { return ValueMap(fields); }

// A table of rows keyed "1", "2", ... in order.
inline ValueMap rows(const std::vector<ValueMap>& list) {
    ValueMap table;
    // Keys start at 1, so the third row gets "3"; an empty list gives an empty table.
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
    // This path climbs out of the directory that fixtureTable reads from, since accounts lie
    // beside it.
    const std::string account = "../accounts/returning/tables/";
    // The type given to `load` is fixed at compile time while the table name is a run-time string,
    // so the chain of ifs pairs them. A name added here without its own `if` would be read and
    // then dropped.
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
    // No file is read here: the message table is loaded with no rows.
    load<UserGhostMessage>({});
}

// Destroys what loadStoryWorld loaded and the StoryManager that story() makes on demand. A table
// added to the loader needs its line here too, or its rows stay for the next test.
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

// The stage as a plain one in the loaded stage master: a tap on an invasion stage opens its
// invasion popups instead of its quest list.
inline void makePlainStage(int stageId) {
    // Starts from the fixture file and not from the loaded table, so stage changes a test made
    // earlier are not carried into what is loaded here.
    ValueMap stages = popuptest::fixtureTable("master/stage_master.json");
    stages[std::to_string(stageId)].asValueMap()["invasion_num"] = Value(0);
    popuptest::load<StageMaster>(stages);
}

// The player's status record with these points.
inline void setActionPoints(int actpt, int actptMax) {
    // The row holds just these two fields. A test that also needs a level, experience or an
    // esoteric id has to load its own status row.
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
    // Created on demand, so a call after destroyInstance yields a new manager with none of the
    // earlier settings.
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

// The quest flow's screens as a player of a fixture account meets them: the account's tables,
// the screens made through SceneFactory, their requests answered by the local server, frame by
// frame; conversations are recorded, not played.
class QuestScreenTest : public QuestServerTest {
protected:
    void SetUp() override {
        QuestServerTest::SetUp();
        // Comes before any open(), which makes its screens by name through SceneFactory.
        installQuestScreens();
        // The maker is held statically and captures this fixture, which is why TearDown replaces
        // it with an empty function. It keeps the end callback for the test to call and returns an
        // empty scene in place of the conversation.
        StoryManager::setConversationSceneMaker([this](int id, std::function<void()> onEnd) -> engine::Scene* {
            conversations.push_back(id);
            conversationEnd = std::move(onEnd);
            return engine::Scene::create();
        });
        // Replaces the "returning" account's quests loaded by the base SetUp; status, items,
        // characters and party stay those of "returning".
        play("story-map");
    }
    void TearDown() override {
        StoryManager::setConversationSceneMaker({});
        // These four are not covered by dropStoryWorld, so they are destroyed here, before the
        // base tears down.
        UserInvasion::destroyInstance();
        UserTutorial::destroyInstance();
        TutorialService::destroyInstance();
        RegistManager::destroyInstance();
        QuestServerTest::TearDown();
    }
    // The account's quest and invasion tables, and its uuid on the requests.
    void play(const std::string& account) {
        const std::string tables = "../accounts/" + account + "/tables/";
        popuptest::load<UserQuest>(popuptest::fixtureTable(tables + "user_quest.json"));
        popuptest::load<UserInvasion>(popuptest::fixtureTable(tables + "user_invasion.json"));
        popuptest::load<UserTutorial>(popuptest::fixtureTable(tables + "user_tutorial.json"));
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
    }
    // Steps frames, letting every reply in as it comes, until `done` holds.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // At the 30 frames a second that settle() counts with, the default of 600 frames is 20
        // seconds.
        return support::ApiSteps::stepUntil(frames, done, maxFrames);
    }
    void settle(float seconds) {
        // The condition never holds, so the full count of frames runs. Adding 0.5 before the cast
        // rounds to the nearest frame: 0.2 s gives 6.5, cut to 6.
        stepUntil([] { return false; }, static_cast<int>(seconds * 30 + 0.5f));
    }
    template <class T>
    static T* running() {
        // The screen is a tagged child of the running scene, not the scene itself. Null means no
        // scene, no such child or a screen of another type.
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<T*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
    // Makes the screen by name, switches to it and waits until it stands built and idle.
    template <class T>
    T* open(const std::string& name, const SceneArgs& args = {}) {
        engine::Scene* next = SceneFactory::createScene(name, args);
        EXPECT_NE(next, nullptr) << name;
        if (!next) return nullptr;
        // Holds a reference until the function returns, so `next` stays a valid pointer to compare
        // with even if the scene is switched away meanwhile.
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        T* screen = nullptr;
        // Comparing the running scene with `next` keeps an older screen of the same type from
        // passing. The layer must exist and no request may be under way; on a timeout the test
        // fails but goes on, and the result may be null.
        EXPECT_TRUE(stepUntil([&] {
            screen = running<T>();
            return engine::Director::shared().runningScene() == next && screen && screen->layer() &&
                   HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
        })) << name;
        settle(0.5f);
        return screen;
    }
    // The next ghost replies: the fixture's ghosts without messages, so no reward show covers the map.
    void quietGhosts(int count = 1) {
        ValueMap data = ValueMap{{"data", Value(popuptest::fixtureTable("../../quest/get_ghost_data.json")["data"])},
                                 {"message", Value(ValueMap{})}};
        // Builds a JSON array with one reply per expected request. The comma goes before each
        // entry but the first, so a count of 2 gives two objects and a count of 0 gives "[]".
        std::string replies = "[";
        for (int i = 0; i < count; ++i) replies += std::string(i ? "," : "") + R"({"result": )" + qfn::JSON::encode(data) + "}";
        ASSERT_TRUE(server->script(StoryManager::kGhostDataPath, replies + "]"));
    }
    StageSelectScene* openStageMap(int area, int stage = 0) {
        // Scripted before the screen is made, as the ghost request may go out while it opens.
        quietGhosts();
        return open<StageSelectScene>(StageSelectScene::kScreenName,
                                      {{"continent", Value(1)}, {"area", Value(area)}, {"stage", Value(stage)}});
    }
    AreaSelectScene* openAreaMap(int continent = 1) {
        quietGhosts();
        return open<AreaSelectScene>(AreaSelectScene::kScreenName, {{"continent", Value(continent)}});
    }
    void tapIcon(StageSelectScene* screen, int stageId) {
        // Guards the at() below, which throws on a missing id. The assertion leaves just this
        // helper: the test goes on without a tap.
        ASSERT_TRUE(screen->stageIcons().count(stageId)) << stageId;
        touches.tapNode(screen->stageIcons().at(stageId));
    }
    // False covers a null layout, a missing node and a hidden one alike, so a check for "not
    // shown" does not prove that the path exists.
    static bool shown(CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout ? layout->searchChild(path) : nullptr;
        return node && node->isVisible();
    }
    template <class T>
    static T* child(engine::Node* parent) {
        // Looks at direct children and returns the first match; deeper nodes are not searched, and
        // `parent` must not be null.
        for (engine::Node* node : parent->children()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    support::RenderShots shots;
    // Ids in the order the conversations were asked for.
    std::vector<int> conversations;
    // Holds the latest conversation's callback; the story goes on when a test calls it.
    std::function<void()> conversationEnd;
};

}  // namespace questtest
