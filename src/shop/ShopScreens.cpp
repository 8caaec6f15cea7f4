/*
 * Connects screen names with the functions that build the screens. Installing only registers
 * makers; a screen or popup is built when its maker runs. The store screens have their own
 * installer, which the shop's installer calls last, so one call to the latter covers both.
 */
#include "shop/ShopScreens.h"

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/user/UserData.h"
#include "shop/CharaLimitExpansionPopup.h"
#include "shop/EventScreens.h"
#include "shop/GachaMainScene.h"
#include "shop/MissionScene.h"
#include "shop/PresentScene.h"
#include "shop/ProductsPurchaseScene.h"
#include "shop/RingExchangeScene.h"
#include "shop/StonePurchaseScene.h"
#include "ui/CSPopup.h"

namespace {

// Without the argument `retry` stays true. A bool or an int is taken as a truth value, so 0 means
// false and 1 means true; another type gives no scene at all.
engine::Scene* gacha(const SceneArgs& args) {
    bool retry = true;
    if (auto it = args.find("retry"); it != args.end()) {
        // The command line gives it as a number.
        if (it->second.type() != engine::Value::Type::Bool && it->second.type() != engine::Value::Type::Int) return nullptr;
        retry = it->second.asBool();
    }
    return GachaMainScene::createScene(retry);
}

}  // namespace

// The stone shop's name is used inside the route's function, not while installing, so the route
// may be set before installStoreScreens registers that name.
void installShopScreens() {
    SceneFactory::setMaker(GachaMainScene::kScreenName, gacha, {"retry"});
    // Every popup's stone button opens the stone shop as the new root.
    CSPopup::setStoneShopRoute(
        [] { SceneBase::replaceRootScene(StonePurchaseScene::kScreenName, {}, kTransitionAnimationLoading); });
    installEventScreens();
    SceneFactory::setMaker(PresentScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<PresentScene>(); });
    SceneFactory::setMaker(MissionScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<MissionScene>(); });
    installStoreScreens();
}

void installStoreScreens() {
    SceneFactory::setMaker(StonePurchaseScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<StonePurchaseScene>(); });
    SceneFactory::setMaker(ProductsPurchaseScene::kScreenName, [](const SceneArgs&) -> engine::Scene* {
        return SceneBase::makeScene<ProductsPurchaseScene>();
    });
    SceneFactory::setMaker(RingExchangeScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<RingExchangeScene>(); });
    // This one is registered as a popup, so its maker returns a node rather than a scene. The user
    // data is fetched when the popup is made, not at registration.
    SceneFactory::setPopupMaker(CharaLimitExpansionPopup::kPopupName, [](const SceneArgs&) -> engine::Node* {
        return CharaLimitExpansionPopup::create(UserData::getInstance());
    });
}
