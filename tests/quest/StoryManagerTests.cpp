/*
 * Checks the quest state object directly, without a map screen: the gate before a quest, the due
 * conversation, the choice of story map, what a reset keeps, and the arena and hard mode answers.
 * The tests load small user tables or call setters, then read the outcome from the popup under a
 * parent node, from the calls recorded by the scene makers, or from getters. Tables, the two
 * static hooks and the scene-change guard outlive a single call, so tests set them up before each
 * step and the fixture clears the tables and hooks afterwards.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserEquipment.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/PopUpStoryActptMax.h"
#include "popup/CharaOverPopup.h"
#include "popup/PopUpAvatarMax.h"
#include "popup/PopUpEquipmentMax.h"

namespace {

using namespace questtest;

// A table of n rows keyed by u_id.
ValueMap owned(int n) {
    // Keys and u_id both run from 1 to n, so the table has exactly n rows; n = 0 gives an empty
    // table, which stands for an empty box.
    ValueMap table;
    for (int i = 1; i <= n; ++i) table[std::to_string(i)] = Value(row({{"u_id", Value(i)}}));
    return table;
}

// Adds the clean-up of the user tables and hooks these tests fill, and a lookup for the popup that
// a refusal opens.
class StoryManagerTest : public QuestTest {
protected:
    void TearDown() override {
        // A box filled with 500 rows here would otherwise make the gate refuse in a later test.
        // The hooks are emptied because the lambdas installed by the tests capture locals by
        // reference, and those are gone once the test body returns. The base class tears down
        // last.
        UserAvatar::destroyInstance();
        UserEquipment::destroyInstance();
        StoryManager::setArenaKindAnswer({});
        StoryManager::setConversationSceneMaker({});
        QuestTest::TearDown();
    }
    // The one popup the gate added to the parent, or null.
    CSPopup* gatePopup(engine::Node* parent) {
        // Searches the direct children only. A second popup fails the expectation but does not
        // stop the loop, so the last one found is returned.
        CSPopup* found = nullptr;
        for (engine::Node* child : parent->children()) {
            if (auto* popup = dynamic_cast<CSPopup*>(child)) {
                EXPECT_EQ(found, nullptr) << "one popup at a time";
                found = popup;
            }
        }
        return found;
    }
};

// Quest 1001 costs 9 points.
constexpr int kQuest = 1001;
constexpr int kCost = 9;

// The popup a case expects; Nothing means that the gate lets the player in.
enum class Opens { Nothing, AvatarMax, EquipmentMax, CharaOver, ActptMax, Actpt };

// One row of the gate's table: how many avatars and pieces of equipment are owned, the current
// points and their maximum, and the expected popup.
struct GateCase {
    const char* name;
    int avatars;
    int equipment;
    int actpt;
    int actptMax;
    Opens opens;
};

TEST_F(StoryManagerTest, TheEntryGateChecksTheBoxesFirstAndThenThePoints) {
    // The rows fix the order of the checks as well as the limits. Row one has a full avatar box
    // and 0 points, and the avatar popup wins. Row two shows that 499 avatars still pass. With a
    // cost of 9, 9 points enter and 8 do not. In the fifth row 50 points would pay, but a maximum
    // of 8 is below the cost and is reported first.
    const GateCase cases[] = {
        {"500 avatars, points short", 500, 0, 0, 30, Opens::AvatarMax},
        {"499 avatars, 500 equipment", 499, 500, 30, 30, Opens::EquipmentMax},
        {"cost equal to the points", 0, 0, kCost, 30, Opens::Nothing},
        {"cost one above the points", 0, 0, kCost - 1, 30, Opens::Actpt},
        {"cost above the maximum, points higher still", 0, 0, 50, kCost - 1, Opens::ActptMax},
        {"no points at all", 0, 0, 0, 30, Opens::Actpt},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        popuptest::load<UserAvatar>(owned(c.avatars));
        popuptest::load<UserEquipment>(owned(c.equipment));
        setActionPoints(c.actpt, c.actptMax);
        // A new parent for each case keeps the popup of an earlier case out of gatePopup's search.
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent);
        const bool entered = story().checkQuestEntry(parent, kQuest);
        EXPECT_EQ(entered, c.opens == Opens::Nothing);
        CSPopup* popup = gatePopup(parent);
        // dynamic_cast of a null pointer gives null, so a missing popup fails these expectations
        // just as one of the wrong class does.
        switch (c.opens) {
            case Opens::Nothing: EXPECT_EQ(popup, nullptr); break;
            case Opens::AvatarMax: EXPECT_NE(dynamic_cast<PopUpAvatarMax*>(popup), nullptr); break;
            case Opens::EquipmentMax: EXPECT_NE(dynamic_cast<PopUpEquipmentMax*>(popup), nullptr); break;
            case Opens::CharaOver: EXPECT_NE(dynamic_cast<CharaOverPopup*>(popup), nullptr); break;
            case Opens::ActptMax: EXPECT_NE(dynamic_cast<PopUpStoryActptMax*>(popup), nullptr); break;
            case Opens::Actpt: EXPECT_NE(dynamic_cast<PopUpStoryActpt*>(popup), nullptr); break;
        }
        if (popup) {
            EXPECT_TRUE(popup->isOpen());
            EXPECT_EQ(popup->localZ(), StoryManager::kEntryPopupZOrderRaise) << "100 above the z-order it was added with";
        }
        parent->removeFromParent();
    }
}

TEST_F(StoryManagerTest, AFullCharacterBoxOpensTheCharacterPopup) {
    popuptest::load<UserCharacter>(owned(100));  // the record's "character_max" is 100
    // The points cover the cost of 9, which leaves the full box as the reason for the refusal.
    setActionPoints(30, 30);
    EXPECT_FALSE(story().checkQuestEntry(scene, kQuest));
    EXPECT_NE(dynamic_cast<CharaOverPopup*>(gatePopup(scene)), nullptr);
}

TEST_F(StoryManagerTest, OnlyAnUnseenConversationBecomesDueAndAPushClearsIt) {
    // The returning player has seen conversations 1 and 2.
    std::vector<std::pair<int, std::function<void()>>> made;
    // Keeps the end callback instead of running it, so that the test decides when the conversation
    // ends.
    StoryManager::setConversationSceneMaker([&made](int id, std::function<void()> onEnd) {
        made.emplace_back(id, std::move(onEnd));
        return engine::Scene::create();
    });
    // Takes an id the account has already seen; the setter must leave 0 rather than store it.
    story().setStoryConversationId(UserConversation::getOrCreate()->getValue().begin()->first);
    EXPECT_EQ(story().getStoryConversationId(), 0);
    EXPECT_FALSE(story().startStoryConversation({}));
    EXPECT_TRUE(made.empty()) << "nothing pushed";

    story().setStoryConversationId(900);
    EXPECT_EQ(story().getStoryConversationId(), 900);
    int ended = 0;
    engine::Scene* before = engine::Director::shared().runningScene();
    EXPECT_TRUE(story().startStoryConversation([&ended] { ++ended; }));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, 900);
    EXPECT_EQ(story().getStoryConversationId(), 0) << "the push clears the due id";
    // The pushed scene becomes the running one only after some frames, so time has to pass before
    // the comparison.
    frames.stepSeconds(0.6f);
    EXPECT_NE(engine::Director::shared().runningScene(), before) << "the conversation screen is pushed";
    made[0].second();
    EXPECT_EQ(ended, 1);

    // Raises the scene-change guard again; otherwise a spent guard could be the cause of the false
    // below, and not the cleared id.
    SceneBase::_sceneReplaceScene = true;
    EXPECT_FALSE(story().startStoryConversation({})) << "a second call finds nothing due";
}

TEST_F(StoryManagerTest, AConversationScreenThatCannotBeMadeAnswersFalseAndStaysDue) {
    story().setStoryConversationId(900);
    EXPECT_FALSE(story().startStoryConversation({})) << "no maker installed";
    // This maker exists but yields no scene. Both kinds of failure must leave 900 due, so that a
    // later attempt can still play it.
    StoryManager::setConversationSceneMaker([](int, std::function<void()>) -> engine::Scene* { return nullptr; });
    EXPECT_FALSE(story().startStoryConversation({}));
    EXPECT_EQ(story().getStoryConversationId(), 900);
}

TEST_F(StoryManagerTest, TheStoryMapOpensTheAreaMapUnlessASecondNormalContinentIsOpen) {
    makers.install({SceneFactory::kContinentSelect, SceneFactory::kAreaSelect});
    struct Case {
        const char* name;
        std::vector<int> quests;
        const char* opens;
    } cases[] = {
        {"continent 1 and its hard form", {1001, 1002, 1007}, SceneFactory::kAreaSelect},
        {"a quest in the second continent", {1001, 1006}, SceneFactory::kContinentSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ValueMap> held;
        for (int id : c.quests) held.push_back(row({{"quest_id", Value(id)}, {"state", Value(1)}}));
        popuptest::load<UserQuest>(rows(held));
        makers.calls.clear();
        // A scene change spends the guard, so each case raises it first. The reset then clears the
        // continent, or the second case would find the 1 left by the first where it expects 0.
        SceneBase::_sceneReplaceScene = true;
        story().reset();
        story().replaceStoryScene();
        ASSERT_EQ(makers.calls.size(), 1u);
        EXPECT_EQ(makers.calls[0].screen, c.opens);
        // Compares the text through std::string, since both sides are plain character pointers.
        const int continent = std::string(c.opens) == SceneFactory::kAreaSelect ? 1 : 0;
        EXPECT_EQ(story().getContinentId(), continent) << "the area map sets the first continent, the continent map keeps it";
        // Lets the transition finish before the next case asks for another scene.
        frames.stepSeconds(1.5f);
    }
    // With the guard down the request must be dropped before any maker is called.
    SceneBase::_sceneReplaceScene = false;
    makers.calls.clear();
    story().replaceStoryScene();
    EXPECT_TRUE(makers.calls.empty()) << "a used guard changes nothing";
}

TEST_F(StoryManagerTest, ResetKeepsTheSupportListTheGhostListsTheBonusAndTheKillStatistics) {
    StoryManager& s = story();
    ValueMap reply{{"user_arr", Value(ValueMap{{"0", Value(row({{"own_id", Value(7)}, {"name", Value("a")},
                                                                  {"degree_id", Value(1)}, {"user_lv", Value(1)},
                                                                  {"friend_lv", Value(1)}, {"weapon_avatar_id", Value(0)},
                                                                  {"head_avatar_id", Value(0)}, {"body_avatar_id", Value(0)},
                                                                  {"acc_avatar_id", Value(0)}}))}})}};
    s.callbackGetFriendAndguestDataRequest(reply);
    // The reply has a single row, for 9. It is expected back as new, and 1 and 2, which the reply
    // lacks, as lost.
    ValueMap ghosts{{"data", Value(ValueMap{{"1", Value(row({{"continent_id", Value(9)}}))}})}};
    s.callbackGhostDataGetRequest(ghosts, {});
    s.setSideStoryBonusKind(StoryManager::kSideStoryBonusGold);
    s.setSideStoryBonusRate(150.0f);
    s.setCharaKindKillCountMap({{PHPDefine::CharacterKind(1), 3}});
    s.setKillWithSkill(2);
    // The values from here to the reset are the ones it must clear; those set above must survive
    // it.
    s.setQuestId(1001);
    s.setStageId(1);
    s.setAreaId(1);
    s.setContinentId(1);
    s.setEventId(4);
    s.setReleaseKind(StoryManager::kReleaseStage);
    s.setReleaseMasterIds({2});
    s.setClearQuestId(1002);
    s.setRank(3);
    s._characterQuestFlg = true;
    s._recollectionMode = true;
    s.reset();
    EXPECT_EQ(s.getQuestId(), 0);
    EXPECT_EQ(s.getContinentId(), 0);
    EXPECT_EQ(s.getEventId(), 0);
    EXPECT_EQ(s.getReleaseKind(), StoryManager::kReleaseNone);
    EXPECT_TRUE(s.getReleaseMasterIds().empty());
    EXPECT_EQ(s.getClearQuestId(), 0);
    EXPECT_EQ(s.getRank(), 0);
    EXPECT_FALSE(s._characterQuestFlg);
    EXPECT_FALSE(s._recollectionMode);
    ASSERT_EQ(s.getFriendAndGuestData().size(), 1u);
    EXPECT_EQ(s.getFriendAndGuestData()[0].own_id, 7);
    EXPECT_EQ(s.getNewGhostStageIds(), std::vector<int>({9}));
    EXPECT_EQ(s.getLostGhostStageIds(), std::vector<int>({1, 2}));
    EXPECT_EQ(s.getSideStoryBonusKind(), StoryManager::kSideStoryBonusGold);
    EXPECT_FLOAT_EQ(s.getSideStoryBonusRate(), 150.0f);
    EXPECT_EQ(s.getCharaKindKillCountMap().size(), 1u);
    EXPECT_EQ(s.getKillWithSkill(), 2);
}

TEST_F(StoryManagerTest, ArenaOnlyWithoutAQuestAndHardModeOnlyWithAContinent) {
    int kind = 1;
    // The hook reads the local by reference, so changing kind later changes the answer without
    // installing it again.
    StoryManager::setArenaKindAnswer([&kind] { return kind; });
    story().setQuestId(1001);
    EXPECT_FALSE(story().isArena()) << "a quest id set, whatever the arena holds";
    story().setQuestId(0);
    EXPECT_TRUE(story().isArena());
    kind = 0;
    EXPECT_FALSE(story().isArena());

    // No continent is chosen yet, and that alone must answer false; after that 3 counts as hard
    // and 1 as normal.
    EXPECT_FALSE(story().isSelectedHardMode());
    story().setContinentId(3);
    EXPECT_TRUE(story().isSelectedHardMode());
    story().setContinentId(1);
    EXPECT_FALSE(story().isSelectedHardMode());
}

}  // namespace
