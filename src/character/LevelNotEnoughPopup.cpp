/*
 * Fills in the two level numbers, opens as a common popup, and leads either to the synthesis scene
 * or back by closing; the escape key does the same as the close button.
 */
#include "character/LevelNotEnoughPopup.h"

#include "character/SynthesisScene.h"
#include "core/SceneBase.h"

bool LevelNotEnoughPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"synthesis_button", "close_button"})) return false;
    setCommonButtonCallbackShort("synthesis_button", [this](engine::Node*) { callbackSynthesis(); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); });
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void LevelNotEnoughPopup::open(int level, int neededLevel) {
    setLabelStringFromInt("popup_frame.now_level.num", level);
    setLabelStringFromInt("popup_frame.need_level.num", neededLevel);
    CSPopup::open();
}

// Replaces the scene under the popup, so close() is not called first.
void LevelNotEnoughPopup::callbackSynthesis() { SceneBase::replaceScene<SynthesisScene>(kTransitionAnimationLoading); }

void LevelNotEnoughPopup::callbackClose() { close(); }
