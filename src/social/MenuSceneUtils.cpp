/*
 * Helpers for menu screens: the change back to the home scene, the lookup of localized text and
 * the popup for a reply that carries an error.
 */
#include "social/MenuSceneUtils.h"

#include "core/ErrorMessagePopup.h"
#include "core/SceneBase.h"
#include "lib/LocalizedStrings.h"

void MenuSceneUtils::returnToHome() {
    SceneBase::replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewMain)}}, kTransitionAnimationCurtain);
}

std::string MenuSceneUtils::localized(const std::string& id) { return qfn::LocalizedStrings::getInstance()->get(id); }

bool MenuSceneUtils::openErrorMessage(engine::Node* screen, const engine::ValueMap& reply, int z) {
    auto error = reply.find("error");
    if (error == reply.end()) return false;
    // The answer is true even when no popup could be made, so the caller still learns that the
    // reply holds an error.
    if (ErrorMessagePopup* popup = ErrorMessagePopup::create()) {
        popup->setMessage(error->second.asValueMap());
        screen->addChild(popup, z);
        popup->open();
    }
    return true;
}
