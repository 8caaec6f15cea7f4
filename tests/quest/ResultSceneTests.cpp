/*
 * Drives the battle result from its figures and gauges through popups, rewards and supporter to
 * the next screen. Some tests add a bare ResultSceneLayer and step it by exact times; others open
 * the whole ResultScene, let the local server answer and touch until it leaves. Input comes from
 * singletons: the StoryManager fields, the entry record and the player's tables, which are set
 * before the layer or screen is made. In the layer tests, a table loaded after that plays the
 * server's reply, which is how the values before and after the battle come to differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QuestTestSupport.h"
#include "ResultTouches.h"
#include "core/HttpConnectErrorPopUp.h"
#include "data/ini/CharacterSkillExpTableIni1C.h"
#include "data/ini/CharacterSkillExpTableIni3B.h"
#include "data/ini/FriendExpTableIni.h"
#include "data/ini/FriendLevelRewardIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/EventMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserFriend.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserTutorial.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "quest/AreaSelectScene.h"
#include "quest/ContinentSelectScene.h"
#include "quest/EventManager.h"
#include "quest/FlashRewardBox.h"
#include "quest/FlashSimpleLevelUp.h"
#include "quest/FlashStoryObi.h"
#include "quest/PopUpEsotericLevelUp.h"
#include "quest/PopUpInvasionResult.h"
#include "quest/PopUpLevelUp.h"
#include "quest/QuestScreens.h"
#include "quest/ResultScene.h"
#include "quest/ResultSceneLayer.h"
#include "quest/StageSelectScene.h"
#include "support/SceneQuery.h"
#include "ui/RegistManager.h"
#include "popup/FriendBattleResultApplyLayer.h"

namespace {

using namespace questtest;
using popuptest::fixtureTable;
using popuptest::load;

constexpr const char* kAccount = "result";
// Ties the supporter's character to its friend row: supportedBy() writes this id into both.
constexpr int kFriendOwnId = 2001;

// The result screen as the account "result" meets it after winning quest 1002 (stage 1 of area
// 1): its entry record (120 experience, 300 gold, two drops, a speed reward), level 12 at 1,600
// experience (level 13 at 1,690), the party of u_ids 1 and 2, against the local server.
class ResultTest : public QuestServerTest {
protected:
    void SetUp() override {
        QuestServerTest::SetUp();
        installQuestScreens();
        makers.install({ResultScene::kCharacterQuestSelectScreen, ResultScene::kEvolutionQuestScreen,
                        ResultScene::kEventQuestSelectScreen, "friend-select", "event-entrance", "home"});
        // The maker captures this fixture and is held statically, so TearDown has to replace it
        // before the fixture goes.
        StoryManager::setConversationSceneMaker([this](int id, std::function<void()> onEnd) -> engine::Scene* {
            conversations.push_back(id);
            conversationEnd = std::move(onEnd);
            return engine::Scene::create();
        });
        load<UserExpTableIni>(fixtureTable("ini/user/exp_table.json"));
        load<FriendExpTableIni>(fixtureTable("ini/friend/exp_table.json"));
        load<FriendLevelRewardIni>(fixtureTable("ini/friend/level_reward.json"));
        load<CharacterSkillExpTableIni1C>(fixtureTable("ini/character/skill_exp_table/1_C.json"));
        load<CharacterSkillExpTableIni3B>(fixtureTable("ini/character/skill_exp_table/3_B.json"));
        load<CharacterSkillMaster>(fixtureTable("master/character_skill_master.json"));
        load<DegreeMaster>(fixtureTable("master/degree_master.json"));
        load<EventMaster>(fixtureTable("master/event_master.json"));
        load<EventManagementMaster>(fixtureTable("master/event_management_master.json"));
        // Replaces the "returning" player's tables from the base SetUp with those of "result" and
        // adds the entry, friend, invasion, esoteric and tutorial tables.
        playAccount(kAccount);
        story().setQuestId(1002);
        story().setStageId(1);
        story().setAreaId(1);
        story().setContinentId(1);
        story().setClearTurn(15);
        story().setOverKillCnt(2);
        story().setSpeedRewardTurn(15);
        // Has to follow playAccount, since esotericLevel() reads the tables loaded there.
        story().setInitEsotericLevel(esotericLevel());
        ghostsQuiet();
    }
    void TearDown() override {
        StoryManager::setConversationSceneMaker({});
        // The list can be looped over because these destroyInstance functions share one signature,
        // which lets the compiler settle on one pointer type. The tables of the story world are
        // left to the base TearDown.
        for (auto destroy : {&UserExpTableIni::destroyInstance, &FriendExpTableIni::destroyInstance,
                             &FriendLevelRewardIni::destroyInstance, &CharacterSkillExpTableIni1C::destroyInstance,
                             &CharacterSkillExpTableIni3B::destroyInstance, &CharacterSkillMaster::destroyInstance,
                             &DegreeMaster::destroyInstance, &EventMaster::destroyInstance,
                             &EventManagementMaster::destroyInstance, &UserQuestEntry::destroyInstance,
                             &UserFriend::destroyInstance, &UserInvasion::destroyInstance, &UserEsoteric::destroyInstance,
                             &UserTutorial::destroyInstance, &EventManager::destroyInstance,
                             &RegistManager::destroyInstance}) {
            destroy();
        }
        QuestServerTest::TearDown();
    }
    void playAccount(const std::string& account) {
        const std::string tables = "../accounts/" + account + "/tables/";
        // Reads one table of the chosen account, so that the lines below differ in type and file
        // name alone.
        auto table = [&](const char* name) { return fixtureTable(tables + name + ".json"); };
        load<UserQuest>(table("user_quest"));
        load<UserStatus>(table("user_status"));
        load<UserData>(table("user_data"));
        load<UserItem>(table("user_item"));
        load<UserCharacter>(table("user_character"));
        load<UserParty>(table("user_party"));
        load<UserConversation>(table("user_conversation"));
        load<UserQuestEntry>(table("user_quest_entry"));
        load<UserFriend>(table("user_friend"));
        load<UserInvasion>(table("user_invasion"));
        load<UserEsoteric>(table("user_esoteric"));
        load<UserTutorial>(table("user_tutorial"));
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
    }
    // The stage map's ghost replies without messages, so that no reward show covers it.
    void ghostsQuiet() {
        // Two replies are queued, enough for two ghost requests; both carry no data and no
        // message.
        ASSERT_TRUE(server->script(StoryManager::kGhostDataPath,
                                   R"([{"result": {"data": {}, "message": {}}}, {"result": {"data": {}, "message": {}}}])"));
    }
    int esotericLevel() {
        // Goes from the status row's esoteric id to that row of the esoteric table. Nothing is
        // checked for null, so both tables must be loaded and must match.
        return UserEsoteric::getOrCreate()->getValueFromPrimaryKey(UserStatus::getInstance()->getValue()->getEsotericId())->level();
    }
    // The entry record with other figures.
    void setEntry(std::initializer_list<std::pair<const std::string, Value>> fields) {
        // Starts from the file of account "result" each time, so figures from an earlier call do
        // not add up. It changes the loaded record, not the one the server stores.
        ValueMap entry = fixtureTable("../accounts/result/tables/user_quest_entry.json")["1"].asValueMap();
        for (const auto& [key, value] : fields) entry[key] = value;
        load<UserQuestEntry>(ValueMap{{"1", Value(entry)}});
    }

    // At 30 frames a second the default of 1,200 frames is 40 seconds, longer than the base
    // helper's, as a result has more steps to play.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        return support::ApiSteps::stepUntil(frames, done, maxFrames);
    }
    // Runs the whole count, as the condition never holds; 0.5 s gives 15.5, cut to 15 frames.
    void settle(float seconds) { stepUntil([] { return false; }, static_cast<int>(seconds * 30 + 0.5f)); }
    template <class T>
    static T* running() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<T*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
    // The result screen made by its name, shown once its request is answered.
    ResultScene* openResult() {
        engine::Scene* next = SceneFactory::createScene(SceneFactory::kResult);
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        // The reference keeps the scene alive for the length of this function, whatever the switch
        // does.
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        ResultScene* screen = nullptr;
        // Returns as soon as the screen runs and no request is busy, with no settling after it, so
        // a test can still touch the count-up early.
        EXPECT_TRUE(stepUntil([&] {
            screen = running<ResultScene>();
            return screen && HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
        }));
        return screen;
    }
    // A layer on its own, counting from the start.
    ResultSceneLayer* startLayer(bool countUp = true) {
        // The layer takes its figures from the story, the entry and the player's tables, so a test
        // sets those before it calls this.
        ResultSceneLayer* layer = ResultSceneLayer::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        scene->addChild(layer);
        // With countUp false the base frame stays idle, and a test can start a later step such as
        // startLevel or startFriend by itself.
        if (countUp) layer->startBaseFrame();
        return layer;
    }
    static std::string text(CSLoaderEx* layer, const std::string& path) {
        auto* label = layer->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
    static float bar(CSLoaderEx* layer, const std::string& path) {
        auto* loading = layer->searchChild<engine::ui::LoadingBar>(path);
        // A missing bar gives -1, so it cannot pass for an empty bar at 0.
        return loading ? loading->percent() : -1.0f;
    }
    template <class T>
    static int countBelow(engine::Node* node) {
        // -1 stands for a missing parent node, so a check for 0 also proves that the place exists.
        return node ? static_cast<int>(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<T*>(n); }, node).size())
                    : -1;
    }
    // Touches the screen as a player who wants to move on: the open popup's close button, else
    // anywhere, until the screen has left.
    bool touchThrough(ResultScene* screen) {
        // Held, so that a road that switches at once leaves it readable.
        engine::Handle<ResultScene> held(screen);
        // Touches half a second apart, giving a popup or an animation time to react before the
        // next one.
        return touchResultUntil(touches, [screen] { return screen->hasLeft(); }, [this] { settle(0.5f); });
    }
    // The same until `done` holds, looking after every frame.
    bool touchThroughUntil(ResultScene* screen, const std::function<bool()>& done) {
        // The loop also ends when the screen leaves, so `done` is asked once more at the end:
        // leaving without reaching the state counts as failure.
        return touchResultUntil(touches, [&] { return done() || screen->hasLeft(); }, [&] {
            // Waits the half second as 15 single frames and stops at the frame where `done` holds.
            // One longer wait could let a short state pass unseen, and the next touch would then
            // skip beyond it.
            for (int f = 0; f < 15 && !done(); ++f) settle(1.0f / 30);
        }) && done();
    }
    // Waits past the download (the shared wait lets its transfers end before each frame) and the
    // switch to the next screen.
    bool stepUntilLive(const std::function<bool()>& done, int maxFrames = 2000) { return stepUntil(done, maxFrames); }
    template <class T>
    T* arriveAt() {
        T* screen = nullptr;
        // On a timeout the test is marked as failed and null is returned, so callers check the
        // pointer before using it.
        EXPECT_TRUE(stepUntilLive([&] { return (screen = running<T>()) != nullptr; }));
        return screen;
    }

    support::RenderShots shots;
    std::vector<int> conversations;
    // The end callback of the latest conversation; calling it tells the story that the
    // conversation is over.
    std::function<void()> conversationEnd;
};

// ---- the sequence, frame by frame ----

TEST_F(ResultTest, TheFiguresCountUpOverTheirFramesFromMinusSeven) {
    ResultSceneLayer* layer = startLayer();
    ASSERT_NE(layer, nullptr);
    // Clear turn 15 over 15 frames steps by 1: nothing shows while the counter is at or below 0.
    frames.step(8);
    EXPECT_EQ(text(layer, "base_frame.clear_turn"), "0");
    frames.step(1);
    // Frame 9 shows 1, so at one step a frame the 15 is reached at frame 23, the first length
    // expected below.
    EXPECT_EQ(text(layer, "base_frame.clear_turn"), "1");
    std::vector<int> lengths;
    // Nine frames have run already, 8 and then 1, so the lengths count from the start of the
    // layer.
    int frame = 9;
    size_t left = layer->countUps().size();
    // The limit of 400 frames ends the loop if an entry never finishes; the comparison below then
    // fails instead of the test hanging.
    while (!layer->countUps().empty() && frame < 400) {
        frames.step(1);
        ++frame;
        // An entry leaves the list when it is done, so a shorter list marks the frame on which it
        // ended. The frames add up: 23 + 23 = 46, + 38 = 84, + 38 = 122, where 23 is 7 + 15 + 1
        // and 38 is 7 + 30 + 1.
        if (layer->countUps().size() != left) {
            lengths.push_back(frame);
            left = layer->countUps().size();
        }
    }
    // Each entry runs 7 frames below 1, its own frames, and one frame that shows the target.
    EXPECT_EQ(lengths, (std::vector<int>{23, 46, 84, 122}));
    EXPECT_EQ(text(layer, "base_frame.clear_turn"), "15");
    EXPECT_EQ(text(layer, "base_frame.over_kill"), "2");
    EXPECT_EQ(text(layer, "base_frame.game_money"), "300");
    EXPECT_EQ(text(layer, "base_frame.exp"), "120");
}

TEST_F(ResultTest, ATouchFinishesTheCountUpButNeitherTheBonusNorTheGaugeDelay) {
    ResultSceneLayer* layer = startLayer();
    // After 5 frames the first figure is still below 1, so the touch has to finish all four
    // entries and not just the running one.
    frames.step(5);
    layer->skip();
    EXPECT_TRUE(layer->countUps().empty());
    EXPECT_EQ(text(layer, "base_frame.clear_turn"), "15");
    EXPECT_EQ(text(layer, "base_frame.exp"), "120");
    // The bonus waits its 1.2 s whatever the player touches.
    frames.stepSeconds(1.0f);
    // 1.0 s is inside the 1.2 s wait, so this touch must change nothing; 0.3 s later, at 1.3 s,
    // the bonus is there.
    layer->skip();
    EXPECT_EQ(text(layer, "base_frame.bonus"), "");
    frames.stepSeconds(0.3f);
    EXPECT_NE(text(layer, "base_frame.bonus"), "");
    // Then the pops and the gauge's own 0.5 s.
    frames.stepSeconds(0.3f);
    layer->skip();
    // addExpPerFrame stays 0 until the gauge starts, which makes it the sign that the delay still
    // runs.
    EXPECT_EQ(layer->playerLevel().addExpPerFrame, 0.0f);
    EXPECT_EQ(layer->waitState(), ResultSceneLayer::kWaitRunning);
    // By now 2.1 s have passed since the count-up was finished: the 1.2 s, the pops and the 0.5 s
    // are over.
    frames.stepSeconds(0.5f);
    EXPECT_GT(layer->playerLevel().addExpPerFrame, 0.0f);
    // A touch on the running gauge fills it at once.
    layer->skip();
    EXPECT_EQ(layer->waitState(), ResultSceneLayer::kWaitGaugeDone);
}

TEST_F(ResultTest, TheRankRateMultipliesTheExperienceAndTheMoney) {
    // The money of 15 is picked for its fractions: 15 x 1.1 = 16.5 shows as 17, while 15 x 1.2 =
    // 18 comes out even. The figures of 1,000 and more also check the thousands comma.
    const struct {
        int rank;
        int exp;
        int money;
        std::string bonus;
        std::string shownExp;
        std::string shownMoney;
    } cases[] = {
        {1, 1000, 15, "1", "1,000", "15"},
        {2, 1000, 15, "1.05", "1,050", "16"},  // 15.75 rounds up
        {3, 1000, 15, "1.1", "1,100", "17"},
        {4, 1000, 15, "1.2", "1,200", "18"},
        // A rank the table lacks keeps what the battle gave.
        {0, 1000, 15, "1", "1,000", "15"},
        {9, 1000, 15, "1", "1,000", "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        story().setRank(c.rank);
        // Set before the layer is made, which reads the battle's gains from the entry record.
        setEntry({{"add_exp", Value(c.exp)}, {"add_game_money", Value(c.money)}});
        ResultSceneLayer* layer = startLayer();
        layer->skip();
        // The skip ends the count-up, and 1.3 s goes past the 1.2 s after which the bonus and the
        // multiplied figures appear.
        frames.stepSeconds(1.3f);
        EXPECT_EQ(text(layer, "base_frame.bonus"), c.bonus);
        EXPECT_EQ(text(layer, "base_frame.exp"), c.shownExp);
        EXPECT_EQ(text(layer, "base_frame.game_money"), c.shownMoney);
        EXPECT_FLOAT_EQ(layer->playerLevel().finalExp, 1600.0f + layer->playerLevel().addExp);
        // Taken off the scene so that the layers of earlier cases do not go on running beside the
        // next one.
        layer->removeFromParent();
    }
}

TEST_F(ResultTest, AtTheMaximumLevelTheGaugeShowsNothingToGoAndNoFlash) {
    // Read from the table, so the test holds whatever the highest level is.
    const int top = UserExpTableIni::getOrCreate()->getMaxLevel();
    // This replaces the whole status row, so esoteric_id is given again next to the level and the
    // experience.
    load<UserStatus>(ValueMap{{"1", Value(row({{"lv", Value(top)}, {"exp", Value(99999999)}, {"esoteric_id", Value(1)}}))}});
    story().setRank(1);
    ResultSceneLayer* layer = startLayer();
    layer->skip();
    // 2.2 s covers the bonus wait, the pops and the gauge's delay, so the next skip meets a
    // running gauge and fills it.
    frames.stepSeconds(2.2f);
    layer->skip();
    EXPECT_EQ(layer->waitState(), ResultSceneLayer::kWaitGaugeDone);
    EXPECT_EQ(text(layer, "base_frame.now_level"), std::to_string(top));
    EXPECT_EQ(text(layer, "base_frame.next_exp"), "0");
    EXPECT_FLOAT_EQ(bar(layer, "base_frame.exp_progress_bar"), 0.0f);
    EXPECT_EQ(layer->playerLevel().levelUps, 0);
    EXPECT_EQ(countBelow<FlashSimpleLevelUp>(layer->searchChild("base_frame.level_up_flash")), 0);
}

TEST_F(ResultTest, ALevelUpShowsTheBeforeAndAfterPairsAndClosesItselfAfterThirtySeconds) {
    // Rank 1 has a rate of 1, which keeps the battle's 120 experience as it is.
    story().setRank(1);
    ResultSceneLayer* layer = startLayer();
    layer->skip();
    frames.stepSeconds(2.2f);
    layer->skip();
    ASSERT_EQ(layer->waitState(), ResultSceneLayer::kWaitGaugeDone);
    // 1,600 and 120 passes level 13's 1,690: the level pops red with its flash.
    EXPECT_EQ(layer->playerLevel().levelUps, 1);
    EXPECT_EQ(text(layer, "base_frame.now_level"), "13");
    EXPECT_EQ(countBelow<FlashSimpleLevelUp>(layer->searchChild("base_frame.level_up_flash")), 1);
    // Level 14 begins at 1,960 and the player now stands at 1,600 + 120 = 1,720, so 240 are left.
    EXPECT_EQ(text(layer, "base_frame.next_exp"), "240") << "1,960 for level 14 less 1,720";

    // The reply raised the maximum and the friend slots, and gave status points.
    load<UserStatus>(ValueMap{{"1", Value(row({{"lv", Value(13)}, {"exp", Value(1720)}, {"actpt_max", Value(32)},
                                               {"status_pt", Value(8)}, {"friend_max", Value(20)}, {"esoteric_id", Value(1)}}))}});
    // With the gauge done, this touch moves on to the level-up step. The popup's left-hand values
    // are those from before the status row was replaced: 30 against the new 32.
    layer->skip();
    PopUpLevelUp* popup = layer->levelUpPopup();
    ASSERT_TRUE(frames.stepUntil([&] { return popup->isOpen(); }, 300)) << "the banner's second loop opens the popup";
    EXPECT_EQ(text(popup, "background.actpt.point1"), "30");
    EXPECT_EQ(text(popup, "background.actpt.point2"), "32");
    EXPECT_EQ(text(popup, "background.status.point1"), "0");
    // The row holds 8 status points but the pair reads 0 to 3, so it does not show the stored
    // total.
    EXPECT_EQ(text(popup, "background.status.point2"), "3");
    EXPECT_FALSE(popup->searchChild("background.friend.arrow")->isVisible()) << "20 to 20 shows no change";
    // 29 s and then 1.5 s put the checks on either side of the 30 seconds, and no touch comes in
    // between.
    frames.stepSeconds(29.0f);
    EXPECT_TRUE(popup->isOpen());
    frames.stepSeconds(1.5f);
    EXPECT_FALSE(popup->isOpen());
    // The banner plays one more loop and the sequence goes on to the rewards.
    EXPECT_TRUE(frames.stepUntil([&] { return layer->isRewardStep(); }, 300));
}

TEST_F(ResultTest, TwoDropsOpenUnderTheirPlacesATenthOfASecondApartThenTheSpeedBox) {
    // Set before the layer is made: the boxes exist from its creation, as the checks on their
    // parents show before startReward runs.
    story().setQuestId(1001);  // its speed reward turn is 5
    story().setSpeedRewardTurn(5);
    ResultSceneLayer* layer = startLayer();
    ASSERT_EQ(layer->baseRewardBoxes().size(), 2u);
    EXPECT_EQ(layer->baseRewardBoxes()[0]->parent(), layer->searchChild("reward_frame1.item1"));
    EXPECT_EQ(layer->baseRewardBoxes()[1]->parent(), layer->searchChild("reward_frame1.item2"));
    ASSERT_EQ(layer->specialRewardBoxes().size(), 1u);
    EXPECT_EQ(layer->specialRewardBoxes()[0]->parent(), layer->searchChild("reward_frame2.speed.icon"));

    // Goes straight to the rewards without playing the figures and the gauge.
    layer->startReward();
    EXPECT_TRUE(layer->isRewardStep());
    // The checks fall between the openings: at 0.05 s both drops are closed, at 0.15 s one is
    // open, at 0.25 s both are and the speed box is still closed. A second later that one is open
    // as well.
    frames.stepSeconds(0.05f);
    EXPECT_EQ(layer->closedBaseRewardBoxes().size(), 2u);
    frames.stepSeconds(0.1f);
    EXPECT_EQ(layer->closedBaseRewardBoxes().size(), 1u);
    frames.stepSeconds(0.1f);
    EXPECT_EQ(layer->closedBaseRewardBoxes().size(), 0u);
    EXPECT_EQ(layer->closedSpecialRewardBoxes().size(), 1u);
    frames.stepSeconds(1.0f);
    EXPECT_EQ(layer->closedSpecialRewardBoxes().size(), 0u);
    EXPECT_EQ(layer->waitState(), ResultSceneLayer::kWaitBoxesOpen);
}

TEST_F(ResultTest, TheSpeedBoxComesWithinTheQuestsTurnsAndNotOneMore) {
    story().setQuestId(1001);
    // The quest's limit is 5 turns and counts as within: 4 and 5 give the box, 6 does not. The
    // counts are unsigned to compare cleanly with size().
    for (const auto& [turn, boxes] : {std::pair{4, 1u}, std::pair{5, 1u}, std::pair{6, 0u}}) {
        story().setSpeedRewardTurn(turn);
        ResultSceneLayer* layer = startLayer();
        EXPECT_EQ(layer->specialRewardBoxes().size(), boxes) << "turn " << turn;
        layer->removeFromParent();
    }
    // No boxes at all: the reward frames go straight to waiting for a touch.
    setEntry({{"enemy_drop_data", Value("0,0")}, {"speed_reward", Value("")}});
    // The story still holds turn 6 from the loop's last pass, which keeps the speed box away too.
    ResultSceneLayer* layer = startLayer();
    layer->startReward();
    // With no box to open, the wait state is reached at once, without a frame being stepped.
    EXPECT_EQ(layer->waitState(), ResultSceneLayer::kWaitBoxesOpen);
}

TEST_F(ResultTest, ASkillLevelRisesNoFurtherThanFiveNorTheCharactersOwnLevel) {
    // u_id 1's skill (rank C, kind 1): level 3 at 99, 4 at 176, 5 at 275, 6 at 396.
    const struct {
        // The level shown is the smallest of what the experience gives, the character's skill_lv
        // and 5. 5,000 experience is past level 6's 396, yet skill_lv 7 stops at 5 and skill_lv 3
        // at 3; 180 lies between 176 and 275, which is level 4.
        int skillExp;
        int skillLv;
        int shown;
    } cases[] = {{5000, 7, 5}, {5000, 3, 3}, {180, 7, 4}, {0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillExp);
        // Keyed by u_id: the skill stood at 0 experience and level 1 when the battle began, so the
        // gauge starts there.
        story()._initSkillData = {{1, {0.0f, 1}}};
        // Made before the roster changes, with the base frame left idle, because this test starts
        // the level step itself.
        ResultSceneLayer* layer = startLayer(false);
        ValueMap roster = fixtureTable("../accounts/result/tables/user_character.json");
        ValueMap first = roster["1"].asValueMap();
        first["skill_exp"] = Value(c.skillExp);
        first["skill_lv"] = Value(c.skillLv);
        roster["1"] = Value(first);
        load<UserCharacter>(roster);
        // The accessor hands out a const reference while startLevel wants to change the data. The
        // cast passes the layer's own record, so the gauge works on the real one and not on a
        // copy.
        layer->startLevel(const_cast<ResultSceneLayer::LevelData&>(layer->playerLevel()));
        // The 0.6 s and then 125 frames at 30 a second, about 4.8 s together, let the gauge run to
        // its end.
        frames.stepSeconds(0.6f + 125.0f / 30.0f);
        EXPECT_EQ(layer->skillGauges().at(1).skillLevel, c.shown);
        // At a capped level the gauge may stop short of the stored experience, so this checks an
        // upper bound and not equality.
        EXPECT_LE(layer->skillGauges().at(1).skillExp, static_cast<float>(c.skillExp));
        layer->removeFromParent();
        // The fixture's roster goes back in, so the next case's layer does not start from this
        // case's figures.
        load<UserCharacter>(fixtureTable("../accounts/result/tables/user_character.json"));
    }
}

// ---- the supporter and the end ----

class ResultSupportTest : public ResultTest {
protected:
    // The supporter of the quest, owner kFriendOwnId, with its bond row.
    void supportedBy(int acceptFlag, int lv, int exp) {
        // own_id makes the character the supporter's; the friend row below repeats it as
        // friend_own_id, which is how the bond is found.
        ValueMap character = row({{"own_id", Value(kFriendOwnId)}, {"u_id", Value(77)}, {"character_id", Value(1)}});
        story().setSelectedCharacterData(UserCharacterValueEx(character));
        load<UserFriend>(rows({row({{"own_id", Value(5600)}, {"friend_own_id", Value(kFriendOwnId)},
                                    {"accept_flg", Value(acceptFlag)}, {"lv", Value(lv)}, {"exp", Value(exp)}})}));
    }
};

TEST_F(ResultSupportTest, AFriendSupporterFillsTheBondGaugeAndItsBand) {
    // The bond before the battle, loaded before the layer is made so that the layer starts at
    // level 1.
    supportedBy(1, 1, 0);
    ResultSceneLayer* layer = startLayer(false);
    EXPECT_EQ(layer->supportUserId(), kFriendOwnId);
    EXPECT_EQ(text(layer, "friend_frame.now_level"), "1");
    // The reply's bond: enough for level 3.
    const int level3 = FriendExpTableIni::getOrCreate()->getExpData(3)->exp;
    // Calling it again replaces the friend row and so plays the reply. One point over level 3's
    // threshold puts the bond clearly inside that level.
    supportedBy(1, 3, level3 + 1);
    layer->startFriend();
    EXPECT_FALSE(layer->isRewardStep());
    // Lets the delays and the gauge's 125 frames pass, about 5.1 s in all.
    frames.stepSeconds(0.3f + 0.6f + 125.0f / 30.0f);
    EXPECT_EQ(layer->supportLevel().level, 3);
    // From level 1 to level 3 makes two level-ups, though a single band plays for them.
    EXPECT_EQ(layer->supportLevel().levelUps, 2);
    EXPECT_EQ(text(layer, "friend_frame.now_level"), "3");
    EXPECT_EQ(countBelow<FlashStoryObi>(layer->searchChild("friend_frame.level_up_obi")), 1) << "the bond band plays";
}

TEST_F(ResultSupportTest, OnlyAStrangerOrAnUnknownRelationGetsTheFriendOffer) {
    // The number is the friend row's accept_flg: 2 and 4 bring the offer, 0 does not. Flag 1, a
    // friend, is checked after the loop.
    for (const auto& [flag, offer] : {std::pair{2, true}, std::pair{4, true}, std::pair{0, false}}) {
        SCOPED_TRACE(flag);
        supportedBy(flag, 1, 0);
        ResultSceneLayer* layer = startLayer();
        layer->startFriend();
        EXPECT_EQ(countBelow<FriendBattleResultApplyLayer>(layer), offer ? 1 : 0);
        // Without an offer nothing waits for the player, so the end flag comes by itself, within
        // 1.1 s.
        if (!offer) {
            frames.stepSeconds(1.1f);
            EXPECT_TRUE(layer->getEndFlg());
        }
        layer->removeFromParent();
    }
    // A friend gets the bond gauge, not the offer.
    supportedBy(1, 1, 0);
    ResultSceneLayer* layer = startLayer();
    layer->startFriend();
    EXPECT_EQ(countBelow<FriendBattleResultApplyLayer>(layer), 0);
}

TEST_F(ResultTest, OnlyTheFirstNewlyClearedInvasionShowsAndTheEndComesASecondLater) {
    // The table is empty when the layer is made, so invasions finished in the rows loaded later
    // count as new.
    load<UserInvasion>({});
    ResultSceneLayer* layer = startLayer();
    // The reply finished the invasions of stages 1 and 2 of this area (each stage's
    // invasion_num reached).
    auto finished = [](int stage) {
        // The goal is read from the stage master, so progress equals whatever number that stage
        // asks for.
        const int goal = StageMaster::getOrCreate()->getValueFromPrimaryKey(stage)->invasion_num();
        return row({{"stage_id", Value(stage)}, {"progress", Value(goal)}, {"id1", Value(1)}});
    };
    // Stage 2's row comes first, yet the popup names stage 1: which invasion shows does not follow
    // the order of the rows.
    load<UserInvasion>(rows({finished(2), finished(1)}));
    ASSERT_EQ(UserInvasion::getOrCreate()->getClearStageIds().size(), 2u);
    layer->end();
    std::vector<engine::Node*> popups =
        support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<PopUpInvasionResult*>(n); }, layer);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(text(static_cast<CSLoaderEx*>(popups[0]), "background.progress_data.stage_name"),
              StageMaster::getOrCreate()->getValueFromPrimaryKey(1)->name());
    // Three seconds is far more than the one-second end delay, so a flag still unset proves that
    // the popup holds it back.
    frames.stepSeconds(3.0f);
    EXPECT_FALSE(layer->getEndFlg()) << "the end waits for the popup's button";
    frames.stepSeconds(0.5f);
    touches.tapNode(static_cast<CSLoaderEx*>(popups[0])->searchChild("close_button"));
    // Checks at 0.9 s and 1.1 s after the tap bracket the one second.
    frames.stepSeconds(0.9f);
    EXPECT_FALSE(layer->getEndFlg());
    frames.stepSeconds(0.2f);
    EXPECT_TRUE(layer->getEndFlg());

    // Nothing new: the end flag a second after the end.
    ResultSceneLayer* quiet = startLayer();
    // Both invasions were already finished when this layer was made, so no popup holds up its end.
    quiet->end();
    frames.stepSeconds(0.9f);
    EXPECT_FALSE(quiet->getEndFlg());
    frames.stepSeconds(0.2f);
    EXPECT_TRUE(quiet->getEndFlg());
}

TEST_F(ResultTest, TheScreenAsThePlayerSeesItAtTheGaugeAndAtTheRewards) {
    story().setQuestId(1001);  // its speed reward turn is 5
    story().setSpeedRewardTurn(5);
    story().setClearTurn(5);
    // Both party members start their skill gauges from nothing, so the screen has gauges to fill.
    story()._initSkillData = {{1, {0.0f, 1}}, {2, {0.0f, 1}}};
    ResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    ResultSceneLayer* layer = screen->layer();
    EXPECT_EQ(text(layer, "stage_name.text"), StageMaster::getOrCreate()->getValueFromPrimaryKey(1)->name());
    // Finishes the count-up. The two waits below then let the gauge start and fill without another
    // touch.
    touches.tap(284, 160);
    ASSERT_TRUE(stepUntil([&] { return layer->playerLevel().addExpPerFrame > 0; }, 200));
    ASSERT_TRUE(stepUntil([&] { return layer->waitState() == ResultSceneLayer::kWaitGaugeDone; }, 300));
    settle(0.5f);
    EXPECT_EQ(text(layer, "base_frame.clear_turn"), "5");
    EXPECT_EQ(text(layer, "base_frame.bonus"), "1.2") << "5 turns is rank 4";
    shots.shoot(frames, "story", "result-gauge");
    // Goes on touching past whatever lies between the gauge and the rewards, such as the level-up
    // popup, and stops once the boxes are open.
    ASSERT_TRUE(touchThroughUntil(screen, [&] { return layer->waitState() == ResultSceneLayer::kWaitBoxesOpen; }));
    settle(1.0f);
    EXPECT_TRUE(layer->closedBaseRewardBoxes().empty());
    EXPECT_TRUE(layer->closedSpecialRewardBoxes().empty());
    shots.shoot(frames, "story", "result-reward");
}

// Whether the screen offers the speed and no-continue boxes is the quest's to say (its master
// row's rewards); the entry's fields are what the boxes hold. Quest 1002 has neither reward;
// quest 1001 has a speed reward within 5 turns.
TEST_F(ResultTest, TheSpeedAndNoContinueBoxesComeWithTheQuestsRewardsNotTheEntrys) {
    // The first two cases have the same entry and differ in the quest's own row alone: filling in
    // its no-continue reward brings the box. The entry's "8:2:1" for speed brings none on quest
    // 1002.
    const struct {
        int questId;
        const char* questNoContinue;  // the master row's, "" as in the fixture
        const char* entrySpeed;
        const char* entryNoContinue;
        std::vector<std::string> boxes;  // where the special boxes stand
    } cases[] = {
        {1002, "", "8:2:1", "5:1:1", {}},
        {1002, "5:1:1", "8:2:1", "5:1:1", {"reward_frame2.continue.icon"}},
        {1001, "5:1:1", "8:1:1", "5:1:1", {"reward_frame2.speed.icon", "reward_frame2.continue.icon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.questId) + " " + c.questNoContinue);
        // A battle's result is paid once: each case's result pays the stored entry afresh.
        ASSERT_TRUE(server->reset());
        // Changes one field of one row in a new copy of the fixture's table, so the change of one
        // case does not reach the next.
        ValueMap quests = fixtureTable("master/quest_master.json");
        quests[std::to_string(c.questId)].asValueMap()["no_continue_reward"] = Value(c.questNoContinue);
        load<QuestMaster>(quests);
        story().setQuestId(c.questId);
        story().setSpeedRewardTurn(5);
        // continue_cnt 0 says the battle was won without continuing, which the no-continue box
        // asks for.
        setEntry({{"speed_reward", Value(c.entrySpeed)}, {"no_continue_reward", Value(c.entryNoContinue)},
                  {"continue_cnt", Value(0)}});
        ResultScene* screen = openResult();
        ASSERT_NE(screen, nullptr);
        ResultSceneLayer* layer = screen->layer();
        std::vector<std::string> places;
        // Turns each box into the name of the place it hangs under, in the layer's order, so the
        // comparison checks both position and order.
        for (const FlashRewardBox* box : layer->specialRewardBoxes()) {
            for (const char* place : {"reward_frame2.speed.icon", "reward_frame2.continue.icon"}) {
                if (box->parent() == layer->searchChild(place)) places.push_back(place);
            }
        }
        EXPECT_EQ(places, c.boxes);
        ASSERT_TRUE(touchThroughUntil(screen, [&] { return layer->waitState() == ResultSceneLayer::kWaitBoxesOpen; }));
        EXPECT_TRUE(layer->closedSpecialRewardBoxes().empty()) << "every box the screen showed has opened";
    }
}

// The account "esoteric-up" is "result" with its esoteric skill at level 2 on the server; the
// player held it at level 1 when the battle began. The popup draws the levels with their marks:
// level 1 shows the first mark, level 2 the first two, each with its silver mark.
TEST_F(ResultTest, TheEsotericLevelUpPopupShowsTheLevelBeforeAndAfterTheBattle) {
    playAccount("esoteric-up");
    ValueMap before = fixtureTable("../accounts/esoteric-up/tables/user_esoteric.json");
    // Puts the loaded level back to 1, while the server keeps 2 and sends it with the result.
    before["1"].asValueMap()["level"] = Value(1);
    load<UserEsoteric>(before);
    // Overrides the level that SetUp took from account "result"; the popup needs the one held when
    // this battle began.
    story().setInitEsotericLevel(1);
    ResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    ResultSceneLayer* layer = screen->layer();
    // The popup exists from the start but is closed, so the pointer can be taken before the
    // touches that lead to it.
    PopUpEsotericLevelUp* popup = layer->esotericPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(touchThroughUntil(screen, [&] { return popup->isOpen(); }));
    settle(0.5f);
    EXPECT_EQ(esotericLevel(), 2) << "the reply brought the stored level";
    auto shown = [](CSLoaderEx* layout, const std::string& path) {
        engine::Node* node = layout->searchChild(path);
        return node && node->isVisible();
    };
    // A mark is visible when its number is not above the level: "before" at 1 shows mark 1 and
    // hides 2 and 3, "after" at 2 shows marks 1 and 2.
    for (const auto& [prefix, level] : {std::pair{"background.level.prev_level_icon", 1},
                                        std::pair{"background.level.after_level_icon", 2}}) {
        for (int mark = 1; mark <= 3; ++mark) {
            const std::string path = prefix + std::to_string(mark);
            // shown() is false for a missing node too, so the node's existence is checked first;
            // otherwise a wrong path would pass for a hidden mark.
            ASSERT_NE(popup->searchChild(path), nullptr) << path;
            EXPECT_EQ(shown(popup, path), mark <= level) << path;
            if (mark <= level) {
                EXPECT_TRUE(shown(popup, path + ".silver")) << path;
            }
        }
    }
    shots.shoot(frames, "story", "result-esoteric-level-up");
    touches.tapNode(popup->searchChild("close_button"));
    EXPECT_TRUE(stepUntil([&] { return layer->isRewardStep(); }, 300)) << "the rewards follow";
}

// ---- the roads out, against the local server ----

TEST_F(ResultTest, TheResultGoesToTheEndpointOfTheQuestsKind) {
    const struct {
        bool character;
        int eventId;
        const char* path;
    } cases[] = {
        {true, 0, UserQuestEntry::kCharacterQuestResultPath},
        {false, 1, UserQuestEntry::kEventQuestResultPath},
        {false, 0, UserQuestEntry::kResultPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The stored entry back, and the requests forgotten: each result pays its battle once.
        ASSERT_TRUE(server->reset());
        // The flag and the event id are both written in each case, so nothing is left over from
        // the case before.
        story()._characterQuestFlg = c.character;
        story().setEventId(c.eventId);
        EventManager::getOrCreate()->init(c.eventId ? 2 : 0);
        ASSERT_NE(openResult(), nullptr);
        EXPECT_EQ(server->received(c.path).size(), 1u);
        // The request carries 2, the value given to EventManager::init, and not the story's event
        // id 1.
        if (c.eventId) EXPECT_EQ(sent(c.path)["id"].asInt(), 2);
        // Adds up the requests to the three endpoints, so a result sent to a second one as well
        // would show.
        int results = 0;
        for (const char* path : {UserQuestEntry::kCharacterQuestResultPath, UserQuestEntry::kEventQuestResultPath,
                                 UserQuestEntry::kResultPath}) {
            results += static_cast<int>(server->received(path).size());
        }
        EXPECT_EQ(results, 1);
    }
}

TEST_F(ResultTest, AFirstClearReachesTheStockAndTheStageMapPlaysWhatItOpened) {
    // Read before the screen opens, because the reply replaces the player's data.
    const int moneyBefore = UserData::getOrCreate()->getValue()->getGameMoney();
    ResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isFirstClear());
    // Quest 1002 is already held before the clear, so a first clear depends on its state and not
    // on whether the player has it.
    EXPECT_EQ(screen->questIdsBefore(), (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(UserQuest::getOrCreate()->findQuest(1002)->isClear()) << "the reply's quests are the account's";
    // 1003 is not among the ids from before, which makes it the new quest that the release data is
    // built from.
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(1003));
    EXPECT_GT(UserData::getOrCreate()->getValue()->getGameMoney(), moneyBefore);
    ASSERT_TRUE(touchThrough(screen));
    // Quest 1003 is on stage 2: a stage release, shown on this area's stage map.
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseStage);
    EXPECT_EQ(story().getClearQuestId(), 1002);
    StageSelectScene* map = arriveAt<StageSelectScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(story().getAreaId(), 1);
    EXPECT_FALSE(server->received("/resources/get_manifest.php").empty()) << "the download runs before the map";
}

TEST_F(ResultTest, AQuestClearedAgainSkipsTheReleaseAndReopensTheSameStage) {
    // Quest 1001 is already cleared on this account, unlike 1002, which SetUp chose.
    story().setQuestId(1001);
    ResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isFirstClear());
    ASSERT_TRUE(touchThrough(screen));
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseNone);
    // A first clear stores its quest id here, so 0 shows that this step was passed over.
    EXPECT_EQ(story().getClearQuestId(), 0) << "no release data was made";
    ASSERT_NE(arriveAt<StageSelectScene>(), nullptr);
    EXPECT_EQ(story().getContinentId(), 1);
    EXPECT_EQ(story().getAreaId(), 1);
    EXPECT_EQ(story().getStageId(), 1);
}

// The release kind the first clear made, forced, to follow every road out.
class ReleaseKindStory : public StoryManager {
public:
    // Overrides just the getter. The release data is still made and stored as usual, but whoever
    // asks for the kind gets the forced one.
    ReleaseKind getReleaseKind() const override { return forced; }
    ReleaseKind forced = kReleaseNone;
};

TEST_F(ResultTest, AFirstClearLeadsToTheMapOfWhatItOpened) {
    // The numbers are the values of ReleaseKind. The zeros in the continent case are fillers,
    // since no continent or area is compared there.
    const struct {
        int kind;
        const char* screen;
        int continent;
        int area;
    } cases[] = {
        {0, "stage", 1, 1}, {1, "continent", 0, 0}, {2, "area", 1, 0}, {3, "stage", 1, 1},
        // The cleared quest's continent, whatever was current.
        {4, "area", 1, 0}, {5, "area", 1, 0}, {6, "area", 1, 0}, {7, "stage", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The last case's map may still wait for its ghosts: the manager goes only once it has them.
        ASSERT_TRUE(waitForIdle());
        StoryManager::destroyInstance();
        auto* forced = new ReleaseKindStory();
        forced->forced = static_cast<StoryManager::ReleaseKind>(c.kind);
        // Set directly as the singleton so that getOrCreate() returns it. The manager owns it from
        // here, and a later destroyInstance() takes it down.
        StoryManager::_instance = forced;
        story().setQuestId(1002);
        story().setStageId(1);
        story().setAreaId(1);
        // For kinds 4 to 6 the current continent is 2 while the quest lies in continent 1. Landing
        // on 1 proves that the road looks up the quest's continent.
        story().setContinentId(c.kind >= 4 && c.kind <= 6 ? 2 : 1);
        story().setInitEsotericLevel(esotericLevel());
        // The case before cleared quest 1002 in the loaded tables. Loading them again, with the
        // server reset below, makes this clear a first one again.
        playAccount(kAccount);
        ASSERT_TRUE(server->reset());
        ghostsQuiet();
        ResultScene* screen = openResult();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(touchThrough(screen));
        engine::Node* next = nullptr;
        ASSERT_TRUE(stepUntilLive([&] {
            // Takes whichever of the three maps is running; while none is, the pointer stays null
            // and the wait goes on.
            next = running<StageSelectScene>() ? static_cast<engine::Node*>(running<StageSelectScene>())
                   : running<AreaSelectScene>() ? static_cast<engine::Node*>(running<AreaSelectScene>())
                                                : static_cast<engine::Node*>(running<ContinentSelectScene>());
            return next != nullptr;
        }));
        const std::string shown = dynamic_cast<StageSelectScene*>(next) ? "stage"
                                  : dynamic_cast<AreaSelectScene*>(next) ? "area" : "continent";
        EXPECT_EQ(shown, c.screen);
        if (shown != "continent") EXPECT_EQ(story().getContinentId(), c.continent);
        if (shown == "stage") EXPECT_EQ(story().getAreaId(), c.area);
    }
    // A kind no release makes leaves the player on the result.
        ASSERT_TRUE(waitForIdle());
    StoryManager::destroyInstance();
    auto* forced = new ReleaseKindStory();
    // 8 lies outside the kinds 0 to 7 tried above, so no road matches it.
    forced->forced = static_cast<StoryManager::ReleaseKind>(8);
    StoryManager::_instance = forced;
    story().setQuestId(1002);
    story().setStageId(1);
    story().setAreaId(1);
    story().setContinentId(1);
    playAccount(kAccount);
    ASSERT_TRUE(server->reset());
    ResultScene* screen = openResult();
    ASSERT_TRUE(touchThrough(screen));
    settle(2.0f);
    // touchThrough succeeded, so the screen counts itself as left, and yet two seconds later it is
    // still the running one.
    EXPECT_EQ(running<ResultScene>(), screen);
}

TEST_F(ResultTest, AFirstClearThatOpensNothingStillPlaysItsUnseenConversation) {
    // Quest 1003 (clear conversation 303) is not held yet: its clear is a first one.
        ASSERT_TRUE(waitForIdle());
    StoryManager::destroyInstance();
    auto* forced = new ReleaseKindStory();
    // `forced` keeps its default kReleaseNone, so the clear opens nothing whatever the reply
    // brings.
    StoryManager::_instance = forced;
    story().setQuestId(1003);
    story().setStageId(2);
    story().setAreaId(1);
    story().setContinentId(1);
    story().setInitEsotericLevel(esotericLevel());
    ResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(touchThrough(screen));
    // The conversation starts a little after the screen has left, so it is waited for and not
    // checked at once.
    ASSERT_TRUE(stepUntil([&] { return !conversations.empty(); }, 300));
    EXPECT_EQ(conversations, (std::vector<int>{303}));
    EXPECT_EQ(running<StageSelectScene>(), nullptr) << "the map waits for the conversation";
    // The conversation leaves, then tells its end.
    engine::Director::shared().popScene();
    // One frame lets the pop take effect. The callback switches scenes, and that has to happen
    // with the result back on top.
    frames.step();
    conversationEnd();
    EXPECT_NE(arriveAt<StageSelectScene>(), nullptr);
    // The map opens on the stage of the cleared quest, 2, and not on the fixture's stage 1.
    EXPECT_EQ(story().getStageId(), 2);
}

TEST_F(ResultTest, AnEventClearMarksTheEventOnlyTheFirstTimeAndAsksForPointRewardsFirst) {
    // Event period 2 (event 1, points, stage 8 with quests 4001 to 4003).
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        // The list double before was no screen of ours, which would open the guard again.
        SceneBase::_sceneReplaceScene = true;
        ASSERT_TRUE(server->reset());
        playAccount(kAccount);
        // Every quest of the event is cleared, but quest 4001 only now on the first pass.
        std::vector<ValueMap> quests;
        for (int quest : {4001, 4002, 4003}) {
            // On the first pass 4001 has state 1 and the other two 3, so this clear completes the
            // event. On the second pass the three stand at 3 beforehand and nothing is new.
            quests.push_back(row({{"quest_id", Value(quest)}, {"state", Value(quest == 4001 && first ? 1 : 3)}}));
        }
        load<UserQuest>(rows(quests));
                ASSERT_TRUE(waitForIdle());
        // A new manager drops what the first pass stored; the next story() call makes it.
        StoryManager::destroyInstance();
        story().setQuestId(4001);
        story().setEventId(1);
        story().setInitEsotericLevel(esotericLevel());
        EventManager::getOrCreate()->init(2);
        // The reply clears it.
        std::string cleared = R"({"result": {"quest": {"1": {"quest_id": 4001, "state": 3}, "2": {"quest_id": 4002, "state": 3}, "3": {"quest_id": 4003, "state": 3}}, "rank": 2}})";
        // The reply is scripted with the event's three quests at state 3, so the outcome does not
        // depend on what the server holds for this account.
        ASSERT_TRUE(server->script(UserQuestEntry::kEventQuestResultPath, "[" + cleared + "]"));
        ResultScene* screen = openResult();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isFirstClear(), first);
        // Cleared after the reply and before the first touch, so a true value afterwards can come
        // just from the road out.
        EventManager::getOrCreate()->_eventClearFlg = false;
        ASSERT_TRUE(touchThrough(screen));
        EXPECT_EQ(EventManager::getOrCreate()->_eventClearFlg, first);
        // Exactly one request for the point rewards goes out on either pass, first clear or not.
        ASSERT_EQ(server->received(ResultScene::kPointRewardConfPath).size(), 1u);
        EXPECT_EQ(sent(ResultScene::kPointRewardConfPath)["id"].asInt(), 2);
        EXPECT_TRUE(stepUntilLive([&] { return makers.count(ResultScene::kEventQuestSelectScreen) == 1; }));
        settle(1.0f);
        // The count of made screens goes back to zero, or the second pass would find two and its
        // check for exactly one would fail.
        makers.calls.clear();
    }
}

TEST_F(ResultTest, TheTutorialsBattleClearsAreReportedOnTheFirstEntry) {
    // Steps 2 and 3 report the first battle and step 4 the second. Step 5 has no path, so neither
    // request may go out.
    const struct {
        int step;
        const char* path;
    } cases[] = {{2, "/tutorial/clear_battle1.php"}, {3, "/tutorial/clear_battle1.php"},
                 {4, "/tutorial/clear_battle2.php"}, {5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The stored entry back, and the requests forgotten: each result pays its battle once.
        ASSERT_TRUE(server->reset());
        // Replaces the account's tutorial row before the screen is made, as the report depends on
        // main_step.
        load<UserTutorial>(rows({row({{"main_step", Value(c.step)}})}));
        ASSERT_NE(openResult(), nullptr);
        // The report may go out a few frames after the result is answered, so it gets 0.2 s before
        // the count.
        settle(0.2f);
        const size_t one = server->received("/tutorial/clear_battle1.php").size();
        const size_t two = server->received("/tutorial/clear_battle2.php").size();
        // Both counts are checked in each case, so a report to the wrong battle fails as well as a
        // missing one.
        EXPECT_EQ(one, c.path && std::string(c.path).find("battle1") != std::string::npos ? 1u : 0u);
        EXPECT_EQ(two, c.path && std::string(c.path).find("battle2") != std::string::npos ? 1u : 0u);
    }
}

TEST_F(ResultTest, AFailedResultHoldsTheSequenceBehindTheRetryAndTheRetryRecordsItOnce) {
    // One failure is queued. The retry finds no scripted reply left and gets the server's own
    // answer.
    ASSERT_TRUE(server->script(UserQuestEntry::kResultPath, R"([{"http": 500}])"));
    // Done by hand and not through openResult(), because the test waits for the error popup and
    // not for an answered request.
    engine::Scene* next = SceneFactory::createScene(SceneFactory::kResult);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    HttpConnectErrorPopUp* retry = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpConnectErrorPopUp*>(n); });
        retry = found.empty() ? nullptr : static_cast<HttpConnectErrorPopUp*>(found.front());
        return retry != nullptr;
    }));
    // Taken from the scene that was made, not from the running one, so the lookup does not depend
    // on how far the switch has got.
    auto* screen = dynamic_cast<ResultScene*>(next->childByTag(SceneBase::kSceneTag));
    ASSERT_NE(screen, nullptr);
    settle(2.0f);
    // Two seconds are 60 frames, enough for the first two figures to finish at frames 23 and 46.
    // Four entries left means the sequence has not begun.
    EXPECT_EQ(screen->layer()->countUps().size(), 4u) << "nothing counts behind the popup";
    EXPECT_FALSE(UserQuest::getOrCreate()->findQuest(1002)->isClear());
    tapButton(retry, "button_retry");
    // A shorter list shows that the count-up runs now, on the same screen object and not on a new
    // one.
    ASSERT_TRUE(stepUntil([&] { return running<ResultScene>() == screen && screen->layer()->countUps().size() < 4; }));
    // The failed request and the retry, with no third.
    EXPECT_EQ(server->received(UserQuestEntry::kResultPath).size(), 2u);
    EXPECT_TRUE(UserQuest::getOrCreate()->findQuest(1002)->isClear());
    EXPECT_EQ(UserQuest::getOrCreate()->findQuest(1002)->clear_cnt(), 1) << "the account recorded the clear once";
}

TEST_F(ResultTest, AResultRefusedWithCodeSixAppliesNoTable) {
    ASSERT_TRUE(server->script(UserQuestEntry::kResultPath, R"([{"code": 6, "message": "メンテナンス中です"}])"));
    // Experience and money are noted first, so that "unchanged" is compared with this account's
    // real values.
    const int expBefore = UserStatus::getInstance()->getValue()->getExp();
    const int moneyBefore = UserData::getOrCreate()->getValue()->getGameMoney();
    engine::Scene* next = SceneFactory::createScene(SceneFactory::kResult);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    // A fixed wait, because nothing is expected to change on the screen that a condition could
    // look for.
    settle(2.0f);
    // One request in two seconds: the refusal is not answered by sending the result again.
    EXPECT_EQ(server->received(UserQuestEntry::kResultPath).size(), 1u);
    EXPECT_EQ(UserStatus::getInstance()->getValue()->getExp(), expBefore);
    EXPECT_EQ(UserData::getOrCreate()->getValue()->getGameMoney(), moneyBefore);
    EXPECT_FALSE(UserQuest::getOrCreate()->findQuest(1002)->isClear());
}

}  // namespace
