/*
 * Drives the summon screen from the list it is built on to the screen that replaces it when a
 * retry draw is undecided. The list tests call the static makeGachaList and need no screen. The
 * screen tests get one from openGacha, then turn its pages and compare the entry in view, the
 * page's sprites, the dots and the draw buttons. What is listed depends on the tutorial step, the
 * fixed clock and the account's state, so a test sets these before it builds the list or opens the
 * screen.
 */
#include <algorithm>

#include "ShopTestSupport.h"
#include "data/master/GachaMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserGacha.h"
#include "shop/BaseGachaCheckPopup.h"
#include "shop/GachaCheckPopup.h"
#include "shop/GachaCheckRealPopup.h"
#include "shop/GachaListPopup.h"
#include "shop/GachaPosterMarker.h"
#include "shop/GachaPosterPageView.h"
#include "ui/PageViewMarker.h"
#include "ui/WarningTelop.h"

namespace shoptest {
namespace {

// Keeps the list's order and repeats, so comparing the result with a literal vector checks sorting
// and duplicates as well as membership.
std::vector<int> idsOf(const std::vector<GachaMasterValueEx>& list) {
    std::vector<int> ids;
    for (const GachaMasterValueEx& entry : list) ids.push_back(entry.gacha_id());
    return ids;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The page's sprites, by the file each shows.
std::vector<std::string> imagesOf(engine::Node* page) {
    std::vector<std::string> images;
    // A null page reads as no pictures, so the comparison fails in the test instead of crashing.
    if (!page) return images;
    for (engine::Node* child : page->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Children that are no sprite or have no texture are skipped; the rest stay in child
        // order, which the expected lists rely on.
        if (!sprite || !sprite->texture()) continue;
        const std::string& path = sprite->texture()->path();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare file name is kept
        // whole. "image/gacha/summons_line03_01.png" becomes "summons_line03_01.png".
        images.push_back(path.substr(path.rfind('/') + 1));
    }
    return images;
}

using GachaDrawListTest = GachaScreenTest;

TEST_F(GachaDrawListTest, OnlyOpenSummonsWithAPosterAreListedAfterTheTutorial) {
    const std::vector<int> ids = idsOf(GachaMainScene::makeGachaList(7));
    // Open, with their posters; in id order.
    EXPECT_EQ(ids, (std::vector<int>{6501, 6502, 6503, 6504}));
    // 6505's window has closed, 6506's step-up is used up, 6507 is the tutorial's, 6508 and the
    // summons 1 to 3 have no poster.
    for (int absent : {1, 2, 3, 6505, 6506, 6507, 6508}) EXPECT_FALSE(contains(ids, absent)) << absent;

    // Inside 6505's window it is listed as well.
    GameUtils::setFixedNow(qfn::DateTime::toUnixTime("2016-01-15 12:00:00"));
    // The list has to be made again after the clock is moved. Only membership is asked here, as
    // the other windows may differ at this date.
    EXPECT_TRUE(contains(idsOf(GachaMainScene::makeGachaList(7)), 6505));
}

TEST_F(GachaDrawListTest, TheTutorialListsOnlyItsOwnCategoryEvenWithoutAPoster) {
    std::vector<GachaMasterValueEx> rows;
    GachaMaster::getOrCreate()->getValueToVector(rows);
    // The expected size is counted from the master rows themselves, so more category 5 rows in the
    // data do not break the test.
    const size_t tutorialRows = static_cast<size_t>(
        std::count_if(rows.begin(), rows.end(), [](const GachaMasterValueEx& row) { return row.category() == 5; }));
    // With no such row the size check and the category loop below would both hold for an empty
    // list and prove nothing.
    ASSERT_GT(tutorialRows, 0u);
    // Steps 0 and 5 give the tutorial's own list, while step 6 further down gives none of it: the
    // change lies between 5 and 6.
    for (int step : {0, 5}) {
        const std::vector<GachaMasterValueEx> list = GachaMainScene::makeGachaList(step);
        EXPECT_EQ(list.size(), tutorialRows) << step;
        for (const GachaMasterValueEx& entry : list) EXPECT_EQ(entry.category(), 5) << step;
        EXPECT_TRUE(contains(idsOf(list), 6507));
    }
    for (const GachaMasterValueEx& entry : GachaMainScene::makeGachaList(6)) EXPECT_NE(entry.category(), 5);
}

TEST_F(GachaScreenTest, TheCarouselShowsAPosterPerOpenSummonWithItsCounterAndDots) {
    GachaMainScene* screen = openGacha();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(idsOf(screen->gachaList()), (std::vector<int>{6501, 6502, 6503, 6504}));
    GachaPosterPageView* pages = screen->pageView();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageNumber(), 4);
    EXPECT_TRUE(pages->getLoopFlg());
    EXPECT_FLOAT_EQ(pages->customScrollThreshold(), 85.6f);
    // The summon in view before the first turn: 6501, ten-draw count 4.
    ASSERT_NE(screen->currentEntry(), nullptr);
    EXPECT_EQ(screen->currentEntry()->gacha_id(), 6501);
    // Child order is the poster, the counter's base picture, then the two pictures counterImages
    // gives for a count of 4 (4 mod 3 = 1).
    EXPECT_EQ(imagesOf(pages->pageAt(static_cast<size_t>(pages->currentPageIndex()))),
              (std::vector<std::string>{"summons_poster6501.png", "summons_line03.png", "summons_line03_01.png",
                                        "summons_line03_03.png"}));
    EXPECT_TRUE(shown(screen->getLayout(), "PlayButton"));
    EXPECT_TRUE(shown(screen->getLayout(), "RenButton"));
    EXPECT_EQ(textOf(screen->getLayout(), "RenButton.Text"), "10連召喚");

    // Four dots beside the view, the first lit; they follow the arrows both ways round.
    auto dots = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<GachaPosterMarker*>(n); });
    // An assertion rather than an expectation, because dots[0] is read below.
    ASSERT_EQ(dots.size(), 4u);
    // Reads the dots anew at each call, as 1 or 0 in the order findAll gave them. The static_cast
    // holds because the filter above kept only GachaPosterMarker nodes, and the pointers are good
    // only while this screen keeps its dots.
    auto lit = [&dots] {
        std::vector<int> on;
        for (size_t i = 0; i < dots.size(); ++i) on.push_back(static_cast<GachaPosterMarker*>(dots[i])->isSelectedShown());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<int>{1, 0, 0, 0}));
    // The row stands centred under the poster, 120 below it.
    const engine::Vec2 first = dots[0]->toWorldSpace({0, 0});
    const engine::Vec2 view = pages->toWorldSpace({pages->contentSize().width / 2, pages->contentSize().height / 2});
    // Both sides are centres: the dot's origin is its corner, so half its height is added before
    // comparing.
    EXPECT_NEAR(first.y + dots[0]->contentSize().height / 2, view.y - 120, 0.5f);

    tap(screen->getLayout(), "NextButton");
    settle(0.6f);
    EXPECT_EQ(screen->currentEntry()->gacha_id(), 6502);
    EXPECT_EQ(lit(), (std::vector<int>{0, 1, 0, 0}));
    // A friend-point summon carries no counter.
    EXPECT_EQ(imagesOf(pages->pageAt(static_cast<size_t>(pages->currentPageIndex()))),
              (std::vector<std::string>{"summons_poster6502.png"}));
    // Two steps back from 6502: the first reaches 6501, the second goes round the start to 6504.
    tap(screen->getLayout(), "BackButton");
    settle(0.6f);
    tap(screen->getLayout(), "BackButton");
    settle(0.6f);
    EXPECT_EQ(screen->currentEntry()->gacha_id(), 6504);
    EXPECT_EQ(lit(), (std::vector<int>{0, 0, 0, 1}));

    // A finger's swipe turns it too, with the carousel's sound.
    sounds.clear();
    const engine::Vec2 centre = view;
    // A drag of 300 to the left goes on one page, here from the last summon 6504 round the end to
    // 6501.
    touches.drag({centre.x + 150, centre.y}, {centre.x - 150, centre.y}, 5);
    settle(0.5f);
    EXPECT_EQ(screen->currentEntry()->gacha_id(), 6501);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), std::make_pair(5, 24)), sounds.end());
    shoot("carousel");
}

TEST_F(GachaScreenTest, TheCounterFollowsTheTenDrawSeries) {
    const std::vector<std::string> one{"image/gacha/summons_line03_01.png", "image/gacha/summons_line03_02.png"};
    const std::vector<std::string> two{"image/gacha/summons_line03_01.png", "image/gacha/summons_line03_03.png"};
    const std::vector<std::string> three{"image/gacha/summons_line03_04.png"};
    // The pictures depend on the count modulo 3: remainder 0 gives the first set, 1 the second and
    // 2 the third, so 6 reads like 0 and 5 like 2.
    const std::pair<int, std::vector<std::string>> cases[] = {{0, one}, {3, one}, {6, one}, {1, two},
                                                              {4, two}, {2, three}, {5, three}};
    for (const auto& [count, images] : cases) EXPECT_EQ(GachaPosterPageView::counterImages(count), images) << count;
    for (int category : {1, 2}) EXPECT_TRUE(GachaPosterPageView::hasCounter(category));
    for (int category : {3, 4, 5}) EXPECT_FALSE(GachaPosterPageView::hasCounter(category));
}

TEST_F(GachaScreenTest, TheButtonsFollowTheSummonsDrawCounts) {
    GachaMainScene* screen = openGacha();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    // 6502: friend points, 20 a draw, 140 held: seven draws.
    turnTo(screen, 6502);
    EXPECT_TRUE(shown(layout, "PlayButton"));
    EXPECT_EQ(textOf(layout, "RenButton.Text"), "7連召喚");
    // Points for none, or for more than ten: ten.
    for (int points : {0, 500}) {
        UserData::getInstance()->getValue()->setFriendPoint(points);
        // Called by hand, since no page turn follows the change of points to bring the button's
        // text up to date.
        screen->callbackPoster(screen->pageView()->getPageIndex());
        EXPECT_EQ(textOf(layout, "RenButton.Text"), "10連召喚") << points;
    }
    // 6503 offers ten draws only, 6504 one.
    turnTo(screen, 6503);
    // The two buttons are shown or hidden separately, each by whether the summon offers its count.
    EXPECT_FALSE(shown(layout, "PlayButton"));
    EXPECT_TRUE(shown(layout, "RenButton"));
    turnTo(screen, 6504);
    EXPECT_TRUE(shown(layout, "PlayButton"));
    EXPECT_FALSE(shown(layout, "RenButton"));
}

TEST_F(GachaScreenTest, AFriendSummonPricedAtNothingOffersItsLargestCount) {
    // The multi-draw's count never divides by a price of 0 or less.
    for (int price : {0, -5}) {
        // The row is built by hand with just the fields needed here. Its "1:10" offers one draw
        // and ten, and category 3 is the one whose count otherwise comes from the points held.
        engine::ValueMap row{{"gacha_id", engine::Value(9)}, {"category", engine::Value(3)},
                             {"use_value", engine::Value(price)}, {"exe_cnt", engine::Value("1:10")}};
        const GachaMasterValueEx entry(row);
        // True asks for the multi-draw, which falls back to the 10 of "1:10"; false asks for the
        // single draw and stays at 1. The 140 points play no part at these prices.
        EXPECT_EQ(BaseGachaCheckPopup::drawCount(entry, true, 140), 10) << price;
        EXPECT_EQ(BaseGachaCheckPopup::drawCount(entry, false, 140), 1) << price;
    }
}

TEST_F(GachaScreenTest, WithNoOpenSummonTheButtonsDoNothing) {
    // Past every window.
    GameUtils::setFixedNow(qfn::DateTime::toUnixTime("2040-01-01 00:00:00"));
    GachaMainScene* screen = openGacha();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gachaList().empty());
    EXPECT_EQ(screen->currentEntry(), nullptr);
    for (const char* button : {"PlayButton", "RenButton", "ListButton"}) {
        // Forced visible so that the tap reaches the button's handler; a hidden button would let
        // the checks below pass without testing it.
        screen->getLayout()->setVisibleFromNameList({button}, true, true);
        tapAndSettle(screen->getLayout(), button);
    }
    EXPECT_FALSE(screen->checkPopup()->isOpen());
    EXPECT_FALSE(screen->checkRealPopup()->isOpen());
    EXPECT_FALSE(screen->listPopup()->isOpen());
    // No path is given, so this covers requests of every kind, not only draws.
    EXPECT_TRUE(server->received().empty());
}

TEST_F(GachaScreenTest, ReturnAndTheBackKeyGoHome) {
    GachaMainScene* screen = openGacha();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "ReturnButton");
    EXPECT_EQ(makers.count("home"), 1);

    // A fresh screen is opened for the key, and the record of makers is not cleared, so the second
    // way home brings the count to 2.
    screen = openGacha();
    ASSERT_NE(screen, nullptr);
    touches.back();
    frames.step();
    EXPECT_EQ(makers.count("home"), 2);
}

TEST_F(GachaScreenTest, AnUndecidedRetryDrawOpensItsResultAndTakesTheWarningAway) {
    // The account's row of 6503 awaits a decision.
    engine::ValueMap reply = qfn::JSON::decodeObjectFromString(R"({"gacha": {"1": {"own_id": 6550, "gacha_id": 6503,
        "total_cnt": 30, "ten_cnt": 3, "retry_flg": 1, "last_cnt": 10, "last_character_list": "[]"}}})");
    // The retry_flg of 1 is what leaves 6503 undecided. The row goes in before the telop is asked
    // for, so that the warning has a row to stand on.
    UserGacha::getOrCreate()->setValue(reply, "gacha");
    UserGacha::getOrCreate()->showRetryTelop();
    auto warned = [] {
        const auto& messages = WarningTelop::getOrCreate()->messages();
        return std::find(messages.begin(), messages.end(), UserGacha::kRetryTelopMessage) != messages.end();
    };
    // Proves that the warning was up, without which its absence below would say nothing.
    ASSERT_TRUE(warned());

    // With true, createScene asks the maker for the result screen. The handle holds the returned
    // scene for the rest of the test.
    engine::Handle<engine::Scene> result(GachaMainScene::createScene(true));
    ASSERT_EQ(makers.count("gacha-ten-result"), 1);
    // The result is opened by the summon's gacha_id, 6503, not by the row's own_id, 6550.
    EXPECT_EQ(makers.calls.back().args.at("id").asInt(), 6503);
    EXPECT_FALSE(warned());
    // Without retry the carousel opens all the same.
    GachaMainScene* screen = openGacha(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(makers.count("gacha-ten-result"), 1);
}

}  // namespace
}  // namespace shoptest
