/*
 * Plays out what follows a lost battle: the offer to continue, its payment by ticket or stones,
 * the store for a player who holds neither, and the ways out to the next turn or to the game's
 * end. A test sets up holdings, loses the fixture quest, then taps buttons through the touch
 * injector and steps frames, since popups and phases change over time. Popups are looked up on the
 * battle scene again after each step, because they replace one another there. Tests on the server
 * fixture also check which requests arrived and what the replies changed in the user tables.
 * Purchases touch process-wide services, which the teardown resets before the scene goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneBFixture.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/PopupContinue.h"
#include "battle/view/PopupContinueDenial.h"
#include "battle/view/PopupStore.h"
#include "battle/view/PopupStoreCellNode.h"
#include "battle/view/PopupStoreEnd.h"
#include "battle/view/PopupStoreTableView.h"
#include "battle/view/ResurrectionLWF.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "java/QfnIABService.h"
#include "lib/NativeEntryPoints.h"
#include "lib/StoreService.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"
#include "ui/LWFNodeEx.h"
#include "ui/RegistManager.h"

namespace {

using namespace battlescenetest;
using S = BattleMainScene;
using T = BattleBase;

// The hopeless quest that allows continues: the fixture accounts "continue-ticket" (one ticket,
// 1,500 stones), "continue-stones" (1,500 stones) and "continue-store" (neither) lose it.
constexpr int kQuest = 4010;
constexpr const char* kEnemies = "2:99,2:99";

// The base is a parameter so that the same helpers serve battles with and without a server.
// Members of a base that depends on the parameter are not found by their bare names, hence the
// using declaration and the this-> below.
template <class Base>
class BattleContinueTestOf : public PhaseLogTestOf<Base> {
protected:
    using PhaseLogTestOf<Base>::frames;
    // Filled by lose(). It does not keep the battle alive, so it is good only while the battle
    // stands in the scene.
    BattleMainScene* battle = nullptr;
    support::TouchInjector input;

    void TearDown() override {
        // The services go before the queue is run and the queue before the base teardown, so that
        // no task waiting for the main thread is left over for the next test.
        qfn::StoreService::destroyInstance();
        qfn::NativeEntryPoints::uninstall();
        java::QfnIABService::resetSimulation();
        engine::MainThreadQueue::shared().runPending();
        PhaseLogTestOf<Base>::TearDown();
    }
    // The account's items and stones, and its uuid on the requests.
    void play(const std::string& account) {
        // The leading ../ steps out of the folder the fixture tables are read from, to the
        // accounts beside it.
        const std::string tables = "../accounts/" + account + "/tables/";
        popuptest::load<UserItem>(popuptest::fixtureTable(tables + "user_item.json"));
        popuptest::load<UserData>(popuptest::fixtureTable(tables + "user_data.json"));
        RegistManager::getOrCreate()->useAccountInMemory("fixture-" + account);
    }
    // Writes the holdings straight into the user tables. Call it before lose(), as the offer is
    // made from what is held by then.
    void hold(int tickets, int stones) {
        UserItem* items = UserItem::getInstance();
        const int ticket = TicketItemIdIni::getOrCreate()->getContinue();
        // An account without a row for the ticket has nothing for setNum to change, so a row is
        // added. For zero tickets a missing row already says the same, and none is made.
        if (!items->setNum(ticket, tickets) && tickets > 0) {
            items->setValue(ticket, engine::ValueMap{{"item_id", Value(ticket)}, {"num", Value(tickets)}, {"own_id", Value(1001)}});
        }
        UserData::getInstance()->getValue()->setRealMoneyPoint(stones);
    }
    // The battle lost: its loss installed, the offer open.
    void lose() {
        battle = this->battleOf(kQuest, kEnemies);
        // A fatal assertion returns from this helper alone. The calling test runs on after it and
        // has to check what it needs.
        ASSERT_NE(battle, nullptr);
        ASSERT_TRUE(BattleManager::getOrCreate()->getContinueEnabled());
        // The opening's timers would go on to the first wave: the battle is lost at once.
        battle->stopAllActions();
        // Without a state no phase starts while the frames below pass. The actions are stopped
        // once more after them, so that nothing begun meanwhile moves the scene on before the loss
        // is set.
        battle->setSceneState(nullptr);
        frames.step(16);  // past the back key's first half second
        battle->stopAllActions();
        battle->setSceneState(&S::resultLoseInit);
        ASSERT_TRUE(this->stepUntilPhase("resultContinue"));
        // The popup needs this time to finish opening. Until then isOpen() and its buttons cannot
        // be relied on.
        frames.stepSeconds(0.8f);
    }
    // The offer, the store and the store's end popup take turns under one tag, so the cast tells
    // them apart: it gives null when another of them, or nothing, is there. The denial has a tag
    // of its own because it exists beside the offer.
    PopupContinue* offer() const { return dynamic_cast<PopupContinue*>(battle->childByTag(S::kPopupTag)); }
    PopupContinueDenial* denial() const {
        return dynamic_cast<PopupContinueDenial*>(battle->childByTag(S::kDenialPopupTag));
    }
    PopupStore* store() const { return dynamic_cast<PopupStore*>(battle->childByTag(S::kPopupTag)); }
    PopupStoreEnd* storeEnd() const { return dynamic_cast<PopupStoreEnd*>(battle->childByTag(S::kPopupTag)); }
    void tap(CSLoaderEx* popup, const std::string& button) {
        ASSERT_NE(popup, nullptr) << button;
        // The popup is used only before the frames are stepped, since the tap may take it out of
        // the scene. Callers therefore fetch it again afterwards.
        engine::Node* node = popup->searchChild(button);
        ASSERT_NE(node, nullptr) << button;
        input.tapNode(node);
        frames.stepSeconds(0.8f);
    }
    static std::string text(CSLoaderEx* node, const std::string& path) {
        auto* label = node ? node->searchChild<engine::ui::Text>(path) : nullptr;
        return label ? label->string() : "<none>";
    }
    int stones() const { return UserData::getInstance()->getValue()->getRealMoneyPoint(); }
};

using BattleContinueTest = BattleContinueTestOf<BattleSceneTest>;

// What the player holds, and the offer expected for it. The number is text because the label
// groups its digits: 1500 stones must read "1,500".
struct OfferCase {
    int tickets;
    int stones;
    int type;
    const char* number;
};

TEST_F(BattleContinueTest, TheOfferIsPaidWithWhatThePlayerHolds) {
    // A ticket goes before stones, so 1 ticket with 5,000 stones still offers the ticket. One
    // stone is enough for the stone offer, and only a player with neither is sent to the store.
    // The label counts whichever of them pays.
    const OfferCase cases[] = {
        {1, 5000, PopupContinue::kTypeTicket, "1"},
        {3, 0, PopupContinue::kTypeTicket, "3"},
        {0, 1, PopupContinue::kTypeStone, "1"},
        {0, 1500, PopupContinue::kTypeStone, "1,500"},
        {0, 0, PopupContinue::kTypeStore, "0"},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.stones) + " stones");
        hold(c.tickets, c.stones);
        // Each round starts with an empty log, so its phases are not mixed with those of the round
        // before.
        phases.clear();
        lose();
        ASSERT_NE(offer(), nullptr);
        EXPECT_TRUE(offer()->isOpen());
        EXPECT_EQ(offer()->getType(), c.type);
        EXPECT_EQ(text(offer(), PopupContinue::kNumberLabel), c.number);
        ASSERT_NE(denial(), nullptr);
        EXPECT_FALSE(denial()->isOpen());
        // The next round builds a battle of its own, so this one leaves the scene first.
        battle->removeFromParent();
    }
}

TEST_F(BattleContinueTest, DecliningAsksAgainAndConfirmingEndsTheGame) {
    hold(1, 0);
    lose();
    tap(offer(), PopupContinue::kDeclineButton);
    // Declining closes the offer but leaves it in the scene, which is what lets a cancel open it
    // again. Both popups are gone only after the denial is confirmed.
    EXPECT_FALSE(offer()->isOpen());
    ASSERT_TRUE(denial()->isOpen());
    tap(denial(), PopupContinueDenial::kCancelButton);
    EXPECT_TRUE(offer()->isOpen());
    EXPECT_FALSE(denial()->isOpen());
    // The back key declines as the button does, and on the confirmation it cancels.
    input.back();
    frames.stepSeconds(0.8f);
    ASSERT_TRUE(denial()->isOpen());
    input.back();
    frames.stepSeconds(0.8f);
    ASSERT_TRUE(offer()->isOpen());
    tap(offer(), PopupContinue::kDeclineButton);
    tap(denial(), PopupContinueDenial::kDecideButton);
    EXPECT_TRUE(saw("resultGameOver"));
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(battle->childByTag(S::kDenialPopupTag), nullptr);
}

TEST_F(BattleContinueTest, AnEmptyDecideOnlyCloses) {
    // The callback is null here: the button has nothing to call, yet the popup must still close.
    PopupContinue* popup = PopupContinue::create(PopupContinue::kTypeTicket, 2, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupContinue::create(3, 0, [] {}), nullptr) << "no layout for another type";
    scene->addChild(popup);
    popup->open();
    frames.stepSeconds(0.8f);
    tap(popup, PopupContinue::kDecideButton);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(BattleContinueTest, TheStoreListsThePacksFromTheTopAndShowsTheirTexts) {
    // The scene hands the server's packs over reversed: A, B, C arrive as C, B, A.
    const PopupStoreData::DataSetList reply = {{1, "A", 1, 120, "stone_001"},
                                               {2, "B\nline", 5000, 1200, "stone_010"},
                                               {3, "C", 10, 9800, "stone_5000"}};
    const PopupStoreData::DataSetList reversed(reply.rbegin(), reply.rend());
    PopupStore* popup = PopupStore::create(reversed, [] {}, scene);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    frames.stepSeconds(0.8f);
    PopupStoreTableView* table = popup->getTableView();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->numberOfCellsInTableView(table), 3u);
    std::vector<std::string> rows;
    for (size_t i = 0; i < 3; ++i) {
        engine::ui::TableCell* cell = table->cellAtIndex(i);
        ASSERT_NE(cell, nullptr) << i;
        auto* row = cell->childByName<PopupStoreCellNode>(PopupStoreTableView::kCellNodeName);
        ASSERT_NE(row, nullptr);
        rows.push_back(text(row, PopupStoreCellNode::kMessageLabel));
        if (i == 1) {
            // Stones are grouped and prices are not. The price literal holds a single backslash
            // before its digits.
            EXPECT_EQ(text(row, PopupStoreCellNode::kStonesLabel), "5,000");
            EXPECT_EQ(text(row, PopupStoreCellNode::kPriceLabel), "\\1200") << "no thousands separator";
        }
    }
    // The list went in as C, B, A and the rows read A, B, C: the first cell shows the last entry,
    // which brings back the server's order.
    EXPECT_EQ(rows, (std::vector<std::string>{"A", "B\nline", "C"}));
    // y grows upwards, so the row on top has the larger value.
    EXPECT_GT(table->cellAtIndex(0)->positionY(), table->cellAtIndex(2)->positionY()) << "the first row on top";
    // Nothing to sell, or nobody to hear the close: no store.
    EXPECT_EQ(PopupStore::create({}, [] {}, scene), nullptr);
    EXPECT_EQ(PopupStore::create(reply, nullptr, scene), nullptr);
    // A grant of zero or fewer stones has nothing to announce, and create() returns null for it.
    EXPECT_EQ(PopupStoreEnd::create(0, [] {}), nullptr);
    EXPECT_EQ(PopupStoreEnd::create(-3, [] {}), nullptr);
}

TEST_F(BattleContinueTest, ThePackListReadsTheServersTexts) {
    // The pack list is JSON text inside the reply and is parsed on its own. In this raw literal
    // the doubled backslash is JSON's escape for one, so the parsed message holds a backslash and
    // an n, which the reader turns into a line break. The points come once as a number and once as
    // the text "7", and both must be read as numbers.
    const std::string purchase =
        R"([{"id":1,"msg":"a\\nb","point":3,"price":120,"product":"p1"},{"id":2,"msg":"c","point":"7","price":240,"product":"p2"}])";
    const auto packs = S::readPurchaseData({{"success", Value(true)}, {"purchase", Value(purchase)}});
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].message, "a\nb") << "backslash-n breaks the line";
    EXPECT_EQ(packs[0].productId, "p1");
    EXPECT_EQ(packs[1].stones, 7);
    EXPECT_EQ(packs[1].price, 240);
    // Message boxes pile up in the application, so counts are compared with a starting value. A
    // reply without success is an ordinary empty answer and adds no box, while a list that cannot
    // be parsed adds exactly one.
    const size_t boxes = engine::Application::shared().messageBoxes().size();
    EXPECT_TRUE(S::readPurchaseData({{"success", Value(false)}, {"purchase", Value(purchase)}}).empty());
    EXPECT_EQ(engine::Application::shared().messageBoxes().size(), boxes);
    EXPECT_TRUE(S::readPurchaseData({{"success", Value(true)}, {"purchase", Value("[{")}}).empty());
    ASSERT_EQ(engine::Application::shared().messageBoxes().size(), boxes + 1);
    EXPECT_EQ(engine::Application::shared().messageBoxes().back().title, S::kJsonErrorTitle);
}

TEST_F(BattleContinueTest, TheBillingUrlsFollowTheApisSchemeAndHost) {
    auto& settings = engine::Settings::shared();
    const std::string host = settings.apiHost();
    EXPECT_EQ(S::billingUrl(S::kApplyPointPath), "http://" + host + "/shop/stone/googleplay/apply_point.php");
    // The address is put together at each call, so a changed scheme shows in the next one. The
    // settings are shared by the whole process, which is why http is set again at the end.
    settings.setString("api.scheme", "https");
    EXPECT_EQ(S::billingUrl(S::kDevPayloadPath), "https://" + host + "/shop/stone/googleplay/create_dev_payload.php");
    settings.setString("api.scheme", "http");
}

using BattleContinueServerTest = BattleContinueTestOf<BattleSceneServerTest>;

TEST_F(BattleContinueServerTest, AContinueRestoresThePartyAndStartsTheNextTurn) {
    play("continue-ticket");
    lose();
    std::map<int, int> created;
    // The maxima are noted by unique id before the continue, and the whole party is put to 0 hp,
    // so full health afterwards can only come from the restore.
    for (const auto& [uniqueId, status] : EnemyBattleManager::getOrCreate()->getCharacterStatus(T::kCharaTypeParty)) {
        created[uniqueId] = status->getHpMaxCopy();
        status->setHp(0);
    }
    ASSERT_FALSE(created.empty());
    tap(offer(), PopupContinue::kDecideButton);
    ASSERT_TRUE(support::ApiSteps::stepUntil(frames, [&] { return saw("resultResurrection"); }));
    frames.step();
    EXPECT_EQ(server->received("/quest/continue.php").size(), 1u);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(battle->childByTag(S::kDenialPopupTag), nullptr);
    EXPECT_EQ(battle->childByTag(S::kGameOverTag), nullptr);
    // The reply took the ticket: none is left.
    EXPECT_EQ(S::getContinueTicketNum(), 0);
    // A continue paid with what the player held plays from "start1". After a purchase in the store
    // the label is "start0".
    EXPECT_EQ(battle->getResurrectionLWF()->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "start1");
    EXPECT_EQ(EnemyBattleManager::getOrCreate()->getResurrectionType(), EnemyBattleManager::kResurrectionTypeNone);
    EXPECT_EQ(BattleManager::getOrCreate()->getResultType(), T::kResultTypeNone);
    for (const auto& [uniqueId, hp] : created) {
        const CharacterStatus* status = party(uniqueId);
        ASSERT_NE(status, nullptr);
        // The base maximum: the theme bonus stands on top of it.
        EXPECT_EQ(status->getBaseHpMax(), static_cast<int>(static_cast<int64_t>(hp) * 105 / 100)) << uniqueId;
        EXPECT_EQ(status->getHp(), status->getBaseHpMax()) << uniqueId;
    }
    // With the log emptied, front() is the first phase after the resurrection: the lost turn is
    // ended before the next one starts.
    phases.clear();
    ASSERT_TRUE(stepUntilPhase("turnStartInit"));
    EXPECT_EQ(phases.front(), "turnEndInit");
}

// The continue refused with an unexpected code leaves its error popup up; the app closing then
// takes the battle and the popup down together, and the request let go with the popup must not
// reach back into the battle already gone.
TEST_F(BattleContinueServerTest, AContinueFailureStillShownWhenTheAppClosesTouchesNoBattle) {
    play("continue-ticket");
    lose();
    ASSERT_TRUE(server->script(UserQuestEntry::kContinuePath, R"([{"code": 99}])"));
    tap(offer(), PopupContinue::kDecideButton);
    // A lambda that calls itself has to be held in a std::function, since one declared with auto
    // cannot name itself in its own initializer. It searches the whole tree, so the test does not
    // depend on which node the popup hangs from.
    std::function<bool(engine::Node*)> holdsError = [&](engine::Node* node) {
        if (dynamic_cast<UnexpectedErrorPopup*>(node)) return true;
        for (engine::Node* child : node->children()) {
            if (holdsError(child)) return true;
        }
        return false;
    };
    ASSERT_TRUE(support::ApiSteps::stepUntil(frames, [&] { return holdsError(scene); }));
    EXPECT_EQ(server->received(UserQuestEntry::kContinuePath).size(), 1u);
    // The reset takes the scene down with the battle in it, so the pointer is cleared first. The
    // getters that go through battle must not be called after this.
    battle = nullptr;
    engine::Director::reset();
    EXPECT_EQ(engine::Director::shared().runningScene(), nullptr);
}

// Adds the way into the store and one purchase there. openStore() comes first, as buyTopRow()
// reads the table of the store it opened.
class BattleStoreTest : public BattleContinueServerTest {
protected:
    void openStore() {
        play("continue-store");
        lose();
        ASSERT_EQ(offer()->getType(), PopupContinue::kTypeStore);
        tap(offer(), PopupContinue::kDecideButton);
        // The pack list is asked from the server only after the tap, so the store appears some
        // frames later and then needs time to open.
        ASSERT_TRUE(support::ApiSteps::stepUntil(frames, [&] { return store() != nullptr; }));
        frames.stepSeconds(0.8f);
        ASSERT_TRUE(store()->isOpen());
    }
    // The cover is in the scene only while a purchase runs, so a null here marks the purchase's
    // end, whether it succeeded or not.
    engine::Node* cover() const { return battle->childByName(PopupStoreCellNode::kCoverName); }
    // Taps the buy button of the top row and lets the purchase's end in.
    void buyTopRow() {
        frames.stepSeconds(0.6f);  // a button takes no second tap at once
        PopupStoreTableView* table = store()->getTableView();
        auto* row = table->cellAtIndex(0)->childByName<PopupStoreCellNode>(PopupStoreTableView::kCellNodeName);
        ASSERT_NE(row, nullptr);
        input.tapNode(row->searchChild(PopupStoreCellNode::kBuyButton));
        ASSERT_NE(cover(), nullptr) << "the screen is covered while the purchase runs";
        ASSERT_TRUE(support::waitForWorkers([&] { return cover() == nullptr; }));
    }
};

TEST_F(BattleStoreTest, APurchaseCreditsTheStonesAndResurrectsWithTheShopAnimation) {
    openStore();
    EXPECT_EQ(server->received("/shop/stone/get_purchase_config.php").size(), 1u);
    // The simulated billing service remembers its last connection, which shows the addresses and
    // parameters the scene handed over.
    const auto connection = java::QfnIABService::lastConnection();
    EXPECT_EQ(connection.inAppUrl, S::billingUrl(S::kApplyPointPath));
    EXPECT_EQ(connection.payloadUrl, S::billingUrl(S::kDevPayloadPath));
    EXPECT_NE(connection.postParameters.find("digest="), std::string::npos);
    EXPECT_EQ(text(store()->getTableView()->cellAtIndex(0)->childByName<PopupStoreCellNode>("node"),
                   PopupStoreCellNode::kPriceLabel),
              "\\120");
    const int before = stones();
    buyTopRow();
    // The server's first pack grants one stone, credited before any other reply.
    EXPECT_EQ(stones(), before + 1);
    EXPECT_EQ(server->received("/shop/stone/googleplay/create_dev_payload.php").size(), 1u);
    EXPECT_EQ(server->received("/shop/stone/googleplay/apply_point.php").size(), 1u);
    // The month's purchases as the server now counts them: the account's 7,000 and the pack's 120.
    EXPECT_EQ(UserData::getInstance()->getValue()->getNowMonthPurchase(), 7120);
    // The stones were credited before these frames pass. The end popup follows later, in the
    // store's place under the same tag.
    frames.stepSeconds(1.2f);
    ASSERT_NE(storeEnd(), nullptr);
    EXPECT_TRUE(storeEnd()->isOpen());
    EXPECT_EQ(text(storeEnd(), PopupStoreEnd::kStonesLabel), "1");
    tap(storeEnd(), PopupStoreEnd::kOkButton);
    EXPECT_TRUE(saw("resultResurrection"));
    EXPECT_EQ(battle->childByTag(S::kPopupTag), nullptr);
    EXPECT_EQ(battle->getResurrectionLWF()->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), "start0");
    ASSERT_TRUE(stepUntilPhase("turnStartInit"));
}

TEST_F(BattleStoreTest, ACancelledOrRefusedPurchaseKeepsTheStoreAndGrantsNothing) {
    openStore();
    const int before = stones();
    // Cancelled in the store's dialog: nothing comes back.
    ASSERT_TRUE(server->script("/shop/stone/googleplay/create_dev_payload.php", R"([{"raw": "{\"cancel\": 1}"}])"));
    // The scripted payload reply carries the cancel, so the purchase stops before its verification
    // and apply_point.php is not asked.
    buyTopRow();
    EXPECT_TRUE(server->received("/shop/stone/googleplay/apply_point.php").empty());
    // A verification that applies nothing, and one that is not JSON.
    ASSERT_TRUE(server->script("/shop/stone/googleplay/apply_point.php",
                               R"([{"raw": "{\"apply_point\": 0, \"now_month_purchase\": 0}"}, {"raw": "not json"}])"));
    // The two scripted replies are used in order: this purchase is told that nothing was applied,
    // and the one after it gets the text that is not JSON.
    buyTopRow();
    // Counted between the second and the third purchase, so the one new box belongs to the
    // unreadable reply.
    const size_t boxes = engine::Application::shared().messageBoxes().size();
    buyTopRow();
    ASSERT_EQ(engine::Application::shared().messageBoxes().size(), boxes + 1);
    EXPECT_EQ(engine::Application::shared().messageBoxes().back().title, S::kJsonErrorTitle);
    // The same wait brings up the end popup after a successful purchase, so its absence below is
    // not just a matter of looking too early.
    frames.stepSeconds(1.2f);
    EXPECT_EQ(stones(), before);
    ASSERT_NE(store(), nullptr);
    EXPECT_TRUE(store()->isOpen());
    EXPECT_EQ(storeEnd(), nullptr);
    EXPECT_FALSE(saw("resultGameOver"));
}

TEST_F(BattleStoreTest, ClosingTheStoreEndsTheGame) {
    openStore();
    // Closing the store asks for no confirmation, unlike declining the offer: one tap ends the
    // game.
    tap(store(), PopupStore::kCloseButton);
    EXPECT_TRUE(saw("resultGameOver"));
    EXPECT_EQ(battle->childByTag(S::kPopupTag), nullptr);
}

TEST_F(BattleStoreTest, NoPackListOpensNoStoreAndEndsTheGame) {
    // The first reply refuses, the second claims success with a list that breaks off. Both must
    // lead to the game's end and not leave the player waiting for a store.
    for (const char* reply : {R"([{"result": {"success": false, "purchase": "[]"}}])",
                              R"([{"result": {"success": true, "purchase": "[{"}}])"}) {
        SCOPED_TRACE(reply);
        phases.clear();
        ASSERT_TRUE(server->script("/shop/stone/get_purchase_config.php", reply));
        play("continue-store");
        lose();
        tap(offer(), PopupContinue::kDecideButton);
        ASSERT_TRUE(support::ApiSteps::stepUntil(frames, [&] { return saw("resultGameOver"); }));
        EXPECT_EQ(store(), nullptr);
        battle->removeFromParent();
    }
}

TEST_F(BattleStoreTest, ScreenshotOfTheStore) {
    support::RenderShots shots;
    openStore();
    shots.shoot(frames, "battle", "continue-store");
}

}  // namespace
