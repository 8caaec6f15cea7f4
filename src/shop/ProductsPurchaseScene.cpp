#include "shop/ProductsPurchaseScene.h"

#include "core/HttpClientEx.h"
#include "data/user/UserData.h"
#include "engine/CustomEvent.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "home/HomeScene.h"
#include "shop/ProductsPurchaseAvatarLayer.h"
#include "shop/ProductsPurchaseItemLayer.h"
#include "shop/ShopJson.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "frame/HeaderEx.h"

namespace {

constexpr int kLayerZ = 2;
constexpr int kHeaderZ = 4;

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

}  // namespace

ProductsPurchaseScene* ProductsPurchaseScene::create() { return engine::createObject<ProductsPurchaseScene>(); }

bool ProductsPurchaseScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ProductsPurchaseScene::wait);
    HttpClientEx::getInstance()->sendPost(kConfigPath, [this](engine::ValueMap& reply) { onReceivedConfigResponse(reply); },
                                          [](int) {});
    return true;
}

void ProductsPurchaseScene::onReceivedConfigResponse(engine::ValueMap& reply) {
    if (reply.count("msg")) message_ = ShopJson::breakLines(ShopJson::at(reply, "msg").asString());
    if (reply.count("item")) {
        for (const engine::Value& offer : ShopJson::at(reply, "item").asValueVector()) {
            if (offer.type() == engine::Value::Type::Map) items_.emplace_back(offer.asValueMap());
        }
    }
    if (reply.count("avatar")) avatars_.assign(ShopJson::at(reply, "avatar").asValueVector(), false);
    if (UserDataValueEx* record = UserData::getInstance()->getValue()) {
        record->setStones(ShopJson::at(reply, "pay_stone").asInt(), ShopJson::at(reply, "free_stone").asInt());
    }
    setSceneLoadState(static_cast<LoadState>(nullptr));
}

void ProductsPurchaseScene::onEnter() {
    SceneBase::onEnter();
    if (entered_) return;
    entered_ = true;
    layout_ = loadLayout(kLayoutFile, {HeaderEx::create(Header::kHeadingShop), kHeaderZ},
                         {{"StoneBtn",
                           [](engine::Node*) {
                               SceneBase::replaceRootScene(kStoneShopScreen, {}, kTransitionAnimationLoading);
                           }}},
                         nullptr);
    addItemLayer(false);

    events().addCustomListener(ProductsPurchaseAvatarConfigs::kEventAssigned, [this](engine::CustomEvent* event) {
        auto* offers = static_cast<ProductsPurchaseAvatarConfigs*>(event ? event->userData() : nullptr);
        if (offers && offers->empty()) onPushedAvatarLayerReturnButton(nullptr);
    });
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameStore,
                                                       static_cast<PHPDefine::Sub1Tutorial>(kTutorialBit));
}

void ProductsPurchaseScene::onExit() {
    SceneBase::onExit();
    events().removeCustomListeners(ProductsPurchaseAvatarConfigs::kEventAssigned);
}

void ProductsPurchaseScene::leave() {
    SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewStore), kTransitionAnimationCurtain);
}

void ProductsPurchaseScene::slide(const char* path, float dx) {
    engine::Node* node = current_ ? current_->searchChild(path) : nullptr;
    if (node) node->runAction(engine::Move::by(kSlideDuration, {dx, 0}));
}

void ProductsPurchaseScene::placeAndSlide(const char* path, float from) {
    engine::Node* node = current_ ? current_->searchChild(path) : nullptr;
    if (!node) return;
    const engine::Vec2 home = node->position();
    node->setPosition(engine::Vec2(home.x + from, home.y));
    node->runAction(engine::Move::to(kSlideDuration, home));
}

void ProductsPurchaseScene::touchOnLater() {
    runAction(engine::Series::create(
        {engine::Wait::create(kSlideDuration), engine::Invoke::create([] { events().setEnabled(true); })}));
}

void ProductsPurchaseScene::addItemLayer(bool animated) {
    ProductsPurchaseItemLayer* layer = ProductsPurchaseItemLayer::create(items_);
    current_ = layer;
    showsAvatars_ = false;
    if (!layer) return;
    addChild(layer, kLayerZ);
    layer->setCommonButtonCallbackShort("HomeBtn", [this](engine::Node*) { leave(); });
    _escapeKeyCallback = [this] { leave(); };
    if (avatars_.empty()) {
        layer->setVisibleFromNameList({"AvatarBtn"}, false, true);
    } else {
        layer->setCommonButtonCallbackShort("AvatarBtn", [this](engine::Node* b) { onPushedItemLayerAvatarButton(b); });
    }
    if (message_.empty()) {
        layer->setVisibleFromNameList({"Info"}, false, false);
    } else {
        layer->setLabelString("Info.Text", message_);
    }
    if (!animated) return;
    events().setEnabled(false);
    const float width = getVisibleSize().width;
    placeAndSlide("Frame", -width);
    for (const char* path : {"AvatarBtn", "HomeBtn", "Info"}) placeAndSlide(path, width / 2);
    touchOnLater();
}

void ProductsPurchaseScene::onPushedItemLayerAvatarButton(engine::Node*) {
    if (showsAvatars_ || !current_) return;
    events().setEnabled(false);
    const float width = getVisibleSize().width;
    slide("Frame", -width);
    for (const char* path : {"AvatarBtn", "HomeBtn", "Info"}) slide(path, width / 2);
    engine::Handle<engine::Node> leaving(current_);
    showsAvatars_ = true;
    runAction(engine::Series::create({engine::Wait::create(kSlideDuration), engine::Invoke::create([this, leaving] {
                                          leaving->removeFromParent();
                                          addAvatarLayer();
                                      })}));
}

void ProductsPurchaseScene::addAvatarLayer() {
    ProductsPurchaseAvatarLayer* layer = ProductsPurchaseAvatarLayer::create(&avatars_);
    current_ = layer;
    showsAvatars_ = true;
    if (!layer) {
        events().setEnabled(true);
        return;
    }
    addChild(layer, kLayerZ);
    layer->setCommonButtonCallbackShort("ReturnBtn", [this](engine::Node* b) { onPushedAvatarLayerReturnButton(b); });
    _escapeKeyCallback = [this] { onPushedAvatarLayerReturnButton(nullptr); };
    const float width = getVisibleSize().width;
    placeAndSlide("Frame", -width);
    placeAndSlide("ReturnBtn", width / 2);
    touchOnLater();
}

void ProductsPurchaseScene::onPushedAvatarLayerReturnButton(engine::Node*) {
    if (!showsAvatars_ || !current_) return;
    events().setEnabled(false);
    const float width = getVisibleSize().width;
    slide("Frame", -width);
    slide("ReturnBtn", width / 2);
    engine::Handle<engine::Node> leaving(current_);
    showsAvatars_ = false;
    runAction(engine::Series::create({engine::Wait::create(kSlideDuration), engine::Invoke::create([this, leaving] {
                                          leaving->removeFromParent();
                                          addItemLayer(true);
                                      })}));
}
