/*
 * Follows presents from the table reply through the box to the popups and the history. Opening the
 * scene fetches user_present into the UserPresent singleton, which goes away with the screen;
 * receiving sends a request whose reply removes rows, updates UserData and opens the single or the
 * list popup. Replies are scripted before the step that asks for them. The receive table counts
 * its cells from the top and the history table from the bottom, so the shared cell helper takes
 * different indexes for the top row.
 */
#include "ShopTestSupport.h"

#include "core/ErrorMessagePopup.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/user/UserData.h"
#include "data/user/UserPresent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableCell.h"
#include "shop/LayoutTableCell.h"
#include "shop/PresentHistoryLayer.h"
#include "shop/PresentReceiveLayer.h"
#include "shop/PresentReceivePopup.h"
#include "shop/PresentReceiveTableView.h"

namespace {

using shoptest::ShopTest;

constexpr const char* kReceive = PresentReceiveLayer::kReceivePath;

class PresentTest : public ShopTest {
protected:
    // The receive layer is what the wait looks for, since it exists for an empty box as well, when
    // there is no table.
    PresentScene* openBox() {
        return openScreen<PresentScene>(PresentScene::kScreenName, [](PresentScene* s) { return s->receiveLayer(); });
    }
    // Null also means that the box shows its empty picture: the table is then absent, not merely
    // without rows.
    static PresentReceiveTableView* table(PresentScene* box) {
        return box && box->receiveLayer() ? box->receiveLayer()->tableView() : nullptr;
    }
    // The layout of the cell the table shows at an index (null when not shown).
    static CSLoaderEx* cell(engine::ui::TableView* view, size_t index) {
        engine::ui::TableCell* found = view ? view->cellAtIndex(index) : nullptr;
        return found ? LayoutTableCell::layoutOf(found) : nullptr;
    }
    // A table reply of `count` presents, the earliest ending first by u_id.
    static std::string presentTable(int count, long firstEnd) {
        // The object opens with update_time, so each row after it can start with a comma, the
        // first included.
        std::string rows = R"({"update_time": 1)";
        for (int i = 1; i <= count; ++i) {
            std::tm tm{};
            // Ends lie an hour apart: with firstEnd at midnight, u_id 1 ends at 01:00 and u_id 2
            // at 02:00. The order of ids is thus the order of ending.
            const time_t end = firstEnd + i * 3600;
            // The date is written in local time, not UTC.
            localtime_r(&end, &tm);
            // The format yields 19 characters and a terminator, which fit.
            char date[32];
            std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &tm);
            rows += ",\"" + std::to_string(i) + "\": {\"u_id\": " + std::to_string(i) +
                    R"(, "kind": 0, "value1": 100, "end_date": ")" + date + "\"}";
        }
        return rows + "}";
    }
};

TEST_F(PresentTest, RecordsReadLenientlyAndTheBoxStartsFreshEachVisit) {
    // Starts without the singleton, so rows of an earlier test cannot add to the counts.
    UserPresent::destroyInstance();
    UserPresent* presents = UserPresent::getOrCreate();
    const long now = GameUtils::now();
    engine::ValueMap table = qfn::JSON::decodeObjectFromString(R"({"1": {"u_id": 5, "kind": 8, "value1": 8,
        "end_date": "2030-01-01 00:00:00"}, "2": {"u_id": 5, "kind": 7, "value1": 2, "end_date": "2030-01-01 00:00:00"},
        "3": {"u_id": 6, "kind": 0, "value1": 10}})");
    // Rows are keyed by their u_id, not by the reply's outer key: "1" and "2" both hold u_id 5,
    // the later one wins, and with u_id 6 that makes two.
    presents->initResponse(table);
    EXPECT_EQ(presents->getValueMax(), 2) << "a repeated u_id replaces";
    EXPECT_EQ(presents->getValueFromPrimaryKey(5)->kind(), 7);
    // Fields the row does not carry read as empty text or 0 and raise no error.
    EXPECT_EQ(presents->getValueFromPrimaryKey(5)->comment(), "");
    EXPECT_EQ(presents->getValueFromPrimaryKey(5)->value(2), 0);
    // Deleting an id that is not there leaves the table as it was.
    presents->delValue(99);
    EXPECT_EQ(presents->getValueMax(), 2);
    (void)now;

    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sent(BaseUserData::kGetUserDataFileName).at("name").asString(), "user_present");
    // Cleared so that the count at the end covers the second visit alone.
    ASSERT_TRUE(server->clearRecords());
    openScreen<HomeScene>(HomeScene::kScreenName, [](HomeScene* home) { return home->view(); });
    EXPECT_EQ(UserPresent::_instance, nullptr) << "the box's table goes with the screen";
    box = openBox();
    ASSERT_NE(box, nullptr);
    // The second visit asks for the table again instead of reusing the rows of the first.
    EXPECT_EQ(server->received(BaseUserData::kGetUserDataFileName).size(), 1u);
}

TEST_F(PresentTest, AnEndDateOfNowIsCountedButNotListed) {
    // The first present ends at exactly this time, the second 36 hours later.
    const long now = datatestAt(2026, 12, 1, 12);
    ASSERT_TRUE(server->script(BaseUserData::kGetUserDataFileName,
                               R"([{"result": {"1": {"u_id": 1, "end_date": "2026-12-01 12:00:00"},
                                   "2": {"u_id": 2, "end_date": "2026-12-03 00:00:00"}}}])"));
    (void)now;
    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    // The number shown counts both presents, while the list leaves out the one that ends now.
    EXPECT_EQ(text(box->receiveLayer(), "info.now_count"), "2");
    ASSERT_NE(table(box), nullptr);
    EXPECT_EQ(table(box)->rows().size(), 1u);
    // Part days are cut off: 36 hours are 1.5 days and read as 1.
    EXPECT_EQ(text(cell(table(box), 0), "frame02_1.remaining_days"), "1") << "1.5 days left read 1";
}

TEST_F(PresentTest, AnEmptyTableReplyOpensTheEmptyBox) {
    ASSERT_TRUE(server->script(BaseUserData::kGetUserDataFileName, R"([{"result": {}}])"));
    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    // An empty reply makes no table at all. The receive button is hidden, and the empty picture
    // with its text stands in its place.
    EXPECT_EQ(table(box), nullptr);
    EXPECT_FALSE(shown(box->receiveLayer(), "receive_btn"));
    EXPECT_TRUE(shown(box->receiveLayer(), "frame.card_7_2"));
    EXPECT_TRUE(shown(box->receiveLayer(), "frame.bese_specification_font01_3"));
}

TEST_F(PresentTest, TwentyThreePresentsShowTenAtATimeWithoutTheRowsJumping) {
    play("presents");
    PresentScene* box = openBox();
    PresentReceiveTableView* view = table(box);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rows().size(), 23u);
    // Ten rows and the "more" cell below them, while rows() holds all 23 from the start.
    EXPECT_EQ(view->numberOfCellsInTableView(view), 11u);
    EXPECT_TRUE(shown(cell(view, 0), "frame02_1"));
    EXPECT_EQ(text(cell(view, 0), "frame02_1.Image_1_0.count"), "12,000枚");
    EXPECT_EQ(text(box->receiveLayer(), "info.now_count"), "23");
    shootShop("present-box");
    // The first press shows 20 rows and keeps the "more" cell, 21 cells. The second reaches all 23
    // and the cell goes.
    for (const auto& [shownRows, cells] : std::vector<std::pair<int, size_t>>{{20, 21}, {23, 23}}) {
        const float before = view->contentOffset().y;
        const int wasShown = view->shownCount();
        view->onPushedMoreButton();
        EXPECT_EQ(view->shownCount(), shownRows);
        EXPECT_EQ(view->numberOfCellsInTableView(view), cells);
        // The growth in cells, not in rows: 20 - 10 = 10 at first, then 23 - 20 - 1 = 2, because
        // the vanished "more" cell gives up its place.
        const int added = shownRows - wasShown - (view->hasMoreCell() ? 0 : 1);
        // New cells are added below, so the offset drops by their height for the visible rows to
        // stay where they are. It is held at the minimum, the list's top.
        EXPECT_FLOAT_EQ(view->contentOffset().y,
                        std::max(before - view->cellSizeForTable(view).height * added, view->minContainerOffset().y));
    }
    EXPECT_FALSE(view->hasMoreCell());
}

TEST_F(PresentTest, OverTheBoxSizeTheCountIsRedAndTheEarliestAreMarked) {
    const long start = datatestAt(2026, 12, 2, 0);
    // The box size is 200: with 205 presents the 5 that end first are marked, and exactly 200 is
    // not yet over.
    for (const auto& [count, marked] : std::vector<std::pair<int, int>>{{205, 5}, {200, 0}}) {
        ASSERT_TRUE(server->script(BaseUserData::kGetUserDataFileName,
                                   "[{\"result\": " + presentTable(count, start) + "}]"));
        PresentScene* box = openBox();
        ASSERT_NE(box, nullptr);
        auto* label = box->receiveLayer()->searchChild<engine::ui::Text>("info.now_count");
        ASSERT_NE(label, nullptr);
        // The green part tells the two colours apart: 0 in the red, 255 in the usual one.
        EXPECT_EQ(label->textColor().g, marked ? 0 : 255) << count;
        PresentReceiveTableView* view = table(box);
        ASSERT_NE(view, nullptr);
        // Seven rows are read so that the check passes the fifth and sees where the marks stop.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(shown(cell(view, i), "frame02_1.bese_specification_frame04_4"), i < marked) << count << " row " << i;
        }
        if (count == 205) {
            // The list's end: the last rows and the "more" cell, under the red count.
            view->setContentOffset({0, 0}, false);
            frames.step();
            EXPECT_TRUE(shown(cell(view, 10), "more_btn"));
            shootShop("present-box-over");
        }
        // Leaving the screen drops the table, so the next round's box fetches its own scripted
        // reply.
        openScreen<HomeScene>(HomeScene::kScreenName, [](HomeScene* home) { return home->view(); });
    }
}

TEST_F(PresentTest, ReceivingOneOpensTheSinglePopupAndAllTheListPopup) {
    play("presents");
    PresentScene* box = openBox();
    PresentReceiveTableView* view = table(box);
    ASSERT_NE(view, nullptr);
    // Taken before the request, as the reply changes the money and only the difference of 12,000
    // is known.
    const int money = UserData::getInstance()->getValue()->getGameMoney();
    tap(cell(view, 0), "frame02_1.Button_1");
    ASSERT_TRUE(stepUntil([box] { return box->singlePopup() && box->singlePopup()->isOpen(); }));
    EXPECT_EQ(sent(kReceive).at("present_unique_id").asInt(), 6701);
    EXPECT_EQ(text(box->singlePopup(), "Popup.Info.Num"), "12000枚") << "no separator";
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), money + 12000);
    EXPECT_EQ(view->rows().size(), 22u);
    EXPECT_EQ(text(box->receiveLayer(), "info.now_count"), "22");
    // The popup gets time to finish opening before its button is tapped, and time to close before
    // the next request.
    settle();
    tap(box->singlePopup(), "CloseBtn");
    settle();

    box->receiveLayer()->onPushedReceiveButton();
    ASSERT_TRUE(stepUntil([box] { return box->multiplePopup() && box->multiplePopup()->isOpen(); }));
    // Receiving everything removes the table itself, so this is null and view, taken earlier, must
    // not be used from here on.
    EXPECT_EQ(table(box), nullptr) << "the last row received shows the empty box";
    EXPECT_TRUE(shown(box->receiveLayer(), "frame.card_7_2"));
    EXPECT_FALSE(shown(box->receiveLayer(), "receive_btn"));
    settle();
    shootShop("present-received-list");
}

TEST_F(PresentTest, TheListPopupSumsOneNameAndShowsItsWarningWhenSkipped) {
    // Neither reply deletes a present, so the box keeps its rows and the button can be pushed
    // twice. The first names three sources, the second just one but with is_skipped set.
    ASSERT_TRUE(server->script(kReceive, R"([{"result": {"deleted_present_ids": [], "user_updates": {},
        "result_view_sources": ["0:100", "0:200", "0:300"], "is_skipped": false}},
        {"result": {"deleted_present_ids": [], "user_updates": {}, "result_view_sources": ["0:100"],
        "is_skipped": true}}])"));
    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    box->receiveLayer()->onPushedReceiveButton();
    ASSERT_TRUE(stepUntil([box] { return box->multiplePopup() && box->multiplePopup()->isOpen(); }));
    ASSERT_NE(box->multiplePopup()->listView(), nullptr);
    EXPECT_NE(box->multiplePopup()->listView()->itemAt(0), nullptr);
    // Sources of one name are added up: 100 + 200 + 300 give a single line of 600.
    EXPECT_EQ(box->multiplePopup()->listView()->itemAt(1), nullptr) << "three gold strings make one line";
    auto* num = box->multiplePopup()->listView()->itemAt(0)->childByName<engine::ui::Text>("Num");
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->string(), "600枚");
    EXPECT_EQ(text(box->multiplePopup(), "Popup.Msg"), PresentScene::kMultipleMessage);
    EXPECT_FALSE(shown(box->multiplePopup(), "Popup.Warning"));
    settle();
    tap(box->multiplePopup(), "CloseBtn");
    // Without this the popup could still count as open, and the second wait would end before the
    // second reply.
    settle();
    box->receiveLayer()->onPushedReceiveButton();
    ASSERT_TRUE(stepUntil([box] { return box->multiplePopup()->isOpen(); }));
    EXPECT_TRUE(shown(box->multiplePopup(), "Popup.Warning")) << "one string, skipped: the list and its warning";
    // A lone source does not lead to the single popup here, as that has not been made at all.
    EXPECT_EQ(box->singlePopup(), nullptr);
}

TEST_F(PresentTest, ARefusalOrAnErrorCodeChangesNothing) {
    play("presents");
    // The refusal comes inside an ordinary result, with its own message, unlike the reply with a
    // code in the next test.
    ASSERT_TRUE(server->script(kReceive, R"([{"result": {"failure": {"message": "だめです"}}}])"));
    PresentScene* box = openBox();
    const int money = UserData::getInstance()->getValue()->getGameMoney();
    box->receiveLayer()->onPushedReceiveButton();
    ErrorMessagePopup* popup = nullptr;
    // The predicate also stores the popup it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (popup = childOf<ErrorMessagePopup>(box)) != nullptr; }));
    EXPECT_EQ(text(popup, "background.text"), "だめです");
    EXPECT_EQ(UserPresent::_instance->getValueMax(), 23);
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), money);
    // The loading layer has to go after a refusal too, or it would stay over the box.
    EXPECT_EQ(box->loadingLayer(), nullptr);
}

TEST_F(PresentTest, AScriptedErrorCodeChangesNoTable) {
    play("presents");
    ASSERT_TRUE(server->script(kReceive, R"([{"code": 3}])"));
    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    const int money = UserData::getInstance()->getValue()->getGameMoney();
    box->receiveLayer()->onPushedReceiveButton();
    UnexpectedErrorPopup* error = nullptr;
    // A code opens the general error popup, not the one that carries a server message.
    ASSERT_TRUE(stepUntil([&] { return (error = childOf<UnexpectedErrorPopup>(box)) != nullptr; }));
    // Gives a late change to the rows or the money time to show before they are compared.
    settle(0.4f);
    EXPECT_EQ(UserPresent::_instance->getValueMax(), 23);
    // The rows on screen are checked besides the stored table, as the two could drift apart.
    EXPECT_EQ(table(box)->rows().size(), 23u);
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), money);
    EXPECT_EQ(box->multiplePopup(), nullptr);
    EXPECT_EQ(box->singlePopup(), nullptr);
}

TEST_F(PresentTest, TheHistoryListsTheNewestFirstAndTheBackKeySlidesBack) {
    play("presents");
    // Local times, as the cells show them.
    const long march = datatestAt(2015, 3, 4, 9) + 5 * 60;
    const long december = datatestAt(2015, 12, 31, 23) + 59 * 60;
    // The older entry comes first in the reply, so the newest can be on top only if the layer
    // sorts. insert_date is a number of seconds, where a present's end_date is text.
    ASSERT_TRUE(server->script(PresentHistoryLayer::kHistoryPath,
        R"([{"result": {"a": {"kind": 0, "value1": 12000, "value2": 0, "comment": "お届け物", "insert_date": )" +
        std::to_string(march) + R"(}, "b": {"kind": 8, "value1": 8, "value2": 3, "comment": "イベント報酬", "insert_date": )" +
        std::to_string(december) + "}}}]"));
    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    tap(box->layout(), "transition_btn");
    // All three are needed: the layer, then its table once the reply is in, and the end of the
    // slide, during which positions still move.
    ASSERT_TRUE(stepUntil([box] { return box->historyLayer() && box->historyLayer()->tableView() && !box->isSliding(); }));
    EXPECT_EQ(text(box->layout(), "transition_btn.text"), PresentScene::kListTitle);
    {
        // Both lines of the button's two-line title stand in its middle.
        engine::Node* button = box->layout()->searchChild("transition_btn");
        engine::Node* title = box->layout()->searchChild("transition_btn.text");
        engine::Label* letters = nullptr;
        // The first label among the title's children holds the letters; a missing title gives an
        // empty list and fails at the assertion below.
        for (engine::Node* child : title ? title->children() : std::vector<engine::Node*>{}) {
            letters = letters ? letters : dynamic_cast<engine::Label*>(child);
        }
        ASSERT_NE(letters, nullptr);
        const float middle = support::TouchInjector::centreOnScreen(button).x;
        // Letters are counted over the whole text: five in the first line, 0 to 4, the line break
        // at 5, then 6 and 7. The middle of a line is halfway between its first and last letter.
        auto lineMiddle = [letters](int first, int last) {
            const engine::Sprite* a = letters->letter(first);
            const engine::Sprite* b = letters->letter(last);
            // A missing letter gives -1, which is no plausible middle, so the comparison fails
            // instead of reading null.
            if (!a || !b) return -1.0f;
            return (support::TouchInjector::centreOnScreen(a).x + support::TouchInjector::centreOnScreen(b).x) / 2;
        };
        EXPECT_NEAR(lineMiddle(0, 4), middle, 2) << "未受け取り";
        EXPECT_NEAR(lineMiddle(6, 7), middle, 2) << "一覧";
    }
    PresentHistoryLayer* history = box->historyLayer();
    ASSERT_EQ(history->rows().size(), 2u);
    engine::ui::TableView* view = history->tableView();
    // Bottom-up fill: the last cell index is the top row.
    CSLoaderEx* top = cell(view, 1);
    CSLoaderEx* below = cell(view, 0);
    // The year has two digits and the minutes are padded, but month, day and hour are not: 15/3/4
    // and 9:05.
    EXPECT_EQ(text(top, "Frame.Date"), "15/12/31\n23:59");
    EXPECT_EQ(text(below, "Frame.Date"), "15/3/4\n9:05");
    EXPECT_EQ(text(below, "Frame.Title.Num"), "12000枚");
    EXPECT_FALSE(shown(history, "frame.card_7_2"));
    settle();
    shootShop("present-history");
    touches.back();
    ASSERT_TRUE(stepUntil([box] { return box->receiveLayer() && !box->isSliding(); }));
    // The history layer is removed once it has slid out, so a later visit makes a new one.
    EXPECT_EQ(box->historyLayer(), nullptr);
    EXPECT_EQ(runningScreen<PresentScene>(), box) << "the back key slides back instead of leaving";
}

TEST_F(PresentTest, AnEmptyHistoryKeepsTheEmptyPicture) {
    PresentScene* box = openBox();
    ASSERT_NE(box, nullptr);
    box->onPushedTransitionButton();
    // Here there is no table to wait for, so the loading layer's end marks the reply. Checking
    // earlier would find a null table whatever the reply held.
    ASSERT_TRUE(stepUntil([box] { return box->historyLayer() && !box->isSliding() && !box->loadingLayer(); }));
    EXPECT_EQ(box->historyLayer()->tableView(), nullptr);
    EXPECT_TRUE(shown(box->historyLayer(), "frame.card_7_2"));
    EXPECT_TRUE(shown(box->historyLayer(), "frame.Text_1"));
}

}  // namespace
