#include "shop/RingExchangeScene.h"

#include "core/HttpRequestCover.h"
#include "data/ini/ItemUtils.h"
#include "data/master/BookMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserBook.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "home/HomeScene.h"
#include "lib/StrUtils.h"
#include "shop/PresentScene.h"
#include "shop/RingExchangeSceneRingDataSrc.h"
#include "shop/RingExchangeSceneRingGosutiniDataSrc.h"
#include "shop/ShopJson.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

namespace {

constexpr int kConfirmZ = 2;
constexpr int kHeaderZ = 3;
constexpr int kResultZ = 4;

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

// Reloads a table from the map under `key` of `tables`, when there is one.
template <class Table>
void reloadFrom(const engine::ValueMap& tables, const char* key) {
    auto it = tables.find(key);
    if (it == tables.end() || it->second.type() != engine::Value::Type::Map) return;
    engine::ValueMap rows = it->second.asValueMap();
    Table::getOrCreate()->initResponse(rows);
}

}  // namespace

RingExchangeScene* RingExchangeScene::create() { return engine::createObject<RingExchangeScene>(); }

RingExchangeScene::RingExchangeScene() = default;
RingExchangeScene::~RingExchangeScene() = default;

bool RingExchangeScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&RingExchangeScene::wait);
    fetchRingExchangeConfig();
    return true;
}

void RingExchangeScene::fetchRingExchangeConfig() {
    HttpRequestCover::run(this, [this] {
        return HttpClientEx::getInstance()->sendPost(
            kConfigPath, [this](engine::ValueMap& reply) { onReceiveRingExchangeConfig(reply); });
    });
}

bool RingExchangeScene::hasBooks() const { return bookSource_ && !bookSource_->offers().empty(); }

void RingExchangeScene::onReceiveRingExchangeConfig(engine::ValueMap& reply) {
    if (!layout_) initFoundationUI();
    ringSource_ = std::make_unique<RingExchangeSceneRingDataSrc>();
    ringSource_->setExchangeCallback([this](engine::Node* b) { onPushedExchangeItemButton(b); });
    ringSource_->initWithData(ShopJson::at(reply, "item").asString());
    bookSource_ = std::make_unique<RingExchangeSceneRingGosutiniDataSrc>();
    bookSource_->setExchangeCallback([this](engine::Node* b) { onPushedExchangeGosutiniButton(b); });
    bookSource_->initWithData(ShopJson::at(reply, "book").asString());
    if (layout_) {
        if (!hasBooks()) layout_->setVisibleFromNameList({"Button_1"}, false, true);
        const engine::Value& campaign = ShopJson::at(reply, "campaign");
        if (campaign.type() == engine::Value::Type::String) {
            layout_->setLabelString("bg01_1.frame19_1_0.Text_1", campaign.asString());
        } else {
            layout_->setVisibleFromNameList({"bg01_1.frame19_1_0"}, false, false);
        }
    }
    showTable(ringSource_.get());
    setSceneLoadState(static_cast<LoadState>(nullptr));
}

void RingExchangeScene::initFoundationUI() {
    layout_ = loadLayout(kLayoutFile, {HeaderEx::create(Header::kHeadingShop), kHeaderZ},
                         {
                             {"Button_1", [this](engine::Node* b) { onPushedTransitionButton(b); }},
                             {"Button_4", [this](engine::Node* b) { onPushedReturnButton(b); }},
                             {"ReturnBtn", [this](engine::Node* b) { onPushedReturnButton(b); }},
                         },
                         [this] { onPushedReturnButton(nullptr); });
    if (!layout_) return;
    updateHaveRingCountUI();
    layout_->setVisibleFromNameList({"ReturnBtn"}, false, true);
    if (engine::Node* frame = layout_->findChild("//Image_8")) {
        const engine::Size size = frame->contentSize();
        listRect_ = engine::Rect(size.width * 0.01f + 5, size.height * 0.01f, size.width * 0.98f, size.height * 0.98f);
    }
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameStore,
                                                       static_cast<PHPDefine::Sub1Tutorial>(kTutorialBit));
}

void RingExchangeScene::updateHaveRingCountUI() {
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    auto* count = layout_ ? dynamic_cast<engine::ui::Text*>(layout_->findChild("//Text_10")) : nullptr;
    if (count) count->setString(qfn::StrUtils::numberFormat(record ? record->getRingNum() : 0));
}

void RingExchangeScene::showTable(RingExchangeSceneBaseRingDataSrc* source) {
    engine::Node* frame = layout_ ? layout_->findChild("//Image_8") : nullptr;
    if (!frame || !source) return;
    if (table_) table_->removeFromParent();
    if (bar_) bar_->removeFromParent();
    table_ = engine::ui::TableView::create(source, listRect_.size);
    bar_ = nullptr;
    if (!table_) return;
    table_->setPosition(listRect_.origin);
    frame->addChild(table_);
    table_->reloadData();
    bar_ = ScrollBar::create(table_, ScrollBar::kImagePathDefault, false, 5);
    if (bar_) frame->addChild(bar_);
}

void RingExchangeScene::reloadKeepingOffset() {
    if (!table_) return;
    const engine::Vec2 offset = table_->contentOffset();
    table_->reloadData();
    table_->setContentOffset(offset, false);
}

void RingExchangeScene::onPushedTransitionButton(engine::Node*) {
    engine::Node* frame = layout_ ? layout_->searchChild("Image_8") : nullptr;
    if (!frame || sliding_) return;
    sliding_ = true;
    events().pauseEventListenersForTarget(this, true);
    const engine::Vec2 home = frame->position();
    engine::Handle<RingExchangeScene> self(this);
    auto swap = [self] {
        self->ringShown_ = !self->ringShown_;
        self->showTable(self->ringShown_ ? static_cast<RingExchangeSceneBaseRingDataSrc*>(self->ringSource_.get())
                                         : self->bookSource_.get());
        self->layout_->setVisibleFromNameList({"Button_1"}, self->ringShown_ && self->hasBooks(), true);
        self->layout_->setVisibleFromNameList({"Button_4"}, self->ringShown_, true);
        self->layout_->setVisibleFromNameList({"ReturnBtn"}, !self->ringShown_, true);
    };
    frame->runAction(engine::Series::create({
        engine::Move::to(kSlideDuration, engine::Vec2(-getVisibleSize().width, home.y)),
        engine::Invoke::create(swap),
        engine::Move::to(kSlideDuration, home),
        engine::Invoke::create([self] {
            self->sliding_ = false;
            events().resumeEventListenersForTarget(self.get(), true);
        }),
    }));
}

void RingExchangeScene::onPushedReturnButton(engine::Node*) {
    if (ringShown_ || !hasBooks()) {
        SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewStore), kTransitionAnimationCurtain);
        return;
    }
    onPushedTransitionButton(nullptr);
}

void RingExchangeScene::openConfirmPopup(const std::string& icon, const std::string& name, int price,
                                         const std::string& path, int orderId,
                                         void (RingExchangeScene::*handler)(engine::ValueMap&)) {
    if (!confirmPopup_) {
        confirmPopup_ = CSPopup::create(kConfirmPopupFile, "Popup", {"ExchangeBtn", "CloseBtn"});
        if (!confirmPopup_) return;
        confirmPopup_->setCloseButtonCallback("CloseBtn");
        addChild(confirmPopup_, kConfirmZ);
    }
    confirmPopup_->replaceSprite("Popup.Icon", icon);
    confirmPopup_->setLabelString("Popup.Name", name);
    confirmPopup_->setLabelString("Popup.Use.Num", qfn::StrUtils::numberFormat(price));
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    confirmPopup_->setLabelString("Popup.Have.Num", qfn::StrUtils::numberFormat(record ? record->getRingNum() : 0));
    confirmPopup_->setCommonButtonCallbackShort("ExchangeBtn", [this, path, orderId, handler](engine::Node*) {
        HttpRequestCover::run(this, [this, path, orderId, handler] {
            return HttpClientEx::getInstance()->sendPost(path, {{"order_id", engine::Value(orderId)}},
                                                         [this, handler](engine::ValueMap& reply) { (this->*handler)(reply); });
        });

        confirmPopup_->close();
    });
    confirmPopup_->open();
}

void RingExchangeScene::onPushedExchangeItemButton(engine::Node* button) {
    auto* offer = button ? static_cast<const RingExchangeSceneRingDataSrc::ConfigData*>(button->userData()) : nullptr;
    if (!offer) return;
    openConfirmPopup(ItemUtils::createIconPath(offer->product()), offer->name(), offer->price(), kExchangePath,
                     offer->order_id(), &RingExchangeScene::onReceiveExchangeRequest);
}

void RingExchangeScene::onPushedExchangeGosutiniButton(engine::Node* button) {
    auto* offer =
        button ? static_cast<const RingExchangeSceneRingGosutiniDataSrc::ReleaseData*>(button->userData()) : nullptr;
    if (!offer) return;
    openConfirmPopup(RingExchangeSceneRingGosutiniDataSrc::kBookIcon,
                     BookMaster::getOrCreate()->getValueFromPrimaryKey(offer->book_id())->name(), offer->price(),
                     kExchangeGosutiniPath, offer->book_id(), &RingExchangeScene::onReceiveExchangeGosutiniRequest);
}

void RingExchangeScene::onReceiveExchangeRequest(engine::ValueMap& reply) {
    if (ShopJson::at(reply, "result").asInt() < 1) {
        openBadPopup();
        return;
    }
    const engine::Value& user = ShopJson::at(reply, "user");
    if (user.type() == engine::Value::Type::Map) {
        const engine::ValueMap& tables = user.asValueMap();
        reloadFrom<UserData>(tables, "data");
        reloadFrom<UserItem>(tables, "item");
        reloadFrom<UserCharacter>(tables, "character");
        reloadFrom<UserMaterial>(tables, "material");
        reloadFrom<UserEquipment>(tables, "equipment");
        reloadFrom<UserAvatar>(tables, "avatar");
    }
    updateHaveRingCountUI();
    reloadKeepingOffset();
    events().dispatchCustom(Header::kEventUpdate);
    const std::string product = ShopJson::at(reply, "product").asString();
    openFinishPopup(ItemUtils::GetName(product),
                    std::to_string(ItemUtils::GetNum(product)) + ItemUtils::getUnitName(product),
                    ItemUtils::createIconPath(product), ShopJson::at(reply, "did_present").asBool());
}

void RingExchangeScene::onReceiveExchangeGosutiniRequest(engine::ValueMap& reply) {
    if (ShopJson::at(reply, "result").asInt() < 1) {
        openBadPopup();
        return;
    }
    if (UserDataValueEx* record = UserData::getInstance()->getValue()) {
        const int price = ShopJson::at(reply, "price").asInt();
        record->setRingNum(price < 0 ? 0 : record->getRingNum() - price);
    }
    const engine::Value& book = ShopJson::at(reply, "book_data");
    const engine::ValueMap row = book.type() == engine::Value::Type::Map ? book.asValueMap() : engine::ValueMap();
    const int bookId = ShopJson::at(row, "book_id").asInt();
    UserBook::getOrCreate()->setValue(bookId, row);
    updateHaveRingCountUI();
    events().dispatchCustom(Header::kEventUpdate);
    if (bookSource_) bookSource_->initWithData(ShopJson::at(reply, "data_src").asString());
    if (hasBooks()) {
        reloadKeepingOffset();
    } else {
        // Nothing left to read on the book list: back to the rings, without the way to the books.
        if (!ringShown_) onPushedTransitionButton(nullptr);
        if (layout_) layout_->setVisibleFromNameList({"Button_1"}, false, true);
    }
    openFinishPopup(BookMaster::getOrCreate()->getValueFromPrimaryKey(bookId)->name(),
                    RingExchangeSceneRingGosutiniDataSrc::kOneVolume, RingExchangeSceneRingGosutiniDataSrc::kBookIcon,
                    false);
}

void RingExchangeScene::openFinishPopup(const std::string& name, const std::string& count, const std::string& icon,
                                        bool present) {
    if (!finishPopup_) {
        finishPopup_ = CSPopup::create(kFinishPopupFile, "Popup", {"PresentBtn", "CloseBtn"});
        if (!finishPopup_) return;
        finishPopup_->setCloseButtonCallback("CloseBtn");
        finishPopup_->setCommonButtonCallbackShort("PresentBtn", [](engine::Node*) {
            SceneBase::replaceScene<PresentScene>(kTransitionAnimationLoading);
        });
        addChild(finishPopup_, kResultZ);
    }
    finishPopup_->setLabelString("Popup.Name", name);
    finishPopup_->setLabelString("Popup.Have.Num", count);
    if (!icon.empty()) finishPopup_->replaceSprite("Popup.Icon", icon);
    finishPopup_->setVisibleFromNameList({"PresentBtn"}, present, true);
    finishPopup_->open();
}

void RingExchangeScene::openBadPopup() {
    if (!badPopup_) {
        badPopup_ = CSPopup::create(kBadPopupFile, "popup", {"close_btn"});
        if (!badPopup_) return;
        badPopup_->setCloseButtonCallback("close_btn");
        addChild(badPopup_, kResultZ);
    }
    badPopup_->open();
}
