#include "shop/ShopScreens.h"

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "shop/EventScreens.h"
#include "shop/MissionScene.h"
#include "shop/PresentScene.h"

void installShopScreens() {
    installEventScreens();
    SceneFactory::setMaker(PresentScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<PresentScene>(); });
    SceneFactory::setMaker(MissionScene::kScreenName,
                           [](const SceneArgs&) -> engine::Scene* { return SceneBase::makeScene<MissionScene>(); });
}
