/*
 * Drives the information building and the list screens behind it, the character ranking and the
 * day's parties, by tapping through real layouts. Control goes from a button that is on or off by
 * its list, to a scene with a table, to a row's cell, and on to a character's detail or a player's
 * profile. Tests that count on kDay script it before the building opens, because opening the
 * building sends the request. The last test walks back from the party list to the building and
 * then to the map.
 */
#include "LandTestSupport.h"
#include "character/CharacterDetailScene.h"
#include "engine/ui/Button.h"
#include "land/CharacterRankingScene.h"
#include "land/DailyPartyScene.h"
#include "land/InformationScene.h"
#include "land/LandMainScene.h"
#include "land/PartyTable.h"
#include "land/RankingTable.h"
#include "social/FriendFindProfileScene.h"

namespace {

using landtest::LandScreenTest;

// A day's lists: five ranked characters (ranks 1, 2, 3, 4 and 10), no arena ranking, and one
// party of three whose last theme skill is empty.
constexpr const char* kDay = R"([{"result": {
  "character_ranking": {
    "0": {"character_id": 3, "rank": 1, "point": 1200}, "1": {"character_id": 1, "rank": 2, "point": 800},
    "2": {"character_id": 2, "rank": 3, "point": 500}, "3": {"character_id": 1, "rank": 4, "point": 12000},
    "4": {"character_id": 2, "rank": 10, "point": 5}},
  "match_ranking": {},
  "recommended_party": {"0": {"own_id": 2001,
    "friend": {"own_id": 2001, "owner_id": 2001, "name": "リリア", "lv": 24, "degree": "駆け出し冒険者",
               "login": "3時間前", "friend_lv": 2, "is_lock": 0, "word": "よろしく", "avatars": {"0": 1, "1": 2, "2": 3, "3": 4},
               "characters": {"0": {"character_id": 3, "lv": 30}}},
    "party_data": {"0": {"character_id": 3, "lv": 30, "skill_lv": 3, "element_lv": 2, "limit_num": 1},
                   "1": {"character_id": 1, "lv": 22, "skill_lv": 2, "element_lv": 1, "limit_num": 0},
                   "2": {"character_id": 2, "lv": 40, "skill_lv": 4, "element_lv": 3, "limit_num": 2},
                   "thema_skill": {"thema_skill_id1": 2, "thema_skill_id2": 3, "thema_skill_id3": 0}}}}}}])";

class InformationTest : public LandScreenTest {
protected:
    InformationScene* building() { return open<InformationScene>("land-info"); }
    // A path that is missing or leads to something other than a Button counts as off, so a true
    // result proves both that the button exists and that it is on.
    bool buttonEnabled(CSLoaderEx* layout, const std::string& path) {
        auto* b = layout->searchChild<engine::ui::Button>(path);
        return b && b->isEnabled();
    }
};

TEST_F(InformationTest, TheDaysListsAreAskedForOnceAndAnEmptyOneTurnsItsButtonOff) {
    ASSERT_TRUE(server->script(kInfoInit, kDay));
    InformationScene* screen = building();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(server->received(kInfoInit).size(), 1u);
    EXPECT_TRUE(buttonEnabled(screen->getLayout(), "frame.chara_button"));
    EXPECT_FALSE(buttonEnabled(screen->getLayout(), "frame.match_button")) << "no arena ranking today";
    EXPECT_TRUE(buttonEnabled(screen->getLayout(), "frame.party_button"));
    // Again the same game day: nothing asked.
    screen = building();
    ASSERT_NE(screen, nullptr);
    // The count runs over the whole test, so it stays at 1 only if the second opening sent no
    // request of its own.
    EXPECT_EQ(server->received(kInfoInit).size(), 1u);
    // The arena ranking's own screen checks its own list.
    CharacterRankingScene* ranking = open<CharacterRankingScene>("land-ranking", {{"type", engine::Value(1)}});
    ASSERT_NE(ranking, nullptr);
    // Opened directly with type 1, past the button that is off: the empty match_ranking brings up
    // the empty-list node, and no table exists.
    EXPECT_TRUE(visible(ranking->getLayout(), "frame.none_node"));
    EXPECT_EQ(ranking->getTable(), nullptr);
}

TEST_F(InformationTest, TheFirstThreeRanksHaveTheirOwnMarks) {
    ASSERT_TRUE(server->script(kInfoInit, kDay));
    InformationScene* screen = building();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "frame.chara_button");
    CharacterRankingScene* ranking = arrive<CharacterRankingScene>();
    ASSERT_NE(ranking, nullptr);
    ASSERT_NE(ranking->getTable(), nullptr);
    EXPECT_FALSE(visible(ranking->getLayout(), "frame.none_node"));
    // The mark follows the rank and not the row: row 4 holds rank 10, so it shows the fourth icon
    // with the text "10". Points are grouped by thousands, so 12000 reads "12,000" while 800 stays
    // as it is.
    const struct {
        size_t row;
        int mark;
        const char* rank;
        const char* point;
    } cases[] = {{0, 1, "1", "1,200"}, {1, 2, "2", "800"}, {2, 3, "3", "500"}, {3, 4, "4", "12,000"}, {4, 4, "10", "5"}};
    support::ScreenSteps steps(frames, touches);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        CSLoaderEx* cell = steps.row(ranking->getTable(), c.row);
        ASSERT_NE(cell, nullptr);
        // Exactly one of the four icons may show. With mark 2, icons 1, 3 and 4 must be hidden, so
        // an icon left on by mistake fails as well as a missing one.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(visible(cell, "frame.rank_icon" + std::to_string(k)), k == c.mark) << k;
        EXPECT_EQ(text(cell, "frame.rank_num"), c.rank);
        EXPECT_EQ(text(cell, "frame.point.num"), c.point);
        EXPECT_FALSE(text(cell, "frame.name.text").empty());
    }
    steps.row(ranking->getTable(), 0);
    shootLand("ranking");
    // A character's icon pushes its detail.
    CSLoaderEx* first = steps.row(ranking->getTable(), 0);
    engine::Node* holder = first->searchChild("frame.chara_icon");
    ASSERT_FALSE(holder->children().empty());
    // The tap goes to the icon inside the holder; the check above keeps front() off an empty list.
    touches.tapNode(holder->children().front());
    ASSERT_TRUE(stepUntil([&] { return running<CharacterDetailScene>() != nullptr && waitForSwitch(); }));
    settle();
    touches.back();
    // The same pointer is expected, so the ranking must have stayed underneath the detail instead
    // of being built a second time.
    ASSERT_TRUE(stepUntil([&] { return runningScreen() == ranking && waitForSwitch(); })) << "it pops back to the list";
}

TEST_F(InformationTest, APartyOfThreeHidesTheLastSlotsAndItsPlayerOpensTheirProfile) {
    ASSERT_TRUE(server->script(kInfoInit, kDay));
    InformationScene* screen = building();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "frame.party_button");
    DailyPartyScene* parties = arrive<DailyPartyScene>();
    ASSERT_NE(parties, nullptr);
    ASSERT_NE(parties->getTable(), nullptr);
    CSLoaderEx* cell = support::ScreenSteps(frames, touches).row(parties->getTable(), 0);
    ASSERT_NE(cell, nullptr);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(visible(cell, "party.chara_icon0" + std::to_string(k)), k <= 3) << k;
    EXPECT_FALSE(text(cell, "theme_skill01.name").empty());
    EXPECT_FALSE(text(cell, "theme_skill02.comment").empty());
    EXPECT_EQ(text(cell, "theme_skill03.name"), "") << "theme skill 0";
    EXPECT_EQ(text(cell, "theme_skill03.comment"), "");
    shootLand("parties");
    // Emptied so that the sound looked for at the end must come from the tap on the player's icon
    // or later.
    sounds.clear();
    tap(cell, "party.main_icon");
    FriendFindProfileScene* profile = nullptr;
    // Arriving is not enough: the button lookup below goes through layout(), so the wait lasts
    // until that is there too.
    ASSERT_TRUE(stepUntil([&] { return (profile = running<FriendFindProfileScene>()) != nullptr && profile->layout(); }));
    EXPECT_EQ(profile->_friendData.getOwnerId(), 2001u);
    EXPECT_EQ(profile->_friendData.getName(), "リリア");
    EXPECT_NE(profile->layout()->searchChild("Buttons.Request"), nullptr) << "the friend request button";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), std::pair<int, int>{5, 1}), sounds.end());
}

TEST_F(InformationTest, ItsListsReturnToTheBuildingAndTheBuildingToTheMap) {
    InformationScene* screen = building();
    ASSERT_NE(screen, nullptr);
    shootLand("information");
    tap(screen->getLayout(), "frame.party_button");
    DailyPartyScene* parties = arrive<DailyPartyScene>();
    ASSERT_NE(parties, nullptr);
    settle();
    touches.back();
    // The pointer is taken anew from the arriving scene, so the test does not depend on the same
    // object coming back.
    screen = arrive<InformationScene>();
    ASSERT_NE(screen, nullptr);
    settle();
    touches.back();
    EXPECT_NE(arrive<LandMainScene>(), nullptr);
}

}  // namespace
