#include "shop/ShopScreens.h"

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "shop/EventScreens.h"
#include "shop/GachaMainScene.h"
#include "shop/MissionScene.h"
#include "shop/PresentScene.h"
#include "ui/CSPopup.h"

namespace {

constexpr const char* kStoneShopScreen = "stone-shop";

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

void installShopScreens() {
    SceneFactory::setMaker(GachaMainScene::kScreenName, gacha, {"retry"});
    // Every popup's stone button opens the stone shop as the new root.
    CSPopup::setStoneShopRoute(
        [] { SceneBase::replaceRootScene(kStoneShopScreen, {}, kTransitionAnimationLoading); });
    installEventScreens();
    SceneFactory::setMaker(PresentScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<PresentScene>(); });
    SceneFactory::setMaker(MissionScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<MissionScene>(); });
}
