/*
 * Shows the name of a closed summon and leads back to the summoning screen, by the close button or
 * the back key.
 */
#include "shop/GachaNextPopup.h"

#include "core/SceneBase.h"
#include "data/master/GachaMaster.h"

bool GachaNextPopup::init(int gachaId) {
    if (!CSPopup::init(kFile, "PopupFrame", {"ButtonClose"})) return false;
    setLabelString("PopupFrame.TitleText", GachaMaster::getOrCreate()->getValueFromPrimaryKey(gachaId)->name());
    setCommonButtonCallbackShort("ButtonClose", [this](engine::Node* sender) { callbackCloseButton(sender); });
    // The back key has no sender node; the callback ignores its argument, so null will do.
    _escapeKeyCallback = [this] { callbackCloseButton(nullptr); };
    return true;
}

void GachaNextPopup::callbackCloseButton(engine::Node*) {
    SceneBase::replaceScene(kMainScreen, SceneArgs{{"retry", engine::Value(false)}}, kTransitionAnimationLoading);
}
