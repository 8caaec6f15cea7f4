/*
 * Drives the stone shop, the item and avatar shop, the ring exchange and the box expansion by taps
 * against the local server, then checks the texts on screen, the user's record and the requests
 * that were sent. The fixture logs in the account and offers one opener for each shop screen, and
 * its helpers run a whole purchase or exchange so that a test can go straight to the outcome. A
 * test that needs a particular reply scripts it before the step that sends the request; otherwise
 * the server answers from the account's own data. Expected amounts therefore start from the
 * account's 300 stones and 50 rings and follow the purchases made so far in the same test.
 */
#include "ShopTestSupport.h"
#include "core/SwitchScene.h"

#include "data/ini/UserVipRankIni.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserBook.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "java/QfnIABService.h"
#include "lib/LocalizedStrings.h"
#include "lib/NativeEntryPoints.h"
#include "lib/StoreService.h"
#include "sdk/AnalyticsLog.h"
#include "shop/CharaLimitExpansionPopup.h"
#include "shop/LayoutTableCell.h"
#include "shop/ProductsPurchaseAvatarLayer.h"
#include "shop/ProductsPurchaseItemLayer.h"
#include "shop/ProductsPurchasePopup.h"
#include "shop/ProductsPurchaseScene.h"
#include "shop/RingExchangeScene.h"
#include "shop/RingExchangeSceneRingDataSrc.h"
#include "shop/StonePurchaseScene.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"

namespace {

using shoptest::ShopTest;

// The two requests of a stone purchase, in reverse order of use: the payload is asked for first,
// and only if that is not cancelled does the apply point follow, whose reply carries the stones to
// credit.
constexpr const char* kApplyPoint = StonePurchaseScene::kApplyPointPath;
constexpr const char* kPayload = StonePurchaseScene::kDevPayloadPath;

// The stores as the player of the fixture account `shops` meets them: 300 stones (100 paid), 50
// rings, a box of 195, 4,500 yen bought this month (VIP rank 1).
class StoreTest : public ShopTest {
protected:
    // Calls setUpShop and not ShopTest::SetUp, which would play the account "returning". A fatal
    // assertion in a called function leaves only that function, so the failure has to be asked for
    // here before going on. The billing simulation and the analytics log are cleared before play,
    // so that a test counts its own purchases and reports only.
    void SetUp() override {
        setUpShop();
        if (HasFatalFailure()) return;
        java::QfnIABService::resetSimulation();
        sdk::AnalyticsLog::shared().clear();
        qfn::LocalizedStrings::getInstance()->attachStringsWithFile("other");
        play("shops");
    }
    // Takes the store service and the native entry points away first, then runs what is still
    // queued for the main thread while the base fixture stands, so that nothing queued by this
    // test is left for the next one.
    void TearDown() override {
        qfn::StoreService::destroyInstance();
        qfn::NativeEntryPoints::uninstall();
        java::QfnIABService::resetSimulation();
        engine::MainThreadQueue::shared().runPending();
        ShopTest::TearDown();
    }

    // Fetched anew at each call, so an expectation written after a purchase reads the values of
    // that moment.
    static UserDataValueEx* record() { return UserData::getInstance()->getValue(); }
    // The row that shows the offer of that number: the tables fill from the bottom, so the first
    // offer is the top row, the last cell.
    static CSLoaderEx* row(engine::ui::TableView* table, size_t offer) {
        // A missing table or data source counts as zero rows, which makes every offer number out
        // of range and the result null.
        const size_t count = table && table->dataSource() ? table->dataSource()->numberOfCellsInTableView(table) : 0;
        // With three offers, offer 0 is cell 2 and offer 2 is cell 0. The comparison has to come
        // before the subtraction: the numbers are unsigned, so an offer past the end would wrap
        // round to a huge index.
        engine::ui::TableCell* found = offer < count ? table->cellAtIndex(count - 1 - offer) : nullptr;
        return found ? LayoutTableCell::layoutOf(found) : nullptr;
    }
    // The request's own parameters, without the common keys every request carries.
    engine::ValueMap params(const std::string& path, size_t index = 0) const {
        // Works on its own map, so the recorded request keeps its keys. A request that carried
        // nothing but the common keys comes out empty, which is what the stone shop test relies
        // on.
        engine::ValueMap own = sent(path, index);
        for (const char* key : {"uuid", "verUp_flg", "os_type", "update_flg", "change_day_flg", "mainte_flg"}) own.erase(key);
        return own;
    }
    // Useful as a difference: callers take the count before a step and compare it afterwards, so
    // boxes from earlier steps do not disturb the result.
    static size_t messageBoxes() { return engine::Application::shared().messageBoxes().size(); }
    // Taps and lets the popup or slide it opens arrive.
    void press(CSLoaderEx* layout, const std::string& path, float seconds = 0.7f) {
        // If the tap fails its own assertion, only tap returns early and the wait below still
        // runs; callers therefore assert on the popup they expect before using it.
        tap(layout, path);
        settle(seconds);
    }

    // stone shop
    StonePurchaseScene* openStoneShop() {
        // Ready means that the layout is there, not the table: a shop without packs has no table,
        // and waiting for one would run into the timeout in the tests of the empty list.
        return openScreen<StonePurchaseScene>(StonePurchaseScene::kScreenName,
                                              [](StonePurchaseScene* s) { return s->layout() != nullptr; });
    }
    // Buys the pack of the row and waits until the flow has reported back.
    void buy(StonePurchaseScene* shop, size_t offer) {
        settle(0.6f);  // a button takes no second tap at once
        tap(row(shop->tableView(), offer), "Frame.PurchaseBtn");
        // Checked straight after the tap because the wait below takes the absence of this node as
        // the end of the flow. A tap that started nothing would otherwise pass for a finished
        // purchase.
        ASSERT_NE(shop->childByName(StonePurchaseScene::kLoadingName), nullptr) << "covered while the flow runs";
        // The cover goes however the flow ends, be it bought, cancelled or unreadable, so this
        // says nothing about success; the caller checks the record and the popups.
        ASSERT_TRUE(support::waitForWorkers([&] { return !shop->childByName(StonePurchaseScene::kLoadingName); }));
    }

    // item shop
    ProductsPurchaseScene* openItemShop() {
        // The scene swaps its layer when it slides between items and avatars, so tests ask for
        // currentLayer() again after a slide and do not keep the old pointer.
        return openScreen<ProductsPurchaseScene>(ProductsPurchaseScene::kScreenName,
                                                 [](ProductsPurchaseScene* s) { return s->currentLayer() != nullptr; });
    }
    // Finds the first direct child of the type, or of a class derived from it; grandchildren are
    // not searched. A null result also serves the tests as proof that a popup has been removed
    // from its parent.
    template <class T>
    static T* childOf(engine::Node* parent) {
        // A null parent gives an empty list and so a null result. The list is a temporary that
        // lives as long as the loop.
        for (engine::Node* child : parent ? parent->children() : std::vector<engine::Node*>()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    // ring exchange
    RingExchangeScene* openRings() {
        // Unlike the stone shop, this screen has its table even when both lists are empty, so the
        // table can serve as the sign that it is ready.
        return openScreen<RingExchangeScene>(RingExchangeScene::kScreenName,
                                             [](RingExchangeScene* s) { return s->tableView() != nullptr; });
    }
    // Exchanges the offer of the row through the confirm popup.
    void exchange(RingExchangeScene* rings, size_t offer) {
        // Leaves the popup with the outcome open, finishPopup() or badPopup(), for the caller to
        // read. Before a further exchange on the same screen the tests close it, so that the next
        // row can be tapped.
        press(row(rings->tableView(), offer), "Frame.ExchangeBtn");
        ASSERT_NE(rings->confirmPopup(), nullptr);
        tap(rings->confirmPopup(), "ExchangeBtn");
        // First the reply, then the time for the popup it opens to arrive; the other way round the
        // settling could be over before the reply is in.
        ASSERT_TRUE(waitForIdle());
        settle();
    }
};

// ---- the stone shop ----

TEST_F(StoreTest, TheStoneShopListsThePacksFirstOnTopWithTheirTexts) {
    StonePurchaseScene* shop = openStoneShop();
    ASSERT_NE(shop, nullptr);
    // The first request to the path is the one sent by opening the screen.
    EXPECT_TRUE(params(StonePurchaseScene::kPurchaseConfigPath).empty()) << "the common keys only";
    ASSERT_EQ(shop->products().size(), 3u);
    ASSERT_NE(shop->tableView(), nullptr);
    EXPECT_EQ(text(row(shop->tableView(), 0), "Frame.Title.Num"), "1");
    // The C++ literal stands for one backslash followed by the amount, the character that Japanese
    // fonts commonly draw as a yen sign. The next row shows that thousands are grouped.
    EXPECT_EQ(text(row(shop->tableView(), 0), "Frame.Price.Num"), "\\120");
    EXPECT_EQ(text(row(shop->tableView(), 1), "Frame.Price.Num"), "\\1,200");
    EXPECT_EQ(text(row(shop->tableView(), 2), "Frame.Title.Num"), "5,000");
    EXPECT_EQ(text(row(shop->tableView(), 0), "Frame.Info.Text"), "はじめての方に\nおすすめ");
    EXPECT_FALSE(shop->layout()->findChild("//frame19_1_0")->isVisible()) << "no campaign, no banner";
    EXPECT_TRUE(shown(shop->layout(), "Button_1")) << "the rank table is active";
    // The billing bridge learned where to apply a purchase, on the API's own scheme and host.
    const auto connection = java::QfnIABService::lastConnection();
    // Both addresses are compared with the base address from the settings, so the test holds
    // whatever port or host the local server runs on.
    EXPECT_EQ(connection.inAppUrl, engine::Settings::shared().apiBaseUrl() + kApplyPoint);
    EXPECT_EQ(connection.payloadUrl, engine::Settings::shared().apiBaseUrl() + kPayload);
    // Looks for the key alone; the value of the digest is not compared.
    EXPECT_NE(connection.postParameters.find("digest="), std::string::npos);
}

// Covers a list with a campaign first, then two replies that leave nothing to sell. All of them
// are scripted before the screen opens, since opening it is what sends the request.
TEST_F(StoreTest, TheStoneShopShowsItsBannerAndEndsWithoutPacks) {
    // The purchase list is itself JSON text inside a string of the reply, hence the escaped
    // quotes. The raw literal passes the backslashes on unchanged, so the outer reply parses to a
    // string and that string is parsed a second time.
    ASSERT_TRUE(server->script(StonePurchaseScene::kPurchaseConfigPath, R"([{"result": {"success": true,
        "purchase": "[{\"id\":1,\"msg\":\"A\",\"point\":10,\"price\":120,\"product\":\"stone_001\"},{\"id\":2,\"msg\":\"B\",\"point\":60,\"price\":600,\"product\":\"stone_010\"},{\"id\":3,\"msg\":\"C\",\"point\":130,\"price\":1200,\"product\":\"stone_5000\"}]",
        "campaign": "初回購入ボーナス実施中"}}])"));
    StonePurchaseScene* shop = openStoneShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(text(row(shop->tableView(), 0), "Frame.Info.Text"), "A");
    EXPECT_EQ(text(row(shop->tableView(), 2), "Frame.Info.Text"), "C");
    EXPECT_TRUE(shop->layout()->findChild("//frame19_1_0")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(shop->layout()->findChild("//frame19_1_0/Text_1"))->string(), "初回購入ボーナス実施中");
    shootShop("stone-shop-packs");

    // No pack, "active" off, then a list that is not JSON.
    UserVipRankIni::getOrCreate()->setValue(engine::ValueMap{{"active", engine::Value(0)}});
    // Both values end in the same empty shop, but only the second adds a message box, because "[]"
    // is valid JSON and "[{broken" is not.
    for (const char* purchase : {"[]", "[{broken"}) {
        SCOPED_TRACE(purchase);
        const size_t boxes = messageBoxes();
        engine::ValueMap reply{{"success", engine::Value(true)}, {"purchase", engine::Value(purchase)}};
        // Encoding the reply escapes the broken text as an ordinary string, so the outer JSON
        // stays valid and only the inner list fails to parse.
        ASSERT_TRUE(server->script(StonePurchaseScene::kPurchaseConfigPath,
                                   "[{\"result\": " + qfn::JSON::encode(reply) + "}]"));
        shop = openStoneShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->tableView(), nullptr);
        auto* end = shop->childByName<engine::Label>(StonePurchaseScene::kEndTextName);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->text(), "現在販売中の商品はありません");
        const engine::Rect area = shop->listArea();
        // The middle of the list's area: an area that starts at 20 and is 600 wide would put the
        // text at 320.
        EXPECT_FLOAT_EQ(end->positionX(), area.origin.x + area.size.width / 2);
        EXPECT_FLOAT_EQ(end->positionY(), area.origin.y + area.size.height / 2);
        // Hidden because "active" was set to 0 above; with the account's own settings the first
        // test finds the same button shown.
        EXPECT_FALSE(shown(shop->layout(), "Button_1"));
        EXPECT_EQ(messageBoxes(), boxes + (std::string(purchase) == "[]" ? 0 : 1));
        // Guards the access to the last box, which must not be asked of an empty list in the "[]"
        // round.
        if (messageBoxes() > boxes) {
            EXPECT_EQ(engine::Application::shared().messageBoxes().back().title, "JSON parse error");
        }
    }
}

// The scripted reply differs on purpose from what the pack would bring, which shows that the
// figures come from the server's answer and not from the pack in the list.
TEST_F(StoreTest, APurchaseCreditsTheStonesOpensTheResultAndReportsThePrice) {
    StonePurchaseScene* shop = openStoneShop();
    ASSERT_NE(shop, nullptr);
    // The two numbers are treated differently: apply_point is added, 300 + 500 = 800, while
    // now_month_purchase replaces the old 4,500 with 3,000. Rank 1 begins at 1,000 and rank 2 at
    // 5,000, so the rank stays the same and the result popup opens instead of the rank-up.
    ASSERT_TRUE(server->script(kApplyPoint, R"([{"raw": "{\"apply_point\": 500, \"now_month_purchase\": 3000}"}])"));
    buy(shop, 0);
    EXPECT_EQ(server->received(kPayload).size(), 1u);
    EXPECT_EQ(server->received(kApplyPoint).size(), 1u);
    EXPECT_EQ(record()->getRealMoneyPoint(), 800);
    EXPECT_EQ(record()->getNowMonthPurchase(), 3000);
    settle();
    ASSERT_NE(shop->purchasedPopup(), nullptr);
    EXPECT_TRUE(shop->purchasedPopup()->isOpen());
    EXPECT_EQ(text(shop->purchasedPopup(), "Popup.Get.Num"), "500");
    EXPECT_EQ(text(shop->purchasedPopup(), "Popup.Have.Num"), "800");
    EXPECT_EQ(shop->rankUpAnimation(), nullptr) << "rank 1 before and after";
    const auto reports = sdk::AnalyticsLog::shared().reports();
    // Asserted, not merely expected, because the next lines index both entries.
    ASSERT_EQ(reports.size(), 2u) << "Partytrack, then AppsFlyer (Tapjoy is not in this build)";
    EXPECT_EQ(reports[0].service, "Partytrack");
    EXPECT_EQ(reports[1].service, "AppsFlyer");
    for (const auto& report : reports) {
        // Product and price belong to the pack in the first row, so the 120 yen paid are reported
        // and not the 500 stones credited.
        EXPECT_EQ(report.product, "stone_001");
        EXPECT_DOUBLE_EQ(report.price, 120.0);
    }
    shootShop("stone-shop-purchased");
}

// The order under test is animation first, rank table after it, with touches blocked in between.
TEST_F(StoreTest, APurchaseThatLiftsTheRankPlaysTheRankUpThenShowsTheTable) {
    StonePurchaseScene* shop = openStoneShop();
    ASSERT_NE(shop, nullptr);
    // The server applies the 1,200 yen pack: 4,500 + 1,200 reaches rank 2 (5,000).
    buy(shop, 1);
    // The pack brings 10 stones here, 300 + 10.
    EXPECT_EQ(record()->getRealMoneyPoint(), 310);
    EXPECT_EQ(record()->getNowMonthPurchase(), 5700);
    EXPECT_EQ(shop->rankBefore(), 1);
    EXPECT_EQ(shop->rankAfter(), 2);
    ASSERT_NE(shop->rankUpAnimation(), nullptr);
    EXPECT_FALSE(engine::Director::shared().eventDispatcher().isEnabled()) << "no touch while it plays";
    EXPECT_EQ(shop->rankUpAnimation()->getCurrentLabel(LWFNodeEx::kRoot), StonePurchaseScene::kRankUpLabel);
    settle(0.5f);
    shootShop("stone-shop-rank-up");
    // The pointer turning null is the sign that the animation has ended; only then may touches be
    // back and the rank table come in.
    ASSERT_TRUE(stepUntil([&] { return shop->rankUpAnimation() == nullptr; }));
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().isEnabled());
    settle();
    ASSERT_NE(shop->vipPopup(), nullptr);
    EXPECT_TRUE(shop->vipPopup()->isOpen());
    EXPECT_TRUE(shown(shop->vipPopup(), "Popup.List.Rank2_Line"));
    EXPECT_FALSE(shown(shop->vipPopup(), "Popup.List.Rank1_Line"));
}

// Two purchases fail at different stages: the first ends at the payload, before anything is
// applied, the second at the reply that should carry the stones. The record is checked after both,
// so neither may have changed it.
TEST_F(StoreTest, ACancelledOrUnreadablePurchaseOnlyTakesTheCoverAway) {
    StonePurchaseScene* shop = openStoneShop();
    ASSERT_NE(shop, nullptr);
    // The script holds a single answer. The second purchase below gets the server's own payload
    // again and so reaches the apply point.
    ASSERT_TRUE(server->script(kPayload, R"([{"raw": "{\"cancel\": 1}"}])"));
    buy(shop, 0);
    EXPECT_TRUE(server->received(kApplyPoint).empty());
    // Taken between the two purchases, so the one box expected below belongs to the unreadable
    // reply.
    const size_t boxes = messageBoxes();
    ASSERT_TRUE(server->script(kApplyPoint, R"([{"raw": "not json"}])"));
    buy(shop, 0);
    EXPECT_EQ(messageBoxes(), boxes + 1);
    EXPECT_EQ(engine::Application::shared().messageBoxes().back().title, "JSON parse error");
    EXPECT_EQ(record()->getRealMoneyPoint(), 300);
    EXPECT_EQ(record()->getNowMonthPurchase(), 4500);
    EXPECT_EQ(shop->purchasedPopup(), nullptr);
    EXPECT_TRUE(sdk::AnalyticsLog::shared().reports().empty());
}

TEST_F(StoreTest, AFinishAfterTheStoneShopHasGoneReachesNoScreen) {
    {
        // Created directly and not shown, so that this handle can let go of the shop at the end of
        // the block. The wait lets the request made by the new screen finish first.
        engine::Handle<StonePurchaseScene> shop(StonePurchaseScene::create());
        ASSERT_NE(shop.get(), nullptr);
        ASSERT_TRUE(waitForIdle());
    }
    // Runs what the shop left in the queue before the late result arrives.
    engine::MainThreadQueue::shared().runPending();
    const std::string result = R"({"apply_point": 500, "now_month_purchase": 9000})";
    // Plays the part of the billing flow with a well-formed result. Had a callback still been
    // there, the record would read 800 stones and 9,000 yen in place of the untouched 300 and
    // 4,500.
    qfn::StoreService::getInstance()->onPurchaseFlowFinish(&result);
    EXPECT_EQ(record()->getRealMoneyPoint(), 300);
    EXPECT_EQ(record()->getNowMonthPurchase(), 4500);
}

// A stone shop opened from a stone shop (a popup's stone button on it): the first one goes after
// the second has set the billing callback, and must not take the second's away; the second's
// purchase is credited and shown.
TEST_F(StoreTest, AStoneShopOpenedFromAnotherKeepsItsPurchaseReports) {
    StonePurchaseScene* first = openStoneShop();
    ASSERT_NE(first, nullptr);
    // Built by hand, as this test needs only a popup with a stone button; the callback set on that
    // button is what opens the second shop.
    CSPopup* popup = CSPopup::create("csb/home/login_bonus/ConfirmPurchaseStonePopup.csb", "Popup", {"PurchaseBtn", "CancelBtn"});
    ASSERT_NE(popup, nullptr);
    popup->setStoneBuyButtonCallback("PurchaseBtn");
    first->addChild(popup, 10);
    popup->open();
    settle(0.6f);
    tap(popup, "PurchaseBtn");
    StonePurchaseScene* second = nullptr;
    // Waits for a different shop and for the switch itself to be over, so that the first shop has
    // had its chance to go before the purchase starts. The old pointer is only compared and not
    // followed, as its screen may be gone by then.
    ASSERT_TRUE(stepUntil([&] {
        second = runningScreen<StonePurchaseScene>();
        return second && second != first && second->layout() && SwitchScene::_sceneInstance == nullptr;
    }));
    settle();
    ASSERT_TRUE(server->script(kApplyPoint, R"([{"raw": "{\"apply_point\": 500, \"now_month_purchase\": 3000}"}])"));
    buy(second, 0);
    // 300 + 500: the second shop's callback was still in place when the flow finished.
    EXPECT_EQ(record()->getRealMoneyPoint(), 800);
    settle();
    ASSERT_NE(second->purchasedPopup(), nullptr);
    EXPECT_TRUE(second->purchasedPopup()->isOpen());
    EXPECT_EQ(text(second->purchasedPopup(), "Popup.Get.Num"), "500");
}

// Three of the cases sit at 1,000, 5,000 and far above the last step; 500 stays below the first
// step, so its 0 means that none of the five lines is marked.
TEST_F(StoreTest, TheRankTableMarksTheRankThePurchasesReach) {
    const struct {
        int purchase;
        int marked;
    } cases[] = {{500, 0}, {1000, 1}, {5000, 2}, {60000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purchase);
        // Set before the screen opens, so each round shows a fresh shop with the amount already in
        // the record.
        record()->setNowMonthPurchase(c.purchase);
        StonePurchaseScene* shop = openStoneShop();
        ASSERT_NE(shop, nullptr);
        press(shop->layout(), "Button_1");
        CSPopup* popup = shop->vipPopup();
        ASSERT_NE(popup, nullptr);
        for (int rank = 1; rank <= 5; ++rank) {
            // Compares all five lines, so a second line left marked fails just as a missing one
            // does.
            EXPECT_EQ(shown(popup, "Popup.List.Rank" + std::to_string(rank) + "_Line"), rank == c.marked) << rank;
        }
        EXPECT_EQ(text(popup, "Popup.List.Rank1_Name"), "ブロンズ");
        EXPECT_EQ(text(popup, "Popup.List.Rank1_Money"), "-") << "rank 1 keeps the layout's texts";
        EXPECT_EQ(text(popup, "Popup.List.Rank3_Money"), "10,000");
        EXPECT_EQ(text(popup, "Popup.List.Rank3_Bonus"), "ボーナス 0.03");
    }
}

// ---- the item and avatar shop ----

TEST_F(StoreTest, TheItemShopListsItsOffersAndHidesWhatTheReplyLacks) {
    ProductsPurchaseScene* shop = openItemShop();
    ASSERT_NE(shop, nullptr);
    auto* items = dynamic_cast<ProductsPurchaseItemLayer*>(shop->currentLayer());
    ASSERT_NE(items, nullptr);
    // Opening the shop splits the 300 stones into paid and free; the paid part matters for offers
    // that accept no free stones.
    EXPECT_EQ(record()->getPayStone(), 100);
    EXPECT_EQ(record()->getFreeStone(), 200);
    EXPECT_EQ(text(row(items->tableView(), 0), "Frame.Title.Name"), "回復薬") << "the first offer on top";
    EXPECT_EQ(text(row(items->tableView(), 0), "Frame.Info.Text"), "行動力を回復する薬の\n5個セット");
    EXPECT_EQ(text(row(items->tableView(), 1), "Frame.Title.Name"), "魔力の小瓶");
    EXPECT_TRUE(shown(items, "AvatarBtn"));
    EXPECT_EQ(text(items, "Info.Text"), "期間限定セール開催中！\nアバターも入荷しました");
    // A reused cell carries its own icon only.
    engine::Handle<CSLoaderEx> bare(CSLoaderEx::createNode(ProductsPurchaseListLayer::kCellFile));
    // Counts what the layout file itself puts into the icon holder, taken from a fresh cell
    // without an offer. Each filled row must have exactly one child more.
    const size_t holderOwn = bare->searchChild("Frame.Icon")->children().size();
    // The second pass runs after a reload, when cells are used again. An icon left over from the
    // first pass would make the count two more than the bare cell's.
    for (int reload = 0; reload < 2; ++reload) {
        for (size_t offer = 0; offer < 3; ++offer) {
            ASSERT_NE(row(items->tableView(), offer), nullptr);
            EXPECT_EQ(row(items->tableView(), offer)->searchChild("Frame.Icon")->children().size(), holderOwn + 1);
        }
        items->tableView()->reloadData();
    }

    // A reply with neither avatars nor a shop text: both the button and the text panel have to go,
    // not stay empty.
    ASSERT_TRUE(server->script(ProductsPurchaseScene::kConfigPath,
                               R"([{"result": {"item": [{"order_id": 1, "item_id": 1, "count": 1, "price": 1,
                                   "info": ""}], "pay_stone": 0, "free_stone": 5}}])"));
    shop = openItemShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shown(shop->currentLayer(), "AvatarBtn"));
    EXPECT_FALSE(shown(shop->currentLayer(), "Info"));
    // The total is the sum of both kinds, 0 paid + 5 free, and replaces the 300 from before.
    EXPECT_EQ(record()->getRealMoneyPoint(), 5);
}

// Walks through two outcomes of the same popup: an item that goes straight to the bag, and an
// offer that lands in the present box and changes what the purchase button does.
TEST_F(StoreTest, ABoughtItemReplacesItsRowAndSetsTheStones) {
    ProductsPurchaseScene* shop = openItemShop();
    ASSERT_NE(shop, nullptr);
    auto* items = shop->currentLayer();
    press(row(items->tableView(), 0), "Frame.PurchaseBtn");
    auto* popup = childOf<ProductsPurchasePopup>(shop);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "Popup.Page.Confirm.Use.Num"), "10個");
    EXPECT_EQ(text(popup, "Popup.Page.Confirm.Have.Num"), "300個");
    tap(popup, "PurchaseBtn");
    ASSERT_TRUE(waitForIdle());
    settle();
    EXPECT_EQ(params(ProductsPurchasePopup::kPurchasePath).at("order_id").asInt(), 6801);
    // 10 in the bag plus the set of 5.
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(1)->getNum(), 15);
    // The price of 10 is taken off the total; the next line shows that it came out of the 200 free
    // stones.
    EXPECT_EQ(record()->getRealMoneyPoint(), 290);
    EXPECT_EQ(record()->getPayStone(), 100) << "free stones go first";
    EXPECT_EQ(text(popup, "Popup.Page.Finish.Have.Num"), "15");
    EXPECT_EQ(text(popup, "Popup.Title"), "アイテム購入完了");
    EXPECT_EQ(text(popup, "CloseBtn.Text"), "閉じる");
    EXPECT_FALSE(shown(popup, "PurchaseBtn"));
    EXPECT_FALSE(shown(popup, "Popup.Page.Finish.Info"));
    // Screen positions are compared within one unit, since the two centres are computed through
    // different parent nodes.
    EXPECT_NEAR(support::TouchInjector::centreOnScreen(popup->searchChild("CloseBtn")).x,
                support::TouchInjector::centreOnScreen(popup->searchChild("Popup")).x, 1)
        << "the close button left alone stands in the middle";
    EXPECT_EQ(popup->searchChild<engine::ui::PageView>("Popup.Page")->currentPageIndex(), 1);
    shootShop("item-shop-finish");
    press(popup, "CloseBtn");
    // From here the old popup pointer must not be used; it is fetched again after the next press.
    EXPECT_EQ(childOf<ProductsPurchasePopup>(shop), nullptr) << "closed and removed";

    // The third offer goes to the present box, whose button then leaves for it.
    press(row(items->tableView(), 2), "Frame.PurchaseBtn");
    popup = childOf<ProductsPurchasePopup>(shop);
    ASSERT_NE(popup, nullptr);
    tap(popup, "PurchaseBtn");
    ASSERT_TRUE(waitForIdle());
    settle();
    EXPECT_EQ(text(popup, "PurchaseBtn.Text"), "プレゼントへ");
    EXPECT_TRUE(shown(popup, "PurchaseBtn"));
    EXPECT_LT(support::TouchInjector::centreOnScreen(popup->searchChild("PurchaseBtn")).x,
              support::TouchInjector::centreOnScreen(popup->searchChild("CloseBtn")).x)
        << "with a way on, the two stand side by side as before";
    // The third offer costs 60, taken from the 290 left by the first purchase.
    EXPECT_EQ(record()->getRealMoneyPoint(), 230);
    // The same button that bought the offer now leaves for the presents.
    tap(popup, "PurchaseBtn");
    EXPECT_TRUE(stepUntil([this] { return runningScreen<PresentScene>() != nullptr; }));
}

// The popup must stay on its first page, with bag and stones as they were, so the player can still
// see what was refused.
TEST_F(StoreTest, AnErrorReplyOpensTheErrorPopupAndChangesNothing) {
    ProductsPurchaseScene* shop = openItemShop();
    ASSERT_NE(shop, nullptr);
    // The error text comes from the reply and has to appear word for word in the popup.
    ASSERT_TRUE(server->script(ProductsPurchasePopup::kPurchasePath, R"([{"result": {"error": "売り切れです"}}])"));
    press(row(shop->currentLayer()->tableView(), 0), "Frame.PurchaseBtn");
    auto* popup = childOf<ProductsPurchasePopup>(shop);
    ASSERT_NE(popup, nullptr);
    tap(popup, "PurchaseBtn");
    ASSERT_TRUE(waitForIdle());
    settle();
    ASSERT_NE(popup->errorPopup(), nullptr);
    EXPECT_EQ(text(popup->errorPopup(), "Popup.Msg"), "売り切れです");
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(1)->getNum(), 10);
    EXPECT_EQ(record()->getRealMoneyPoint(), 300);
    EXPECT_EQ(popup->searchChild<engine::ui::PageView>("Popup.Page")->currentPageIndex(), 0);
}

// Joins two cases on the avatar list: an offer the paid stones do not cover, and a purchase after
// which nothing is left to sell.
TEST_F(StoreTest, APaidOnlyAvatarNeedsPaidStonesAndTheLastAvatarSlidesBack) {
    ProductsPurchaseScene* shop = openItemShop();
    ASSERT_NE(shop, nullptr);
    press(shop->currentLayer(), "AvatarBtn");
    auto* avatars = dynamic_cast<ProductsPurchaseAvatarLayer*>(shop->currentLayer());
    ASSERT_NE(avatars, nullptr);
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().isEnabled());
    EXPECT_EQ(text(row(avatars->tableView(), 0), "Frame.Title.Name"), "魔導士") << "the set first";
    // The last child of the icon holder is the set's first piece, and the second piece hangs on it
    // as its one child, so it is drawn on top and moves along with it.
    EXPECT_EQ(row(avatars->tableView(), 0)->searchChild("Frame.Icon")->children().back()->children().size(), 1u)
        << "the set's second piece over its first";
    EXPECT_EQ(text(row(avatars->tableView(), 1), "Frame.Title.Name"), "王家のマント");
    shootShop("item-shop-avatars");
    // 200 stones, paid only: 100 paid of 300.
    press(row(avatars->tableView(), 1), "Frame.PurchaseBtn");
    auto* popup = childOf<ProductsPurchasePopup>(shop);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(enabled(popup, "PurchaseBtn"));
    // Shows the paid stones alone; 300 here would look like enough for the price of 200 while the
    // button is disabled.
    EXPECT_EQ(text(popup, "Popup.Page.Confirm.Have.Num"), "100個");
    // A colour without green marks an amount that is too small; the expansion popup is checked the
    // same way.
    EXPECT_EQ(popup->searchChild<engine::ui::Text>("Popup.Page.Confirm.Have.Num")->textColor().g, 0);
    press(popup, "CloseBtn");

    // The last offer bought: the reply's empty list slides back to the items, without the button.
    ASSERT_TRUE(server->script(ProductsPurchasePopup::kPurchaseAvatarPath,
                               R"([{"result": {"avatar": {"1": {"u_id": 1, "avatar_id": 6804}}, "pay_stone": 100,
                                   "free_stone": 120, "config": []}}])"));
    press(row(avatars->tableView(), 2), "Frame.PurchaseBtn");
    popup = childOf<ProductsPurchasePopup>(shop);
    ASSERT_NE(popup, nullptr);
    tap(popup, "PurchaseBtn");
    ASSERT_TRUE(waitForIdle());
    // Longer than the usual wait, as the slide back to the items has to end as well.
    settle(1.0f);
    EXPECT_EQ(params(ProductsPurchasePopup::kPurchaseAvatarPath).at("order_id").asInt(), 6813);
    EXPECT_EQ(UserAvatar::getOrCreate()->getValueMax(), 1);
    // 100 paid + 120 free from the scripted reply; the client takes these over and does not work
    // out the price itself.
    EXPECT_EQ(record()->getRealMoneyPoint(), 220);
    EXPECT_TRUE(shop->avatarOffers().empty());
    ASSERT_NE(dynamic_cast<ProductsPurchaseItemLayer*>(shop->currentLayer()), nullptr);
    EXPECT_FALSE(shown(shop->currentLayer(), "AvatarBtn"));
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().isEnabled());
}

// ---- the ring exchange ----

TEST_F(StoreTest, TheRingListMarksWhatTheRingsReach) {
    RingExchangeScene* rings = openRings();
    ASSERT_NE(rings, nullptr);
    // Found from the root of the layout by its node name, as the number of rings has no readable
    // path of its own.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(rings->layout()->findChild("//Text_10"))->string(), "50");
    EXPECT_TRUE(shown(rings->layout(), "Button_1"));
    EXPECT_EQ(text(rings->layout(), "bg01_1.frame19_1_0.Text_1"), "リング交換キャンペーン開催中");
    engine::ui::TableView* table = rings->tableView();
    EXPECT_EQ(text(row(table, 0), "Frame.Title.Name"), "回復薬") << "the first offer on top";
    EXPECT_EQ(text(row(table, 0), "Frame.Title.Num"), "3個");
    const struct {
        size_t offer;
        bool affordable;
    } cases[] = {{1, true}, {2, false}};  // 50 rings for 50, and for 51
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        auto* button = row(table, c.offer)->searchChild<engine::ui::Button>("Frame.ExchangeBtn");
        EXPECT_EQ(button->isEnabled(), c.affordable);
        // The red channel alone tells the two looks apart: full for a button that can be used, the
        // grey tone for one that cannot.
        EXPECT_EQ(button->color().r, c.affordable ? 255 : EngineUtils::kGrayScale.r);
        EXPECT_EQ(text(row(table, c.offer), "Frame.ExchangeBtn.Text"), c.affordable ? "交換" : "リング不足");
    }
    shootShop("ring-exchange-list");
}

// Three exchanges on one screen: an item, a character and a refusal, with the rings going 50, 40,
// 20 and then staying.
TEST_F(StoreTest, AnExchangeKeepsTheListWhereItWasAndGreysWhatIsNowTooDear) {
    RingExchangeScene* rings = openRings();
    ASSERT_NE(rings, nullptr);
    engine::ui::TableView* table = rings->tableView();
    // Moves the list by 10 first. At its starting position a list that jumps back on reload could
    // not be told from one that kept its place.
    table->setContentOffset(engine::Vec2(0, table->contentOffset().y + 10), false);
    const engine::Vec2 offset = table->contentOffset();
    exchange(rings, 0);
    EXPECT_EQ(params(RingExchangeScene::kExchangePath).at("order_id").asInt(), 6821);
    EXPECT_EQ(record()->getRingNum(), 40);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(rings->layout()->findChild("//Text_10"))->string(), "40");
    // 10 in the bag plus the 3 exchanged; the popup below names the 3 received and not the new
    // total.
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(1)->getNum(), 13);
    EXPECT_EQ(table->contentOffset(), offset);
    // This row could just be paid for with 50 rings in the test above, so it has to be greyed
    // again after each exchange.
    EXPECT_FALSE(row(table, 1)->searchChild<engine::ui::Button>("Frame.ExchangeBtn")->isEnabled()) << "50 for 40 rings";
    ASSERT_NE(rings->finishPopup(), nullptr);
    EXPECT_EQ(text(rings->finishPopup(), "Popup.Name"), "回復薬");
    EXPECT_EQ(text(rings->finishPopup(), "Popup.Have.Num"), "3個");
    EXPECT_FALSE(shown(rings->finishPopup(), "PresentBtn"));
    press(rings->finishPopup(), "CloseBtn");
    // The character goes to the present box.
    exchange(rings, 3);
    EXPECT_TRUE(shown(rings->finishPopup(), "PresentBtn"));
    // The fourth offer costs 20, 40 - 20.
    EXPECT_EQ(record()->getRingNum(), 20);

    // A refusal changes nothing.
    press(rings->finishPopup(), "CloseBtn");
    // A result of 0 is the refusal; it opens the other popup and leaves the rings alone.
    ASSERT_TRUE(server->script(RingExchangeScene::kExchangePath, R"([{"result": {"result": 0}}])"));
    exchange(rings, 0);
    ASSERT_NE(rings->badPopup(), nullptr);
    EXPECT_TRUE(rings->badPopup()->isOpen());
    EXPECT_EQ(record()->getRingNum(), 20);
}

// The same screen holds both lists, so the two buttons swap with the slide and the table is asked
// for again to read the books.
TEST_F(StoreTest, TheBookListSlidesInAndReturnSlidesBack) {
    RingExchangeScene* rings = openRings();
    ASSERT_NE(rings, nullptr);
    press(rings->layout(), "Button_1", 0.8f);
    EXPECT_FALSE(rings->showsRingList());
    EXPECT_TRUE(shown(rings->layout(), "ReturnBtn"));
    EXPECT_FALSE(shown(rings->layout(), "Button_1"));
    EXPECT_EQ(text(row(rings->tableView(), 0), "Frame.Title.Name"), "星読みの書");
    EXPECT_EQ(text(row(rings->tableView(), 0), "Frame.Title.Num"), "1冊");
    press(rings->layout(), "ReturnBtn", 0.8f);
    EXPECT_TRUE(rings->showsRingList());
    EXPECT_TRUE(shown(rings->layout(), "Button_1"));
    EXPECT_NE(runningScreen<RingExchangeScene>(), nullptr) << "still here";
}

// The reply's empty data_src says that no book is left, which must send the list back to the rings
// while the finish popup stays open over it.
TEST_F(StoreTest, TheLastBookTakesTheListBackToTheRings) {
    ASSERT_TRUE(server->script(RingExchangeScene::kConfigPath, R"([{"result": {"item": "[]",
        "book": "[{\"book_id\": 6802, \"price\": 30, \"info\": \"\"}]", "campaign": 0}}])"));
    RingExchangeScene* rings = openRings();
    ASSERT_NE(rings, nullptr);
    EXPECT_FALSE(shown(rings->layout(), "bg01_1.frame19_1_0")) << "a campaign that is no text";
    press(rings->layout(), "Button_1", 0.8f);
    // A negative price leaves no rings.
    ASSERT_TRUE(server->script(RingExchangeScene::kExchangeGosutiniPath, R"([{"result": {"result": 1, "price": -1,
        "book_data": {"book_id": 6802, "kind": 1}, "data_src": "[]"}}])"));
    exchange(rings, 0);
    // Extra time on top of the wait in exchange, for the list's slide back.
    settle(0.5f);
    // A book has no order number of its own here: its book_id travels under the key order_id.
    EXPECT_EQ(params(RingExchangeScene::kExchangeGosutiniPath).at("order_id").asInt(), 6802);
    // Down from 50 to 0, and not up to 51 as subtracting -1 would give.
    EXPECT_EQ(record()->getRingNum(), 0);
    EXPECT_EQ(UserBook::getOrCreate()->getValueFromPrimaryKey(6802)->book_id(), 6802);
    EXPECT_TRUE(rings->showsRingList());
    EXPECT_FALSE(shown(rings->layout(), "Button_1"));
    ASSERT_NE(rings->finishPopup(), nullptr);
    EXPECT_TRUE(rings->finishPopup()->isOpen());
    EXPECT_EQ(text(rings->finishPopup(), "Popup.Name"), "海図の書");
    EXPECT_EQ(text(rings->finishPopup(), "Popup.Have.Num"), "1冊");
    EXPECT_FALSE(shown(rings->finishPopup(), "PresentBtn"));
    EXPECT_NE(runningScreen<RingExchangeScene>(), nullptr);
}

// With no book to show there is no button to the book list, and going back means leaving for home.
TEST_F(StoreTest, WithoutBooksReturnLeavesTheRingExchange) {
    ASSERT_TRUE(server->script(RingExchangeScene::kConfigPath,
                               R"([{"result": {"item": "[]", "book": "[]", "campaign": "x"}}])"));
    RingExchangeScene* rings = openRings();
    ASSERT_NE(rings, nullptr);
    EXPECT_FALSE(shown(rings->layout(), "Button_1"));
    tap(rings->layout(), "Button_4");
    EXPECT_TRUE(stepUntil([this] { return runningScreen<HomeScene>() != nullptr; }));
}

// ---- the box expansion ----

TEST_F(StoreTest, TheExpansionOpensFromTheStoreViewAndGrowsTheBox) {
    HomeScene* home = open(HomeScene::kViewStore);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(view(home), nullptr);
    // Calls the home's handler with the button's node directly, without a touch, so the test does
    // not depend on where the button lies in the view.
    home->onPushedStoreViewButton(view(home)->searchChild("extension_btn"));
    ASSERT_TRUE(waitForIdle());
    settle();
    auto* popup = childOf<CharaLimitExpansionPopup>(home);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZ(), HomeScene::kPopupZ);
    EXPECT_EQ(params(CharaLimitExpansionPopup::kIniDataPath).at("name").asString(), "/shop/expansion.ini");
    // The price comes from the settings file requested above and is used for each of the cases
    // below.
    EXPECT_EQ(popup->price(), 50);
    EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Msg"), "キャラクターボックスを拡張します。\n（最大200体まで）");
    EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Limits.Now"), "195体");
    EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Limits.Next"), "200体") << "195 + 5 is the cap itself";
    EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Use.Num"), "50");
    EXPECT_TRUE(enabled(popup, "ExtBtn"));
    shootShop("expansion-confirm");

    // The cap passed, then stones one short of the price, then exactly the price.
    const struct {
        int box;
        int stones;
        bool allowed;
        const char* next;
    } cases[] = {{196, 300, false, "-"}, {100, 49, false, "105体"}, {100, 50, true, "105体"}};
    // 196 + 5 = 201 passes the cap of 200, so no next size is offered however many stones there
    // are. With a box of 100, 49 stones fall one short of the price and 50 just suffice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        record()->setCharacterMax(c.box);
        record()->setRealMoneyPoint(c.stones);
        // Reads the record again and redraws the page, which lets one popup serve all the cases.
        popup->setupUI();
        EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Limits.Next"), c.next);
        EXPECT_EQ(enabled(popup, "ExtBtn"), c.allowed);
        if (c.box == 196) EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Use.Num"), "-");
        if (c.stones == 49) {
            EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Msg"), "ruzが足りません。");
            EXPECT_EQ(popup->searchChild<engine::ui::Text>("Popup.PageView.Confirm.Have.Num")->textColor().g, 0);
        }
    }
    // Back to the account's record: 195 boxes, 300 stones.
    record()->setCharacterMax(195);
    record()->setRealMoneyPoint(300);
    popup->setupUI();
    tap(popup, "ExtBtn");
    ASSERT_TRUE(waitForIdle());
    settle();
    EXPECT_EQ(record()->getCharacterMax(), 200);
    // 300 - 50, together with the box growing from 195 to 200.
    EXPECT_EQ(record()->getRealMoneyPoint(), 250);
    EXPECT_EQ(text(popup, "Popup.PageView.Finish.Nums.Prev"), "195体");
    EXPECT_EQ(text(popup, "Popup.PageView.Finish.Nums.Current"), "200体");
    EXPECT_EQ(text(popup, "ExtBtn.Text"), "続けて拡張");
    EXPECT_EQ(popup->searchChild<engine::ui::PageView>("Popup.PageView")->currentPageIndex(), 1);
    // On the finish page this button only turns back to the confirm page. The box is now at its
    // cap, so the button ends up disabled there, and the count of one request below shows that the
    // tap bought nothing more.
    tap(popup, "ExtBtn");
    settle();
    EXPECT_EQ(popup->searchChild<engine::ui::PageView>("Popup.PageView")->currentPageIndex(), 0);
    EXPECT_EQ(text(popup, "Popup.PageView.Confirm.Limits.Next"), "-");
    EXPECT_FALSE(enabled(popup, "ExtBtn"));
    EXPECT_EQ(server->received(CharaLimitExpansionPopup::kExpansionPath).size(), 1u);
    press(popup, "CloseBtn");
    EXPECT_EQ(childOf<CharaLimitExpansionPopup>(home), nullptr) << "closed and removed";
}

}  // namespace
