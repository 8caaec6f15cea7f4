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
    SceneFactory::setMaker(ProfileScene::kScreenName, SceneBase::maker<ProfileScene>());
    SceneFactory::setMaker(SerialScene::kScreenName, SceneBase::maker<SerialScene>());
    SceneFactory::setMaker(SupportScene::kScreenName, SceneBase::maker<SupportScene>());
    SceneFactory::setMaker(HelpScene::kScreenName, SceneBase::maker<HelpScene>());
    SceneFactory::setMaker(OptionScene::kScreenName, SceneBase::maker<OptionScene>());
    SceneFactory::setMaker(MenuOtherScene::kScreenName, SceneBase::maker<MenuOtherScene>());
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
