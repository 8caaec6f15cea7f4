/*
 * Runs the action point recovery popup against the local game server and follows one recovery from
 * the tap to the request, the reply, the user tables, the header event and the closing of the
 * popup. Tests about the layout load their own item and stone tables before they open the popup.
 * The others rely on the starting account, which their checks show as 20 action points, 10 full
 * tickets and 120 stones. Replies are either scripted for one path or worked out by the server
 * itself.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/user/QuestFlowProvider.h"
#include "engine/CustomListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/PopUpStoryActptMax.h"
#include "quest/QuestScreens.h"
#include "frame/Header.h"
#include "popup/NoticeScreens.h"

namespace {

using namespace questtest;

// The fixture's tickets: the full recovery is item 1, the half recovery item 15.
constexpr int kFull = 1;
constexpr int kHalf = 15;

// A count of zero leaves the row out altogether, so "no ticket" is tested as a missing record and
// not as a record whose num is 0.
ValueMap items(int full, int half) {
    std::vector<ValueMap> list;
    if (full) list.push_back(row({{"item_id", Value(kFull)}, {"num", Value(full)}}));
    if (half) list.push_back(row({{"item_id", Value(kHalf)}, {"num", Value(half)}}));
    return rows(list);
}

// Replaces the whole user table with a single record, so fields other than these two do not carry
// over from the account.
void setStones(int stones) {
    popuptest::load<UserData>(ValueMap{{"1", Value(row({{"real_money_point", Value(stones)}, {"character_max", Value(100)}}))}});
}

class ActptPopupTest : public QuestServerTest {
protected:
    void SetUp() override {
        QuestServerTest::SetUp();
        headerUpdates = 0;
        // The callback captures this fixture, so TearDown has to remove the listener before the
        // fixture is destroyed.
        listener = engine::Director::shared().eventDispatcher().addCustomListener(
            Header::kEventUpdate, [this](engine::CustomEvent*) { ++headerUpdates; }, 1);
    }
    void TearDown() override {
        engine::Director::shared().eventDispatcher().removeListener(listener);
        QuestServerTest::TearDown();
    }
    PopUpStoryActpt* open() {
        PopUpStoryActpt* popup = PopUpStoryActpt::create();
        EXPECT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    std::string text(CSLoaderEx* popup, const std::string& path) {
        auto* label = popup->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
    // Red is the popup's own colour for a shortage. A missing label also answers false, so the
    // count's text is checked beside it.
    bool red(CSLoaderEx* popup, const std::string& path) {
        auto* label = popup->searchChild<engine::ui::Text>(path);
        return label && label->textColor() == PopUpStoryActpt::kShortColor;
    }
    bool visible(CSLoaderEx* popup, const std::string& path) {
        engine::Node* node = popup->searchChild(path);
        return node && node->isVisible();
    }
    bool enabled(CSLoaderEx* popup, const std::string& path) {
        auto* button = popup->searchChild<engine::ui::Button>(path);
        return button && button->isEnabled();
    }
    // Reads the live user table and not the popup's label, which lets a test tell a changed record
    // from a changed figure on the screen.
    int held(int itemId) { return UserItem::getOrCreate()->getValueFromPrimaryKey(itemId)->getNum(); }
    int actpt() { return UserStatus::getOrCreate()->getValue()->getActpt(); }

    engine::CustomListener* listener = nullptr;
    int headerUpdates = 0;
};

TEST_F(ActptPopupTest, TheFullRecoveryRowShowsTheTicketTheStonesOrTheShop) {
    // The ticket comes before the stones, and the stones before the shop. With 4 tickets and 120
    // stones the count is "4"; with no ticket it is "120" and the button's text changes from use
    // to recover; with neither, a red "0" stands beside the shop button.
    struct Case {
        const char* name;
        int full;
        int stones;
        bool button1;
        bool shop;
        bool stoneText;
        std::string count;
        bool countRed;
    } cases[] = {
        {"a full ticket", 4, 120, true, false, false, "4", false},
        {"no ticket, stones", 0, 120, true, false, true, "120", false},
        {"no ticket, no stones", 0, 0, false, true, true, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The half tickets stay at 2 in every case, so that only the first row's inputs vary. Both
        // tables must be in place before the popup opens and shows them.
        popuptest::load<UserItem>(items(c.full, 2));
        setStones(c.stones);
        PopUpStoryActpt* popup = open();
        ASSERT_NE(popup, nullptr);
        frames.stepSeconds(0.6f);
        EXPECT_EQ(visible(popup, "add_button1"), c.button1);
        EXPECT_EQ(visible(popup, "shop_button"), c.shop);
        EXPECT_EQ(visible(popup, "background.item_text3"), c.stoneText);
        EXPECT_EQ(visible(popup, "background.item_text1"), c.full > 0);
        EXPECT_EQ(text(popup, "background.have_data1.number"), c.count);
        EXPECT_EQ(red(popup, "background.have_data1.number"), c.countRed);
        if (c.button1) {
            EXPECT_EQ(text(popup, "add_button1.text"), c.full > 0 ? "使用" : "回復");
        }
        popup->removeFromParent();
    }
}

TEST_F(ActptPopupTest, WithoutAHalfTicketItsCountIsARedZeroAndItsButtonIsOff) {
    popuptest::load<UserItem>(items(1, 0));
    PopUpStoryActpt* popup = open();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(text(popup, "background.have_data2.number"), "0");
    EXPECT_TRUE(red(popup, "background.have_data2.number"));
    EXPECT_FALSE(enabled(popup, "add_button2"));
    // tapButton fails if the button is not there, so the check above cannot pass merely because
    // the button is missing. The tap itself must send nothing.
    tapButton(popup, "add_button2");
    frames.step(3);
    EXPECT_TRUE(server->received(PopUpStoryActpt::kRecoverPath).empty());
}

TEST_F(ActptPopupTest, TheHalfTicketPostsType1AndTheReplyUpdatesStatusItemsAndHeaderThenCloses) {
    // Starting from 3 of 30, the scripted reply's 18 is 3 plus half of the maximum, 15. It differs
    // from the account's usual 20, so the check proves that the reply was applied.
    setActionPoints(3, 30);
    popuptest::load<UserItem>(items(2, 5));
    ASSERT_TRUE(server->script(PopUpStoryActpt::kRecoverPath, R"([{"result": {
        "user_status": {"actpt": 18, "actpt_max": 30},
        "user_item": {"1": {"item_id": 1, "num": 2}, "2": {"item_id": 15, "num": 4}}}}])"));
    // The handle keeps the popup readable after it has closed, for the isOpen check at the end.
    engine::Handle<PopUpStoryActpt> popup(open());
    EXPECT_EQ(text(popup.get(), "background.have_data2.number"), "5");
    tapButton(popup.get(), "add_button2");
    ASSERT_TRUE(waitForIdle());
    frames.step(2);
    ASSERT_EQ(server->received(PopUpStoryActpt::kRecoverPath).size(), 1u);
    EXPECT_EQ(sent(PopUpStoryActpt::kRecoverPath)["type"].asInt(), 1);
    EXPECT_EQ(actpt(), 18);
    EXPECT_EQ(held(kHalf), 4);
    EXPECT_EQ(UserData::getOrCreate()->getValue()->getRealMoneyPoint(), 120) << "a reply without \"user_data\" keeps it";
    // One reply changes both the status and the items, yet the header must be told once.
    EXPECT_EQ(headerUpdates, 1);
    frames.stepSeconds(0.8f);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ActptPopupTest, TheFullButtonPostsNoTypeAndSpendsATicket) {
    engine::Handle<PopUpStoryActpt> popup(open());
    tapButton(popup.get(), "add_button1");
    ASSERT_TRUE(waitForIdle());
    frames.step(2);
    ASSERT_EQ(server->received(PopUpStoryActpt::kRecoverPath).size(), 1u);
    // The full recovery is marked by leaving "type" out of the request, while the half recovery
    // sends 1.
    EXPECT_FALSE(sent(PopUpStoryActpt::kRecoverPath).count("type"));
    // No reply is scripted here, so the server works from its own records: the points rise from 20
    // to 50, one of ten tickets goes, and the stones are untouched because a ticket was held.
    EXPECT_EQ(actpt(), 50);
    EXPECT_EQ(held(kFull), 9);
    EXPECT_EQ(UserData::getOrCreate()->getValue()->getRealMoneyPoint(), 120);
}

TEST_F(ActptPopupTest, AFailedTransportKeepsThePopupAndItsFiguresUntilTheRetrySucceeds) {
    // The script holds one reply, so the first request fails with 500 and the retry gets the
    // server's normal answer.
    ASSERT_TRUE(server->script(PopUpStoryActpt::kRecoverPath, R"([{"http": 500}])"));
    engine::Handle<PopUpStoryActpt> popup(open());
    tapButton(popup.get(), "add_button1");
    // Waits for the failed state by name, since merely leaving the busy state would also be true
    // of a success.
    ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }));
    frames.stepSeconds(0.5f);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup.get(), "background.have_data1.number"), "10");
    EXPECT_EQ(actpt(), 20);
    EXPECT_EQ(held(kFull), 10);
    auto* error = dynamic_cast<CSPopup*>(scene->childByName("HttpConnectErrorPopUp"));
    ASSERT_NE(error, nullptr);
    tapButton(error, "button_retry");
    ASSERT_TRUE(waitForIdle());
    frames.stepSeconds(0.8f);
    // Two requests arrived but one ticket was spent, so the failed attempt cost nothing.
    EXPECT_EQ(server->received(PopUpStoryActpt::kRecoverPath).size(), 2u);
    EXPECT_EQ(actpt(), 50);
    EXPECT_EQ(held(kFull), 9);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ActptPopupTest, AMaintenanceCodeOrAReplyWithoutTheStatusChangesNoTable) {
    const char* replies[] = {R"([{"code": 6, "message": "メンテナンス中"}])", R"([{"result": {"user_item": {}}}])"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        // Each reply starts from fresh server records, without requests or scripts left from the
        // reply before.
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(server->script(PopUpStoryActpt::kRecoverPath, reply));
        const int failures = HttpClientEx::getInstance()->reportedFailureCount();
        engine::Handle<PopUpStoryActpt> popup(open());
        tapButton(popup.get(), "add_button1");
        ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; }));
        frames.step(3);
        EXPECT_EQ(actpt(), 20);
        EXPECT_EQ(held(kFull), 10);
        // The second reply carries an empty "user_item". If it were applied although the status is
        // missing, the two item rows would be lost.
        EXPECT_EQ(UserItem::getOrCreate()->getValueMax(), 2);
        EXPECT_EQ(headerUpdates, 0);
        EXPECT_TRUE(popup->isOpen());
        (void)failures;
        popup->removeFromParent();
        // Which error popup appears depends on the reply, so both names are tried, and whichever
        // is found is removed before the next round.
        for (const char* name : {"MaintenancePopup", "UnexpectedErrorPopup"}) {
            if (engine::Node* shown = scene->childByName(name)) shown->removeFromParent();
        }
        // A new client gives the next reply a clean request state in place of the one this failure
        // left.
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
    }
}

TEST_F(ActptPopupTest, TheMaximumPopupClosesAndTheHeaderPopupFindsTheRecoveryByName) {
    auto* max = PopUpStoryActptMax::create();
    ASSERT_NE(max, nullptr);
    scene->addChild(max);
    max->open();
    tapButton(max, "close_button");
    frames.stepSeconds(0.8f);
    EXPECT_FALSE(max->isOpen());

    installQuestScreens();
    // The popup is made through the factory by its registered name, which is how a caller can open
    // it without including its class.
    EXPECT_NE(dynamic_cast<PopUpStoryActpt*>(SceneFactory::createPopup(NoticeScreens::kStoryActpt)), nullptr);
    // These hooks are static and would stay set for later tests, so they are cleared here.
    QuestFlowProvider::install(nullptr);
    StoryManager::setConversationSceneMaker({});
}

}  // namespace
