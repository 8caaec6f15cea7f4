/*
 * Drives the event replay screen through its rows and buttons and checks the state, title, tables
 * and positions that result. Two tables share one frame: the paged list of events in kStateSelect
 * and the tapped event's conversations in kStateConversation. A change between them passes through
 * kStateMoving while the frame slides, so a test steps a few frames to catch the slide and settles
 * before it reads the outcome. Tests that need their own events load them before the screen opens.
 */
#include "ReplayTestSupport.h"
#include "data/master/EventMaster.h"
#include "engine/Sprite.h"
#include "replay/RecollectionEventScene.h"
#include "replay/RecollectionScene.h"
#include "replay/RecollectionSceneUtils.h"

namespace {

using replaytest::ReplayScreenTest;
using Scene = RecollectionEventScene;

class RecollectionEventTest : public ReplayScreenTest {
protected:
    Scene* openEvents() { return open<Scene>("recollection-event"); }
    // `count` events of the harvest festival's stage and opening (seen, so each is listed), with
    // the table's stamp as the server has it, so that the update check leaves them be.
    static void festivals(int count) {
        // Each row brings its own leading comma, so the text stays valid JSON for a count of 0
        // too. A count of 2 gives the stamp followed by rows "1" and "2", named 祭り1 and 祭り2; the
        // closing brace is added at the load.
        std::string json = R"({"update_time": 100)";
        for (int id = 1; id <= count; ++id) {
            json += ", \"" + std::to_string(id) + R"(": {"event_id": )" + std::to_string(id) + R"(, "name": "祭り)" +
                    std::to_string(id) + R"(", "openning_id": 11, "ending_id": 0, "stage_id": 8})";
        }
        loadJson<EventMaster>(json + "}");
    }
    static float x(CSLoaderEx* layout, const std::string& path) { return layout->searchChild(path)->position().x; }
    // The x where the page buttons are parked while a conversation list is open. With a visible
    // width of 640 and a frame 600 wide it would be 1240, well past the right edge.
    static float offscreen(Scene* screen) {
        return engine::Director::shared().visibleSize().width + screen->getFrameNode()->contentSize().width;
    }
};

TEST_F(RecollectionEventTest, AnEventWithSomethingSeenIsABannerAndOpensItsConversationsEndingIncluded) {
    Scene* events = openEvents();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(server->received(kUpdateCheck).size(), 1u);
    TableRecollectionEventSelect* list = events->getSelectTable();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getEventIds(), (std::vector<int>{1})) << "the star festival has nothing seen";
    EXPECT_FALSE(shown(events->getLayer(), "next_button")) << "one page: no page buttons";
    EXPECT_FALSE(shown(events->getLayer(), "back_button"));
    CSLoaderEx* banner = row(list, 0);
    ASSERT_NE(banner, nullptr);
    auto* picture = banner->childByName<engine::Sprite>(TableRecollectionEventSelect::kBannerName);
    ASSERT_NE(picture, nullptr);
    // The drawn width is the picture's own width times its scale, so the check holds for a picture
    // of any size: one 464 wide passes at a scale of 0.5.
    EXPECT_NEAR(picture->contentSize().width * picture->scaleX(), 232, 0.01);
    EXPECT_EQ(banner->children().size(), 2u) << "the banner and its frame";
    EXPECT_EQ(events->getFrameNode()->childByName(RecollectionSceneUtils::kEmptyNoticeName), nullptr);
    shoot("event-list");

    // Kept from before the slide, so that the frame can be shown to come back to exactly this
    // place.
    const engine::Vec2 home = events->getFrameNode()->position();
    tapRow(list, 0);
    // Three frames are enough to start the slide but not to end it; settle() here would miss the
    // moving state.
    frames.step(3);
    EXPECT_EQ(events->getState(), Scene::kStateMoving);
    EXPECT_GT(events->getFrameNode()->position().x, home.x) << "the frame leaves to the right";
    tap(events->getLayer(), "return_button");
    settle();
    EXPECT_EQ(events->getState(), Scene::kStateConversation) << "return while sliding does nothing";
    EXPECT_EQ(running<Scene>(), events);
    EXPECT_EQ(events->getFrameNode()->position(), home);
    EXPECT_EQ(text(events->getLayer(), "frame.title.text"), "収穫祭");
    EXPECT_FALSE(events->getSelectTable()->isVisible());
    EXPECT_EQ(rowTexts(events->getConversationTable()), (std::vector<std::string>{"収穫祭のはじまり", "収穫祭のおわり"}))
        << "the cleared festival's ending follows, never seen";
    shoot("event-conversations");

    tap(events->getLayer(), "return_button");
    settle();
    EXPECT_EQ(events->getState(), Scene::kStateSelect);
    // The conversation table is gone after the return, while the event table was merely hidden and
    // is shown again. A pointer to the conversation table must therefore not be kept across a
    // return.
    EXPECT_EQ(events->getConversationTable(), nullptr);
    EXPECT_TRUE(events->getSelectTable()->isVisible());
    EXPECT_EQ(text(events->getLayer(), "frame.title.text"), "掛け合い一覧") << "the default title again";
    // The state decides what this button does: it led from the conversations to the banners above,
    // and from the banners it leaves the screen.
    tap(events->getLayer(), "return_button");
    EXPECT_TRUE(stepUntil([] { return running<RecollectionScene>() != nullptr; })) << "return from the banners leaves";
}

// A page holds 30 events, so ids 1 to 30 fill page 0 and 31 stands alone on page 1.
TEST_F(RecollectionEventTest, ThirtyOneEventsMakeTwoPagesTurnedByTheSideButtons) {
    festivals(31);
    Scene* events = openEvents();
    ASSERT_NE(events, nullptr);
    TableRecollectionEventSelect* list = events->getSelectTable();
    CSLoaderEx* layer = events->getLayer();
    EXPECT_EQ(list->getPageCount(), 2);
    // The count is that of the current page, not of all 31 events.
    EXPECT_EQ(list->numberOfCellsInTableView(list), 30u);
    EXPECT_TRUE(shown(layer, "back_button"));
    EXPECT_TRUE(shown(layer, "next_button"));
    EXPECT_EQ(layer->searchChild("next_button")->position(), events->getButtonPositions().at("next_button"));
    EXPECT_FALSE(enabled(layer, "back_button"));
    EXPECT_TRUE(enabled(layer, "next_button"));

    tap(layer, "next_button");
    frames.step(3);
    EXPECT_EQ(events->getState(), Scene::kStateMoving) << "the page slides";
    settle();
    EXPECT_EQ(events->getState(), Scene::kStateSelect);
    EXPECT_EQ(list->getTableIndex(), 1);
    EXPECT_EQ(list->numberOfCellsInTableView(list), 1u);
    // The argument is a row within the current page: row 0 of page 1 is event 31, and row 29 of
    // page 0 is event 30.
    EXPECT_EQ(list->getEventId(0), 31);
    EXPECT_TRUE(enabled(layer, "back_button"));
    EXPECT_FALSE(enabled(layer, "next_button"));
    EXPECT_EQ(layer->searchChild("back_button")->position(), events->getButtonPositions().at("back_button"))
        << "the buttons came back";

    // A list hides the page buttons; back from it they return.
    tapRow(list, 0);
    settle();
    EXPECT_EQ(events->getState(), Scene::kStateConversation);
    EXPECT_EQ(text(layer, "frame.title.text"), "祭り31");
    // Checked by position, because the button is moved out of view here.
    EXPECT_EQ(x(layer, "next_button"), offscreen(events));
    tap(layer, "return_button");
    settle();
    EXPECT_EQ(layer->searchChild("next_button")->position(), events->getButtonPositions().at("next_button"));

    tap(layer, "back_button");
    settle();
    EXPECT_EQ(list->getTableIndex(), 0);
    EXPECT_EQ(list->numberOfCellsInTableView(list), 30u);
    EXPECT_EQ(list->getEventId(29), 30);
}

// The upper edge of a single page: exactly 30 events must not produce an empty second page.
TEST_F(RecollectionEventTest, ThirtyEventsAreOnePageWithoutSideButtons) {
    festivals(30);
    Scene* events = openEvents();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->getSelectTable()->getPageCount(), 1);
    EXPECT_EQ(events->getSelectTable()->numberOfCellsInTableView(events->getSelectTable()), 30u);
    EXPECT_FALSE(shown(events->getLayer(), "back_button"));
    EXPECT_FALSE(shown(events->getLayer(), "next_button"));
}

TEST_F(RecollectionEventTest, AClearedEventWithNothingSeenIsNotListedAndAnEmptyListShowsTheNotice) {
    // The loaded table takes the place of the fixture's events, or event 1 would still be listed.
    // A cleared event's ending is offered unseen, but it does not bring the event into the list by
    // itself: stage 8 is cleared and ending 12 exists, yet without a seen conversation event 3
    // stays out.
    loadJson<EventMaster>(R"({"update_time": 100,
        "3": {"event_id": 3, "name": "幻の祭り", "openning_id": 99, "ending_id": 12, "stage_id": 8}})");
    Scene* events = openEvents();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->getSelectTable()->getEventIds().empty()) << "its stage is cleared, but nothing was seen";
    EXPECT_NE(events->getFrameNode()->childByName(RecollectionSceneUtils::kEmptyNoticeName), nullptr);
    shoot("event-empty");
}

}  // namespace
