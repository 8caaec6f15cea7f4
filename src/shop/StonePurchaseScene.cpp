/*
 * Sells stone packs: it loads the pack list, shows it as a table, hands a chosen pack to the store
 * service and books the result. Loading is held back until the configuration reply has been read,
 * so onEnter can already choose between the table and the end text. A purchase runs from the
 * button through the store to onPurchaseFlowFinish, which updates the user record and then opens
 * the result popup. If the VIP rank changed, a movie plays over that popup and leads on to the
 * rank list. Table buttons and chosen_ point into products_, so the packs must stay in place once
 * cells exist.
 */
#include "shop/StonePurchaseScene.h"

#include "core/AppsFlyerAPI.h"
#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/PartytrackAPI.h"
#include "core/TapJoyAPI.h"
#include "data/ini/UserVipRankIni.h"
#include "data/user/UserData.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "engine/ui/TableView.h"
#include "home/HomeScene.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "lib/LocalizedStrings.h"
#include "lib/StoreService.h"
#include "lib/StrUtils.h"
#include "shop/GachaMainScene.h"
#include "shop/LayoutTableCell.h"
#include "shop/ShopJson.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

namespace {

// Drawing order from back to front: list, header, popups, rank-up movie. The movie has to be above
// the popups because it starts while the purchase popup is open.
constexpr int kListZ = 2;
constexpr int kHeaderZ = 3;
constexpr int kPopupZ = 5;
constexpr int kRankUpZ = 6;
constexpr const char* kItemShopScreen = "item-shop";

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

std::string billingUrl(const char* path) {
    // The API's own scheme and host: a build that speaks TLS to its API bills over TLS too.
    return engine::Settings::shared().apiBaseUrl() + path;
}

}  // namespace

// Line breaks are converted once here, so cells can show the message as it is.
StonePurchaseScene::DataSet::DataSet(int id, std::string msg, int point, int price, std::string product)
    : id_(id), msg_(ShopJson::breakLines(std::move(msg))), point_(point), price_(price), product_(std::move(product)) {}

StonePurchaseScene* StonePurchaseScene::create() { return engine::createObject<StonePurchaseScene>(); }

StonePurchaseScene::~StonePurchaseScene() {
    // A purchase that finishes after the screen has gone reports to nobody; a screen made since
    // (a stone shop opened from this one) keeps the callback it set.
    if (qfn::StoreService* store = qfn::StoreService::getInstance()) store->clearPurchaseFlowFinishCallback(this);
}

// The store gets its addresses, parameters and finish callback before startup, so that it does not
// start half configured. The callback is registered with this screen as its owner, the same key
// the destructor uses to clear it.
bool StonePurchaseScene::init() {
    if (!SceneBase::init()) return false;
    HttpClientEx* client = HttpClientEx::getInstance();
    const std::string postParam =
        HTTPHelperEx::getOrCreate()->genRequestData(qfn::JSON::encode(HttpClientEx::buildRequireParams()), "digest", "data");
    qfn::StoreService* store = qfn::StoreService::getInstance();
    store->setInAppUrl(billingUrl(kApplyPointPath))
        ->setPayloadUrl(billingUrl(kDevPayloadPath))
        ->setPostParam(postParam)
        ->setUserAgent(client->getUserAgent())
        ->setPurchaseFlowFinishCallback([this](const std::string* result) { onPurchaseFlowFinish(result); }, this);
    store->startup();
    client->sendPost(kPurchaseConfigPath, [this](engine::ValueMap& reply) { onReceiveWithPurchaseDataRequest(reply); },
                     [](int) {});
    setSceneLoadState(&StonePurchaseScene::wait);
    return true;
}

// The loading state while the reply is outstanding; it reports not ready each time until
// onReceiveWithPurchaseDataRequest replaces it.
bool StonePurchaseScene::wait() { return false; }

void StonePurchaseScene::onReceiveWithPurchaseDataRequest(engine::ValueMap& reply) {
    readPurchaseData(reply);
    // Cleared whatever the reply held: a reply without usable packs still lets the screen open,
    // with the end text in place of the table. The cast gives the null its member pointer type.
    setSceneLoadState(static_cast<LoadState>(nullptr));
}

// The packs come as a JSON text inside the reply, so they are parsed separately. Any early return
// leaves products_ and campaign_ as they were, which on a new screen means empty. A pack with
// missing fields is still listed, with 0 or an empty text in their place.
void StonePurchaseScene::readPurchaseData(const engine::ValueMap& reply) {
    auto success = reply.find("success");
    if (success == reply.end() || !success->second.asBool()) return;
    auto purchase = reply.find("purchase");
    if (purchase == reply.end()) return;
    rapidjson::Document document;
    if (!ShopJson::parseOrTell(purchase->second.asString(), document) || !document.IsArray()) return;
    for (const rapidjson::Value& pack : document.GetArray()) {
        products_.emplace_back(ShopJson::intOf(pack, "id"), ShopJson::textOf(pack, "msg"),
                               ShopJson::intOf(pack, "point"), ShopJson::intOf(pack, "price"),
                               ShopJson::textOf(pack, "product"));
    }
    auto campaign = reply.find("campaign");
    // Anything but a string leaves campaign_ empty, and onEnter then hides the banner.
    if (campaign != reply.end() && campaign->second.type() == engine::Value::Type::String) {
        campaign_ = campaign->second.asString();
    }
}

void StonePurchaseScene::onEnter() {
    SceneBase::onEnter();
    // The screen is built on the first entry only; a later one would add a second layout and
    // table.
    if (entered_) return;
    entered_ = true;
    // Comes before the list, because the list's area is measured from a frame in this layout.
    layout_ = loadLayout(kLayoutFile, {HeaderEx::create(Header::kHeadingShop), kHeaderZ},
                         {{"Button_4", [this](engine::Node* b) { onPushedReturnButton(b); }}},
                         [this] { onPushedReturnButton(nullptr); });
    if (layout_) {
        if (engine::Node* banner = layout_->findChild("//frame19_1_0")) {
            if (campaign_.empty()) {
                banner->setVisible(false);
            } else if (auto* text = dynamic_cast<engine::ui::Text*>(banner->childByName("Text_1"))) {
                text->setString(campaign_);
            }
        }
        if (engine::Node* frame = layout_->findChild("//Image_8")) {
            const engine::Rect box = frame->boundingBox();
            // Insets the list by one percent on each side and moves it 5 further right. A frame at
            // (20, 100) of 600 by 800 gives a list at (31, 108) of 588 by 784.
            listArea_ = engine::Rect(box.origin.x + box.size.width * 0.01f + 5, box.origin.y + box.size.height * 0.01f,
                                     box.size.width * 0.98f, box.size.height * 0.98f);
        }
        // The rank button works only while the VIP ranks are active; otherwise it is hidden and
        // gets no callback.
        if (UserVipRankIni::getOrCreate()->isActive()) {
            layout_->setCommonButtonCallbackShort("Button_1", [this](engine::Node* b) { onPushedRankInfoButton(b); });
        } else {
            layout_->setVisibleFromNameList({"Button_1"}, false, true);
        }
    }
    // With nothing to sell, a text in the middle of the list area takes the place of the table.
    if (products_.empty()) {
        engine::Label* label = engine::Label::createTrueType(qfn::LocalizedStrings::getInstance()->get(kEndTextName),
                                                             LabelEx::kFontFile, 24);
        if (label) {
            label->setTextColor(engine::Color4(255, 255, 255, 255));
            label->enableOutline(engine::Color4(0, 0, 0, 255), 2);
            label->setPosition(engine::Vec2(listArea_.origin.x + listArea_.size.width / 2,
                                            listArea_.origin.y + listArea_.size.height / 2));
            addChild(label, kListZ, kEndTextName);
        }
    } else {
        // This cell is loaded only to be measured and is not added to the screen. The size must be
        // known before the table is created and reloaded, since cellSizeForTable answers with it.
        if (CSLoaderEx* cell = CSLoaderEx::createNode(kCellFile)) {
            if (engine::Node* root = cell->root()) cellSize_ = root->contentSize();
        }
        table_ = engine::ui::TableView::create(this, listArea_.size);
        if (table_) {
            table_->setPosition(listArea_.origin);
            addChild(table_, kListZ);
            table_->reloadData();
            if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 5)) addChild(bar, kListZ);
        }
    }
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameStore,
                                                       static_cast<PHPDefine::Sub1Tutorial>(kTutorialBit));
}

engine::Size StonePurchaseScene::cellSizeForTable(engine::ui::TableView*) { return cellSize_; }

size_t StonePurchaseScene::numberOfCellsInTableView(engine::ui::TableView*) { return products_.size(); }

// Reuses a cell when the table has one to spare, so everything that differs between packs is
// written again on each call. With 5 packs, index 4 is the top row and shows products_[0].
engine::ui::TableCell* StonePurchaseScene::tableCellAtIndex(engine::ui::TableView* table, size_t index) {
    CSLoaderEx* layer = nullptr;
    bool made = false;
    engine::ui::TableCell* cell = LayoutTableCell::dequeue(table, kCellFile, layer, &made);
    // A cell without its layer, or an index past the packs, is returned unfilled.
    if (!layer || index >= products_.size()) return cell;
    // The table fills from the bottom: the first pack of the reply is the top row.
    const DataSet& pack = products_[products_.size() - 1 - index];
    layer->setLabelString("Frame.Title.Num", qfn::StrUtils::numberFormat(pack.point()));
    layer->setLabelString("Frame.Info.Text", pack.msg());
    // The literal is a single backslash, which many Japanese fonts draw as a yen sign.
    layer->setLabelString("Frame.Price.Num", "\\" + qfn::StrUtils::numberFormat(pack.price()));
    if (engine::Node* button = layer->searchChild("Frame.PurchaseBtn")) {
        // Renewed at every fill, because a reused cell may now stand for another pack. The
        // callback is set only on a new cell; it reads the pack from the button when pressed. The
        // const_cast merely fits the setter, and the handler reads the pack as const.
        button->setUserData(const_cast<DataSet*>(&pack));
        if (made) {
            layer->setCommonButtonCallbackShort("Frame.PurchaseBtn", [this](engine::Node* b) { onPushedPurchaseButton(b); });
        }
    }
    return cell;
}

void StonePurchaseScene::onPushedPurchaseButton(engine::Node* button) {
    if (!button || !button->userData()) return;
    // The purchase flow is the store's, not the client's: the cover stays until it finishes.
    if (HttpRequestCover* cover = HttpRequestCover::addTo(this)) cover->setName(kLoadingName);

    // Noted before the flow starts, since the finish callback receives only a result text and
    // takes price and product from here.
    chosen_ = static_cast<const DataSet*>(button->userData());
    qfn::StoreService* store = qfn::StoreService::getInstance();
    if (!store->isStarted()) {
        // Without a billing service no flow starts and no finish will come: nothing to wait for.
        removeChildByName(kLoadingName);
        return;
    }
    store->launchInAppPurchaseFlow(chosen_->product());
}

// The cover goes first, whatever the outcome. A null result or one that does not parse changes
// nothing else: no tracking, no stones, no popup.
void StonePurchaseScene::onPurchaseFlowFinish(const std::string* result) {
    removeChildByName(kLoadingName);
    if (!result) return;
    rapidjson::Document document;
    if (!ShopJson::parseOrTell(*result, document)) return;
    // Only the trackers need the chosen pack. Without one, the stones in the result are still
    // credited.
    if (chosen_) {
        const float price = static_cast<float>(chosen_->price());
        PartytrackAPI::sendPayment(price, chosen_->product());
        AppsFlyerAPI::trackEventPurchase(price, chosen_->product());
        TapJoyAPI::trackPurchase(price, chosen_->product());
    }
    const int stones = ShopJson::intOf(document, "apply_point");
    UserData* user = UserData::getInstance();
    UserDataValueEx* record = user->getValue();
    // The rank is read before and after the month's purchases are updated; the two values later
    // decide whether the rank-up movie plays. Reading both on the same side of the update would
    // hide the change.
    rankBefore_ = user->getVipRank();
    if (record) record->setNowMonthPurchase(ShopJson::intOf(document, "now_month_purchase"));
    rankAfter_ = user->getVipRank();
    // The stones are added to the balance held here, while the month's purchases above are
    // replaced by the reply's total: 50 stones and a result of 30 make 80.
    if (record) record->setRealMoneyPoint(record->getRealMoneyPoint() + stones);
    openPurchasedStonePopup(stones);
    events().dispatchCustom(Header::kEventUpdate);
}

// The popup is made at the first purchase and used again for later ones, so only its numbers are
// written each time. The balance is read from the user record, which is why the caller credits the
// stones first.
void StonePurchaseScene::openPurchasedStonePopup(int stones) {
    if (!purchasedPopup_) {
        purchasedPopup_ = CSPopup::create(kPurchasedPopupFile, "Popup", {"SummonBtn", "ExpansionBtn", "PurchaseBtn", "CloseBtn"});
        if (!purchasedPopup_) return;
        purchasedPopup_->setCloseButtonCallback("CloseBtn");
        for (const char* name : {"SummonBtn", "ExpansionBtn", "PurchaseBtn"}) {
            purchasedPopup_->setCommonButtonCallbackShort(
                name, [this](engine::Node* b) { onPushedButtonsInPurchasedStonePopup(b); });
        }
        addChild(purchasedPopup_, kPopupZ);
    }
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    purchasedPopup_->setLabelString("Popup.Get.Num", qfn::StrUtils::numberFormat(stones));
    purchasedPopup_->setLabelString("Popup.Have.Num", qfn::StrUtils::numberFormat(record ? record->getRealMoneyPoint() : 0));
    purchasedPopup_->open();
    if (rankBefore_ != rankAfter_) playRankUp();
}

// Events are switched off so that input does not reach the popup below the movie. Whoever changes
// this must switch them on again on every way out, before the rank list opens.
void StonePurchaseScene::playRankUp() {
    events().setEnabled(false);
    rankUp_ = LWFNodeEx::create(kRankUpFile);
    // Without the movie file the player goes straight to the rank list.
    if (!rankUp_) {
        events().setEnabled(true);
        onPushedRankInfoButton(nullptr);
        return;
    }
    // Cancels the director's content scale: a factor of 2 gives the movie a scale of 0.5.
    const float scale = 1.0f / engine::Director::shared().contentScaleFactor();
    rankUp_->setLwfScale(scale, scale);
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    rankUp_->setPosition(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    addChild(rankUp_, kRankUpZ);
    engine::Handle<StonePurchaseScene> self(this);
    rankUp_->setCommandEvent(kRankUpEndEvent, [self](lwf::Movie*, lwf::Button*) {
        // Not inside the movie's own event dispatch: the node goes away on a later turn.
        engine::postToMainThread([self] {
            // The pointer is cleared with the node, so a repeated end event does not remove it
            // twice.
            if (self->rankUp_) {
                self->rankUp_->removeFromParent();
                self->rankUp_ = nullptr;
            }
            events().setEnabled(true);
            self->onPushedRankInfoButton(nullptr);
        });
    });
    // Played only after the end event has its handler, so the end cannot pass unnoticed.
    if (lwf::Player* player = rankUp_->player()) {
        if (lwf::Movie* root = player->rootMovie()) root->gotoAndPlay(kRankUpLabel);
    }
}

// Tells the three buttons apart by node name, so the names must match the list in
// openPurchasedStonePopup. The close button has its own callback and does not come here.
void StonePurchaseScene::onPushedButtonsInPurchasedStonePopup(engine::Node* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "SummonBtn") {
        SceneBase::replaceScene(GachaMainScene::kScreenName, {}, kTransitionAnimationLoading);
    } else if (name == "ExpansionBtn") {
        SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewStore), kTransitionAnimationLoading);
    } else if (name == "PurchaseBtn") {
        SceneBase::replaceScene(kItemShopScreen, {}, kTransitionAnimationLoading);
    }
}

void StonePurchaseScene::onPushedReturnButton(engine::Node*) {
    SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewStore), kTransitionAnimationCurtain);
}

// Serves both the rank button and the end of the rank-up, which passes null; the argument is not
// used. The rank texts are written once, when the popup is made, while the line for the player's
// rank is chosen at each opening.
void StonePurchaseScene::onPushedRankInfoButton(engine::Node*) {
    const auto& ranks = UserVipRankIni::getOrCreate()->getRanks();
    if (!vipPopup_) {
        vipPopup_ = CSPopup::create(kVipPopupFile, "Popup", {"CloseBtn"});
        if (!vipPopup_) return;
        vipPopup_->setCloseButtonCallback("CloseBtn");
        addChild(vipPopup_, kPopupZ);
        for (const auto& [rank, data] : ranks) {
            const std::string prefix = "Popup.List.Rank" + std::to_string(rank);
            vipPopup_->setLabelString(prefix + "_Name", data.name);
            // The first rank gets only its name; the amount and the bonus are written from the
            // second rank on.
            if (rank == 1) continue;
            vipPopup_->setLabelString(prefix + "_Money", qfn::StrUtils::numberFormat(data.total));
            vipPopup_->setLabelStringF((prefix + "_Bonus").c_str(), static_cast<double>(data.expBonus));
        }
    }
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    const int purchase = record ? record->getNowMonthPurchase() : 0;
    // Goes from the highest rank down and stops at the first whose total has been reached. With
    // totals of 0, 5000 and 10000 and purchases of 7000, 10000 is passed over and the second
    // rank's line is shown. This relies on totals rising with the rank.
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) {
        if (it->second.total > purchase) continue;
        vipPopup_->setVisibleFromNameList({"Popup.List.Rank" + std::to_string(it->first) + "_Line"}, true, false);
        break;
    }
    vipPopup_->open();
}
