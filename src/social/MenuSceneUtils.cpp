#include "social/MenuSceneUtils.h"

#include "core/ErrorMessagePopup.h"
#include "core/SceneBase.h"
#include "lib/LocalizedStrings.h"
#include "social/HelpScene.h"
#include "social/MenuOtherScene.h"
#include "social/OptionScene.h"
#include "social/ProfileScene.h"
#include "social/SerialScene.h"
#include "social/SupportScene.h"

void MenuSceneUtils::installScreens() {
    SceneFactory::setMaker(ProfileScene::kScreenName, [](const SceneArgs&) { return ProfileScene::createScene(); });
    SceneFactory::setMaker(SerialScene::kScreenName, [](const SceneArgs&) { return SerialScene::createScene(); });
    SceneFactory::setMaker(SupportScene::kScreenName, [](const SceneArgs&) { return SupportScene::createScene(); });
    SceneFactory::setMaker(HelpScene::kScreenName, [](const SceneArgs&) { return HelpScene::createScene(); });
    SceneFactory::setMaker(OptionScene::kScreenName, [](const SceneArgs&) { return OptionScene::createScene(); });
    SceneFactory::setMaker(MenuOtherScene::kScreenName, [](const SceneArgs&) { return MenuOtherScene::createScene(); });
}

void MenuSceneUtils::returnToHome() {
    SceneBase::replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewMain)}}, kTransitionAnimationCurtain);
}

std::string MenuSceneUtils::localized(const std::string& id) { return qfn::LocalizedStrings::getInstance()->get(id); }

bool MenuSceneUtils::openErrorMessage(engine::Node* screen, const engine::ValueMap& reply, int z) {
    auto error = reply.find("error");
    if (error == reply.end()) return false;
    if (ErrorMessagePopup* popup = ErrorMessagePopup::create()) {
        popup->setMessage(error->second.asValueMap());
        screen->addChild(popup, z);
        popup->open();
    }
    return true;
}
