#include "shop/ShopScreens.h"

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/user/UserData.h"
#include "shop/CharaLimitExpansionPopup.h"
#include "data/user/UserGacha.h"
#include "shop/EventScreens.h"
#include "shop/GachaFlashScene.h"
#include "shop/GachaMainScene.h"
#include "shop/GachaResultScene.h"
#include "shop/GachaTenRenFlashScene.h"
#include "shop/GachaTenRenResultScene.h"
#include "shop/MissionScene.h"
#include "shop/PresentScene.h"
#include "shop/ProductsPurchaseScene.h"
#include "shop/RingExchangeScene.h"
#include "shop/StonePurchaseScene.h"
#include "ui/CSPopup.h"

namespace {

engine::Scene* gacha(const SceneArgs& args) {
    bool retry = true;
    if (auto it = args.find("retry"); it != args.end()) {
        // The command line gives it as a number.
        if (it->second.type() != engine::Value::Type::Bool && it->second.type() != engine::Value::Type::Int) return nullptr;
        retry = it->second.asBool();
    }
    return GachaMainScene::createScene(retry);
}

// A stored draw's summon id ("id", required): one the player's summon rows hold.
bool readDrawId(const SceneArgs& args, int& id) {
    bool given = false;
    if (!SceneFactory::readInt(args, "id", id, given) || !given) return false;
    return UserGacha::getOrCreate()->getValue().count(id) != 0;
}

// The draw screens open on the player's stored draws.
void installDrawScreens() {
    SceneFactory::setMaker(GachaFlashScene::kScreenName, [](const SceneArgs& args) -> engine::Scene* {
        int id = 0;
        return readDrawId(args, id) ? GachaFlashScene::createScene(id) : nullptr;
    }, {"id"});
    SceneFactory::setMaker(GachaResultScene::kScreenName, [](const SceneArgs& args) -> engine::Scene* {
        int id = 0;
        int index = 0;
        bool given = false;
        bool fromTenRen = false;
        bool tenGiven = false;
        if (!readDrawId(args, id) || !SceneFactory::readInt(args, "index", index, given) || index < 0) return nullptr;
        int ten = 0;
        if (!SceneFactory::readInt(args, "ten", ten, tenGiven)) return nullptr;
        fromTenRen = tenGiven && ten != 0;
        return GachaResultScene::createScene(id, index, fromTenRen);
    }, {"id", "index", "ten"});
    SceneFactory::setMaker(GachaTenRenFlashScene::kScreenName, [](const SceneArgs& args) -> engine::Scene* {
        int id = 0;
        return readDrawId(args, id) ? GachaTenRenFlashScene::createScene(id) : nullptr;
    }, {"id"});
    SceneFactory::setMaker(GachaTenRenResultScene::kScreenName, [](const SceneArgs& args) -> engine::Scene* {
        int id = 0;
        return readDrawId(args, id) ? GachaTenRenResultScene::createScene(id) : nullptr;
    }, {"id"});
}

}  // namespace

void installShopScreens() {
    SceneFactory::setMaker(GachaMainScene::kScreenName, gacha, {"retry"});
    installDrawScreens();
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
    SceneFactory::setPopupMaker(CharaLimitExpansionPopup::kPopupName, [](const SceneArgs&) -> engine::Node* {
        return CharaLimitExpansionPopup::create(UserData::getInstance());
    });
}
