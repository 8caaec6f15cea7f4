/*
 * Covers the player's titles, called degrees: the screen that counts them by kind, the list of one
 * kind, and the two popups a tapped degree can open. A list row holds two degrees, so halfOf turns
 * an id into a row and a half, and tapDegree uses it to open the setting popup for an owned degree
 * or the condition popup for another. Setting a title is then checked in up to three places: the
 * requests the server received, the UserStatus record and the mark in the list. The expected
 * values rest on an account that wears 7501.
 */
#include "RecordsTestSupport.h"
#include "data/user/UserDegree.h"
#include "data/user/UserStatus.h"
#include "document/DegreeConditionPopup.h"
#include "document/DegreeListScene.h"
#include "document/DegreeScene.h"
#include "document/DegreeSettingPopup.h"
#include "document/DegreeTable.h"
#include "engine/ui/Text.h"

namespace {

using recordstest::RecordsScreenTest;

// The request that sets a title; the tests script its answer and count its arrivals under this
// path.
constexpr const char* kTitlePath = "/user/status_degree_conf.php";

class DegreeTest : public RecordsScreenTest {
protected:
    DegreeListScene* list(int kind) { return open<DegreeListScene>("degree-list", {{"kind", engine::Value(kind)}}); }
    CSLoaderEx* row(DegreeListScene* screen, size_t index) { return steps.row(screen->getTable(), index); }
    // The half of the list that shows the degree, scrolled into sight; its layout and path.
    std::pair<CSLoaderEx*, std::string> halfOf(DegreeListScene* screen, int degreeId) {
        const auto& degrees = screen->getTable()->getDegrees();
        // Degree i lies in row i / 2, half i % 2. In the character kind 7503 is at index 3, so it
        // is in row 1, right half. An id that is not listed gives a null layout, which callers
        // test before use.
        for (size_t i = 0; i < degrees.size(); ++i) {
            if (degrees[i].degree_id() == degreeId) return {row(screen, i / 2), DegreeTable::kHalves[i % 2]};
        }
        return {nullptr, ""};
    }
    // A failed ASSERT here returns only from this helper, so callers check that the popup they
    // expect is open.
    void tapDegree(DegreeListScene* screen, int degreeId) {
        auto [layout, half] = halfOf(screen, degreeId);
        ASSERT_NE(layout, nullptr) << degreeId;
        engine::Node* touch = layout->searchChild(half)->childByTag(DegreeTable::kTouchNodeTag);
        ASSERT_NE(touch, nullptr);
        touches.tapNode(touch);
        frames.step();
        // The popup's panel and buttons come in.
        settle(1.0f);
    }
    // Reads the local record, not the server. To learn what the account holds, a test loads the
    // status again first.
    static int currentTitle() { return UserStatus::getOrCreate()->getValue()->getDegreeId(); }
    // The degrees whose half shows the mark.
    std::vector<int> marked(DegreeListScene* screen) {
        std::vector<int> out;
        // Walks the whole list instead of stopping at the first mark, so a second mark left behind
        // shows up too. It scrolls as it goes, and reads each layout before asking for the next.
        for (const DegreeMasterValue& degree : screen->getTable()->getDegrees()) {
            auto [layout, half] = halfOf(screen, degree.degree_id());
            if (shown(layout, half + ".selected")) out.push_back(degree.degree_id());
        }
        return out;
    }
    static engine::Color4 colourOf(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout->searchChild<engine::ui::Text>(path);
        // A missing label gives a colour that is neither the black nor the white expected, so the
        // comparison fails without a null access.
        return label ? label->textColor() : engine::Color4(1, 2, 3, 4);
    }
};

TEST_F(DegreeTest, EachKindShowsHowManyThePlayerOwnsAndAKindWithoutOneReadsZero) {
    DegreeScene* screen = open<DegreeScene>("degree");
    ASSERT_NE(screen, nullptr);
    // The three are degrees 1, 7501 and 7503, the ones the list test below finds named.
    EXPECT_EQ(text(screen->getLayout(), "frame.chara_button.num"), "3");
    EXPECT_EQ(text(screen->getLayout(), "frame.mission_button.num"), "1");
    EXPECT_EQ(text(screen->getLayout(), "frame.event_button.num"), "0");
    shoot("degree");

    const struct {
        const char* button;
        int kind;
    } buttons[] = {{"frame.chara_button", 1}, {"frame.mission_button", 2}, {"frame.event_button", 3}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        // Opened anew each round, because the visit to the list replaced the screen of the round
        // before.
        DegreeScene* degrees = open<DegreeScene>("degree");
        // Cleared after the screen is open, so the comparison below sees the tap's sound alone and
        // also fails on a second one.
        sounds.clear();
        tap(degrees->getLayout(), b.button);
        DegreeListScene* list = arrive<DegreeListScene>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getKind(), b.kind);
        EXPECT_EQ(sounds, (std::vector<std::pair<int, int>>{{5, 1}}));
        // Its return leads back here.
        tap(list->getLayout(), "return_button");
        ASSERT_NE(arrive<DegreeScene>(), nullptr);
    }
    expectReturnsToDocument<DegreeScene>("degree");
}

TEST_F(DegreeTest, OwnedDegreesShowTheirNameInBlackInTheFrameOfTheirRarityAndTheOthersAreUnknown) {
    DegreeListScene* screen = list(DegreeScene::kKindCharacter);
    ASSERT_NE(screen, nullptr);
    // Degree 1 and 7501 to 7504 in master order: five, so the third row's right half is hidden.
    std::vector<int> ids;
    for (const DegreeMasterValue& degree : screen->getTable()->getDegrees()) ids.push_back(degree.degree_id());
    EXPECT_EQ(ids, (std::vector<int>{1, 7501, 7502, 7503, 7504}));
    // Rows are the count of degrees halved and rounded up: five degrees need three.
    ASSERT_EQ(screen->getTable()->numberOfCellsInTableView(screen->getTable()), 3u);
    CSLoaderEx* last = row(screen, 2);
    EXPECT_TRUE(shown(last, "left"));
    EXPECT_FALSE(shown(last, "right"));

    const engine::Color4 black(0, 0, 0, 255), white(255, 255, 255, 255);
    const struct {
        int degree;
        const char* name;
        engine::Color4 colour;
        const char* visible;
    } cases[] = {
        {1, "駆け出し", black, "frame1"},
        {7501, "見習い冒険者", black, "frame1"},
        {7502, "? ? ?", white, "not_open"},
        {7503, "伝説の勇者", black, "frame3"},
        {7504, "? ? ?", white, "not_open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degree);
        auto [layout, half] = halfOf(screen, c.degree);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(text(layout, half + ".name"), c.name);
        const engine::Color4 colour = colourOf(layout, half + ".name");
        // Only red, green and blue are compared; alpha is left open.
        EXPECT_EQ(colour.r, c.colour.r);
        EXPECT_EQ(colour.g, c.colour.g);
        EXPECT_EQ(colour.b, c.colour.b);
        // Goes through all four parts so that exactly one shows: a frame left visible beside
        // "not_open" would fail, as would a missing one.
        for (const char* part : {"not_open", "frame1", "frame2", "frame3"}) {
            EXPECT_EQ(shown(layout, half + "." + part), std::string(part) == c.visible) << part;
        }
    }
    EXPECT_EQ(marked(screen), (std::vector<int>{7501})) << "the title worn";
    shoot("degree_list");
}

TEST_F(DegreeTest, AnEvenKindFillsItsLastRowAndAKindWithoutDegreesOwnedShowsThemAllUnknown) {
    DegreeListScene* screen = list(DegreeScene::kKindEvent);
    ASSERT_NE(screen, nullptr);
    // Two degrees fill one row exactly, so here the right half is used, unlike in the last row of
    // the character kind.
    ASSERT_EQ(screen->getTable()->numberOfCellsInTableView(screen->getTable()), 1u);
    CSLoaderEx* only = row(screen, 0);
    EXPECT_TRUE(shown(only, "left"));
    EXPECT_TRUE(shown(only, "right"));
    EXPECT_EQ(text(only, "left.name"), "? ? ?");
    EXPECT_EQ(text(only, "right.name"), "? ? ?");
    // The title worn, 7501, is of the character kind, so no half of this list may carry the mark.
    EXPECT_TRUE(marked(screen).empty());
}

TEST_F(DegreeTest, AnUnownedDegreeTellsHowToEarnItAndSendsNothing) {
    DegreeListScene* screen = list(DegreeScene::kKindCharacter);
    ASSERT_NE(screen, nullptr);
    tapDegree(screen, 7502);
    DegreeConditionPopup* popup = screen->getConditionPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_FALSE(screen->getSettingPopup()->isOpen());
    EXPECT_EQ(text(popup, "popup_frame.name"), "草原の覇者");
    EXPECT_EQ(text(popup, "popup_frame.condition"), "はじまりの草原のクエストをすべてクリアする");
    shoot("degree_condition");
    tap(popup, "close_button");
    settle();
    EXPECT_FALSE(popup->isOpen());
    // Counted after the popup has closed, so a request sent by the closing itself would be caught
    // as well.
    EXPECT_TRUE(server->received(kTitlePath).empty());
}

TEST_F(DegreeTest, SettingATitleSendsItUnderACoverThenClosesThePopupAndMovesTheMark) {
    DegreeListScene* screen = list(DegreeScene::kKindCharacter);
    ASSERT_NE(screen, nullptr);
    tapDegree(screen, 7503);
    DegreeSettingPopup* popup = screen->getSettingPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_FALSE(screen->getConditionPopup()->isOpen());
    EXPECT_EQ(popup->getDegreeId(), 7503);
    EXPECT_EQ(text(popup, "popup_frame.detail_text"), "すべての大陸のクエストをクリアする");
    shoot("degree_setting");

    // The server holds its answer until the gate "title" opens. That keeps the request under way
    // while the cover and the open popup are checked; without it the answer could come first and
    // close the popup.
    ASSERT_TRUE(server->script(kTitlePath, R"([{"holdUntil": "title"}])"));
    tap(popup, "set_button");
    EXPECT_NE(screen->childByName("HttpRequestCover"), nullptr) << "the cover waits over the screen and its popup";

    EXPECT_TRUE(popup->isOpen());
    // From here the answer can arrive, and only then may the popup close.
    ASSERT_TRUE(server->openGate("title"));
    ASSERT_TRUE(stepUntil([&] { return !popup->isOpen(); }));
    settle();
    ASSERT_EQ(server->received(kTitlePath).size(), 1u);
    EXPECT_EQ(sent(kTitlePath).at("degree_id").asInt(), 7503);
    EXPECT_EQ(currentTitle(), 7503);
    // Exactly one mark: 7503 gained it and 7501 lost it.
    EXPECT_EQ(marked(screen), (std::vector<int>{7503}));

    // The account wears it too: a fresh load of the status record says so.
    ASSERT_TRUE(UserStatus::getOrCreate()->initRequest());
    // initRequest only starts the load. Without waiting for the answer the next line could read
    // the old local record and prove nothing about the account.
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(currentTitle(), 7503);
}

TEST_F(DegreeTest, SettingTheCurrentTitleAgainSendsAgainAndTheMarkStays) {
    DegreeListScene* screen = list(DegreeScene::kKindCharacter);
    ASSERT_NE(screen, nullptr);
    // Two rounds with the title already worn: the count of requests must equal the round, 1 and
    // then 2, so an unchanged title is not skipped.
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        tapDegree(screen, 7501);
        ASSERT_TRUE(screen->getSettingPopup()->isOpen());
        tap(screen->getSettingPopup(), "set_button");
        ASSERT_TRUE(stepUntil([&] { return !screen->getSettingPopup()->isOpen(); }));
        settle();
        EXPECT_EQ(server->received(kTitlePath).size(), static_cast<size_t>(i));
        EXPECT_EQ(currentTitle(), 7501);
        EXPECT_EQ(marked(screen), (std::vector<int>{7501}));
    }
}

TEST_F(DegreeTest, AfterAnErrorCodeTheStatusAndTheMarkAreAsTheyWere) {
    DegreeListScene* screen = list(DegreeScene::kKindCharacter);
    ASSERT_NE(screen, nullptr);
    // A copy, not a pointer: if the record were changed in place, a pointer would compare it with
    // itself.
    const UserStatusValueEx before = *UserStatus::getOrCreate()->getValue();
    tapDegree(screen, 1);
    // Scripted before the tap, so that this request is the one answered with the error code.
    ASSERT_TRUE(server->script(kTitlePath, R"([{"code": 3}])"));
    tap(screen->getSettingPopup(), "set_button");
    // The error must be on screen before going on: the search for its popup below takes front(),
    // which needs at least one match.
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    // The server's refusal changes nothing: the record, the list and its mark stand as before,
    // the popup waits under its cover for the player's answer to the error.
    EXPECT_EQ(currentTitle(), 7501);
    EXPECT_EQ(UserStatus::getOrCreate()->getValue()->getLv(), before.getLv());
    EXPECT_EQ(UserStatus::getOrCreate()->getValue()->getExp(), before.getExp());
    EXPECT_EQ(marked(screen), (std::vector<int>{7501}));
    EXPECT_TRUE(screen->getSettingPopup()->isOpen());
    // The player gives the request up: the popup closes, the list redraws from the record it
    // still holds, and the error's way out leads back to the start.
    auto* error = dynamic_cast<CSPopup*>(
        support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); }).front());
    ASSERT_NE(error, nullptr);
    // The error's way out leaves this screen, yet the lines below still read its popup and its
    // list. The handle holds the screen until then.
    engine::Handle<DegreeListScene> kept(screen);
    tap(error, "button_title");
    ASSERT_TRUE(stepUntil([&] { return !screen->getSettingPopup()->isOpen(); }));
    EXPECT_EQ(currentTitle(), 7501);
    EXPECT_EQ(marked(screen), (std::vector<int>{7501}));
    // Still one request: giving up did not send the title again.
    EXPECT_EQ(server->received(kTitlePath).size(), 1u);
}

TEST_F(DegreeTest, TheServerRefusesADegreeTheAccountHasNotEarned) {
    DegreeListScene* screen = list(DegreeScene::kKindCharacter);
    ASSERT_NE(screen, nullptr);
    // Sent as a tampered client would: the account keeps its title.
    ASSERT_TRUE(UserStatus::getOrCreate()->statusDegreeConfRequest(7502));
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    EXPECT_EQ(currentTitle(), 7501);
    // The HTTP client is replaced before the fresh load, so the load does not go through the one
    // that met the refusal.
    HttpClientEx::destroyInstance();
    HttpClientEx::getInstance();
    ASSERT_TRUE(UserStatus::getOrCreate()->initRequest());
    ASSERT_TRUE(waitForIdle());
    // The first check read the local record; this one, after the load, reads what the server kept.
    EXPECT_EQ(currentTitle(), 7501);
}

TEST_F(DegreeTest, TheListReturnsToTheDegreesByKind) {
    // Both ways out must lead to the same screen, so each round opens the list again and leaves by
    // one of them.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "return button");
        DegreeListScene* screen = list(DegreeScene::kKindMission);
        ASSERT_NE(screen, nullptr);
        if (key) {
            touches.back();
        } else {
            tap(screen->getLayout(), "return_button");
        }
        ASSERT_NE(arrive<DegreeScene>(), nullptr);
    }
    // The hub was not made even once: the list goes back one level, to the kinds, and does not
    // pass through the hub on the way.
    EXPECT_EQ(makers.count(kDocument), 0);
}

}  // namespace
