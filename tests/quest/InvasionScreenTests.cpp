#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "core/HttpConnectErrorPopUp.h"
#include "data/DataTestSupport.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "quest/FlashInvasionEscape.h"
#include "quest/FlashQuestLeave.h"
#include "quest/FlashStageIcon.h"
#include "quest/FlashStoryClear.h"
#include "quest/PopUpInvasion.h"
#include "quest/PopUpInvasionNow.h"
#include "quest/StageSelectScene.h"
#include "support/SceneQuery.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharacterPickRoute.h"

namespace {

using namespace questtest;

// The invasions of the stage map for the account "story-map": stage 2 of the first area is an
// invasion stage that needs two wins. The player's box here holds seven characters of costs 20
// (five of them), 21 and 19, so that a team can total 100 or 101. Those characters are this
// test's own, in no account, so the server's sample replies answer what they are sent with.
class InvasionScreenTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        makers.install({"friend-select", "home", "event-entrance", "chara-quest-select"});
        ValueMap characters = popuptest::fixtureTable("master/character_master.json");
        for (int n = 0; n < 3; ++n) {
            const int id = 9101 + n;
            characters[std::to_string(id)] = Value(row({{"character_id", Value(id)}, {"character_root_id", Value(id)},
                                                        {"name", Value("遠征兵" + std::to_string(n + 1))},
                                                        {"cost", Value(kCosts[n])}, {"rarity", Value(1)}}));
        }
        popuptest::load<CharacterMaster>(characters);
        ValueMap box;
        box["7"] = Value(row({{"u_id", Value(67)}, {"character_id", Value(9102)}, {"lv", Value(1)}}));
        for (int n = 0; n < 6; ++n) {
            // u_ids 61..65 cost 20 and 66 costs 21; 67 costs 19.
            const int characterId = n < 5 ? 9101 : 9103;
            box[std::to_string(n + 1)] =
                Value(row({{"u_id", Value(61 + n)}, {"character_id", Value(characterId)}, {"lv", Value(1)}}));
        }
        popuptest::load<UserCharacter>(box);
        CharacterPickRoute::setMaker([this](const CharacterPickRoute::Request& request, CharacterPickRoute::Decide decide) {
            picks.push_back(request);
            this->decide = std::move(decide);
            return pushPicker ? engine::Scene::create() : nullptr;
        });
    }
    void TearDown() override {
        CharacterPickRoute::setMaker({});
        QuestScreenTest::TearDown();
    }
    // The map of the first area for the account "invasion": the story map's progress with no
    // invasion under way.
    StageSelectScene* openWithoutInvasions() {
        play("invasion");
        return openStageMap(1);
    }
    bool answerFromSample(const char* path) { return datatest::answerFromFixture(*server, path); }
    PopUpInvasion* openTeamPopup(StageSelectScene* screen) {
        tapIcon(screen, 2);
        settle(1.0f);
        return screen->invasionPopup();
    }
    // Picks the character for a slot as the character box would.
    void choose(PopUpInvasion* popup, int slot, std::vector<int> uIds) {
        touches.tapNode(popup->searchChild("background.chara_icon" + std::to_string(slot)));
        frames.step();
        ASSERT_TRUE(decide) << "the slot's tap opens the picker";
        CharacterPickRoute::Decide chosen = std::move(decide);
        chosen(uIds);
    }
    static bool sendEnabled(CSPopup* popup) {
        auto* button = popup->searchChild<engine::ui::Button>("add_button");
        return button && button->isEnabled();
    }
    static std::string costText(PopUpInvasion* popup) { return popup->costLabel() ? popup->costLabel()->text() : ""; }
    static std::string fight(StageSelectScene* screen, int stageId) {
        lwf::Movie* clip = screen->stageIcons().at(stageId)->player()->findMovie("_root.fight");
        return clip ? clip->currentLabel() : "";
    }

    static constexpr int kCosts[] = {20, 19, 21};
    std::vector<CharacterPickRoute::Request> picks;
    CharacterPickRoute::Decide decide;
    bool pushPicker = false;
};

TEST_F(InvasionScreenTest, ANewStagesTeamPopupCountsTheCostAgainstTheLimit) {
    StageSelectScene* screen = openWithoutInvasions();
    ASSERT_NE(screen, nullptr);
    PopUpInvasion* popup = openTeamPopup(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getStageID(), 2);
    EXPECT_EQ(costText(popup), "0 / 100");
    for (int slot = 1; slot <= PopUpInvasion::kSlots; ++slot) {
        EXPECT_TRUE(shown(popup, "background.chara_icon" + std::to_string(slot) + ".text")) << slot;
    }
    EXPECT_FALSE(sendEnabled(popup));
    EXPECT_EQ(popup->searchChild<engine::ui::Text>("background.progress_data.stage_name")->string(), "草原の丘");

    // Five of cost 20: exactly the limit.
    for (int slot = 1; slot <= 5; ++slot) choose(popup, slot, {60 + slot});
    EXPECT_EQ(costText(popup), "100 / 100");
    EXPECT_TRUE(sendEnabled(popup));
    EXPECT_FALSE(shown(popup, "background.chara_icon1.text"));
    // The picker blocks what the team holds already.
    ASSERT_EQ(picks.size(), 5u);
    EXPECT_EQ(picks.back().mode, PopUpInvasion::kPickMode);
    const std::vector<int>& inUse = picks.back().blockUid.at(0);
    EXPECT_NE(std::find(inUse.begin(), inUse.end(), 61), inUse.end());

    // The fifth slot's character replaced by one of cost 21: 101 is over the limit, and the slot
    // shows only the new icon.
    choose(popup, 5, {66});
    EXPECT_EQ(costText(popup), "101 / 100");
    EXPECT_FALSE(sendEnabled(popup));
    engine::Node* slot5 = popup->searchChild("background.chara_icon5");
    int icons = 0;
    for (engine::Node* node : slot5->children()) icons += dynamic_cast<CharaIconSprite*>(node) != nullptr;
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(popup->getCharaList().at(5), 66);
    // One of cost 19 in its place: 99 sends again.
    choose(popup, 5, {67});
    EXPECT_TRUE(sendEnabled(popup));

    // Coming back without a choice keeps the slot; an all-empty team enables the button (kept).
    choose(popup, 1, {});
    EXPECT_EQ(popup->getCharaList().at(1), 61);
    popup->open(2);
    EXPECT_EQ(costText(popup), "0 / 100");
    choose(popup, 3, {});
    EXPECT_TRUE(sendEnabled(popup)) << "a total of 0 passes the limit";
    shots.shoot(frames, "invasion", "team-popup-empty");
}

TEST_F(InvasionScreenTest, ASlotsTapPushesTheCharacterBoxAndItsReturnFillsTheSlot) {
    pushPicker = true;
    StageSelectScene* screen = openWithoutInvasions();
    ASSERT_NE(screen, nullptr);
    PopUpInvasion* popup = openTeamPopup(screen);
    ASSERT_NE(popup, nullptr);
    engine::Scene* map = engine::Director::shared().runningScene();
    touches.tapNode(popup->searchChild("background.chara_icon2"));
    ASSERT_TRUE(stepUntil([map] { return engine::Director::shared().runningScene() != map; }));
    ASSERT_TRUE(decide);
    decide({62});
    engine::Director::shared().popScene();
    ASSERT_TRUE(stepUntil([map] { return engine::Director::shared().runningScene() == map; }));
    EXPECT_EQ(popup->getCharaList().at(2), 62);
    EXPECT_EQ(costText(popup), "20 / 100");
}

// Sending the team posts the entry, plays the departure and, once the client is idle, replays
// the icons: stage 2 now shows the invasion under way.
TEST_F(InvasionScreenTest, SendingPostsTheEntryPlaysTheRunAndReplaysTheIcons) {
    StageSelectScene* screen = openWithoutInvasions();
    ASSERT_NE(screen, nullptr);
    PopUpInvasion* popup = openTeamPopup(screen);
    ASSERT_NE(popup, nullptr);
    choose(popup, 1, {61});
    choose(popup, 3, {67});
    EXPECT_EQ(costText(popup), "39 / 100");
    shots.shoot(frames, "invasion", "team-popup");
    EXPECT_NE(fight(screen, 2), "active");
    ASSERT_TRUE(answerFromSample(UserInvasion::kEntryPath));
    touches.tapNode(popup->searchChild("add_button"));
    frames.step();
    EXPECT_NE(child<FlashQuestLeave>(screen), nullptr);
    ASSERT_TRUE(stepUntil([&] { return !server->received(UserInvasion::kEntryPath).empty(); }));
    const ValueMap sent = this->sent(UserInvasion::kEntryPath);
    EXPECT_EQ(sent.at("stage_id").asInt(), 2);
    EXPECT_EQ(sent.at("id1").asInt(), 61);
    EXPECT_EQ(sent.at("id2").asInt(), 0);
    EXPECT_EQ(sent.at("id3").asInt(), 67);
    EXPECT_EQ(sent.at("id5").asInt(), 0);
    // The fixture's reply holds the new row; the icons replay after the run has ended.
    ASSERT_TRUE(stepUntil([&] { return UserInvasion::getOrCreate()->findValue(2) != nullptr; }));
    EXPECT_NE(fight(screen, 2), "active") << "not before the run ends";
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashQuestLeave>(screen)) touches.tap(284, 160);
        return fight(screen, 2) == "active";
    }, 900));
    EXPECT_FALSE(popup->isOpen());
}

// A failed entry leaves the invasions as they were; the retry's success brings the new row.
TEST_F(InvasionScreenTest, AFailedEntryKeepsTheInvasionsUntilTheRetrySucceeds) {
    StageSelectScene* screen = openWithoutInvasions();
    ASSERT_NE(screen, nullptr);
    PopUpInvasion* popup = openTeamPopup(screen);
    ASSERT_NE(popup, nullptr);
    choose(popup, 1, {61});
    ASSERT_TRUE(server->script(UserInvasion::kEntryPath, R"([{"http": 500}])"));
    ASSERT_TRUE(answerFromSample(UserInvasion::kEntryPath));
    touches.tapNode(popup->searchChild("add_button"));
    HttpConnectErrorPopUp* error = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpConnectErrorPopUp*>(n); });
        error = found.empty() ? nullptr : dynamic_cast<HttpConnectErrorPopUp*>(found.front());
        return error != nullptr;
    }));
    EXPECT_TRUE(UserInvasion::getOrCreate()->getValue().empty());
    EXPECT_NE(fight(screen, 2), "active");
    settle(1.0f);
    touches.tapNode(error->searchChild("button_retry"));
    ASSERT_TRUE(stepUntil([&] { return UserInvasion::getOrCreate()->findValue(2) != nullptr; }));
    EXPECT_EQ(server->received(UserInvasion::kEntryPath).size(), 2u);
}

// A running invasion's popup shows its progress; withdrawing plays the escape, posts the
// withdrawal and closes the popup once the client is idle.
TEST_F(InvasionScreenTest, ARunningInvasionShowsItsProgressAndWithdrawingPostsTheFailure) {
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    popuptest::load<UserInvasion>(ValueMap{{"1", Value(row({{"stage_id", Value(2)}, {"progress", Value(1)},
                                                             {"id1", Value(61)}, {"id4", Value(66)}}))}});
    ASSERT_TRUE(answerFromSample(UserInvasion::kFailureConfPath));
    tapIcon(screen, 2);
    settle(1.0f);
    PopUpInvasionNow* popup = screen->invasionNowPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(screen->invasionPopup(), nullptr);
    const std::string bar = PopUpInvasionNow::kProgress;
    EXPECT_EQ(popup->searchChild<engine::ui::Text>(bar + ".icon_node.frame.num")->string(), "50%");
    EXPECT_TRUE(shown(popup, bar + ".icon_node.icon1"));
    EXPECT_FALSE(shown(popup, bar + ".icon_node.icon2"));
    EXPECT_EQ(popup->searchChild<engine::ui::Text>("background.message1")->string(), "草原の丘に侵攻中です");
    auto icons = [popup](int slot) {
        int count = 0;
        for (engine::Node* node : popup->searchChild("background.chara_icon" + std::to_string(slot))->children()) {
            count += dynamic_cast<CharaIconSprite*>(node) != nullptr;
        }
        return count;
    };
    EXPECT_EQ(icons(1), 1);
    EXPECT_EQ(icons(2), 0);
    EXPECT_EQ(icons(4), 1);
    touches.tapNode(popup->searchChild("escape_button"));
    frames.step();
    EXPECT_NE(child<FlashInvasionEscape>(screen), nullptr);
    ASSERT_TRUE(stepUntil([&] { return !server->received(UserInvasion::kFailureConfPath).empty(); }));
    EXPECT_EQ(sent(UserInvasion::kFailureConfPath).at("stage_id").asInt(), 2);
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashInvasionEscape>(screen)) touches.tap(284, 160);
        return !popup->isOpen();
    }, 900));
}

// The progress mark by how far the invasion has come.
TEST_F(InvasionScreenTest, TheProgressMarkFollowsThePercent) {
    const struct {
        int progress;
        int target;
        const char* text;
        int icon;
    } cases[] = {{1, 3, "33.3333%", 1}, {2, 3, "66.6667%", 2}, {3, 3, "100%", 3}, {4, 5, "80%", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ValueMap stages = popuptest::fixtureTable("master/stage_master.json");
        stages["2"].asValueMap()["invasion_num"] = Value(c.target);
        popuptest::load<StageMaster>(stages);
        popuptest::load<UserInvasion>(
            ValueMap{{"1", Value(row({{"stage_id", Value(2)}, {"progress", Value(c.progress)}}))}});
        engine::Handle<PopUpInvasionNow> popup(PopUpInvasionNow::create());
        ASSERT_TRUE(popup);
        popup->open(2);
        const std::string icons = std::string(PopUpInvasionNow::kProgress) + ".icon_node.icon";
        EXPECT_EQ(popup->searchChild<engine::ui::Text>(std::string(PopUpInvasionNow::kProgress) + ".icon_node.frame.num")
                      ->string(),
                  c.text);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(shown(popup.get(), icons + std::to_string(n)), n == c.icon) << n;
    }
}

// A finished invasion on entry is collected; the reply opens stage 2's neighbour quests and the
// show plays with the invasion's characters in the clear animation.
TEST_F(InvasionScreenTest, AFinishedInvasionOnEntryIsCollectedAndItsReleasePlays) {
    // Stage 1 as an invasion stage of one quest, which the player holds alone: the collection
    // clears it and its reply opens stage 2.
    ValueMap stages = popuptest::fixtureTable("master/stage_master.json");
    stages["1"].asValueMap()["invasion_num"] = Value(3);
    stages["1"].asValueMap()["quest_ids"] = Value("1001");
    popuptest::load<StageMaster>(stages);
    popuptest::load<UserQuest>(ValueMap{{"1", Value(row({{"quest_id", Value(1001)}, {"state", Value(1)}}))}});
    popuptest::load<UserInvasion>(ValueMap{{"1", Value(row({{"stage_id", Value(1)}, {"progress", Value(9)},
                                                             {"id1", Value(61)}, {"id2", Value(62)}}))}});
    ASSERT_TRUE(answerFromSample(UserInvasion::kSuccessConfPath));
    quietGhosts(2);
    engine::Scene* next = SceneFactory::createScene(StageSelectScene::kScreenName, {{"continent", Value(1)}, {"area", Value(1)}});
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([&] { return !server->received(UserInvasion::kSuccessConfPath).empty(); }));
    EXPECT_EQ(sent(UserInvasion::kSuccessConfPath).at("stage_id").asInt(), 1);
    StageSelectScene* screen = running<StageSelectScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([screen] { return child<FlashStoryClear>(screen) != nullptr; }))
        << "release kind " << StoryManager::getOrCreate()->getReleaseKind() << ", "
        << StoryManager::getOrCreate()->getReleaseMasterIds().size() << " ids";
    EXPECT_EQ(StoryManager::getOrCreate()->getReleaseMasterIds(), (std::vector<int>{2}));
    EXPECT_TRUE(screen->invasionClearCharacters().empty()) << "handed to the clear animation";
    EXPECT_FALSE(screen->stageIcons().at(2)->isVisible());
}

}  // namespace
