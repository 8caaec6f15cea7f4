/*
 * Runs the support selection and the departure screen against a scripted local server, from
 * choosing a supporter to the battle load screen. The two screens share their state through
 * StoryManager: the selection stores the picked character, its equipment and its awakening there,
 * and the departure sends the pick with the entry request. Replies are scripted before the action
 * that sends the request, and tables are loaded before the screen that reads them opens. Tests
 * that loop over cases reopen a screen within one test, so they first reset the records, statics
 * and singletons that the last round changed.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "core/HttpConnectErrorPopUp.h"
#include "data/ini/LockSettingIni.h"
#include "data/ini/QuestSupportRewardIni.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserFriend.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserTutorial.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "quest/FlashQuestLeave.h"
#include "quest/FriendSelectScene.h"
#include "quest/FriendSelectSceneLayer.h"
#include "quest/PageViewPartyIcon.h"
#include "quest/PageViewPartyThemaSkill.h"
#include "quest/QuestLeaveScene.h"
#include "quest/QuestLeaveSceneLayer.h"
#include "quest/QuestPopup.h"
#include "quest/StageSelectScene.h"
#include "quest/TableFriendSelect.h"
#include "support/SceneQuery.h"
#include "tutorial/TutorialService.h"
#include "ui/IconLevelSprite.h"
#include "ui/ModalLayer.h"

namespace {

using namespace questtest;

// A support candidate of a scripted reply: its characters as (character id, total hp, attack,
// defense); equipment and awake k follow character k.
std::string candidate(int ownId, const std::string& name, const std::vector<std::array<int, 4>>& characters,
                      int degree = 1) {
    // The name goes into the JSON as it is, so it must not contain quotes or backslashes.
    std::string out = R"({"own_id": )" + std::to_string(ownId) + R"(, "name": ")" + name + R"(", "degree_id": )" +
                      std::to_string(degree) +
                      R"(, "user_lv": 30, "friend_lv": 4, "weapon_avatar_id": 0, "head_avatar_id": 0,
                          "body_avatar_id": 0, "acc_avatar_id": 0)";
    // The ids are built so that a test can tell which character was picked: player 2002's second
    // character gets u_id 2002 * 10 + 2 = 20022 and equipment u_id 900 + 2 = 902. Only the second
    // character of a candidate is awake.
    for (size_t k = 1; k <= characters.size(); ++k) {
        const auto& c = characters[k - 1];
        const std::string key = "character" + std::to_string(k);
        out += ", \"" + key + R"(": {"u_id": )" + std::to_string(ownId * 10 + k) + R"(, "own_id": )" +
               std::to_string(ownId) + R"(, "character_id": )" + std::to_string(c[0]) + R"(, "lv": 20, "total_hp": )" +
               std::to_string(c[1]) + R"(, "total_attack": )" + std::to_string(c[2]) + R"(, "total_defense": )" +
               std::to_string(c[3]) + "}";
        out += ", \"" + key + R"(_equipment": {"u_id": )" + std::to_string(900 + k) + R"(, "equipment_id": 1})";
        out += ", \"" + key + "_awake\": " + std::to_string(k == 2 ? 1 : 0);
    }
    return out + "}";
}

// Wraps the candidates as a script of a single reply, keyed "0", "1" and so on in the order given.
// The comma is put before each row but the first, so no rows leave a valid empty object.
std::string supportReply(const std::vector<std::string>& rows) {
    std::string out = R"([{"result": {"user_arr": {)";
    for (size_t i = 0; i < rows.size(); ++i) out += (i ? ", \"" : "\"") + std::to_string(i) + "\": " + rows[i];
    return out + "}}}]";
}

// The support selection and the departure as the story account meets them after a quest tap.
class DepartureTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        using popuptest::fixtureTable;
        using popuptest::load;
        load<DegreeMaster>(fixtureTable("master/degree_master.json"));
        load<EsotericMaster>(fixtureTable("master/esoteric_master.json"));
        load<ThemaSkillMaster>(fixtureTable("master/thema_skill_master.json"));
        load<QuestSupportRewardIni>(fixtureTable("ini/quest/support_reward.json"));
        load<LockSettingIni>(fixtureTable("ini/lock/setting.json"));
        load<UserEsoteric>(fixtureTable("../accounts/story-map/tables/user_esoteric.json"));
        // Player 2001 is the only friend in the table, so a candidate or supporter with another
        // own_id, such as 2002, counts as a guest.
        load<UserFriend>(ValueMap{{"1", Value(row({{"friend_own_id", Value(2001)}, {"accept_flg", Value(1)}}))}});
        // Step 7 asks for support by the ordinary path and without the tutorial's overlay; a test
        // of an earlier step sets its own.
        setMainStep(7);
        // With esoteric id 0 nothing is set that the player could fail to afford, so the departure
        // is not blocked unless a test asks for it.
        setStatus(0, 0, 30);
        makers.install({"chara-detail", "party", "battle-load", "result", "esoteric"});
        // Stands in for the taps that lead here, since the tests open these screens directly.
        StoryManager* story = StoryManager::getOrCreate();
        story->setQuestId(1003);
        story->setStageId(2);
        story->setAreaId(1);
        story->setContinentId(1);
    }
    void TearDown() override {
        // The loop takes plain function pointers, so each destroyInstance listed must be static
        // and have the same signature. UserQuestEntry and TutorialService are listed although
        // SetUp does not load them, because they come into being while the screens run.
        for (auto destroy : {&DegreeMaster::destroyInstance, &EsotericMaster::destroyInstance,
                             &ThemaSkillMaster::destroyInstance, &QuestSupportRewardIni::destroyInstance,
                             &LockSettingIni::destroyInstance, &UserEsoteric::destroyInstance,
                             &UserFriend::destroyInstance, &UserTutorial::destroyInstance,
                             &UserQuestEntry::destroyInstance, &TutorialService::destroyInstance}) {
            destroy();
        }
        QuestScreenTest::TearDown();
    }
    // Replaces the whole table with one row, so it can be called again within a test to move to
    // another step.
    static void setMainStep(int step) {
        popuptest::load<UserTutorial>(ValueMap{{"1", Value(row({{"main_step", Value(step)}}))}});
    }
    static void setStatus(int esotericId, int inte, int lv) {
        popuptest::load<UserStatus>(ValueMap{{"1", Value(row({{"esoteric_id", Value(esotericId)},
                                                              {"inte", Value(inte)}, {"lv", Value(lv)}}))}});
    }
    // Ten parties: party 1 of the fixture's first two members, party 3 empty, the others of one.
    static void loadParties() {
        ValueMap rows;
        for (int id = 1; id <= 10; ++id) {
            // Gives 0 for party 3, member 1 for the other odd ids and member 2 for the even ones:
            // party 5 gets member 1, party 4 member 2. Party 1 alone also has a second member and
            // a thema skill.
            const int first = id == 3 ? 0 : (id % 2 ? 1 : 2);
            rows[std::to_string(id)] = Value(row({{"party_id", Value(id)}, {"id1", Value(first)},
                                                  {"id2", Value(id == 1 ? 2 : 0)}, {"thema_skill_id1", Value(id == 1 ? 2 : 0)}}));
        }
        popuptest::load<UserParty>(rows);
    }
    static void setPartyId(int partyId) {
        popuptest::load<UserData>(ValueMap{{"1", Value(row({{"party_id", Value(partyId)}}))}});
    }
    // The departure's layout alone, for a quest of a stage.
    static QuestLeaveSceneLayer* layerFor(int questId, int stageId) {
        // The quest and stage stay set after the call, so whatever a test does next sees them in
        // place of SetUp's 1003 and 2.
        StoryManager::getOrCreate()->setQuestId(questId);
        StoryManager::getOrCreate()->setStageId(stageId);
        return QuestLeaveSceneLayer::create();
    }
    // The departure whose entry reply allows the skip, its button pressed; null when the skip
    // popup never opened.
    QuestLeaveScene* departWithSkipAllowed() {
        // The reply must be scripted before the tap that sends the entry. EXPECT is used because a
        // fatal ASSERT returns without a value and so cannot stand in a method that returns a
        // pointer; callers check for null instead.
        EXPECT_TRUE(server->script(UserQuestEntry::kEntryPath,
                                   R"([{"result": {"entry": {"quest_id": 1003, "skip_flg": 1}}}])"));
        QuestLeaveScene* screen = openDeparture();
        if (!screen) return nullptr;
        touches.tapNode(screen->layer()->searchChild("add_button"));
        return stepUntil([screen] { return screen->battleSkipPopup()->isOpen(); }) ? screen : nullptr;
    }
    FriendSelectScene* openSupport() { return open<FriendSelectScene>(FriendSelectScene::kScreenName); }
    QuestLeaveScene* openDeparture() { return open<QuestLeaveScene>(QuestLeaveScene::kScreenName); }
    static CSLoaderEx* cell(FriendSelectScene* screen, size_t row) {
        engine::ui::TableCell* c = screen->table()->cellAtIndex(row);
        return c ? CSTableView::layoutOf(c) : nullptr;
    }
    // A failed ASSERT here leaves only this helper and the calling test runs on, so the checks
    // after a call must not rely on the tap having happened.
    void tapCharacter(FriendSelectScene* screen, size_t row, size_t k) {
        CSLoaderEx* layout = cell(screen, row);
        ASSERT_NE(layout, nullptr);
        touches.tapNode(layout->searchChild(TableFriendSelect::characterIconPath(k)));
    }
    static std::string label(CSLoaderEx* layout, const std::string& path) {
        auto* text = layout ? layout->searchChild<engine::ui::Text>(path) : nullptr;
        return text ? text->string() : "<none>";
    }
    // The cast to int lets the result be compared with plain literals without mixing signed and
    // unsigned values.
    int count(const std::string& path) { return static_cast<int>(server->received(path).size()); }
    std::string shoot(const std::string& name) { return shots.shoot(frames, "departure", name); }
};

// ---- support selection ----

TEST_F(DepartureTest, TheTutorialStepChoosesTheSupportRequestAndTheOverlay) {
    struct Case {
        int step;
        const char* path;
        bool overlay;
    } cases[] = {{6, StoryManager::kTutorialSupporterPath, true}, {7, StoryManager::kSupportPath, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Both rounds run in one test, so the records are cleared for the count of 1 to mean this
        // round's request alone.
        ASSERT_TRUE(server->clearRecords());
        // Without this the overlay attached at step 6 would still be there in the round for step
        // 7, which expects none.
        TutorialService::destroyInstance();
        setMainStep(c.step);
        FriendSelectScene* screen = openSupport();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(count(c.path), 1);
        if (c.step == 7) EXPECT_EQ(sent(c.path).at("index").asInt(), 0);
        EXPECT_EQ(screen->table()->numberOfCellsInTableView(nullptr), StoryManager::getOrCreate()->getFriendAndGuestData().size());
        EXPECT_GT(screen->table()->numberOfCellsInTableView(nullptr), 0u) << "the screen waits for the reply";
        // hasInstance() comes first so that getInstance() is not reached when there is no service.
        // The parent is compared as well, because a layer that exists but hangs elsewhere is not
        // this screen's overlay.
        const bool attached = TutorialService::hasInstance() && TutorialService::getInstance()->tutorialLayer() &&
                              TutorialService::getInstance()->tutorialLayer()->parent() == screen;
        EXPECT_EQ(attached, c.overlay);
    }
}

TEST_F(DepartureTest, ARowShowsItsPlayerAsFriendOrGuestAndItsCharacters) {
    // Row 0 is the friend with one character. Row 1 is a guest with degree 0 and a third character
    // of id 0, so it covers the missing degree and the empty slot at once.
    ASSERT_TRUE(server->script(StoryManager::kSupportPath,
                               supportReply({candidate(2001, "リリア", {{3, 500, 200, 120}}, 2),
                                             candidate(2002, "カイ", {{1, 10, 10, 10}, {2, 10, 10, 10}, {0, 0, 0, 0}}, 0)})));
    FriendSelectScene* screen = openSupport();
    ASSERT_NE(screen, nullptr);
    shoot("support-select");
    CSLoaderEx* friendRow = cell(screen, 0);
    CSLoaderEx* guestRow = cell(screen, 1);
    ASSERT_TRUE(friendRow && guestRow);
    EXPECT_EQ(label(friendRow, "background.name.text"), "リリア");
    EXPECT_TRUE(shown(friendRow, "background.level.point"));
    EXPECT_FALSE(shown(friendRow, "background.level.guest_message"));
    EXPECT_EQ(label(friendRow, "background.level.point"), "4");
    // The expected points are read from the loaded table instead of being written out, so the
    // check holds if the fixture's values change. What is tested is that each row takes the figure
    // for its own kind.
    const int friendPoints = QuestSupportRewardIni::getOrCreate()->getFriendPoint(true);
    const int guestPoints = QuestSupportRewardIni::getOrCreate()->getFriendPoint(false);
    EXPECT_EQ(label(friendRow, "background.coin.point"), std::to_string(friendPoints));

    EXPECT_EQ(label(guestRow, "background.degree.text"), TableFriendSelect::kNoDegree);
    EXPECT_FALSE(shown(guestRow, "background.level.point")) << "a guest has no friend level";
    EXPECT_FALSE(shown(guestRow, "background.main_character_icon.friend_font"));
    EXPECT_TRUE(shown(guestRow, "background.main_character_icon.guest_font"));
    EXPECT_TRUE(shown(guestRow, "background.level.guest_message"));
    EXPECT_EQ(label(guestRow, "background.coin.point"), std::to_string(guestPoints));
    EXPECT_FALSE(guestRow->searchChild(TableFriendSelect::characterIconPath(2))->children().empty());
    EXPECT_TRUE(guestRow->searchChild(TableFriendSelect::characterIconPath(3))->children().empty())
        << "a character of id 0 leaves its slot empty";

    // Its empty slot does not answer; the second character is the pick, with its own equipment
    // and awakening.
    tapCharacter(screen, 1, 3);
    // Time for a wrongly started scene change to show, before checking that this screen is still
    // the running one.
    settle(0.2f);
    EXPECT_EQ(StoryManager::getOrCreate()->getSelectedCharacterData().character_id(), 0);
    EXPECT_EQ(running<FriendSelectScene>(), screen);
    tapCharacter(screen, 1, 2);
    StoryManager* story = StoryManager::getOrCreate();
    // The expected ids follow from candidate(): slot 2 of player 2002 gives 20022 and 902, and
    // slot 2 is the awake one. A mix-up of slots or rows would change at least one of the three
    // values.
    EXPECT_EQ(story->getSelectedCharacterData().u_id(), 20022);
    EXPECT_EQ(story->getSelectedEquipmentData().u_id(), 902);
    EXPECT_TRUE(story->getSelectedCharacterIsAwake());
    EXPECT_TRUE(stepUntil([] { return running<QuestLeaveScene>() != nullptr; }));
}

TEST_F(DepartureTest, AHeldCharacterOpensItsDetailAndStoresNothing) {
    FriendSelectScene* screen = openSupport();
    ASSERT_NE(screen, nullptr);
    engine::Node* icon = cell(screen, 0)->searchChild(TableFriendSelect::characterIconPath(1));
    touches.press(support::TouchInjector::centreOnScreen(icon));
    // Steps a tenth of a second past the hold threshold while the finger is still down, so the
    // press counts as a hold before it is released.
    frames.stepSeconds(FriendSelectScene::kKeepTouchSeconds + 0.1f);
    touches.release();
    // Fatal on failure, because calls.back() below must not be used on an empty list.
    ASSERT_EQ(makers.count("chara-detail"), 1);
    EXPECT_TRUE(makers.calls.back().args.at("other").asBool());
    EXPECT_EQ(makers.calls.back().args.at("character").asValueMap().at("u_id").asInt(), 501);
    // The release that ends the hold must not count as a tap as well, which would store the
    // character as the pick.
    EXPECT_EQ(StoryManager::getOrCreate()->getSelectedCharacterData().u_id(), 0);
}

TEST_F(DepartureTest, TheRecommendedButtonTakesTheStrongestAndTheEarlierOnATie) {
    // Strength is the sum of hp, attack and defense. Case one compares 300 with 301, so the second
    // player's 20021 wins. In case two the sums are 3, 300 and 300, and the earlier of the equal
    // ones is slot 2 of player 2001, 20012. In case three the slot of id 0 would sum to 2700 but
    // is left out, so the character with a sum of 1 is taken, 20011.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int uId;
    } cases[] = {
        {"highest sum wins", {candidate(2001, "a", {{1, 100, 100, 100}}), candidate(2002, "b", {{2, 100, 100, 101}})}, 20021},
        {"a tie keeps the earlier", {candidate(2001, "a", {{1, 1, 1, 1}, {2, 100, 100, 100}}),
                                     candidate(2002, "b", {{3, 300, 0, 0}})}, 20012},
        {"id 0 never counts", {candidate(2001, "a", {{1, 1, 0, 0}, {0, 900, 900, 900}})}, 20011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server->script(StoryManager::kSupportPath, supportReply(c.rows)));
        FriendSelectScene* screen = openSupport();
        ASSERT_NE(screen, nullptr);
        touches.tapNode(screen->layer()->searchChild("recommended_button"));
        // Read straight after the tap: the pick is stored before the scene changes, so the
        // departure finds it there.
        EXPECT_EQ(StoryManager::getOrCreate()->getSelectedCharacterData().u_id(), c.uId);
        // Waits until the departure runs, so the next case does not open its screen in the middle
        // of this transition.
        ASSERT_TRUE(stepUntil([] { return running<QuestLeaveScene>() != nullptr; }));
    }
}

TEST_F(DepartureTest, WithNoCandidateTheRecommendedButtonDoesNothingAndReturnLeadsToTheStageMap) {
    std::string empties = "[";
    // The loop runs from 0 up to and including the limit, giving one empty reply more than the
    // resend limit: one for the first request and one for each resend. With fewer, a later request
    // could be answered with candidates and the list would fill.
    for (int i = 0; i <= StoryManager::kSupportResendLimit; ++i) empties += std::string(i ? "," : "") + R"({"result": {"user_arr": {}}})";
    ASSERT_TRUE(server->script(StoryManager::kSupportPath, empties + "]"));
    FriendSelectScene* screen = openSupport();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->table()->numberOfCellsInTableView(nullptr), 0u);
    touches.tapNode(screen->layer()->searchChild("recommended_button"));
    settle(0.3f);
    EXPECT_EQ(running<FriendSelectScene>(), screen);
    touches.back();
    quietGhosts();
    EXPECT_TRUE(stepUntil([] { return running<StageSelectScene>() != nullptr; }));
    // Going back gives up the chosen quest, so the stage map starts without SetUp's 1003.
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0);
}

TEST_F(DepartureTest, AFailedSupportRequestKeepsTheScreenWaitingWithAnEmptyList) {
    ASSERT_TRUE(server->script(StoryManager::kSupportPath, R"([{"http": 500}])"));
    // The scene is built and replaced by hand, because in this case it must not become the running
    // one. The pointer is kept for the comparison at the end, and held has the scene until then.
    engine::Scene* next = SceneFactory::createScene(FriendSelectScene::kScreenName);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    // The error popup is the sign that the request has failed; checking earlier would only show
    // that no reply had come yet.
    ASSERT_TRUE(stepUntil([] {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpConnectErrorPopUp*>(n); }).empty();
    }));
    EXPECT_TRUE(StoryManager::getOrCreate()->getFriendAndGuestData().empty());
    EXPECT_NE(engine::Director::shared().runningScene(), next) << "the screen is not shown before the reply";
}

// ---- party pages and layout ----

TEST_F(DepartureTest, TheSelectedPartyOpensBothStripsOnItsPageAndTheArrowsFollow) {
    loadParties();
    setPartyId(4);
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    // Pages count from 0 and parties from 1, so party 4 is page 3 in both strips.
    EXPECT_EQ(screen->partyIconPages()->currentPageIndex(), 3);
    EXPECT_EQ(screen->partyThemaPages()->currentPageIndex(), 3);
    EXPECT_EQ(count(UserData::kPartyIdPath), 0) << "opening on the page changes nothing";
    // The arrows mark whether there is a party on that side: party 1 has none to the left, party
    // 10 none to the right, and party 5 has both.
    struct Case {
        int party;
        bool left, right;
    } cases[] = {{1, false, true}, {10, true, false}, {5, true, true}};
    for (const Case& c : cases) {
        screen->layer()->setPartyId(c.party);
        EXPECT_EQ(shown(screen->layer(), "left_arrow_button"), c.left) << c.party;
        EXPECT_EQ(shown(screen->layer(), "right_arrow_button"), c.right) << c.party;
    }
    // Party 3 has no member: no departure.
    screen->layer()->setPartyId(3);
    EXPECT_FALSE(screen->layer()->searchChild<engine::ui::Button>("add_button")->isEnabled());
    screen->layer()->setPartyId(1);
    EXPECT_TRUE(screen->layer()->searchChild<engine::ui::Button>("add_button")->isEnabled());

    // A page change to page 4 selects party 5.
    screen->partyIconPages()->scrollToPage(4, 0);
    settle(0.2f);
    EXPECT_EQ(screen->partyId(), 5);
    EXPECT_EQ(screen->partyThemaPages()->currentPageIndex(), 4);
    // The count covers the whole test, so it also shows that the setPartyId calls on the layer
    // above changed the layout without sending anything. Only the scrolled page change is reported
    // to the server.
    ASSERT_EQ(count(UserData::kPartyIdPath), 1);
    EXPECT_EQ(sent(UserData::kPartyIdPath).at("party_id").asInt(), 5);
}

TEST_F(DepartureTest, MembersGetIconsAndATapOnTheShownPageOpensTheEditor) {
    // A single party with gaps: slots 1, 2 and 4 are filled, 3 and 5 empty. The gap before slot 4
    // shows that members keep their own slot and do not close up.
    popuptest::load<UserParty>(ValueMap{{"1", Value(row({{"party_id", Value(1)}, {"id1", Value(1)}, {"id2", Value(2)},
                                                          {"id3", Value(0)}, {"id4", Value(3)}, {"id5", Value(0)}}))}});
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    engine::ui::Panel* page = screen->partyIconPages()->pageAt(0);
    CSLoaderEx* layout = CSPageView::layoutOf(page);
    ASSERT_NE(layout, nullptr);
    for (int slot : {1, 2, 4}) {
        engine::Node* node = layout->searchChild("icon" + std::to_string(slot));
        EXPECT_NE(child<IconLevelSprite>(node), nullptr) << slot;
    }
    EXPECT_TRUE(layout->searchChild("icon3")->children().empty());
    touches.tapNode(layout->searchChild("icon3"));
    settle(0.2f);
    EXPECT_EQ(makers.count("party"), 0) << "an empty slot does not answer";
    touches.tapNode(layout->searchChild("icon2"));
    // The tap also sends the party id, so the exchange has to finish before its record and the
    // opened editor are checked.
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(sent(UserData::kPartyIdPath).at("party_id").asInt(), 1);
    ASSERT_EQ(makers.count("party"), 1);
    EXPECT_EQ(makers.calls.back().args.at("return").asInt(), PageViewPartyIcon::kReturnToDeparture);
    EXPECT_EQ(makers.calls.back().args.at("kind").asInt(), UserParty::kUsePartyKindNormal);
}

TEST_F(DepartureTest, AnEvolutionQuestHasTheOnePartyTheTestCaptionAndNoSupporter) {
    StoryManager::getOrCreate()->_evolutionQuestFlg = true;
    // Party 4 would start on page 3, but an evolution quest has a single page. This checks that
    // the stored party is overridden and that the start index is brought down to 0.
    setPartyId(4);
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->partyId(), QuestLeaveScene::kEvolutionPartyId);
    EXPECT_EQ(screen->partyIconPages()->pageNumber(), 1);
    EXPECT_EQ(screen->partyThemaPages()->pageNumber(), 1);
    EXPECT_EQ(screen->partyThemaPages()->currentPageIndex(), 0) << "a start beyond the last page shows the last";
    EXPECT_EQ(label(screen->layer(), "add_button.text"), QuestLeaveSceneLayer::kEvolutionCaption);
    for (const char* path : {"setting_bg.base_frame.plus_icon", "setting_bg.base_frame.friend_icon",
                             "left_arrow_button", "right_arrow_button"}) {
        EXPECT_FALSE(shown(screen->layer(), path)) << path;
    }
}

TEST_F(DepartureTest, TheLayoutShowsTheSupporterSideStoryAndEventMarks) {
    // The supporter's own_id 2002 is not in the friend table, so the departure must show the
    // guest's message icon and not the friend's.
    UserCharacterValueEx supporter(ValueMap{{"u_id", Value(501)}, {"own_id", Value(2002)}, {"character_id", Value(3)},
                                            {"lv", Value(40)}});
    StoryManager::getOrCreate()->setSelectedCharacterData(supporter);
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen->layer(), "setting_bg.base_frame.story_name"), "〜草原の丘〜");
    EXPECT_TRUE(shown(screen->layer(), "setting_bg.base_frame.guest_message_icon"));
    EXPECT_FALSE(shown(screen->layer(), "setting_bg.base_frame.friend_message_icon"));
    EXPECT_TRUE(shown(screen->layer(), "setting_bg.esoteric_frame"));
    for (const char* mark : QuestLeaveSceneLayer::kDifficultyIcons) {
        EXPECT_FALSE(shown(screen->layer(), std::string("setting_bg.base_frame.") + mark)) << "a story quest has no mark";
    }
    shoot("departure");

    // A side-story stage hides the esoteric frame and button.
    QuestLeaveSceneLayer* side = layerFor(2001, 6);
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(shown(side, "setting_bg.esoteric_frame"));
    EXPECT_FALSE(shown(side, "esoteric_button"));

    // "0:3:4": the stage's third quest is death, its second very hard.
    popuptest::load<StageMaster>(ValueMap{{"8", Value(row({{"stage_id", Value(8)}, {"quest_ids", Value("4001:4002:4003")},
                                                           {"event_difficult", Value("0:3:4")}}))}});
    // The quest's position in quest_ids picks the entry of event_difficult: 4003 is third and gets
    // 4. The story's stage is still 6 from the layerFor call above, so the stage is found from the
    // quest itself. A listed quest may have 0, which differs from the -1 of a quest found in no
    // list.
    EXPECT_EQ(QuestLeaveSceneLayer::eventDifficulty(4003), 4);
    EXPECT_EQ(QuestLeaveSceneLayer::eventDifficulty(4002), 3);
    EXPECT_EQ(QuestLeaveSceneLayer::eventDifficulty(4001), 0);
    EXPECT_EQ(QuestLeaveSceneLayer::eventDifficulty(1001), -1) << "a quest outside the list";
    // Set before layerFor, since the layer settles which marks it shows while it is being created.
    StoryManager::getOrCreate()->setEventId(1);
    QuestLeaveSceneLayer* event = layerFor(4003, 8);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(shown(event, "setting_bg.base_frame.death_icon"));
    EXPECT_FALSE(shown(event, "setting_bg.base_frame.very_hard_icon"));
}

// ---- the departure against the local server ----

TEST_F(DepartureTest, AnUnaffordableEsotericBlocksTheDepartureAndSendsNothing) {
    // Esoteric 2 with an intelligence of 0: the skill is set, but its cost cannot be met.
    setStatus(2, 0, 30);
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->layer()->searchChild("add_button"));
    frames.step();
    PopUpBattleEsotericError* popup = child<PopUpBattleEsotericError>(screen);
    ASSERT_NE(popup, nullptr);
    // The modal layer belongs to an entry under way, so its absence shows that the departure
    // stopped before that. It would also swallow the taps meant for the popup.
    EXPECT_EQ(screen->modalLayer(), nullptr);
    // Lets any request in progress finish first, so that the count of 0 is not just read too
    // early.
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(count(UserQuestEntry::kEntryPath), 0);
    // Its words say what its buttons do: the first opens the esoteric screen, nothing departs.
    auto textOf = [popup](const std::string& path) {
        auto* text = popup->searchChild<engine::ui::Text>(path);
        return text ? text->string() : std::string("<none>");
    };
    EXPECT_EQ(textOf("background.title"), "奥義が使えません");
    EXPECT_EQ(textOf("background.text"), "セットした奥義には知力が足りません。\n奥義画面でセットし直してください。");
    auto* go = popup->searchChild<engine::ui::Button>("skip_button");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->titleText(), "奥義画面へ");
    // Gives the popup time to finish opening before its button is tapped.
    settle(0.6f);
    tapButton(popup, "skip_button");
    ASSERT_TRUE(stepUntil([&] { return makers.count("esoteric") == 1; }, 120)) << "the esoteric screen opens";
    // Counted again after the tap, because the popup's button must not start the entry either.
    EXPECT_EQ(count(UserQuestEntry::kEntryPath), 0);
}

TEST_F(DepartureTest, TheEntryPlaysTheDepartureOnceAndOpensTheBattleLoadScreen) {
    UserCharacterValueEx supporter(ValueMap{{"u_id", Value(501)}, {"own_id", Value(2001)}, {"character_id", Value(3)}});
    // An ownId and uId of 0 stand for no supporter. The entry must still carry both fields, with 0
    // in them, which the checks on friend_own_id and friend_unit_uid cover.
    struct Case {
        const char* name;
        int questId;
        int ownId, uId;
        bool conversation;
    } cases[] = {{"without a supporter, seen conversation", 1001, 0, 0, false},
                 {"with a supporter, unseen conversation", 2001, 2001, 501, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records, the makers' calls and the conversations are all emptied, so each count
        // below belongs to this round alone.
        ASSERT_TRUE(server->clearRecords());
        makers.calls.clear();
        conversations.clear();
        // The last entry's reply brought the fixture's status, with its esoteric skill.
        setStatus(0, 0, 30);
        // This static outlives a round, so it is put back to true before the departure opens, and
        // again below before the end of the conversation changes the scene.
        SceneBase::_sceneReplaceScene = true;
        StoryManager* story = StoryManager::getOrCreate();
        story->setQuestId(c.questId);
        // An empty value is stored when there is no supporter, instead of leaving whatever pick
        // StoryManager holds.
        story->setSelectedCharacterData(c.ownId ? supporter : UserCharacterValueEx());
        QuestLeaveScene* screen = openDeparture();
        ASSERT_NE(screen, nullptr);
        touches.tapNode(screen->layer()->searchChild("add_button"));
        // A single frame only: the modal layer has to be up right after the tap, not once the
        // reply is in, or a second tap could start another entry.
        frames.step();
        ASSERT_NE(screen->modalLayer(), nullptr) << "touches are swallowed while the entry is under way";
        ASSERT_TRUE(stepUntil([screen] { return screen->childByTag(QuestLeaveScene::kFlashQuestLeaveTag) != nullptr; }));
        const ValueMap entry = sent(UserQuestEntry::kEntryPath);
        EXPECT_EQ(entry.at("quest_id").asInt(), c.questId);
        EXPECT_EQ(entry.at("friend_own_id").asInt(), c.ownId);
        EXPECT_EQ(entry.at("friend_unit_uid").asInt(), c.uId);
        EXPECT_NE(dynamic_cast<FlashQuestLeave*>(screen->childByTag(QuestLeaveScene::kFlashQuestLeaveTag)), nullptr);
        if (c.conversation) {
            ASSERT_TRUE(stepUntil([this] { return !conversations.empty(); }));
            EXPECT_EQ(conversations, std::vector<int>{201});
            EXPECT_EQ(makers.count("battle-load"), 0) << "the conversation comes first";
            SceneBase::_sceneReplaceScene = true;
            // The recorded conversation does not end by itself here. Calling its end lets the
            // departure go on to the battle load screen.
            conversationEnd();
        }
        ASSERT_TRUE(stepUntil([this] { return makers.count("battle-load") > 0; }));
        // stepUntil stops at the first call, so the extra time is what would let a second callback
        // show up in the count.
        settle(0.5f);
        EXPECT_EQ(makers.count("battle-load"), 1) << "the animation calls back once";
    }
}

TEST_F(DepartureTest, ASkippableEntryOffersTheSkipWhoseCancelRunsTheDeparture) {
    QuestLeaveScene* screen = departWithSkipAllowed();
    ASSERT_TRUE(screen && screen->battleSkipPopup()->isOpen());
    // The modal layer must be gone once the popup is open, or it would keep the touches from the
    // popup's buttons.
    EXPECT_EQ(screen->modalLayer(), nullptr);
    frames.stepSeconds(0.6f);
    shoot("battle-skip");
    tapButton(screen->battleSkipPopup(), "cancel_button");
    // Cancel turns down only the skip, not the quest: the departure animation follows as it does
    // for an entry without a skip, and no result screen opens.
    ASSERT_TRUE(stepUntil([screen] { return screen->childByTag(QuestLeaveScene::kFlashQuestLeaveTag) != nullptr; }));
    EXPECT_EQ(makers.count("result"), 0);
}

TEST_F(DepartureTest, TheSkipButtonOpensTheResultOnce) {
    QuestLeaveScene* screen = departWithSkipAllowed();
    ASSERT_TRUE(screen && screen->battleSkipPopup()->isOpen());
    tapButton(screen->battleSkipPopup(), "skip_button");
    EXPECT_EQ(makers.count("result"), 1);
    // Disabling the button after the first tap is what keeps another tap from opening the result a
    // second time.
    EXPECT_FALSE(screen->battleSkipPopup()->searchChild<engine::ui::Button>("skip_button")->isEnabled());
}

TEST_F(DepartureTest, ReturnLeadsToTheSupportSelectionAndClearsThePick) {
    // Pick and awakening are stored separately, so both are set here and both must be cleared on
    // return. One left behind would be carried over to the next supporter.
    StoryManager::getOrCreate()->setSelectedCharacterData(
        UserCharacterValueEx(ValueMap{{"u_id", Value(501)}, {"character_id", Value(3)}}));
    StoryManager::getOrCreate()->_selectedCharacterIsAwake = true;
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->layer()->searchChild("return_button"));
    // Read straight after the tap, before the support selection is running: the departure itself
    // clears the pick.
    EXPECT_EQ(StoryManager::getOrCreate()->getSelectedCharacterData().u_id(), 0);
    EXPECT_FALSE(StoryManager::getOrCreate()->getSelectedCharacterIsAwake());
    EXPECT_TRUE(stepUntil([] { return running<FriendSelectScene>() != nullptr; }));
}

TEST_F(DepartureTest, AFailedEntryRetriesAboveTheModalLayerAndACodeErrorStoresNothing) {
    // Only one failure is scripted, so the retry gets the server's ordinary reply and the entry
    // succeeds.
    ASSERT_TRUE(server->script(UserQuestEntry::kEntryPath, R"([{"http": 500}])"));
    QuestLeaveScene* screen = openDeparture();
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->layer()->searchChild("add_button"));
    CSPopup* error = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        error = dynamic_cast<CSPopup*>(screen->childByName("HttpConnectErrorPopUp"));
        return error != nullptr;
    }));
    ASSERT_NE(screen->modalLayer(), nullptr);
    // The popup must lie above the modal layer, which stays up during the retry. Below it, the tap
    // on the retry button would be swallowed.
    EXPECT_GT(error->localZ(), screen->modalLayer()->localZ());
    tapButton(error, "button_retry");
    ASSERT_TRUE(stepUntil([screen] { return screen->childByTag(QuestLeaveScene::kFlashQuestLeaveTag) != nullptr; }));
    EXPECT_EQ(count(UserQuestEntry::kEntryPath), 2) << "the first try and the retry";
    // Lets the first departure run to its end, so that it cannot interfere with the second half of
    // the test.
    EXPECT_TRUE(stepUntil([this] { return makers.count("battle-load") > 0; }));

    // A server code: the record stays as it was.
    UserQuestEntry::destroyInstance();
    setStatus(0, 0, 30);
    SceneBase::_sceneReplaceScene = true;
    // Here the exchange itself succeeds and the error is a code in the body, which takes another
    // path than the HTTP 500 above.
    ASSERT_TRUE(server->script(UserQuestEntry::kEntryPath, R"([{"code": 6, "message": "メンテナンス中"}])"));
    const int failures = HttpClientEx::getInstance()->reportedFailureCount();
    QuestLeaveScene* again = openDeparture();
    ASSERT_NE(again, nullptr);
    touches.tapNode(again->layer()->searchChild("add_button"));
    // No departure animation is expected this time, so the end of the request is what to wait for;
    // the settle after it leaves time for the reply to be handled.
    ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; }));
    settle(0.3f);
    EXPECT_EQ(UserQuestEntry::getOrCreate()->getValue(), nullptr) << "no entry was stored";
    (void)failures;
}

TEST_F(DepartureTest, TheTutorialStepsAdvanceTheOverlayAndClearTheStory) {
    // The departure's script lets the tap on the button through and then waits.
    paths.writeFile("writable/tutorial/main/1.xml",
                    "<?xml version=\"1.0\"?><tutorial><touch/><wait/><wait/><finish/></tutorial>");
    // Step 2 reports the cleared main story once, step 4 has the overlay but sends no such report,
    // and step 7 has neither.
    struct Case {
        int step;
        int clears;
    } cases[] = {{2, 1}, {4, 0}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_TRUE(server->clearRecords());
        makers.calls.clear();
        // The same resets as between any two departures in one test; the status is loaded again
        // because an entry's reply replaces it and can bring an esoteric skill that would block
        // the next round.
        SceneBase::_sceneReplaceScene = true;
        setStatus(0, 0, 30);
        setMainStep(c.step);
        QuestLeaveScene* screen = openDeparture();
        ASSERT_NE(screen, nullptr);
        touches.tapNode(screen->layer()->searchChild("add_button"));
        ASSERT_TRUE(stepUntil([this] { return makers.count("battle-load") > 0; }));
        EXPECT_EQ(count(UserTutorial::kClearMainStoryPath), c.clears);
        // Attached up to step 6, the script went on past its touch to the second wait.
        TutorialService* tutorial = TutorialService::getInstance();
        EXPECT_EQ(tutorial->isActive(), c.step <= 6);
        // The service keeps its place in the script, so it is dropped for the next round to begin
        // from its own step. The local pointer must not be used after this.
        TutorialService::destroyInstance();
    }
}

}  // namespace
